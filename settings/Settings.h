// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// Access to "zbkinfo.ini". Every read goes to the file: the parsed file is reused only while
// its inode, size and modification time are unchanged, so a value written anywhere (by this
// program or another) takes effect at the next read everywhere. Section and key names match
// case-insensitively; a missing file, section or key gives the caller's default.
//
// A write edits the one line of its key (or adds it) and keeps every other byte; the file is
// replaced in one step and the result checked. A file that exists but cannot be read or is
// not text is never written: loadProblem() says why, and the program runs on defaults.
namespace Settings {

// Buffer sizes of the readers: a string read returns at most (size - 1) bytes.
constexpr int kPathBuffer = 260;

// $XDG_CONFIG_HOME/padlark/zbkinfo.ini
QString filePath();

// $XDG_DATA_HOME/padlark/ (default ~/.local/share/padlark/) with its trailing '/': where
// the files of this computer live (program list, sounds, default font, journals, lock,
// rescue files), and the notes folder unless another one is chosen.
QString dataFolder();

// Why the settings file cannot be used ("The settings file <path> could not be read: ...");
// empty when it can (a missing file is fine). Whoever asks shows the text to the user, so a
// later write refused for the same reason does not report it a second time.
QString loadProblem();

// Called with "The settings could not be saved to <file>: <reason>." when a write fails, at
// most once until a write succeeds again; also told once about an unusable Program Path.
// An empty function removes the handler.
void setFailureHandler(std::function<void(const QString& message)> handler);

// Integer read: leading blanks, an optional sign and decimal digits. A value without digits
// reads as 0; a missing value gives def.
int readInt(const char* section, const QString& key, int def);

// Integer read that falls back to def when the stored value lies outside [lo, hi]
// (a hand-edited file): the program never works with a value it cannot use.
int readIntInRange(const char* section, const QString& key, int def, int lo, int hi);

// Whether the key is stored, whatever its value (an empty one too).
bool contains(const char* section, const QString& key);

// String read with default "", cut to bufferSize - 1 bytes of UTF-8 (never inside a character).
QString readString(const char* section, const QString& key, int bufferSize);

// Writes create the file, the section and the key as needed and keep every other line.
// False when the file was not changed (the failure handler has been told why).
bool writeString(const char* section, const QString& key, const QString& value);
bool writeInt(const char* section, const QString& key, int value);

// Many changes in one rewrite of the file: collect them, then commit() once.
class Batch {
public:
    Batch& setString(const char* section, const QString& key, const QString& value);
    Batch& setInt(const char* section, const QString& key, int value);
    Batch& remove(const char* section, const QString& key);
    bool isEmpty() const { return m_changes.isEmpty(); }
    // Applies every change in order and replaces the file once. False when the file was not
    // changed (the failure handler has been told why); the batch is emptied either way.
    bool commit();

private:
    struct Change {
        QByteArray section;
        QByteArray key;
        QByteArray value;
        bool remove = false;
    };
    QList<Change> m_changes;
};

// "Program"/"Program Path": the notes folder, ending with '/': the note files and the
// memoboard names, which a synchronised folder may share with another computer. Falls back to
// dataFolder() when the stored value is empty, longer than the reader allows, or not a
// writable folder (told once for each such value). A folder set for this run wins over it.
QString programPath();
// The notes folder of this run alone (--notes-folder), never stored; empty: none.
void setNotesFolderOverride(const QString& folder);
QString notesFolderOverride();
// Program Path followed directly by the file name: a file of the notes folder.
QString dataFile(const QString& fileName);
// dataFolder() followed directly by the file name: a file of this computer.
QString localFile(const QString& fileName);

// Cuts UTF-8 text to at most maxBytes bytes without splitting a character.
QByteArray cutUtf8(const QByteArray& utf8, int maxBytes);

// An integer as readInt reads it from a stored value.
int toInt(const QByteArray& value);

// The file format on bytes in memory, by the same code as the reads and writes above (for
// checks that feed it arbitrary files).
class Text {
public:
    explicit Text(const QByteArray& file);
    Text(const Text& other);
    Text& operator=(const Text& other);
    ~Text();
    // The value a read of section/key takes (false when the file has none).
    bool value(const char* section, const QString& key, QByteArray* value) const;
    // What a write and a Batch::remove() do to the file.
    void set(const char* section, const QString& key, const QString& value);
    void remove(const char* section, const QString& key);
    QByteArray bytes() const;

private:
    struct Doc;
    std::unique_ptr<Doc> m_doc;
};

} // namespace Settings

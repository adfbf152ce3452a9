// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace Settings {
class Batch;
}

class NoteStore;
class Platform;
class QWidget;

// The list of memoboards, kept in [Memoboards] of the settings file and in the note files
// "MB<n>.mbd". Memoboard n is its 1-based position; numbers stay dense, so removing one
// renumbers every later memoboard. Every call goes to the settings file; every change is
// copied to memoboardNamesFileName() in the notes folder once the settings took it, so that
// another computer sharing the folder sees the same names and colours.

constexpr int kMaxMemoboards = 256;

// Buffer sizes of the name readers: menus, lists and the name check; the memoboard window's
// title; the renumbering after a removal.
constexpr int kNameBufferList = 61;
constexpr int kNameBufferTitle = 64;
constexpr int kNameBufferRenumber = 65;

// "Maximum Memoboards" (default 1), kept within 1..256 when hand-edited.
int memoboardCount();
QString memoboardName(int n, int bufferSize = kNameBufferList);
// "MBC<n>" with the reader's default (12 for the window, 15 elsewhere); a value outside the
// palette reads as the default.
int memoboardColor(int n, int def);
// "MB<n>.mbd"; the full path is the program folder followed by this name.
QString memoboardFileName(int n);

// False when memoboard 1..count has this name, ignoring letter case.
bool isMemoboardNameFree(const QString& name);

// Room for one more memoboard?
bool canAddMemoboard();
QString memoboardLimitMessage(); // "Padlark cannot hold more than 256 memoboards."

// Registers memoboard count + 1 in one settings write and returns its number; creates no file.
// Returns 0 and writes nothing when the registry is full; 0 also when the settings could not
// be saved (the settings failure handler has said why).
int addMemoboard(const QString& name, int color);
// Name and colour in one settings write; false when it could not be saved.
bool updateMemoboard(int n, const QString& name, int color);
struct MemoboardRemoval {
    bool ok = false;
    QString path;  // the file that failed
    QString error; // why, in plain words
    // Putting things back failed as well: a journal is left for the next start to finish.
    bool unfinished = false;
};

// Deletes memoboard n: its notes go to the end of the trash (store carries them out, from
// memory when the memoboard is open), its file goes, and every later memoboard moves down by
// one, names and files alike. Memoboard 1 always exists: n outside 2..count is refused.
//
// Names and files always agree, whatever stops it. A journal in the data folder is written
// first; then the trash is written, the memoboard's file is set aside and the later files
// are renamed one by one; the names then change in one settings write, which also stores the
// journal's id and so decides whether the deletion happened. A failure before that takes
// every step back (renames back, the trash cut back) and changes nothing; a kill at any point
// leaves the journal, and RecoverMemoboardRemoval at the next start finishes or undoes it.
// The names file is written after the names changed, before the journal goes, so a finished
// deletion (now or by the recovery) always leaves it agreeing with the settings.
// On success the store has followed (memoboardRemoved).
MemoboardRemoval removeMemoboard(NoteStore& store, int n);

// Finishes a deletion whose names changed, or takes back one whose names did not, when the
// program was stopped in the middle of it. Run at start, before any note file is read.
// Returns what the user must be told when it could not be done (the journal then stays for
// the next start), else an empty text.
QString recoverMemoboardRemoval();
// The same, telling the user in a warning box when it could not be done.
void recoverMemoboardRemoval(Platform& platform);

// Tests only: called before each step of a deletion with its number, from 1: the journal,
// the trash, each file moved (the deleted memoboard's first, when it has one), the names,
// the clean-up. A test puts an obstacle in the way there, or ends the process.
void setMemoboardRemovalProbe(std::function<void(int step)> probe);

// "memoboards.ini" in the notes folder: a [Memoboards] section with the settings' keys for the
// count and for each memoboard's name and colour.
QString memoboardNamesFileName();

// Called with a plain message when the names file could not be written, once until a write
// succeeds again. The settings keep the change; the next start or adopt writes the file again
// instead of taking its older content. An empty function removes the handler.
void setMemoboardNamesFailureHandler(std::function<void(const QString& message)> handler);

// The hub calls this at start (after recoverMemoboardRemoval and ensureFirstMemoboardName,
// before the menus are built) and whenever the watcher reports the names file changed.
// A file that differs from the settings wins (another computer changed the list): the
// settings take what it holds in one write, and true says menus and memoboard titles must be
// refreshed. What the file holds in a form that cannot be used (a name too long or not UTF-8,
// a count out of range) keeps the settings' value and leaves the file as it is. A missing
// file is written from the settings. *error (when given) says what could not be read, or why
// the settings cannot be used (a text for the user); empty otherwise.
bool adoptNotesFolderMemoboards(QString* error = nullptr);

// Memoboard 1 has no name after a first start; give it one so that menus show it.
// Does nothing when it already has a name. Returns the name it has afterwards. The names file
// is left to the adopt that follows at start, which takes a name another computer gave first.
// With a batch the name is added to it, for the caller's one settings write.
QString ensureFirstMemoboardName(Settings::Batch* batch = nullptr);

// Name check of the memoboard and import dialogs.
enum class MemoboardNameProblem { None, NotSpecified, AlreadyExists };

// text: what was entered; trim: the memoboard dialog drops surrounding white space, the
// import dialog does not; propertiesMode: the memoboard dialog editing a memoboard whose
// name is currentName (keeping that exact name passes, changing only its case does not).
MemoboardNameProblem validateMemoboardName(const QString& text, bool trim, bool propertiesMode,
                                           const QString& currentName);
// "Memoboard Name not specified" / "The specified Memoboard Name already exists" / "".
QString memoboardNameMessage(MemoboardNameProblem problem);
QString memoboardMessageCaption(); // "Padlark Message"
// Shows the problem's warning box; returns true when there was a problem to show.
bool showMemoboardNameProblem(Platform& platform, QWidget* parent, MemoboardNameProblem problem);

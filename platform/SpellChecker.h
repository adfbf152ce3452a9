// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class SpellDictionary;
class SpellEngine;
class QThread;

// Spell checking with the desktop's Hunspell dictionaries, through the spelling module
// (SpellEngine), which is loaded with the first dictionary. Finding out whether a dictionary
// exists only looks at folders; the dictionary itself (tens of milliseconds, megabytes) is
// loaded when a word is first asked about, or in an idle step after requestLoad(). Words
// the user added are kept in a personal list beside the settings, one a line.
class SpellChecker : public QObject {
    Q_OBJECT
public:
    // A word of a text worth checking: where it starts and how long it is.
    struct Word {
        int start = 0;
        int length = 0;
    };

    explicit SpellChecker(QObject* parent = nullptr);
    ~SpellChecker() override;

    // Where dictionaries are looked for, in order: the user's and the desktop's data folders
    // ($XDG_DATA_HOME, $XDG_DATA_DIRS) and the usual system folders.
    static QStringList standardFolders();
    // The .dic file for a locale name ("de_DE"): that one, else another of the language,
    // else en_US, else any English one; empty when there is none.
    static QString findDictionary(const QString& localeName, const QStringList& folders);
    // The words of text to check: letters only, no digits, no part of an address, no short
    // all-capital abbreviations.
    static QList<Word> wordsToCheck(const QString& text);

    // Tests: look only in these folders, for this locale (instead of the desktop's).
    void setFolders(const QStringList& folders, const QString& localeName = QString());
    // The personal word list: $XDG_CONFIG_HOME/padlark/spelling-words.txt.
    static QString personalListPath();

    // A dictionary is installed for the desktop's language or English.
    bool hasDictionary();
    // Checking is wanted (the setting) and possible (a dictionary).
    bool isOn();
    // The setting changed: the open notes are checked again, or lose their marks.
    void setOn(bool on);
    // The dictionary is in memory; isCorrect() answers without a pause.
    bool isLoaded() const { return m_loaded; }
    // Loads the dictionary a second after the first asking, beside the program's own work (a
    // thread of its own); changed() follows when it is ready.
    void requestLoad();
    static constexpr int kLoadDelayMs = 1000;
    // Loads the dictionary now if it is not yet (or waits for the load under way).
    void load();

    // A word the checker knows, or cannot judge (no dictionary, a character the dictionary's
    // encoding has not). Answers are remembered: typing costs only the changed word.
    bool isCorrect(const QString& word);
    // At most max suggestions for a misspelled word, best first.
    QStringList suggestions(const QString& word, int max = 5);
    // Accepts the word from now on and keeps it in the personal list. False when the list
    // could not be written (*error says why); the word is accepted for this session anyway.
    bool addWord(const QString& word, QString* error = nullptr);

signals:
    // What counts as misspelled changed (a word added, the dictionary loaded, checking turned
    // on or off): the texts are checked again.
    void changed();

private:
    // A dictionary read from its files, with the personal words added.
    struct Loaded {
        std::unique_ptr<SpellDictionary> dictionary;
        QByteArray encoding; // as the .aff names it
        QStringList personal;
    };
    static Loaded read(SpellEngine* engine, const QString& dic, const QString& personalList);
    // The spelling module, loaded at the first call (in the main thread); null without it.
    static SpellEngine* engine();
    static bool encode(const QByteArray& encoding, const QString& word, std::string* out);
    bool encode(const QString& word, std::string* out) const
    {
        return encode(m_encoding, word, out);
    }
    QString dictionaryPath();
    QString decode(const std::string& bytes) const;
    void startLoader();
    // Takes in what the loader read.
    void adopt(Loaded loaded);
    void stopLoader();

    std::unique_ptr<SpellDictionary> m_speller;
    QThread* m_loader = nullptr;
    std::shared_ptr<Loaded> m_pending;
    QHash<QString, bool> m_known;
    QStringList m_personal;
    QStringList m_folders;
    QString m_locale;
    QString m_dictionary;
    QByteArray m_encoding;
    bool m_looked = false;
    bool m_loaded = false;
    bool m_loadQueued = false;
    int m_on = -1; // -1: not read from the settings yet
};

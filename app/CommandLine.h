// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// What a start of the program asks for. A first start carries it out itself once it is up;
// a second start hands it to the running instance and ends.
struct StartRequest {
    enum class Kind { Show, NewNote, ShowMemoboard, Find, ShowAll };
    StartRequest() = default;
    StartRequest(Kind k, QString t, QString folder = QString())
        : kind(k), text(std::move(t)), notesFolder(std::move(folder))
    {
    }
    Kind kind = Kind::Show;
    QString text; // the note's text, the memoboard's name or the text to find; none for Show(All)
    // The notes folder the start was given (--notes-folder), absolute and ending with '/';
    // empty when none was. The running instance carries out only requests for its own folder.
    QString notesFolder;

    bool operator==(const StartRequest&) const = default;

    // A request of kind with its text cut to what it can be used for, before anything else
    // is done with it: a note's text to a little more than a note holds (so that the note
    // still sees that it was longer and says so), a memoboard's name to a little more than
    // any memoboard name, the text to find to what Find Notes takes. Costs what the kept
    // part costs, however long text is.
    static StartRequest limited(Kind kind, QStringView text);
    // The longest name kept: longer than any memoboard name, so a cut name matches none.
    static constexpr int kMaxNameChars = 64;

    // The longest notes folder kept: longer than any path the system takes.
    static constexpr int kMaxFolderChars = 4096;
    // limited() of this request's fields, its notes folder kept.
    StartRequest limited() const;

    // The form sent over the local socket, and back; nullopt for anything malformed.
    QByteArray toMessage() const;
    static std::optional<StartRequest> fromMessage(const QByteArray& message);
};

// The command line, parsed without starting anything.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    StartRequest request;
    QString error; // for Error: one line saying what is wrong

    static CommandLine parse(const QStringList& arguments); // arguments[0] is the program
    static QString helpText();
    // The folder given to --notes-folder, made when missing: its absolute path ending with
    // '/', or an empty text with *error saying why it cannot hold notes.
    static QString prepareNotesFolder(const QString& dir, QString* error);
    static QString versionText(); // "padlark 1.2"
    // What a wrong command line prints: the error and where to look, ending in a newline.
    static QString errorText(const QString& error);
    static constexpr int kErrorStatus = 2;
};

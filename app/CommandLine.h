#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What a start of the program asks for. A first start carries it out itself once it is up;
// a second start hands it to the running instance and ends.
struct StartRequest {
    enum class Kind { Show, NewNote, ShowMemoboard, Find };
    Kind kind = Kind::Show;
    QString text; // the note's text, the memoboard's name or the text to find

    bool operator==(const StartRequest&) const = default;

    // The form sent over the local socket, and back; nullopt for anything malformed.
    QByteArray toMessage() const;
    static std::optional<StartRequest> fromMessage(const QByteArray& message);
};

// The command line, parsed without starting anything.
struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    StartRequest request;
    QString error; // for Error: one line saying what is wrong

    static CommandLine parse(const QStringList& arguments); // arguments[0] is the program
    static QString helpText();
    static QString versionText(); // "padlark 1.2"
    static constexpr int kErrorStatus = 2;
};

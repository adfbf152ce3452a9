// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteText.h"
#include "search/FindNotesDialog.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

namespace {

// Turns a command line into a StartRequest, and a StartRequest into bytes that another process can
// read back. parse() refuses bad combinations, builds the request through limited() and leaves the
// folder to prepareNotesFolder() at the end. toMessage() writes the magic line, an optional folder
// line, the kind's name and then the text; fromMessage() reads that layout and cuts the result
// through limited() again, so both directions keep the same bounds. Failures come back as values:
// an Error action from parse(), an empty path from prepareNotesFolder(), no request from
// fromMessage().
const QByteArray kMagic = QByteArrayLiteral("padlark-request 1");
// Before the kind, for a request made with --notes-folder: the folder, percent-encoded so that
// any path stays on one line.
const QByteArray kFolderLine = QByteArrayLiteral("folder ");

struct KindName {
    StartRequest::Kind kind;
    const char* name;
};
// Writing and reading both search this table. A kind left out would be sent with an empty name,
// which fromMessage() refuses.
constexpr KindName kKinds[] = {{StartRequest::Kind::Show, "show"},
                               {StartRequest::Kind::NewNote, "new-note"},
                               {StartRequest::Kind::ShowMemoboard, "show-memoboard"},
                               {StartRequest::Kind::Find, "find"},
                               {StartRequest::Kind::ShowAll, "show-all"}};

// Qt's own options stay on the command line until QApplication takes them: they are known
// here so that they are not refused, and hidden from the help.
void addQtOptions(QCommandLineParser& parser)
{
    for (const char* name : {"platform",      "platformpluginpath",
                             "platformtheme", "plugin",
                             "qmljsdebugger", "qwindowgeometry",
                             "qwindowicon",   "qwindowtitle",
                             "session",       "display",
                             "geometry",      "title",
                             "icon",          "name",
                             "style",         "stylesheet",
                             "visual",        "ncols",
                             "cmap",          "im"}) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    // These take no value. Listed with the options above, they would swallow the argument that
    // follows them.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}

// One line, however long the argument it quotes.
CommandLine failure(const QString& error)
{
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.error = NoteText::shortQuote(error, 200);
    return c;
}

// The first maxChars characters, a surrogate pair never split.
QString leftChars(QStringView text, int maxChars)
{
    if (text.size() <= maxChars)
        return text.toString();
    qsizetype keep = maxChars;
    // With a limit of 5 and a pair at indexes 4 and 5, the last unit kept would be half a
    // character, so 4 are kept. maxChars must be at least 1, as the unit before the cut is read.
    if (text[keep - 1].isHighSurrogate())
        --keep;
    return text.left(keep).toString();
}

// Otherwise an overlong name, once cut, could match a memoboard that was not the one asked for.
static_assert(StartRequest::kMaxNameChars > kNameBufferList - 1,
              "a cut name must stay longer than any memoboard name");

} // namespace

StartRequest StartRequest::limited(Kind kind, QStringView text)
{
    StartRequest r;
    r.kind = kind;
    switch (kind) {
    // These kinds carry no text, so whatever was passed is dropped.
    case Kind::Show:
    case Kind::ShowAll: break;
    case Kind::NewNote:
        // Four bytes over: the longest character, so a cut text still holds more than fits.
        r.text = NoteText::fit(text, NoteText::kMaxBytes + 4);
        break;
    // Trimmed again after the cut: what is sent on must read back the same.
    case Kind::ShowMemoboard: r.text = leftChars(text.trimmed(), kMaxNameChars).trimmed(); break;
    case Kind::Find: r.text = leftChars(text, FindNotesDialog::kMaxText); break;
    }
    return r;
}

StartRequest StartRequest::limited() const
{
    // The static limited() knows nothing of the folder and returns a request without one, so it is
    // carried over separately.
    StartRequest r = limited(kind, text);
    r.notesFolder = leftChars(notesFolder, kMaxFolderChars);
    return r;
}

QByteArray StartRequest::toMessage() const
{
    QByteArray name;
    for (const KindName& k : kKinds)
        if (k.kind == kind)
            name = k.name;
    QByteArray folder;
    // Left out when empty, because fromMessage() refuses a folder line that names nothing. The
    // path "/a b" is written as "folder %2Fa%20b".
    if (!notesFolder.isEmpty())
        folder = kFolderLine + notesFolder.toUtf8().toPercentEncoding() + '\n';
    // The text goes last and unescaped: everything after the kind's newline belongs to it, so it
    // may hold newlines itself.
    return kMagic + '\n' + folder + name + '\n' + text.toUtf8();
}

std::optional<StartRequest> StartRequest::fromMessage(const QByteArray& message)
{
    int first = int(message.indexOf('\n'));
    if (first < 0 || message.left(first) != kMagic)
        return std::nullopt;
    QString folder;
    // The folder line is optional. No kind's name starts with this prefix, so the two cannot be
    // confused.
    if (message.mid(first + 1, kFolderLine.size()) == kFolderLine) {
        const int end = int(message.indexOf('\n', first + 1));
        if (end < 0)
            return std::nullopt;
        // The magic is 17 bytes long, so first is 17, the folder line starts at 18 and, after its
        // 7-byte prefix, the path starts at 25.
        const int from = first + 1 + int(kFolderLine.size());
        folder = QString::fromUtf8(QByteArray::fromPercentEncoding(message.mid(from, end - from)));
        if (folder.isEmpty())
            return std::nullopt;
        // Moving on to the end of the folder line lets the kind be read the same way with or
        // without a folder.
        first = end;
    }
    const int second = int(message.indexOf('\n', first + 1));
    // A message may end right after the kind, with no newline; the rest is then the name and the
    // text stays empty.
    const QByteArray name =
        second < 0 ? message.mid(first + 1) : message.mid(first + 1, second - first - 1);
    for (const KindName& k : kKinds) {
        if (name == k.name) {
            StartRequest r;
            r.kind = k.kind;
            r.text = second < 0 ? QString() : QString::fromUtf8(message.mid(second + 1));
            r.notesFolder = folder;
            // The sender may not have kept to the limits, so they are applied again on this side.
            return r.limited();
        }
    }
    return std::nullopt;
}

QString CommandLine::versionText()
{
    //: The --version output: the command's name and version.
    return tr("padlark 1.2");
}

QString CommandLine::errorText(const QString& error)
{
    return tr("padlark: %1\nTry 'padlark --help' for the options.\n").arg(error);
}

QString CommandLine::helpText()
{
    return tr("Usage: padlark [OPTION]\n"
              "Sticky notes on the desktop. Started while Padlark runs, it hands the request to\n"
              "the running Padlark and ends.\n"
              "\n"
              "  (no option)            show Padlark: the Notepad window and the first note\n"
              "  --new-note [TEXT]      a new desktop note, holding TEXT when given\n"
              "  --show-memoboard NAME  open the memoboard called NAME\n"
              "  --find TEXT            open Find Notes with TEXT searched\n"
              "  --show-all             bring every desktop note to the front\n"
              "  --notes-folder DIR     use the notes in DIR for this run only; DIR is made\n"
              "                         when missing\n"
              "  -h, --help             show this help and end\n"
              "  -v, --version          show the version and end\n");
}

CommandLine CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options have one dash (-platform); ours take one or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption newNote(QStringLiteral("new-note"), QString());
    const QCommandLineOption memoboard(QStringLiteral("show-memoboard"), QString(),
                                       QStringLiteral("NAME"));
    const QCommandLineOption find(QStringLiteral("find"), QString(), QStringLiteral("TEXT"));
    const QCommandLineOption showAll(QStringLiteral("show-all"), QString());
    const QCommandLineOption folder(QStringLiteral("notes-folder"), QString(),
                                    QStringLiteral("DIR"));
    for (const QCommandLineOption& o : {help, version, newNote, memoboard, find, showAll, folder})
        parser.addOption(o);
    addQtOptions(parser);

    // --new-note=TEXT: the option's text is optional, so the parser takes it as a flag.
    QStringList args = arguments.isEmpty() ? QStringList{QStringLiteral("padlark")} : arguments;
    for (int i = 1; i < args.size(); ++i) {
        // What follows a bare "--" is plain text, even when it looks like an option.
        if (args[i] == QLatin1String("--"))
            break;
        for (const QString& prefix :
             {QStringLiteral("--new-note="), QStringLiteral("-new-note=")}) {
            if (args[i].startsWith(prefix)) {
                const QString text = args[i].mid(prefix.size());
                // "--new-note=buy milk" becomes "--new-note" and "buy milk", and the second comes
                // back from the parser as a positional argument. The extra step of i passes over
                // the inserted text, so it is not split in its turn.
                args[i] = QStringLiteral("--new-note");
                args.insert(i + 1, text);
                ++i;
                break;
            }
        }
    }

    if (!parser.parse(args))
        return failure(parser.errorText());

    CommandLine c;
    // Looked at before the checks below, so help wins over version, and both win over clashing
    // requests. An unknown option or a missing value has already failed by now.
    if (parser.isSet(help)) {
        c.action = Action::Help;
        return c;
    }
    if (parser.isSet(version)) {
        c.action = Action::Version;
        return c;
    }
    const int requests = int(parser.isSet(newNote)) + int(parser.isSet(memoboard)) +
                         int(parser.isSet(find)) + int(parser.isSet(showAll));
    // isSet() counts an option once however often it is given, so the sizes catch a second NAME or
    // TEXT, which would otherwise be lost.
    if (requests > 1 || parser.values(memoboard).size() > 1 || parser.values(find).size() > 1)
        return failure(tr("Only one of --new-note, --show-memoboard, --find and --show-all can be "
                          "given at a time."));
    const QStringList words = parser.positionalArguments();
    // Only --new-note has a use for loose words.
    if (!parser.isSet(newNote) && !words.isEmpty())
        return failure(tr("Unexpected argument '%1'.").arg(NoteText::shortQuote(words.first())));

    if (parser.isSet(newNote)) {
        // Unquoted words make one text: `padlark --new-note buy milk`.
        c.request =
            StartRequest::limited(StartRequest::Kind::NewNote, words.join(QLatin1Char(' ')));
    } else if (parser.isSet(memoboard)) {
        c.request =
            StartRequest::limited(StartRequest::Kind::ShowMemoboard, parser.value(memoboard));
        // Tested after limited() has trimmed the name, so a name of nothing but spaces is refused
        // too. A text for --find is not trimmed, and a single space passes.
        if (c.request.text.isEmpty())
            return failure(tr("--show-memoboard needs the name of a memoboard."));
    } else if (parser.isSet(find)) {
        c.request = StartRequest::limited(StartRequest::Kind::Find, parser.value(find));
        if (c.request.text.isEmpty())
            return failure(tr("--find needs a text to find."));
    } else if (parser.isSet(showAll)) {
        c.request = StartRequest::limited(StartRequest::Kind::ShowAll, QString());
    }
    // Comes last because it can create the folder: a command line refused above leaves nothing
    // behind on the disk.
    if (parser.isSet(folder)) {
        if (parser.values(folder).size() > 1)
            return failure(tr("--notes-folder can be given only once."));
        QString why;
        c.request.notesFolder = prepareNotesFolder(parser.value(folder), &why);
        if (c.request.notesFolder.isEmpty())
            return failure(why);
    }
    return c;
}

// Returns the absolute path with a slash at its end, or an empty string with the reason in error,
// which may be null. A missing folder is created on the way.
QString CommandLine::prepareNotesFolder(const QString& dir, QString* error)
{
    const auto refuse = [&](const QString& why) {
        if (error)
            *error = tr("The notes folder '%1' cannot be used: %2.")
                         .arg(NoteText::shortQuote(dir, 120), why);
        return QString();
    };
    if (dir.isEmpty())
        return refuse(tr("no folder was given"));
    // A relative path only makes sense in this process's working directory, which a process
    // receiving the request need not share. From /home/u, "a/../notes" becomes "/home/u/notes".
    QString path = QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
    // Refused here, since limited() would cut a longer path and so name a different folder.
    if (path.size() > StartRequest::kMaxFolderChars)
        return refuse(tr("its name is too long"));
    const QFileInfo fi(path);
    if (fi.exists() && !fi.isDir())
        return refuse(tr("it is not a folder"));
    if (!fi.exists() && !QDir().mkpath(path))
        return refuse(tr("it could not be made"));
    // Tried rather than judged from the permission bits, which root and read-only
    // file systems do not follow.
    {
        // The block ends the probe's life at once, and QTemporaryFile removes its file when
        // destroyed.
        QTemporaryFile probe(path + QStringLiteral("/.padlark-XXXXXX"));
        if (!probe.open())
            return refuse(tr("it cannot be written to"));
    }
    // cleanPath() drops a trailing slash except for the root, which would otherwise become "//".
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Actions.h"
#include "TestEnv.h"
#include "app/BusRequests.h"
#include "app/CommandLine.h"
#include "app/DesktopNotes.h"
#include "app/NotepadWindow.h"
#include "app/RequestChannel.h"
#include "app/RequestHandler.h"
#include "memoboards/MemoboardRegistry.h"
#include "memoboards/MemoboardWindow.h"
#include "notes/NoteEdit.h"
#include "notes/NoteStore.h"
#include "notes/NoteText.h"
#include "notes/NoteWindow.h"
#include "platform/Autostart.h"
#include "platform/FakePlatform.h"
#include "prefs/MiscPage.h"
#include "search/FindNotesDialog.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using Kind = StartRequest::Kind;
using Action = CommandLine::Action;

// The command line, the request message between two starts, and carrying requests out.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order declared and calls each _data slot before the test of
    // the same name, which then runs once per row. The class has no members and no init(): each
    // test builds the folders and windows it needs itself.
    void parse_data();
    void parse();
    void message_data();
    void message();
    void socketCarriesOneRequest();
    void notesFolderOption_data();
    void notesFolderOption();
    void longFieldsAreCutOnArrival_data();
    void longFieldsAreCutOnArrival();
    void execValue_data();
    void execValue();
    void installedProgram();
    void loginCheckBox();

    // The tests from here on carry requests out on a real main window, each through a Fixture of
    // its own.
    void newNoteHoldsTextAndFocus();
    void longNoteTextIsCutOnceAndSaysSo();
    void showFocusesFirstNoteOrMakesOne();
    void showMemoboardByName();
    void showAllBringsEveryNoteForward_data();
    void showAllBringsEveryNoteForward();
    void findOpensDialogWithTextSearched();
    void requestWaitsForOpenDialog();
    void findGoesToOpenFindNotes();
    void requestForAnotherFolderIsRefused();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error"); // part of the message

    // The defaults describe a plain start, so a row states only what differs. Rows that end in
    // Help or Version leave kind and text at their defaults, and parse() does not compare them.
    const auto row = [](const char* name, QStringList args, Action a, Kind k = Kind::Show,
                        const QString& text = {}, const QString& error = {}) {
        // parse() takes the arguments as a program receives them, with the program name first.
        args.prepend(QStringLiteral("padlark"));
        QTest::newRow(name) << args << int(a) << int(k) << text << error;
    };
    const QString run;
    row("plain", {}, Action::Run);
    row("new note", {"--new-note"}, Action::Run, Kind::NewNote);
    row("new note text", {"--new-note", "hello"}, Action::Run, Kind::NewNote, "hello");
    // Only the first "=" separates option and text; the second belongs to the text "a=b c".
    row("new note =text", {"--new-note=a=b c"}, Action::Run, Kind::NewNote, "a=b c");
    // Words left unquoted on the command line are joined with one blank.
    row("new note words", {"--new-note", "buy", "milk"}, Action::Run, Kind::NewNote, "buy milk");
    // After "--" nothing is read as an option, so a text may start with a dash.
    row("new note dash text", {"--new-note", "--", "-5 degrees"}, Action::Run, Kind::NewNote,
        "-5 degrees");
    row("memoboard", {"--show-memoboard", "Work"}, Action::Run, Kind::ShowMemoboard, "Work");
    // Blanks around a memoboard's name are dropped, which also turns the name of two blanks
    // further down into an empty one that is refused.
    row("memoboard =", {"--show-memoboard= Work "}, Action::Run, Kind::ShowMemoboard, "Work");
    // Cut to its longest, a name ends with no blank either.
    row("memoboard cut at a blank",
        {QStringLiteral("--show-memoboard"),
         QString(StartRequest::kMaxNameChars - 1, QLatin1Char('w')) + QStringLiteral(" tail")},
        Action::Run, Kind::ShowMemoboard, QString(StartRequest::kMaxNameChars - 1, QLatin1Char('w')));
    row("find", {"--find", "milk"}, Action::Run, Kind::Find, "milk");
    row("show all", {"--show-all"}, Action::Run, Kind::ShowAll);
    row("show all, one dash", {"-show-all"}, Action::Run, Kind::ShowAll);
    // The value "offscreen" belongs to Qt's own option. It must be skipped together with it, or it
    // would be refused as a stray word.
    row("qt option kept", {"-platform", "offscreen", "--find", "x"}, Action::Run, Kind::Find, "x");
    row("help", {"--help"}, Action::Help);
    row("help short", {"-h"}, Action::Help);
    // Help is given even when the rest of the line is a complete request.
    row("help wins", {"--find", "x", "--help"}, Action::Help);
    row("version", {"--version"}, Action::Version);
    row("version short", {"-v"}, Action::Version);
    // For errors the last column holds only a part of the message, usually the option or word at
    // fault.
    row("unknown", {"--frobnicate"}, Action::Error, Kind::Show, {}, "frobnicate");
    row("find no value", {"--find"}, Action::Error, Kind::Show, {}, "--find");
    row("find empty", {"--find", ""}, Action::Error, Kind::Show, {}, "--find");
    row("memoboard blank", {"--show-memoboard", "  "}, Action::Error, Kind::Show, {},
        "--show-memoboard");
    row("two requests", {"--new-note", "--find", "x"}, Action::Error, Kind::Show, {}, "Only one");
    // The same option twice counts as two requests, just like two different ones.
    row("find twice", {"--find", "x", "--find", "y"}, Action::Error, Kind::Show, {}, "Only one");
    row("show all and find", {"--show-all", "--find", "x"}, Action::Error, Kind::Show, {},
        "Only one");
    row("show all and new note", {"--new-note", "--show-all"}, Action::Error, Kind::Show, {},
        "Only one");
    row("show all takes no text", {"--show-all", "x"}, Action::Error, Kind::Show, {}, "'x'");
    row("show all =text", {"--show-all=x"}, Action::Error, Kind::Show, {}, "show-all");
    row("stray word", {"hello"}, Action::Error, Kind::Show, {}, "'hello'");
    // The quoted word ends after 39 letters with an ellipsis and the closing quote. A longer run
    // of w would contain this as well, so the limit on the message length in parse() is what shows
    // that the word was shortened.
    row("long stray word quoted short", {QString(100000, 'w')}, Action::Error, Kind::Show, {},
        QString(39, 'w') + QChar(0x2026) + QLatin1Char('\''));
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, args);
    QFETCH(int, action);
    const CommandLine c = CommandLine::parse(args);
    QCOMPARE(int(c.action), action);
    // An error row ends here: it makes no request, so kind and text are not looked at.
    if (c.action == Action::Error) {
        QFETCH(QString, error);
        QVERIFY2(c.error.contains(error), qPrintable(c.error));
        QVERIFY(c.error.size() < 300); // one line, whatever it quotes
        return;
    }
    QVERIFY(c.error.isEmpty());
    // Help and Version carry no request either, so nothing more is compared for them.
    if (c.action == Action::Run) {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QCOMPARE(int(c.request.kind), kind);
        QCOMPARE(c.request.text, text);
    }
}

void TestCommandLine::message_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    // These messages are written by toMessage() itself. Two are awkward on purpose: a search text
    // that looks like a whole message, and a folder whose name holds a line break followed by
    // "show". Neither may be taken for structure when read back.
    for (const StartRequest& r :
         {StartRequest{Kind::Show, {}}, StartRequest{Kind::NewNote, {}},
          StartRequest{Kind::NewNote, QStringLiteral("two\nlines \u00e9\u20ac")},
          StartRequest{Kind::ShowMemoboard, QStringLiteral("Work")},
          StartRequest{Kind::ShowAll, {}, QStringLiteral("/tmp/notes/")},
          StartRequest{Kind::Find, QStringLiteral("padlark-request 1\nfind\nx")},
          StartRequest{Kind::NewNote, QStringLiteral("t"), QStringLiteral("/tmp/a\nshow b%/")}})
        QTest::newRow(qPrintable(QString::fromLatin1(r.toMessage().toHex().left(60))))
            << r.toMessage() << true;
    // From here on the bytes are written by hand, each broken in one place: nothing at all, no
    // header, another number in the header, an unknown kind, a folder line without a folder, and a
    // folder line with no kind after it.
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("no header") << QByteArray("new-note\nhello") << false;
    QTest::newRow("other version") << QByteArray("padlark-request 2\nshow\n") << false;
    QTest::newRow("unknown kind") << QByteArray("padlark-request 1\nexit\n") << false;
    QTest::newRow("empty folder") << QByteArray("padlark-request 1\nfolder \nshow\n") << false;
    QTest::newRow("folder alone") << QByteArray("padlark-request 1\nfolder /x") << false;
}

void TestCommandLine::message()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    const auto r = StartRequest::fromMessage(bytes);
    QCOMPARE(r.has_value(), valid);
    // Writing the parsed request again must give the same bytes, which shows that no field was
    // lost or changed on the way. Only a valid result may be dereferenced.
    if (valid)
        QCOMPARE(r->toMessage(), bytes);
}

void TestCommandLine::socketCarriesOneRequest()
{
    TestEnv env;
    // A path inside the test's own folders, so a running instance of the program is not reached.
    const QString path = RequestChannel::socketPath(env.root() + QStringLiteral("/runtime"));
    // Nobody listening: the sender gives up within its time and says so.
    QElapsedTimer t;
    t.start();
    QVERIFY(!RequestChannel::send(path, {Kind::Show, {}}, 300));
    // Far more than the 300 ms allowed to send(), so a slow machine does not fail the test while a
    // sender that hangs still does.
    QVERIFY(t.elapsed() < 2000);

    // A socket file left by an instance that died is replaced.
    TestEnv::writeBytes(path, "stale");
    // Declared before the server because the callback keeps a reference to it; the list then
    // outlives the server.
    QList<StartRequest> got;
    RequestServer server([&got](const StartRequest& r) { got.append(r); });
    QVERIFY(server.listen(path));
    // A long text as a second start sends it: already cut to what a note can use.
    const StartRequest sent = StartRequest::limited(Kind::NewNote, QString(5000, QLatin1Char('x')));
    QVERIFY(RequestChannel::send(path, sent, 3000));
    // Sender and server live in the same thread. QTRY_COMPARE keeps the event loop turning while
    // it waits, which gives the server its chance to read and call back.
    QTRY_COMPARE(got.size(), 1);
    QCOMPARE(got[0], sent);

    // Garbage and an oversized message are no requests.
    {
        // A raw socket, because these bytes are not a message that RequestChannel::send() could be
        // asked to write.
        const int raw = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(raw >= 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // The address was filled with zeros above, so the copied path is followed by the zero byte
        // that ends it.
        memcpy(addr.sun_path, name.constData(), size_t(name.size()));
        QVERIFY(::connect(raw, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0);
        // Wrong in two ways: ten bytes over the limit, and without a header. MSG_NOSIGNAL below
        // turns writing to a connection the server has already closed into an error return;
        // otherwise SIGPIPE would end the test program.
        const QByteArray big(RequestServer::kMaxMessage + 10, 'a');
        ::send(raw, big.constData(), size_t(big.size()), MSG_NOSIGNAL);
        ::close(raw);
    }
    QVERIFY(RequestChannel::send(path, {Kind::Find, QStringLiteral("after")}, 3000));
    // The count goes from 1 to 2, so the bad message added nothing and the server still listens
    // after it.
    QTRY_COMPARE(got.size(), 2);
    QCOMPARE(got[1].text, QStringLiteral("after"));
}

void TestCommandLine::notesFolderOption_data()
{
    // %1 is a temporary folder holding "folder/" and the file "file".
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("expected"); // empty: refused
    QTest::addColumn<QString>("error");
    QTest::newRow("existing") << "%1/folder"
                              << "%1/folder/" << QString();
    // The dots are resolved: "folder/../folder/." comes out as "folder/". The result ends in a
    // slash in each accepted row.
    QTest::newRow("existing, with dots") << "%1/folder/../folder/."
                                         << "%1/folder/" << QString();
    // Two levels are missing here, and both are made.
    QTest::newRow("missing, made") << "%1/new/notes"
                                   << "%1/new/notes/" << QString();
    QTest::newRow("a file") << "%1/file" << QString() << "not a folder";
    QTest::newRow("under a file") << "%1/file/notes" << QString() << "could not be made";
    // Neither permission bits nor root help here.
    QTest::newRow("unwritable") << "/proc/self" << QString() << "cannot be written to";
    QTest::newRow("empty") << "" << QString() << "no folder";
}

void TestCommandLine::notesFolderOption()
{
    QFETCH(QString, dir);
    QFETCH(QString, expected);
    QFETCH(QString, error);
    TestEnv env;
    QVERIFY(QDir().mkpath(env.root() + QStringLiteral("/folder")));
    TestEnv::writeBytes(env.root() + QStringLiteral("/file"), "x");
    // arg() is used only where there is a %1 to replace; without a marker QString warns. The rows
    // "/proc/self" and "" go through as they are.
    const QString arg = dir.contains(QLatin1String("%1")) ? dir.arg(env.root()) : dir;
    // The folder option follows a request with text, so this also checks that "hi" ends before the
    // next option and that both are kept.
    const CommandLine c =
        CommandLine::parse({QStringLiteral("padlark"), QStringLiteral("--new-note"),
                            QStringLiteral("hi"), QStringLiteral("--notes-folder"), arg});
    // A refused folder has to give its own reason and also name the notes folder, so that the user
    // knows which option is meant.
    if (expected.isEmpty()) {
        QCOMPARE(c.action, Action::Error);
        QVERIFY2(c.error.contains(error), qPrintable(c.error));
        QVERIFY2(c.error.contains(QStringLiteral("notes folder")), qPrintable(c.error));
        return;
    }
    QCOMPARE(c.action, Action::Run);
    QCOMPARE(c.request.kind, Kind::NewNote);
    QCOMPARE(c.request.text, QStringLiteral("hi"));
    QCOMPARE(c.request.notesFolder, expected.arg(env.root()));
    QVERIFY(QFileInfo(c.request.notesFolder).isDir());
    QVERIFY(QDir(c.request.notesFolder).isEmpty()); // the writing test leaves nothing
    // Not stored: the option serves one run.
    QVERIFY(Settings::readString("Program", QStringLiteral("Program Path"), 260) == env.data());
}

void TestCommandLine::longFieldsAreCutOnArrival_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("command line") << "command line";
    QTest::newRow("socket message") << "socket";
    QTest::newRow("session bus") << "bus";
}

void TestCommandLine::longFieldsAreCutOnArrival()
{
    // Every field far longer than anything can use: whichever way it comes, what is passed on
    // is short before anything else is done with it.
    QFETCH(QString, way);
    // Sends one request along the way named by the row and returns what comes out at the far end,
    // so the checks below are the same for all three.
    auto arrive = [&way](Kind kind, const QString& text) {
        if (way == QLatin1String("command line")) {
            const QString option = kind == Kind::NewNote ? QStringLiteral("--new-note")
                                   : kind == Kind::ShowMemoboard
                                       ? QStringLiteral("--show-memoboard")
                                       : QStringLiteral("--find");
            return CommandLine::parse({QStringLiteral("padlark"), option, text}).request;
        }
        // The request is filled in directly instead of through limited(), so the text goes in at
        // full length. value() throws if the message is refused, which would end the test as a
        // failure.
        if (way == QLatin1String("socket"))
            return StartRequest::fromMessage(StartRequest{kind, text}.toMessage()).value();
        StartRequest got;
        // The bus object's methods are called directly, so no session bus is needed. The callback
        // must have run by the time the method returns, because got is handed back straight after.
        BusRequests bus([&got](const StartRequest& r) { got = r; });
        if (kind == Kind::NewNote)
            bus.NewNote(text);
        else if (kind == Kind::ShowMemoboard)
            bus.ShowMemoboard(text);
        else
            bus.Find(text);
        return got;
    };
    const QString unit = QStringLiteral("ab\r\n\u00e9\u20ac");
    const StartRequest note = arrive(Kind::NewNote, unit.repeated(100000));
    QCOMPARE(note.kind, Kind::NewNote);
    // The line breaks arrive as a single LF, whichever way the text came.
    QVERIFY(note.text.startsWith(QStringLiteral("ab\n\u00e9\u20acab\n")));
    // A little more than a note holds: the note still sees that it was longer.
    QVERIFY(NoteText::storedBytes(note.text) > NoteText::kMaxBytes);
    // Four bytes is the longest a single character gets in UTF-8, so the text may run over the
    // limit by no more than one character.
    QVERIFY(NoteText::storedBytes(note.text) <= NoteText::kMaxBytes + 4);

    const StartRequest board =
        arrive(Kind::ShowMemoboard, QStringLiteral(" Work Things") + QString(1000000, 'x'));
    QCOMPARE(board.kind, Kind::ShowMemoboard);
    // Exactly the longest name allowed. The next check shows that the leading blank went and the
    // cut was made at the end.
    QCOMPARE(board.text.size(), StartRequest::kMaxNameChars);
    QVERIFY(board.text.startsWith(QStringLiteral("Work Things")));

    const StartRequest find = arrive(Kind::Find, QString(1000000, 'f'));
    // Cut to what the search field of the dialog takes, and compared in full, so nothing but the
    // length changed.
    QCOMPARE(find.text, QString(FindNotesDialog::kMaxText, 'f'));
}

void TestCommandLine::execValue_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/usr/bin/padlark"
                           << "/usr/bin/padlark";
    QTest::newRow("name") << "padlark"
                          << "padlark";
    // A blank would end the program's name in an Exec line, so the whole path goes into double
    // quotes.
    QTest::newRow("space") << "/opt/my apps/padlark"
                           << "\"/opt/my apps/padlark\"";
    // Read without the C++ escapes, the path /a$b"c/padlark becomes "/a\$b\"c/padlark", quotes
    // included.
    QTest::newRow("reserved") << "/a$b\"c/padlark"
                              << "\"/a\\$b\\\"c/padlark\"";
    // One backslash in the path comes out as four in the entry, inside double quotes.
    QTest::newRow("backslash") << "/a\\b/padlark"
                               << "\"/a\\\\\\\\b/padlark\"";
    // A percent sign starts a field code in an Exec line and is doubled to stand for itself. It
    // does not call for quotes.
    QTest::newRow("percent") << "/100%/padlark"
                             << "/100%%/padlark";
}

void TestCommandLine::execValue()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    QCOMPARE(Autostart::execValue(program), exec);
}

// Sets up one installed program, a link to it, a build folder and an unrelated copy of the same
// name, then asks how a login entry should name the program. An empty answer means that it is not
// installed.
void TestCommandLine::installedProgram()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char* sub : {"build", "prefix/bin", "path", "other"})
        QVERIFY(QDir(root).mkpath(QString::fromLatin1(sub)));
    TestEnv::writeBytes(root + QStringLiteral("/build/padlark"), "built");
    TestEnv::writeBytes(root + QStringLiteral("/prefix/bin/padlark"), "installed");
    TestEnv::writeBytes(root + QStringLiteral("/other/padlark"), "another copy");
    // All three are made executable, since a lookup along PATH passes over files that cannot be
    // run.
    for (const char* f : {"/build/padlark", "/prefix/bin/padlark", "/other/padlark"})
        QVERIFY(QFile::setPermissions(root + QString::fromLatin1(f),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The PATH folder holds only a link, so the lookup has to follow it to see that this is the
    // installed program.
    QVERIFY(QFile::link(root + QStringLiteral("/prefix/bin/padlark"),
                        root + QStringLiteral("/path/padlark")));
    const QString bin = root + QStringLiteral("/prefix/bin");
    const QString path = root + QStringLiteral("/path");
    // The temporary folder may itself be reached through a link, so the expected path is resolved
    // before it is compared.
    const QString installed = QFileInfo(root + QStringLiteral("/prefix/bin/padlark")).canonicalFilePath();

    // On PATH under its own name: the entry names it so.
    QCOMPARE(Autostart::installedProgram(installed, path, bin), QStringLiteral("padlark"));
    // In the bin folder but another padlark comes first on PATH: the full path.
    QCOMPARE(Autostart::installedProgram(installed, root + QStringLiteral("/other"), bin), installed);
    // A build folder is neither, whatever PATH holds.
    const QString built = root + QStringLiteral("/build/padlark");
    QCOMPARE(Autostart::installedProgram(built, path, bin), QString());
    // The colon at the end adds an empty entry to PATH, and the bin folder is empty too; neither
    // may match the build folder.
    QCOMPARE(Autostart::installedProgram(built, path + QStringLiteral(":"), QString()), QString());
    QCOMPARE(Autostart::installedProgram(QString(), path, bin), QString());
}

void TestCommandLine::loginCheckBox()
{
    // Comes before entryPath() is asked, so that the login entry lies in the test's folders and
    // not in the user's own.
    TestEnv env;
    FakePlatform platform;
    const QString entry = Autostart::entryPath();
    {
        // Not installed: the box cannot ask for an entry.
        MiscPage page(platform);
        // The page's state is read only after this call, here and in each block below.
        page.ensureLoaded();
        auto* box = page.findChild<QCheckBox*>(QStringLiteral("autostart"));
        QVERIFY(box && !box->isChecked() && !box->isEnabled());
    }
    // From here on the program counts as installed, so the next page can offer the box.
    env.installOnPath();
    {
        MiscPage page(platform);
        page.ensureLoaded();
        auto* box = page.findChild<QCheckBox*>(QStringLiteral("autostart"));
        QVERIFY(box && !box->isChecked());
        box->setChecked(true);
        QVERIFY(page.apply());
        // The entry is written by apply(), not when the box is ticked.
        QVERIFY(TestEnv::readBytes(entry).contains("X-GNOME-Autostart-enabled=true"));
    }
    {
        // An entry the user edited stays as it is when the box is left alone.
        TestEnv::writeBytes(entry, "[Desktop Entry]\nExec=padlark --new-note\n");
        MiscPage page(platform);
        page.ensureLoaded();
        auto* box = page.findChild<QCheckBox*>(QStringLiteral("autostart"));
        // The box is ticked because an entry exists, although its content is not what the page
        // would write.
        QVERIFY(box->isChecked());
        QVERIFY(page.apply());
        // Compared byte by byte: an apply() without a change of the box must not write the entry
        // anew and lose the user's --new-note.
        QCOMPARE(TestEnv::readBytes(entry),
                 QByteArray("[Desktop Entry]\nExec=padlark --new-note\n"));
        box->setChecked(false);
        QVERIFY(page.apply());
        // Clearing the box removes the file, edited or not.
        QVERIFY(!QFile::exists(entry));
    }
    // The folder cannot be made (a file stands in its place): said in plain words.
    QVERIFY(QDir(QFileInfo(entry).path()).removeRecursively());
    // A plain file now has the name of the folder, so neither the folder nor the entry in it can
    // be made.
    TestEnv::writeBytes(QFileInfo(entry).path(), "not a folder");
    MiscPage page(platform);
    page.ensureLoaded();
    page.findChild<QCheckBox*>(QStringLiteral("autostart"))->setChecked(true);
    // The answer is queued first, because the box is shown and answered inside apply().
    platform.answerNext(Platform::Ok);
    // The page still reports success when the entry could not be written; the message box is what
    // tells the user.
    QVERIFY(page.apply());
    QCOMPARE(platform.boxes.size(), 1);
    QVERIFY2(platform.boxes[0].text.startsWith(QStringLiteral("Padlark could not write ") + entry),
             qPrintable(platform.boxes[0].text));
    QCOMPARE(platform.boxes[0].icon, Platform::Icon::Warning);
}

namespace {

// The program's main window over the fake platform, in fresh folders.
struct Fixture {
    // The order of the members matters: each is built from those above it, and destruction runs
    // the other way, so the handler goes before the window and the window before the platform.
    TestEnv env;
    FakePlatform platform;
    std::unique_ptr<NotepadWindow> wnd{new NotepadWindow(platform)};
    RequestHandler handler{*wnd};
    // Asked from the hub each time; the notes in it are counted from 1.
    DesktopNotes& desktop() { return wnd->hub().desktop(); }
};

} // namespace

void TestCommandLine::newNoteHoldsTextAndFocus()
{
    Fixture f;
    f.handler.carryOut({Kind::NewNote, QStringLiteral("hello\nworld")});
    QCOMPARE(f.desktop().count(), 1);
    // The store has it as typed (CR LF), and the note is the one the keyboard is in.
    QCOMPARE(f.wnd->store().record(0, 1).text(), QStringLiteral("hello\r\nworld"));
    // Focus arrives through the event loop, so the check is repeated until it holds or the time is
    // up.
    QTRY_VERIFY(f.desktop().note(1)->m_edit->hasFocus());

    // Too long for a note: cut at the limit, never inside a character.
    f.handler.carryOut({Kind::NewNote, QString(600, QChar(0x00e9))});
    QCOMPARE(f.desktop().count(), 2);
    // The character takes two bytes and a note holds 1023, so 511 of them fit with 1022 bytes. One
    // more would need 1024, and half a character is not kept.
    QCOMPARE(f.wnd->store().record(0, 2).text(), QString(511, QChar(0x00e9)));
    // The second stands at the next cascade place, not on the first.
    QVERIFY(f.desktop().note(2)->pos() != f.desktop().note(1)->pos());

    // A NUL would end the stored text: it is left out, so the note shows what it keeps.
    f.handler.carryOut({Kind::NewNote, QStringLiteral("A") + QChar(0) + QStringLiteral("B")});
    // The editor and the store are both checked, so what is shown is also what will be there after
    // the next start.
    QCOMPARE(f.desktop().note(3)->m_edit->toPlainText(), QStringLiteral("AB"));
    QCOMPARE(f.wnd->store().record(0, 3).text(), QStringLiteral("AB"));
}

void TestCommandLine::longNoteTextIsCutOnceAndSaysSo()
{
    Fixture f;
    const QString unit = QStringLiteral("ab\r\n\u00e9\u20ac"); // 9 bytes in the record
    // 180000 bytes, far past the limit, so that a cut made character by character would show.
    f.handler.carryOut({Kind::NewNote, unit.repeated(20000)});
    QCOMPARE(f.desktop().count(), 1);
    NoteWindow* n = f.desktop().note(1);
    // Full to the last byte, cut between two characters, and shown as saved.
    const QString kept = unit.repeated(113) + QStringLiteral("ab\r\n\u00e9");
    QCOMPARE(f.wnd->store().record(0, 1).text(), kept);
    QCOMPARE(int(f.wnd->store().record(0, 1).textBytes().size()), NoteText::kMaxBytes);
    QCOMPARE(n->m_edit->storedText(), kept);
    // Not without a word.
    QCOMPARE(f.platform.beeps, 1);
    QVERIFY(n->m_edit->fullNotice()->isVisible());
    // The note cuts once too, whatever gives it a text: not a change, and a layout, for every
    // character that goes.
    QSignalSpy changes(n->m_edit->document(), &QTextDocument::contentsChanged);
    // True although most of the 4500 bytes are dropped; the note ends up with the same text as
    // before.
    QVERIFY(n->m_edit->setStoredText(unit.repeated(500)));
    QCOMPARE(f.wnd->store().record(0, 1).text(), kept);
    // The text is replaced and cut in at most two changes. Dropping the surplus one character at a
    // time would give well over a thousand.
    QVERIFY2(changes.size() <= 2, qPrintable(QString::number(changes.size())));

    // A text that fits says nothing.
    f.handler.carryOut({Kind::NewNote, QString(1023, 'a')});
    QCOMPARE(f.platform.beeps, 1);
    QVERIFY(!f.desktop().note(2)->m_edit->fullNotice()->isVisible());
}

void TestCommandLine::showFocusesFirstNoteOrMakesOne()
{
    Fixture f;
    // With the window hidden by the settings, the request has to bring it up only for a while.
    f.wnd->m_display = false; // the Notepad window only in the tray
    f.wnd->applyDisplay();
    QVERIFY(f.wnd->isHidden());

    f.handler.carryOut({Kind::Show, {}});
    QCOMPARE(f.desktop().count(), 1); // none there: a new one
    QVERIFY(f.wnd->isVisible());
    // Hidden again after a while, as the settings say.
    QTRY_VERIFY_WITH_TIMEOUT(f.wnd->isHidden(), RequestHandler::kShowMs + 3000);

    // Making this note moves the focus away from the first, so the last check really shows Show
    // moving it back.
    f.handler.carryOut({Kind::NewNote, QStringLiteral("second")});
    f.handler.carryOut({Kind::Show, {}});
    // A note was there already, so Show makes no new one this time.
    QCOMPARE(f.desktop().count(), 2); // no further note
    QTRY_VERIFY(f.desktop().note(1)->m_edit->hasFocus());
}

void TestCommandLine::showMemoboardByName()
{
    Fixture f;
    const int n = addMemoboard(QStringLiteral("Work Things"), 3);
    // A number of 2 or more means the new board stands after another one, so finding it cannot be
    // the luck of taking the first.
    QVERIFY(n >= 2);
    // Case and outer blanks are ignored when a board is looked up by name.
    QCOMPARE(RequestHandler::memoboardNamed(QStringLiteral(" work things ")), n);

    f.handler.carryOut({Kind::ShowMemoboard, QStringLiteral("WORK THINGS")});
    QCOMPARE(f.wnd->memoboardWindows().size(), 1);
    QVERIFY(f.platform.boxes.isEmpty());

    // Queued before the request, since the message box is answered while carryOut() runs.
    f.platform.answerNext(Platform::Ok);
    f.handler.carryOut({Kind::ShowMemoboard, QStringLiteral("Holidays")});
    QCOMPARE(f.platform.boxes.size(), 1);
    QCOMPARE(f.platform.boxes[0].text, RequestHandler::unknownMemoboardMessage("Holidays"));
    QVERIFY(f.platform.boxes[0].text.contains(QStringLiteral("\"Holidays\"")));
    // Still one window: the unknown name opened nothing and left the open board alone.
    QCOMPARE(f.wnd->memoboardWindows().size(), 1);

    // A name that only starts like one is not that one, and the message quotes it short.
    f.platform.answerNext(Platform::Ok);
    BusRequests bus([&f](const StartRequest& r) { f.handler.carryOut(r); });
    // The name begins with that of a real board and arrives with ten million more letters. It is
    // shortened on the way, but what is left still does not equal "Work Things", so it must be
    // refused.
    bus.ShowMemoboard(QStringLiteral("Work Things") + QString(10000000, 'x'));
    QCOMPARE(f.platform.boxes.size(), 2);
    QCOMPARE(f.wnd->memoboardWindows().size(), 1);
    const QString text = f.platform.boxes[1].text;
    // The quoted name starts as it was sent and ends in an ellipsis before the closing quote, and
    // the whole message stays under 100 characters.
    QVERIFY2(text.size() < 100 && text.contains(QStringLiteral("\"Work Thingsxx")) &&
                 text.contains(QStringLiteral("x\u2026\"")),
             qPrintable(text));
}

void TestCommandLine::showAllBringsEveryNoteForward_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("second start") << "socket";
    QTest::newRow("session bus") << "bus";
    QTest::newRow("main menu") << "menu";
}

void TestCommandLine::showAllBringsEveryNoteForward()
{
    QFETCH(QString, way);
    Fixture f;
    for (const char* text : {"one", "two", "three", "four"})
        f.handler.carryOut({Kind::NewNote, QString::fromLatin1(text)});
    NoteWindow* minimised = f.desktop().note(2);
    NoteWindow* hidden = f.desktop().note(3);
    minimised->showMinimized();
    hidden->hide();
    // The keyboard starts in the last note, so that the focus found in the first one at the end
    // must come from the request.
    f.desktop().note(4)->focusEdit();
    QTRY_VERIFY(f.desktop().note(4)->m_edit->hasFocus());
    // Making and focusing the notes may have added to this list; only what the request does should
    // be counted.
    f.platform.broughtForward.clear();

    // Both receivers exist in each row, but only the one the row names is used. They hand requests
    // to post(), which may hold one back, and not to carryOut(), which acts at once.
    RequestServer server([&f](const StartRequest& r) { f.handler.post(r); });
    BusRequests bus([&f](const StartRequest& r) { f.handler.post(r); });
    if (way == QLatin1String("socket")) {
        const QString path =
            RequestChannel::socketPath(f.env.root() + QStringLiteral("/runtime"));
        QVERIFY(server.listen(path));
        // The request is made by parsing a command line, as a second start would do it.
        const CommandLine c = CommandLine::parse({QStringLiteral("padlark"), "--show-all"});
        QVERIFY(RequestChannel::send(path, c.request, 3000));
    } else if (way == QLatin1String("bus")) {
        bus.ShowAll();
    } else {
        f.wnd->updateMenu();
        QVERIFY(trigger(f.wnd.get(), QStringLiteral("showAllNotes")));
    }

    // Every note, backwards, so that the first ends on top, and it has the keyboard.
    QTRY_COMPARE(f.platform.broughtForward.size(), 4);
    for (int k = 1; k <= 4; ++k) {
        NoteWindow* n = f.desktop().note(k);
        // The list is in calling order: note 4 comes at index 0 and note 1 at index 3, last and
        // therefore on top.
        QCOMPARE(f.platform.broughtForward[4 - k].data(), n);
        QVERIFY(n->isVisible());
        QVERIFY(!n->isMinimized());
        // Where it stood: nothing is moved.
        QCOMPARE(n->pos(), QPoint(n->rec().m_posX, n->rec().m_posY));
    }
    QTRY_VERIFY(f.desktop().note(1)->m_edit->hasFocus());
}

void TestCommandLine::findOpensDialogWithTextSearched()
{
    Fixture f;
    f.handler.carryOut({Kind::NewNote, QStringLiteral("buy milk")});
    f.handler.carryOut({Kind::NewNote, QStringLiteral("call Anna")});
    // Stays -1 if the dialog never ran, which cannot be mistaken for a search without matches.
    int matches = -1;
    QString shown;
    // Registered before the request, because the dialog is run inside carryOut(). The values are
    // read within the handler, while the dialog still exists.
    f.platform.handleNextDialog([&](QDialog* d) {
        auto* dlg = qobject_cast<FindNotesDialog*>(d);
        if (!dlg)
            return 0;
        matches = int(dlg->matches().size());
        shown = dlg->findChild<QLineEdit*>(QStringLiteral("findText"))->text();
        return int(QDialog::Rejected);
    });
    f.handler.carryOut({Kind::Find, QStringLiteral("MILK")});
    QCOMPARE(shown, QStringLiteral("MILK"));
    // Only "buy milk" matches, so capitals in the search text make no difference.
    QCOMPARE(matches, 1);
}

void TestCommandLine::requestWaitsForOpenDialog()
{
    Fixture f;
    f.platform.runNestedLoops(true);
    // While Find Notes is open, a new note asked for from outside waits for it to close.
    int notesWhileOpen = -1;
    f.platform.handleNextDialog([&](QDialog*) {
        // Posted from inside the running dialog, as a request from another process would arrive at
        // such a moment.
        f.handler.post({Kind::NewNote, QStringLiteral("later")});
        // Long enough for a waiting request to be looked at again while the dialog is still open;
        // it must then go on waiting.
        QTest::qWait(800);
        notesWhileOpen = f.desktop().count();
        return int(QDialog::Rejected);
    });
    f.handler.carryOut({Kind::Find, QStringLiteral("x")});
    // Zero shows two things: the handler did run, as the value is no longer -1, and no note was
    // made behind the dialog.
    QCOMPARE(notesWhileOpen, 0);
    // With the dialog closed the request is still carried out, after a moment, so the check waits
    // for it.
    QTRY_COMPARE(f.desktop().count(), 1);
    QCOMPARE(f.wnd->store().record(0, 1).text(), QStringLiteral("later"));
}

void TestCommandLine::findGoesToOpenFindNotes()
{
    Fixture f;
    f.platform.runNestedLoops(true);
    f.handler.carryOut({Kind::NewNote, QStringLiteral("buy milk")});
    f.handler.carryOut({Kind::NewNote, QStringLiteral("call Anna")});
    f.handler.carryOut({Kind::NewNote, QStringLiteral("Anna's birthday")});
    // A second find while Find Notes is open searches there, at once; it does not wait for the
    // dialog to close and open another.
    QString text;
    int matches = -1;
    bool searchedWhileOpen = false;
    // The handler plays the user with Find Notes open: it posts a second search, waits until the
    // dialog has searched for it and notes what the dialog then shows.
    f.platform.handleNextDialog([&](QDialog* d) {
        auto* dlg = qobject_cast<FindNotesDialog*>(d);
        if (!dlg)
            return 0;
        f.handler.post({Kind::Find, QStringLiteral("anna")});
        // Keeps the event loop running until the dialog reports the new text as searched, for at
        // most three seconds.
        searchedWhileOpen = QTest::qWaitFor(
            [dlg] { return dlg->lastSearched() == QLatin1String("anna"); }, 3000);
        text = dlg->findChild<QLineEdit*>(QStringLiteral("findText"))->text();
        matches = int(dlg->matches().size());
        return int(QDialog::Rejected);
    });
    f.handler.carryOut({Kind::Find, QStringLiteral("milk")});
    QVERIFY(searchedWhileOpen);
    QCOMPARE(text, QStringLiteral("anna"));
    // "call Anna" and "Anna's birthday" match; the one match for "milk" has been replaced, not
    // added to.
    QCOMPARE(matches, 2);
    QTest::qWait(700); // longer than a waiting request's next look
    // After that wait still only one dialog has run, so the second search was not also kept back
    // and carried out in a dialog of its own.
    QCOMPARE(f.platform.dialogsRun, 1);
}

void TestCommandLine::requestForAnotherFolderIsRefused()
{
    Fixture f;
    // A folder that exists, so the refusal can only come from its being a different one.
    const QString other = f.env.root() + QStringLiteral("/other/");
    QVERIFY(QDir().mkpath(other));
    QVERIFY(QFile::link(f.env.data(), f.env.root() + QStringLiteral("/link")));
    // A second start for another folder: nothing is added here, and the user is told why.
    f.platform.answerNext(Platform::Ok);
    f.handler.carryOut({Kind::NewNote, QStringLiteral("elsewhere"), other});
    QCOMPARE(f.desktop().count(), 0);
    QCOMPARE(f.platform.boxes.size(), 1);
    // The message names both folders, the one asked for and the one in use, so the user can see
    // the difference.
    QVERIFY(f.platform.boxes[0].text.contains(other));
    QVERIFY(f.platform.boxes[0].text.contains(f.env.data()));
    // The same folder, by its name or through a link, is this one.
    f.handler.carryOut({Kind::NewNote, QStringLiteral("here"), f.env.data()});
    // The link's path is spelled differently, so comparing the two paths as text would wrongly
    // refuse it.
    f.handler.carryOut({Kind::NewNote, QStringLiteral("via link"), f.env.root() + "/link/"});
    QCOMPARE(f.desktop().count(), 2);
    // Still the one box from the refused request; the two accepted ones said nothing.
    QCOMPARE(f.platform.boxes.size(), 1);
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"

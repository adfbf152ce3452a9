// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailDevice.h"
#include "NoteTexts.h"
#include "TestEnv.h"
#include "notes/NoteStore.h"
#include "storage/WriteHook.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>
#include <utility>

// A notes folder shared with another computer: the other side's sync engine replaces files
// (a temporary file renamed over the old one) or leaves a conflict copy beside them, while
// this side types and saves. Whatever the timing, every note written on either side must be
// there exactly once afterwards.

namespace {

NoteRecord note(const QString& text, int x = 40, int y = 40)
{
    NoteRecord r;
    r.m_posX = x;
    r.m_posY = y;
    r.m_onDesktop = 1;
    r.setText(text);
    return r;
}

// Writes records the way a sync engine does: a temporary file beside the target, renamed
// over it.
bool replaceLikeAnEngine(const QString& target, const QVector<NoteRecord>& recs)
{
    const QString tmp = QFileInfo(target).absolutePath() + QStringLiteral("/.syncthing.") +
                        QFileInfo(target).fileName() + QStringLiteral(".tmp");
    QFile f(tmp);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const qint64 n = qint64(recs.size()) * qint64(sizeof(NoteRecord));
    if (f.write(reinterpret_cast<const char*>(recs.constData()), n) != n)
        return false;
    f.close();
    return ::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(target).constData()) == 0;
}

struct Entry {
    qint64 size = -1;
    qint64 mtime = 0;
    quint64 inode = 0;
    bool operator==(const Entry& o) const
    {
        return size == o.size && mtime == o.mtime && inode == o.inode;
    }
};

Entry entryOf(const QString& path)
{
    struct stat sb;
    if (::stat(QFile::encodeName(path).constData(), &sb) != 0)
        return {};
    return {sb.st_size, qint64(sb.st_mtim.tv_sec) * 1000000000 + sb.st_mtim.tv_nsec, sb.st_ino};
}

// The other computer, run as a process of its own: `rounds` times, at random moments, it
// takes the file as it last got it, adds its note "<name>-<round>" and puts its version in
// place. When the file changed meanwhile (this side saved), it leaves its version as a
// conflict copy instead, in Syncthing's or Nextcloud's naming. It fails when it ever reads a
// file that is not whole records: a half-written save.
int runEngine(const QStringList& args)
{
    const QString folder = args.value(0);
    const int rounds = args.value(1).toInt();
    QRandomGenerator rng(args.value(2).toUInt());
    const QString name = args.value(3);
    const QString target = folder + QStringLiteral("desktop.mbd");
    for (int round = 0; round < rounds; ++round) {
        QThread::msleep(rng.bounded(5, 40));
        const Entry before = entryOf(target);
        QFile f(target);
        if (!f.open(QIODevice::ReadOnly))
            return 2;
        const QByteArray bytes = f.readAll();
        f.close();
        if (bytes.size() % int(sizeof(NoteRecord)) != 0) {
            fprintf(stderr, "half-written file: %lld bytes\n", qint64(bytes.size()));
            return 3;
        }
        QVector<NoteRecord> recs(bytes.size() / int(sizeof(NoteRecord)));
        memcpy(recs.data(), bytes.constData(), size_t(bytes.size()));
        recs.append(note(QStringLiteral("%1-%2").arg(name).arg(round), 200 + round, 300));
        QThread::msleep(rng.bounded(0, 15)); // the time a transfer takes
        if (entryOf(target) == before) {
            if (!replaceLikeAnEngine(target, recs))
                return 4;
            continue;
        }
        const QString copy =
            round % 2 ? folder + QStringLiteral("desktop.sync-conflict-20261216-1015%1-ENG%2.mbd")
                                     .arg(round % 60, 2, 10, QLatin1Char('0'))
                                     .arg(round, 4, 10, QLatin1Char('0'))
                      : folder + QStringLiteral("desktop (conflicted copy 2026-12-16 1015%1).mbd")
                                     .arg(round % 60, 2, 10, QLatin1Char('0'));
        if (!replaceLikeAnEngine(copy, recs))
            return 5;
    }
    return 0;
}

} // namespace

class TestNoteSync : public QObject {
    Q_OBJECT
private slots:
    void init() { m_env = std::make_unique<TestEnv>(); }
    void cleanup() { m_env.reset(); }

    void changeFromElsewhereIsShownWithTypingKept();
    void saveChecksTheBytesNotOnlyTheEntry();
    void operationsFollowTheirNoteThroughAMerge();
    void conflictCopiesAreMergedAndRemoved_data();
    void conflictCopiesAreMergedAndRemoved();
    void conflictCopyStaysWhenTheMergeCannotBeSaved();
    void conflictAfterARestartKeepsBothSides();
    void fileRewrittenInPlaceDuringASaveIsKept();
    void engineAtRandomMomentsLosesNothing_data();
    void engineAtRandomMomentsLosesNothing();

private:
    QString desktop() const { return m_env->file(QStringLiteral("desktop.mbd")); }
    std::unique_ptr<TestEnv> m_env;
};

void TestNoteSync::changeFromElsewhereIsShownWithTypingKept()
{
    NoteFile::save(desktop(), {note("first"), note("second")});
    NoteStore store;
    QVERIFY(store.open(NoteStore::kDesktop));
    store.setText(NoteStore::kDesktop, 1, QStringLiteral("first, typed here"));
    QSignalSpy merged(&store, &NoteStore::locationMerged);

    QVERIFY(replaceLikeAnEngine(
        desktop(), {note("first"), note("second"), note("written on the other computer")}));
    // Seen by the watcher, without any save or poll.
    QVERIFY(merged.wait(2000));
    QCOMPARE(textsOf(store, NoteStore::kDesktop),
             (QStringList{"first, typed here", "second", "written on the other computer"}));
    QCOMPARE(merged.first().at(1).value<QVector<int>>(), (QVector<int>{0, 1, -1}));
    QVERIFY(store.isDirty(NoteStore::kDesktop)); // the typing still has to reach the file

    store.addNew(NoteStore::kDesktop, note("typed here"));
    QVERIFY(store.save(NoteStore::kDesktop));
    QCOMPARE(textsIn(desktop()), (QStringList{"first, typed here", "second",
                                              "written on the other computer", "typed here"}));
}

void TestNoteSync::saveChecksTheBytesNotOnlyTheEntry()
{
    // Rewritten in place with the same size and time: only the bytes tell.
    NoteFile::save(desktop(), {note("alpha"), note("beta")});
    NoteStore store;
    QVERIFY(store.open(NoteStore::kDesktop));
    const Entry before = entryOf(desktop());
    {
        QFile f(desktop());
        QVERIFY(f.open(QIODevice::ReadWrite));
        const NoteRecord other = note("gamma");
        QVERIFY(f.seek(sizeof(NoteRecord)));
        QCOMPARE(f.write(reinterpret_cast<const char*>(&other), sizeof other),
                 qint64(sizeof other));
    }
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = before.mtime / 1000000000;
    times[0].tv_nsec = times[1].tv_nsec = before.mtime % 1000000000;
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(desktop()).constData(), times, 0), 0);
    QVERIFY(entryOf(desktop()) == before);

    store.addNew(NoteStore::kDesktop, note("new here"));
    QVERIFY(store.save(NoteStore::kDesktop));
    QCOMPARE(textsIn(desktop()), (QStringList{"alpha", "gamma", "new here"}));
}

void TestNoteSync::operationsFollowTheirNoteThroughAMerge()
{
    // The window asks to remove note 2 ("b"); meanwhile the other side put a note before it.
    NoteFile::save(desktop(), {note("a"), note("b"), note("c")});
    NoteStore store;
    QVERIFY(store.open(NoteStore::kDesktop));
    QVERIFY(replaceLikeAnEngine(desktop(), {note("new"), note("a"), note("b"), note("c")}));
    QVERIFY(store.remove(NoteStore::kDesktop, 2));
    QCOMPARE(textsIn(desktop()), (QStringList{"new", "a", "c"}));
    QCOMPARE(textsOf(store, NoteStore::kDesktop), (QStringList{"new", "a", "c"}));

    // A note the other side removed is not there to be removed: nothing else goes.
    QVERIFY(replaceLikeAnEngine(desktop(), {note("new"), note("a")}));
    QVERIFY(!store.remove(NoteStore::kDesktop, 3));
    QCOMPARE(textsIn(desktop()), (QStringList{"new", "a"}));
}

void TestNoteSync::conflictCopiesAreMergedAndRemoved_data()
{
    QTest::addColumn<QString>("copyName");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("location");
    const QString syncthing = QStringLiteral("%1.sync-conflict-20261216-101500-ABCDEF7.mbd");
    const QString nextcloud = QStringLiteral("%1 (conflicted copy 2026-12-16 101500).mbd");
    QTest::newRow("Syncthing, desktop") << syncthing.arg("desktop") << true << 0;
    QTest::newRow("Nextcloud, desktop") << nextcloud.arg("desktop") << true << 0;
    QTest::newRow("Syncthing, closed memoboard") << syncthing.arg("MB2") << false << 2;
    QTest::newRow("Nextcloud, open memoboard") << nextcloud.arg("MB2") << true << 2;
    QTest::newRow("Syncthing, trash") << syncthing.arg("trash") << false << 1000;
}

void TestNoteSync::conflictCopiesAreMergedAndRemoved()
{
    QFETCH(QString, copyName);
    QFETCH(bool, open);
    QFETCH(int, location);
    const QString file = NoteStore::pathOf(location);
    NoteFile::save(file, {note("shared 1"), note("shared 2"), note("shared 3")});
    // Not ours: a copy of some other program's file with a similar name stays untouched.
    const QString stranger = m_env->file(QStringLiteral("notes.sync-conflict-20261216-101500-"
                                                        "ABCDEF7.mbd"));
    NoteFile::save(stranger, {note("not ours")});
    NoteStore store;
    // Read once here, so that this side knows the version both sides had.
    QVERIFY(store.open(location));
    if (!open)
        QVERIFY(store.close(location));
    // This side: shared 2 changed, a note added. The other side: shared 3 removed, one added.
    NoteFile::save(file, {note("shared 1"), note("shared 2, changed here"), note("shared 3"),
                          note("added here")});
    if (open) {
        QVERIFY(store.checkOutside());
        store.setText(location, 4, QStringLiteral("added here, still typing"));
    }
    NoteFile::save(m_env->file(copyName),
                   {note("shared 1"), note("shared 2"), note("added there")});

    const QList<NoteStore::ConflictFile> found = NoteStore::conflictFiles();
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().location, location);
    NoteMerge::Outcome o;
    QVERIFY(store.mergeConflictFile(found.first(), &o));
    QVERIFY(!QFile::exists(m_env->file(copyName)));
    QVERIFY(QFile::exists(stranger));
    const QString typed =
        open ? QStringLiteral("added here, still typing") : QStringLiteral("added here");
    const QStringList expected{"shared 1", "shared 2, changed here", typed, "added there"};
    // The order is the merge's business; every note once is what counts.
    QStringList got = textsIn(file);
    if (open)
        QCOMPARE(textsOf(store, location), got);
    std::sort(got.begin(), got.end());
    QStringList want = expected;
    std::sort(want.begin(), want.end());
    QCOMPARE(got, want);
    QCOMPARE(o.keptTwice, 0);
}

void TestNoteSync::conflictCopyStaysWhenTheMergeCannotBeSaved()
{
    NoteFile::save(desktop(), {note("a")});
    NoteStore store;
    QVERIFY(store.open(NoteStore::kDesktop));
    const QString copy = m_env->file(QStringLiteral("desktop.sync-conflict-20261216-101500-"
                                                    "ABCDEF7.mbd"));
    NoteFile::save(copy, {note("a"), note("from there")});
    {
        FailDevice::Scope full(0);
        QVERIFY(!store.mergeConflictFile(NoteStore::conflictFiles().first()));
    }
    QVERIFY(QFile::exists(copy));
    QCOMPARE(textsIn(desktop()), QStringList{"a"});
    QCOMPARE(textsOf(store, NoteStore::kDesktop), QStringList{"a"});
    // The next try, with room on the disk, adds the note once.
    QVERIFY(store.mergeConflictFile(NoteStore::conflictFiles().first()));
    QCOMPARE(textsIn(desktop()), (QStringList{"a", "from there"}));
    QVERIFY(!QFile::exists(copy));
}

void TestNoteSync::conflictAfterARestartKeepsBothSides()
{
    // Both sides had "old 1, old 2". This side added a note and stopped; meanwhile the other
    // side removed "old 1" and added its own, its engine put that in place and left this
    // side's version as a conflict copy. At the next start nothing of either side is lost,
    // and the removal made over there stands.
    NoteFile::save(desktop(), {note("old 1"), note("old 2")});
    {
        NoteStore store;
        QVERIFY(store.open(NoteStore::kDesktop));
        store.addNew(NoteStore::kDesktop, note("mine"));
        QVERIFY(store.save(NoteStore::kDesktop));
    }
    const QString copy = m_env->file(QStringLiteral("desktop (conflicted copy 2026-12-16 "
                                                    "101500).mbd"));
    QVERIFY(QFile::rename(desktop(), copy));
    QVERIFY(replaceLikeAnEngine(desktop(), {note("old 2"), note("theirs")}));

    NoteStore store;
    QVERIFY(store.open(NoteStore::kDesktop));
    QVERIFY(store.mergeConflictFile(NoteStore::conflictFiles().first()));
    QCOMPARE(textsIn(desktop()), (QStringList{"old 2", "theirs", "mine"}));
}

void TestNoteSync::fileRewrittenInPlaceDuringASaveIsKept()
{
    // Between the store's last look and its swap, another program rewrites the file in place:
    // same inode, same size, other bytes. (A sync engine's rename can give the same inode too,
    // since a freed inode number is handed out again.)
    NoteFile::save(desktop(), {note("a"), note("b")});
    NoteStore store;
    QVERIFY(store.open(NoteStore::kDesktop));
    store.setText(NoteStore::kDesktop, 1, QStringLiteral("a, typed here"));
    bool rewritten = false;
    WriteHook::set([&](QIODevice*) -> std::unique_ptr<QIODevice> {
        if (!std::exchange(rewritten, true)) {
            QFile f(desktop());
            const NoteRecord other = note("b, changed there");
            if (f.open(QIODevice::ReadWrite) && f.seek(sizeof(NoteRecord)))
                f.write(reinterpret_cast<const char*>(&other), sizeof other);
        }
        return nullptr;
    });
    const bool saved = bool(store.save(NoteStore::kDesktop));
    WriteHook::set({});
    QVERIFY(saved);
    QVERIFY(rewritten);

    const QList<NoteStore::ConflictFile> copies = NoteStore::conflictFiles();
    QCOMPARE(copies.size(), 1);
    QVERIFY(store.mergeConflictFile(copies.first()));
    QCOMPARE(textsIn(desktop()), (QStringList{"a, typed here", "b, changed there"}));
    QCOMPARE(textsOf(store, NoteStore::kDesktop), textsIn(desktop()));
}

void TestNoteSync::engineAtRandomMomentsLosesNothing_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 2u, 3u, 4u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestNoteSync::engineAtRandomMomentsLosesNothing()
{
    QFETCH(quint32, seed);
    const int rounds = 30;
    NoteFile::save(desktop(), {note("start 1"), note("start 2")});
    NoteStore store;
    QVERIFY(store.open(NoteStore::kDesktop));
    QProcess engine;
    engine.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    engine.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--engine"), m_env->data(), QString::number(rounds),
                  QString::number(seed), QStringLiteral("there")});
    QVERIFY(engine.waitForStarted());
    // As the program does: conflict copies are merged as soon as the folder settles.
    int merges = 0;
    connect(&store, &NoteStore::folderChanged, this, [&] {
        for (const NoteStore::ConflictFile& c : NoteStore::conflictFiles())
            merges += store.mergeConflictFile(c) ? 1 : 0;
    });

    // This side adds notes, types into its own, and saves, at random moments.
    QRandomGenerator rng(seed * 7919u);
    QMap<QString, QString> expected; // the note's name -> its text now
    int added = 0;
    while (engine.state() != QProcess::NotRunning) {
        const int what = rng.bounded(4);
        if (what == 0) {
            const QString name = QStringLiteral("here-%1").arg(added++);
            store.addNew(NoteStore::kDesktop, note(name, 500 + added, 100));
            expected.insert(name, name);
        } else if (what == 1 && !expected.isEmpty()) {
            const QString name = expected.keys().at(rng.bounded(int(expected.size())));
            const QStringList now = textsOf(store, NoteStore::kDesktop);
            const int k = int(now.indexOf(expected.value(name))) + 1;
            QVERIFY2(k > 0, qPrintable(name));
            const QString text = expected.value(name) + QStringLiteral(" +");
            store.setText(NoteStore::kDesktop, k, text);
            expected.insert(name, text);
        } else if (what == 2) {
            QVERIFY(store.save(NoteStore::kDesktop));
        }
        QTest::qWait(int(rng.bounded(0, 12)));
    }
    QCOMPARE(engine.exitStatus(), QProcess::NormalExit);
    QCOMPARE(engine.exitCode(), 0);

    // Everything settles: the last change seen, every copy merged, saved.
    QTest::qWait(300);
    QVERIFY(store.checkOutside());
    for (const NoteStore::ConflictFile& c : NoteStore::conflictFiles())
        QVERIFY(store.mergeConflictFile(c));
    QVERIFY(store.save(NoteStore::kDesktop));
    QVERIFY(NoteStore::conflictFiles().isEmpty());

    QStringList want{"start 1", "start 2"};
    want += expected.values();
    for (int round = 0; round < rounds; ++round)
        want << QStringLiteral("there-%1").arg(round);
    QStringList got = textsIn(desktop());
    QCOMPARE(textsOf(store, NoteStore::kDesktop), got);
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    if (got != want) {
        QStringList missing, extra;
        for (const QString& w : want)
            if (got.count(w) < want.count(w) && !missing.contains(w))
                missing << w;
        for (const QString& g : got)
            if (got.count(g) > want.count(g) && !extra.contains(g))
                extra << g;
        qWarning() << "missing" << missing << "extra" << extra;
    }
    QCOMPARE(got, want);
}

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--engine") == 0) {
        QCoreApplication app(argc, argv);
        return runEngine(app.arguments().mid(2));
    }
    QCoreApplication app(argc, argv);
    TestNoteSync test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_notesync.moc"

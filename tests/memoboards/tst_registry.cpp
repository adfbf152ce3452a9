#include "FailDevice.h"
#include "TestEnv.h"
#include "memoboards/MemoboardRegistry.h"
#include "platform/FakePlatform.h"

#include <limits>

namespace {

QString mbFile(const TestEnv& env, int n)
{
    return env.file(QStringLiteral("MB%1.mbd").arg(n));
}

// Memoboards "Board 1".."Board <count>" with colours 1..count; memoboard n's file holds the
// bytes "notes of n", except for those listed in withoutFile.
void makeBoards(const TestEnv& env, int count, QList<int> withoutFile = {})
{
    for (int n = 1; n <= count; ++n) {
        if (n > 1)
            QCOMPARE(AddMemoboard(QStringLiteral("Board %1").arg(n), n), n);
        else
            UpdateMemoboard(1, QStringLiteral("Board 1"), 1);
        if (!withoutFile.contains(n))
            TestEnv::writeBytes(mbFile(env, n), QByteArray("notes of ") + QByteArray::number(n));
    }
}

QString raw(const QString& key)
{
    return Settings::readString("Memoboards", key, 1024);
}

} // namespace

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void emptySettings();
    void countIsClamped_data();
    void countIsClamped();
    void addAndUpdate();
    void nameBuffers();
    void removeMiddle_data();
    void removeMiddle();
    void removeLastAndRefusals();
    void removeFrom256RewritesOnce();
    void failedSaveChangesNothing();
    void nameFreeIgnoresCase();
    void validation_data();
    void validation();
    void showsTheWarning();
    void at256NoMore();
    void firstMemoboardName();
};

void TestRegistry::emptySettings()
{
    TestEnv env;
    QCOMPARE(GetMemoboardCount(), 1);
    QCOMPARE(GetMemoboardName(1), QString());
    QCOMPARE(GetMemoboardColor(1, 12), 12);
    QCOMPARE(GetMemoboardColor(1, 15), 15);
    QCOMPARE(GetMemoboardFileName(1), QStringLiteral("MB1.mbd"));
    QCOMPARE(GetMemoboardFileName(12), QStringLiteral("MB12.mbd"));
    QVERIFY(IsMemoboardNameFree(QStringLiteral("Work")));
}

void TestRegistry::countIsClamped_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("count");
    QTest::newRow("3") << "3" << 3;
    QTest::newRow("256") << "256" << 256;
    QTest::newRow("257") << "257" << 256;
    QTest::newRow("huge") << "99999999999" << 256;
    QTest::newRow("0") << "0" << 1;
    QTest::newRow("negative") << "-4" << 1;
    QTest::newRow("no digits") << "many" << 1;
}

void TestRegistry::countIsClamped()
{
    QFETCH(QString, stored);
    QFETCH(int, count);
    TestEnv env;
    Settings::writeString("Memoboards", QStringLiteral("Maximum Memoboards"), stored);
    QCOMPARE(GetMemoboardCount(), count);
}

void TestRegistry::addAndUpdate()
{
    TestEnv env;
    QCOMPARE(AddMemoboard(QStringLiteral("Work"), 5), 2);
    QCOMPARE(AddMemoboard(QStringLiteral("Home"), 0), 3);
    QCOMPARE(raw(QStringLiteral("Maximum Memoboards")), QStringLiteral("3"));
    QCOMPARE(raw(QStringLiteral("MB3")), QStringLiteral("Home"));
    QCOMPARE(raw(QStringLiteral("MBC3")), QStringLiteral("0"));
    QCOMPARE(GetMemoboardColor(2, 15), 5);
    QVERIFY(!QFile::exists(mbFile(env, 2)));

    UpdateMemoboard(2, QStringLiteral("Office"), 9);
    QCOMPARE(GetMemoboardName(2), QStringLiteral("Office"));
    QCOMPARE(GetMemoboardColor(2, 15), 9);
    QCOMPARE(GetMemoboardCount(), 3);

    // A hand-edited colour outside the palette reads as the reader's default.
    Settings::writeInt("Memoboards", QStringLiteral("MBC2"), 16);
    QCOMPARE(GetMemoboardColor(2, 12), 12);
}

void TestRegistry::nameBuffers()
{
    TestEnv env;
    const QString longName = QString(70, QLatin1Char('n'));
    UpdateMemoboard(1, longName, 3);
    QCOMPARE(GetMemoboardName(1, kNameBufferList), longName.left(60));
    QCOMPARE(GetMemoboardName(1, kNameBufferTitle), longName.left(63));
    QCOMPARE(GetMemoboardName(1, kNameBufferRenumber), longName.left(64));
    QCOMPARE(GetMemoboardName(1), longName.left(60));
}

void TestRegistry::removeMiddle_data()
{
    QTest::addColumn<QList<int>>("withoutFile");
    QTest::newRow("every memoboard has notes") << QList<int>{};
    QTest::newRow("memoboard 3 has none") << QList<int>{3};
}

void TestRegistry::removeMiddle()
{
    QFETCH(QList<int>, withoutFile);
    TestEnv env;
    makeBoards(env, 4, withoutFile);
    RemoveMemoboard(2);

    QCOMPARE(GetMemoboardCount(), 3);
    QCOMPARE(raw(QStringLiteral("Maximum Memoboards")), QStringLiteral("3"));
    QCOMPARE(GetMemoboardName(1), QStringLiteral("Board 1"));
    QCOMPARE(GetMemoboardName(2), QStringLiteral("Board 3"));
    QCOMPARE(GetMemoboardColor(2, 15), 3);
    QCOMPARE(GetMemoboardName(3), QStringLiteral("Board 4"));
    QCOMPARE(GetMemoboardColor(3, 15), 4);
    // The stale keys of the former last memoboard stay but lie beyond the count.
    QCOMPARE(raw(QStringLiteral("MB4")), QStringLiteral("Board 4"));
    QCOMPARE(raw(QStringLiteral("MBC4")), QStringLiteral("4"));
    QVERIFY(IsMemoboardNameFree(QStringLiteral("Board 2")));

    QCOMPARE(TestEnv::readBytes(mbFile(env, 1)), QByteArray("notes of 1"));
    if (withoutFile.contains(3))
        QVERIFY(!QFile::exists(mbFile(env, 2))); // the deleted memoboard's notes are gone
    else
        QCOMPARE(TestEnv::readBytes(mbFile(env, 2)), QByteArray("notes of 3"));
    QCOMPARE(TestEnv::readBytes(mbFile(env, 3)), QByteArray("notes of 4"));
    QVERIFY(!QFile::exists(mbFile(env, 4)));
}

void TestRegistry::removeLastAndRefusals()
{
    TestEnv env;
    makeBoards(env, 4);
    RemoveMemoboard(4);
    QCOMPARE(GetMemoboardCount(), 3);
    QVERIFY(!QFile::exists(mbFile(env, 4)));
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(GetMemoboardName(n), QStringLiteral("Board %1").arg(n));
        QCOMPARE(TestEnv::readBytes(mbFile(env, n)),
                 QByteArray("notes of ") + QByteArray::number(n));
    }

    // Memoboard 1 always exists, and numbers beyond the count name nothing.
    for (int n : {1, 0, 4, -1}) {
        RemoveMemoboard(n);
        QCOMPARE(GetMemoboardCount(), 3);
        QCOMPARE(TestEnv::readBytes(mbFile(env, 1)), QByteArray("notes of 1"));
        QCOMPARE(GetMemoboardName(3), QStringLiteral("Board 3"));
    }
}

void TestRegistry::removeFrom256RewritesOnce()
{
    TestEnv env;
    Settings::Batch batch;
    for (int n = 1; n <= kMaxMemoboards; ++n) {
        batch
            .setString("Memoboards", QStringLiteral("MB%1").arg(n),
                       QStringLiteral("Board %1").arg(n))
            .setInt("Memoboards", QStringLiteral("MBC%1").arg(n), n % 16);
        if (n % 3 != 0)
            TestEnv::writeBytes(mbFile(env, n), QByteArray("notes of ") + QByteArray::number(n));
    }
    batch.setInt("Memoboards", QStringLiteral("Maximum Memoboards"), kMaxMemoboards);
    QVERIFY(batch.commit());

    // Every settings rewrite goes through the write hook once.
    int rewrites = 0;
    WriteHook::set([&rewrites](QIODevice* real) {
        ++rewrites;
        return std::make_unique<FailDevice>(real, std::numeric_limits<qint64>::max());
    });
    const bool removed = RemoveMemoboard(2);
    WriteHook::set({});
    QVERIFY(removed);
    QCOMPARE(rewrites, 1);

    QCOMPARE(GetMemoboardCount(), kMaxMemoboards - 1);
    QCOMPARE(GetMemoboardName(1), QStringLiteral("Board 1"));
    for (int n = 2; n < kMaxMemoboards; ++n) {
        QCOMPARE(GetMemoboardName(n), QStringLiteral("Board %1").arg(n + 1));
        QCOMPARE(GetMemoboardColor(n, 99), (n + 1) % 16);
        if ((n + 1) % 3 != 0)
            QCOMPARE(TestEnv::readBytes(mbFile(env, n)),
                     QByteArray("notes of ") + QByteArray::number(n + 1));
        else
            QVERIFY(!QFile::exists(mbFile(env, n)));
    }
    QVERIFY(!QFile::exists(mbFile(env, kMaxMemoboards)));
}

void TestRegistry::failedSaveChangesNothing()
{
    TestEnv env;
    makeBoards(env, 4);
    const QByteArray settings = TestEnv::readBytes(Settings::filePath());
    {
        FailDevice::Scope full(0);
        // The names could not move, so the files must not either: nothing is lost.
        QVERIFY(!RemoveMemoboard(2));
        QCOMPARE(AddMemoboard(QStringLiteral("Fifth"), 5), 0);
        QVERIFY(!UpdateMemoboard(3, QStringLiteral("Renamed"), 7));
    }
    QCOMPARE(TestEnv::readBytes(Settings::filePath()), settings);
    QCOMPARE(GetMemoboardCount(), 4);
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(GetMemoboardName(n), QStringLiteral("Board %1").arg(n));
        QCOMPARE(TestEnv::readBytes(mbFile(env, n)),
                 QByteArray("notes of ") + QByteArray::number(n));
    }
}

void TestRegistry::nameFreeIgnoresCase()
{
    TestEnv env;
    UpdateMemoboard(1, QStringLiteral("General"), 0);
    AddMemoboard(QString::fromUtf8("\xc3\x89t\xc3\xa9 Plans"), 2); // "Été Plans"
    QVERIFY(!IsMemoboardNameFree(QStringLiteral("GENERAL")));
    QVERIFY(!IsMemoboardNameFree(QString::fromUtf8("\xc3\xa9T\xc3\x89 plans"))); // "éTÉ plans"
    QVERIFY(IsMemoboardNameFree(QStringLiteral("Ete Plans")));
    QVERIFY(IsMemoboardNameFree(QStringLiteral("General ")));

    // Names beyond the count are not seen.
    Settings::writeString("Memoboards", QStringLiteral("MB3"), QStringLiteral("Stale"));
    QVERIFY(IsMemoboardNameFree(QStringLiteral("Stale")));
}

void TestRegistry::validation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<bool>("properties");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("problem");
    const int none = int(MemoboardNameProblem::None);
    const int empty = int(MemoboardNameProblem::NotSpecified);
    const int taken = int(MemoboardNameProblem::AlreadyExists);
    // Existing: "General", "Work".
    QTest::newRow("new name") << "Home" << true << false << "" << none;
    QTest::newRow("empty") << "" << true << false << "" << empty;
    QTest::newRow("spaces only, trimmed") << "   " << true << false << "" << empty;
    QTest::newRow("spaces only, import keeps them") << "   " << false << false << "" << none;
    QTest::newRow("taken") << "Work" << true << false << "" << taken;
    QTest::newRow("taken in other case") << "wORK" << true << false << "" << taken;
    QTest::newRow("taken after trimming") << "  Work  " << true << false << "" << taken;
    QTest::newRow("import does not trim") << " Work" << false << false << "" << none;
    QTest::newRow("properties, same name") << "Work" << true << true << "Work" << none;
    QTest::newRow("properties, same name with blanks")
        << " Work " << true << true << "Work" << none;
    QTest::newRow("properties, only case changed") << "WORK" << true << true << "Work" << taken;
    QTest::newRow("properties, other memoboard's name")
        << "General" << true << true << "Work" << taken;
    QTest::newRow("properties, new name") << "Office" << true << true << "Work" << none;
    QTest::newRow("properties, empty") << " " << true << true << "Work" << empty;
}

void TestRegistry::validation()
{
    QFETCH(QString, text);
    QFETCH(bool, trim);
    QFETCH(bool, properties);
    QFETCH(QString, current);
    QFETCH(int, problem);
    TestEnv env;
    UpdateMemoboard(1, QStringLiteral("General"), 0);
    AddMemoboard(QStringLiteral("Work"), 3);
    QCOMPARE(int(ValidateMemoboardName(text, trim, properties, current)), problem);
}

void TestRegistry::showsTheWarning()
{
    TestEnv env;
    FakePlatform platform;
    QVERIFY(!ShowMemoboardNameProblem(platform, nullptr, MemoboardNameProblem::None));
    platform.answerNext(Platform::Ok);
    QVERIFY(ShowMemoboardNameProblem(platform, nullptr, MemoboardNameProblem::NotSpecified));
    platform.answerNext(Platform::Ok);
    QVERIFY(ShowMemoboardNameProblem(platform, nullptr, MemoboardNameProblem::AlreadyExists));
    QCOMPARE(platform.boxes.size(), 2);
    QCOMPARE(platform.boxes[0].text, QStringLiteral("Memoboard Name not specified"));
    QCOMPARE(platform.boxes[1].text, QStringLiteral("The specified Memoboard Name already exists"));
    for (const FakePlatform::Box& b : platform.boxes) {
        QCOMPARE(b.caption, QStringLiteral("Padlark Message"));
        QCOMPARE(b.icon, Platform::Icon::Warning);
        QCOMPARE(b.buttons, Platform::Buttons(Platform::Ok));
    }
}

void TestRegistry::at256NoMore()
{
    TestEnv env;
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), 255);
    QVERIFY(CanAddMemoboard());
    QCOMPARE(AddMemoboard(QStringLiteral("Last"), 1), 256);
    QCOMPARE(ID_MEMOBOARD_NAME - 1 + 256, 59411);

    QVERIFY(!CanAddMemoboard());
    QCOMPARE(AddMemoboard(QStringLiteral("One too many"), 2), 0);
    QCOMPARE(GetMemoboardCount(), 256);
    QCOMPARE(raw(QStringLiteral("MB257")), QString());
    QCOMPARE(raw(QStringLiteral("MBC257")), QString());
    QCOMPARE(MemoboardLimitMessage(),
             QStringLiteral("Padlark cannot hold more than 256 memoboards."));
}

void TestRegistry::firstMemoboardName()
{
    TestEnv env;
    QCOMPARE(EnsureFirstMemoboardName(), QStringLiteral("General"));
    QCOMPARE(GetMemoboardName(1), QStringLiteral("General"));
    QCOMPARE(GetMemoboardCount(), 1);

    UpdateMemoboard(1, QStringLiteral("Mine"), 4);
    QCOMPARE(EnsureFirstMemoboardName(), QStringLiteral("Mine"));
    QCOMPARE(GetMemoboardName(1), QStringLiteral("Mine"));

    // The name stays unique when a later memoboard already took it.
    UpdateMemoboard(1, QString(), 4);
    AddMemoboard(QStringLiteral("general"), 2);
    QCOMPARE(EnsureFirstMemoboardName(), QStringLiteral("General 2"));
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"

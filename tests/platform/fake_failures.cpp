// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakePlatform.h"

#include <QDialog>
#include <QTest>

#include <memory>

// Tests that misuse the fake platform, run one at a time by test_platform: each must fail
// (or pass) exactly as test_platform expects. Not a test of its own.
class FakeFailures : public QObject {
    Q_OBJECT
private slots:
    void init() { m_fixture = std::make_unique<FakePlatform>(); }
    void cleanup() { m_fixture.reset(); }

    void boxAnswer()
    {
        FakePlatform p;
        p.answerNext(Platform::Yes);
    }
    void boxAction()
    {
        FakePlatform p;
        p.whileNextBoxOpen([] {});
    }
    void dialogHandler()
    {
        FakePlatform p;
        p.handleNextDialog([](QDialog*) { return int(QDialog::Accepted); });
    }
    void fileAnswer()
    {
        FakePlatform p;
        p.answerNextFile(QStringLiteral("/nowhere/export.txt"));
    }
    void secondAnswerUnused()
    {
        FakePlatform p;
        p.answerNext(Platform::Yes);
        p.answerNext(Platform::No);
        p.messageBox(nullptr, QStringLiteral("Padlark"), QStringLiteral("Sure?"),
                     Platform::Icon::Question, Platform::Yes | Platform::No);
    }
    void leftInFixture() { m_fixture->answerNext(Platform::Ok); }
    void everythingUsed()
    {
        FakePlatform p;
        p.runNestedLoops(true);
        p.answerNext(Platform::Ok);
        p.whileNextBoxOpen([] {});
        p.handleNextDialog([](QDialog*) { return int(QDialog::Rejected); });
        p.answerNextFile(QString());
        p.messageBox(nullptr, QStringLiteral("Padlark"), QStringLiteral("Done."),
                     Platform::Icon::Information, Platform::Ok);
        QDialog d;
        p.runModal(&d);
        p.getOpenFileName(nullptr, QStringLiteral("Import"), QString(), QString());
    }
    void earlierFailure()
    {
        FakePlatform p;
        p.answerNext(Platform::Yes);
        QVERIFY2(false, "the check that ended the test");
    }

    // A fixture the cleanup missed (it stopped at a failed check) dies in the next test.
    void keptForNext()
    {
        m_kept = std::make_unique<FakePlatform>();
        m_kept->answerNext(Platform::Cancel);
    }
    void nextTest() { m_kept.reset(); }
    void dialogDeleted()
    {
        FakePlatform p;
        p.runNestedLoops(true);
        auto* owner = new QWidget;
        auto* d = new QDialog(owner);
        p.handleNextDialog([owner](QDialog*) {
            delete owner; // a window closing under its open dialog
            return int(QDialog::Accepted);
        });
        QCOMPARE(p.runModal(d), int(QDialog::Rejected));
    }
    void refusesToClose()
    {
        FakePlatform p;
        p.runNestedLoops(true);
        Stubborn d;
        p.handleNextDialog([](QDialog*) { return int(QDialog::Accepted); });
        QCOMPARE(p.runModal(&d), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
    }

private:
    // Ignores every attempt to end it.
    class Stubborn : public QDialog {
    public:
        void done(int) override {}
    };

    std::unique_ptr<FakePlatform> m_fixture;
    std::unique_ptr<FakePlatform> m_kept;
};

QTEST_MAIN(FakeFailures)
#include "fake_failures.moc"

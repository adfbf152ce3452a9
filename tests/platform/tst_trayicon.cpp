// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtTrayIcon.h"
#include "res/Images.h"

#include <QSignalSpy>
#include <QTest>

// The Qt tray icon when the panel comes up after the program (at log-in) or never.
class TestTrayIcon : public QObject {
    Q_OBJECT
private slots:
    void lateNotificationAreaShowsTheIcon();
    void givesUpAfterAboutThirtySeconds();
    void presentAtStartNeedsNoSecondLook();
};

void TestTrayIcon::lateNotificationAreaShowsTheIcon()
{
    int looks = 0;
    QtTrayIcon icon([&looks] { return ++looks > 3; }, 5);
    QSignalSpy changed(&icon, &TrayIcon::availabilityChanged);
    QVERIFY(!icon.isAvailable());
    icon.setIcon(TrayIcon::AlarmIcon1);
    icon.show(); // asked for before the panel exists
    QVERIFY(!icon.isShown());
    QVERIFY(icon.shownIcon().isNull()); // nothing drawn for a panel that is not there

    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(changed[0][0].toBool(), true);
    QVERIFY(icon.isAvailable());
    QVERIFY(icon.isShown());
    // The picture last asked for, drawn when the panel came.
    QCOMPARE(icon.shownIcon().pixmap(22).toImage(),
             Images::trayIcon(TrayIcon::AlarmIcon1).pixmap(22).toImage());
    QCOMPARE(looks, 4);
    QTest::qWait(50); // and it stops looking
    QCOMPARE(looks, 4);
    QCOMPARE(changed.size(), 1);
}

void TestTrayIcon::givesUpAfterAboutThirtySeconds()
{
    int looks = 0;
    QtTrayIcon icon([&looks] { return ++looks, false; }, 2);
    QSignalSpy changed(&icon, &TrayIcon::availabilityChanged);
    QTRY_COMPARE(looks, 1 + QtTrayIcon::RetryCount);
    QTest::qWait(60);
    QCOMPARE(looks, 1 + QtTrayIcon::RetryCount);
    QCOMPARE(changed.size(), 0);
    QVERIFY(!icon.isAvailable());
    QVERIFY(QtTrayIcon::RetryCount * QtTrayIcon::RetryIntervalMs >= 25000);
}

void TestTrayIcon::presentAtStartNeedsNoSecondLook()
{
    int looks = 0;
    QtTrayIcon icon([&looks] { return ++looks, true; }, 2);
    QSignalSpy changed(&icon, &TrayIcon::availabilityChanged);
    QVERIFY(icon.isAvailable());
    QTest::qWait(30);
    QCOMPARE(looks, 1);
    QCOMPARE(changed.size(), 0);
}

QTEST_MAIN(TestTrayIcon)
#include "tst_trayicon.moc"

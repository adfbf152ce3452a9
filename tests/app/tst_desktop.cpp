// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Actions.h"
#include "FailDevice.h"
#include "NoteTexts.h"
#include "TestEnv.h"
#include "alarms/AlarmDialog.h"
#include "alarms/AlarmListDialog.h"
#include "alarms/TimeFieldEdit.h"
#include "app/NotepadWindow.h"
#include "app/SaveReporter.h"
#include "memoboards/ImportDialog.h"
#include "memoboards/MemoboardWindow.h"
#include "memoboards/TrashWindow.h"
#include "notes/ColorMenu.h"
#include "notes/NoteBackups.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "notes/Palette.h"
#include "notes/RandomGenerator.h"
#include "notes/RescueFile.h"
#include "platform/FakePlatform.h"
#include "settings/Keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

NoteRecord record(const QString& text, int x, int y, int color = 0)
{
    NoteRecord r;
    r.m_posX = x;
    r.m_posY = y;
    r.m_noteColor = color;
    r.m_onDesktop = 1;
    r.setText(text);
    return r;
}

QByteArray bytesOf(const NoteRecord& r)
{
    return QByteArray(reinterpret_cast<const char*>(&r), NoteRecord::kSize);
}

QByteArray bytesOf(const QVector<NoteRecord>& recs)
{
    QByteArray b;
    for (const NoteRecord& r : recs)
        b += bytesOf(r);
    return b;
}

// Types one character the way a keyboard delivers it, accented letters included.
void typeChar(QWidget* w, QChar c)
{
    QKeyEvent press(QEvent::KeyPress,
                    c.isLetter() && c.unicode() < 128 ? Qt::Key(c.toUpper().unicode())
                                                      : Qt::Key_unknown,
                    Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
}

void writeNotesToMemoboard()
{
    NoteRecord r;
    r.setText(QStringLiteral("board"));
    NoteFile::save(NoteFile::memoboardPath(1), {r});
}

// Drags a desktop note by its title strip the way a mouse does.
void drag(QWidget* note, const QPoint& to)
{
    const QPoint grip(40, 4);
    const QPoint from = note->pos() + grip;
    auto send = [note](QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(global - note->pos()), QPointF(global), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(note, &e);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, to + grip, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to + grip, Qt::NoButton);
    QCOMPARE(note->pos(), to);
}

// Runs the Send To item of memoboard n, as the note menu lists it when it opens.
bool sendTo(NoteWindow* note, int n)
{
    note->updateActions();
    return trigger(note, QStringLiteral("sendToMemoboard"), n);
}

} // namespace

// The Notepad window and the desktop notes, driven headless with the fake platform.
class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cascadePlacesNewNotes();
    void newNoteValues();
    void newNoteFromColorMenu();
    void randomColorsFollowTheGenerator();
    void loadsDesktopFileInOrder();
    void notesAskToStandBelowBeforeTheirFirstMap();
    void notesBeyondTheScreenComeBackInside();
    void notepadStaysInsideWorkArea_data();
    void notepadStaysInsideWorkArea();
    void textLimit_data();
    void textLimit();
    void fullNoteSaysSoAndTheNoticeFades();
    void longTextScrollsOnlyDown();
    void tabInsertsNothing();
    void editCommands();
    void menusShowTheirItemsFromTheKeyboard();
    void focusCyclesAndWraps();
    void redoAfterUndo();
    void noteEntryText_data();
    void noteEntryText();
    void notesMenuFollowsTheDesktop();
    void notesMenuGoesToTheNoteFromTheKeyboard();
    void trashNoteRemovesAndRenumbers();
    void trashReminder_data();
    void trashReminder();
    void sendToMemoboard();
    void sendToListFollowsRegistry();
    void failedMoveKeepsTheNote();
    void colorCommandRepaints();
    void fontCommand();
    void setAlarmCommand();
    void noAlarmInTheTrash();
    void endOfSessionDuringSetAlarm();
    void exitQuestion_data();
    void exitQuestion();
    void exitNoLeavesEverythingUntouched();
    void exitSavesTextPositionsAndWindowState();
    void exitWithoutNotesDeletesDesktopFile();
    void endOfSessionSavesWithoutAsking();
    void endOfSessionWhileADialogIsOpen();
    void endOfSessionInsideARealDialogLoop();
    void failedSavesAreToldOnce();
    void changesFromAnotherComputerReachTheWindows();
    void alarmAnsweredOnAnotherComputerDoesNotRing();
    void exitWithAFailedSaveAsks();
    void endOfSessionDuringTheFailedSaveQuestion();
    void endOfSessionRescuesWhatCannotBeSaved();
    void sessionSaveKeepsRunning();
    void sessionSaveAsksNobody();
    void failedBackupIsToldOnce();
    void yesterdaysNotesComeBackWithImport();
    void typingIsSavedSoonAfter();
    void closingANoteKeepsIt();
    void hiddenNotepadWithTray();
    void modalGuardBlocksInput();
    void clickNeverMoves_data();
    void clickNeverMoves();
    void slowDragKeepsWhereItEnds_data();
    void slowDragKeepsWhereItEnds();
    void focusMarkFollowsTheKeyboard();
    void notepadTakesTheKeyboardOnClick();
    void exportDesktopNotes();
    void noTrayShowsNotepad();
    void alarmListFromTheMenu();

private:
    void start();
    NoteWindow* note(int k) { return m_wnd->desktopNotes().at(k - 1); }
    void type(NoteWindow* n, const QString& text)
    {
        n->m_edit->setFocus();
        QTest::keyClicks(n->m_edit, text);
    }

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<NotepadWindow> m_wnd;
};

void TestDesktop::init()
{
    m_env = std::make_unique<TestEnv>();
    m_platform = std::make_unique<FakePlatform>();
    m_platform->setWorkArea(QRect(0, 0, 1280, 984));
    RandomGenerator::instance().seed(0);
}

void TestDesktop::cleanup()
{
    m_wnd.reset();
    QCOMPARE(m_platform->pendingAnswers(), 0); // every scripted answer was asked for
    m_platform.reset();
    m_env.reset();
}

void TestDesktop::start()
{
    m_wnd = std::make_unique<NotepadWindow>(*m_platform);
    m_wnd->applyDisplay();
}

void TestDesktop::cascadePlacesNewNotes()
{
    start();
    for (int i = 0; i < 4; ++i)
        m_platform->trayIcon()->clickLeft();
    QCOMPARE(m_wnd->desktopNoteCount(), 4);
    const int top = 984 - 150;
    // The fourth does not cover the first: it starts the next row, a step up and to the left.
    const QList<QPoint> expected = {
        {1280 - 230, top}, {1280 - 180, top}, {1280 - 130, top}, {1280 - 230 - 16, top - 16}};
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(note(k)->pos(), expected[k - 1]);
        QCOMPARE(QPoint(note(k)->rec().m_posX, note(k)->rec().m_posY), expected[k - 1]);
        QCOMPARE(note(k)->m_index, k);
        QVERIFY(note(k)->isVisible());
    }
    // The work area is taken again at every click.
    m_platform->setWorkArea(QRect(0, 0, 800, 600));
    m_platform->trayIcon()->clickLeft();
    QCOMPARE(note(5)->pos(), QPoint(800 - 180, 600 - 150));
}

void TestDesktop::newNoteValues()
{
    Settings::writeInt("Memoboards", QStringLiteral("Default Memoboard Color"), 7);
    Settings::writeInt("Font", QStringLiteral("Default Font Color"), 3);
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    const NoteRecord& r = note(1)->rec();
    QCOMPARE(r.m_noteColor, 0);
    QCOMPARE(r.m_fontColor, 3);
    QCOMPARE(r.m_memoboardColor, 7);
    QCOMPARE(r.m_memoboard, 0);
    QCOMPARE(r.m_onDesktop, 1);
    QCOMPARE(r.m_alarm.enabled, 0);
    QCOMPARE(r.m_alarm.repeat, 0);
    QCOMPARE(r.m_alarm.repeatEvery, 1);
    QCOMPARE(r.m_alarm.repeatKind, -1);
    QCOMPARE(r.m_font.height, -13); // the built-in default font: no font file yet
    QCOMPARE(r.text(), QString());
}

void TestDesktop::newNoteFromColorMenu()
{
    start();
    // The fifth colour of New Note's colours.
    auto* colors = m_wnd->findChild<ColorMenu*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(colors);
    QCOMPARE(colors->menuAction()->objectName(), QStringLiteral("newNoteMenu"));
    emit colors->colorChosen(4);
    QCOMPARE(note(1)->rec().m_noteColor, 4);
    QCOMPARE(m_wnd->m_newNoteColor, -1);
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    QCOMPARE(note(2)->rec().m_noteColor, 0);
}

void TestDesktop::randomColorsFollowTheGenerator()
{
    Settings::writeInt("Notes", QStringLiteral("Random Note Color"), 1);
    start();
    for (int i = 0; i < 3; ++i)
        QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    // Draws from seed 0: 38 (even: light), 7719 % 7 = 5 -> Silver; 21238 (even), 2437 % 7 = 1
    // -> Red; 8855 (odd: dark), 11797 % 9 = 7 -> Black is the font colour: becomes Green, then
    // 8365 % 9 = 4 -> Navy.
    QCOMPARE(note(1)->rec().m_noteColor, 13);
    QCOMPARE(note(2)->rec().m_noteColor, 2);
    QCOMPARE(note(3)->rec().m_noteColor, 7);
}

void TestDesktop::loadsDesktopFileInOrder()
{
    const QVector<NoteRecord> recs = {record("one", 10, 20, 3), record("two", 30, 40, 12),
                                      record("three", 50, 60, 15)};
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(recs) + QByteArray(10, 'x'));
    start();
    QCOMPARE(m_wnd->desktopNoteCount(), 3);
    for (int k = 1; k <= 3; ++k) {
        QCOMPARE(note(k)->m_index, k);
        QCOMPARE(note(k)->pos(), QPoint(recs[k - 1].m_posX, recs[k - 1].m_posY));
        QCOMPARE(note(k)->m_edit->toPlainText(), recs[k - 1].text());
        QCOMPARE(note(k)->rec().m_noteColor, recs[k - 1].m_noteColor);
    }
    // Nothing changed: the file is not written at all.
    QVERIFY(m_wnd->saveAll());
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), bytesOf(recs) + QByteArray(10, 'x'));
    // After a change the file holds the same records but that one; the partial tail is gone.
    note(2)->colorMenu()->actions().at(4)->trigger();
    QVERIFY(m_wnd->saveAll());
    QVector<NoteRecord> expected = recs;
    expected[1].m_noteColor = 4;
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), bytesOf(expected));
}

void TestDesktop::notesAskToStandBelowBeforeTheirFirstMap()
{
    // The second note is pulled in from beyond the screen: it too must be at its place
    // before it is shown, or the window manager would move it after the map.
    TestEnv::writeBytes(NoteFile::desktopPath(),
                        bytesOf({record("one", 10, 20), record("far", 5000, 3000)}));
    start();
    QCOMPARE(m_platform->belowShows.size(), 2);
    for (int k = 1; k <= 2; ++k) {
        const FakePlatform::BelowShow& shown = m_platform->belowShows[k - 1];
        QCOMPARE(shown.window.data(), note(k));
        QVERIFY(!shown.wasVisible);
        QVERIFY(m_platform->preparedWindows.contains(note(k)));
        QCOMPARE(shown.pos, note(k)->pos());
        QVERIFY(note(k)->isVisible());
    }
    QCOMPARE(note(2)->pos(), QPoint(1280 - 130, 984 - 130));
}

void TestDesktop::notesBeyondTheScreenComeBackInside()
{
    NoteRecord damaged = record("colour", 5, 5, 40);
    damaged.m_fontColor = 99;
    TestEnv::writeBytes(NoteFile::desktopPath(),
                        bytesOf({record("far", 5000, 3000), record("near", 1200, 900), damaged,
                                 record("before", -400, -20), record("above", 30, -5000)}));
    start();
    // Into the work area, not only the screen: nothing hides under the panel.
    QCOMPARE(note(1)->pos(), QPoint(1280 - 130, 984 - 130));
    // Pulled to the same corner, the nearer note stands just inside the farther one.
    QCOMPARE(note(2)->pos(), QPoint(1280 - 130 - 16, 984 - 130 - 16));
    // Before the left or top edge: pulled back onto the screen too.
    QCOMPARE(note(4)->pos(), QPoint(0, 0));
    QCOMPARE(note(5)->pos(), QPoint(30, 0));
    // The record keeps its stored position until the user moves the note.
    QCOMPARE(note(1)->rec().m_posX, 5000);
    // A colour outside the palette is shown, and saved, as a usable one.
    QCOMPARE(note(3)->rec().m_noteColor, 0);
    QCOMPARE(note(3)->rec().m_fontColor, 12);
}

void TestDesktop::notepadStaysInsideWorkArea_data()
{
    QTest::addColumn<int>("posX");
    QTest::addColumn<int>("posY");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("where it was left") << 300 << 200 << QPoint(300, 200);
    QTest::newRow("beyond the right and bottom") << 5000 << 5000 << QPoint(1280 - 35, 984 - 42);
    QTest::newRow("partly past the right edge") << 1270 << 10 << QPoint(1280 - 35, 10);
    QTest::newRow("negative") << -50 << -9 << QPoint(0, 0);
}

void TestDesktop::notepadStaysInsideWorkArea()
{
    QFETCH(int, posX);
    QFETCH(int, posY);
    QFETCH(QPoint, expected);
    Settings::writeInt("Window Status", QStringLiteral("PosX"), posX);
    Settings::writeInt("Window Status", QStringLiteral("PosY"), posY);
    start();
    QCOMPARE(m_wnd->pos(), expected);
    QCOMPARE(m_wnd->size(), QSize(35, 42));
    m_wnd->move(-100, 2000); // a drag cannot take it out either
    QCOMPARE(m_wnd->pos(), QPoint(0, 984 - 42));
}

void TestDesktop::textLimit_data()
{
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expectedBytes");
    QTest::addColumn<int>("refused"); // keys beeped at
    QTest::newRow("room left") << QString(1000, 'a') << QStringLiteral("b\nc") << 1004 << 0;
    QTest::newRow("full note takes nothing")
        << QString(1023, 'a') << QStringLiteral("b") << 1023 << 1;
    QTest::newRow("last byte") << QString(1022, 'a') << QStringLiteral("bcd") << 1023 << 2;
    QTest::newRow("no room for a two-byte character")
        << QString(1022, 'a') << QStringLiteral("\u00e9") << 1022 << 1;
    QTest::newRow("line break takes two bytes")
        << QString(1022, 'a') << QStringLiteral("\n") << 1022 << 1;
}

void TestDesktop::textLimit()
{
    QFETCH(QString, initial);
    QFETCH(QString, typed);
    QFETCH(int, expectedBytes);
    QFETCH(int, refused);
    NoteRecord r = record(initial, 10, 10);
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(r));
    start();
    NoteWindow* n = note(1);
    QLabel* notice = n->m_edit->fullNotice();
    n->m_edit->moveCursor(QTextCursor::End);
    for (const QChar c : typed) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(n->m_edit, Qt::Key_Return);
        else
            typeChar(n->m_edit, c);
    }
    n->copyTextToRecord();
    QCOMPARE(int(n->rec().textBytes().size()), expectedBytes);
    // Every key that did not fit is refused out loud, never dropped without a word.
    QCOMPARE(m_platform->beeps, refused);
    QCOMPARE(notice->isVisible(), refused > 0);

    // Pasting is cut to fit as well, never inside a character, and says so.
    QApplication::clipboard()->setText(QStringLiteral("\u00e9\u00e9\u00e9"));
    n->m_edit->setPlainText(QString(1020, 'a'));
    n->m_edit->moveCursor(QTextCursor::End);
    QVERIFY(trigger(n, QStringLiteral("paste")));
    n->copyTextToRecord();
    QCOMPARE(n->rec().text(), QString(1020, 'a') + QStringLiteral("\u00e9"));
    QCOMPARE(m_platform->beeps, refused + 1);
    QVERIFY(notice->isVisible());
}

void TestDesktop::fullNoteSaysSoAndTheNoticeFades()
{
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(record(QString(1023, 'a'), 10, 10)));
    start();
    NoteWindow* n = note(1);
    QLabel* notice = n->m_edit->fullNotice();
    QVERIFY(!notice->isVisible());
    n->m_edit->moveCursor(QTextCursor::End);
    typeChar(n->m_edit, QLatin1Char('b'));
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("The note is full."));
    // On the note, where the typing is, whole and readable.
    QVERIFY(n->m_edit->rect().contains(notice->geometry()));
    QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
    QTRY_VERIFY_WITH_TIMEOUT(!notice->isVisible(),
                             NoteEdit::kNoticeMs + NoteEdit::kFadeMs + 2000);
    // Nothing of the text went, and the notice is in nobody's way.
    n->m_edit->moveCursor(QTextCursor::End);
    QTest::keyClick(n->m_edit, Qt::Key_Backspace);
    typeChar(n->m_edit, QLatin1Char('c'));
    n->copyTextToRecord();
    QCOMPARE(n->rec().textBytes(), QByteArray(1022, 'a') + 'c');
    QCOMPARE(m_platform->beeps, 1);
}

void TestDesktop::longTextScrollsOnlyDown()
{
    // About 900 characters, taller than the note: lines wrap at its width, the text scrolls up
    // and down only, and a thin bar shows that there is more.
    const QString text =
        QStringLiteral("The quick brown fox jumps over the lazy dog. ").repeated(20);
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(record(text, 10, 10)));
    start();
    NoteWindow* n = note(1);
    NoteEdit* e = n->m_edit;
    QScrollBar* bar = e->verticalScrollBar();
    QTRY_VERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    QVERIFY(bar->width() <= 8);
    QVERIFY(e->rect().contains(bar->mapTo(e, bar->rect().bottomRight())));

    // The caret at the end of every line, of a word wider than the note and of spaces typed
    // past the edge: the start of every line stays in view.
    e->setFocus();
    for (const QString& t : {text, QString(300, QLatin1Char('w')) + QStringLiteral(" end")}) {
        e->setPlainText(t);
        QTextCursor c(e->document());
        do {
            c.movePosition(QTextCursor::EndOfLine);
            e->setTextCursor(c);
            QCOMPARE(e->horizontalScrollBar()->value(), 0);
            QVERIFY(e->cursorRect().left() >= 0);
            QVERIFY(e->cursorRect().right() <= e->viewport()->width());
        } while (c.movePosition(QTextCursor::NextCharacter));
        // Spaces typed at the end of a full line hang past its edge.
        e->moveCursor(QTextCursor::End);
        QTest::keyClicks(e, QString(30, QLatin1Char(' ')));
        QCOMPARE(e->horizontalScrollBar()->value(), 0);
    }
    QCOMPARE(bar->value(), bar->maximum()); // at the end, and the bar says so
}

void TestDesktop::tabInsertsNothing()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    NoteWindow* n = note(1);
    type(n, QStringLiteral("ab"));
    QTest::keyClick(n->m_edit, Qt::Key_Tab);
    QTest::keyClick(n->m_edit, Qt::Key_Return);
    type(n, QStringLiteral("c"));
    n->copyTextToRecord();
    QCOMPARE(n->rec().textBytes(), QByteArray("ab\r\nc"));
}

void TestDesktop::editCommands()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    NoteWindow* n = note(1);
    auto enabled = [n](const char* name) {
        n->updateActions();
        QAction* a = findAction(n, QLatin1String(name));
        return a && a->isEnabled();
    };
    QApplication::clipboard()->clear();
    QVERIFY(!enabled("undo"));
    QVERIFY(!enabled("paste"));
    type(n, QStringLiteral("hello"));
    QVERIFY(enabled("undo"));
    QVERIFY(!enabled("copy"));
    QVERIFY(trigger(n, QStringLiteral("selectAll")));
    QVERIFY(enabled("copy"));
    QVERIFY(enabled("delete"));
    QVERIFY(trigger(n, QStringLiteral("cut")));
    QCOMPARE(n->m_edit->toPlainText(), QString());
    QVERIFY(enabled("paste"));
    QVERIFY(trigger(n, QStringLiteral("undo")));
    QCOMPARE(n->m_edit->toPlainText(), QStringLiteral("hello"));
    n->m_edit->moveCursor(QTextCursor::End);
    QVERIFY(trigger(n, QStringLiteral("paste")));
    QCOMPARE(n->m_edit->toPlainText(), QStringLiteral("hellohello"));
    QVERIFY(trigger(n, QStringLiteral("selectAll")));
    QVERIFY(trigger(n, QStringLiteral("delete")));
    QCOMPARE(n->m_edit->toPlainText(), QString());
}

// The items of the menu that opens, as drawn: text, then the key when the menu names it.
static QStringList itemsOfNextMenu(const std::function<void()>& openMenu)
{
    QStringList items;
    QTimer::singleShot(0, [&items] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions()) {
            QString item = a->isSeparator() ? QStringLiteral("-") : a->text();
            if (!a->shortcut().isEmpty() && a->isShortcutVisibleInContextMenu())
                item += QLatin1Char('\t') + a->shortcut().toString();
            items << item;
        }
        menu->close();
    });
    openMenu();
    return items;
}

void TestDesktop::menusShowTheirItemsFromTheKeyboard()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    NoteWindow* n = note(1);
    const QStringList noteItems = {"&Font...",     "C&olor",       "Resi&ze",
                                   "-",            "Se&nd To",     "-",
                                   "&Undo	Ctrl+Z", "&Redo	Ctrl+Shift+Z", "Cu&t	Ctrl+X",
                                   "&Copy	Ctrl+C", "&Paste	Ctrl+V", "-",
                                   "Set &Alarm...", "-",            "Tra&sh Note"};
    // Each item has a key of its own: two alike would only move between them.
    auto keysDistinct = [](const QStringList& items) {
        QString keys;
        for (const QString& item : items) {
            const int at = item.indexOf(QLatin1Char('&'));
            if (at < 0 || at + 1 >= item.size())
                continue;
            const QChar key = item.at(at + 1).toLower();
            if (keys.contains(key))
                return false;
            keys.append(key);
        }
        return true;
    };
    const QStringList shown =
        itemsOfNextMenu([n] { QTest::keyClick(n->m_edit, Qt::Key_F10, Qt::ShiftModifier); });
    QCOMPARE(shown, noteItems);
    QVERIFY(keysDistinct(shown));
    // The edit menu shares the actions but names no keys.
    const QStringList editItems = itemsOfNextMenu([n] {
        const QPoint at = n->m_edit->mapToGlobal(QPoint(5, 5));
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5), at);
        QApplication::sendEvent(n->m_edit, &e);
    });
    QCOMPARE(editItems,
             QStringList({"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "&Delete", "&Select All"}));
    QVERIFY(keysDistinct(editItems));
    // And the note menu names them again after it.
    QCOMPARE(itemsOfNextMenu([n] { QTest::keyClick(n->m_edit, Qt::Key_F10, Qt::ShiftModifier); }),
             noteItems);
}

void TestDesktop::focusCyclesAndWraps()
{
    start();
    for (int i = 0; i < 3; ++i)
        QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    QTest::keyClick(note(1)->m_edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), note(3)->m_edit);
    QTest::keyClick(note(3)->m_edit, Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), note(1)->m_edit);
    QTest::keyClick(note(1)->m_edit, Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), note(2)->m_edit);
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("gotoFirstNote")));
    QTRY_COMPARE(QApplication::focusWidget(), note(1)->m_edit);
}

void TestDesktop::redoAfterUndo()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    NoteWindow* n = note(1);
    QAction* redo = findAction(n, QStringLiteral("redo"));
    QVERIFY(redo);
    QCOMPARE(redo->shortcuts(), QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                                     QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    // The note answers both keys itself: an editor whose desktop theme knows only one of
    // them must not lose the other.
    QCOMPARE(n->actionForKey(QKeySequence(Qt::CTRL | Qt::Key_Y)), redo);
    QCOMPARE(n->actionForKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)), redo);
    QVERIFY(n->actionForKey(QKeySequence(Qt::CTRL | Qt::Key_Z)) != redo);
    type(n, QStringLiteral("hello"));
    QVERIFY(!redo->isEnabled());
    // Both keys, and the menu command, bring back what Undo took; the store follows.
    const QList<std::function<void()>> redoWays = {
        [n] { QTest::keyClick(n->m_edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
        [n] { QTest::keyClick(n->m_edit, Qt::Key_Y, Qt::ControlModifier); },
        [n] { QVERIFY(trigger(n, QStringLiteral("redo"))); },
    };
    for (const auto& redoIt : redoWays) {
        QTest::keyClick(n->m_edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(n->m_edit->toPlainText(), QString());
        QVERIFY(redo->isEnabled());
        redoIt();
        QCOMPARE(n->m_edit->toPlainText(), QStringLiteral("hello"));
        QCOMPARE(n->rec().text(), QStringLiteral("hello"));
        QVERIFY(!redo->isEnabled());
    }
    // A note in a memoboard answers the keys too.
    writeNotesToMemoboard();
    NoteWindow* inBoard = m_wnd->openMemoboard(1)->noteWindow(1);
    inBoard->m_edit->setFocus();
    inBoard->m_edit->moveCursor(QTextCursor::End);
    QTest::keyClicks(inBoard->m_edit, QStringLiteral("!"));
    QTest::keyClick(inBoard->m_edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(inBoard->m_edit->toPlainText(), QStringLiteral("board"));
    QTest::keyClick(inBoard->m_edit, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(inBoard->m_edit->toPlainText(), QStringLiteral("board!"));
}

void TestDesktop::noteEntryText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("entry");
    const QString cut = QString(NotepadWindow::kEntryChars, 'x');
    const QString head = cut.left(NotepadWindow::kEntryChars - 1);
    const QString ellipsis(QChar(0x2026));
    QTest::newRow("one line") << "buy milk" << "buy milk";
    QTest::newRow("first line") << "buy milk\r\nand bread" << "buy milk";
    QTest::newRow("blank lines first") << "\r\n  \r\n  call Anna \r\nlater" << "call Anna";
    QTest::newRow("ampersand") << "Tom & Jerry" << "Tom && Jerry";
    QTest::newRow("tab") << "a\tb" << "a b";
    QTest::newRow("empty") << "" << "(empty note)";
    QTest::newRow("blanks only") << " \r\n\t\r\n" << "(empty note)";
    QTest::newRow("just fits") << cut << cut;
    QTest::newRow("cut") << cut + "yz" << cut + ellipsis;
    QTest::newRow("no blank before the ellipsis") << head + " tail" << head + ellipsis;
    // A character outside the first plane is kept whole or left out whole.
    QTest::newRow("pair at the cut")
        << head + QString::fromUtf8("\xF0\x9F\x98\x80") + "z" << head + ellipsis;
    // Escaped after the cut: a doubled '&' is never split.
    QTest::newRow("ampersand at the cut") << head + "&&&" << head + "&&" + ellipsis;
}

void TestDesktop::noteEntryText()
{
    QFETCH(QString, text);
    QFETCH(QString, entry);
    QCOMPARE(NotepadWindow::noteEntryText(text), entry);
}

namespace {
// The entries of the Notes menu as it opens, a disabled one marked.
QStringList notesMenuEntries(NotepadWindow* wnd)
{
    QMenu* menu = wnd->notesMenu();
    emit menu->aboutToShow();
    QStringList items;
    for (QAction* a : menu->actions()) {
        const QString off = a->isEnabled() ? QString() : QStringLiteral(" [off]");
        items << (a->isSeparator() ? QStringLiteral("-") : a->text() + off);
    }
    return items;
}
} // namespace

void TestDesktop::notesMenuFollowsTheDesktop()
{
    start();
    QCOMPARE(notesMenuEntries(m_wnd.get()), QStringList{"(no notes on the desktop) [off]"});
    m_wnd->updateMenu();
    QVERIFY(!findAction(m_wnd.get(), QStringLiteral("showAllNotes"))->isEnabled());

    m_wnd->m_newNoteColor = 5;
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    m_wnd->m_newNoteColor = 9;
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    note(1)->m_edit->setStoredText(QStringLiteral("Salt & pepper\nand more"));
    QCOMPARE(notesMenuEntries(m_wnd.get()), QStringList({"Salt && pepper", "(empty note)"}));
    // Each in its note's colour.
    const QList<QAction*> entries = m_wnd->notesMenu()->actions();
    QCOMPARE(entries[0]->icon().pixmap(16, 16).toImage().pixelColor(8, 8), Palette::color(5));
    QCOMPARE(entries[1]->icon().pixmap(16, 16).toImage().pixelColor(8, 8), Palette::color(9));

    // Edited, added, trashed: the next opening shows it.
    type(note(2), QStringLiteral("second"));
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    QCOMPARE(notesMenuEntries(m_wnd.get()),
             QStringList({"Salt && pepper", "second", "(empty note)"}));
    QVERIFY(trigger(note(1), QStringLiteral("trashNote")));
    QCOMPARE(notesMenuEntries(m_wnd.get()), QStringList({"second", "(empty note)"}));

    // A desktop of many notes lists a screenful and says how many more there are.
    while (m_wnd->desktopNoteCount() < NotepadWindow::kNotesListed + 3)
        QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    const QStringList many = notesMenuEntries(m_wnd.get());
    QCOMPARE(many.size(), NotepadWindow::kNotesListed + 2);
    QCOMPARE(many.at(NotepadWindow::kNotesListed), QStringLiteral("-"));
    QCOMPARE(many.last(), QStringLiteral("3 more not listed [off]"));
}

void TestDesktop::notesMenuGoesToTheNoteFromTheKeyboard()
{
    start();
    for (const char* text : {"first", "second", "third"}) {
        QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
        note(m_wnd->desktopNoteCount())->m_edit->setStoredText(QString::fromLatin1(text));
    }
    note(2)->showMinimized();
    note(1)->focusEdit();
    QTRY_VERIFY(note(1)->m_edit->hasFocus());
    // The menu's key opens it; T the Notes submenu; Down and Return choose the second note.
    QStringList shown;
    bool inNotesMenu = false;
    QTimer::singleShot(0, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu == m_wnd->mainMenu());
        QTest::keyClick(menu, Qt::Key_T);
        auto* sub = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        inNotesMenu = sub == m_wnd->notesMenu();
        if (!inNotesMenu) {
            menu->close();
            return;
        }
        for (QAction* a : sub->actions())
            shown << a->text();
        QTest::keyClick(sub, Qt::Key_Down);
        QTest::keyClick(sub, Qt::Key_Return);
    });
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("openMenu")));
    QVERIFY(inNotesMenu);
    QCOMPARE(shown, QStringList({"first", "second", "third"}));
    QVERIFY(!QApplication::activePopupWidget());
    // The minimised note is back, and the keyboard is in it.
    QVERIFY(!note(2)->isMinimized());
    QVERIFY(note(2)->isVisible());
    QTRY_VERIFY(note(2)->m_edit->hasFocus());
}

void TestDesktop::trashNoteRemovesAndRenumbers()
{
    NoteRecord withAlarm = record("two", 30, 40);
    withAlarm.m_alarm.enabled = 1;
    withAlarm.m_alarm.repeat = 1;
    withAlarm.m_alarm.day = 1;
    withAlarm.m_alarm.month = 1;
    withAlarm.m_alarm.year = 2030;
    const QVector<NoteRecord> recs = {record("one", 10, 20), withAlarm, record("three", 50, 60)};
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(recs));
    start();
    QCOMPARE(m_wnd->alarms().count(), 1);
    type(note(3), QStringLiteral("!"));
    QVERIFY(trigger(note(2), QStringLiteral("trashNote")));
    QCOMPARE(m_wnd->desktopNoteCount(), 2);
    QCOMPARE(note(1)->m_index, 1);
    QCOMPARE(note(2)->m_index, 2);
    QCOMPARE(note(2)->rec().text(), QStringLiteral("!three")); // saved with the typed text
    // The desktop was saved with what was typed; the trashed note lost its alarm.
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"one", "!three"}));
    NoteRecord trashed = withAlarm;
    trashed.m_alarm.enabled = 0;
    trashed.m_alarm.repeat = 0;
    QCOMPARE(TestEnv::readBytes(NoteFile::trashPath()), bytesOf(trashed));
    QCOMPARE(m_wnd->alarms().count(), 0);
    // Removing the last note makes the one before it the tail.
    QVERIFY(trigger(note(2), QStringLiteral("trashNote")));
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    QCOMPARE(m_wnd->desktopNoteCount(), 2);
    QCOMPARE(note(2)->m_index, 2);
    QCOMPARE(textsIn(NoteFile::trashPath()), QStringList({"two", "!three"}));
}

void TestDesktop::trashReminder_data()
{
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("inTrash");
    QTest::addColumn<int>("after");  // -1: not in the settings
    QTest::addColumn<int>("answer"); // 0: no question expected
    QTest::addColumn<int>("expectedTimes");
    QTest::addColumn<int>("expectedInTrash");
    QTest::newRow("below Times: no question") << 5 << 4 << 3 << 0 << 5 << 5;
    QTest::newRow("at Times, No") << 5 << 5 << 3 << int(Platform::No) << 25 << 6;
    QTest::newRow("at Times, Yes") << 5 << 5 << 3 << int(Platform::Yes) << 20 << 1;
    QTest::newRow("After missing reads 3") << 5 << 7 << -1 << int(Platform::No) << 25 << 8;
    QTest::newRow("After 0, Yes") << 5 << 5 << 0 << int(Platform::Yes) << 5 << 1;
    QTest::newRow("After 4, No") << 30 << 31 << 4 << int(Platform::No) << 55 << 32;
}

void TestDesktop::trashReminder()
{
    QFETCH(int, times);
    QFETCH(int, inTrash);
    QFETCH(int, after);
    QFETCH(int, answer);
    QFETCH(int, expectedTimes);
    QFETCH(int, expectedInTrash);
    Settings::writeInt("Trash", QStringLiteral("Times"), times);
    if (after >= 0)
        Settings::writeInt("Trash", QStringLiteral("After"), after);
    QVector<NoteRecord> old;
    for (int i = 0; i < inTrash; ++i)
        old.append(record(QStringLiteral("old %1").arg(i), 0, 0));
    NoteFile::save(NoteFile::trashPath(), old);
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(record("bye", 1, 2)));
    start();
    if (answer)
        m_platform->answerNext(Platform::Button(answer));
    const QWidget* trashed = note(1);
    QVERIFY(trigger(note(1), QStringLiteral("trashNote")));
    QCOMPARE(m_platform->boxes.size(), answer ? 1 : 0);
    if (answer) {
        const FakePlatform::Box& b = m_platform->boxes.first();
        QCOMPARE(b.caption, QStringLiteral("Padlark Message"));
        QCOMPARE(b.text,
                 QStringLiteral("\"Padlark Trash\" is filling up.\n Do you want to empty Trash ?"));
        QCOMPARE(b.icon, Platform::Icon::Question);
        // Yes erases the trash: Enter answers No. The box stands over the note that asked.
        QCOMPARE(b.buttons, Platform::Yes | Platform::No | Platform::DefaultNo);
        QCOMPARE(b.parent, static_cast<const QWidget*>(trashed));
    }
    QCOMPARE(Keys::trashTimes(), expectedTimes);
    QCOMPARE(NoteFile::count(NoteFile::trashPath()), expectedInTrash);
    QCOMPARE(textsIn(NoteFile::trashPath()).last(), QStringLiteral("bye"));
    QVERIFY(!QFile::exists(NoteFile::desktopPath()));
}

void TestDesktop::sendToMemoboard()
{
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), 2);
    Settings::writeString("Memoboards", QStringLiteral("MB2"), QStringLiteral("Work"));
    const QVector<NoteRecord> recs = {record("stay", 10, 20), record("go", 30, 40, 9)};
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(recs));
    NoteFile::append(NoteFile::memoboardPath(2), record("already there", 0, 0));
    start();
    type(note(2), QStringLiteral("to "));
    QVERIFY(sendTo(note(2), 2));
    QCOMPARE(m_wnd->desktopNoteCount(), 1);
    NoteRecord moved = recs[1];
    moved.setText(QStringLiteral("to go"));
    NoteRecord last;
    QVERIFY(NoteFile::readLast(NoteFile::memoboardPath(2), &last));
    QCOMPARE(bytesOf(last), bytesOf(moved)); // the record travels as it was, text and all
    QCOMPARE(NoteFile::count(NoteFile::memoboardPath(2)), 2);
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), bytesOf(recs[0]));
}

void TestDesktop::failedMoveKeepsTheNote()
{
    NoteRecord withAlarm = record("precious", 10, 20);
    withAlarm.m_alarm.enabled = 1;
    withAlarm.m_alarm.day = 1;
    withAlarm.m_alarm.month = 1;
    withAlarm.m_alarm.year = 2031;
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(withAlarm));
    // Neither target can be written: each is a folder.
    QDir().mkpath(NoteFile::memoboardPath(1));
    QDir().mkpath(NoteFile::trashPath());
    start();
    m_platform->answerNext(Platform::Ok);
    QVERIFY(sendTo(note(1), 1));
    QCOMPARE(m_platform->boxes.last().text,
             QStringLiteral("The note could not be written to MB1.mbd.\nIt stays where it is."));
    QCOMPARE(m_platform->boxes.last().icon, Platform::Icon::Warning);
    m_platform->answerNext(Platform::Ok);
    QVERIFY(trigger(note(1), QStringLiteral("trashNote")));
    QCOMPARE(m_platform->boxes.last().text,
             QStringLiteral("The note could not be written to trash.mbd.\nIt stays where it is."));
    QCOMPARE(m_wnd->desktopNoteCount(), 1);
    QCOMPARE(note(1)->rec().m_alarm.enabled, 1); // still its own alarm
    m_wnd->saveAll();
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), bytesOf(withAlarm));
}

void TestDesktop::sendToListFollowsRegistry()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), 3);
    Settings::writeString("Memoboards", QStringLiteral("MB1"), QStringLiteral("General"));
    Settings::writeString("Memoboards", QStringLiteral("MB2"), QString());
    Settings::writeString("Memoboards", QStringLiteral("MB3"), QStringLiteral("R&D"));
    Settings::writeString("Memoboards", QStringLiteral("MB4"), QStringLiteral("stale"));
    note(1)->updateActions();
    QStringList items;
    QList<int> ids;
    for (QAction* a : note(1)->sendToMenu()->actions()) {
        items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        ids << a->data().toInt();
    }
    QCOMPARE(items, QStringList({"Desktop", "-", "General", "", "R&&D"}));
    QCOMPARE(ids.mid(2), QList<int>({1, 2, 3}));
}

void TestDesktop::colorCommandRepaints()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    NoteWindow* n = note(1);
    n->colorMenu()->actions().at(Palette::Black)->trigger();
    QCOMPARE(n->rec().m_noteColor, 12);
    const QImage img = n->grab().toImage();
    QCOMPARE(img.pixelColor(60, 100), QColor(Qt::black));
    QCOMPARE(n->m_edit->palette().color(QPalette::Base), QColor(Qt::black));
    // Nothing is written at once: the colour reaches the file with the next save.
    QVERIFY(!QFile::exists(NoteFile::desktopPath()));
}

void TestDesktop::fontCommand()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    NoteWindow* n = note(1);
    type(n, QStringLiteral("styled"));
    m_platform->handleNextDialog([n](QDialog* d) {
        // The chooser must take input although the guard disabled the notes.
        [&] {
            QVERIFY(d->isEnabled());
            QVERIFY(!n->isEnabled());
        }();
        d->findChild<QCheckBox*>(QStringLiteral("bold"))->setChecked(true);
        d->findChild<QComboBox*>(QStringLiteral("color"))->setCurrentIndex(6);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return d->result();
    });
    QVERIFY(trigger(n, QStringLiteral("font")));
    QVERIFY(n->isEnabled());
    QCOMPARE(n->rec().m_font.weight, 700);
    QCOMPARE(n->rec().m_fontColor, 6);
    QVERIFY(n->m_edit->font().bold());
    QCOMPARE(n->m_edit->palette().color(QPalette::Text), QColor(0, 0, 255));
    QCOMPARE(n->m_edit->toPlainText(), QStringLiteral("styled"));
    // Cancel changes nothing.
    m_platform->handleNextDialog([](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("bold"))->setChecked(false);
        d->reject();
        return d->result();
    });
    QVERIFY(trigger(n, QStringLiteral("font")));
    QCOMPARE(n->rec().m_font.weight, 700);
}

void TestDesktop::setAlarmCommand()
{
    m_platform->setNow(QDateTime(QDate(2026, 12, 14), QTime(21, 5, 30)));
    TestEnv::writeBytes(NoteFile::desktopPath(),
                        bytesOf({record("one", 10, 10), record("two", 20, 20)}));
    start();
    NoteWindow* n = note(2);
    auto* indicator = n->findChild<QWidget*>(QStringLiteral("alarmIndicator"));
    QVERIFY(indicator->isHidden());
    QAction* item = findAction(n, QStringLiteral("setAlarm"));
    QVERIFY(item);
    QVERIFY(n->noteMenu()->actions().contains(item));
    QCOMPARE(item->text(), QStringLiteral("Set &Alarm..."));
    n->updateActions();
    QVERIFY(item->isEnabled());

    // A weekly alarm at 21:07, set from the note menu.
    m_platform->handleNextDialog([n](QDialog* d) {
        [&] { QVERIFY(!n->isEnabled()); }(); // inside the modal guard
        auto* minute = d->findChild<TimeFieldEdit*>(QStringLiteral("minute"));
        minute->setFocus();
        QTest::keyClick(minute, Qt::Key_Up);
        QTest::keyClick(minute, Qt::Key_Up);
        d->findChild<QCheckBox*>(QStringLiteral("repeat"))->click();
        d->findChild<QPushButton*>(QStringLiteral("setAlarm"))->click();
        return d->result();
    });
    item->trigger();
    QVERIFY(n->isEnabled());
    QVERIFY(!indicator->isHidden());
    QCOMPARE(m_wnd->alarms().count(), 1);
    NoteRecord expected = record("two", 20, 20);
    expected.m_alarm.enabled = 1;
    expected.m_alarm.day = 14;
    expected.m_alarm.month = 12;
    expected.m_alarm.year = 2026;
    expected.m_alarm.hour = 21;
    expected.m_alarm.minute = 7;
    expected.m_alarm.repeat = 1;
    expected.m_alarm.repeatEvery = 1;
    expected.m_alarm.repeatKind = 1;
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()),
             bytesOf({record("one", 10, 10), expected}));

    // Cancel from the indicator changes nothing; Remove Alarm hides it again.
    m_platform->handleNextDialog([](QDialog* d) {
        d->findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        return d->result();
    });
    QTest::mouseClick(indicator, Qt::LeftButton);
    QVERIFY(!indicator->isHidden());
    QString state;
    m_platform->handleNextDialog([&state](QDialog* d) {
        state = d->findChild<QLabel*>(QStringLiteral("state"))->text();
        d->findChild<QPushButton*>(QStringLiteral("removeAlarm"))->click();
        return d->result();
    });
    QTest::mouseClick(indicator, Qt::LeftButton);
    QCOMPARE(state, QStringLiteral("Repeat Alarm Set"));
    QVERIFY(indicator->isHidden());
    QCOMPARE(m_wnd->alarms().count(), 0);
    expected.m_alarm.enabled = 0;
    expected.m_alarm.repeat = 0;
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()),
             bytesOf({record("one", 10, 10), expected}));
}

void TestDesktop::noAlarmInTheTrash()
{
    TestEnv::writeBytes(NoteFile::trashPath(), bytesOf({record("gone", 0, 0)}));
    start();
    TrashWindow* trash = m_wnd->showTrash();
    QVERIFY(trash);
    NoteWindow* n = trash->noteWindow(1);
    n->updateActions();
    QVERIFY(!findAction(n, QStringLiteral("setAlarm"))->isEnabled());
    // Neither command opens a dialog: the fake platform fails on an unscripted one.
    QVERIFY(!trigger(n, QStringLiteral("setAlarm")));
    n->editAlarm();
    n->findChild<QAbstractButton*>(QStringLiteral("alarmIndicator"))->click();
    QCOMPARE(m_platform->dialogsRun, 0);
    QCOMPARE(n->rec().m_alarm.enabled, uint8_t(0));
}

void TestDesktop::endOfSessionDuringSetAlarm()
{
    // The session ends while the alarm dialog is open, and Set Alarm is pressed afterwards:
    // the ended program stores nothing more, and the note is still there to return to.
    m_platform->runNestedLoops(true);
    m_platform->setNow(QDateTime(QDate(2026, 12, 14), QTime(21, 5, 30)));
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf({record("one", 10, 10)}));
    start();
    const QByteArray before = TestEnv::readBytes(NoteFile::desktopPath());
    QPointer<NoteWindow> n = note(1);
    m_platform->handleNextDialog([this](QDialog* d) {
        m_platform->endSession();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* minute = d->findChild<TimeFieldEdit*>(QStringLiteral("minute"));
        minute->setFocus();
        QTest::keyClick(minute, Qt::Key_Up);
        d->findChild<QPushButton*>(QStringLiteral("setAlarm"))->click();
        return d->result();
    });
    QVERIFY(trigger(n, QStringLiteral("setAlarm")));
    QVERIFY(m_wnd->hasExited());
    QVERIFY(n);
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), before);
    // Nor does the note show an alarm that was never saved.
    QCOMPARE(n->rec().m_alarm.enabled, uint8_t(0));
    QVERIFY(n->findChild<QWidget*>(QStringLiteral("alarmIndicator"))->isHidden());
}

void TestDesktop::exitQuestion_data()
{
    QTest::addColumn<int>("warning");
    QTest::addColumn<bool>("withAlarm");
    QTest::addColumn<QString>("question");
    QTest::newRow("0 always asks") << 0 << false << QStringLiteral("Do you want to exit Padlark ?");
    QTest::newRow("1 without alarms") << 1 << false << QString();
    QTest::newRow("1 with an alarm")
        << 1 << true
        << QStringLiteral("You have one or more alarms set.\nDo you still want to exit Padlark ?");
    QTest::newRow("2 never asks") << 2 << true << QString();
    QTest::newRow("7 never asks") << 7 << false << QString();
}

void TestDesktop::exitQuestion()
{
    QFETCH(int, warning);
    QFETCH(bool, withAlarm);
    QFETCH(QString, question);
    Settings::writeInt("Exit Warning", QStringLiteral("Warning"), warning);
    NoteRecord r = record("note", 10, 10);
    if (withAlarm) {
        r.m_alarm.enabled = 1;
        r.m_alarm.day = 1;
        r.m_alarm.month = 6;
        r.m_alarm.year = 2031;
    }
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(r));
    start();
    if (!question.isEmpty())
        m_platform->answerNext(Platform::Yes);
    QVERIFY(m_wnd->exitAsking());
    QCOMPARE(m_platform->boxes.size(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty()) {
        QCOMPARE(m_platform->boxes.first().text, question);
        QCOMPARE(m_platform->boxes.first().caption, QStringLiteral("Padlark Message"));
        QCOMPARE(m_platform->boxes.first().icon, Platform::Icon::Question);
    }
    QVERIFY(m_wnd->hasExited());
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), bytesOf(r));
}

void TestDesktop::exitNoLeavesEverythingUntouched()
{
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(record("keep", 10, 10)));
    const QByteArray before = TestEnv::readBytes(NoteFile::desktopPath());
    start();
    type(note(1), QStringLiteral("typed "));
    note(1)->move(300, 300);
    const QByteArray settingsBefore = TestEnv::readBytes(Settings::filePath());
    m_platform->answerNext(Platform::No);
    QVERIFY(!m_wnd->exitAsking());
    QVERIFY(!m_wnd->hasExited());
    QCOMPARE(TestEnv::readBytes(NoteFile::desktopPath()), before);
    QCOMPARE(TestEnv::readBytes(Settings::filePath()), settingsBefore);
    QVERIFY(m_platform->trayIcon()->isShown());
    QVERIFY(m_wnd->isVisible());
    QCOMPARE(m_wnd->desktopNoteCount(), 1);
    QVERIFY(note(1)->isVisible());
    QVERIFY(note(1)->isEnabled()); // the guard was undone
}

void TestDesktop::exitSavesTextPositionsAndWindowState()
{
    Settings::writeInt("Exit Warning", QStringLiteral("Warning"), 2);
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    type(note(1), QStringLiteral("first"));
    type(note(2), QStringLiteral("second"));
    drag(note(2), QPoint(400, 250));
    note(1)->move(10, 10); // placed by the window manager, not by the user
    m_wnd->move(600, 500);
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("alwaysOnTop")));
    QVERIFY(m_wnd->exitAsking());
    QVERIFY(!m_platform->trayIcon()->isShown());
    const QVector<NoteRecord> saved = NoteFile::readAll(NoteFile::desktopPath());
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved[0].text(), QStringLiteral("first"));
    QCOMPARE(saved[1].text(), QStringLiteral("second"));
    QCOMPARE(QPoint(saved[0].m_posX, saved[0].m_posY), QPoint(1280 - 230, 984 - 150));
    QCOMPARE(QPoint(saved[1].m_posX, saved[1].m_posY), QPoint(400, 250));
    QCOMPARE(Keys::notepadPosX(), 600);
    QCOMPARE(Keys::notepadPosY(), 500);
    QCOMPARE(Keys::alwaysOnTop(), true);

    // The next start shows every note where it was.
    m_wnd.reset();
    start();
    QCOMPARE(m_wnd->desktopNoteCount(), 2);
    QCOMPARE(note(2)->pos(), QPoint(400, 250));
    QCOMPARE(note(2)->m_edit->toPlainText(), QStringLiteral("second"));
    QCOMPARE(m_wnd->pos(), QPoint(600, 500));
    QVERIFY(m_wnd->windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestDesktop::exitWithoutNotesDeletesDesktopFile()
{
    Settings::writeInt("Exit Warning", QStringLiteral("Warning"), 2);
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(record("last", 10, 10)));
    start();
    QVERIFY(trigger(note(1), QStringLiteral("trashNote")));
    QVERIFY(m_wnd->exitAsking());
    QVERIFY(!QFile::exists(NoteFile::desktopPath()));
    m_wnd.reset();
    start();
    QCOMPARE(m_wnd->desktopNoteCount(), 0);
}

void TestDesktop::endOfSessionSavesWithoutAsking()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    type(note(1), QStringLiteral("not lost"));
    m_platform->endSession();
    QVERIFY(m_platform->boxes.isEmpty());
    QVERIFY(m_wnd->hasExited());
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"not lost"}));
    m_platform->endSession(); // a second signal changes nothing
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"not lost"}));
}

void TestDesktop::endOfSessionWhileADialogIsOpen()
{
    Settings::writeInt("Trash", QStringLiteral("Times"), 0);
    TestEnv::writeBytes(NoteFile::desktopPath(),
                        bytesOf({record("one", 10, 10), record("two", 20, 20)}));
    start();
    type(note(1), QStringLiteral("kept "));
    // The session ends while the font chooser is open: everything is saved once, and the
    // note's handler finds the program ended when the dialog returns.
    m_platform->handleNextDialog([this](QDialog* d) {
        m_platform->endSession();
        d->reject();
        return d->result();
    });
    QVERIFY(trigger(note(2), QStringLiteral("font")));
    QVERIFY(m_wnd->hasExited());
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"kept one", "two"}));
    QCoreApplication::processEvents(); // the note windows go now
    QCOMPARE(m_wnd->desktopNoteCount(), 0);

    // The same while the trash reminder asks: the unanswered question changes nothing.
    m_wnd.reset();
    m_platform = std::make_unique<FakePlatform>();
    start();
    m_platform->whileNextBoxOpen([this] { m_platform->endSession(); });
    m_platform->answerNext(Platform::Yes); // whatever the box returns, nobody answered it
    QVERIFY(trigger(note(1), QStringLiteral("trashNote")));
    QVERIFY(m_wnd->hasExited());
    QCOMPARE(Keys::trashTimes(), 0);
    QVERIFY(!QFile::exists(NoteFile::trashPath()));
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"kept one", "two"}));
}

void TestDesktop::endOfSessionInsideARealDialogLoop()
{
    // The font chooser runs its own event loop, and the session ends inside it: the note
    // whose handler waits below must still be there when the dialog returns.
    m_platform->runNestedLoops(true);
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf({record("one", 10, 10)}));
    start();
    type(note(1), QStringLiteral("kept "));
    QPointer<NoteWindow> n = note(1);
    m_platform->handleNextDialog([this](QDialog* d) {
        m_platform->endSession();
        // What the dialog's loop does next: deferred deletions of this loop run now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        d->reject();
        return d->result();
    });
    QVERIFY(trigger(n, QStringLiteral("font")));
    QVERIFY(m_wnd->hasExited());
    QVERIFY(n); // hidden, not freed under its own handler
    QVERIFY(!n->isVisible());
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"kept one"}));
}

void TestDesktop::failedSavesAreToldOnce()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    const QString path = NoteFile::desktopPath();
    auto desktopOnly = [path](const QString& f) { return f == path; };
    {
        FailDevice::Scope full(0, desktopOnly);
        m_platform->answerNext(Platform::Ok);
        type(note(1), QStringLiteral("typed"));
        // The autosave fails: one warning that names the file and the reason.
        QTRY_COMPARE_WITH_TIMEOUT(m_platform->boxes.size(), 1, NotepadWindow::kAutosaveDelayMs * 3);
        const FakePlatform::Box box = m_platform->boxes.first();
        QCOMPARE(box.caption, QStringLiteral("Padlark Message"));
        QCOMPARE(box.icon, Platform::Icon::Warning);
        QCOMPARE(box.text, QStringLiteral("The notes could not be saved to %1: No space left on "
                                          "device.")
                               .arg(path));
        // Failing again says nothing more; the text stays on screen and in memory.
        note(1)->m_edit->moveCursor(QTextCursor::End);
        note(1)->m_edit->insertPlainText(QStringLiteral(" more"));
        QVERIFY(!m_wnd->saveAll());
        QCOMPARE(m_platform->boxes.size(), 1);
        QVERIFY(!QFile::exists(path));
        QCOMPARE(note(1)->rec().text(), QStringLiteral("typed more"));
    }
    // The next save retries and succeeds; a later failure is told again.
    QVERIFY(m_wnd->saveAll());
    QCOMPARE(textsIn(path), QStringList({"typed more"}));
    FailDevice::Scope full(0, desktopOnly);
    note(1)->m_edit->insertPlainText(QStringLiteral("!"));
    m_platform->answerNext(Platform::Ok);
    QVERIFY(!m_wnd->saveAll());
    QCOMPARE(m_platform->boxes.size(), 2);
    QCOMPARE(textsIn(path), QStringList({"typed more"}));
}

void TestDesktop::changesFromAnotherComputerReachTheWindows()
{
    // The notes folder is shared: the other computer's sync replaces files while a note is
    // being typed into here, and leaves a conflict copy of a memoboard whose window is open.
    NoteRecord a;
    a.setText(QStringLiteral("shared"));
    a.m_posX = 100;
    a.m_posY = 100;
    NoteRecord b = a;
    b.setText(QStringLiteral("changed there"));
    b.m_posX = 300;
    NoteFile::save(NoteFile::desktopPath(), {a, b});
    NoteFile::save(NoteFile::memoboardPath(1), {a});
    start();
    MemoboardWindow* board = m_wnd->openMemoboard(1);
    QVERIFY(board);
    type(note(1), QStringLiteral("typed here, "));
    NoteWindow* typing = note(1);

    NoteRecord c = a;
    c.setText(QStringLiteral("written on the other computer"));
    c.m_posX = 500;
    NoteRecord b2 = b;
    b2.setText(QStringLiteral("changed there, twice"));
    const QString temp = NoteFile::desktopPath() + QStringLiteral(".sync.tmp");
    NoteFile::save(temp, {a, b2, c});
    QCOMPARE(::rename(QFile::encodeName(temp).constData(),
                      QFile::encodeName(NoteFile::desktopPath()).constData()),
             0);
    NoteFile::save(m_env->file(QStringLiteral("MB1.sync-conflict-20261216-101500-ABCDEF7.mbd")),
                   {a, c});
    m_platform->answerNext(Platform::Ok);

    // Within two seconds: the new note has a window, the changed one shows its text, the
    // note being typed into keeps its window, caret and text, and the memoboard shows both.
    QTRY_COMPARE_WITH_TIMEOUT(m_wnd->desktopNoteCount(), 3, 2000);
    QCOMPARE(note(1), typing);
    QCOMPARE(note(1)->m_edit->toPlainText(), QStringLiteral("typed here, shared"));
    QCOMPARE(note(1)->m_edit->textCursor().position(), 12);
    QCOMPARE(note(2)->m_edit->toPlainText(), QStringLiteral("changed there, twice"));
    QCOMPARE(note(3)->m_edit->toPlainText(), QStringLiteral("written on the other computer"));
    QCOMPARE(note(3)->pos(), QPoint(500, 100));
    QTRY_COMPARE_WITH_TIMEOUT(board->noteCount(), 2, 2000);
    QVERIFY(NoteStore::conflictFiles().isEmpty());

    // Told once, in one message.
    QTRY_COMPARE(m_platform->boxes.size(), 1);
    QVERIFY(m_platform->boxes.first().text.contains(
        QStringLiteral("MB1.mbd was merged with the copy MB1.sync-conflict-20261216-101500-"
                       "ABCDEF7.mbd")));
    QVERIFY(m_wnd->saveAll());
    QCOMPARE(textsIn(NoteFile::desktopPath()),
             QStringList({"typed here, shared", "changed there, twice",
                          "written on the other computer"}));
    QCOMPARE(textsIn(NoteFile::memoboardPath(1)),
             QStringList({"shared", "written on the other computer"}));
}

void TestDesktop::alarmAnsweredOnAnotherComputerDoesNotRing()
{
    m_platform->setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    auto withAlarm = [](const QString& text, int x, int hour, int minute) {
        NoteRecord r = record(text, x, 10);
        r.m_alarm.enabled = 1;
        r.m_alarm.year = 2026;
        r.m_alarm.month = 12;
        r.m_alarm.day = 15;
        r.m_alarm.hour = hour;
        r.m_alarm.minute = minute;
        return r;
    };
    NoteRecord answered = withAlarm(QStringLiteral("call the garage"), 10, 10, 30);
    NoteRecord moved = withAlarm(QStringLiteral("dentist"), 200, 10, 45);
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf({answered, moved}));
    start();
    QCOMPARE(m_wnd->alarms().count(), 2);

    // On the other computer the first alarm was answered and the second put off to 11:30;
    // its sync brings the file.
    answered.m_alarm.enabled = 0;
    moved.m_alarm.hour = 11;
    moved.m_alarm.minute = 30;
    const QString temp = NoteFile::desktopPath() + QStringLiteral(".sync.tmp");
    TestEnv::writeBytes(temp, bytesOf({answered, moved}));
    QCOMPARE(::rename(QFile::encodeName(temp).constData(),
                      QFile::encodeName(NoteFile::desktopPath()).constData()),
             0);
    QTRY_COMPARE_WITH_TIMEOUT(m_wnd->alarms().count(), 1, 2000);
    QCOMPARE(m_wnd->alarms().entries().first().hour, 11);
    // Neither rings here at their old minutes.
    m_platform->setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 50)));
    m_wnd->hub().watch().tick();
    QVERIFY(!m_wnd->alarms().firstFired());
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestDesktop::exitWithAFailedSaveAsks()
{
    Settings::writeInt("Exit Warning", QStringLiteral("Warning"), 2); // no exit question
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    type(note(1), QStringLiteral("precious"));
    // A memoboard whose file can be written keeps its typing there, not in a rescue file.
    MemoboardWindow* board = m_wnd->openMemoboard(1);
    type(board->addNewNote(), QStringLiteral("board note"));
    const QString path = NoteFile::desktopPath();
    FailDevice::Scope full(0, [path](const QString& f) { return f == path; });
    // No, the default, keeps the program and the note.
    m_platform->answerNext(Platform::No);
    QVERIFY(!m_wnd->exitAsking());
    QCOMPARE(m_platform->boxes.size(), 1);
    const FakePlatform::Box box = m_platform->boxes.first();
    QCOMPARE(box.text,
             QStringLiteral("The notes could not be saved to %1: No space left on device.\nDo you "
                            "want to exit Padlark anyway?\nThe notes that could not be saved are "
                            "kept in a rescue file that can be imported as a memoboard.")
                 .arg(path));
    QVERIFY(box.buttons.testFlag(Platform::DefaultNo));
    QVERIFY(!m_wnd->hasExited());
    QVERIFY(note(1)->isVisible());
    // Yes leaves, and the note waits in a rescue file that imports as a memoboard.
    m_platform->answerNext(Platform::Yes);
    QVERIFY(m_wnd->exitAsking());
    QVERIFY(m_wnd->hasExited());
    const QStringList rescued = RescueFile::untold();
    QCOMPARE(rescued.size(), 1);
    QVERIFY(rescued.first().startsWith(m_env->data()));
    QVERIFY(rescued.first().endsWith(QStringLiteral(".zbm")));
    QCOMPARE(textsIn(rescued.first()), QStringList({"precious"}));
    QCOMPARE(textsIn(NoteFile::memoboardPath(1)), QStringList({"board note"}));
}

void TestDesktop::endOfSessionDuringTheFailedSaveQuestion()
{
    Settings::writeInt("Exit Warning", QStringLiteral("Warning"), 2);
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    type(note(1), QStringLiteral("precious"));
    const QString path = NoteFile::desktopPath();
    FailDevice::Scope full(0, [path](const QString& f) { return f == path; });
    // The session ends while the question is open; the answer that comes back changes nothing.
    m_platform->whileNextBoxOpen([this] { m_platform->endSession(); });
    m_platform->answerNext(Platform::Yes);
    QVERIFY(m_wnd->exitAsking());
    QVERIFY(m_wnd->hasExited());
    const QStringList rescued = RescueFile::untold();
    QCOMPARE(rescued.size(), 1); // kept once, not once more for the late answer
    QCOMPARE(textsIn(rescued.first()), QStringList({"precious"}));
}

void TestDesktop::endOfSessionRescuesWhatCannotBeSaved()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    type(note(1), QStringLiteral("typed before log-out"));
    const QString data = m_env->data();
    {
        // The whole data folder is full: the rescue goes to the state folder.
        FailDevice::Scope full(0, [data](const QString& f) { return f.startsWith(data); });
        m_platform->endSession();
    }
    QVERIFY(m_wnd->hasExited());
    QVERIFY(m_platform->boxes.isEmpty()); // nobody is there to answer
    QVERIFY(!QFile::exists(NoteFile::desktopPath()));
    const QStringList rescued = RescueFile::untold();
    QCOMPARE(rescued.size(), 1);
    QVERIFY(rescued.first().startsWith(m_env->root() + QStringLiteral("/state/padlark/")));
    QCOMPARE(textsIn(rescued.first()), QStringList({"typed before log-out"}));

    // The next start says where the notes are, once.
    m_wnd.reset();
    m_platform->answerNext(Platform::Ok);
    start();
    QTRY_COMPARE(m_platform->boxes.size(), 1);
    QVERIFY(m_platform->boxes.first().text.contains(m_env->root() + QStringLiteral("/state/")));
    QVERIFY(RescueFile::untold().isEmpty());
    m_wnd.reset();
    start();
    QTest::qWait(50);
    QCOMPARE(m_platform->boxes.size(), 1);
}

void TestDesktop::sessionSaveAsksNobody()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    type(note(1), QStringLiteral("draft"));
    const QString path = NoteFile::desktopPath();
    {
        // A log-out begins on a full disk: nobody may be asked, the typing goes aside.
        FailDevice::Scope full(0, [path](const QString& f) { return f == path; });
        m_platform->requestSave();
    }
    QVERIFY(m_platform->boxes.isEmpty());
    QVERIFY(!m_wnd->hasExited());
    RescueFile::Untold untold = RescueFile::findUntold();
    QCOMPARE(untold.files.size(), 1);
    QCOMPARE(textsIn(untold.files.first()), QStringList({"draft"}));
    QCOMPARE(untold.lines,
             QStringList({SaveReporter::message(path, QStringLiteral("No space left on device"))}));

    // The log-out was cancelled and the disk has room again: once the notes are saved, the
    // next start has nothing to tell.
    QVERIFY(m_wnd->saveAll());
    QCOMPARE(textsIn(path), QStringList({"draft"}));
    untold = RescueFile::findUntold();
    QVERIFY(untold.files.isEmpty());
    QVERIFY(untold.notices.isEmpty());
}

void TestDesktop::sessionSaveKeepsRunning()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    type(note(1), QStringLiteral("draft"));
    drag(note(1), QPoint(321, 123));
    m_platform->requestSave();
    QVERIFY(!m_wnd->hasExited());
    QVERIFY(note(1)->isVisible());
    const QVector<NoteRecord> saved = NoteFile::readAll(NoteFile::desktopPath());
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved[0].text(), QStringLiteral("draft"));
    QCOMPARE(QPoint(saved[0].m_posX, saved[0].m_posY), QPoint(321, 123));
}

void TestDesktop::typingIsSavedSoonAfter()
{
    writeNotesToMemoboard();
    start();
    MemoboardWindow* board = m_wnd->openMemoboard(1);
    board->m_findPos = 3; // a search under way
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    type(note(1), QStringLiteral("unsaved"));
    QTest::keyClicks(board->noteWindow(1)->m_edit, QStringLiteral("more "));
    QVERIFY(!QFile::exists(NoteFile::desktopPath())); // not at every keystroke
    QTRY_COMPARE_WITH_TIMEOUT(textsIn(NoteFile::desktopPath()), QStringList({"unsaved"}),
                              NotepadWindow::kAutosaveDelayMs * 3);
    QCOMPARE(textsIn(NoteFile::memoboardPath(1)), QStringList({"more board"}));
    QCOMPARE(board->m_findPos, 3); // the search goes on where it was
    // Not while a dialog is open: it may be changing what would be saved.
    {
        NotepadWindow::ModalGuard guard(m_wnd->hub());
        note(1)->m_edit->moveCursor(QTextCursor::End);
        note(1)->m_edit->insertPlainText(QStringLiteral("!"));
        QTest::qWait(NotepadWindow::kAutosaveDelayMs + 500);
        QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"unsaved"}));
    }
    QTRY_COMPARE_WITH_TIMEOUT(textsIn(NoteFile::desktopPath()), QStringList({"unsaved!"}),
                              NotepadWindow::kAutosaveDelayMs * 3);
    // A note moved by the user keeps its new place in the file too.
    drag(note(1), QPoint(77, 88));
    QTRY_COMPARE_WITH_TIMEOUT(NoteFile::readAll(NoteFile::desktopPath()).value(0).m_posX, 77,
                              NotepadWindow::kAutosaveDelayMs * 3);
    QCOMPARE(NoteFile::readAll(NoteFile::desktopPath()).value(0).m_posY, 88);
}

void TestDesktop::closingANoteKeepsIt()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    type(note(1), QStringLiteral("still here"));
    QVERIFY(!note(1)->close());
    QVERIFY(note(1)->isVisible());
    QCOMPARE(note(1)->rec().text(), QStringLiteral("still here"));
}

void TestDesktop::hiddenNotepadWithTray()
{
    Settings::writeInt("NotePad", QStringLiteral("Display"), 0);
    start();
    QVERIFY(!m_wnd->isVisible());
    QVERIFY(m_platform->trayIcon()->isShown());
    QCOMPARE(m_platform->trayIcon()->toolTip(), QStringLiteral("Padlark 1.2"));
    QCOMPARE(m_platform->trayIcon()->iconId(), 116);
    m_wnd->updateMenu();
    for (QAction* a : m_wnd->mainMenu()->actions())
        if (a->menu())
            for (QAction* b : a->menu()->actions())
                if (b->objectName() == QStringLiteral("alwaysOnTop"))
                    QVERIFY(!b->isEnabled());
}

void TestDesktop::modalGuardBlocksInput()
{
    start();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    {
        NotepadWindow::ModalGuard guard(m_wnd->hub());
        QVERIFY(m_wnd->isModal());
        QVERIFY(!note(1)->isEnabled());
        m_platform->trayIcon()->clickLeft();
        QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
        QTest::mouseClick(m_wnd->findChild<QToolButton*>(QStringLiteral("newNoteButton")), Qt::LeftButton);
        QCOMPARE(m_wnd->desktopNoteCount(), 1);
        const QPoint before = m_wnd->pos();
        QTest::mousePress(m_wnd.get(), Qt::LeftButton, {}, QPoint(20, 3));
        QTest::mouseMove(m_wnd.get(), QPoint(60, 60));
        QTest::mouseRelease(m_wnd.get(), Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(m_wnd->pos(), before);
    }
    QVERIFY(!m_wnd->isModal());
    QVERIFY(note(1)->isEnabled());
    m_platform->trayIcon()->clickLeft();
    QCOMPARE(m_wnd->desktopNoteCount(), 2);
}

void TestDesktop::clickNeverMoves_data()
{
    QTest::addColumn<bool>("onNote"); // the note's title strip, or the Notepad window's bar
    QTest::newRow("note") << true;
    QTest::newRow("Notepad window") << false;
}

void TestDesktop::clickNeverMoves()
{
    QFETCH(bool, onNote);
    start();
    m_wnd->show();
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    QWidget* w = onNote ? static_cast<QWidget*>(note(1)) : m_wnd.get();
    const QPoint grip = onNote ? QPoint(40, 4) : QPoint(20, 3);
    const QPoint start = w->pos();
    auto send = [w](QEvent::Type type, const QPoint& global, Qt::MouseButton button,
                    Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(global - w->pos()), QPointF(global), button, held,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    // A tap, then the pointer goes on its way: nothing follows it.
    send(QEvent::MouseButtonPress, start + grip, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + grip, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseMove, start + grip + QPoint(200, 150), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(w->pos(), start);
    // A hand that shakes a little while clicking moves nothing either.
    const int d = QApplication::startDragDistance();
    send(QEvent::MouseButtonPress, start + grip, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, start + grip + QPoint(d - 1, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + grip, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(w->pos(), start);
    if (onNote)
        QCOMPARE(QPoint(note(1)->rec().m_posX, note(1)->rec().m_posY), start);
    // The drag distance held down is a drag.
    send(QEvent::MouseButtonPress, start + grip, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, start + grip + QPoint(0, d), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + grip + QPoint(0, d), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(w->pos(), start + QPoint(0, d));
    if (onNote)
        QCOMPARE(QPoint(note(1)->rec().m_posX, note(1)->rec().m_posY), start + QPoint(0, d));
}

void TestDesktop::slowDragKeepsWhereItEnds_data()
{
    QTest::addColumn<bool>("windowManager"); // the window manager carries the move out
    QTest::addColumn<QString>("end");        // what the note hears once the button is up
    QTest::newRow("by hand, released") << false << "release";
    QTest::newRow("by hand, release kept by a grab") << false << "move";
    QTest::newRow("window manager, pointer moves on") << true << "move";
    QTest::newRow("window manager, pointer enters") << true << "enter";
    QTest::newRow("window manager, next click") << true << "press";
}

void TestDesktop::slowDragKeepsWhereItEnds()
{
    QFETCH(bool, windowManager);
    QFETCH(QString, end);
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf({record("slow", 300, 300)}));
    m_platform->systemMoves = windowManager;
    start();
    NoteWindow* n = note(1);
    const QPoint grip(40, 4);
    auto send = [n](QEvent::Type type, const QPoint& at, Qt::MouseButton button,
                    Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at - n->pos()), QPointF(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(n, &e);
    };
    auto stored = [n] { return QPoint(n->rec().m_posX, n->rec().m_posY); };

    send(QEvent::MouseButtonPress, n->pos() + grip, Qt::LeftButton, Qt::LeftButton);
    // The way people drag: a stretch, a pause longer than a second, the rest. Under a window
    // manager the note hears of its new place only when the window manager says so.
    for (const QPoint to : {QPoint(350, 330), QPoint(410, 366)}) {
        send(QEvent::MouseMove, to + grip, Qt::NoButton, Qt::LeftButton);
        if (windowManager)
            n->move(to);
        QCOMPARE(n->pos(), to);
        if (to == QPoint(350, 330))
            QTest::qWait(1100);
    }
    const QPoint at = n->pos() + grip;
    if (end == QLatin1String("release")) {
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    } else if (end == QLatin1String("move")) {
        send(QEvent::MouseMove, at + QPoint(3, 0), Qt::NoButton, Qt::NoButton);
    } else if (end == QLatin1String("enter")) {
        QEnterEvent enter{QPointF(grip), QPointF(grip), QPointF(at)};
        QApplication::sendEvent(n, &enter);
    } else {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    QCOMPARE(n->pos(), QPoint(410, 366));
    QCOMPARE(stored(), QPoint(410, 366));

    // The drag is over: where the window manager puts the note now is not the user's choice.
    n->move(20, 20);
    QCOMPARE(stored(), QPoint(410, 366));
    QVERIFY(m_wnd->saveAll());
    const QVector<NoteRecord> recs = NoteFile::readAll(NoteFile::desktopPath());
    QCOMPARE(recs.size(), 1);
    QCOMPARE(QPoint(recs[0].m_posX, recs[0].m_posY), QPoint(410, 366));
}

void TestDesktop::focusMarkFollowsTheKeyboard()
{
    const QVector<NoteRecord> recs = {record("light", 100, 100, 0), record("dark", 300, 100, 1)};
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(recs));
    start();
    // The left edge, inside the border: the mark there, the note's colour otherwise.
    auto edge = [](NoteWindow* n) { return n->grab().toImage().pixelColor(1, 64); };
    auto mark = [](int color) { return Palette::color(Palette::captionColor(color)); };
    QVERIFY(mark(0) != mark(1)); // black on light notes, yellow on dark ones
    for (int k : {1, 2, 1}) {
        note(k)->focusEdit();
        QVERIFY(QTest::qWaitForWindowActive(note(k)));
        NoteWindow* other = note(3 - k);
        QCOMPARE(edge(note(k)), mark(recs[k - 1].m_noteColor));
        QCOMPARE(edge(other), Palette::color(recs[2 - k].m_noteColor));
        QVERIFY(note(k)->hasFocusMark());
        QVERIFY(!other->hasFocusMark());
    }
}

void TestDesktop::notepadTakesTheKeyboardOnClick()
{
    const QVector<NoteRecord> recs = {record("first", 100, 100), record("second", 300, 100)};
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf(recs));
    start();
    m_wnd->show();
    note(2)->focusEdit();
    QVERIFY(QTest::qWaitForWindowActive(note(2)));
    QTest::mouseClick(m_wnd.get(), Qt::LeftButton, {}, QPoint(20, 3));
    QTRY_COMPARE(QApplication::activeWindow(), m_wnd.get());
    QCOMPARE(QApplication::focusWidget(), m_wnd.get());
    QVERIFY(!note(2)->hasFocusMark());
    // The window's own keys now work: Ctrl+G goes to the first note.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), note(1)->m_edit);
    QVERIFY(note(1)->hasFocusMark());
}

void TestDesktop::exportDesktopNotes()
{
    start();
    m_wnd->updateMenu();
    auto exportAction = [this] {
        for (QAction* a : m_wnd->mainMenu()->actions())
            if (a->menu())
                for (QAction* b : a->menu()->actions())
                    if (b->objectName() == QStringLiteral("exportDesktop"))
                        return b;
        return static_cast<QAction*>(nullptr);
    };
    QVERIFY(exportAction());
    QVERIFY(!exportAction()->isEnabled());
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    type(note(1), QStringLiteral("exported"));
    m_wnd->updateMenu();
    QVERIFY(exportAction()->isEnabled());
    const QString target = m_env->root() + QStringLiteral("/out.zbm");
    TestEnv::writeBytes(target, "old content");
    m_platform->answerNextFile(target);
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("exportDesktop")));
    QCOMPARE(textsIn(target), QStringList({"exported"}));
    QCOMPARE(TestEnv::readBytes(target), TestEnv::readBytes(NoteFile::desktopPath()));

    // The desktop file cannot be saved: the export still holds what is on screen, after the
    // one message about the failed save.
    note(1)->m_edit->insertPlainText(QStringLiteral("!"));
    const QString desk = NoteFile::desktopPath();
    FailDevice::Scope full(0, [desk](const QString& f) { return f == desk; });
    m_platform->answerNext(Platform::Ok);
    m_platform->answerNextFile(target);
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("exportDesktop")));
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(textsIn(target), QStringList({"exported!"}));
    // A failed export is said too, and leaves the old file.
    FailDevice::Scope all(0);
    m_platform->answerNext(Platform::Ok);
    m_platform->answerNextFile(target);
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("exportDesktop")));
    QCOMPARE(m_platform->boxes.size(), 2);
    QVERIFY(m_platform->boxes.last().text.startsWith(
        QStringLiteral("The notes could not be exported to %1").arg(target)));
    QCOMPARE(textsIn(target), QStringList({"exported!"}));
}

void TestDesktop::noTrayShowsNotepad()
{
    Settings::writeInt("NotePad", QStringLiteral("Display"), 0);
    m_platform->trayAvailable = false;
    start();
    QVERIFY(m_wnd->isVisible());
    m_platform->trayIcon()->setAvailable(true);
    QVERIFY(!m_wnd->isVisible());
}

void TestDesktop::alarmListFromTheMenu()
{
    m_platform->setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
    start();
    QAction* item = nullptr;
    for (QAction* a : m_wnd->mainMenu()->actions())
        if (a->objectName() == QStringLiteral("alarmList"))
            item = a;
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("A&larm List..."));
    // No alarm: the message, and nothing opens.
    m_platform->answerNext(Platform::Ok);
    item->trigger();
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->boxes.first().text, AlarmListDialog::noAlarmsMessage());
    QCOMPARE(m_platform->dialogsRun, 0);
    // A note with an alarm: the list shows its row.
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("newNote")));
    m_wnd->store().modify(0, 1, [](NoteRecord& r) {
        r.m_alarm.enabled = 1;
        r.m_alarm.year = 2027;
        r.m_alarm.month = 3;
        r.m_alarm.day = 4;
        r.m_alarm.hour = 9;
        r.m_alarm.minute = 30;
    });
    m_wnd->hub().alarmsChanged();
    int rows = -1;
    m_platform->handleNextDialog([&rows](QDialog* d) {
        if (auto* list = qobject_cast<AlarmListDialog*>(d))
            rows = list->list()->topLevelItemCount();
        return int(QDialog::Rejected);
    });
    item->trigger();
    QCOMPARE(rows, 1);
}

void TestDesktop::failedBackupIsToldOnce()
{
    m_platform->setNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    TestEnv::writeBytes(NoteFile::desktopPath(), bytesOf({record("one", 10, 10)}));
    start();
    const QString backups = NoteBackups::folder();
    FailDevice::Scope full(0, [backups](const QString& f) { return f.startsWith(backups); });
    m_platform->answerNext(Platform::Ok);
    type(note(1), QStringLiteral("typed "));
    QTRY_COMPARE_WITH_TIMEOUT(m_platform->boxes.size(), 1, NotepadWindow::kAutosaveDelayMs * 3);
    QVERIFY(m_platform->boxes.first().text.startsWith(
        QStringLiteral("The daily backup of desktop.mbd could not be made in %1: No space left on "
                       "device.")
            .arg(backups)));
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"typed one"}));
    // The next day's failure is not told again. (Typed at the start: where the caret stands
    // after the box closed is the window system's business.)
    m_platform->advance(24 * 3600);
    note(1)->m_edit->moveCursor(QTextCursor::Start);
    type(note(1), QStringLiteral("more "));
    QTRY_COMPARE_WITH_TIMEOUT(textsIn(NoteFile::desktopPath()), QStringList({"more typed one"}),
                              NotepadWindow::kAutosaveDelayMs * 3);
    QCOMPARE(full.failures, 2);
    QTest::qWait(20);
    QCOMPARE(m_platform->boxes.size(), 1);
}

void TestDesktop::yesterdaysNotesComeBackWithImport()
{
    // Yesterday's notes; today one of them is deleted and the trash emptied by mistake.
    m_platform->setNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    Settings::writeInt("Trash", QStringLiteral("Empty Trash"), 0); // no question
    TestEnv::writeBytes(NoteFile::desktopPath(),
                        bytesOf({record("keep", 10, 10), record("precious", 20, 20)}));
    start();
    QVERIFY(trigger(note(2), QStringLiteral("trashNote")));
    m_wnd->hub().emptyTrash();
    QCOMPARE(textsIn(NoteFile::desktopPath()), QStringList({"keep"}));
    QVERIFY(!QFile::exists(NoteFile::trashPath()));

    // The copy of the day is an ordinary memoboard file the import dialog offers.
    const QString backup = NoteBackups::pathFor(NoteFile::desktopPath(), QDate(2026, 12, 15));
    const QString filter = ImportDialog::fileFilter();
    const QString pattern = filter.mid(filter.indexOf(QLatin1Char('(')) + 1).chopped(1);
    QVERIFY(QDir::match(pattern, QFileInfo(backup).fileName()));
    m_platform->answerNextFile(backup);
    m_platform->handleNextDialog([](QDialog* d) {
        QTest::keyClick(d->findChild<QLineEdit*>(QStringLiteral("name")),
                        Qt::Key_Return);
        return d->result();
    });
    QVERIFY(trigger(m_wnd.get(), QStringLiteral("importMemoboard")));
    QCOMPARE(textsIn(NoteFile::memoboardPath(2)), QStringList({"keep", "precious"}));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"

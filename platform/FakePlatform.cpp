// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FakePlatform.h"

#include "platform/SpellChecker.h"

#include <QDialog>
#include <QEventLoop>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

void fail(const QString& message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

QString buttonName(Platform::Button b)
{
    switch (b) {
    case Platform::Ok: return QStringLiteral("Ok");
    case Platform::Cancel: return QStringLiteral("Cancel");
    case Platform::Yes: return QStringLiteral("Yes");
    case Platform::No: return QStringLiteral("No");
    default: break;
    }
    return QString::number(int(b));
}

} // namespace

FakePlatform::FakePlatform(QObject* parent)
    : Platform(parent), m_now(QDate(2026, 12, 14), QTime(9, 0))
{
    // Tests see no installed dictionary unless they give one.
    spelling().setFolders({});
}

namespace {

QString currentTest()
{
    const char* function = QTest::currentTestFunction();
    if (!function)
        return QString();
    const char* tag = QTest::currentDataTag();
    return tag ? QStringLiteral("%1(%2)").arg(QLatin1String(function), QString::fromUtf8(tag))
               : QStringLiteral("%1()").arg(QLatin1String(function));
}

} // namespace

FakePlatform::~FakePlatform()
{
    const QStringList unused = unusedAnswers();
    // After a failure the test may have ended early; its leftovers say nothing new.
    if (unused.isEmpty() || QTest::currentTestFailed())
        return;
    const QString now = currentTest();
    // A fixture left over by a test that stopped early can die in the next one: name the
    // test that wrote the script.
    const QString where = m_scriptedIn == now ? QString() : QStringLiteral(" in ") + m_scriptedIn;
    const QString message = QStringLiteral("scripted%1 but never asked for: %2")
                                .arg(where, unused.join(QStringLiteral("; ")));
    if (!now.isEmpty())
        fail(message);
    else
        qCritical("FakePlatform: %s", qPrintable(message)); // no test left to mark failed
}

void FakePlatform::noteScripted()
{
    m_scriptedIn = currentTest();
}

QStringList FakePlatform::unusedAnswers() const
{
    QStringList out;
    for (Button b : m_answers)
        out.append(QStringLiteral("message box answer %1").arg(buttonName(b)));
    if (m_whileBox)
        out.append(QStringLiteral("an action for the next message box"));
    if (!m_dialogs.isEmpty())
        out.append(QStringLiteral("%1 dialog handler(s)").arg(m_dialogs.size()));
    for (const QString& f : m_files)
        out.append(QStringLiteral("file answer \"%1\"").arg(f));
    for (const LaunchResult& r : m_launchAnswers)
        out.append(QStringLiteral("launch answer \"%1\"").arg(r.text()));
    return out;
}

Platform::Button FakePlatform::messageBox(QWidget* parent, const QString& caption,
                                          const QString& text, Icon icon, Buttons buttons)
{
    Button answer = Ok;
    bool answered = false;
    if (m_nested) {
        // As QMessageBox::exec(): the box waits in an event loop while the user reads it.
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            answer = answerBox(text, buttons);
            answered = true;
            loop.quit();
        });
        loop.exec();
    }
    if (!answered) // direct mode, or the loop came back at once as the application quits
        answer = answerBox(text, buttons);
    boxes.append({caption, text, icon, buttons, answer, parent});
    return answer;
}

Platform::Button FakePlatform::answerBox(const QString& text, Buttons buttons)
{
    Button answer = (buttons & No) ? No : ((buttons & Cancel) ? Cancel : Ok);
    if (m_whileBox)
        std::exchange(m_whileBox, nullptr)();
    if (m_answers.isEmpty())
        fail(QStringLiteral("unscripted message box: ") + text);
    else
        answer = m_answers.takeFirst();
    return answer;
}

int FakePlatform::runModal(QDialog* dialog)
{
    ++dialogsRun;
    if (m_dialogs.isEmpty()) {
        fail(QStringLiteral("unscripted dialog: ") + dialog->windowTitle());
        return QDialog::Rejected;
    }
    DialogHandler h = m_dialogs.takeFirst();
    // A dialog the user could not click is a frozen program.
    if (!dialog->isEnabled())
        fail(QStringLiteral("dialog shown disabled: ") + dialog->windowTitle());
    if (m_nested)
        return runHandler(dialog, h);
    dialog->show();
    const int r = h(dialog);
    dialog->hide();
    return r;
}

int FakePlatform::runHandler(QDialog* dialog, const DialogHandler& h)
{
    const QPointer<QDialog> guard(dialog);
    const QString title = dialog->windowTitle();
    bool handled = false;
    QTimer start; // local: it cannot fire after this call is over
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, dialog, [guard, &h, title, &handled] {
        handled = true;
        const int code = h(guard);
        // The handler may have ended the dialog itself, or deleted it with its owner.
        if (!guard || !guard->isVisible())
            return;
        guard->done(code);
        if (guard->isVisible()) {
            // An override of done() that keeps the dialog open would hang the test.
            fail(QStringLiteral("dialog refused to close: ") + title);
            guard->QDialog::done(code);
        }
    });
    start.start(0);
    const int r = dialog->exec();
    if (!guard) {
        fail(QStringLiteral("dialog deleted while it ran: ") + title);
        return QDialog::Rejected;
    }
    if (!handled) {
        // exec() came back at once (the application is quitting): answer without the loop.
        const int code = h(dialog);
        dialog->hide();
        return code;
    }
    return r;
}

bool FakePlatform::playSound(const QString& path)
{
    played.append(path);
    const QFileInfo fi(path);
    return !path.isEmpty() && fi.isFile() && fi.isReadable() && fi.size() > 0;
}

uint FakePlatform::notify(const QString& summary, const QString& body, const QStringList& actions)
{
    if (!notificationService)
        return 0;
    const uint handle = uint(notifications.size()) + 1;
    notifications.append({handle, summary, body, actions, false});
    return handle;
}

void FakePlatform::showDesktopWindowBelow(QWidget* window)
{
    belowShows.append({window, window->isVisible(), window->pos()});
    window->show();
}

void FakePlatform::bringDesktopWindowForward(QWidget* window)
{
    broughtForward.append(window);
    window->show();
    window->raise();
}

void FakePlatform::closeNotification(uint handle)
{
    if (handle >= 1 && handle <= uint(notifications.size()))
        notifications[int(handle) - 1].closed = true;
}

LaunchResult FakePlatform::launch(const QString& path, const QString& arguments,
                                  const QString& workingFolder)
{
    launches.append({path, arguments, workingFolder});
    return m_launchAnswers.isEmpty() ? LaunchResult::ok() : m_launchAnswers.takeFirst();
}

TrayIcon* FakePlatform::createTrayIcon(QObject* parent)
{
    m_trayIcon = new FakeTrayIcon(trayAvailable, parent);
    return m_trayIcon;
}

QString FakePlatform::nextFile(const QString& title)
{
    fileDialogTitles.append(title);
    if (m_files.isEmpty()) {
        fail(QStringLiteral("unscripted file dialog: ") + title);
        return QString();
    }
    return m_files.takeFirst();
}

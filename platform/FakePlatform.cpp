#include "platform/FakePlatform.h"

#include <QDialog>
#include <QFileInfo>
#include <QTest>

#include <utility>

FakePlatform::FakePlatform(QObject* parent)
    : Platform(parent), m_now(QDate(2026, 12, 14), QTime(9, 0))
{
}

Platform::Button FakePlatform::messageBox(QWidget*, const QString& caption, const QString& text,
                                          Icon icon, Buttons buttons)
{
    Button answer = (buttons & No) ? No : ((buttons & Cancel) ? Cancel : Ok);
    if (m_whileBox)
        std::exchange(m_whileBox, nullptr)();
    if (m_answers.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unscripted message box: ") + text), __FILE__,
                     __LINE__);
    } else {
        answer = m_answers.takeFirst();
    }
    boxes.append({caption, text, icon, buttons, answer});
    return answer;
}

int FakePlatform::runModal(QDialog* dialog)
{
    ++dialogsRun;
    if (m_dialogs.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unscripted dialog: ") + dialog->windowTitle()),
                     __FILE__, __LINE__);
        return QDialog::Rejected;
    }
    DialogHandler h = m_dialogs.takeFirst();
    // A dialog the user could not click is a frozen program.
    if (!dialog->isEnabled())
        QTest::qFail(qPrintable(QStringLiteral("dialog shown disabled: ") + dialog->windowTitle()),
                     __FILE__, __LINE__);
    dialog->show();
    const int r = h(dialog);
    dialog->hide();
    return r;
}

bool FakePlatform::playSound(const QString& path)
{
    played.append(path);
    const QFileInfo fi(path);
    return !path.isEmpty() && fi.isFile() && fi.isReadable() && fi.size() > 0;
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
        QTest::qFail(qPrintable(QStringLiteral("unscripted file dialog: ") + title), __FILE__,
                     __LINE__);
        return QString();
    }
    return m_files.takeFirst();
}

#include "memoboards/LoadingDlg.h"

#include "controls/DialogUnits.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace {

// Often enough for a smooth bar, rare enough that 3,000 records cost next to nothing.
constexpr qint64 kRefreshMs = 50;

} // namespace

CLoadingDlg::CLoadingDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Padlark"));
    setModal(false);
    const QFontMetrics fm(font());

    m_pText = new QLabel(QStringLiteral("Loading "), this);
    m_pText->setObjectName(QString::number(IDC_TEXT));
    m_pText->setTextFormat(Qt::PlainText); // a memoboard name is never markup
    m_pText->setGeometry(dialogRect(fm, 5, 8, 178, 8).adjusted(0, 0, 0, fm.height() / 2));

    m_pProgress = new QProgressBar(this);
    m_pProgress->setObjectName(QString::number(IDC_PROGRESS));
    m_pProgress->setTextVisible(false);
    m_pProgress->setGeometry(dialogRect(fm, 6, 26, 171, 12));

    setFixedSize(dialogRect(fm, 0, 0, 186, 58).size());
}

void CLoadingDlg::Step()
{
    if (m_bFirst) {
        m_bFirst = false;
        m_pProgress->setRange(0, qMax(0, m_nTotal));
        m_pProgress->setValue(0);
        m_pText->setText(QStringLiteral("Loading ") + m_strTitle + QStringLiteral("..."));
    } else {
        m_pProgress->setValue(qMin(m_pProgress->value() + 1, m_pProgress->maximum()));
    }
    keepPainted();
}

void CLoadingDlg::keepPainted()
{
    if (!isVisible())
        return;
    if (m_sinceRefresh.isValid() && m_sinceRefresh.elapsed() < kRefreshMs)
        return;
    m_sinceRefresh.start();
    // Only what the window system needs to map and paint us: no input, no timers, no
    // sockets, so nothing else in the program runs in the middle of a load.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::ExcludeSocketNotifiers |
                                    QEventLoop::X11ExcludeTimers);
}

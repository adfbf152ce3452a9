#include "memoboards/FindBar.h"

#include "controls/DialogUnits.h"
#include "memoboards/FindTarget.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

CFindBar::CFindBar(FindTarget* target, QWidget* parent) : QWidget(parent), m_pTarget(target)
{
    const QFontMetrics fm(font());

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    QRect r = dialogRect(fm, 3, 1, 1, 14);
    line->setGeometry(r.x(), r.y(), 2, r.height());

    // The grey block behind the text box reads as its shadow.
    auto* shadow = new QFrame(this);
    shadow->setAutoFillBackground(true);
    QPalette pal = shadow->palette();
    pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    shadow->setPalette(pal);
    shadow->setGeometry(dialogRect(fm, 14, 2, 81, 11));

    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(QString::number(IDC_FIND_EDIT));
    m_pEdit->setGeometry(dialogRect(fm, 12, 1, 81, 10));
    // No label beside it in the toolbar row: the name says what it is for.
    m_pEdit->setAccessibleName(QStringLiteral("Text to find"));

    m_pFindButton = new QPushButton(QStringLiteral("Find"), this);
    m_pFindButton->setObjectName(QString::number(IDC_FIND_BUTTON));
    m_pFindButton->setDefault(true);
    m_pFindButton->setGeometry(dialogRect(fm, 101, 1, 46, 11));

    connect(m_pFindButton, &QPushButton::clicked, this, &CFindBar::find);
    // A plain widget has no default button: Enter in the text presses it here.
    connect(m_pEdit, &QLineEdit::returnPressed, m_pFindButton, &QPushButton::click);

    setFixedSize(dialogRect(fm, 0, 0, 156, 16).size());
}

void CFindBar::focusEdit()
{
    m_pEdit->setFocus(Qt::ShortcutFocusReason);
    m_pEdit->selectAll();
}

void CFindBar::find()
{
    m_pEdit->selectAll();
    const QString text = m_pEdit->text().trimmed();
    if (text.isEmpty() || !m_pTarget)
        return;
    // Case matters here even though the notes ignore it: a new spelling starts at note 1.
    if (text != m_pTarget->findText())
        m_pTarget->resetFindPosition();
    m_pTarget->setFindText(text);
    m_pTarget->searchStep();
}

void CFindBar::keyPressEvent(QKeyEvent* event)
{
    // Escape in the bar does nothing, and must not reach the window either.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/FindBar.h"

#include "controls/DialogUnits.h"
#include "memoboards/FindTarget.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

FindBar::FindBar(FindTarget* target, QWidget* parent) : QWidget(parent), m_target(target)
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

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QString::number(IDC_FIND_EDIT));
    m_edit->setGeometry(dialogRect(fm, 12, 1, 81, 10));
    // No label beside it in the toolbar row: the name says what it is for.
    m_edit->setAccessibleName(QStringLiteral("Text to find"));

    m_findButton = new QPushButton(QStringLiteral("Find"), this);
    m_findButton->setObjectName(QString::number(IDC_FIND_BUTTON));
    m_findButton->setDefault(true);
    m_findButton->setGeometry(dialogRect(fm, 101, 1, 46, 11));

    connect(m_findButton, &QPushButton::clicked, this, &FindBar::find);
    // A plain widget has no default button: Enter in the text presses it here.
    connect(m_edit, &QLineEdit::returnPressed, m_findButton, &QPushButton::click);

    setFixedSize(dialogRect(fm, 0, 0, 156, 16).size());
}

void FindBar::focusEdit()
{
    m_edit->setFocus(Qt::ShortcutFocusReason);
    m_edit->selectAll();
}

void FindBar::find()
{
    m_edit->selectAll();
    const QString text = m_edit->text().trimmed();
    if (text.isEmpty() || !m_target)
        return;
    // Case matters here even though the notes ignore it: a new spelling starts at note 1.
    if (text != m_target->findText())
        m_target->resetFindPosition();
    m_target->setFindText(text);
    m_target->searchStep();
}

void FindBar::keyPressEvent(QKeyEvent* event)
{
    // Escape in the bar does nothing, and must not reach the window either.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

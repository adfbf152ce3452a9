// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/FindBar.h"

#include "memoboards/FindTarget.h"
#include "memoboards/ShadowBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

FindBar::FindBar(FindTarget* target, QWidget* parent) : QWidget(parent), m_target(target)
{
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);

    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("findText"));
    m_edit->setMinimumWidth(fontMetrics().averageCharWidth() * 20);
    // No label beside it in the toolbar row: the name says what it is for.
    m_edit->setAccessibleName(tr("Text to find"));

    m_findButton = new QPushButton(tr("Find"), this);
    m_findButton->setObjectName(QStringLiteral("find"));
    m_findButton->setDefault(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(line);
    layout->addSpacing(fontMetrics().averageCharWidth() * 2);
    layout->addLayout(ShadowBox::around(m_edit));
    layout->addSpacing(fontMetrics().averageCharWidth());
    layout->addWidget(m_findButton);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    connect(m_findButton, &QPushButton::clicked, this, &FindBar::find);
    // A plain widget has no default button: Enter in the text presses it here.
    connect(m_edit, &QLineEdit::returnPressed, m_findButton, &QPushButton::click);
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

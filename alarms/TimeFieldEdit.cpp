// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarms/TimeFieldEdit.h"

#include "alarms/AlarmRules.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

TimeFieldEdit::TimeFieldEdit(QWidget* parent) : QLineEdit(parent)
{
    // Read-only keeps out typing, pasting, dropping and input methods alike; setText() still
    // works for the steps. The context menu would offer Paste and Delete.
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAccessibleDescription(tr("Up and Down arrow keys change the value"));
}

void TimeFieldEdit::setRange(int min, int max)
{
    m_min = min;
    m_max = max;
}

void TimeFieldEdit::setLimit(int n)
{
    m_limit = n;
    setMaxLength(qMax(1, n));
}

void TimeFieldEdit::setField(int start, int end)
{
    m_selStart = start;
    m_selEnd = end;
}

int TimeFieldEdit::value() const
{
    const QString s = text().mid(m_selStart, m_selEnd - m_selStart);
    int value = 0;
    for (const QChar c : s) {
        if (!c.isDigit() || c.unicode() > '9')
            break;
        if (value > 99999999)
            break; // no field is that long; a text never overflows the int
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

QString TimeFieldEdit::fieldText() const
{
    return text().mid(m_selStart, m_selEnd - m_selStart).trimmed();
}

void TimeFieldEdit::selectField()
{
    const int len = int(text().size());
    const int start = qBound(0, m_selStart, len);
    const int end = qBound(start, m_selEnd, len);
    setSelection(start, end - start);
}

void TimeFieldEdit::step(bool up)
{
    const QString t = text();
    QString field;
    if (m_amPm) {
        // The 24-hour marker reads "Hrs": there is nothing to swap.
        const QString now = fieldText();
        if (now == AlarmRules::amText())
            field = AlarmRules::pmText();
        else if (now == AlarmRules::pmText())
            field = AlarmRules::amText();
        else
            return;
        field = field.leftJustified(m_selEnd - m_selStart, u' ', true);
    } else {
        const int v = value();
        int next;
        if (up)
            next = (v >= m_max || v < m_min) ? m_min : v + 1;
        else
            next = (v <= m_min || v > m_max) ? m_max : v - 1;
        field = QStringLiteral("%1").arg(next, qMax(0, m_selEnd - m_selStart), 10, QChar(u'0'));
    }
    setText(t.left(m_selStart) + field + t.mid(m_selEnd));
    selectField();
    emit stepped();
}

void TimeFieldEdit::keyPressEvent(QKeyEvent* e)
{
    selectField();
    switch (e->key()) {
    case Qt::Key_Up: step(true); break;
    case Qt::Key_Down: step(false); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // The dialog's own keys: Enter presses the default button, Escape cancels.
        e->ignore();
        return;
    default: break; // Delete, Home, End, Left, Right and digits change nothing
    }
    e->accept();
}

void TimeFieldEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    selectField();
}

void TimeFieldEdit::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
    selectField();
}

void TimeFieldEdit::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
    selectField();
}

void TimeFieldEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(e);
    selectField();
}

void TimeFieldEdit::mouseMoveEvent(QMouseEvent* e)
{
    // A drag would select part of the field or its decoration.
    e->accept();
}

void TimeFieldEdit::inputMethodEvent(QInputMethodEvent* e)
{
    e->ignore();
}

void TimeFieldEdit::wheelEvent(QWheelEvent* e)
{
    e->ignore();
}

void TimeFieldEdit::setWidestText(const QString& text)
{
    m_widest = text;
    updateGeometry();
}

QSize TimeFieldEdit::sizeHint() const
{
    if (m_widest.isEmpty())
        return QLineEdit::sizeHint();
    const QMargins m = textMargins();
    // A few pixels for the edit's own inner margins and the cursor.
    return {fontMetrics().horizontalAdvance(m_widest) + m.left() + m.right() + 6,
            fontMetrics().height() + m.top() + m.bottom() + 2};
}

SpinArrows::SpinArrows(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto make = [this](Qt::ArrowType arrow) {
        auto* b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setAutoRaise(false);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return b;
    };
    m_up = make(Qt::UpArrow);
    m_down = make(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, [this] { stepFocused(true); });
    connect(m_down, &QToolButton::clicked, this, [this] { stepFocused(false); });
}

bool SpinArrows::stepFocused(bool up)
{
    for (TimeFieldEdit* f : m_fields) {
        // The window's focus child, even while another window is active.
        if (f->window()->focusWidget() == f) {
            f->step(up);
            return true;
        }
    }
    return false;
}

QSize SpinArrows::sizeHint() const
{
    const int line = fontMetrics().height();
    return {std::max(12, line * 4 / 5), line + 4};
}

void SpinArrows::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

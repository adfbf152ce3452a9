#include "alarms/TimeFieldEdit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

CTimeFieldEdit::CTimeFieldEdit(QWidget* parent) : QLineEdit(parent)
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

void CTimeFieldEdit::SetRange(int min, int max)
{
    m_nMin = min;
    m_nMax = max;
}

void CTimeFieldEdit::SetLimit(int n)
{
    m_nLimit = n;
    setMaxLength(qMax(1, n));
}

void CTimeFieldEdit::SetField(int start, int end)
{
    m_nSelStart = start;
    m_nSelEnd = end;
}

int CTimeFieldEdit::GetValue() const
{
    const QString s = text().mid(m_nSelStart, m_nSelEnd - m_nSelStart);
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

QString CTimeFieldEdit::FieldText() const
{
    return text().mid(m_nSelStart, m_nSelEnd - m_nSelStart).trimmed();
}

void CTimeFieldEdit::SelectField()
{
    const int len = int(text().size());
    const int start = qBound(0, m_nSelStart, len);
    const int end = qBound(start, m_nSelEnd, len);
    setSelection(start, end - start);
}

void CTimeFieldEdit::Step(bool up)
{
    const QString t = text();
    QString field;
    if (m_bAmPm) {
        // The 24-hour marker reads "Hrs": there is nothing to swap.
        const QString now = FieldText();
        if (now == QLatin1String("AM"))
            field = QStringLiteral("PM");
        else if (now == QLatin1String("PM"))
            field = QStringLiteral("AM");
        else
            return;
        field = field.leftJustified(m_nSelEnd - m_nSelStart, u' ', true);
    } else {
        const int v = GetValue();
        int next;
        if (up)
            next = (v >= m_nMax || v < m_nMin) ? m_nMin : v + 1;
        else
            next = (v <= m_nMin || v > m_nMax) ? m_nMax : v - 1;
        field = QStringLiteral("%1").arg(next, qMax(0, m_nSelEnd - m_nSelStart), 10, QChar(u'0'));
    }
    setText(t.left(m_nSelStart) + field + t.mid(m_nSelEnd));
    SelectField();
    emit stepped();
}

void CTimeFieldEdit::keyPressEvent(QKeyEvent* e)
{
    SelectField();
    switch (e->key()) {
    case Qt::Key_Up: Step(true); break;
    case Qt::Key_Down: Step(false); break;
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

void CTimeFieldEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    SelectField();
}

void CTimeFieldEdit::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QLineEdit::mousePressEvent(e);
    SelectField();
}

void CTimeFieldEdit::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
    SelectField();
}

void CTimeFieldEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseDoubleClickEvent(e);
    SelectField();
}

void CTimeFieldEdit::mouseMoveEvent(QMouseEvent* e)
{
    // A drag would select part of the field or its decoration.
    e->accept();
}

void CTimeFieldEdit::inputMethodEvent(QInputMethodEvent* e)
{
    e->ignore();
}

void CTimeFieldEdit::wheelEvent(QWheelEvent* e)
{
    e->ignore();
}

CSpinArrows::CSpinArrows(QWidget* parent) : QWidget(parent)
{
    auto make = [this](Qt::ArrowType arrow) {
        auto* b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setAutoRaise(false);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        return b;
    };
    m_pUp = make(Qt::UpArrow);
    m_pDown = make(Qt::DownArrow);
    connect(m_pUp, &QToolButton::clicked, this, [this] { StepFocused(true); });
    connect(m_pDown, &QToolButton::clicked, this, [this] { StepFocused(false); });
}

bool CSpinArrows::StepFocused(bool up)
{
    for (CTimeFieldEdit* f : m_fields) {
        // The window's focus child, even while another window is active.
        if (f->window()->focusWidget() == f) {
            f->Step(up);
            return true;
        }
    }
    return false;
}

void CSpinArrows::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    const int half = height() / 2;
    m_pUp->setGeometry(0, 0, width(), half);
    m_pDown->setGeometry(0, half, width(), height() - half);
}

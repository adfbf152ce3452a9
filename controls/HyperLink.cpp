// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/HyperLink.h"

#include "platform/Platform.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QUrl>

// Shows text as a link and opens its address on a left click, an unmodified Enter or Space, or an
// assistive tool's press action. These routes all end in activate(), which has openLink() try the
// address, then either marks the link visited and emits opened(), or beeps and shows a message.
// The setters change the state paintEvent() draws from, and fitToText() resizes the control after
// setLink(), setFitToText() or a font change.
const QColor HyperLink::kLinkColor(0, 0, 238);
const QColor HyperLink::kVisitedColor(85, 26, 139);

namespace {

// Room around the text for the focus frame, so that it never touches the letters.
constexpr int kPadX = 2;
constexpr int kPadY = 1;

// What screen readers see: a link named by its text that can be pressed.
class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(HyperLink* w) : QAccessibleWidget(w, QAccessible::Link) {}

    // Name and description set on the widget win; the shown text and the address are only
    // fallbacks.
    QString text(QAccessible::Text t) const override
    {
        auto* w = static_cast<HyperLink*>(widget());
        switch (t) {
        case QAccessible::Name:
            return w->accessibleName().isEmpty() ? w->text() : w->accessibleName();
        case QAccessible::Description:
            return w->accessibleDescription().isEmpty() ? w->link() : w->accessibleDescription();
        case QAccessible::Value: return w->link();
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        s.traversed = static_cast<HyperLink*>(widget())->isVisited();
        return s;
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<HyperLink*>(widget())->activate();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* linkFactory(const QString& className, QObject* object)
{
    // Qt offers the object's own class name first, then those of its base classes, so a subclass
    // can still arrive here under this name.
    if (className == QLatin1String("HyperLink") && object && object->isWidgetType())
        return new AccessibleLink(static_cast<HyperLink*>(object));
    return nullptr;
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(linkFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

HyperLink::HyperLink(Platform& platform, QWidget* parent)
    : HyperLink(platform, QString(), parent)
{
}

HyperLink::HyperLink(Platform& platform, const QString& text, QWidget* parent)
    : QLabel(text, parent), m_platform(platform)
{
    installAccessibleFactory();
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    // fitToText() adds this same padding to the measured text, so the two must stay in step or the
    // text no longer fits its contents rectangle.
    setContentsMargins(kPadX, kPadY, kPadX, kPadY);
}

void HyperLink::setLink(const QString& link)
{
    m_link = link;
    // Text already present is kept. A second call on a link that began empty therefore changes the
    // address and tooltip but still shows the first address.
    if (text().isEmpty())
        setText(link);
    setToolTip(link);
    fitToText();
    update();
}

void HyperLink::setLinkColors(const QColor& link, const QColor& visited)
{
    m_linkColor = link;
    m_visitedColor = visited;
    update();
}

void HyperLink::markVisited(bool visited)
{
    m_visited = visited;
    update();
}

void HyperLink::setUnderlined(bool underline)
{
    m_underline = underline;
    update();
}

void HyperLink::setFitToText(bool fit)
{
    m_fitToText = fit;
    fitToText();
}

// Shrinks or grows the control around its text while the alignment's anchor stays put. With left
// 10, width 100 and a needed width of 40, centring moves left to 10 + (100 - 40) / 2 = 40. Right
// alignment gives 109 + 1 - 40 = 70, because QRect::right() is the last pixel inside. Otherwise
// the left edge stays.
void HyperLink::fitToText()
{
    if (!m_fitToText || text().isEmpty())
        return;
    const QFontMetrics fm(font());
    const int w = fm.horizontalAdvance(text()) + 2 * kPadX;
    const int h = fm.height() + 2 * kPadY;
    QRect r = geometry();
    const Qt::Alignment a = alignment();
    if (a & Qt::AlignVCenter)
        r.setTop(r.top() + (r.height() - h) / 2);
    // setTop() and setLeft() move one edge and so change the size, which is why height and width
    // are set after them.
    r.setHeight(h);
    if (a & Qt::AlignHCenter)
        r.setLeft(r.left() + (r.width() - w) / 2);
    else if (a & Qt::AlignRight)
        r.setLeft(r.right() + 1 - w);
    r.setWidth(w);
    setGeometry(r);
}

void HyperLink::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont f = font();
    f.setUnderline(m_underline);
    p.setFont(f);
    p.setPen(currentColor());
    // The text keeps inside the padding, while the focus frame below takes the full rectangle.
    const QRect inner = contentsRect();
    p.drawText(inner, int(alignment()) | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = rect();
        opt.backgroundColor = palette().color(backgroundRole());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
}

void HyperLink::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        m_pressed = true;
        e->accept();
        return;
    }
    QLabel::mousePressEvent(e);
}

void HyperLink::mouseReleaseEvent(QMouseEvent* e)
{
    // A click needs a left press that began here and a left release still inside; dragging off
    // before letting go cancels it.
    const bool click =
        m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    // Any button's release ends the pending press, and it is cleared before activate() can open a
    // message box.
    m_pressed = false;
    if (click) {
        e->accept();
        activate();
        return;
    }
    QLabel::mouseReleaseEvent(e);
}

void HyperLink::keyPressEvent(QKeyEvent* e)
{
    // Enter on the number pad carries KeypadModifier, so that one is let through; combinations
    // such as Ctrl+Enter go to QLabel.
    if (!e->modifiers() || e->modifiers() == Qt::KeypadModifier) {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            e->accept();
            activate();
            return;
        default: break;
        }
    }
    QLabel::keyPressEvent(e);
}

void HyperLink::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        fitToText();
}

void HyperLink::activate()
{
    // Without an address nothing happens: no beep, no message and no signal.
    if (m_link.isEmpty())
        return;
    if (openLink(m_link)) {
        // Marked before the signal, so slots of opened() already see isVisited() as true.
        markVisited(true);
        emit opened(m_link);
        return;
    }
    m_platform.beep();
    // The desktop only says whether something opened the address: report it as having no
    // application that handles it.
    showOpenError(LaunchResult::failed(LaunchResult::Error::NoApplication));
}

bool HyperLink::openLink(const QString& address)
{
    // Strict parsing turns a malformed address into an invalid URL instead of repairing it, so it
    // fails here without reaching the platform. Neither outcome changes the visited state;
    // activate() does that.
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && m_platform.openUrl(url);
}

void HyperLink::showOpenError(const LaunchResult& result)
{
    m_platform.messageBox(window(), Platform::appCaption(),
                          tr("Unable to open hyperlink:\n\n%1").arg(result.text()),
                          Platform::Icon::Warning, Platform::Ok);
}

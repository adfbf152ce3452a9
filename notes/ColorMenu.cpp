// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/ColorMenu.h"

#include "notes/Palette.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

// Sizes and paints the swatches: every item a bare rectangle of its colour, framed in the
// inverted colour while it is the active one. Only this menu uses it.
class SwatchStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        if (type == CT_MenuItem)
            return {ColorMenu::kItemWidth, ColorMenu::kItemHeight};
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        // A thin frame and a one-pixel gap: the swatches make the menu.
        switch (metric) {
        case PM_MenuPanelWidth:
        case PM_MenuHMargin:
        case PM_MenuVMargin: return 1;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element != CE_MenuItem) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        auto* menu = qobject_cast<const QMenu*>(widget);
        const QAction* action = menu ? menu->actionAt(option->rect.center()) : nullptr;
        const int index = ColorMenu::colorOf(action);
        if (index < 0) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QColor c = Palette::color(index);
        const QRect r = option->rect;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->fillRect(r, c);
        if (option->state & State_Selected) {
            const QColor inverted(255 - c.red(), 255 - c.green(), 255 - c.blue());
            painter->setPen(inverted);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(r.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }
};

} // namespace

ColorMenu::ColorMenu(QWidget* parent) : QMenu(parent)
{
    auto* style = new SwatchStyle;
    style->setParent(this);
    setStyle(style);
    connect(this, &QMenu::triggered, this, [this](QAction* action) {
        // Triggers from submenus bubble up here too; only our own swatches count.
        if (action->parent() != this)
            return;
        const int index = colorOf(action);
        if (index >= 0)
            emit colorChosen(index);
    });
}

void ColorMenu::appendColorItems()
{
    for (int i = 0; i < Palette::kCount; ++i) {
        // The name is never drawn; it serves accessibility tools.
        QAction* a = addAction(Palette::name(i));
        a->setData(i);
        a->setIconVisibleInMenu(false);
    }
}

int ColorMenu::colorOf(const QAction* action)
{
    if (!action || !qobject_cast<const ColorMenu*>(action->parent()))
        return -1;
    bool ok = false;
    const int index = action->data().toInt(&ok);
    return ok && Palette::isValid(index) ? index : -1;
}


// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

// The pop-up of the 16 palette colours, shown as swatches. Each action carries its palette
// index 0..15 in QAction::data.
class ColorMenu : public QMenu {
    Q_OBJECT
public:
    static constexpr int kItemWidth = 25;
    static constexpr int kItemHeight = 12;

    explicit ColorMenu(QWidget* parent = nullptr);

    // Appends one swatch per palette colour, in palette order.
    void appendColorItems();

    // The palette colour of an action of this menu, or -1.
    static int colorOf(const QAction* action);

signals:
    // A swatch was chosen: the palette index 0..15.
    void colorChosen(int index);
};

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMenu>

// The pop-up of the 16 palette colours, shown as swatches. Its actions carry the command
// ids 1..16 (QAction::data) for the colours 0..15, like every other menu command.
class ColorMenu : public QMenu {
    Q_OBJECT
public:
    static constexpr int kItemWidth = 25;
    static constexpr int kItemHeight = 12;

    explicit ColorMenu(QWidget* parent = nullptr);

    // Appends one swatch per palette colour, command i + 1 for colour i.
    void appendColorItems();

    // Turns the action of menu (or of one of its submenus) with the given command id into
    // an item that opens colorMenu, keeping its text. False when there is no such action.
    static bool attachAsSubmenu(QMenu* menu, int commandId, ColorMenu* colorMenu);

    // The palette colour of an action of this menu, or -1.
    static int colorOf(const QAction* action);

signals:
    // A swatch was chosen: the palette index 0..15.
    void colorChosen(int index);
};

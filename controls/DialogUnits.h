// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QString>

// Dialog units to pixels from the font's average character size: a horizontal unit is a
// quarter of the average character width, a vertical one an eighth of the line height.
inline QRect dialogRect(const QFontMetrics& fm, int x, int y, int w, int h)
{
    const int baseX = (fm.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           26 +
                       1) /
                      2;
    const int baseY = fm.height();
    auto mx = [baseX](int v) { return (v * baseX + 2) / 4; };
    auto my = [baseY](int v) { return (v * baseY + 4) / 8; };
    return QRect(mx(x), my(y), mx(w), my(h));
}

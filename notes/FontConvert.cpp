// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/FontConvert.h"

#include "notes/NoteRecord.h"
#include "settings/Settings.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace FontConvert {

namespace {
constexpr int kDefaultDpi = 96;
constexpr int kMaxPixels = 1000; // a damaged height never asks for a giant font
} // namespace

QFont toQFont(const FontRecord& lf, int dpiY)
{
    if (dpiY <= 0)
        dpiY = kDefaultDpi;
    QFont f(RecordText::decode(QByteArray(lf.faceName, int(lf.faceNameLength()))));
    // 0 means "default size"; a positive height is a cell height, near enough the same.
    qint64 px = lf.height == 0 ? 13 : std::llabs(qint64(lf.height));
    // Height -13 at 96 dpi gives 13 * 72 / 96 = 9.75 points; height -5000 is held to 1000 pixels,
    // 750 points.
    px = std::clamp<qint64>(px, 1, kMaxPixels);
    f.setPointSizeF(double(px) * 72.0 / dpiY);
    // Zero or negative means no weight was set and becomes 400; larger values are held to QFont's
    // limit of 1000.
    const int weight = lf.weight <= 0 ? 400 : qBound(1, int(lf.weight), 1000);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(lf.italic != 0);
    f.setUnderline(lf.underline != 0);
    f.setStrikeOut(lf.strikeOut != 0);
    return f;
}

FontRecord fromQFont(const QFont& font, int dpiY, const FontRecord& base)
{
    if (dpiY <= 0)
        dpiY = kDefaultDpi;
    FontRecord lf = base;
    // QFont reports a pixel size of -1 when it was set in points, so points are converted instead:
    // 9.75 at 96 dpi gives -13 again, undoing toQFont.
    if (font.pixelSize() > 0)
        lf.height = -font.pixelSize();
    else
        lf.height = -int(std::lround(font.pointSizeF() * dpiY / 72.0));
    lf.weight = font.weight();
    lf.italic = font.italic() ? 1 : 0;
    lf.underline = font.underline() ? 1 : 0;
    lf.strikeOut = font.strikeOut() ? 1 : 0;
    // One byte less than the field, so a terminating zero always remains.
    const QByteArray face =
        Settings::cutUtf8(font.family().toUtf8(), int(sizeof lf.faceName) - 1);
    // Clears the name copied from base, whose tail would otherwise follow a shorter new one.
    memset(lf.faceName, 0, sizeof lf.faceName);
    memcpy(lf.faceName, face.constData(), size_t(face.size()));
    return lf;
}

} // namespace FontConvert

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

QFont toQFont(const LOGFONTA& lf, int dpiY)
{
    if (dpiY <= 0)
        dpiY = kDefaultDpi;
    QFont f(RecordText::decode(QByteArray(lf.lfFaceName, int(lf.faceNameLength()))));
    // 0 means "default size"; a positive height is a cell height, near enough the same.
    qint64 px = lf.lfHeight == 0 ? 13 : std::llabs(qint64(lf.lfHeight));
    px = std::clamp<qint64>(px, 1, kMaxPixels);
    f.setPointSizeF(double(px) * 72.0 / dpiY);
    const int weight = lf.lfWeight <= 0 ? 400 : qBound(1, int(lf.lfWeight), 1000);
    f.setWeight(QFont::Weight(weight));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    return f;
}

LOGFONTA fromQFont(const QFont& font, int dpiY, const LOGFONTA& base)
{
    if (dpiY <= 0)
        dpiY = kDefaultDpi;
    LOGFONTA lf = base;
    if (font.pixelSize() > 0)
        lf.lfHeight = -font.pixelSize();
    else
        lf.lfHeight = -int(std::lround(font.pointSizeF() * dpiY / 72.0));
    lf.lfWeight = font.weight();
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    const QByteArray face =
        Settings::cutUtf8(font.family().toUtf8(), int(sizeof lf.lfFaceName) - 1);
    memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    memcpy(lf.lfFaceName, face.constData(), size_t(face.size()));
    return lf;
}

} // namespace FontConvert

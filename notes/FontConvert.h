// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/FontRecord.h"

#include <QFont>

// FontRecord <-> QFont. A negative height is the character height in pixels at the screen's
// vertical dpi; weights share one scale (400 normal, 700 bold).
namespace FontConvert {

QFont toQFont(const FontRecord& lf, int dpiY);

// Fields a QFont does not describe (width, escapement, character set, precision, quality)
// are kept from base.
FontRecord fromQFont(const QFont& font, int dpiY, const FontRecord& base);

} // namespace FontConvert

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>

// The banner of the alarm dialogs: an alarm clock and a word on the light band.
QPixmap alarmBannerPixmap(const QSize& size, qreal dpr, const QFont& baseFont,
                          const QString& words);

// The word the alarm banners show.
QString alarmBannerText();

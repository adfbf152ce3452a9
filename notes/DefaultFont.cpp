// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/DefaultFont.h"

#include "notes/NoteRecord.h"
#include "notes/Palette.h"
#include "settings/Settings.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>
#include <cstring>

namespace DefaultFont {

namespace {
constexpr int kDefaultDpi = 96;
}

QString fileName()
{
    return QStringLiteral("zbkfnt.zbx");
}

QString path()
{
    return Settings::localFile(fileName());
}

FontRecord builtIn()
{
    FontRecord lf = {};
    lf.height = -13;
    lf.weight = 400;
    lf.charSet = 0;           // ANSI_CHARSET
    lf.pitchAndFamily = 0x22; // VARIABLE_PITCH | FF_SWISS
    const char face[] = "DejaVu Sans";
    memcpy(lf.faceName, face, sizeof face);
    return lf;
}

FontRecord read()
{
    QFile f(path());
    if (!f.open(QIODevice::ReadOnly))
        return builtIn();
    return fromBytes(f.read(qint64(sizeof(FontRecord))));
}

FontRecord fromBytes(const QByteArray& bytes)
{
    FontRecord lf;
    if (bytes.size() < qsizetype(sizeof lf))
        return builtIn();
    memcpy(&lf, bytes.constData(), sizeof lf);
    return lf;
}

bool write(const FontRecord& lf, QString* error)
{
    return AtomicFile::replace(path(), reinterpret_cast<const char*>(&lf), qint64(sizeof lf),
                               error);
}

int mulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const long long p = static_cast<long long>(a) * b;
    const long long q = std::llabs(p) / std::llabs(static_cast<long long>(c));
    const long long r = std::llabs(p) % std::llabs(static_cast<long long>(c));
    long long v = q + (2 * r >= std::llabs(static_cast<long long>(c)) ? 1 : 0);
    if ((p < 0) != (c < 0))
        v = -v;
    if (v > 0x7fffffffLL || v < -0x7fffffffLL)
        return -1;
    return int(v);
}

int pointSize(const FontRecord& lf, int dpiY)
{
    // A positive height (a cell height from a hand-made file) would give a negative size;
    // the magnitude is what the user means.
    const int h = lf.height == INT32_MIN ? INT32_MAX : std::abs(lf.height);
    return mulDiv(h, 72, dpiY > 0 ? dpiY : kDefaultDpi);
}

int32_t heightForPointSize(int points, int dpiY)
{
    return -mulDiv(points, dpiY > 0 ? dpiY : kDefaultDpi, 72);
}

QString describe(const FontRecord& lf, int fontColor, int dpiY)
{
    QString s = RecordText::decode(QByteArray(lf.faceName, int(lf.faceNameLength())));
    //: A font's face and size in points, as in "DejaVu Sans 10 pts".
    s = QCoreApplication::translate("DefaultFont", "%1 %2 pts")
            .arg(s, QString::number(pointSize(lf, dpiY)));
    if (lf.weight == 700)
        //: A font style in the list after the size.
        s += QLatin1Char(' ') + QCoreApplication::translate("DefaultFont", "Bold");
    if (lf.italic)
        s += QLatin1Char(' ') + QCoreApplication::translate("DefaultFont", "Italic");
    if (lf.underline)
        s += QLatin1Char(' ') + QCoreApplication::translate("DefaultFont", "Underline");
    if (lf.strikeOut)
        s += QLatin1Char(' ') + QCoreApplication::translate("DefaultFont", "StrikeOut");
    //: Followed by a colour name; empty when the colour is outside the palette.
    s += QLatin1Char(' ') +
         QCoreApplication::translate("DefaultFont", "Color:%1").arg(Palette::name(fontColor));
    return s;
}

} // namespace DefaultFont

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The default font file ("zbkfnt.zbx") and the font inside every note record, as the
// preferences page and the note windows read them. After the 60 bytes of the file come two
// bytes for the screen's dpi and one for the font colour.
#include "FuzzCheck.h"

#include "notes/DefaultFont.h"
#include "notes/FontConvert.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Fonts need an application; it lives as long as the process.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz_fontfile";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const FontRecord lf = DefaultFont::fromBytes(bytes);
    if (size < sizeof(FontRecord)) {
        const FontRecord builtIn = DefaultFont::builtIn();
        FUZZ_CHECK(memcmp(&lf, &builtIn, sizeof lf) == 0);
        return 0;
    }
    FUZZ_CHECK(memcmp(&lf, data, sizeof lf) == 0);
    const int dpi = size >= 62 ? data[60] | (data[61] << 8) : 96;
    const int color = size >= 63 ? int(int8_t(data[62])) : 12;

    FUZZ_CHECK(lf.faceNameLength() <= sizeof lf.faceName);
    DefaultFont::describe(lf, color, dpi);
    const int points = DefaultFont::pointSize(lf, dpi);
    FUZZ_CHECK(points >= -1);
    DefaultFont::heightForPointSize(points, dpi);

    // Through a Qt font and back, as a note's font is shown and then saved again: the height
    // is the one the window used, every flag stays, and the face name ends inside its field.
    const QFont font = FontConvert::toQFont(lf, dpi);
    const FontRecord back = FontConvert::fromQFont(font, dpi, lf);
    const long long px = lf.height == 0 ? 13 : std::llabs((long long)lf.height);
    FUZZ_CHECK(back.height == -std::clamp<long long>(px, 1, 1000));
    FUZZ_CHECK(back.weight == (lf.weight <= 0 ? 400 : std::clamp(lf.weight, 1, 1000)));
    FUZZ_CHECK(back.italic == (lf.italic != 0) && back.underline == (lf.underline != 0) &&
               back.strikeOut == (lf.strikeOut != 0));
    FUZZ_CHECK(back.faceNameLength() < sizeof back.faceName);
    FUZZ_CHECK(memcmp(&back.width, &lf.width, 12) == 0); // width, escapement, orientation
    FUZZ_CHECK(memcmp(&back.charSet, &lf.charSet, 5) == 0); // character set .. pitch
    return 0;
}

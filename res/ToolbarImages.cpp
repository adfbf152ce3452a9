// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/ToolbarImages.h"

#include <QPainter>

#include <initializer_list>

namespace {

// One colour per letter; '.' is transparent. Pixel maps keep the images crisp at 16 x 15.
QColor colorOf(char c)
{
    switch (c) {
    case 'k': return QColor(0x3C, 0x3C, 0x3C); // outline
    case 'y': return QColor(0xFF, 0xE8, 0x66); // note yellow
    case 'Y': return QColor(0xD9, 0xB5, 0x30); // folded corner
    case 'g': return QColor(0x9A, 0x9A, 0x9A); // writing
    case 'G': return QColor(0x2E, 0x9E, 0x3E); // green: add, out
    case 'r': return QColor(0xD6, 0x2C, 0x2C); // red: delete
    case 'R': return QColor(0xF0, 0x8C, 0x9C); // eraser
    case 'b': return QColor(0x7A, 0x4E, 0x24); // board frame
    case 'c': return QColor(0xD9, 0xA8, 0x68); // cork
    case 'C': return QColor(0xB0, 0x80, 0x48); // shadow on cork
    case 'a': return QColor(0x7F, 0xE6, 0xF0); // aqua note
    case 'p': return QColor(0xF5, 0x9A, 0xD6); // pink note
    case 's': return QColor(0xB4, 0xBC, 0xC4); // steel
    case 'S': return QColor(0x6E, 0x78, 0x82); // steel ribs
    case 'B': return QColor(0x2F, 0x64, 0xC8); // blue
    case 'D': return QColor(0x1E, 0x3C, 0x80); // dark blue
    case 'L': return QColor(0xF4, 0xF6, 0xFA); // label
    case 'o': return QColor(0xF0, 0xB0, 0x20); // pencil body
    case 't': return QColor(0xF2, 0xD6, 0xA8); // sharpened wood
    case 'w': return QColor(0xFF, 0xFF, 0xFF);
    // An invalid colour tells drawMap to skip the pixel. '.' ends up here, and so does any letter
    // without a case, so a mistyped letter shows as a hole in the picture.
    default: return QColor();
    }
}

// Puts the first character of the first row at (x, y) and goes one pixel right per character and
// one down per row. Each row ends at its own null, so rows may differ in length. The coordinates
// are logical: on a pixmap with a pixel ratio of 2, one letter covers 2 x 2 device pixels.
void drawMap(QPainter& p, int x, int y, std::initializer_list<const char*> rows)
{
    int r = 0;
    for (const char* row : rows) {
        for (int c = 0; row[c]; ++c) {
            const QColor color = colorOf(row[c]);
            // Skipped pixels keep what was painted before, which lets one map be laid over
            // another.
            if (color.isValid())
                p.fillRect(x + c, y + r, 1, 1, color);
        }
        ++r;
    }
}

// Pixel maps stay laid out as pictures.
// clang-format off
void drawBoard(QPainter& p)
{
    drawMap(p, 0, 0,
            {"................",
             "bbbbbbbbbbbbbbbb",
             "bccccccccccccccb",
             "bcyyyyyccaaaaacb",
             "bcyyyyyCcaaaaaCb",
             "bcyyyyyCcaaaaaCb",
             "bcyyyyyCcaaaaaCb",
             "bccCCCCCccCCCCCb",
             "bccccppppppccccb",
             "bccccppppppCcccb",
             "bccccppppppCcccb",
             "bccccppppppCcccb",
             "bccccccCCCCCCccb",
             "bbbbbbbbbbbbbbbb"});
}

void drawSmallBoard(QPainter& p)
{
    drawMap(p, 0, 3,
            {"bbbbbbbbbbbb",
             "bccccccccccb",
             "bcyyyycaaacb",
             "bcyyyyCaaaCb",
             "bcyyyyCaaaCb",
             "bccCCCCcCCCb",
             "bcccppppcccb",
             "bcccppppCccb",
             "bcccppppCccb",
             "bccccCCCCccb",
             "bccccccccccb",
             "bbbbbbbbbbbb"});
}

void drawBinBody(QPainter& p)
{
    drawMap(p, 0, 4,
            {"...kkkkkkkkkk...",
             "...kssSssSssk...",
             "...kssSssSssk...",
             "...kssSssSssk...",
             "...kssSssSssk...",
             "...kssSssSssk...",
             "...kssSssSssk...",
             "....kkkkkkkk...."});
}

void drawImage(QPainter& p, int id)
{
    switch (id) {
    case 111: // New Note: a note with a plus
        drawMap(p, 0, 0,
                {"............GG..",
                 "............GG..",
                 "..........GGGGGG",
                 "..........GGGGGG",
                 "kkkkkkkkkkk.GG..",
                 "kyyyyyyyyyk.GG..",
                 "kyggggggyyk.....",
                 "kyyyyyyyyyk.....",
                 "kygggggggyk.....",
                 "kyyyyyyyyyk.....",
                 "kygggggyyyk.....",
                 "kyyyyyykkkk.....",
                 "kyyyyyykYk......",
                 "kyyyyyykk.......",
                 "kkkkkkkk........"});
        break;
    case 114: // Create/Show Memoboard: the board with its notes
        drawBoard(p);
        break;
    case 112: // Memoboard Properties: the board and a pencil
        // The board comes first because the lower part of the pencil lies over it.
        drawSmallBoard(p);
        drawMap(p, 0, 0,
                {".............kk.",
                 "............kRRk",
                 "...........kRRk.",
                 "..........kkkk..",
                 ".........kook...",
                 "........kook....",
                 ".......kook.....",
                 "......kook......",
                 ".....kttk.......",
                 "....kttk........",
                 "....kDk.........",
                 "....kk.........."});
        break;
    case 113: // Delete Memoboard: the board crossed out
        drawBoard(p);
        // The 7 x 7 cross ends exactly in the image's bottom right corner: 9 + 7 = 16 and 8 + 7 =
        // 15.
        drawMap(p, 9, 8,
                {"rr...rr",
                 "rrr.rrr",
                 ".rrrrr.",
                 "..rrr..",
                 ".rrrrr.",
                 "rrr.rrr",
                 "rr...rr"});
        break;
    case 59143: // Export Memoboard: a disk and an arrow going out
        drawMap(p, 0, 4,
                {"kkkkkkkkkkk",
                 "kDLLLLLLLDk",
                 "kDLggggLLDk",
                 "kDLLLLLLLDk",
                 "kDLgggLLLDk",
                 "kDDDDDDDDDk",
                 "kDDssssDDDk",
                 "kDDsDDsDDDk",
                 "kDDsDDsDDDk",
                 "kDDssssDDDk",
                 "kkkkkkkkkkk"});
        // The arrow must follow the disk, as they overlap in columns 8 to 10. Its white edge keeps
        // the green apart from the disk there.
        drawMap(p, 8, 0,
                {"....w...",
                 "....wGw.",
                 "wwwwwGGw",
                 "wGGGGGGG",
                 "wGGGGGGw",
                 "wwwwwGG.",
                 "....wGw.",
                 ".....w.."});
        break;
    case 116: // Show Trash: a closed bin
        drawMap(p, 0, 0,
                {"................",
                 "......kkkk......",
                 "..kkkkkkkkkkkk..",
                 "..kssssssssssk..",
                 "..kkkkkkkkkkkk.."});
        drawBinBody(p);
        break;
    case 59141: // Empty Trash: the bin with its lid lifted off
        drawMap(p, 0, 0,
                {"....kkkk.....G..",
                 "kkkkkkkkkkkkGGG.",
                 "ksssssssssssk.G.",
                 "kkkkkkkkkkkk....",
                 "................"});
        drawBinBody(p);
        drawMap(p, 0, 4, {"...kSSSSSSSSk..."}); // open: we look into the empty bin
        break;
    case 117: { // Help: a question mark on a blue disc
        // Smoothing, pen and brush are for the disc alone; restore() drops them before the
        // question mark is drawn as hard pixels.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colorOf('D'), 1));
        p.setBrush(colorOf('B'));
        // The half-pixel offsets centre the 1-wide outline on whole pixels at scale 1: the left
        // edge at 1.5 covers column 1, from 1.0 to 2.0.
        p.drawEllipse(QRectF(1.5, 0.5, 13, 13.5));
        p.restore();
        drawMap(p, 5, 3,
                {".wwww.",
                 "ww..ww",
                 "....ww",
                 "...ww.",
                 "..ww..",
                 "..ww..",
                 "......",
                 "..ww..",
                 "..ww.."});
        break;
    }
    default: break;
    }
}

// clang-format on

bool isToolbarCommand(int id)
{
    // Keep this list in step with the cases in drawImage. An id found only there would give a null
    // pixmap, and an id found only here a fully transparent one that does not count as null.
    for (int known : {111, 114, 112, 113, 59143, 116, 117, 59141})
        if (id == known)
            return true;
    return false;
}

} // namespace

QPixmap ToolbarImages::toolbarPixmap(int commandId, qreal devicePixelRatio)
{
    if (!isToolbarCommand(commandId))
        return QPixmap();
    // Only whole scales are used, so every map pixel becomes a square block of equal size: a ratio
    // of 1.25 gives 1, and 1.5 gives 2 with a pixmap of 32 x 30. A ratio that rounds to 0 or below
    // is raised to 1.
    const int scale = qMax(1, qRound(devicePixelRatio));
    QPixmap pm(kWidth * scale, kHeight * scale);
    // Set before the painter is opened, so that the drawing code can work in 16 x 15 coordinates
    // at any scale.
    pm.setDevicePixelRatio(scale);
    // A new QPixmap has undefined contents, and the '.' pixels are never painted, so the clearing
    // is needed.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    drawImage(p, commandId);
    return pm;
}

QIcon toolbarIcon(int commandId)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        const QPixmap pm = ToolbarImages::toolbarPixmap(commandId, scale);
        // An unknown id fails in the first round, so the result is an empty icon and not one with
        // some sizes.
        if (pm.isNull())
            return QIcon();
        // Each pixmap carries its own pixel ratio, so QIcon treats 16 x 15 and 32 x 30 as the same
        // image at two densities.
        icon.addPixmap(pm);
    }
    return icon;
}

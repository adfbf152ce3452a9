// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteText.h"

#include <climits>

namespace {

// Bytes one editor character takes in the record; a surrogate pair counts once, as 4.
int charBytes(char16_t c)
{
    if (c == u'\n')
        return 2; // CR LF
    if (c < 0x80)
        return 1;
    if (c < 0x800)
        return 2;
    // A surrogate without its partner lands here too, and its 3 bytes are also what U+FFFD takes.
    return 3;
}

// Converts and measures in one pass, taking each character's stored size off room. With maxBytes
// 3, "a\nb" keeps "a\n" (1 + 2 bytes), and the b left over sets *cut.
QString fitText(QStringView text, int maxBytes, bool* cut)
{
    QString out;
    // A UTF-16 unit kept costs at least one byte, so maxBytes also bounds the length of out.
    out.reserve(qMin<qsizetype>(text.size(), qMax(maxBytes, 0)));
    int room = maxBytes;
    bool left = false;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = text[i].unicode();
        char16_t low = 0;
        switch (c) {
        // Goes on with the loop, not just out of the switch: a NUL takes no room and never counts
        // as cut.
        case 0: continue;
        case u'\r':
            if (i + 1 < n && text[i + 1] == u'\n')
                ++i;
            c = u'\n';
            break;
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator: c = u'\n'; break;
        case QChar::Nbsp: c = u' '; break;
        default:
            if (QChar::isHighSurrogate(c) && i + 1 < n &&
                QChar::isLowSurrogate(text[i + 1].unicode()))
                low = text[i + 1].unicode();
            else if (QChar::isSurrogate(c))
                c = QChar::ReplacementCharacter;
            break;
        }
        const int bytes = low ? 4 : charBytes(c);
        // Checked before anything is appended, so a pair goes in whole or not at all.
        if (bytes > room) {
            left = true;
            break;
        }
        room -= bytes;
        out += QChar(c);
        if (low) {
            out += QChar(low);
            ++i;
        }
    }
    if (cut)
        *cut = left;
    return out;
}

} // namespace

namespace NoteText {

QString fit(QStringView text, int maxBytes, bool* cut)
{
    return fitText(text, maxBytes, cut);
}

QString toEditorText(QStringView text)
{
    return fitText(text, INT_MAX, nullptr);
}

// Matches the count in fitText only for converted text: a raw CR LF is 3 bytes here, 2 there.
int storedBytes(QStringView editorText)
{
    int bytes = 0;
    for (qsizetype i = 0; i < editorText.size(); ++i) {
        const char16_t c = editorText[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < editorText.size() &&
            QChar::isLowSurrogate(editorText[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else {
            bytes += charBytes(c);
        }
    }
    return bytes;
}

QString shortQuote(QStringView text, int maxChars)
{
    if (text.size() <= maxChars)
        return text.toString();
    // One place goes to the ellipsis: 41 units with a limit of 40 keep 39, or 38 when the 39th
    // would split a pair.
    qsizetype keep = qMax(maxChars - 1, 0);
    if (keep > 0 && text[keep - 1].isHighSurrogate())
        --keep;
    return text.left(keep).toString() + QChar(0x2026);
}

} // namespace NoteText

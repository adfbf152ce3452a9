// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/SpellHighlighter.h"

#include "platform/SpellChecker.h"

SpellHighlighter::SpellHighlighter(QTextDocument* document, SpellChecker& checker)
    : QSyntaxHighlighter(document), m_checker(checker), m_misspelled(misspelledFormat())
{
    connect(&checker, &SpellChecker::changed, this, &QSyntaxHighlighter::rehighlight);
}

QTextCharFormat SpellHighlighter::misspelledFormat()
{
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    f.setUnderlineColor(Qt::red);
    return f;
}

void SpellHighlighter::highlightBlock(const QString& text)
{
    // Not loaded yet: the notes are marked once it is in (changed()). Asked first, since
    // isOn() looks for a dictionary, which a note that only sits on the desktop never needs.
    if (text.isEmpty() || !m_checker.isLoaded() || !m_checker.isOn())
        return;
    for (const SpellChecker::Word& w : SpellChecker::wordsToCheck(text)) {
        if (!m_checker.isCorrect(text.mid(w.start, w.length)))
            setFormat(w.start, w.length, m_misspelled);
    }
}

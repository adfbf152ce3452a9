// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class SpellChecker;

// Marks misspelled words of a note with the red wavy underline. Only the changed paragraph is
// looked at again as the user types, and the checker remembers its answers, so a keystroke
// costs about one word. Until the dictionary is loaded (a second after the user first works
// in a note) nothing is marked.
class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    SpellHighlighter(QTextDocument* document, SpellChecker& checker);

    static QTextCharFormat misspelledFormat();

protected:
    void highlightBlock(const QString& text) override;

private:
    SpellChecker& m_checker;
    QTextCharFormat m_misspelled;
};

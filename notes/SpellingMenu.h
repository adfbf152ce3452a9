// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

class NoteWindow;
class QAction;
class QMenu;
class QPoint;

// The spelling items a note's menus start with when a misspelled word is under the click or
// the caret: up to five suggestions, each replacing the word, and "Add to Dictionary".
class SpellingMenu : public QObject {
    Q_OBJECT
public:
    explicit SpellingMenu(NoteWindow* note);

    // The place in the note's text the menu opening at globalPos is about: under the pointer
    // when it is over the text, else the caret.
    int positionAt(const QPoint& globalPos) const;
    // Puts the items for the word at position at the top of menu, after taking away those of
    // the last showing (of either menu).
    void fill(QMenu* menu, int position);

private:
    void addToDictionary(const QString& word);

    NoteWindow* m_note;
    QList<QAction*> m_items;
};

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/SpellingMenu.h"

#include "notes/NoteEdit.h"
#include "notes/NoteHost.h"
#include "notes/NoteWindow.h"
#include "platform/SpellChecker.h"

#include <QAction>
#include <QMenu>

// Builds the spelling part of a note's menus. The position from positionAt() goes to fill(), which
// looks up the misspelled word there and puts its actions above the menu's own. The actions stay
// in m_items until the next fill() deletes them, whichever menu they were in.
SpellingMenu::SpellingMenu(NoteWindow* note) : QObject(note), m_note(note) {}

int SpellingMenu::positionAt(const QPoint& globalPos) const
{
    NoteEdit* edit = m_note->m_edit;
    const QPoint local = edit->viewport()->mapFromGlobal(globalPos);
    // The event may lie outside the text, and then the caret decides.
    if (edit->viewport()->rect().contains(local))
        return edit->cursorForPosition(local).position();
    return edit->textCursor().position();
}

void SpellingMenu::fill(QMenu* menu, int position)
{
    // Done before the early returns, so a menu without a misspelled word shows no old items.
    // Deleting an action also takes it out of its menu. The actions are the menu's children, so
    // that menu must live until the next fill().
    qDeleteAll(m_items);
    m_items.clear();
    SpellChecker& checker = m_note->host().platform().spelling();
    if (!checker.isOn())
        return;
    NoteEdit* edit = m_note->m_edit;
    const QTextCursor word = edit->misspelledWordAt(position);
    if (word.isNull())
        return;
    const QString text = word.selectedText();
    // The suggestions keep these as plain numbers, so they fit only while the text stays unchanged
    // under the open menu.
    const int from = word.selectionStart();
    const int to = word.selectionEnd();

    const QStringList suggestions = checker.suggestions(text, 5);
    for (const QString& s : suggestions) {
        QString label = s;
        // A single & would mark a shortcut key: "R&D" is labelled "R&&D", while the replacement
        // uses the unchanged s.
        label.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto* a = new QAction(label, menu);
        a->setObjectName(QStringLiteral("spellingSuggestion"));
        connect(a, &QAction::triggered, edit, [edit, from, to, s] { edit->replaceText(from, to, s); });
        m_items.append(a);
    }
    if (suggestions.isEmpty()) {
        auto* none = new QAction(tr("No Spelling Suggestions"), menu);
        none->setObjectName(QStringLiteral("noSpellingSuggestions"));
        none->setEnabled(false);
        m_items.append(none);
    }
    auto* add = new QAction(tr("Add to D&ictionary"), menu);
    add->setObjectName(QStringLiteral("addToDictionary"));
    connect(add, &QAction::triggered, this, [this, text] { addToDictionary(text); });
    m_items.append(add);
    auto* line = new QAction(menu);
    line->setSeparator(true);
    m_items.append(line);
    // In an empty menu value(0) is null, and the items are then appended.
    menu->insertActions(menu->actions().value(0), m_items);
}

void SpellingMenu::addToDictionary(const QString& word)
{
    QString error;
    if (m_note->host().platform().spelling().addWord(word, &error))
        return;
    // Both texts go into one arg() call, so a "%2" inside the word is not taken for a placeholder.
    m_note->host().messageBox(
        tr("Padlark could not save \"%1\" in your dictionary: %2.\n\n"
           "The word counts as correct until Padlark ends.")
            .arg(word, error),
        Platform::Icon::Warning, Platform::Ok, m_note);
}

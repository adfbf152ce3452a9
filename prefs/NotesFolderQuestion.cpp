// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/NotesFolderQuestion.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NotesFolderQuestion::NotesFolderQuestion(const QString& chosen, const QString& current,
                                         QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Notes Folder — Padlark"));
    setObjectName(QStringLiteral("notesFolderQuestion"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* text = new QLabel(
        tr("The folder %1 already holds notes, perhaps those of another computer.\n\n"
           "Use them as they are, or merge the notes of this computer into them? A merge "
           "keeps every note of both once.\n\nThe notes in %2 stay where they are either way.")
            .arg(shortPath(chosen), shortPath(current)),
        this);
    text->setWordWrap(true);
    // As plain text, a folder name that contains markup characters is shown literally.
    text->setTextFormat(Qt::PlainText);
    // The text shows shortened paths, so the full chosen one is kept in the tooltip.
    text->setToolTip(chosen);

    auto* buttons = new QDialogButtonBox(this);
    m_use = buttons->addButton(tr("&Use Them"), QDialogButtonBox::AcceptRole);
    m_use->setObjectName(QStringLiteral("useThem"));
    m_merge = buttons->addButton(tr("&Merge"), QDialogButtonBox::AcceptRole);
    m_merge->setObjectName(QStringLiteral("merge"));
    m_cancel = buttons->addButton(QDialogButtonBox::Cancel);
    m_merge->setDefault(true); // nothing of this computer's is left behind
    // Two buttons share AcceptRole, so the box's accepted() could not tell them apart; each click
    // ends the dialog with its own Choice instead. Escape or closing the window rejects with 0,
    // which equals Cancel.
    connect(m_use, &QPushButton::clicked, this, [this] { done(UseThem); });
    connect(m_merge, &QPushButton::clicked, this, [this] { done(Merge); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(Cancel); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // Wide enough for a shortened path on one line, so that the text breaks between words.
    text->setMinimumWidth(text->fontMetrics().averageCharWidth() * 64);
}

QPushButton* NotesFolderQuestion::button(Choice choice) const
{
    switch (choice) {
    case UseThem: return m_use;
    case Merge: return m_merge;
    case Cancel: break;
    }
    return m_cancel;
}

QString NotesFolderQuestion::shortPath(const QString& path, int maxChars)
{
    if (path.size() <= maxChars)
        return path;
    // A third goes to the start, one character to the ellipsis and the rest to the end: 60 gives
    // 20, 1 and 39, so a path of 100 resumes at index 61. maxChars must be at least 3, or the
    // start is empty and path[to - 1] does not exist.
    const int head = maxChars / 3;
    int tail = maxChars - head - 1;
    int from = int(path.size()) - tail;
    // A cut inside a surrogate pair would leave half a character; the stray half is dropped, here
    // and at the start, making the result slightly shorter.
    if (path[from].isLowSurrogate())
        ++from;
    int to = head;
    if (path[to - 1].isHighSurrogate())
        --to;
    return path.left(to) + QChar(0x2026) + path.mid(from);
}

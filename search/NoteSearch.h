// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/NoteMatch.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class NoteStore;

// Finding every stored note that contains a text: memoboards 1..count, then the desktop,
// then the trash, each file from its first record to its last. Files the store holds open
// are read from its memory, which may hold typing not saved yet.
namespace NoteSearch {

constexpr int kDesktop = 0;
constexpr int kTrash = 1000;

// Every note containing text, ignoring the case of a..z only (other letters, accented ones
// included, must match exactly). An empty text finds nothing. Files that cannot be opened
// are skipped.
QVector<NoteMatch> findNotes(const QString& text, const NoteStore* store = nullptr);

// The note text as one list line: every CR or tab, and the character after it, become one
// space each (a stored line break CR LF shows as two spaces).
QString listText(const QString& noteText);

// "Desktop", "Padlark Trash" or the memoboard's name.
QString locationName(int location);

// Upper-cases a..z and nothing else.
QByteArray upperAscii(QByteArray bytes);

} // namespace NoteSearch

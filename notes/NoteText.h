// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteRecord.h"

#include <QString>
#include <QStringView>

// Text on its way into a note, from wherever it comes (typing, pasting, a request, a record):
// one rule for what a note holds, so that what a note shows is what is saved.
namespace NoteText {

// What the record holds: UTF-8 with every line break as CR LF.
constexpr int kMaxBytes = NoteRecord::kMaxTextBytes;

// The text as a note holds it: every line break a single LF (CR LF, CR, and the Unicode
// line and paragraph separators), a no-break space a space (the editor saves it as one),
// NUL left out (the record would end there), a surrogate without its partner U+FFFD; then
// cut after the last whole character that fits in maxBytes stored bytes. Only the part kept
// is looked at (NULs aside), so a text of any length costs what a full note costs.
// cut, when given, says whether anything was left over.
QString fit(QStringView text, int maxBytes = kMaxBytes, bool* cut = nullptr);

// The same without a limit.
QString toEditorText(QStringView text);

// Bytes editor text (line breaks as LF) takes in the record.
int storedBytes(QStringView editorText);

// A short quote of text for a message: at most maxChars characters, the rest as "…".
QString shortQuote(QStringView text, int maxChars = 40);

} // namespace NoteText

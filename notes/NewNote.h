// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteRecord.h"

// A new, empty note at (x, y): the new-note colour, the default font and font colour, no
// alarm, all read from the settings as they are now.
NoteRecord newNoteRecord(int x, int y);

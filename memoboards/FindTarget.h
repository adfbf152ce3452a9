// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the find bar needs from the window it sits in (a memoboard window or the trash):
// the window keeps the search state and runs the note-by-note search itself.
class FindTarget {
public:
    virtual ~FindTarget() = default;

    // The text being searched (m_findText).
    virtual QString findText() const = 0;
    virtual void setFindText(const QString& text) = 0;
    // Start the next search at note 1 with nothing found yet (m_findPos = 1,
    // m_foundInPass = false).
    virtual void resetFindPosition() = 0;
    // One search step from the current position, the same as F3 in the window.
    virtual void searchStep() = 0;
};

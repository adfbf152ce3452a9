// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteRecord.h"
#include "storage/StoredAlarm.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// One entry of the program list file "zbkrglst.zbx": 1076 bytes, no header.
struct ProgramRecord {
    static constexpr int kSize = 1076;

    char m_programPath[260] = {};
    char m_programName[256] = {};
    char m_arguments[256] = {};
    char m_startupPath[260] = {};
    // Takes up 36 bytes, from offset 1032 to 1068, so a change to StoredAlarm's size moves the
    // fields after it.
    StoredAlarm m_alarm{StoredAlarm::kNewProgramRepeatKind};
    uint8_t m_showStyle = 1; // 1 normal, 2 maximized, 3 minimized
    // Fills offsets 1069 to 1071, which puts m_linkSlot at 1072.
    uint8_t m_pad3[3] = {};
    uint8_t m_linkSlot[4] = {}; // not significant in the file

    // sizeof has to be taken here, where the member is still an array; field() sees only a
    // pointer.
    QString programPath() const { return field(m_programPath, sizeof m_programPath); }
    QString programName() const { return field(m_programName, sizeof m_programName); }
    QString arguments() const { return field(m_arguments, sizeof m_arguments); }
    QString startupPath() const { return field(m_startupPath, sizeof m_startupPath); }
    // The sizes in the setters are literals and must be kept equal to the array lengths above.
    void setProgramPath(const QString& s) { RecordText::store(m_programPath, 260, s); }
    void setProgramName(const QString& s) { RecordText::store(m_programName, 256, s); }
    void setArguments(const QString& s) { RecordText::store(m_arguments, 256, s); }
    void setStartupPath(const QString& s) { RecordText::store(m_startupPath, 260, s); }

private:
    static QString field(const char* f, size_t n)
    {
        // Passes the array size and one less: 260 and 259 for a path, 256 and 255 for a name.
        return RecordText::decode(RecordText::bytes(f, int(n), int(n) - 1));
    }
};

// These pin the file layout at compile time: 260 + 256 + 256 + 260 puts the alarm at 1032.
static_assert(sizeof(ProgramRecord) == 1076);
static_assert(offsetof(ProgramRecord, m_programName) == 260);
static_assert(offsetof(ProgramRecord, m_arguments) == 516);
static_assert(offsetof(ProgramRecord, m_startupPath) == 772);
static_assert(offsetof(ProgramRecord, m_alarm) == 1032);
static_assert(offsetof(ProgramRecord, m_showStyle) == 1068);
static_assert(offsetof(ProgramRecord, m_linkSlot) == 1072);

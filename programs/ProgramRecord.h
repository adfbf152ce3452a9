#pragma once

#include "notes/NoteRecord.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// One entry of the program list file "zbkrglst.zbx": 1076 bytes, no header.
struct ProgramRecord {
    static constexpr int kSize = 1076;

    char m_szProgramPath[260] = {};
    char m_szProgramName[256] = {};
    char m_szArguments[256] = {};
    char m_szStartupPath[260] = {};
    uint8_t m_bAlarm = 0;
    uint8_t m_pad1[3] = {};
    int32_t m_nAlarmDay = 0;
    int32_t m_nAlarmMonth = 0;
    int32_t m_nAlarmYear = 0;
    int32_t m_nAlarmHour = 0;
    int32_t m_nAlarmMinute = 0;
    uint8_t m_bRepeat = 0;
    uint8_t m_pad2[3] = {};
    int32_t m_nRepeatEvery = 0;
    int32_t m_nRepeatKind = 0;
    uint8_t m_nShowStyle = 1; // 1 normal, 2 maximized, 3 minimized
    uint8_t m_pad3[3] = {};
    uint8_t m_linkSlot[4] = {}; // not significant in the file

    QString programPath() const { return field(m_szProgramPath, sizeof m_szProgramPath); }
    QString programName() const { return field(m_szProgramName, sizeof m_szProgramName); }
    QString arguments() const { return field(m_szArguments, sizeof m_szArguments); }
    QString startupPath() const { return field(m_szStartupPath, sizeof m_szStartupPath); }
    void setProgramPath(const QString& s) { RecordText::store(m_szProgramPath, 260, s); }
    void setProgramName(const QString& s) { RecordText::store(m_szProgramName, 256, s); }
    void setArguments(const QString& s) { RecordText::store(m_szArguments, 256, s); }
    void setStartupPath(const QString& s) { RecordText::store(m_szStartupPath, 260, s); }

private:
    static QString field(const char* f, size_t n)
    {
        return RecordText::decode(RecordText::bytes(f, int(n), int(n) - 1));
    }
};

static_assert(sizeof(ProgramRecord) == 1076);
static_assert(offsetof(ProgramRecord, m_szProgramName) == 260);
static_assert(offsetof(ProgramRecord, m_szArguments) == 516);
static_assert(offsetof(ProgramRecord, m_szStartupPath) == 772);
static_assert(offsetof(ProgramRecord, m_bAlarm) == 1032);
static_assert(offsetof(ProgramRecord, m_nAlarmDay) == 1036);
static_assert(offsetof(ProgramRecord, m_nAlarmYear) == 1044);
static_assert(offsetof(ProgramRecord, m_nAlarmMinute) == 1052);
static_assert(offsetof(ProgramRecord, m_bRepeat) == 1056);
static_assert(offsetof(ProgramRecord, m_nRepeatEvery) == 1060);
static_assert(offsetof(ProgramRecord, m_nRepeatKind) == 1064);
static_assert(offsetof(ProgramRecord, m_nShowStyle) == 1068);
static_assert(offsetof(ProgramRecord, m_linkSlot) == 1072);

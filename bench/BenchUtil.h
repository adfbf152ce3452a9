// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the benchmarks share: the figures they read from /proc and the allocator, the
// statistics they print, and the setting up of a headless or X11 run in temporary folders.

#include "TestEnv.h"
#include "settings/Settings.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <malloc.h>

namespace Bench {

// A field of a /proc/<pid>/status file ("VmRSS", "VmHWM", ...), in kB; -1 when unreadable.
inline long statusFieldKb(const char* path, const char* key)
{
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    char line[256];
    long value = -1;
    const size_t n = strlen(key);
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, key, n) == 0 && line[n] == ':') {
            value = atol(line + n + 1);
            break;
        }
    }
    fclose(f);
    return value;
}

// The field of this process.
inline long procStatusKb(const char* key)
{
    return statusFieldKb("/proc/self/status", key);
}

// The field of another process.
inline long procStatusKb(qint64 pid, const char* key)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%lld/status", qlonglong(pid));
    return statusFieldKb(path, key);
}

// Heap bytes in use, mmapped blocks included: what the program asked for, without the pages
// the allocator keeps.
inline size_t heapInUseBytes()
{
    const struct mallinfo2 mi = mallinfo2();
    return mi.uordblks + mi.hblkhd;
}

// -1 for no values.
inline double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double maxOf(const std::vector<double>& v)
{
    return v.empty() ? -1 : *std::max_element(v.begin(), v.end());
}

inline const char* verdict(bool ok)
{
    return ok ? "PASS" : "OVER TARGET";
}

// How many of total notes memoboard n (1-based) of boards gets: an even share, the remainder
// going one each to the first memoboards.
inline int notesInMemoboard(int n, int total, int boards)
{
    return total / boards + (n <= total % boards ? 1 : 0);
}

// Names and colours of the memoboards, as the program keeps them: every name or path read
// reads this settings file, so its size is part of the cost.
inline void registerMemoboards(int count)
{
    static const char* const kWords[] = {"Work",     "Home",         "Trips",  "Recipes",
                                         "Projects", "Reading list", "Garden", "Phone numbers"};
    QRandomGenerator gen(7);
    Settings::Batch batch;
    batch.setInt("Memoboards", QStringLiteral("Maximum Memoboards"), count);
    for (int n = 1; n <= count; ++n) {
        const QLatin1String word(kWords[n % (sizeof kWords / sizeof kWords[0])]);
        const QString name =
            n == 1 ? QStringLiteral("General") : QStringLiteral("%1 %2").arg(word).arg(n);
        batch.setString("Memoboards", QStringLiteral("MB%1").arg(n), name);
        batch.setInt("Memoboards", QStringLiteral("MBC%1").arg(n), gen.bounded(16));
    }
    batch.commit();
}

// Headless unless a display is there (then X11, as the program itself prefers); a platform
// chosen by the caller stays.
inline void choosePlatform()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
}

// XDG_RUNTIME_DIR must be the user's own (0700), or Qt warns about it.
inline QString privateRuntime(const TestEnv& env)
{
    const QString runtime = env.root() + QStringLiteral("/runtime");
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return runtime;
}

// The offscreen platform warns on every raise() and lower() of a note: such warnings are
// counted, every other message is passed on.
inline int g_stackingWarnings = 0;
inline QtMessageHandler g_defaultHandler = nullptr;

inline bool isStackingWarning(const QString& msg)
{
    return msg.startsWith(QLatin1String("This plugin does not support"));
}

inline void stackingWarningFilter(QtMsgType type, const QMessageLogContext& context,
                                  const QString& msg)
{
    if (isStackingWarning(msg))
        ++g_stackingWarnings;
    else
        g_defaultHandler(type, context, msg);
}

inline void countStackingWarnings()
{
    g_defaultHandler = qInstallMessageHandler(stackingWarningFilter);
}

inline void printStackingWarnings()
{
    if (g_stackingWarnings)
        printf("(%d \"This plugin does not support raise()/lower()\" warnings of the offscreen "
               "platform not shown)\n",
               g_stackingWarnings);
}

} // namespace Bench

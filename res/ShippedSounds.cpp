// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/ShippedSounds.h"

#include <QFile>

namespace {

// Entry 0 must stay the alarm, since alarmFileName() returns it, and bytes() serves only names
// listed here.
constexpr const char* kNames[] = {
    "padlark-alarm.wav",      "padlark-startup.wav",     "padlark-new-note.wav",
    "padlark-trash-note.wav", "padlark-empty-trash.wav", "padlark-goto-note.wav",
};

} // namespace

namespace ShippedSounds {

QStringList fileNames()
{
    QStringList names;
    for (const char* n : kNames)
        names.append(QLatin1String(n));
    return names;
}

QString alarmFileName()
{
    return QLatin1String(kNames[0]);
}

QByteArray bytes(const QString& fileName)
{
    // An unlisted name, even one differing only in case, stops here before a resource path is
    // built.
    if (!fileNames().contains(fileName))
        return {};
    QFile f(QStringLiteral(":/sounds/") + fileName);
    // A failed open also gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace ShippedSounds

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "res/ShippedSounds.h"

#include "settings/Settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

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
    if (!fileNames().contains(fileName))
        return {};
    QFile f(QStringLiteral(":/sounds/") + fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int installIfMissing()
{
    const QString folder = Settings::programPath();
    const QStringList names = fileNames();
    int copied = 0;
    // Any one of them present means they were installed before: a sound the user deleted
    // on purpose does not come back.
    const bool anyPresent = std::any_of(names.begin(), names.end(), [&](const QString& n) {
        return QFileInfo::exists(folder + n);
    });
    if (!anyPresent) {
        for (const QString& name : names) {
            const QByteArray data = bytes(name);
            QSaveFile out(folder + name);
            if (data.isEmpty() || !out.open(QIODevice::WriteOnly))
                continue;
            if (out.write(data) == data.size() && out.commit())
                ++copied;
        }
    }
    // Only a missing key gets the shipped alarm: an empty value means the user chose
    // "No Sound".
    if (Settings::loadProblem().isEmpty() &&
        !Settings::contains("Alarm Settings", QStringLiteral("Alarm Wave File"))) {
        Settings::Batch()
            .setString("Alarm Settings", QStringLiteral("Alarm Other"), QStringLiteral("0"))
            .setString("Alarm Settings", QStringLiteral("Alarm Wave File"), alarmFileName())
            .commit();
    }
    return copied;
}

} // namespace ShippedSounds

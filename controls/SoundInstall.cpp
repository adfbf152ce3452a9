// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SoundInstall.h"

#include "res/ShippedSounds.h"
#include "settings/Settings.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

int installShippedSounds(QString* failure, Settings::Batch* batch)
{
    const QString folder = Settings::dataFolder();
    const QStringList names = ShippedSounds::fileNames();
    int copied = 0;
    QString firstFailure;
    // Any one of them present means they were installed before: a sound the user deleted
    // on purpose does not come back.
    const bool anyPresent = std::any_of(names.begin(), names.end(), [&](const QString& n) {
        return QFileInfo::exists(folder + n);
    });
    if (!anyPresent) {
        for (const QString& name : names) {
            const QByteArray data = ShippedSounds::bytes(name);
            if (data.isEmpty())
                continue;
            QString why;
            if (AtomicFile::replace(folder + name, data, &why)) {
                ++copied;
                continue;
            }
            if (firstFailure.isEmpty()) {
                while (why.endsWith(QLatin1Char('.')))
                    why.chop(1);
                firstFailure = QCoreApplication::translate(
                                   "SoundInstall", "The sounds could not be saved to %1: %2.")
                                   .arg(folder + name, why);
            }
        }
    }
    // Only a missing key gets the shipped alarm: an empty value means the user chose
    // "No Sound".
    if (Settings::loadProblem().isEmpty() &&
        !Settings::contains("Alarm Settings", QStringLiteral("Alarm Wave File"))) {
        Settings::Batch own;
        Settings::Batch& b = batch ? *batch : own;
        b.setString("Alarm Settings", QStringLiteral("Alarm Other"), QStringLiteral("0"))
            .setString("Alarm Settings", QStringLiteral("Alarm Wave File"),
                       ShippedSounds::alarmFileName());
        if (!batch)
            own.commit();
    }
    if (failure)
        *failure = firstFailure;
    return copied;
}

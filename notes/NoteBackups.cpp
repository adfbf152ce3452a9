// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NoteBackups.h"

#include "storage/AtomicFile.h"
#include "storage/RecordFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
} // namespace

NoteBackups::NoteBackups(Today today) : m_today(std::move(today)) {}

QString NoteBackups::folder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/padlark/backups/");
}

QString NoteBackups::pathFor(const QString& notePath, const QDate& day)
{
    // Named by the note file alone ("MB3"): nothing stored in a note or a setting shapes it.
    return folder() + QFileInfo(notePath).completeBaseName() + QLatin1Char('-') +
           day.toString(kDateFormat) + QStringLiteral(".zbm");
}

bool NoteBackups::beforeChange(const QString& notePath, QString* error)
{
    QDate today = m_today ? m_today() : QDate();
    if (!today.isValid())
        today = QDate::currentDate();
    auto it = m_checked.find(notePath);
    if (it != m_checked.end() && *it == today)
        return true;
    // Checked once a day whatever comes of it: a failing copy is not tried at every save.
    m_checked.insert(notePath, today);

    const QFileInfo source(notePath);
    if (!source.isFile() || source.size() == 0)
        return true; // nothing was there before this change
    const QString target = pathFor(notePath, today);
    if (QFileInfo::exists(target))
        return true; // an earlier run made today's copy
    if (source.size() > kMaxBytes) {
        if (error)
            *error = QCoreApplication::translate(
                         "NoteBackups", "the file is larger than the %1 MB kept for backups")
                         .arg(kMaxBytes / (1024 * 1024));
        return false;
    }
    QDir().mkpath(folder());
    if (!RecordFile::copy(notePath, target, error))
        return false;
    prune(today, target);
    return true;
}

void NoteBackups::prune(const QDate& today, const QString& keep)
{
    static const QRegularExpression name(QStringLiteral("^.+-(\\d{4}-\\d{2}-\\d{2})\\.zbm$"));
    struct Copy {
        QString path;
        QDate day;
        qint64 size;
    };
    QList<Copy> copies;
    qint64 total = 0;
    const QDate oldest = today.addDays(1 - kDays);
    const QFileInfoList files =
        QDir(folder()).entryInfoList({QStringLiteral("*.zbm")}, QDir::Files, QDir::NoSort);
    for (const QFileInfo& fi : files) {
        const QRegularExpressionMatch m = name.match(fi.fileName());
        if (!m.hasMatch())
            continue; // not one of ours: left alone
        const QDate day = QDate::fromString(m.captured(1), kDateFormat);
        if (!day.isValid())
            continue;
        if (day < oldest && fi.filePath() != keep) {
            AtomicFile::remove(fi.filePath());
            continue;
        }
        copies.append({fi.filePath(), day, fi.size()});
        total += fi.size();
    }
    if (total <= kMaxBytes)
        return;
    // Over the room: the oldest copies go first, whichever file they belong to.
    std::sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
        return a.day != b.day ? a.day < b.day : a.path < b.path;
    });
    for (const Copy& c : std::as_const(copies)) {
        if (total <= kMaxBytes)
            break;
        if (c.path == keep)
            continue;
        if (AtomicFile::remove(c.path))
            total -= c.size;
    }
}

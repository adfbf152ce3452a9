// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/RescueFile.h"

#include "notes/NoteFile.h"
#include "settings/Settings.h"
#include "storage/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace RescueFile {

namespace {
// Puts notes that could not be saved into time-stamped files, in the first folder that takes them,
// and finds them again later. The file name carries the state: a rescue file counts as untold
// until markTold() changes its prefix, while a notice is told by being deleted. Writing and
// finding go through the same folders(), so whatever one place refused is still found in another.
const QString kPrefix = QStringLiteral("padlark-rescue-");
// Must not begin with kPrefix, or told files would be found again; the hyphen ending kPrefix keeps
// the two apart.
const QString kToldPrefix = QStringLiteral("padlark-rescued-");
const QString kNoticePrefix = QStringLiteral("padlark-unsaved-");
// A notice is a few lines; anything longer is not one of ours and is read no further.
constexpr qint64 kNoticeMax = 64 * 1024;

QString timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
}
} // namespace

QStringList folders()
{
    // File names are appended directly to these, so an entry needs its closing '/'.
    QStringList out;
    out << Settings::dataFolder();
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::homePath() + QStringLiteral("/.local/state");
    out << state + QStringLiteral("/padlark/");
    out << QDir::homePath() + QLatin1Char('/');
    // An empty entry would put files in the current directory; a folder listed twice would have
    // its files reported twice.
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

QString write(const QString& what, const QVector<NoteRecord>& records, QString* error)
{
    const QString stamp = timeStamp();
    QString lastError;
    for (const QString& folder : folders()) {
        QDir().mkpath(folder);
        QString path = folder + kPrefix + what + QLatin1Char('-') + stamp + QStringLiteral(".zbm");
        // An existing rescue file is never chosen: the second "MB3" within one second ends in
        // "-2.zbm", the third in "-3.zbm".
        for (int i = 2; QFileInfo::exists(path); ++i)
            path = folder + kPrefix + what + QLatin1Char('-') + stamp + QLatin1Char('-') +
                   QString::number(i) + QStringLiteral(".zbm");
        if (NoteFile::save(path, records, &lastError))
            return path;
    }
    // Set only when all the folders failed, with the reason of the last one tried.
    if (error)
        *error = lastError;
    return QString();
}

QStringList untold()
{
    return findUntold().files;
}

Untold findUntold()
{
    Untold out;
    // One listing of each place finds both kinds: this runs at every start. Matched by hand:
    // name filters are regular expressions, whose engine would cost every run memory.
    for (const QString& folder : folders()) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            if (name.startsWith(kPrefix) && name.endsWith(QLatin1String(".zbm"))) {
                out.files << dir.filePath(name);
                continue;
            }
            if (!name.startsWith(kNoticePrefix) || !name.endsWith(QLatin1String(".txt")))
                continue;
            QFile f(dir.filePath(name));
            // A notice skipped here is not listed in notices either, so removeNotices() leaves it
            // on disk when given that list.
            if (!f.open(QIODevice::ReadOnly) || f.size() > kNoticeMax)
                continue;
            out.notices << f.fileName();
            out.lines +=
                QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        }
    }
    return out;
}

QStringList markTold(const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths) {
        const QFileInfo fi(p);
        QString name = fi.fileName();
        // Replaces as many leading characters as kPrefix has, without comparing them, so the paths
        // must be those of findUntold(): "padlark-rescue-MB3-..." becomes
        // "padlark-rescued-MB3-...".
        name.replace(0, kPrefix.size(), kToldPrefix);
        const QString to = fi.dir().filePath(name);
        // A failed rename keeps the old path in the list, so the result matches paths entry by
        // entry; that file is found as untold again next time.
        out << (QFile::rename(p, to) ? to : p);
    }
    return out;
}

QString writeNotice(const QStringList& lines, const QString& previous, QString* error)
{
    if (lines.isEmpty()) {
        if (!previous.isEmpty())
            AtomicFile::remove(previous);
        return QString();
    }
    const QByteArray text = lines.join(QLatin1Char('\n')).toUtf8() + '\n';
    // Rewritten where it is: the run's notice stays one file.
    if (!previous.isEmpty() && AtomicFile::replace(previous, text, error))
        return previous;
    const QString name = kNoticePrefix + timeStamp() + QStringLiteral(".txt");
    QString lastError;
    for (const QString& folder : folders()) {
        QDir().mkpath(folder);
        const QString path = folder + name;
        // The previous path has just failed, so it is not tried twice. The old notice goes only
        // after the new one is written, so a failure in between loses neither.
        if (path != previous && AtomicFile::replace(path, text, &lastError)) {
            if (!previous.isEmpty())
                AtomicFile::remove(previous);
            return path;
        }
    }
    if (error)
        *error = lastError;
    return QString();
}

void removeNotices(const QStringList& paths)
{
    for (const QString& p : paths)
        AtomicFile::remove(p);
}

} // namespace RescueFile

#include "notes/RescueFile.h"

#include "notes/NoteFile.h"
#include "settings/Settings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace RescueFile {

namespace {
const QString kPrefix = QStringLiteral("padlark-rescue-");
const QString kToldPrefix = QStringLiteral("padlark-rescued-");
} // namespace

QStringList folders()
{
    QStringList out;
    out << Settings::programPath();
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::homePath() + QStringLiteral("/.local/state");
    out << state + QStringLiteral("/padlark/");
    out << QDir::homePath() + QLatin1Char('/');
    out.removeAll(QString());
    out.removeDuplicates();
    return out;
}

QString write(const QString& what, const QVector<NoteRecord>& records, QString* error)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString lastError;
    for (const QString& folder : folders()) {
        QDir().mkpath(folder);
        QString path = folder + kPrefix + what + QLatin1Char('-') + stamp + QStringLiteral(".zbm");
        for (int i = 2; QFileInfo::exists(path); ++i)
            path = folder + kPrefix + what + QLatin1Char('-') + stamp + QLatin1Char('-') +
                   QString::number(i) + QStringLiteral(".zbm");
        if (NoteFile::save(path, records, &lastError))
            return path;
    }
    if (error)
        *error = lastError;
    return QString();
}

QStringList untold()
{
    QStringList out;
    for (const QString& folder : folders()) {
        const QDir dir(folder);
        for (const QString& name :
             dir.entryList({kPrefix + QStringLiteral("*.zbm")}, QDir::Files, QDir::Name))
            out << dir.filePath(name);
    }
    return out;
}

QStringList markTold(const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths) {
        const QFileInfo fi(p);
        QString name = fi.fileName();
        name.replace(0, kPrefix.size(), kToldPrefix);
        const QString to = fi.dir().filePath(name);
        out << (QFile::rename(p, to) ? to : p);
    }
    return out;
}

} // namespace RescueFile

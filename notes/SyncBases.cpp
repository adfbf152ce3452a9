// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/SyncBases.h"

#include "notes/NoteFile.h"
#include "settings/Settings.h"
#include "storage/AtomicFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cstring>

namespace {

QString folder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::homePath() + QStringLiteral("/.local/state");
    // One set per notes folder: a switched folder starts from what is known of it.
    const QByteArray notes = QFile::encodeName(QDir::cleanPath(Settings::programPath()));
    const QByteArray id =
        QCryptographicHash::hash(notes, QCryptographicHash::Sha1).toHex().left(16);
    return state + QStringLiteral("/padlark/sync/") + QString::fromLatin1(id) + QLatin1Char('/');
}

} // namespace

namespace SyncBases {

quint64 hashOf(const NoteRecord* recs, qsizetype n)
{
    // FNV-1a over 64-bit words, then mixed: fast enough for a large memoboard before every save.
    const auto* p = reinterpret_cast<const unsigned char*>(recs);
    const size_t bytes = size_t(n) * sizeof(NoteRecord);
    quint64 h = 14695981039346656037ull ^ bytes;
    for (size_t i = 0; i < bytes; i += 8) {
        quint64 w;
        memcpy(&w, p + i, 8); // a record is 1152 bytes, a whole number of words
        h = (h ^ w) * 1099511628211ull;
        h ^= h >> 32;
    }
    return h;
}

QVector<NoteRecord> base(const QString& fileName, bool* found)
{
    const QString path = folder() + fileName + QStringLiteral(".base");
    bool ok = true;
    *found = QFile::exists(path);
    QVector<NoteRecord> recs = NoteFile::readAll(path, &ok);
    if (!ok)
        *found = false;
    return ok ? recs : QVector<NoteRecord>{};
}

bool setBase(const QString& fileName, const QVector<NoteRecord>& recs, QString* error)
{
    const QString dir = folder();
    if (!QDir().mkpath(dir)) {
        if (error)
            *error = AtomicFile::unknownError();
        return false;
    }
    return NoteFile::save(dir + fileName + QStringLiteral(".base"), recs, error);
}

} // namespace SyncBases

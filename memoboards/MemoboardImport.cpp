// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/MemoboardImport.h"

#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteFile.h"
#include "settings/Keys.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace MemoboardImport {

Source read(const QString& path)
{
    Source s;
    const QFileInfo info(path);
    // A missing file reads as empty to the record layer; here it is a source that is gone.
    if (!info.exists() || !info.isFile()) {
        s.problem = Source::Unreadable;
        return s;
    }
    bool ok = true;
    s.records = NoteFile::readAll(path, &ok);
    if (!ok) {
        s.records.clear();
        s.problem = Source::Unreadable;
        return s;
    }
    if (s.records.isEmpty()) {
        s.problem = Source::NoNotes;
        return s;
    }
    for (NoteRecord& r : s.records)
        mend(r);
    return s;
}

QString sourceMessage(const Source& source, const QString& path)
{
    switch (source.problem) {
    case Source::Unreadable:
        return QCoreApplication::translate("MemoboardImport", "Error accessing Import Source File");
    case Source::NoNotes:
        return QCoreApplication::translate("MemoboardImport",
                                           "%1 holds no notes: nothing was imported.")
            .arg(QFileInfo(path).fileName());
    case Source::None: break;
    }
    return QString();
}

void mend(NoteRecord& rec)
{
    rec.m_noteColor = rec.noteColor();
    rec.m_fontColor = rec.fontColor();
    // Without its NUL the text would run into the font; 1023 bytes is all a note holds.
    if (!memchr(rec.m_text, 0, NoteRecord::kMaxTextBytes + 1))
        rec.m_text[NoteRecord::kMaxTextBytes] = '\0';
}

void dropAlarm(NoteRecord& rec)
{
    rec.m_alarm.enabled = 0;
    rec.m_alarm.repeat = 0;
}

QVector<NoteRecord> prepare(QVector<NoteRecord> records, int location, int already, bool keepAlarms,
                            const Placement& place)
{
    for (int i = 0; i < records.size(); ++i) {
        NoteRecord& r = records[i];
        const int k = already + i + 1;
        if (!keepAlarms)
            dropAlarm(r);
        QPoint at;
        if (location == NoteStore::kDesktop) {
            r.m_onDesktop = 1;
            r.m_memoboard = 0;
            // A position from another screen could be anywhere: the note comes in where new
            // notes appear.
            at = place ? place(k) : QPoint(r.m_posX, r.m_posY);
        } else {
            r.m_onDesktop = 0;
            r.m_memoboard = NoteStore::isMemoboard(location) ? location : 0;
            at = NoteStore::boardPosition(k);
        }
        r.m_posX = at.x();
        r.m_posY = at.y();
    }
    return records;
}

Outcome createMemoboard(NoteStore& store, const QVector<NoteRecord>& records, const QString& name,
                        bool keepAlarms)
{
    Outcome out;
    const int n = memoboardCount() + 1;
    const QString path = NoteFile::memoboardPath(n);
    // A file left under the next number (a renumbering that stopped half-way) holds another
    // memoboard's notes: never write over it or mix them in.
    if (NoteFile::count(path) > 0) {
        out.error = QCoreApplication::translate("MemoboardImport", "%1 already holds notes")
                        .arg(QDir::toNativeSeparators(path));
        return out;
    }
    // The file first: a memoboard is registered only once its notes are safely written.
    const NoteStore::Result written = store.appendAll(n, prepare(records, n, 0, keepAlarms));
    if (!written) {
        out.error = written.error;
        return out;
    }
    if (addMemoboard(name, Keys::defaultMemoboardColor()) != n) {
        AtomicFile::remove(path);
        return out; // the settings have said why
    }
    out.number = n;
    return out;
}

QString createFailedMessage(const QString& reason)
{
    return QCoreApplication::translate("MemoboardImport",
                                       "The memoboard could not be imported: %1.")
        .arg(reason);
}

NoteStore::Result addNotes(NoteStore& store, const QVector<NoteRecord>& records, int location,
                           bool keepAlarms, const Placement& place)
{
    return store.appendAll(location,
                           prepare(records, location, store.count(location), keepAlarms, place));
}

QString addFailedMessage(const NoteStore::Result& result)
{
    return QCoreApplication::translate(
               "MemoboardImport",
               "The notes could not be imported into %1: %2.\nNothing was imported.")
        .arg(QFileInfo(result.path).fileName(), result.error);
}

} // namespace MemoboardImport

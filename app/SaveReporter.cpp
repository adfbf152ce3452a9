// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SaveReporter.h"

#include "notes/RescueFile.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>

QString SaveReporter::message(const QString& path, const QString& error)
{
    return QCoreApplication::translate("SaveReporter", "The notes could not be saved to %1: %2.")
        .arg(path, error);
}

void SaveReporter::failed(const QString& path, const QString& error)
{
    if (m_quiet) {
        kept(path, message(path, error));
        return;
    }
    if (m_told.contains(path))
        return;
    m_told.insert(path);
    if (m_show)
        m_show(message(path, error));
}

void SaveReporter::succeeded(const QString& path)
{
    m_told.remove(path);
    for (int i = 0; i < m_kept.size(); ++i) {
        if (m_kept[i].path != path)
            continue;
        // Saved after all: the copy kept aside would only bring back an older state.
        if (!m_kept[i].rescueFile.isEmpty())
            AtomicFile::remove(m_kept[i].rescueFile);
        m_kept.removeAt(i);
        if (m_noticeWritten)
            writeNotice();
        return;
    }
}

SaveReporter::Kept& SaveReporter::keptFor(const QString& path)
{
    for (Kept& k : m_kept)
        if (k.path == path)
            return k;
    m_kept.append(Kept{path, {}, {}, {}});
    return m_kept.last();
}

void SaveReporter::kept(const QString& path, const QString& message)
{
    keptFor(path).message = message;
    if (m_noticeWritten)
        writeNotice(); // came after the notice was written: it must not be lost
}

void SaveReporter::rescued(const QString& path, const QString& rescueFile, const QString& error)
{
    Kept& k = keptFor(path);
    if (rescueFile.isEmpty()) {
        k.rescueError = error;
        return;
    }
    if (!k.rescueFile.isEmpty() && k.rescueFile != rescueFile)
        AtomicFile::remove(k.rescueFile); // an earlier rescue of this run; the new one holds more
    k.rescueFile = rescueFile;
    k.rescueError.clear();
}

bool SaveReporter::writeNotice()
{
    QStringList lines;
    for (const Kept& k : std::as_const(m_kept)) {
        if (!k.message.isEmpty())
            lines << k.message;
        if (!k.rescueError.isEmpty())
            lines << QCoreApplication::translate("SaveReporter",
                                                 "They could not be kept in a rescue file "
                                                 "either: %1.")
                         .arg(k.rescueError);
    }
    QString error;
    m_noticeWritten = true;
    m_notice = RescueFile::writeNotice(lines, m_notice, &error);
    if (lines.isEmpty() || !m_notice.isEmpty())
        return true;
    // Nowhere to keep it: the journal is the last place anyone could look.
    for (const QString& line : std::as_const(lines))
        qWarning("padlark: %s", qPrintable(line));
    qWarning("padlark: this could not be kept for the next start: %s", qPrintable(error));
    return false;
}

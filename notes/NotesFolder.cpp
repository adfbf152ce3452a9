// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NotesFolder.h"

#include "notes/NoteFile.h"
#include "notes/NoteMerge.h"
#include "settings/Settings.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace NotesFolder {

namespace {

// Beside their places while they are written and checked, so that taking their names is a
// rename within one folder.
const QString kIncoming = QStringLiteral(".padlark-incoming-");
// A file of the new folder that a merged one replaces, kept until all of them are in place.
const QString kReplaced = QStringLiteral(".padlark-replaced-");

bool readWhole(const QString& path, QByteArray* bytes, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return false;
    }
    *bytes = f.readAll();
    if (f.error() != QFile::NoError) {
        *error = f.errorString();
        return false;
    }
    return true;
}

QByteArray bytesOf(const QVector<NoteRecord>& records)
{
    return QByteArray(reinterpret_cast<const char*>(records.constData()),
                      records.size() * qsizetype(NoteRecord::kSize));
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

struct Planned {
    QString name;
    QByteArray bytes;
};

// The memoboard list of a names file (lines "key=value" under "[Memoboards]") with the
// memoboards of another list that it does not reach added after its own.
QByteArray withMemoboardsOf(const QByteArray& there, const QByteArray& here)
{
    auto valueOf = [](const QByteArray& list, const QByteArray& key, QByteArray* value) {
        for (QByteArray line : list.split('\n')) {
            line = line.trimmed();
            const qsizetype eq = line.indexOf('=');
            if (eq > 0 && line.left(eq).trimmed().toLower() == key.toLower()) {
                *value = line.mid(eq + 1);
                return true;
            }
        }
        return false;
    };
    QByteArray value;
    bool ok = false;
    const int thereCount = valueOf(there, "Maximum Memoboards", &value) ? value.toInt(&ok) : 0;
    if (!ok || thereCount < 1)
        return there; // not a list to add to: left as it is
    const int hereCount = valueOf(here, "Maximum Memoboards", &value) ? value.toInt(&ok) : 0;
    if (!ok || hereCount <= thereCount || hereCount > 256)
        return there;
    QByteArray out;
    for (const QByteArray& line : there.split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0 && line.left(eq).trimmed().toLower() == "maximum memoboards")
            out += "Maximum Memoboards=" + QByteArray::number(hereCount);
        else
            out += line;
        out += '\n';
    }
    while (out.endsWith("\n\n"))
        out.chop(1);
    for (int n = thereCount + 1; n <= hereCount; ++n) {
        const QByteArray keys[] = {"MB" + QByteArray::number(n), "MBC" + QByteArray::number(n)};
        for (const QByteArray& key : keys)
            if (valueOf(here, key, &value))
                out += key + '=' + value + '\n';
    }
    return out;
}

} // namespace

QString namesFileName()
{
    return QStringLiteral("memoboards.ini");
}

QStringList noteFiles(const QString& folder)
{
    QStringList out;
    QList<int> boards;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("*.mbd")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (const int n = NoteFile::memoboardNumberOf(name))
            boards.append(n);
    }
    for (const QString& fixed : {QStringLiteral("desktop.mbd"), QStringLiteral("trash.mbd")})
        if (names.contains(fixed))
            out.append(fixed);
    std::sort(boards.begin(), boards.end());
    for (int n : std::as_const(boards))
        out.append(NoteFile::memoboardFileName(n));
    return out;
}

Outcome change(const QString& from, const QString& to, Way way)
{
    Outcome out;
    const auto fail = [&](const QString& file, QString why) {
        while (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        out.ok = false;
        out.written = 0;
        out.error = QCoreApplication::translate(
                        "NotesFolder",
                        "The notes could not be brought to %1 (%2: %3).\nNothing was changed: "
                        "Padlark goes on with the notes in %4.")
                        .arg(to, file, why, from);
        return out;
    };

    QStringList names = way == Way::Leave ? QStringList() : noteFiles(from);
    if (way != Way::Leave && QFileInfo::exists(from + namesFileName()))
        names.append(namesFileName());

    // Everything is read and merged before anything is written.
    QList<Planned> plan;
    for (const QString& name : std::as_const(names)) {
        Planned p{name, {}};
        QString why;
        if (!readWhole(from + name, &p.bytes, &why))
            return fail(from + name, why);
        if (way == Way::Merge && name == namesFileName() && QFileInfo::exists(to + name)) {
            // The new folder's names stay; memoboards only this computer has come after
            // them, so that their notes (copied below) are listed.
            QByteArray present;
            if (!readWhole(to + name, &present, &why))
                return fail(to + name, why);
            p.bytes = withMemoboardsOf(present, p.bytes);
            if (p.bytes == present)
                continue;
        } else if (way == Way::Merge && name != namesFileName() && QFileInfo::exists(to + name)) {
            bool ok = true;
            const QVector<NoteRecord> there = NoteFile::readAll(to + name, &ok, &why);
            if (!ok)
                return fail(to + name, why);
            const QVector<NoteRecord> here = NoteFile::readAll(from + name, &ok, &why);
            if (!ok)
                return fail(from + name, why);
            // Seen from the new folder: its file is "mine", this computer's the other side's.
            // No common version is known, so every distinct note of either is kept.
            const NoteMerge::Outcome merged =
                NoteMerge::merge({}, there, here, name != QLatin1String("desktop.mbd"));
            p.bytes = bytesOf(merged.records);
            QByteArray present;
            if (readWhole(to + name, &present, &why) && present == p.bytes)
                continue; // nothing of this computer's to add
        }
        plan.append(p);
    }

    QStringList staged;
    const auto removeStaged = [&staged] {
        for (const QString& path : std::as_const(staged))
            AtomicFile::remove(path);
    };
    for (const Planned& p : std::as_const(plan)) {
        const QString path = to + kIncoming + p.name;
        QString why;
        if (!AtomicFile::replace(path, p.bytes, &why)) {
            removeStaged();
            return fail(to + p.name, why);
        }
        staged.append(path);
        QByteArray back;
        if (!readWhole(path, &back, &why) || back != p.bytes) {
            removeStaged();
            return fail(to + p.name,
                        why.isEmpty()
                            ? QCoreApplication::translate(
                                  "NotesFolder", "the copy does not read back as it was written")
                            : why);
        }
    }

    // All written and checked: each takes its name. A file the merge replaces is kept under
    // another name until the last one is in place, so even now every step can be undone.
    QStringList created;
    QList<QString> replaced;
    const auto undo = [&] {
        for (const QString& path : std::as_const(created))
            AtomicFile::remove(path);
        for (const QString& name : std::as_const(replaced))
            std::rename(QFile::encodeName(to + kReplaced + name).constData(),
                        QFile::encodeName(to + name).constData());
        removeStaged();
    };
    for (const Planned& p : std::as_const(plan)) {
        const QByteArray target = QFile::encodeName(to + p.name);
        if (QFileInfo::exists(to + p.name)) {
            const QByteArray kept = QFile::encodeName(to + kReplaced + p.name);
            ::unlink(kept.constData());
            // A link costs nothing; a file system without links (a stick) gets a copy.
            if (::link(target.constData(), kept.constData()) != 0 &&
                !QFile::copy(to + p.name, to + kReplaced + p.name)) {
                const QString why = systemError();
                undo();
                return fail(to + p.name, why);
            }
            replaced.append(p.name);
        } else {
            created.append(to + p.name);
        }
        if (std::rename(QFile::encodeName(to + kIncoming + p.name).constData(),
                        target.constData()) != 0) {
            const QString why = systemError();
            undo();
            return fail(to + p.name, why);
        }
        staged.removeAll(to + kIncoming + p.name);
    }
    if (!use(to)) {
        undo();
        out.ok = false;
        return out;
    }
    for (const QString& name : std::as_const(replaced))
        AtomicFile::remove(to + kReplaced + name);
    out.written = int(plan.size());
    return out;
}

QString whyNot(const QString& folder)
{
    const QFileInfo fi(QDir::cleanPath(folder));
    if (folder.toUtf8().size() > Settings::kPathBuffer - 1)
        return QCoreApplication::translate("NotesFolder", "its name is longer than %1 bytes")
            .arg(Settings::kPathBuffer - 1);
    if (!fi.exists())
        return QCoreApplication::translate("NotesFolder", "it does not exist");
    if (!fi.isDir())
        return QCoreApplication::translate("NotesFolder", "it is not a folder");
    QTemporaryFile probe(folder + QStringLiteral(".padlark-XXXXXX"));
    if (!probe.open())
        return QCoreApplication::translate("NotesFolder", "it cannot be written to");
    return QString();
}

bool use(const QString& folder)
{
    if (!Settings::writeString("Program", QStringLiteral("Program Path"), folder))
        return false;
    // Chosen now, it serves this run too, whatever folder the run was started with.
    Settings::setNotesFolderOverride(QString());
    return true;
}

bool isSame(const QString& a, const QString& b)
{
    if (QDir::cleanPath(a) == QDir::cleanPath(b))
        return true;
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace NotesFolder

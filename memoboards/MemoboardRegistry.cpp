// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "memoboards/MemoboardRegistry.h"

#include "notes/NoteFile.h"
#include "notes/NoteStore.h"
#include "platform/Platform.h"
#include "settings/Settings.h"
#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace {

const char* const kSection = "Memoboards";

QString nameKey(int n)
{
    return QStringLiteral("MB%1").arg(n);
}

QString colorKey(int n)
{
    return QStringLiteral("MBC%1").arg(n);
}

QString countKey()
{
    return QStringLiteral("Maximum Memoboards");
}

QString rawSetting(const QString& key)
{
    return Settings::readString(kSection, key, 1 << 16);
}

void writeNamesFile();

} // namespace

int memoboardCount()
{
    return qBound(1, Settings::readInt(kSection, countKey(), 1), kMaxMemoboards);
}

QString memoboardName(int n, int bufferSize)
{
    return Settings::readString(kSection, nameKey(n), bufferSize);
}

int memoboardColor(int n, int def)
{
    return Settings::readIntInRange(kSection, colorKey(n), def, 0, 15);
}

QString memoboardFileName(int n)
{
    return NoteFile::memoboardFileName(n);
}

bool isMemoboardNameFree(const QString& name)
{
    const int count = memoboardCount();
    for (int i = 1; i <= count; ++i) {
        if (QString::compare(memoboardName(i, kNameBufferList), name, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

bool canAddMemoboard()
{
    return memoboardCount() < kMaxMemoboards;
}

QString memoboardLimitMessage()
{
    return QCoreApplication::translate("MemoboardRegistry",
                                       "Padlark cannot hold more than %1 memoboards.")
        .arg(kMaxMemoboards);
}

int addMemoboard(const QString& name, int color)
{
    if (!canAddMemoboard())
        return 0;
    const int n = memoboardCount() + 1;
    Settings::Batch batch;
    batch.setString(kSection, nameKey(n), name)
        .setInt(kSection, colorKey(n), color)
        .setInt(kSection, countKey(), n);
    if (!batch.commit())
        return memoboardCount() == n ? n : 0; // 0: not registered, not even for this session
    writeNamesFile();
    return n;
}

bool updateMemoboard(int n, const QString& name, int color)
{
    Settings::Batch batch;
    batch.setString(kSection, nameKey(n), name).setInt(kSection, colorKey(n), color);
    if (!batch.commit())
        return false;
    writeNamesFile();
    return true;
}

namespace {

// What a deletion in progress left in the data folder for the next start.
const QString kJournalName = QStringLiteral("deletion.journal");
// The deleted memoboard's file, set aside until the deletion is decided.
const QString kHeldName = QStringLiteral("deletion.held");
// Set to the journal's id by the settings write that renumbers the names.
QString markerKey()
{
    return QStringLiteral("Last Deletion");
}

std::function<void(int)>& probe()
{
    static std::function<void(int)> p;
    return p;
}

void step(int k)
{
    if (probe())
        probe()(k);
}

// A file's identity, which a rename keeps: its inode number; 0 when there is no file.
quint64 identity(const QString& path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return quint64(st.st_ino);
}

struct Journal {
    QString id;
    int number = 0;
    int count = 0;
    int trashBefore = 0;
    int trashAdded = 0;
    // The memoboards number..count that had a file when it began, with the file's identity.
    QList<QPair<int, quint64>> files;

    QByteArray bytes() const
    {
        QStringList list;
        for (const auto& [i, ino] : files)
            list << QStringLiteral("%1:%2").arg(i).arg(ino);
        return QStringLiteral("padlark memoboard deletion 1\nid=%1\nnumber=%2\ncount=%3\n"
                              "trash=%4 %5\nfiles=%6\n")
            .arg(id)
            .arg(number)
            .arg(count)
            .arg(trashBefore)
            .arg(trashAdded)
            .arg(list.join(QLatin1Char(' ')))
            .toUtf8();
    }

    bool parse(const QByteArray& data)
    {
        const QList<QByteArray> lines = data.split('\n');
        if (lines.value(0) != "padlark memoboard deletion 1")
            return false;
        QHash<QByteArray, QByteArray> v;
        for (const QByteArray& line : lines.mid(1)) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                v.insert(line.left(eq), line.mid(eq + 1));
        }
        bool ok[4] = {};
        id = QString::fromUtf8(v.value("id"));
        number = v.value("number").toInt(&ok[0]);
        count = v.value("count").toInt(&ok[1]);
        const QList<QByteArray> trash = v.value("trash").split(' ');
        trashBefore = trash.value(0).toInt(&ok[2]);
        trashAdded = trash.value(1).toInt(&ok[3]);
        if (id.isEmpty() || !ok[0] || !ok[1] || !ok[2] || !ok[3] || number < 2 || number > count ||
            count > kMaxMemoboards || trashBefore < 0 || trashAdded < 0 || !v.contains("files"))
            return false;
        files.clear();
        for (const QByteArray& f : v.value("files").split(' ')) {
            if (f.isEmpty())
                continue;
            const QList<QByteArray> parts = f.split(':');
            bool okNumber = false, okIno = false;
            const int i = parts.value(0).toInt(&okNumber);
            const quint64 ino = parts.value(1).toULongLong(&okIno);
            if (parts.size() != 2 || !okNumber || !okIno || ino == 0 || i < number || i > count ||
                (!files.isEmpty() && i <= files.last().first))
                return false;
            files.append({i, ino});
        }
        return true;
    }
};

struct Move {
    QString from;
    QString to;
    quint64 ino; // the file that moves
};

// The renames of a deletion, in the order they are made: the deleted memoboard's file aside,
// then each later file one number down.
QList<Move> movesOf(const Journal& j, const QString& folder)
{
    QList<Move> out;
    for (const auto& [i, ino] : j.files) {
        const QString from = folder + memoboardFileName(i);
        const QString to =
            i == j.number ? folder + kHeldName : folder + memoboardFileName(i - 1);
        out.append({from, to, ino});
    }
    return out;
}

// Renames onto a free name only: whatever stands there is somebody's notes.
bool moveFile(const QString& from, const QString& to, QString* error)
{
    if (identity(to) != 0) {
        *error = QCoreApplication::translate("MemoboardRegistry", "%1 is in the way")
                     .arg(QFileInfo(to).fileName());
        return false;
    }
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        *error = QCoreApplication::translate("MemoboardRegistry", "%1 could not be renamed: %2")
                     .arg(QFileInfo(from).fileName(), QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    return true;
}

// Takes back the renames that were made, the latest first. Each file is known by its
// identity, so one that another program put or changed meanwhile is never taken for it.
bool undoMoves(const QList<Move>& moves, QString* error)
{
    for (qsizetype k = moves.size() - 1; k >= 0; --k) {
        const Move& m = moves[k];
        if (identity(m.from) == m.ino)
            continue; // not moved yet
        if (identity(m.to) != m.ino) {
            *error = QCoreApplication::translate("MemoboardRegistry",
                                                 "%1 was changed by another program")
                         .arg(QFileInfo(m.from).fileName());
            return false;
        }
        if (!moveFile(m.to, m.from, error))
            return false;
    }
    return true;
}

QString journalPath(const QString& folder)
{
    return folder + kJournalName;
}

} // namespace

// The copy of the list in the notes folder.

namespace {

// The longest name any reader takes (the renumbering's buffer).
constexpr int kMaxNameBytes = kNameBufferRenumber - 1;

struct NamesFile {
    std::function<void(const QString&)> handler;
    bool failureTold = false;
};

NamesFile& namesFile()
{
    static NamesFile f;
    return f;
}

QString namesFilePath()
{
    return Settings::dataFile(memoboardNamesFileName());
}

// Left beside the settings file (on this computer only) while the names file is older than
// the settings because writing it failed: until it is written, its content must not win.
QString unsavedMarkerPath()
{
    return QFileInfo(Settings::filePath()).path() + QStringLiteral("/memoboards.unsaved");
}

// The list as the settings hold it, in the names file's form. Doubles as a snapshot of
// everything a menu or title can show.
QByteArray namesFileBytes()
{
    const int count = memoboardCount();
    QByteArray out = '[' + QByteArray(kSection) + "]\n";
    out += countKey().toUtf8() + '=' + QByteArray::number(count) + '\n';
    for (int n = 1; n <= count; ++n) {
        out += nameKey(n).toUtf8() + '=' + memoboardName(n, kNameBufferRenumber).toUtf8() + '\n';
        // A colour never set keeps each reader's own default here too.
        if (Settings::contains(kSection, colorKey(n)))
            out += colorKey(n).toUtf8() + '=' + rawSetting(colorKey(n)).toUtf8() + '\n';
    }
    return out;
}

QByteArray readWhole(const QString& path, bool* ok, QString* why)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *ok = false;
        *why = f.errorString();
        return {};
    }
    const QByteArray bytes = f.readAll();
    *ok = f.error() == QFileDevice::NoError;
    if (!*ok)
        *why = f.errorString();
    return bytes;
}

// After a settings write that changed the list. A failure is told once and leaves the
// settings as they are.
void writeNamesFile()
{
    NamesFile& state = namesFile();
    const QString path = namesFilePath();
    const QByteArray bytes = namesFileBytes();
    bool same = false;
    QString why;
    if (QFileInfo::exists(path) && readWhole(path, &same, &why) == bytes && same) {
        // Already there: no write, and nothing for a sync engine to carry.
    } else if (!AtomicFile::replace(path, bytes, &why)) {
        QString marker;
        AtomicFile::replace(unsavedMarkerPath(), QByteArray(), &marker); // best effort
        if (state.failureTold)
            return;
        state.failureTold = true;
        while (why.endsWith(QLatin1Char('.')))
            why.chop(1);
        if (state.handler)
            state.handler(
                QCoreApplication::translate("MemoboardRegistry",
                                            "The memoboard names could not be saved to %1: %2.")
                    .arg(path, why));
        return;
    }
    state.failureTold = false;
    AtomicFile::remove(unsavedMarkerPath());
}

enum class Read { Missing, Empty, Bad, Good };

Read readName(const Settings::Text& file, int n, QString* name)
{
    QByteArray v;
    if (!file.value(kSection, nameKey(n), &v))
        return Read::Missing;
    if (v.isEmpty())
        return Read::Empty;
    if (v.size() > kMaxNameBytes)
        return Read::Bad;
    for (const char c : std::as_const(v))
        if (uchar(c) < 0x20 && c != '\t')
            return Read::Bad;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    *name = utf8(v);
    return utf8.hasError() ? Read::Bad : Read::Good;
}

Read readNumber(const Settings::Text& file, const QString& key, int lo, int hi, int* number)
{
    QByteArray v;
    if (!file.value(kSection, key, &v))
        return Read::Missing;
    bool ok = false;
    *number = v.toInt(&ok);
    return ok && *number >= lo && *number <= hi ? Read::Good : Read::Bad;
}

} // namespace

QString memoboardNamesFileName()
{
    return QStringLiteral("memoboards.ini");
}

void setMemoboardNamesFailureHandler(std::function<void(const QString& message)> handler)
{
    namesFile().handler = std::move(handler);
}

bool adoptNotesFolderMemoboards(QString* error)
{
    QString ignored;
    QString& told = error ? *error : ignored;
    told.clear();
    const QString path = namesFilePath();
    if (!QFileInfo::exists(path) || QFileInfo::exists(unsavedMarkerPath())) {
        // Defaults standing in for unreadable settings must not reach the other computer.
        told = Settings::loadProblem();
        if (told.isEmpty())
            writeNamesFile();
        return false;
    }
    bool ok = false;
    QString why;
    const QByteArray bytes = readWhole(path, &ok, &why);
    if (!ok) {
        told = QCoreApplication::translate("MemoboardRegistry", "%1 could not be read: %2.")
                   .arg(path, why);
        return false;
    }

    const Settings::Text file(bytes);
    bool damaged = false;
    const int current = memoboardCount();
    int count = current;
    int fileCount = 0;
    QString name;
    if (readNumber(file, countKey(), 1, kMaxMemoboards, &fileCount) == Read::Good) {
        // A memoboard made over there always has a name: without one the file is cut short.
        bool whole = true;
        for (int n = current + 1; n <= fileCount && whole; ++n)
            whole = readName(file, n, &name) == Read::Good;
        if (whole)
            count = fileCount;
        else
            damaged = true;
    } else {
        damaged = true;
    }

    Settings::Batch batch;
    for (int n = 1; n <= count; ++n) {
        const bool added = n > current;
        switch (readName(file, n, &name)) {
        case Read::Good:
            if (added || name != memoboardName(n, kNameBufferRenumber))
                batch.setString(kSection, nameKey(n), name);
            break;
        case Read::Empty: break; // memoboard 1 before its first name: keep this one's
        case Read::Missing:
        case Read::Bad: damaged = true; break;
        }
        int color = 0;
        switch (readNumber(file, colorKey(n), 0, 15, &color)) {
        case Read::Good:
            if (added || !Settings::contains(kSection, colorKey(n)) ||
                rawSetting(colorKey(n)) != QString::number(color))
                batch.setInt(kSection, colorKey(n), color);
            break;
        case Read::Missing:
        case Read::Empty:
            // Never set over there: the reader's default. A colour left by an earlier
            // memoboard of that number must not show.
            if (added)
                batch.remove(kSection, colorKey(n));
            break;
        case Read::Bad: damaged = true; break;
        }
    }
    if (count != current)
        batch.setInt(kSection, countKey(), count);

    if (damaged)
        told = QCoreApplication::translate("MemoboardRegistry",
                                           "Parts of %1 could not be read; those memoboards keep "
                                           "their names and colours.")
                   .arg(path);
    if (batch.isEmpty())
        return false;
    // One write; should it fail, the settings' handler says so. The file is left as it is.
    const QByteArray before = namesFileBytes();
    batch.commit();
    return namesFileBytes() != before;
}

void setMemoboardRemovalProbe(std::function<void(int step)> p)
{
    probe() = std::move(p);
}

MemoboardRemoval removeMemoboard(NoteStore& store, int n)
{
    MemoboardRemoval result;
    const int count = memoboardCount();
    if (n < 2 || n > count) {
        result.error =
            QCoreApplication::translate("MemoboardRegistry", "there is no memoboard %1 to delete")
                .arg(n);
        return result;
    }
    const QString folder = Settings::programPath();
    const QString journal = journalPath(Settings::dataFolder());
    if (QFileInfo::exists(journal)) {
        // Writing a new journal would lose what the next start needs to finish the last one.
        result.path = journal;
        result.error = QCoreApplication::translate(
            "MemoboardRegistry",
            "an earlier deletion is not finished yet; Padlark finishes it when it next starts");
        return result;
    }

    // Without a journal, a set-aside file is what an earlier, finished deletion could not
    // remove: its notes are in the trash.
    AtomicFile::remove(folder + kHeldName);

    Journal j;
    j.id = QString::number(QRandomGenerator::global()->generate64(), 16);
    j.number = n;
    j.count = count;
    for (int i = n; i <= count; ++i)
        if (const quint64 ino = identity(folder + memoboardFileName(i)))
            j.files.append({i, ino});

    auto fail = [&result](const QString& path, const QString& error) {
        result.path = path;
        result.error = error;
        return result;
    };
    // Everything done so far is taken back; what cannot be, the journal leaves for the next
    // start.
    auto takeBack = [&](const QString& path, const QString& error) {
        QString why;
        if (!undoMoves(movesOf(j, folder), &why)) {
            result.unfinished = true;
            return fail(path, error);
        }
        if (const NoteStore::Result r = store.untrashMemoboard(); !r) {
            result.unfinished = true;
            return fail(path, error);
        }
        AtomicFile::remove(journal);
        return fail(path, error);
    };

    bool journalWritten = false;
    step(1);
    const NoteStore::Result trashed =
        store.trashMemoboard(n, [&](int before, int added) -> NoteStore::Result {
            j.trashBefore = before;
            j.trashAdded = added;
            QString error;
            if (!AtomicFile::replace(journal, j.bytes(), &error))
                return NoteStore::Result::failure(journal, error);
            journalWritten = true;
            step(2);
            return {};
        });
    if (!trashed) {
        if (journalWritten)
            AtomicFile::remove(journal); // nothing else was written
        return fail(trashed.path, trashed.error);
    }

    const QList<Move> moves = movesOf(j, folder);
    for (int k = 0; k < moves.size(); ++k) {
        step(3 + k);
        QString error;
        if (!moveFile(moves[k].from, moves[k].to, &error))
            return takeBack(moves[k].from, error);
    }

    // The names move down in one rewrite, which decides the deletion.
    step(3 + int(moves.size()));
    QList<QPair<QString, QString>> before;
    Settings::Batch batch;
    for (int i = n; i <= count; ++i) {
        before.append({nameKey(i), rawSetting(nameKey(i))});
        before.append({colorKey(i), rawSetting(colorKey(i))});
        if (i < count)
            batch.setString(kSection, nameKey(i), memoboardName(i + 1, kNameBufferRenumber))
                .setInt(kSection, colorKey(i), memoboardColor(i + 1, 15));
    }
    const bool hadMarker = Settings::contains(kSection, markerKey());
    const QString marker = rawSetting(markerKey());
    batch.setInt(kSection, countKey(), count - 1).setString(kSection, markerKey(), j.id);
    if (!batch.commit()) {
        // A settings file that cannot be read is never written, but this session sees what
        // was set: it must see the memoboards as they are again.
        if (memoboardCount() != count) {
            Settings::Batch back;
            for (const auto& [key, value] : std::as_const(before))
                back.setString(kSection, key, value);
            back.setInt(kSection, countKey(), count);
            if (hadMarker)
                back.setString(kSection, markerKey(), marker);
            else
                back.remove(kSection, markerKey());
            back.commit();
        }
        return takeBack(
            Settings::filePath(),
            QCoreApplication::translate("MemoboardRegistry", "the settings could not be saved"));
    }

    // Done: the set-aside file and the journal are no longer needed. Should either stay, the
    // next start removes it, seeing the names changed.
    step(4 + int(moves.size()));
    writeNamesFile();
    AtomicFile::remove(folder + kHeldName);
    AtomicFile::remove(journal);
    store.memoboardRemoved(n);
    result.ok = true;
    return result;
}

QString recoverMemoboardRemoval()
{
    const QString folder = Settings::programPath();
    const QString journal = journalPath(Settings::dataFolder());
    if (!QFileInfo::exists(journal))
        return QString();
    auto unfinished = [&journal](const QString& why) {
        return QCoreApplication::translate(
                   "MemoboardRegistry",
                   "A memoboard deletion was interrupted and could not be finished: %1.\nThe "
                   "memoboards may show the wrong notes until it is; Padlark tries again at its "
                   "next start (%2).")
            .arg(why, journal);
    };
    QFile f(journal);
    Journal j;
    if (!f.open(QIODevice::ReadOnly) || !j.parse(f.readAll()))
        return unfinished(
            QCoreApplication::translate("MemoboardRegistry", "its journal cannot be read"));
    if (const QString problem = Settings::loadProblem(); !problem.isEmpty())
        return unfinished(
            QCoreApplication::translate("MemoboardRegistry", "the settings cannot be read"));

    const QList<Move> moves = movesOf(j, folder);
    QString error;
    if (rawSetting(markerKey()) == j.id) {
        // The names changed, so every file had moved: the names file may not have followed
        // yet (first, so that it never holds the old list for an adopt to take), and the
        // set-aside file is left over.
        writeNamesFile();
        if (!AtomicFile::remove(folder + kHeldName, &error))
            return unfinished(error);
    } else {
        // The names did not change: the files and the trash go back.
        if (!undoMoves(moves, &error))
            return unfinished(error);
        const QString trash = NoteFile::trashPath();
        const qint64 written = qint64(j.trashBefore + j.trashAdded) * NoteRecord::kSize;
        if (j.trashAdded > 0 && QFileInfo(trash).size() == written &&
            !NoteFile::truncate(trash, j.trashBefore, &error))
            return unfinished(error);
    }
    if (!AtomicFile::remove(journal, &error))
        return unfinished(error);
    return QString();
}

void recoverMemoboardRemoval(Platform& platform)
{
    const QString problem = recoverMemoboardRemoval();
    if (!problem.isEmpty())
        platform.messageBox(nullptr, memoboardMessageCaption(), problem, Platform::Icon::Warning,
                            Platform::Ok);
}

QString ensureFirstMemoboardName(Settings::Batch* batch)
{
    const QString current = memoboardName(1, kNameBufferList);
    if (!current.isEmpty())
        return current;
    // The name is stored: it is given in the language of the computer that first needs it.
    //: The name of the first memoboard, stored in the settings when it has none.
    QString name = QCoreApplication::translate("MemoboardRegistry", "General");
    for (int k = 2; !isMemoboardNameFree(name); ++k)
        //: The first memoboard's name when "General" is taken; %1 is 2, 3, ...
        name = QCoreApplication::translate("MemoboardRegistry", "General %1").arg(k);
    if (batch)
        batch->setString(kSection, nameKey(1), name);
    else
        Settings::writeString(kSection, nameKey(1), name);
    return name;
}

MemoboardNameProblem validateMemoboardName(const QString& text, bool trim, bool propertiesMode,
                                           const QString& currentName)
{
    const QString name = trim ? text.trimmed() : text;
    if (name.isEmpty())
        return MemoboardNameProblem::NotSpecified;
    if (!isMemoboardNameFree(name) && (!propertiesMode || name != currentName))
        return MemoboardNameProblem::AlreadyExists;
    return MemoboardNameProblem::None;
}

QString memoboardNameMessage(MemoboardNameProblem problem)
{
    switch (problem) {
    case MemoboardNameProblem::NotSpecified:
        return QCoreApplication::translate("MemoboardRegistry", "Memoboard Name not specified");
    case MemoboardNameProblem::AlreadyExists:
        return QCoreApplication::translate("MemoboardRegistry",
                                           "The specified Memoboard Name already exists");
    case MemoboardNameProblem::None: break;
    }
    return QString();
}

QString memoboardMessageCaption()
{
    return QCoreApplication::translate("MemoboardRegistry", "Padlark Message");
}

bool showMemoboardNameProblem(Platform& platform, QWidget* parent, MemoboardNameProblem problem)
{
    if (problem == MemoboardNameProblem::None)
        return false;
    platform.messageBox(parent, memoboardMessageCaption(), memoboardNameMessage(problem),
                        Platform::Icon::Warning, Platform::Ok);
    return true;
}

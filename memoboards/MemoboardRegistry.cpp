#include "memoboards/MemoboardRegistry.h"

#include "notes/NoteFile.h"
#include "platform/Platform.h"
#include "settings/Settings.h"
#include "storage/AtomicFile.h"

#include <QFile>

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

} // namespace

int GetMemoboardCount()
{
    return qBound(1, Settings::readInt(kSection, countKey(), 1), kMaxMemoboards);
}

QString GetMemoboardName(int n, int bufferSize)
{
    return Settings::readString(kSection, nameKey(n), bufferSize);
}

int GetMemoboardColor(int n, int def)
{
    return Settings::readIntInRange(kSection, colorKey(n), def, 0, 15);
}

QString GetMemoboardFileName(int n)
{
    return NoteFile::memoboardFileName(n);
}

bool IsMemoboardNameFree(const QString& name)
{
    const int count = GetMemoboardCount();
    for (int i = 1; i <= count; ++i) {
        if (QString::compare(GetMemoboardName(i, kNameBufferList), name, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

bool CanAddMemoboard()
{
    return GetMemoboardCount() < kMaxMemoboards;
}

QString MemoboardLimitMessage()
{
    return QStringLiteral("Padlark cannot hold more than %1 memoboards.").arg(kMaxMemoboards);
}

int AddMemoboard(const QString& name, int color)
{
    if (!CanAddMemoboard())
        return 0;
    const int n = GetMemoboardCount() + 1;
    Settings::Batch batch;
    batch.setString(kSection, nameKey(n), name)
        .setInt(kSection, colorKey(n), color)
        .setInt(kSection, countKey(), n);
    if (!batch.commit() && GetMemoboardCount() != n)
        return 0; // not registered, not even for this session
    return n;
}

bool UpdateMemoboard(int n, const QString& name, int color)
{
    Settings::Batch batch;
    batch.setString(kSection, nameKey(n), name).setInt(kSection, colorKey(n), color);
    return batch.commit();
}

bool RemoveMemoboard(int n)
{
    const int count = GetMemoboardCount();
    if (n < 2 || n > count)
        return false;
    // The names move down first, in one rewrite: when that fails, no file has moved yet and
    // the list stays as it was.
    Settings::Batch batch;
    for (int i = n + 1; i <= count; ++i) {
        batch.setString(kSection, nameKey(i - 1), GetMemoboardName(i, kNameBufferRenumber))
            .setInt(kSection, colorKey(i - 1), GetMemoboardColor(i, 15));
    }
    batch.setInt(kSection, countKey(), count - 1);
    if (!batch.commit() && GetMemoboardCount() != count - 1)
        return false;

    const QString folder = Settings::programPath();
    if (!AtomicFile::remove(folder + GetMemoboardFileName(n)))
        return false;
    for (int i = n + 1; i <= count; ++i) {
        // The target is free by now (deleted above or moved on in the previous step);
        // removing it first keeps a stray file from passing as this memoboard's notes.
        const QString source = folder + GetMemoboardFileName(i);
        const QString target = folder + GetMemoboardFileName(i - 1);
        if (!QFile::exists(source))
            continue; // no file: no notes
        // A file that cannot move stops the renumbering: moving the next one onto it would
        // delete its notes.
        if (!AtomicFile::remove(target) || !QFile::rename(source, target))
            return false;
    }
    return true;
}

QString EnsureFirstMemoboardName()
{
    const QString current = GetMemoboardName(1, kNameBufferList);
    if (!current.isEmpty())
        return current;
    QString name = QStringLiteral("General");
    for (int k = 2; !IsMemoboardNameFree(name); ++k)
        name = QStringLiteral("General %1").arg(k);
    Settings::writeString(kSection, nameKey(1), name);
    return name;
}

MemoboardNameProblem ValidateMemoboardName(const QString& text, bool trim, bool propertiesMode,
                                           const QString& currentName)
{
    const QString name = trim ? text.trimmed() : text;
    if (name.isEmpty())
        return MemoboardNameProblem::NotSpecified;
    if (!IsMemoboardNameFree(name) && (!propertiesMode || name != currentName))
        return MemoboardNameProblem::AlreadyExists;
    return MemoboardNameProblem::None;
}

QString MemoboardNameMessage(MemoboardNameProblem problem)
{
    switch (problem) {
    case MemoboardNameProblem::NotSpecified: return QStringLiteral("Memoboard Name not specified");
    case MemoboardNameProblem::AlreadyExists:
        return QStringLiteral("The specified Memoboard Name already exists");
    case MemoboardNameProblem::None: break;
    }
    return QString();
}

QString MemoboardMessageCaption()
{
    return QStringLiteral("Padlark Message");
}

bool ShowMemoboardNameProblem(Platform& platform, QWidget* parent, MemoboardNameProblem problem)
{
    if (problem == MemoboardNameProblem::None)
        return false;
    platform.messageBox(parent, MemoboardMessageCaption(), MemoboardNameMessage(problem),
                        Platform::Icon::Warning, Platform::Ok);
    return true;
}

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Modules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>

namespace Modules {

namespace {
QString& extraFolder()
{
    static QString folder;
    return folder;
}

// Where a module may be, first choice first. Fixed folders only: never a path from the notes,
// the settings or the environment.
QStringList candidates(const QString& fileName)
{
    QStringList folders = {QCoreApplication::applicationDirPath(),
                           QStringLiteral(PADLARK_INSTALL_LIBDIR "/padlark")};
    if (!extraFolder().isEmpty())
        folders.prepend(extraFolder());
    QStringList paths;
    for (const QString& folder : std::as_const(folders)) {
        const QString path = folder + QLatin1Char('/') + fileName;
        if (QFileInfo::exists(path))
            paths.append(path);
    }
    return paths;
}
} // namespace

void setFolder(const QString& folder)
{
    extraFolder() = folder;
}

QString find(const QString& fileName)
{
    return candidates(fileName).value(0);
}

QObject* load(const QString& fileName)
{
    // A copy that cannot be loaded (built for another Qt, say) gives way to the next one.
    for (const QString& path : candidates(fileName)) {
        QPluginLoader loader(path);
        if (QObject* instance = loader.instance())
            return instance;
        qWarning("padlark: the module %s cannot be used: %s", qPrintable(path),
                 qPrintable(loader.errorString()));
    }
    return nullptr;
}

} // namespace Modules

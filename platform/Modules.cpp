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
} // namespace

void setFolder(const QString& folder)
{
    extraFolder() = folder;
}

QString find(const QString& fileName)
{
    // Fixed folders only: never a path from the notes, the settings or the environment.
    QStringList folders = {QCoreApplication::applicationDirPath(),
                           QStringLiteral(PADLARK_INSTALL_LIBDIR "/padlark")};
    if (!extraFolder().isEmpty())
        folders.prepend(extraFolder());
    for (const QString& folder : std::as_const(folders)) {
        const QString path = folder + QLatin1Char('/') + fileName;
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QObject* load(const QString& fileName)
{
    const QString path = find(fileName);
    if (path.isEmpty())
        return nullptr;
    QPluginLoader loader(path);
    QObject* instance = loader.instance();
    if (!instance)
        qWarning("padlark: the module %s cannot be used: %s", qPrintable(path),
                 qPrintable(loader.errorString()));
    return instance;
}

} // namespace Modules

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Autostart.h"

#include "storage/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Autostart {

// Switches starting with the session on and off through one desktop entry file, whose presence is
// the whole state. The program to start comes from installedProgram(), which accepts a binary only
// when it is found on PATH or in the install folder, and enable() writes it through execValue().
// Failures are reported as a translated sentence with the path and the reason.
QString entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/org.padlark.Padlark.desktop");
}

bool isEnabled()
{
    return QFileInfo::exists(entryPath());
}

QString installedProgram(const QString& self, const QString& path, const QString& binDir)
{
    // Links are resolved on both sides of the comparisons below, so a link on PATH to this binary
    // counts as this binary. The result is empty when self does not exist.
    const QString me = QFileInfo(self).canonicalFilePath();
    if (me.isEmpty())
        return {};
    const QString onPath =
        QStandardPaths::findExecutable(QStringLiteral("padlark"), path.split(QLatin1Char(':')));
    // A different "padlark" found first on PATH fails this test, and the bin folder is tried next.
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == me)
        return QStringLiteral("padlark");
    const QString bin = QFileInfo(binDir).canonicalFilePath();
    // Only a binary directly in the folder matches, not one in a subfolder; a bin folder that does
    // not exist matches nothing.
    if (!bin.isEmpty() && QFileInfo(me).path() == bin)
        return me;
    return {};
}

QString installedProgram()
{
    return installedProgram(QCoreApplication::applicationFilePath(),
                            qEnvironmentVariable("PATH"), QStringLiteral(PADLARK_INSTALL_BINDIR));
}

QString execValue(const QString& input)
{
    QString program = input;
    // Comes before the quoting test and applies to unquoted values too: "/opt/a%b" becomes
    // "/opt/a%%b".
    program.replace(QLatin1Char('%'), QStringLiteral("%%")); // % starts a field code
    // Inside double quotes the desktop entry format wants ", `, $ and \ escaped; a value
    // string then escapes each backslash once more.
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool quote = false;
    // One reserved character puts the whole value in quotes: "/opt/My Apps/padlark" is quoted for
    // its space, "/usr/bin/padlark" stays bare.
    for (QChar c : program)
        quote = quote || reserved.contains(c);
    if (!quote)
        return program;
    QString out = QStringLiteral("\"");
    for (QChar c : program) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            out += QLatin1Char('\\');
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\\\");
        out += c;
    }
    return out + QLatin1Char('"');
}

bool enable(const QString& program, QString* error)
{
    const QString path = entryPath();
    const QByteArray text = "[Desktop Entry]\n"
                            "Type=Application\n"
                            "Name=Padlark\n"
                            "Comment=Sticky notes on the desktop\n"
                            "Exec=" +
                            execValue(program).toUtf8() +
                            "\n"
                            "Icon=org.padlark.Padlark\n"
                            "Terminal=false\n"
                            "X-GNOME-Autostart-enabled=true\n";
    // The autostart folder may not exist yet. The result is not looked at, since a missing folder
    // shows as a failed write below.
    QDir().mkpath(QFileInfo(path).path());
    QString reason;
    // The whole file is written anew, so anything the user changed in it is lost.
    if (AtomicFile::replace(path, text, &reason))
        return true;
    if (error)
        *error = QCoreApplication::translate("Autostart", "Padlark could not write %1: %2")
                     .arg(path, reason);
    return false;
}

bool disable(QString* error)
{
    const QString path = entryPath();
    QString reason;
    if (AtomicFile::remove(path, &reason))
        return true;
    if (error)
        *error = QCoreApplication::translate("Autostart", "Padlark could not remove %1: %2")
                     .arg(path, reason);
    return false;
}

} // namespace Autostart

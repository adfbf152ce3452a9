// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/NotesApp.h"
#include "app/RequestChannel.h"
#include "app/Translations.h"
#include "platform/QtPlatform.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

// Notes must stand where their records say, which Wayland does not let a client choose:
// prefer X11 (XWayland) when a display is there and nobody chose a platform.
void preferX11(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char** argv)
{
    // Before any window system is touched: --help works over a plain terminal.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    CommandLine cl = CommandLine::parse(args);
    if (cl.action != CommandLine::Action::Run) {
        // Only for what is printed: the answer in the desktop's language, with no display.
        QCoreApplication core(argc, argv);
        Translations::install(core);
        cl = CommandLine::parse(args);
        switch (cl.action) {
        case CommandLine::Action::Help:
            std::fputs(qPrintable(CommandLine::helpText()), stdout);
            return 0;
        case CommandLine::Action::Version:
            std::printf("%s\n", qPrintable(CommandLine::versionText()));
            return 0;
        case CommandLine::Action::Error:
            std::fputs(qPrintable(CommandLine::errorText(cl.error)), stderr);
            return CommandLine::kErrorStatus;
        case CommandLine::Action::Run: break;
        }
    }

    preferX11(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("padlark"));
    QApplication::setQuitOnLastWindowClosed(false);
    Translations::install(app);

    // A folder given for this run serves it alone: the stored choice stays as it is.
    Settings::setNotesFolderOverride(cl.request.notesFolder);
    QtPlatform platform;
    NotesApp notes(platform);
    const QString lock = QtPlatform::lockFilePath();
    if (!lock.isEmpty())
        notes.setRequestChannels(RequestChannel::socketPath(QFileInfo(lock).path()), true);
    if (!notes.start(cl.request))
        return 0;
    platform.installSessionHandlers();
    QObject::connect(&platform, &Platform::sessionEnding, &app, &QApplication::quit);
    return app.exec();
}

#include "app/NotesApp.h"
#include "platform/QtPlatform.h"

#include <QApplication>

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
    preferX11(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("padlark"));
    QApplication::setQuitOnLastWindowClosed(false);

    QtPlatform platform;
    CNotesApp notes(platform);
    if (!notes.InitInstance())
        return 0;
    platform.installSessionHandlers();
    QObject::connect(&platform, &Platform::sessionEnding, &app, &QApplication::quit);
    return app.exec();
}

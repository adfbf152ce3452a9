// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Photographs Padlark's dialogs for a look at them: padlark-shots OUTDIR [--font-size PT]
// [--only NAME]. Run under a real X server (Xvfb) with QT_SCALE_FACTOR as wanted; the dialogs
// are made with the test platform in a home of their own, never the user's.
#include "Shots.h"

#include "platform/FakePlatform.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                            "XDG_CACHE_HOME"}) {
        const QString dir = home.path() + QLatin1Char('/') + QString::fromLatin1(var);
        QDir().mkpath(dir);
        qputenv(var, QFile::encodeName(dir));
    }
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        fprintf(stderr, "usage: padlark-shots OUTDIR [--font-size PT] [--only NAME]\n");
        return 2;
    }
    const QString out = args.at(1);
    QString only;
    for (int i = 2; i + 1 < args.size(); i += 2) {
        if (args.at(i) == QLatin1String("--font-size")) {
            QFont f = app.font();
            f.setPointSizeF(args.at(i + 1).toDouble());
            app.setFont(f);
        } else if (args.at(i) == QLatin1String("--only")) {
            only = args.at(i + 1);
        }
    }
    QDir().mkpath(out);
    const QString data = home.path() + QStringLiteral("/data/");
    QDir().mkpath(data);
    Settings::writeString("Program", QStringLiteral("Program Path"), data);

    Shots shots;
    addDialogShots(shots);
    int failed = 0;
    for (const Shot& shot : shots) {
        if (!only.isEmpty() && shot.name != only)
            continue;
        FakePlatform platform;
        std::unique_ptr<QWidget> w(shot.make(platform));
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            ++failed;
        QTest::qWait(200);
        const QString file = out + QLatin1Char('/') + shot.name + QStringLiteral(".png");
        if (!w->grab().save(file)) {
            fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ++failed;
        } else {
            printf("%s\n", qPrintable(file));
        }
    }
    return failed ? 1 : 0;
}

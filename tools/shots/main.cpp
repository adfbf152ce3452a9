// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Photographs Padlark's dialogs for a look at them:
//   padlark-shots OUTDIR [--font-size PT] [--only NAME] [--language LANG]
// Run under a real X server (Xvfb) with QT_SCALE_FACTOR as wanted; the dialogs are made with
// the test platform in a home of their own, never the user's. A label or button too small for
// its text is named on stderr and makes the exit status 1: a longer translation or a larger
// font must never cut a text.
#include "Shots.h"

#include "app/Translations.h"
#include "platform/FakePlatform.h"
#include "settings/Settings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

// The texts of window that do not fit their widget.
QStringList clippedTexts(QWidget* window)
{
    QStringList result;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->wordWrap() || !l->pixmap().isNull())
                continue;
            text = l->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
        } else {
            continue;
        }
        if (text.isEmpty())
            continue;
        QSize need = w->minimumSizeHint().expandedTo(qobject_cast<QGroupBox*>(w) ? QSize()
                                                                            : w->sizeHint());
        // A push button's hint carries the style's least width ("..." buttons are narrower
        // on purpose): what counts is its text.
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QString shown = b->text();
            shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            need = QSize(b->fontMetrics().horizontalAdvance(shown) + 6 +
                             (b->icon().isNull() ? 0 : b->iconSize().width()),
                         b->fontMetrics().height());
        }
        if (w->width() < need.width() || w->height() < need.height())
            result.append(QStringLiteral("%1 \"%2\" is %3x%4, needs %5x%6")
                              .arg(w->objectName(), text)
                              .arg(w->width())
                              .arg(w->height())
                              .arg(need.width())
                              .arg(need.height()));
    }
    return result;
}

} // namespace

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
        fprintf(stderr,
                "usage: padlark-shots OUTDIR [--font-size PT] [--only NAME] [--language LANG]\n");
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
        } else if (args.at(i) == QLatin1String("--language")) {
            if (Translations::install(app, QLocale(args.at(i + 1))).isEmpty()) {
                fprintf(stderr, "no catalogue for %s\n", qPrintable(args.at(i + 1)));
                return 2;
            }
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
        for (const QString& clipped : clippedTexts(w.get())) {
            fprintf(stderr, "%s: %s\n", qPrintable(shot.name), qPrintable(clipped));
            ++failed;
        }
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

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for a one-note start-up: the least a Qt program needs to show one frameless
// 130x130 window with a text field in it. Nothing else: no settings, no files, no tray.

#include <QApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <csignal>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget note(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    auto* layout = new QVBoxLayout(&note);
    layout->setContentsMargins(5, 10, 5, 5);
    auto* edit = new QPlainTextEdit(QStringLiteral("A note"), &note);
    edit->setFrameShape(QFrame::NoFrame);
    layout->addWidget(edit);
    note.setFixedSize(130, 130);
    note.move(100, 100);
    note.show();
    std::signal(SIGTERM, [](int) { std::_Exit(0); });
    return app.exec();
}

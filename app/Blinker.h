// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// Makes one note blink (hidden and shown three times) to show where it is. A new blink takes
// over from the one under way; a note that leaves the screen ends its blink.
class Blinker : public QObject {
    Q_OBJECT
public:
    explicit Blinker(QObject* parent = nullptr);

    void blink(QWidget* note);
    // The note leaves the screen (its page turned, it was removed): never show it again.
    void cancel(QWidget* note);
    // Ends any blink and leaves the note shown.
    void stop();
    QWidget* current() const { return m_wnd; }

private:
    void tick();

    QTimer m_timer;
    QPointer<QWidget> m_wnd;
    int m_count = 0;
};

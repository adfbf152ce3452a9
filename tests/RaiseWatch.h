// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QEvent>
#include <QSet>

// Which windows were raised: QWidget::raise() tells the widget with a ZOrderChange event.
class RaiseWatch : public QObject {
public:
    RaiseWatch() { qApp->installEventFilter(this); }
    ~RaiseWatch() override { qApp->removeEventFilter(this); }
    QSet<QObject*> raised;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::ZOrderChange)
            raised.insert(o);
        return false;
    }
};

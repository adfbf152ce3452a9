// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "memoboards/NoteBoardWindow.h"

// The trash: trashed notes until the trash is emptied. A trashed note leaves only by being
// sent to the desktop or a memoboard; it can be neither trashed again nor given an alarm.
class TrashWindow : public NoteBoardWindow {
    Q_OBJECT
public:
    explicit TrashWindow(NoteHost& main);

protected:
    QString loadingTitle() const override { return tr("Padlark Trash"); }
    QString emptyFindTextMessage() const override;
    QString helpPage() const override { return QStringLiteral("trash.html"); }
    QColor background() const override { return Qt::white; }
    void prepareWindow(NoteWindow* w) const override;
    void closeEvent(QCloseEvent* e) override;

private:
    QAction* m_emptyTrash = nullptr;
};

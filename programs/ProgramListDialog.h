// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "programs/ProgramRecord.h"

#include <QDialog>
#include <QList>

class AlarmHost;
class BannerLabel;
class CurrentTimeGroup;
class Platform;
class QLabel;
class QTreeWidget;

// The program list: programs added, removed, given alarms and properties on a copy of the
// list file, which OK writes back whole (or deletes when the list is empty) and Cancel
// leaves alone.
class ProgramListDialog : public QDialog {
    Q_OBJECT
public:
    // Columns 0 and 3 widen to their widest text plus this once it passes kFitFrom pixels.
    static constexpr int kFitFrom = 100;
    static constexpr int kFitMargin = 25;

    explicit ProgramListDialog(Platform& platform, QWidget* parent = nullptr);

    // Runs the dialog through the host (inside its modal guard). A list file that exists but
    // cannot be read is only reported: it is never saved over. Accepted when the list was
    // written.
    static int run(AlarmHost& host, QWidget* over);

    static QString addTitle() { return tr("Padlark - Add Program"); }
    static QString noProgramAdded() { return tr("Next Repeat :  No program added"); }
    static QString noProgramSelected() { return tr("Next Repeat :  No program selected"); }

    // Alarms whose minute is now or gone: a repeating one moves on once, any other is
    // cleared. Entries without an alarm, or whose alarm was never set (year 0), stay.
    static void handlePassedAlarms(QList<ProgramRecord>& entries, const QDateTime& now);

    bool readFailed() const { return !m_readError.isEmpty(); }
    const QString& readError() const { return m_readError; }
    const QList<ProgramRecord>& entries() const { return m_entries; }
    QTreeWidget* list() const { return m_list; }
    QLabel* nextRepeat() const { return m_nextRepeat; }

    void onAdd();
    void onRemove();
    void onSetAlarm();
    void onProperties();
    void onOk();

private:
    void addRow(); // a row showing the next entry without one
    void updateRow(int row);
    void fitColumns();
    int selectedRow() const;
    void selectRow(int row);
    void showNextRepeat();

    Platform& m_platform;
    QList<ProgramRecord> m_entries;
    QString m_readError;
    int m_dateFormat = 0;
    int m_timeFormat = 0;
    bool m_deleting = false;
    BannerLabel* m_banner = nullptr;
    CurrentTimeGroup* m_now = nullptr;
    QTreeWidget* m_list = nullptr;
    QLabel* m_nextRepeat = nullptr;
};

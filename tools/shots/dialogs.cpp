// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shots.h"

#include "alarms/AlarmDialog.h"
#include "alarms/AlarmEntry.h"
#include "alarms/AlarmHost.h"
#include "alarms/AlarmList.h"
#include "alarms/AlarmListDialog.h"
#include "alarms/AlarmNotifyDialog.h"
#include "controls/AboutDialog.h"
#include "memoboards/ImportDialog.h"
#include "memoboards/LoadingDialog.h"
#include "memoboards/MemoboardDialog.h"
#include "notes/DefaultFont.h"
#include "notes/FontDialog.h"
#include "notes/NoteHost.h"
#include "notes/NoteFile.h"
#include "notes/NoteStore.h"
#include "notes/Palette.h"
#include "prefs/NotesFolderQuestion.h"
#include "prefs/PreferencesDialog.h"
#include "programs/ProgramAlarmDialog.h"
#include "programs/ProgramListDialog.h"
#include "programs/ProgramPropertiesDialog.h"
#include "programs/ProgramRecord.h"
#include "search/FindNotesDialog.h"
#include "settings/Settings.h"

#include <QTabWidget>

namespace {

// Just enough of the program around the dialogs that need one to be made and shown.
class ShotHost : public NoteHost {
public:
    explicit ShotHost(Platform& platform) : m_platform(platform) {}
    Platform& platform() override { return m_platform; }
    NoteStore& store() override { return m_store; }
    // Fixed answers describe a program that is running with no modal dialog open, so a dialog that
    // asks about this state carries on as it would on an idle desktop.
    bool isModal() const override { return false; }
    bool hasExited() const override { return false; }
    Platform::Button messageBox(const QString&, Platform::Icon, Platform::Buttons,
                                QWidget*) override
    {
        // Answers at once without opening a window, so a question asked while a dialog is being
        // made cannot block the run or get into the picture.
        return Platform::Ok;
    }
    // The dialog passed in is neither shown nor deleted; the caller gets 0, the value of
    // QDialog::Rejected, as if the user had cancelled.
    int runModal(QDialog*, QWidget*) override { return 0; }
    QString exportFileName(const QString&) override { return {}; }
    void sendNote(int, int, int) override {}
    void trashNote(int, int) override {}
    void emptyTrash() override {}
    void noteChanged() override {}
    void alarmsChanged() override {}
    void editAlarm(int, int, QWidget*) override {}
    void blink(QWidget*) override {}
    void cancelBlink(QWidget*) override {}
    // There is no menu to offer: callers get a null pointer here and an empty list from
    // memoboardNames().
    QMenu* memoboardsMenu() override { return nullptr; }
    QStringList memoboardNames() override { return {}; }
    void showTrash() override {}
    void onMemoboardDeleted(int) override {}
    void onTrashClosed() override {}
    void exportNotes(int, const QString&) override {}
    void gotoNote(int, int) override {}

private:
    // Held by reference, so the platform has to outlive each use of the host.
    Platform& m_platform;
    // Default constructed and not opened by the host, unlike the store in ShotAlarmHost, which is
    // given notes first.
    NoteStore m_store;
};

ShotHost& hostFor(Platform& platform)
{
    // One host per shot's platform; the shots run one after another. The last one is left
    // to the end of the process, past the application's own end.
    static ShotHost* host = nullptr;
    // On the first call this deletes null, which does nothing. On later calls it ends the previous
    // host, so a window made with that host must not use it once hostFor() has been called again.
    delete host;
    host = new ShotHost(platform);
    return *host;
}

} // namespace

#include <type_traits>

namespace {

// What the alarm list and the notification need around them: a desktop with one repeating
// alarm and one plain note.
class ShotAlarmHost : public AlarmHost {
public:
    // The order of the steps matters: the two notes are saved to the desktop's file, the store
    // opens that same desktop, and the alarm list is built from the opened store. Building the
    // list earlier would leave it without the alarm note. Making this host therefore writes to the
    // path NoteStore gives for the desktop.
    explicit ShotAlarmHost(Platform& platform) : m_platform(platform)
    {
        NoteRecord alarm;
        alarm.setText(QStringLiteral("Call the plumber about the kitchen tap"));
        alarm.m_alarm.enabled = 1;
        alarm.m_alarm.day = 14;
        alarm.m_alarm.month = 12;
        alarm.m_alarm.year = 2026;
        alarm.m_alarm.hour = 9;
        alarm.m_alarm.minute = 0;
        alarm.m_alarm.repeat = 1;
        alarm.m_alarm.repeatEvery = 2;
        alarm.m_alarm.repeatKind = 1;
        NoteRecord plain;
        plain.setText(QStringLiteral("Groceries"));
        NoteFile::save(NoteStore::pathOf(NoteStore::kDesktop), {alarm, plain});
        m_store.open(NoteStore::kDesktop);
        m_alarms.buildAlarmList(&m_store);
    }
    Platform& platform() override { return m_platform; }
    NoteStore& store() override { return m_store; }
    AlarmList& alarms() override { return m_alarms; }
    Platform::Button messageBox(const QString&, Platform::Icon, Platform::Buttons,
                                QWidget*) override
    {
        return Platform::Ok;
    }
    int runModal(QDialog*, QWidget*) override { return 0; }
    void gotoNote(int, int) override {}
    void alarmsChanged() override {}
    void alarmAnswered() override {}

private:
    Platform& m_platform;
    NoteStore m_store;
    // Declared after m_store, so it is destroyed first: the store it was built from is still alive
    // at that moment.
    AlarmList m_alarms;
};

// The dialog, with the host living as long as it.
template <typename Dialog> QWidget* withHost(Platform& p)
{
    // On the heap because the dialog takes it by reference and is used after this function has
    // returned.
    auto* host = new ShotAlarmHost(p);
    QWidget* w = nullptr;
    // The branch has to be chosen at compile time: the one not taken is discarded, so
    // AlarmNotifyDialog needs no constructor taking the host alone.
    if constexpr (std::is_same_v<Dialog, AlarmNotifyDialog>)
        w = new AlarmNotifyDialog(*host, NoteStore::kDesktop, 1);
    else
        w = new Dialog(*host);
    // QObject::destroyed is emitted from the base class destructor, after the body of the dialog's
    // own destructor has run, so that body can still use the host. Without this connection each
    // call would leak one host.
    QObject::connect(w, &QObject::destroyed, [host] { delete host; });
    return w;
}

} // namespace

// Only appends entries: no window, host or record exists until an entry's make is called. The
// caller's existing shots stay in place, and these follow in the order written here.
void addDialogShots(Shots& shots)
{
    shots << Shot{QStringLiteral("about"), [](Platform& p) { return new AboutDialog(p, AboutDialog::MODE_ABOUT); }};
    shots << Shot{QStringLiteral("alarm"),
                  [](Platform& p) { return new AlarmDialog(p, AlarmEntry{}); }};
    shots << Shot{QStringLiteral("alarm-list"), &withHost<AlarmListDialog>};
    shots << Shot{QStringLiteral("alarm-notification"), &withHost<AlarmNotifyDialog>};
    shots << Shot{QStringLiteral("program-alarm"), [](Platform& p) {
                      // Static, so the record outlives the call and the returned dialog can go on
                      // referring to it. A second call would get the same record, with whatever
                      // changes it had picked up.
                      static ProgramRecord program;
                      return new ProgramAlarmDialog(p, program);
                  }};
    shots << Shot{QStringLiteral("memoboard"),
                  [](Platform& p) { return new MemoboardDialog(p); }};
    shots << Shot{QStringLiteral("font"), [](Platform&) {
                      return new FontDialog(DefaultFont::builtIn(), Palette::Black, 96);
                  }};
    shots << Shot{QStringLiteral("import"), [](Platform& p) {
                      // Shares hostFor() with the find-notes shot, so making either window deletes
                      // the host of the other. The callback gives the point (0, 0) for every
                      // index.
                      return new ImportDialog(hostFor(p), QStringLiteral("/tmp/Holiday plans.zbm"),
                                              [](int) { return QPoint(); });
                  }};
    shots << Shot{QStringLiteral("loading"), [](Platform&) {
                      auto* dlg = new LoadingDialog;
                      // Title and total are filled in before the one call to step(), which
                      // therefore runs with a total of 10 already set.
                      dlg->m_title = QStringLiteral("General");
                      dlg->m_total = 10;
                      dlg->step();
                      return dlg;
                  }};
    shots << Shot{QStringLiteral("find-notes"),
                  [](Platform& p) { return new FindNotesDialog(hostFor(p)); }};
    // The position in this array is also the tab index: entry 2, "preferences-sounds", is taken
    // with tab 2 in front. A new page needs its name at the matching place and a higher loop
    // bound.
    const char* const pages[] = {"preferences", "preferences-alarm", "preferences-sounds",
                                 "preferences-misc"};
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value because make runs after the loop has ended, when a
        // reference to i would dangle. The name is copied into a QString, so it does not depend on
        // the local array either.
        shots << Shot{QLatin1String(pages[i]), [i](Platform& p) {
                          // The same notes folder in every picture, not the run's own.
                          if (i == 3)
                              Settings::setNotesFolderOverride(
                                  QStringLiteral("/home/anna/Sync/Notes/"));
                          // Made after the override is set, so the dialog can pick the folder up
                          // while it is being built. The override is not reset here and stays in
                          // force for windows made later.
                          auto* dlg = new PreferencesDialog(p);
                          dlg->tabs()->setCurrentIndex(i);
                          return dlg;
                      }};
    }
    shots << Shot{QStringLiteral("notes-folder-question"), [](Platform&) {
                      return new NotesFolderQuestion(
                          QStringLiteral("/home/anna/Sync/Notes/"),
                          QStringLiteral("/home/anna/.local/share/padlark/"));
                  }};
    shots << Shot{QStringLiteral("program-list"),
                  [](Platform& p) { return new ProgramListDialog(p); }};
    shots << Shot{QStringLiteral("program-properties"), [](Platform& p) {
                      // A separate record from the one in the program-alarm shot, so neither
                      // dialog can alter what the other shows.
                      static ProgramRecord program;
                      return new ProgramPropertiesDialog(p, program);
                  }};
}

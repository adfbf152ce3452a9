// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shots.h"

#include "alarms/AlarmDialog.h"
#include "alarms/AlarmEntry.h"
#include "controls/AboutDialog.h"
#include "memoboards/ImportDialog.h"
#include "memoboards/LoadingDialog.h"
#include "memoboards/MemoboardDialog.h"
#include "notes/DefaultFont.h"
#include "notes/FontDialog.h"
#include "notes/NoteHost.h"
#include "notes/NoteStore.h"
#include "notes/Palette.h"
#include "prefs/PreferencesDialog.h"
#include "programs/ProgramListDialog.h"
#include "programs/ProgramPropertiesDialog.h"
#include "programs/ProgramRecord.h"
#include "search/FindNotesDialog.h"

#include <QTabWidget>

namespace {

// Just enough of the program around the dialogs that need one to be made and shown.
class ShotHost : public NoteHost {
public:
    explicit ShotHost(Platform& platform) : m_platform(platform) {}
    Platform& platform() override { return m_platform; }
    NoteStore& store() override { return m_store; }
    bool isModal() const override { return false; }
    bool hasExited() const override { return false; }
    Platform::Button MessageBox(const QString&, Platform::Icon, Platform::Buttons,
                                QWidget*) override
    {
        return Platform::Ok;
    }
    int RunModal(QDialog*, QWidget*) override { return 0; }
    QString ExportFileName(const QString&) override { return {}; }
    void SendNote(int, int, int) override {}
    void TrashNote(int, int) override {}
    void EmptyTrash() override {}
    void NoteChanged() override {}
    void AlarmsChanged() override {}
    void EditAlarm(int, int, QWidget*) override {}
    void Blink(QWidget*) override {}
    void CancelBlink(QWidget*) override {}
    QMenu* MemoboardsMenu() override { return nullptr; }
    void AddMemoboardItems(QMenu*, std::function<void(int)>) override {}
    void ShowTrash() override {}
    void OnMemoboardDeleted(int) override {}
    void OnTrashClosed() override {}
    void ExportNotes(int, const QString&) override {}
    void GotoNote(int, int) override {}

private:
    Platform& m_platform;
    NoteStore m_store;
};

ShotHost& hostFor(Platform& platform)
{
    // One host per shot's platform; the shots run one after another. The last one is left
    // to the end of the process, past the application's own end.
    static ShotHost* host = nullptr;
    delete host;
    host = new ShotHost(platform);
    return *host;
}

} // namespace

void addDialogShots(Shots& shots)
{
    shots << Shot{QStringLiteral("about"), [](Platform& p) { return new AboutDialog(p, AboutDialog::MODE_ABOUT); }};
    shots << Shot{QStringLiteral("alarm"),
                  [](Platform& p) { return new AlarmDialog(p, AlarmEntry{}); }};
    shots << Shot{QStringLiteral("memoboard"),
                  [](Platform& p) { return new MemoboardDialog(p); }};
    shots << Shot{QStringLiteral("font"), [](Platform&) {
                      return new FontDialog(DefaultFont::builtIn(), Palette::Black, 96);
                  }};
    shots << Shot{QStringLiteral("import"), [](Platform& p) {
                      return new ImportDialog(hostFor(p), QStringLiteral("/tmp/Holiday plans.zbm"),
                                              [](int) { return QPoint(); });
                  }};
    shots << Shot{QStringLiteral("loading"), [](Platform&) {
                      auto* dlg = new LoadingDialog;
                      dlg->m_title = QStringLiteral("General");
                      dlg->m_total = 10;
                      dlg->Step();
                      return dlg;
                  }};
    shots << Shot{QStringLiteral("find-notes"),
                  [](Platform& p) { return new FindNotesDialog(hostFor(p)); }};
    const char* const pages[] = {"preferences", "preferences-alarm", "preferences-sounds",
                                 "preferences-misc"};
    for (int i = 0; i < 4; ++i) {
        shots << Shot{QLatin1String(pages[i]), [i](Platform& p) {
                          auto* dlg = new PreferencesDialog(p);
                          dlg->tabs()->setCurrentIndex(i);
                          return dlg;
                      }};
    }
    shots << Shot{QStringLiteral("program-list"),
                  [](Platform& p) { return new ProgramListDialog(p); }};
    shots << Shot{QStringLiteral("program-properties"), [](Platform& p) {
                      static ProgramRecord program;
                      return new ProgramPropertiesDialog(p, program);
                  }};
}

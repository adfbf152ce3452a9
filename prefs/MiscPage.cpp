// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/MiscPage.h"

#include "notes/NotesFolder.h"
#include "platform/Autostart.h"
#include "platform/Platform.h"
#include "platform/SpellChecker.h"
#include "prefs/NotesFolderQuestion.h"
#include "settings/Keys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A read-only field that shows a long path cut in the middle: the start and the folder's own
// name stay in sight, and the whole path is its tool tip.
class PathField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    // The whole path is kept in m_path because text() holds only the shortened form. Code that
    // needs the folder must not read it back from the field.
    void setPath(const QString& path)
    {
        m_path = path;
        setToolTip(path);
        setAccessibleDescription(path);
        fit();
    }

protected:
    // How much of the path fits depends on the width, so it is cut afresh from m_path at each
    // resize. Cutting the text already shown would lose more of it every time.
    void resizeEvent(QResizeEvent* e) override
    {
        QLineEdit::resizeEvent(e);
        fit();
    }

private:
    void fit()
    {
        // The frame and text margins of the style, roughly: what is left is the text's.
        const int room = width() - 4 * fontMetrics().averageCharWidth();
        // With characters 8 pixels wide on average, a field of 240 pixels leaves 240 - 32 = 208
        // for the text. In a very narrow field the sum drops below zero, and qMax() makes it 0.
        setText(fontMetrics().elidedText(m_path, Qt::ElideMiddle, qMax(room, 0)));
        // setText() leaves the cursor at the end, which can scroll the start of the path out of
        // sight if the guess at the room was too generous.
        setCursorPosition(0);
    }
    QString m_path;
};

} // namespace

MiscPage::MiscPage(Platform& platform, QWidget* parent)
    : PreferencesPage(platform, tr("Miscellaneous"), parent)
{
    setObjectName(QStringLiteral("miscPage"));

    auto* exitGroup = new QGroupBox(tr("Exit warning"), this);
    auto* exitLayout = new QVBoxLayout(exitGroup);
    m_warning = new QButtonGroup(this);
    // The order of the rows is the stored value: 0 always, 1 with alarms, 2 never. Moving a row
    // would change what saved settings mean. QT_TR_NOOP only marks the texts for translation; tr()
    // in the loop looks them up.
    const struct {
        const char* name;
        const char* text;
    } warnings[] = {
        {"warnAlways", QT_TR_NOOP("Always show confirmation on exit")},
        {"warnWithAlarms", QT_TR_NOOP("Only show confirmation on exit when alarms are set")},
        {"warnNever", QT_TR_NOOP("Never show confirmation on exit")}};
    for (int i = 0; i < 3; ++i) {
        auto* radio = new QRadioButton(tr(warnings[i].text), exitGroup);
        radio->setObjectName(QLatin1String(warnings[i].name));
        exitLayout->addWidget(radio);
        m_warning->addButton(radio, i); // the id is the stored value
    }

    auto* trashGroup = new QGroupBox(tr("Trash"), this);
    m_emptyTrash = new QCheckBox(tr("Show confirmation before emptying trash"), trashGroup);
    m_emptyTrash->setObjectName(QStringLiteral("confirmEmptyTrash"));
    //: Followed by a number and "notes"
    auto* before = new QLabel(tr("Show empty trash reminder after "), trashGroup);
    m_after = new QComboBox(trashGroup);
    m_after->setObjectName(QStringLiteral("trashReminder"));
    m_after->setAccessibleName(tr("Show empty trash reminder after this many notes"));
    // Gives 5, 10, 15, 20 and 25 at indexes 0 to 4. The settings hold the index, not the number,
    // so a new entry in the middle would shift the choices already saved.
    for (int step = 5; step <= 25; step += 5)
        m_after->addItem(QString::number(step));
    before->setBuddy(m_after);
    //: After the number of notes in "Show empty trash reminder after N notes"
    auto* after = new QLabel(tr("notes"), trashGroup);
    after->setBuddy(m_after);
    auto* reminder = new QHBoxLayout;
    reminder->addWidget(before);
    reminder->addWidget(m_after);
    reminder->addWidget(after);
    reminder->addStretch();
    auto* trashLayout = new QVBoxLayout(trashGroup);
    trashLayout->addWidget(m_emptyTrash);
    trashLayout->addLayout(reminder);

    auto* displayGroup = new QGroupBox(tr("Notepad Display"), this);
    m_displayBoth =
        new QRadioButton(tr("Both desktop and taskbar notification area"), displayGroup);
    m_displayBoth->setObjectName(QStringLiteral("displayBoth"));
    m_displayTray = new QRadioButton(tr("Taskbar notification area only"), displayGroup);
    m_displayTray->setObjectName(QStringLiteral("displayTray"));
    auto* display = new QButtonGroup(this);
    display->addButton(m_displayBoth);
    display->addButton(m_displayTray);
    auto* displayLayout = new QVBoxLayout(displayGroup);
    displayLayout->addWidget(m_displayBoth);
    displayLayout->addWidget(m_displayTray);

    auto* loginGroup = new QGroupBox(tr("Login"), this);
    m_autostart = new QCheckBox(tr("Start Padlark when I log in"), loginGroup);
    m_autostart->setObjectName(QStringLiteral("autostart"));
    auto* loginLayout = new QVBoxLayout(loginGroup);
    loginLayout->addWidget(m_autostart);

    auto* spellingGroup = new QGroupBox(tr("Spelling"), this);
    m_spelling = new QCheckBox(tr("Check spelling"), spellingGroup);
    m_spelling->setObjectName(QStringLiteral("checkSpelling"));
    auto* spellingLayout = new QVBoxLayout(spellingGroup);
    spellingLayout->addWidget(m_spelling);

    auto* folderGroup = new QGroupBox(tr("Notes Folder"), this);
    auto* folderText = new QLabel(tr("The notes and memoboards are kept in:"), folderGroup);
    m_folder = new PathField(folderGroup);
    folderText->setBuddy(m_folder);
    m_folder->setObjectName(QStringLiteral("notesFolder"));
    m_folder->setReadOnly(true);
    m_folder->setAccessibleName(tr("Notes folder"));
    m_folder->setMinimumWidth(m_folder->fontMetrics().averageCharWidth() * 30);
    m_change = new QPushButton(tr("C&hange..."), folderGroup);
    m_change->setObjectName(QStringLiteral("changeNotesFolder"));
    m_change->setAccessibleName(tr("Change the notes folder"));
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter could open the
    // folder chooser instead of pressing the dialog's own default button.
    m_change->setAutoDefault(false);
    m_change->setToolTip(tr("Choose a folder that a sync program keeps the same on another "
                            "computer to share the notes with it."));
    connect(m_change, &QPushButton::clicked, this, &MiscPage::changeFolder);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(m_change);
    auto* folderLayout = new QVBoxLayout(folderGroup);
    folderLayout->addWidget(folderText);
    folderLayout->addLayout(folderRow);

    auto* layout = new QVBoxLayout(this);
    for (QGroupBox* g : {exitGroup, trashGroup, displayGroup, loginGroup, spellingGroup, folderGroup})
        layout->addWidget(g);
    layout->addStretch();
}

void MiscPage::loadPage()
{
    // A value no radio stands for checks none; OK then writes 0 (always ask).
    if (QAbstractButton* b = m_warning->button(Keys::exitWarning()))
        b->setChecked(true);
    m_emptyTrash->setChecked(Keys::askBeforeEmptyTrash());
    m_after->setCurrentIndex(Keys::trashAfterForPreferences());
    (Keys::notepadDisplay() ? m_displayBoth : m_displayTray)->setChecked(true);
    // Remembered so that pageSaved() can tell a changed box from an untouched one.
    m_autostartLoaded = Autostart::isEnabled();
    m_autostart->setChecked(m_autostartLoaded);
    // A copy in a build folder can take an entry away but never write one.
    m_installed = Autostart::installedProgram();
    m_autostart->setEnabled(!m_installed.isEmpty() || m_autostartLoaded);
    if (m_installed.isEmpty())
        m_autostart->setToolTip(tr("Only an installed Padlark can start when you log in."));
    // Without a dictionary the box stays off and says why; the setting is left as it is.
    const bool dictionary = platform().spelling().hasDictionary();
    // savePage() and pageSaved() take an enabled box to mean that a dictionary was found. Greying
    // it for another reason would also keep the setting from being saved.
    m_spelling->setEnabled(dictionary);
    m_spelling->setChecked(dictionary && Keys::checkSpelling());
    if (!dictionary)
        m_spelling->setToolTip(tr("No dictionary is installed."));
    showFolder();
}

void MiscPage::showFolder()
{
    // The path is read from the settings at each call, so after changeFolder() the field shows the
    // folder in use, whether or not the change went through. The cast holds because the
    // constructor puts a PathField into m_folder.
    static_cast<PathField*>(m_folder)->setPath(QDir::toNativeSeparators(Settings::programPath()));
}

// Acts at once instead of going through batch() and savePage(). Nothing is changed until the
// change lambda runs, so each earlier return leaves the notes and the setting as they were.
void MiscPage::changeFolder()
{
    const QString current = Settings::programPath();
    QString chosen = platform().getFolderName(this, tr("Choose the Notes Folder"), current);
    if (chosen.isEmpty())
        return;
    // cleanPath() drops a trailing slash except for the root folder, so one is added only where it
    // is missing: "/data/notes//" becomes "/data/notes" and then "/data/notes/", while "/" stays
    // as it is.
    chosen = QDir::cleanPath(chosen);
    if (!chosen.endsWith(QLatin1Char('/')))
        chosen += QLatin1Char('/');
    // Must come before the search for note files: the current folder would show its own notes, and
    // the user would be asked about merging them with themselves.
    if (NotesFolder::isSame(chosen, current))
        return;
    const auto warn = [this](const QString& text) {
        platform().messageBox(this, messageCaption(), text, Platform::Icon::Warning, Platform::Ok);
    };
    if (const QString why = NotesFolder::whyNot(chosen); !why.isEmpty()) {
        // Both texts go in with one arg() call, so a "%2" within the folder's name is not taken
        // for the place of the reason.
        warn(tr("%1 cannot be the notes folder: %2.").arg(chosen, why));
        return;
    }

    // Another computer's notes are never overwritten: the user says what becomes of them.
    NotesFolder::Way way = NotesFolder::Way::Copy;
    if (!NotesFolder::noteFiles(chosen).isEmpty()) {
        NotesFolderQuestion question(chosen, current, this);
        // Closing the question without choosing ends in the default case and drops the whole
        // change. Copy therefore remains only for a folder without note files.
        switch (platform().runModal(&question)) {
        case NotesFolderQuestion::UseThem: way = NotesFolder::Way::Leave; break;
        case NotesFolderQuestion::Merge: way = NotesFolder::Way::Merge; break;
        default: return;
        }
    }

    // Captures local variables by reference, so it has to run before changeFolder() returns;
    // m_folderSwitch must not keep it for later.
    const auto change = [&]() {
        const NotesFolder::Outcome o = NotesFolder::change(current, chosen, way);
        if (!o.ok && !o.error.isEmpty())
            warn(o.error);
        return o.ok;
    };
    // When m_folderSwitch is set it is given the change to run, and its answer decides whether
    // notesFolderChanged() is emitted. Without it the change runs directly.
    const bool changed = m_folderSwitch ? m_folderSwitch(change) : change();
    showFolder();
    if (changed)
        emit notesFolderChanged();
}

bool MiscPage::savePage()
{
    // The same index gives both "After" and, through Keys::trashStep(), "Times". The two keys are
    // written together so that they cannot disagree.
    const int after = m_after->currentIndex();
    // checkedId() is -1 when no exit warning button is checked, which std::max() turns into 0.
    batch()
        .setInt("Exit Warning", QStringLiteral("Warning"), std::max(0, m_warning->checkedId()))
        .setInt("Trash", QStringLiteral("Empty Trash"), m_emptyTrash->isChecked())
        .setInt("Trash", QStringLiteral("After"), after)
        .setInt("Trash", QStringLiteral("Times"), Keys::trashStep(after))
        .setInt("NotePad", QStringLiteral("Display"), m_displayBoth->isChecked());
    // A greyed box is unchecked whatever the stored setting says. Saving it would turn checking
    // off for good, even once a dictionary is installed.
    if (m_spelling->isEnabled())
        batch().setInt("Notes", QStringLiteral("Check Spelling"), m_spelling->isChecked());
    return true;
}

// Applies the two choices that a settings entry alone does not carry out: the running spell
// checker and the autostart entry.
void MiscPage::pageSaved()
{
    // The open notes follow at once.
    if (m_spelling->isEnabled())
        platform().spelling().setOn(m_spelling->isChecked());

    // Only a change is written: an entry the user edited by hand stays as it is.
    const bool wanted = m_autostart->isChecked();
    // The second test stops enabling without a program to start. Removing needs no program: with
    // an entry loaded and m_installed empty, unticking the box still reaches disable().
    if (wanted == m_autostartLoaded || (wanted && m_installed.isEmpty()))
        return;
    QString error;
    const bool ok = wanted ? Autostart::enable(m_installed, &error) : Autostart::disable(&error);
    if (ok) {
        // Kept in step so that saving again does not repeat the work. After a failure the old
        // value stays, and the next save tries once more.
        m_autostartLoaded = wanted;
        return;
    }
    platform().messageBox(this, messageCaption(), error + QLatin1Char('.'), Platform::Icon::Warning,
                          Platform::Ok);
}

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/SoundChooser.h"

#include "controls/EventSounds.h"
#include "platform/Platform.h"
#include "settings/Settings.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <QToolButton>

namespace {

// Marks the custom entry: a file name in the program folder may hold any character, so the
// entry's text alone cannot tell them apart.
constexpr int kCustomRole = Qt::UserRole + 1;

QString noSoundText()
{
    return SoundChooser::tr("No Sound");
}

// "/home/ann/ring.wav" gives "/home/ann". A name without a slash gives an empty string, and so
// does a file directly in the root, where the slash is at 0.
QString folderOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

QString programDirNow()
{
    // The trailing slash goes because browse() compares this folder with the result of folderOf(),
    // which has none.
    QString dir = Settings::dataFolder();
    if (dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

} // namespace

// The chooser is a child of its list and is deleted with it; the page need not delete it.
SoundChooser::SoundChooser(Platform& platform, QComboBox* list, QAbstractButton* browse,
                           QAbstractButton* play, QWidget* dialogParent)
    : QObject(list), m_platform(platform), m_list(list), m_browse(browse), m_play(play),
      m_dialogParent(dialogParent), m_programDir(programDirNow())
{
    m_browseDir = m_programDir;
    m_list->setEditable(false);
    m_list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A choice made in the list, with the mouse or the keyboard, is heard at once.
    connect(m_list, &QComboBox::activated, this, [this] { this->play(); });
    connect(m_browse, &QAbstractButton::clicked, this, &SoundChooser::browse);
    if (m_play)
        connect(m_play, &QAbstractButton::clicked, this, [this] { this->play(); });
}

SoundChooser::~SoundChooser() = default;

QToolButton* SoundChooser::makePlayButton(QWidget* page, const QString& objectName,
                                          const QString& name)
{
    auto* play = new QToolButton(page);
    play->setObjectName(objectName);
    play->setAccessibleName(name);
    play->setIcon(page->style()->standardIcon(QStyle::SP_MediaPlay));
    play->setToolTip(tr("Play"));
    play->setFocusPolicy(Qt::StrongFocus);
    return play;
}

QString SoundChooser::abbreviated(const QString& fullPath)
{
    // Without a slash lastIndexOf() gives -1, so mid(0) keeps the whole text as the name.
    const QString name = fullPath.mid(fullPath.lastIndexOf(QLatin1Char('/')) + 1);
    return QStringLiteral("/../") + name;
}

QStringList SoundChooser::folderSounds(const QString& folder)
{
    // QDir takes an empty path for the current directory, whose files would then be listed.
    if (folder.isEmpty())
        return {};
    // Sorted by name: the directory's own order means nothing to the user.
    const QDir dir(folder, QStringLiteral("*.wav"), QDir::Name | QDir::IgnoreCase,
                   QDir::Files | QDir::Readable);
    return dir.entryList();
}

void SoundChooser::refill()
{
    // Clearing also removes the custom entry, so the list never holds two of them. "No Sound" goes
    // in first because choice() and play() take index 0 for it. Changes made by code do not emit
    // activated, so refilling plays nothing.
    m_list->clear();
    m_list->addItem(noSoundText());
    for (const QString& name : folderSounds(m_programDir))
        m_list->addItem(name);
}

void SoundChooser::addCustomEntry()
{
    m_list->addItem(abbreviated(m_customPath));
    const int last = m_list->count() - 1;
    // The role is what isCustomEntry() looks for later; the full path shows only in the tooltip,
    // as the text is shortened.
    m_list->setItemData(last, true, kCustomRole);
    m_list->setItemData(last, m_customPath, Qt::ToolTipRole);
    m_list->setCurrentIndex(last);
}

// The first match in list order wins, and case is ignored: "RING.WAV" selects "ring.wav". An empty
// prefix matches the very first entry, which is "No Sound", and a name that is no longer there
// ends at the same entry.
void SoundChooser::selectByPrefix(const QString& prefix)
{
    for (int i = 0; i < m_list->count(); ++i) {
        if (m_list->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            m_list->setCurrentIndex(i);
            return;
        }
    }
    m_list->setCurrentIndex(0);
}

bool SoundChooser::isCustomEntry(int index) const
{
    return index >= 0 && m_list->itemData(index, kCustomRole).toBool();
}

// For a sound from elsewhere waveFile is a full path, which matches no bare file name, so "No
// Sound" stays selected until applyOther() adds the custom entry. m_customPath may hold a plain
// name here; choice() reads it only for a custom entry.
void SoundChooser::fill(const QString& waveFile)
{
    refill();
    m_customPath = waveFile;
    selectByPrefix(waveFile);
}

void SoundChooser::applyOther(bool other, const QString& waveFile, bool clearBrowseDir)
{
    if (!other) {
        // An empty browse folder makes browse() start in the program folder.
        if (clearBrowseDir)
            m_browseDir.clear();
        return;
    }
    // Opened rather than only looked up, so a file that exists but cannot be read counts as gone
    // too.
    QFile f(waveFile);
    if (!waveFile.isEmpty() && f.open(QIODevice::ReadOnly)) {
        f.close();
        m_customPath = waveFile;
        m_browseDir = folderOf(waveFile);
        addCustomEntry();
    } else {
        // The file has gone: dropped without a word, OK then saves no sound.
        m_customPath.clear();
        m_list->setCurrentIndex(0);
    }
}

// The order matters: fill() rebuilds the list and would remove a custom entry that applyOther()
// had added before it.
void SoundChooser::load(const Choice& saved, bool clearBrowseDir)
{
    fill(saved.waveFile);
    applyOther(saved.other, saved.waveFile, clearBrowseDir);
}

SoundChooser::Choice SoundChooser::choice() const
{
    const int index = m_list->currentIndex();
    // Covers -1, no selection at all, as well as "No Sound" at 0; both give an empty name with
    // other false.
    if (index <= 0)
        return {};
    if (isCustomEntry(index))
        return {true, m_customPath};
    return {false, m_list->itemText(index)};
}

void SoundChooser::browse()
{
    const QString start = m_browseDir.isEmpty() ? m_programDir : m_browseDir;
    const QString path = m_platform.getOpenFileNameIn(m_dialogParent, tr("Open"),
                                                      tr("Sounds Files(*.wav) (*.wav)"), start);
    if (path.isEmpty())
        return;
    const QString folder = folderOf(path);
    // A file in a subfolder of the program folder is custom too, since only an exact match counts
    // as inside.
    const bool custom = folder != m_programDir;
    if (custom)
        m_browseDir = folder;
    // Done only after the dialog returned a path, so Cancel leaves the list as it was. The folder
    // is read again, which brings in files added since.
    refill();
    if (custom) {
        m_customPath = path;
        addCustomEntry();
    } else {
        // Cuts the folder and its slash: for "/data/ding.wav" the folder has 5 characters, and
        // mid(6) is "ding.wav".
        selectByPrefix(path.mid(folder.size() + 1));
    }
}

bool SoundChooser::play()
{
    const int index = m_list->currentIndex();
    if (index <= 0)
        return false; // "No Sound" leaves a playing sound alone
    // Goes through choice(), so the sound heard is the one that would be saved.
    const Choice c = choice();
    return m_platform.playSound(resolveWaveFile(c.other, c.waveFile));
}

void SoundChooser::setEnabled(bool enabled)
{
    m_list->setEnabled(enabled);
    m_browse->setEnabled(enabled);
    if (m_play)
        m_play->setEnabled(enabled);
}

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
    return QStringLiteral("No Sound");
}

QString folderOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

QString programDirNow()
{
    QString dir = Settings::programPath();
    if (dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

} // namespace

CSoundChooser::CSoundChooser(Platform& platform, QComboBox* list, QAbstractButton* browse,
                             QAbstractButton* play, QWidget* dialogParent)
    : QObject(list), m_platform(platform), m_pList(list), m_pBrowse(browse), m_pPlay(play),
      m_pDialogParent(dialogParent), m_szProgramDir(programDirNow())
{
    m_szBrowseDir = m_szProgramDir;
    m_pList->setEditable(false);
    m_pList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A choice made in the list, with the mouse or the keyboard, is heard at once.
    connect(m_pList, &QComboBox::activated, this, [this] { this->play(); });
    connect(m_pBrowse, &QAbstractButton::clicked, this, &CSoundChooser::browse);
    if (m_pPlay)
        connect(m_pPlay, &QAbstractButton::clicked, this, [this] { this->play(); });
}

CSoundChooser::~CSoundChooser() = default;

QToolButton* CSoundChooser::makePlayButton(QWidget* page, int id, const QString& name)
{
    auto* play = new QToolButton(page);
    play->setObjectName(QString::number(id));
    play->setAccessibleName(name);
    play->setIcon(page->style()->standardIcon(QStyle::SP_MediaPlay));
    play->setToolTip(QStringLiteral("Play"));
    play->setFocusPolicy(Qt::StrongFocus);
    return play;
}

QString CSoundChooser::abbreviated(const QString& fullPath)
{
    const QString name = fullPath.mid(fullPath.lastIndexOf(QLatin1Char('/')) + 1);
    return QStringLiteral("/../") + name;
}

QStringList CSoundChooser::folderSounds(const QString& folder)
{
    if (folder.isEmpty())
        return {};
    // Sorted by name: the directory's own order means nothing to the user.
    const QDir dir(folder, QStringLiteral("*.wav"), QDir::Name | QDir::IgnoreCase,
                   QDir::Files | QDir::Readable);
    return dir.entryList();
}

void CSoundChooser::refill()
{
    m_pList->clear();
    m_pList->addItem(noSoundText());
    for (const QString& name : folderSounds(m_szProgramDir))
        m_pList->addItem(name);
}

void CSoundChooser::addCustomEntry()
{
    m_pList->addItem(abbreviated(m_strCustomPath));
    const int last = m_pList->count() - 1;
    m_pList->setItemData(last, true, kCustomRole);
    m_pList->setItemData(last, m_strCustomPath, Qt::ToolTipRole);
    m_pList->setCurrentIndex(last);
}

void CSoundChooser::selectByPrefix(const QString& prefix)
{
    for (int i = 0; i < m_pList->count(); ++i) {
        if (m_pList->itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            m_pList->setCurrentIndex(i);
            return;
        }
    }
    m_pList->setCurrentIndex(0);
}

bool CSoundChooser::isCustomEntry(int index) const
{
    return index >= 0 && m_pList->itemData(index, kCustomRole).toBool();
}

void CSoundChooser::fill(const QString& waveFile)
{
    refill();
    m_strCustomPath = waveFile;
    selectByPrefix(waveFile);
}

void CSoundChooser::applyOther(bool other, const QString& waveFile, bool clearBrowseDir)
{
    if (!other) {
        if (clearBrowseDir)
            m_szBrowseDir.clear();
        return;
    }
    QFile f(waveFile);
    if (!waveFile.isEmpty() && f.open(QIODevice::ReadOnly)) {
        f.close();
        m_strCustomPath = waveFile;
        m_szBrowseDir = folderOf(waveFile);
        addCustomEntry();
    } else {
        // The file has gone: dropped without a word, OK then saves no sound.
        m_strCustomPath.clear();
        m_pList->setCurrentIndex(0);
    }
}

void CSoundChooser::load(const Choice& saved, bool clearBrowseDir)
{
    fill(saved.waveFile);
    applyOther(saved.other, saved.waveFile, clearBrowseDir);
}

CSoundChooser::Choice CSoundChooser::choice() const
{
    const int index = m_pList->currentIndex();
    if (index <= 0)
        return {};
    if (isCustomEntry(index))
        return {true, m_strCustomPath};
    return {false, m_pList->itemText(index)};
}

void CSoundChooser::browse()
{
    const QString start = m_szBrowseDir.isEmpty() ? m_szProgramDir : m_szBrowseDir;
    const QString path =
        m_platform.getOpenFileNameIn(m_pDialogParent, QStringLiteral("Open"),
                                     QStringLiteral("Sounds Files(*.wav) (*.wav)"), start);
    if (path.isEmpty())
        return;
    const QString folder = folderOf(path);
    const bool custom = folder != m_szProgramDir;
    if (custom)
        m_szBrowseDir = folder;
    refill();
    if (custom) {
        m_strCustomPath = path;
        addCustomEntry();
    } else {
        selectByPrefix(path.mid(folder.size() + 1));
    }
}

bool CSoundChooser::play()
{
    const int index = m_pList->currentIndex();
    if (index <= 0)
        return false; // "No Sound" leaves a playing sound alone
    const Choice c = choice();
    return m_platform.playSound(ResolveWaveFile(c.other, c.waveFile));
}

void CSoundChooser::setEnabled(bool enabled)
{
    m_pList->setEnabled(enabled);
    m_pBrowse->setEnabled(enabled);
    if (m_pPlay)
        m_pPlay->setEnabled(enabled);
}

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SpellChecker.h"

#include "platform/Modules.h"
#include "platform/SpellEngine.h"

#include "settings/Keys.h"
#include "settings/Settings.h"
#include "storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringConverter>
#include <QTextBoundaryFinder>
#include <QThread>
#include <QTimer>

namespace {

// Finds a Hunspell dictionary for the user's language, opens it through the spelling module and
// judges words against it and a personal word list. requestLoad() has a worker thread read the
// files, and load() moves the result into the members through adopt(); a word asked about earlier
// waits for that worker or has the files read on the spot. Words pass through encode() and
// decode(), because the dictionary works on bytes in its own encoding. Verdicts are cached until
// the dictionary or the personal list changes, and changed() tells listeners that earlier answers
// may no longer hold.
const QString kModule = QStringLiteral("padlark-spelling.so");

// Hunspell names "ISO8859-1" what Qt knows as "ISO-8859-1".
QByteArray qtEncodingName(QByteArray name)
{
    static const QRegularExpression iso(QStringLiteral("^ISO8859-?(\\d+)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    // "ISO8859-15" becomes "ISO-8859-15"; a name such as "KOI8-R" does not match and is returned
    // as it came.
    const auto m = iso.match(QString::fromLatin1(name));
    if (m.hasMatch())
        name = "ISO-8859-" + m.captured(1).toLatin1();
    return name;
}

// A dictionary that names no encoding is taken to be UTF-8.
bool isUtf8(const QByteArray& name)
{
    return name.isEmpty() || name.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
           name.compare("UTF8", Qt::CaseInsensitive) == 0;
}

// Earlier folders win, and a .dic counts only with its .aff beside it. fileName must end in a
// four-character suffix, since the last four characters are swapped for ".aff".
QString dictionaryIn(const QStringList& folders, const QString& fileName)
{
    for (const QString& folder : folders) {
        const QString dic = folder + QLatin1Char('/') + fileName;
        QString aff = dic;
        aff.replace(aff.size() - 4, 4, QStringLiteral(".aff"));
        if (QFileInfo(dic).isFile() && QFileInfo(aff).isFile())
            return dic;
    }
    return {};
}

// The first dictionary, by name, whose name starts with prefix ("de_").
QString dictionaryStartingWith(const QStringList& folders, const QString& prefix)
{
    QStringList names;
    for (const QString& folder : folders) {
        const QStringList here =
            QDir(folder).entryList({prefix + QStringLiteral("*.dic")}, QDir::Files, QDir::Name);
        for (const QString& n : here) {
            if (!names.contains(n))
                names.append(n);
        }
    }
    // Sorted over all folders together, so the name decides before the folder: de_AT in the last
    // folder comes before de_DE in the first. A name without its .aff is passed over for the next.
    names.sort();
    for (const QString& n : std::as_const(names)) {
        if (const QString dic = dictionaryIn(folders, n); !dic.isEmpty())
            return dic;
    }
    return {};
}

} // namespace

SpellChecker::SpellChecker(QObject* parent) : QObject(parent), m_folders(standardFolders()) {}

SpellChecker::~SpellChecker()
{
    // The worker must end first: it is a child of this object, and a QThread must not be destroyed
    // while it runs.
    stopLoader();
}

void SpellChecker::stopLoader()
{
    // The worker is waited for, not cancelled. Its result stays in m_pending, for the caller to
    // take or drop.
    if (!m_loader)
        return;
    m_loader->wait();
    m_loader->deleteLater(); // it may be the one whose finished() is being answered
    m_loader = nullptr;
}

QStringList SpellChecker::standardFolders()
{
    QStringList data;
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    // The user's own data folder goes first, so a dictionary there wins over a system one of the
    // same name.
    data.append(home);
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    data.append(dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts));
    QStringList folders;
    for (const QString& d : std::as_const(data)) {
        // Relative entries are ignored, as they would depend on the current folder.
        if (QDir::isAbsolutePath(d))
            folders.append(QDir::cleanPath(d + QStringLiteral("/hunspell")));
    }
    folders.append(QStringLiteral("/usr/share/hunspell"));
    folders.append(QStringLiteral("/usr/share/myspell/dicts"));
    // /usr/share/hunspell comes in twice when XDG_DATA_DIRS is unset; the first place in the order
    // is kept.
    folders.removeDuplicates();
    return folders;
}

QString SpellChecker::findDictionary(const QString& localeName, const QStringList& folders)
{
    // "de_DE.UTF-8@euro" -> "de_DE"; "C" and "POSIX" say nothing of a language.
    QString name = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z]{2,3}(_[A-Za-z0-9]+)?$"));
    if (!valid.match(name).hasMatch() || name == QLatin1String("C"))
        name.clear();
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    // From exact to loose: for "de_AT" first de_AT.dic, then the first de_*.dic by name, then
    // de.dic. English is the last resort, and the only one when the name was cleared.
    if (!name.isEmpty()) {
        if (QString dic = dictionaryIn(folders, name + QStringLiteral(".dic")); !dic.isEmpty())
            return dic;
        if (QString dic = dictionaryStartingWith(folders, language + QLatin1Char('_'));
            !dic.isEmpty())
            return dic;
        if (QString dic = dictionaryIn(folders, language + QStringLiteral(".dic")); !dic.isEmpty())
            return dic;
    }
    if (QString dic = dictionaryIn(folders, QStringLiteral("en_US.dic")); !dic.isEmpty())
        return dic;
    return dictionaryStartingWith(folders, QStringLiteral("en_"));
}

QList<SpellChecker::Word> SpellChecker::wordsToCheck(const QString& text)
{
    QList<Word> words;
    // Addresses are not prose: a web or mail address is left alone as a whole.
    static const QRegularExpression address(
        QStringLiteral("(?:[a-z][a-z0-9+.-]*://|www\\.)\\S+|[^\\s@]+@[^\\s@]+\\.\\S+"),
        QRegularExpression::CaseInsensitiveOption);
    // Half-open ranges of the addresses, in the same UTF-16 positions that the boundary finder
    // reports.
    QList<std::pair<int, int>> skip;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        skip.append({int(m.capturedStart()), int(m.capturedEnd())});
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    int start = 0;
    while (finder.toNextBoundary() >= 0) {
        const int end = int(finder.position());
        // Boundaries also fall around spaces and punctuation; EndOfItem marks those where a word
        // has just ended.
        const bool isWord = finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem;
        const int from = start;
        // Moved on before any of the skips below, so that the next piece starts here even when
        // this one is dropped.
        start = end;
        if (!isWord || end - from < 2)
            continue;
        const QStringView w = QStringView(text).mid(from, end - from);
        bool letters = true;
        bool lower = false;
        for (QChar c : w) {
            // A digit or underscore anywhere rules the piece out, so "v2" and "foo_bar" are never
            // checked.
            if (c.isDigit() || c == QLatin1Char('_')) {
                letters = false;
                break;
            }
            lower = lower || c.isLower();
        }
        // Short words in capitals are mostly abbreviations no dictionary has.
        if (!letters || (!lower && w.size() <= 5))
            continue;
        const bool inAddress = std::any_of(skip.cbegin(), skip.cend(), [&](const auto& s) {
            return from < s.second && end > s.first;
        });
        if (!inAddress)
            words.append({from, end - from});
    }
    return words;
}

void SpellChecker::setFolders(const QStringList& folders, const QString& localeName)
{
    m_folders = folders;
    m_locale = localeName;
    // The old worker must be done before m_pending is dropped. A finished() still queued from it
    // then finds m_pending null and adopts nothing.
    stopLoader();
    m_pending.reset();
    m_looked = false;
    m_loaded = false;
    m_speller.reset();
    m_known.clear();
    m_personal.clear();
}

QString SpellChecker::personalListPath()
{
    return QFileInfo(Settings::filePath()).absolutePath() + QStringLiteral("/spelling-words.txt");
}

QString SpellChecker::dictionaryPath()
{
    // m_looked is separate from the path, so that an empty result is remembered too and the
    // folders are not searched again at every word.
    if (!m_looked) {
        m_looked = true;
        // Without the spelling module no dictionary can be used.
        if (!Modules::find(kModule).isEmpty())
            m_dictionary =
                findDictionary(m_locale.isEmpty() ? QLocale::system().name() : m_locale, m_folders);
    }
    return m_dictionary;
}

bool SpellChecker::hasDictionary()
{
    return !dictionaryPath().isEmpty();
}

bool SpellChecker::isOn()
{
    // Negative means the setting has not been read yet; it is read once, at the first question.
    if (m_on < 0)
        m_on = Keys::checkSpelling() ? 1 : 0;
    return m_on == 1 && hasDictionary();
}

void SpellChecker::setOn(bool on)
{
    const bool was = isOn();
    m_on = on ? 1 : 0;
    // Compares the effective state: without a dictionary isOn() is false both times and no signal
    // goes out.
    if (isOn() != was)
        emit changed();
}

void SpellChecker::requestLoad()
{
    if (m_loaded || m_loader || m_loadQueued || !isOn())
        return;
    // Not while the notes come up: marking them all costs more than the notes themselves.
    m_loadQueued = true;
    QTimer::singleShot(kLoadDelayMs, this, [this] {
        m_loadQueued = false;
        // startLoader() checks everything again, because during the delay load() may have run or
        // checking may have been turned off.
        startLoader();
    });
}

void SpellChecker::startLoader()
{
    if (m_loaded || m_loader || !isOn())
        return;
    // Reading a dictionary takes tens of milliseconds: the notes come up meanwhile.
    auto result = std::make_shared<Loaded>();
    m_pending = result;
    // All that the worker needs is fetched here and captured by value, so it touches no members.
    // It writes only to the shared result, which is read after wait().
    const QString dic = dictionaryPath();
    const QString list = personalListPath();
    SpellEngine* const e = engine();
    m_loader = QThread::create([result, e, dic, list] { *result = read(e, dic, list); });
    m_loader->setParent(this);
    connect(m_loader, &QThread::finished, this, [this] {
        // load() may have taken the result already, when a word was asked about before this signal
        // arrived.
        if (m_loaded || !m_pending)
            return;
        load();
        emit changed();
    });
    m_loader->start(QThread::LowPriority);
}

void SpellChecker::load()
{
    if (m_loaded)
        return;
    // A worker already under way is waited for and its result used, so the files are not read
    // twice. Taking m_pending also keeps the queued finished() from doing anything.
    if (m_loader) {
        stopLoader();
        if (m_pending) {
            Loaded got = std::move(*m_pending);
            m_pending.reset();
            adopt(std::move(got));
            return;
        }
    }
    adopt(read(engine(), dictionaryPath(), personalListPath()));
}

void SpellChecker::adopt(Loaded loaded)
{
    // Set even when no dictionary could be opened, so that a failure is not tried again for each
    // word.
    m_loaded = true;
    m_speller = std::move(loaded.dictionary);
    m_encoding = loaded.encoding;
    m_personal = loaded.personal;
    m_known.clear();
}

// Shared by all checkers and null when the module cannot be loaded; read() then returns an empty
// result.
SpellEngine* SpellChecker::engine()
{
    // Looked for once: a module that is not there is not looked for at every note.
    static SpellEngine* const loaded = qobject_cast<SpellEngine*>(Modules::load(kModule));
    return loaded;
}

// Runs on the worker or on the caller's thread, so it works from its arguments alone and returns
// everything in Loaded.
SpellChecker::Loaded SpellChecker::read(SpellEngine* engine, const QString& dic,
                                        const QString& personalList)
{
    Loaded r;
    if (dic.isEmpty() || !engine)
        return r;
    QString aff = dic;
    aff.replace(aff.size() - 4, 4, QStringLiteral(".aff"));
    r.dictionary = engine->open(QFile::encodeName(aff), QFile::encodeName(dic));
    if (!r.dictionary)
        return r;
    r.encoding = QByteArray::fromStdString(r.dictionary->encoding());
    if (!isUtf8(r.encoding) && !QStringEncoder(qtEncodingName(r.encoding).constData()).isValid()) {
        // An encoding Qt cannot convert to: no word can be judged.
        r.dictionary.reset();
        return r;
    }
    // The program's own name: its welcome note would show it marked.
    r.dictionary->add("Padlark");

    QFile list(personalList);
    if (list.open(QIODevice::ReadOnly)) {
        const QStringList lines = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            const QString w = line.trimmed();
            if (w.isEmpty() || r.personal.contains(w))
                continue;
            // Listed before it is encoded: a word the dictionary's encoding cannot hold still
            // stays in the list that addWord() writes back.
            r.personal.append(w);
            std::string bytes;
            if (encode(r.encoding, w, &bytes))
                r.dictionary->add(bytes);
        }
    }
    return r;
}

// False means the word has no form in this encoding, and *out is left as it was. Callers then
// leave the dictionary out of it.
bool SpellChecker::encode(const QByteArray& encoding, const QString& word, std::string* out)
{
    if (isUtf8(encoding)) {
        *out = word.toStdString();
        return true;
    }
    QStringEncoder enc(qtEncodingName(encoding).constData(), QStringConverter::Flag::Stateless);
    const QByteArray bytes = enc.encode(word);
    if (enc.hasError() || !enc.isValid())
        return false;
    // Characters outside the encoding come out as '?' without an error in some encoders.
    if (bytes.contains('?') && !word.contains(QLatin1Char('?')))
        return false;
    *out = bytes.toStdString();
    return true;
}

QString SpellChecker::decode(const std::string& bytes) const
{
    if (isUtf8(m_encoding))
        return QString::fromStdString(bytes);
    QStringDecoder dec(qtEncodingName(m_encoding).constData(), QStringConverter::Flag::Stateless);
    return dec.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// When in doubt a word is correct: with checking off, no dictionary, or a word that cannot be
// encoded, nothing gets marked.
bool SpellChecker::isCorrect(const QString& word)
{
    if (!isOn())
        return true;
    if (const auto it = m_known.constFind(word); it != m_known.constEnd())
        return it.value();
    // This may block until the dictionary is read. It comes before the insert below because
    // adopt() clears the cache.
    load();
    bool ok = true;
    std::string bytes;
    if (m_speller && encode(word, &bytes))
        ok = m_speller->spell(bytes);
    m_known.insert(word, ok);
    return ok;
}

QStringList SpellChecker::suggestions(const QString& word, int max)
{
    load();
    QStringList out;
    std::string bytes;
    if (!m_speller || !encode(word, &bytes))
        return out;
    for (const std::string& s : m_speller->suggest(bytes)) {
        if (out.size() >= max)
            break;
        const QString q = decode(s);
        // Duplicates are compared after decoding, and only suggestions that are kept count towards
        // max.
        if (!q.isEmpty() && !out.contains(q))
            out.append(q);
    }
    return out;
}

bool SpellChecker::addWord(const QString& word, QString* error)
{
    const QString w = word.trimmed();
    // The file holds one word per line, so a word with a line break is not added; this returns
    // true, as for an empty one.
    if (w.isEmpty() || w.contains(QLatin1Char('\n')))
        return true;
    load();
    if (!m_personal.contains(w)) {
        m_personal.append(w);
        std::string bytes;
        if (m_speller && encode(w, &bytes))
            m_speller->add(bytes);
    }
    m_known.clear(); // other forms of the word may count now
    // Sent before the write, so the word counts in this run even when saving fails.
    emit changed();

    // The whole list each time: a word a failed write lost is written with the next one.
    const QString path = personalListPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes = m_personal.join(QLatin1Char('\n')).toUtf8();
    // "foo" and "bar" are stored as "foo\nbar\n"; read() skips the empty piece after the last
    // break.
    bytes.append('\n');
    QString why;
    if (AtomicFile::replace(path, bytes, &why))
        return true;
    if (error)
        *error = why.isEmpty() ? AtomicFile::unknownError() : why;
    return false;
}

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Settings.h"

#include "storage/AtomicFile.h"
#include "storage/TextField.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <utility>

namespace Settings {

namespace {

QString configDir()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/padlark");
}

// Section and key names compare without regard to ASCII case and surrounding blanks.
QByteArray nameOf(const QByteArray& name)
{
    return name.trimmed().toLower();
}

// The file as its lines, so that a write can change one line and give back every other byte
// as it was, including lines this parser does not understand. Reads and writes share one
// index, so a write always changes the very line a read takes the value from.
class Document {
public:
    void load(const QByteArray& bytes)
    {
        m_lines = bytes.split('\n');
        reindex();
    }
    QByteArray bytes() const { return m_lines.join('\n'); }

    const QByteArray* value(const QByteArray& section, const QByteArray& key) const
    {
        const auto s = m_keys.constFind(nameOf(section));
        if (s == m_keys.cend())
            return nullptr;
        const auto k = s->constFind(nameOf(key));
        return k == s->cend() ? nullptr : &k->value;
    }

    void set(const QByteArray& section, const QByteArray& key, const QByteArray& value)
    {
        const QByteArray s = nameOf(section);
        QByteArray line = key + '=' + value;
        const auto sec = m_keys.find(s);
        if (sec != m_keys.end()) {
            const auto k = sec->find(nameOf(key));
            if (k != sec->end()) {
                replaceLine(k->line, line);
                k->value = value.trimmed();
                return;
            }
        }
        const auto end = m_sectionEnd.constFind(s);
        if (end != m_sectionEnd.cend()) {
            insertLines(*end + 1, {line});
        } else {
            // A new section goes at the end, after a blank line like the others.
            int at = m_lines.size();
            if (m_lines.last().isEmpty())
                --at; // the file ends with a line break: keep it last
            QList<QByteArray> add;
            if (at > 0 && !m_lines[at - 1].trimmed().isEmpty())
                add.append(QByteArray());
            add.append('[' + section + ']');
            add.append(line);
            insertLines(at, add);
        }
        reindex();
    }

    void remove(const QByteArray& section, const QByteArray& key)
    {
        const auto sec = m_keys.constFind(nameOf(section));
        if (sec == m_keys.cend())
            return;
        const auto k = sec->constFind(nameOf(key));
        if (k == sec->cend())
            return;
        m_lines.removeAt(k->line);
        reindex();
    }

private:
    struct Entry {
        int line;
        QByteArray value;
    };

    // Windows-style line ends stay Windows-style.
    QByteArray cr() const
    {
        return m_lines.size() > 1 && m_lines.first().endsWith('\r') ? "\r" : "";
    }
    void replaceLine(int i, QByteArray line)
    {
        if (m_lines[i].endsWith('\r'))
            line += '\r';
        m_lines[i] = line;
    }
    void insertLines(int at, const QList<QByteArray>& lines)
    {
        const QByteArray eol = cr();
        if (at == m_lines.size()) {
            // After a last line without a line break: that line gets one, the new last
            // line goes without, as the file did.
            if (!m_lines[at - 1].endsWith('\r'))
                m_lines[at - 1] += eol;
            for (int j = 0; j < lines.size(); ++j)
                m_lines.insert(at + j, j + 1 < lines.size() ? lines[j] + eol : lines[j]);
            return;
        }
        for (int j = 0; j < lines.size(); ++j)
            m_lines.insert(at + j, lines[j] + eol);
    }

    // The first key of a name wins, also across repeated sections; new keys go after the
    // last key of the first section of that name.
    void reindex()
    {
        m_keys.clear();
        m_sectionEnd.clear();
        QByteArray current;
        bool inSection = false;
        bool firstOfName = false;
        for (int i = 0; i < m_lines.size(); ++i) {
            const QByteArray t = m_lines[i].trimmed();
            if (t.isEmpty() || t.startsWith(';') || t.startsWith('#'))
                continue;
            if (t.startsWith('[')) {
                const int close = t.indexOf(']');
                if (close < 0)
                    continue; // not understood: kept as it is, changes nothing
                current = nameOf(t.mid(1, close - 1));
                inSection = true;
                firstOfName = !m_sectionEnd.contains(current);
                if (firstOfName)
                    m_sectionEnd.insert(current, i);
                continue;
            }
            const int eq = t.indexOf('=');
            if (!inSection || eq <= 0)
                continue;
            auto& keys = m_keys[current];
            const QByteArray key = nameOf(t.left(eq));
            if (!keys.contains(key))
                keys.insert(key, {i, t.mid(eq + 1).trimmed()});
            if (firstOfName)
                m_sectionEnd[current] = i;
        }
    }

    QList<QByteArray> m_lines{QByteArray()};
    QHash<QByteArray, QHash<QByteArray, Entry>> m_keys;
    QHash<QByteArray, int> m_sectionEnd;
};

// What identifies one version of the file without reading it.
struct Stamp {
    int error = -1; // errno of stat(), 0 when the file is there
    dev_t dev = 0;
    ino_t ino = 0;
    qint64 size = 0;
    qint64 mtimeNs = 0;
    mode_t mode = 0;
    bool operator==(const Stamp&) const = default;
};

Stamp stampOf(const QString& path)
{
    Stamp s;
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        s.error = errno;
        return s;
    }
    s.error = 0;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.mode = st.st_mode;
    return s;
}

struct State {
    QMutex mutex;
    bool loaded = false;
    QString path;
    Stamp stamp;
    Document doc;
    QString problem; // why the file cannot be used; empty when it can
    bool problemShown = false;
    std::function<void(const QString&)> handler;
    bool failureReported = false;
    QString reportedProgramPath;
    QString notesFolderOverride; // --notes-folder: this run only, never stored
};

State& state()
{
    static State s;
    return s;
}

// Brings the parsed file up to date; called with the mutex held.
void refresh(State& s)
{
    const QString path = filePath();
    const Stamp stamp = stampOf(path);
    if (s.loaded && s.path == path && s.stamp == stamp)
        return;
    const QString oldProblem = s.path == path ? s.problem : QString();
    if (s.path != path)
        s.failureReported = false; // another file, another failure to tell
    s.loaded = true;
    s.path = path;
    s.stamp = stamp;
    Document doc;
    QString problem;
    if (stamp.error == ENOENT) {
        // No file yet: every key has its default.
    } else if (stamp.error != 0) {
        problem = QString::fromLocal8Bit(std::strerror(stamp.error));
    } else if (S_ISDIR(stamp.mode)) {
        problem = QCoreApplication::translate("Settings", "it is a folder");
    } else if (!S_ISREG(stamp.mode)) {
        problem = QCoreApplication::translate(
            "Settings", "it is not a regular file"); // a pipe would block the read
    } else {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            problem = f.errorString();
        } else {
            const QByteArray raw = f.readAll();
            if (f.error() != QFileDevice::NoError)
                problem = f.errorString();
            else if (raw.contains('\0'))
                problem = QCoreApplication::translate(
                    "Settings", "it holds a NUL byte, so it is not a text file");
            else
                doc.load(raw);
        }
    }
    if (!problem.isEmpty() && problem == oldProblem)
        return; // still unusable for the same reason: keep what this session set
    s.doc = doc;
    s.problem = problem;
    s.problemShown = false;
}

void report(const QString& message, bool* reportedFlag)
{
    State& s = state();
    std::function<void(const QString&)> handler;
    {
        QMutexLocker lock(&s.mutex);
        if (*reportedFlag)
            return;
        *reportedFlag = true;
        handler = s.handler;
    }
    if (handler)
        handler(message);
}

QString saveMessage(const QString& path, QString why)
{
    while (why.endsWith(QLatin1Char('.')))
        why.chop(1);
    return QCoreApplication::translate("Settings", "The settings could not be saved to %1: %2.")
        .arg(path, why);
}

bool rawValue(const char* section, const QString& key, QByteArray* out)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    refresh(s);
    const QByteArray* v = s.doc.value(QByteArray(section), key.toUtf8());
    if (!v)
        return false;
    *out = *v;
    return true;
}

// A value (or key) cannot hold a line break in this format, nor a NUL byte, which would
// make the whole file unreadable; keep it on one line.
QByteArray oneLine(const QString& text)
{
    QByteArray v = text.toUtf8();
    v.replace('\r', ' ').replace('\n', ' ').replace('\0', ' ');
    return v;
}

} // namespace

QString filePath()
{
    return configDir() + QStringLiteral("/zbkinfo.ini");
}

QString dataFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/padlark/");
}

QString loadProblem()
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    refresh(s);
    if (s.problem.isEmpty())
        return QString();
    s.problemShown = true;
    return QCoreApplication::translate("Settings",
                                       "The settings file %1 could not be read: %2.\nPadlark "
                                       "runs with its default settings and will not change the "
                                       "file.")
        .arg(s.path, s.problem);
}

void setFailureHandler(std::function<void(const QString& message)> handler)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.handler = std::move(handler);
}

int readInt(const char* section, const QString& key, int def)
{
    QByteArray v;
    if (!rawValue(section, key, &v))
        return def;
    return toInt(v);
}

int toInt(const QByteArray& v)
{
    int i = 0;
    while (i < v.size() && (v[i] == ' ' || v[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) {
        negative = v[i] == '-';
        ++i;
    }
    qint64 n = 0;
    while (i < v.size() && v[i] >= '0' && v[i] <= '9') {
        n = n * 10 + (v[i] - '0');
        if (n > 0x7fffffffLL) { // a runaway number reads as the largest int, never overflows
            n = 0x7fffffffLL;
            break;
        }
        ++i;
    }
    return int(negative ? -n : n);
}

int readIntInRange(const char* section, const QString& key, int def, int lo, int hi)
{
    const int v = readInt(section, key, def);
    return (v < lo || v > hi) ? def : v;
}

QByteArray cutUtf8(const QByteArray& utf8, int maxBytes)
{
    return TextField::cut(utf8, maxBytes);
}

bool contains(const char* section, const QString& key)
{
    QByteArray v;
    return rawValue(section, key, &v);
}

QString readString(const char* section, const QString& key, int bufferSize)
{
    QByteArray v;
    if (!rawValue(section, key, &v))
        return QString();
    return QString::fromUtf8(cutUtf8(v, bufferSize - 1));
}

bool writeString(const char* section, const QString& key, const QString& value)
{
    return Batch().setString(section, key, value).commit();
}

bool writeInt(const char* section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

Batch& Batch::setString(const char* section, const QString& key, const QString& value)
{
    m_changes.append({QByteArray(section), oneLine(key), oneLine(value), false});
    return *this;
}

Batch& Batch::setInt(const char* section, const QString& key, int value)
{
    return setString(section, key, QString::number(value));
}

Batch& Batch::remove(const char* section, const QString& key)
{
    m_changes.append({QByteArray(section), oneLine(key), QByteArray(), true});
    return *this;
}

bool Batch::commit()
{
    const QList<Change> changes = std::exchange(m_changes, {});
    State& s = state();
    QString failure;
    {
        QMutexLocker lock(&s.mutex);
        refresh(s);
        Document next = s.doc;
        for (const Change& c : changes) {
            if (c.remove)
                next.remove(c.section, c.key);
            else
                next.set(c.section, c.key, c.value);
        }
        if (!s.problem.isEmpty()) {
            // The file is never touched; this session still sees what it set.
            s.doc = next;
            if (s.problemShown)
                return false;
            failure = saveMessage(s.path, s.problem);
        } else {
            const QByteArray bytes = next.bytes();
            if (s.stamp.error == 0 && bytes == s.doc.bytes())
                return true; // the file already says so
            QString why;
            QDir().mkpath(configDir());
            if (AtomicFile::replace(s.path, bytes, &why)) {
                s.loaded = false; // the next read takes the new file
                s.failureReported = false;
                return true;
            }
            failure = saveMessage(s.path, why);
        }
    }
    report(failure, &s.failureReported);
    return false;
}

void setNotesFolderOverride(const QString& folder)
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    s.notesFolderOverride =
        folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString notesFolderOverride()
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    return s.notesFolderOverride;
}

QString programPath()
{
    if (QString one = notesFolderOverride(); !one.isEmpty())
        return one;
    const QString computed = dataFolder();
    QByteArray raw;
    if (!rawValue("Program", QStringLiteral("Program Path"), &raw) || raw.isEmpty())
        return computed;
    const QString value = QString::fromUtf8(raw);
    if (value == computed)
        return computed; // even when longer than the reader allows
    QString why;
    const QFileInfo fi(value);
    if (raw.size() > kPathBuffer - 1)
        why = QCoreApplication::translate("Settings", "it is longer than %1 bytes")
                  .arg(kPathBuffer - 1);
    else if (!fi.exists())
        why = QCoreApplication::translate("Settings", "it does not exist");
    else if (!fi.isDir())
        why = QCoreApplication::translate("Settings", "it is not a folder");
    else if (!fi.isWritable())
        why = QCoreApplication::translate("Settings", "it cannot be written to");
    if (why.isEmpty())
        return value.endsWith(QLatin1Char('/')) ? value : value + QLatin1Char('/');

    // Told once for each unusable value, not at every file access.
    State& s = state();
    bool reported;
    {
        QMutexLocker lock(&s.mutex);
        reported = s.reportedProgramPath == value;
        s.reportedProgramPath = value;
    }
    bool once = reported;
    report(QCoreApplication::translate("Settings",
                                       "The data folder %1 named in %2 cannot be used: %3.\n"
                                       "Padlark keeps its data in %4 instead.")
               .arg(value, filePath(), why, computed),
           &once);
    return computed;
}

QString dataFile(const QString& fileName)
{
    return programPath() + fileName;
}

QString localFile(const QString& fileName)
{
    return dataFolder() + fileName;
}

struct Text::Doc {
    Document doc;
};

Text::Text(const QByteArray& file) : m_doc(std::make_unique<Doc>())
{
    m_doc->doc.load(file);
}

Text::Text(const Text& other) : m_doc(std::make_unique<Doc>(*other.m_doc)) {}

Text& Text::operator=(const Text& other)
{
    *m_doc = *other.m_doc;
    return *this;
}

Text::~Text() = default;

bool Text::value(const char* section, const QString& key, QByteArray* value) const
{
    const QByteArray* v = m_doc->doc.value(QByteArray(section), key.toUtf8());
    if (!v)
        return false;
    *value = *v;
    return true;
}

void Text::set(const char* section, const QString& key, const QString& value)
{
    m_doc->doc.set(QByteArray(section), oneLine(key), oneLine(value));
}

void Text::remove(const char* section, const QString& key)
{
    m_doc->doc.remove(QByteArray(section), oneLine(key));
}

QByteArray Text::bytes() const
{
    return m_doc->doc.bytes();
}

} // namespace Settings

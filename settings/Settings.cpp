#include "settings/Settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

// Debian builds the library with its ICU converter; the header must agree.
#define SI_CONVERT_ICU
#include <SimpleIni.h>

namespace Settings {

namespace {

QString configDir()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/padlark");
}

// Loads the file afresh; a missing or unreadable file is simply empty.
void load(CSimpleIniA& ini)
{
    ini.SetUnicode(true);
    ini.SetSpaces(false); // "key=value", as the file has always been written
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.LoadFile(QFile::encodeName(filePath()).constData());
}

bool rawValue(const char* section, const QString& key, QByteArray* out)
{
    CSimpleIniA ini;
    load(ini);
    const QByteArray k = key.toUtf8();
    const char* v = ini.GetValue(section, k.constData(), nullptr);
    if (!v)
        return false;
    *out = QByteArray(v);
    return true;
}

} // namespace

QString filePath()
{
    return configDir() + QStringLiteral("/zbkinfo.ini");
}

int readInt(const char* section, const QString& key, int def)
{
    QByteArray v;
    if (!rawValue(section, key, &v))
        return def;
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
    if (maxBytes <= 0)
        return {};
    if (utf8.size() <= maxBytes)
        return utf8;
    int n = maxBytes;
    // Step back over continuation bytes so that no character is split.
    while (n > 0 && (uchar(utf8[n]) & 0xC0) == 0x80)
        --n;
    return utf8.left(n);
}

QString readString(const char* section, const QString& key, int bufferSize)
{
    QByteArray v;
    if (!rawValue(section, key, &v))
        return QString();
    return QString::fromUtf8(cutUtf8(v, bufferSize - 1));
}

void writeString(const char* section, const QString& key, const QString& value)
{
    QDir().mkpath(configDir());
    CSimpleIniA ini;
    load(ini);
    const QByteArray k = key.toUtf8();
    // A value cannot hold a line break in this format; keep it on one line.
    QByteArray v = value.toUtf8();
    v.replace('\r', ' ').replace('\n', ' ');
    ini.SetValue(section, k.constData(), v.constData());
    std::string out;
    if (ini.Save(out) < 0)
        return;
    // Replace the file atomically, so a crash never leaves half a settings file.
    QSaveFile f(filePath());
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(out.data(), qint64(out.size()));
    f.commit();
}

void writeInt(const char* section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

QString programPath()
{
    return readString("Program", QStringLiteral("Program Path"), kPathBuffer);
}

QString dataFile(const QString& fileName)
{
    return programPath() + fileName;
}

} // namespace Settings

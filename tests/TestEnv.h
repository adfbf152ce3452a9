#pragma once

#include "settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Fresh XDG folders for one test: settings, data, runtime and state files land in a temporary
// folder that is removed afterwards. Program Path points at the data folder, as after a
// start of the program.
class TestEnv {
public:
    explicit TestEnv(bool writeProgramPath = true)
    {
        const QString root = m_dir.path();
        for (const char* sub : {"config", "data", "runtime"})
            QDir(root).mkpath(QString::fromLatin1(sub));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
        qputenv("XDG_STATE_HOME", QFile::encodeName(root + QStringLiteral("/state")));
        m_data = root + QStringLiteral("/data/padlark/");
        QDir().mkpath(m_data);
        if (writeProgramPath)
            Settings::writeString("Program", QStringLiteral("Program Path"), m_data);
    }

    QString root() const { return m_dir.path(); }
    // The program folder, ending with '/'.
    QString data() const { return m_data; }
    QString file(const QString& name) const { return m_data + name; }

    static QByteArray readBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeBytes(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

private:
    QTemporaryDir m_dir;
    QString m_data;
};

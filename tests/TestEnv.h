// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Modules.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A fresh home for one test: HOME and the XDG folders (settings, data, state, cache, runtime)
// lie in a temporary folder that is removed afterwards, so nothing is read from or left in the
// real home (rescue files are looked for in the state folder and in HOME too). Program Path
// points at the data folder, as after a start of the program.
class TestEnv {
public:
    explicit TestEnv(bool writeProgramPath = true)
    {
        const QString root = m_dir.path();
        for (const char* sub : {"home", "config", "data", "state", "cache", "runtime"})
            QDir(root).mkpath(QString::fromLatin1(sub));
        qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
        qputenv("XDG_STATE_HOME", QFile::encodeName(root + QStringLiteral("/state")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
        m_data = root + QStringLiteral("/data/padlark/");
        QDir().mkpath(m_data);
        Settings::setNotesFolderOverride(QString());
        findModules();
        if (writeProgramPath)
            Settings::writeString("Program", QStringLiteral("Program Path"), m_data);
    }

    ~TestEnv()
    {
        Settings::setNotesFolderOverride(QString());
        if (!m_path.isNull())
            qputenv("PATH", m_path);
    }

    // Points Modules at the build folder, where the program's modules are built: above the
    // test binary's own folder. Looked for once.
    static void findModules()
    {
        static const QString folder = [] {
            for (QDir up(QCoreApplication::applicationDirPath()); up.cdUp();) {
                if (up.exists(QStringLiteral("padlark-spelling.so")))
                    return up.path();
            }
            return QString();
        }();
        if (!folder.isEmpty())
            Modules::setFolder(folder);
    }

    // Whether a library (a part of its file name) is loaded into this process.
    static bool isMapped(const QByteArray& library)
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
    }

    // Puts this test binary on PATH as "padlark", as an installed copy is found.
    void installOnPath()
    {
        const QString bin = root() + QStringLiteral("/bin");
        QDir().mkpath(bin);
        QVERIFY(QFile::link(QCoreApplication::applicationFilePath(),
                            bin + QStringLiteral("/padlark")));
        if (m_path.isNull())
            m_path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin) + ':' + m_path);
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
    QByteArray m_path; // PATH before installOnPath
};

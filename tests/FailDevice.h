// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/WriteHook.h"

#include <QFileDevice>
#include <QIODevice>
#include <QRegularExpression>
#include <QSaveFile>

#include <functional>
#include <memory>

// A device between the storage layer and the real file that lets `budget` bytes through and
// then fails every write, the way a full disk does. Install it with FailDevice::Scope.
class FailDevice : public QIODevice {
public:
    FailDevice(QIODevice* real, qint64 budget) : m_real(real), m_budget(budget)
    {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // While a Scope lives, every write of the storage layer goes through a FailDevice with
    // the given budget (counted per opened file). `failures` counts refused writes. With
    // `only`, just the files whose name it accepts fail (a full disk for one folder, say).
    class Scope {
    public:
        explicit Scope(qint64 budget, std::function<bool(const QString& fileName)> only = {})
        {
            WriteHook::set([budget, only, this](QIODevice* real) -> std::unique_ptr<QIODevice> {
                const auto* file = qobject_cast<QFileDevice*>(real);
                // A file of the shared notes folder is written as "<name>.XXXXXX" first:
                // it is the named file that fails.
                QString name = file ? file->fileName() : QString();
                static const QRegularExpression temporary(QStringLiteral("\\.[A-Za-z0-9]{6}$"));
                if (file && !qobject_cast<const QSaveFile*>(real))
                    name.remove(temporary);
                if (only && (!file || !only(name)))
                    return nullptr;
                auto d = std::make_unique<FailDevice>(real, budget);
                d->m_failures = &failures;
                return d;
            });
        }
        ~Scope() { WriteHook::set({}); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        int failures = 0;
    };

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override
    {
        const qint64 n = qMin(len, m_budget);
        if (n <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            if (m_failures)
                ++*m_failures;
            return -1;
        }
        const qint64 written = m_real->write(data, n);
        if (written > 0)
            m_budget -= written;
        return written;
    }

private:
    QIODevice* m_real;
    qint64 m_budget;
    int* m_failures = nullptr;
};

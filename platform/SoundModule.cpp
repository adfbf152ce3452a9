// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: Qt Multimedia behind SoundOutput.

#include "platform/SoundOutput.h"

#include <QMediaDevices>
#include <QAudioDevice>
#include <QSoundEffect>
#include <QUrl>

// Plays one WAVE file at a time through a single QSoundEffect, made at the first play() and owned
// by this object. Each call stops the previous sound before setting the new source.
class QtSoundOutput : public QObject, public SoundOutput {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PadlarkSoundOutput_iid)
    Q_INTERFACES(SoundOutput)

public:
    bool hasOutput() override { return !QMediaDevices::defaultAudioOutput().isNull(); }

    bool play(const QString& path) override
    {
        if (!m_sound)
            m_sound = new QSoundEffect(this);
        m_sound->stop();
        m_sound->setSource(QUrl::fromLocalFile(path));
        m_sound->play();
        // A source still loading counts as success; only the Error status gives false.
        return m_sound->status() != QSoundEffect::Error;
    }

private:
    QSoundEffect* m_sound = nullptr;
};

#include "SoundModule.moc"

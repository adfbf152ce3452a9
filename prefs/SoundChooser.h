// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class Platform;
class QAbstractButton;
class QComboBox;
class QToolButton;
class QWidget;

// One sound choice on a preferences page: a drop-down list of "No Sound", the WAV files in
// the program folder and at most one file from elsewhere (the custom entry, always last),
// with a Browse button that picks any WAV file and a Play button that plays the choice.
// The widgets belong to the page; the chooser fills and reads them.
class SoundChooser : public QObject {
    Q_OBJECT
public:
    // What the settings hold for one sound: Other set means waveFile is a full path,
    // otherwise a file name in the program folder ("" for no sound).
    struct Choice {
        bool other = false;
        QString waveFile;
        bool operator==(const Choice&) const = default;
    };
    // The pages read a wave file into a buffer of this size.
    static constexpr int kWaveBuffer = 512;

    // play may be null. The data folder is read now, as the page is made.
    SoundChooser(Platform& platform, QComboBox* list, QAbstractButton* browse,
                  QAbstractButton* play, QWidget* dialogParent);
    ~SoundChooser() override;

    // A page's Play button: the media-play icon, the tooltip "Play", reached by Tab. Made
    // apart from the chooser, before it, so that the page can lay it out.
    static QToolButton* makePlayButton(QWidget* page, const QString& objectName,
                                       const QString& name);

    // The custom entry's text: the path's root, "../" and the file name
    // ("/home/ann/ring.wav" shows as "/../ring.wav").
    static QString abbreviated(const QString& fullPath);
    // The *.wav files of a folder, file names only, sorted by name.
    static QStringList folderSounds(const QString& folder);

    // Shows the saved choice: the list holds "No Sound" and the program folder's files, and
    // the first entry beginning with the wave file (case-insensitive) is selected, or "No
    // Sound". With Other set the custom entry is added and selected when the file can be
    // opened, or dropped silently with "No Sound" selected. Without it, clearBrowseDir makes
    // the next Browse open in the program folder.
    void load(const Choice& saved, bool clearBrowseDir = false);

    // The current selection as it is to be saved.
    Choice choice() const;

    // Browse: the open-file dialog in browseDir(); on OK the list is refilled and the chosen
    // file selected (a plain entry when it lies in the program folder). Cancel changes nothing.
    void browse();
    // Plays the selected sound (nothing for "No Sound"); false when it could not be played.
    bool play();

    // Enables the list and its buttons together.
    void setEnabled(bool enabled);

    QString customPath() const { return m_customPath; }
    QString browseDir() const { return m_browseDir; }
    QString programDir() const { return m_programDir; }
    QComboBox* list() const { return m_list; }
    // Whether the entry at index is the custom one.
    bool isCustomEntry(int index) const;

private:
    // The two steps of load().
    void fill(const QString& waveFile);
    void applyOther(bool other, const QString& waveFile, bool clearBrowseDir);
    void refill();
    void addCustomEntry();
    void selectByPrefix(const QString& prefix);

    Platform& m_platform;
    QComboBox* m_list;
    QAbstractButton* m_browse;
    QAbstractButton* m_play;
    QWidget* m_dialogParent;
    QString m_customPath;
    QString m_browseDir;
    QString m_programDir; // the data folder without its trailing '/'
};

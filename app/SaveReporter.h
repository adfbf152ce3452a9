// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// Tells the user once that a file could not be saved, and again only after a save of that
// file has succeeded in between: an autosave that keeps failing must not bury the desktop
// in message boxes.
//
// While nobody may be asked (the session ends, or the session manager saves for a log-out)
// the reporter is quiet: failures are kept, with the rescue file that holds the notes, in a
// notice for the next start (RescueFile::writeNotice) instead of shown. A later successful
// save of the same file takes its line back, and its rescue file with it, so the next start
// never tells of something that was saved after all.
class SaveReporter {
public:
    using Show = std::function<void(const QString& message)>;
    explicit SaveReporter(Show show) : m_show(std::move(show)) {}

    // "The notes could not be saved to <file>: <reason>."
    static QString message(const QString& path, const QString& error);
    void failed(const QString& path, const QString& error);
    void succeeded(const QString& path);
    bool hasFailed(const QString& path) const { return m_told.contains(path); }

    void setQuiet(bool quiet) { m_quiet = quiet; }
    bool isQuiet() const { return m_quiet; }
    // A failure told in words of its own (the settings'), under the file it is about.
    void kept(const QString& path, const QString& message);
    // The rescue file that now holds what could not be saved to path (made while quiet);
    // empty when none could be written, error saying why.
    void rescued(const QString& path, const QString& rescueFile, const QString& error = {});
    // Writes the notice for the next start (again, when it changed); false when it could not
    // be written anywhere.
    bool writeNotice();

private:
    struct Kept {
        QString path;
        QString message;
        QString rescueFile;
        QString rescueError;
    };
    Kept& keptFor(const QString& path);

    Show m_show;
    QSet<QString> m_told;
    bool m_quiet = false;
    QList<Kept> m_kept;           // in the order they failed: the notes before the settings
    QString m_notice;             // this run's notice file, while it has lines
    bool m_noticeWritten = false; // from then on it follows every change
};

#pragma once

#include <QSet>
#include <QString>

#include <functional>

// Tells the user once that a file could not be saved, and again only after a save of that
// file has succeeded in between: an autosave that keeps failing must not bury the desktop
// in message boxes.
class SaveReporter {
public:
    using Show = std::function<void(const QString& message)>;
    explicit SaveReporter(Show show) : m_show(std::move(show)) {}

    // "The notes could not be saved to <file>: <reason>."
    static QString message(const QString& path, const QString& error);
    void failed(const QString& path, const QString& error);
    void succeeded(const QString& path) { m_told.remove(path); }
    bool hasFailed(const QString& path) const { return m_told.contains(path); }

private:
    Show m_show;
    QSet<QString> m_told;
};

#include "app/SaveReporter.h"

QString SaveReporter::message(const QString& path, const QString& error)
{
    return QStringLiteral("The notes could not be saved to %1: %2.").arg(path, error);
}

void SaveReporter::failed(const QString& path, const QString& error)
{
    if (m_told.contains(path))
        return;
    m_told.insert(path);
    if (m_show)
        m_show(message(path, error));
}

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

class Platform;
struct LaunchResult;

// A text that is a link: drawn in link colours, optionally underlined, with the address as
// its tooltip. A click, Enter or Space opens the address through the platform; once opened
// it keeps the visited colour. Tab reaches it, and screen readers see a link.
class HyperLink : public QLabel {
    Q_OBJECT
public:
    static const QColor kLinkColor;    // (0, 0, 238)
    static const QColor kVisitedColor; // (85, 26, 139)

    HyperLink(Platform& platform, QWidget* parent = nullptr);
    HyperLink(Platform& platform, const QString& text, QWidget* parent = nullptr);

    // The address to open; the tooltip shows it. An empty text shows the address instead.
    void setLink(const QString& link);
    QString link() const { return m_link; }
    void setLinkColors(const QColor& link, const QColor& visited);
    void markVisited(bool visited = true);
    bool isVisited() const { return m_visited; }
    void setUnderlined(bool underline);
    bool isUnderlined() const { return m_underline; }
    // When set, the control takes the size of its text, keeping its alignment's anchor.
    void setFitToText(bool fit);
    // The colour the text is drawn in now.
    QColor currentColor() const { return m_visited ? m_visitedColor : m_linkColor; }

    // Opens the link as a click does: visited on success, a beep and a message otherwise.
    void activate();
    // Opens address through the platform; false when nothing could open it.
    bool openLink(const QString& address);

signals:
    void opened(const QString& link);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void fitToText();
    void showOpenError(const LaunchResult& result);

    Platform& m_platform;
    QString m_link;
    QColor m_linkColor = kLinkColor;
    QColor m_visitedColor = kVisitedColor;
    bool m_visited = false;
    bool m_underline = true;
    bool m_fitToText = true;
    bool m_pressed = false;
};

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The program's help: one top-level window showing the HTML pages compiled in under
// qrc:/help/. Only those pages are ever opened in it; any other link is ignored.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Opens page ("notes.html", "memoboards.html#find"; empty = contents) in the help
    // window, creating the window the first time and raising it afterwards. A page the
    // help does not have shows the contents. With areas (the usable part of each screen),
    // the window is made to fit into its screen whenever it is shown.
    static HelpWindow* show(const QString& page, const QList<QRect>& areas = {});
    using QWidget::show;

    // The open help window, or null.
    static HelpWindow* instance();

    // qrc:/help/<page> for a page the help has, otherwise the contents page.
    static QUrl pageUrl(const QString& page);

    void showPage(const QString& page);
    QTextBrowser* browser() const { return m_browser; }

private:
    explicit HelpWindow(QWidget* parent = nullptr);
    void onAnchorClicked(const QUrl& link);

    QTextBrowser* m_browser = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
};

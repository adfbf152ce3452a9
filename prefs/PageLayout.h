// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QGroupBox;
class QWidget;

// w under its template id, with the accessible name when one is given.
template <typename W> W* named(W* w, int id, const QString& accessibleName = QString())
{
    w->setObjectName(QString::number(id));
    if (!accessibleName.isEmpty())
        w->setAccessibleName(accessibleName);
    return w;
}

// Places the controls of a preferences page by the dialog units of its template, in group
// boxes, and lets a control grow when its text needs more room than the template gave it.
// Whatever stands right of a grown control moves along, and a group that grew pushes the
// groups below it down, so no text is ever cut off.
class PageLayout {
public:
    explicit PageLayout(QWidget* page);

    // Dialog units of the template to pixels of the page's font.
    QRect du(int x, int y, int w, int h) const;

    // Starts a group box at the template's rectangle (page coordinates); the controls placed
    // next belong to it.
    QGroupBox* group(const QString& title, int x, int y, int w, int h);

    enum Grow { ToSizeHint, ToText, Fixed };
    // Places w in the current group at the template's rectangle (page coordinates), no further
    // left than minLeft (group pixels). Returns its geometry.
    QRect place(QWidget* w, int x, int y, int cx, int cy, int minLeft = 0, Grow grow = ToSizeHint);
    // The group pixel x right of w with the template's gap.
    int rightOf(const QWidget* w) const;

    // Fits the last group, gives every group the same right edge and sets the page's
    // minimum size.
    void finish();

    // For a page placed by hand: r, grown to w's size hint where that needs more.
    static QRect fit(const QWidget* w, QRect r);
    // For a page placed by hand in one frame: the frame takes the template's 241 x 169 dialog
    // units, grown to hold right and bottom (page pixels) with the template's margin, and goes
    // behind the controls; the page's minimum size holds the frame.
    void finishFrame(QGroupBox* frame, int right, int bottom);

private:
    void fitGroup();

    QWidget* m_page;
    QPoint m_origin;
    QGroupBox* m_group = nullptr;
    QRect m_groupDu;
    int m_shift = 0; // how far the current group stands below its template place
    QList<QGroupBox*> m_groups;
};

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "prefs/PageLayout.h"

#include "controls/DialogUnits.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>

#include <algorithm>

namespace {

// The groups reach across the page as the sheet sizes it, whichever page set its width.
class StretchGroups : public QObject {
public:
    // The page is the filter's parent, so the page deletes it and no one else has to hold it.
    StretchGroups(QWidget* page, QList<QGroupBox*> groups, int margin)
        : QObject(page), m_groups(std::move(groups)), m_margin(margin)
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The resize event arrives once the page has its new size, so width() is already the new
        // width.
        if (event->type() == QEvent::Resize) {
            // With a page 400 wide, a margin of 9 and a group at x 9, right is 391 and the group
            // becomes 382 wide. The minimum width set in finish() stops it from shrinking below
            // its contents.
            const int right = static_cast<QWidget*>(watched)->width() - m_margin;
            for (QGroupBox* g : m_groups)
                g->resize(std::max(g->minimumWidth(), right - g->x()), g->height());
        }
        // False lets the page handle the event as well.
        return false;
    }

private:
    QList<QGroupBox*> m_groups;
    int m_margin;
};

} // namespace

// The margin is measured once, in the font the page has now, while du() asks for the font at each
// call. The page's font has to be set before the layout is made, or the two disagree.
PageLayout::PageLayout(QWidget* page) : m_page(page)
{
    // The sheet's margin round the template.
    m_origin = du(6, 5, 0, 0).topLeft();
}

QRect PageLayout::du(int x, int y, int w, int h) const
{
    return dialogRect(QFontMetrics(m_page->font()), x, y, w, h);
}

QGroupBox* PageLayout::group(const QString& title, int x, int y, int w, int h)
{
    // The previous group must be fitted first: its growth goes into m_shift, which places this
    // one. Groups are therefore started from top to bottom.
    if (m_group)
        fitGroup();
    m_group = new QGroupBox(title, m_page);
    m_groupDu = QRect(x, y, w, h);
    QRect r = du(x, y, w, h).translated(m_origin);
    r.moveTop(r.top() + m_shift);
    m_group->setGeometry(r);
    m_groups.append(m_group);
    return m_group;
}

QRect PageLayout::place(QWidget* w, int x, int y, int cx, int cy, int minLeft, Grow grow)
{
    // Template coordinates count from the page, a child's geometry from its group, hence the
    // subtraction. group() must have been called before.
    QRect r = du(x - m_groupDu.x(), y - m_groupDu.y(), cx, cy);
    QSize need = r.size();
    if (grow == ToSizeHint) {
        need = w->sizeHint();
    } else if (grow == ToText) {
        // Only buttons are measured by their text; another widget passed with ToText keeps the
        // template's size.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            need = QSize(w->fontMetrics().horizontalAdvance(b->text()) + du(0, 0, 6, 0).width(),
                         w->fontMetrics().height() + 4);
    }
    if (need.width() > r.width())
        r.setWidth(need.width());
    if (need.height() > r.height()) {
        // Extra height is spread round the old centre to keep the row aligned: top 10 and height
        // 14 have their centre at 16, so a needed height of 20 moves the top to 6.
        const int centre = r.center().y();
        r.setHeight(need.height());
        r.moveTop(std::max(0, centre - need.height() / 2));
    }
    // Checked after the width has grown. Passing rightOf() of the left neighbour as minLeft is
    // what moves a control along.
    if (r.left() < minLeft)
        r.moveLeft(minLeft);
    // setParent() moves a widget to the parent's origin, so the geometry has to be set after it.
    w->setParent(m_group);
    w->setGeometry(r);
    return r;
}

int PageLayout::rightOf(const QWidget* w) const
{
    // QRect::right() is the last pixel inside, so x 10 and width 50 give 59, and the 1 leads to
    // the first free pixel.
    return w->geometry().right() + 1 + du(3, 0, 0, 0).x();
}

// Only ever enlarges the group, so fitting it again without new controls changes nothing and adds
// nothing to m_shift.
void PageLayout::fitGroup()
{
    const QRect kids = m_group->childrenRect();
    QRect r = m_group->geometry();
    const QRect margin = du(6, 4, 0, 0);
    r.setWidth(std::max(r.width(), kids.right() + 1 + margin.x()));
    r.setHeight(std::max(r.height(), kids.bottom() + 1 + margin.y()));
    m_shift += r.height() - m_group->height();
    m_group->setGeometry(r);
}

void PageLayout::finish()
{
    if (m_group)
        fitGroup();
    int right = 0;
    int bottom = 0;
    for (QGroupBox* g : m_groups) {
        right = std::max(right, g->geometry().right());
        bottom = std::max(bottom, g->geometry().bottom());
    }
    // A second pass, because the common right edge is known only after all groups were measured.
    for (QGroupBox* g : m_groups) {
        QRect r = g->geometry();
        r.setRight(right);
        g->setGeometry(r);
        g->setMinimumWidth(r.width());
    }
    m_page->setMinimumSize(right + 1 + m_origin.x(), bottom + 1 + m_origin.y());
    // Each call adds another filter to the page, so finish() is meant to run once, after the last
    // control.
    new StretchGroups(m_page, m_groups, m_origin.x());
}

// The top left corner stays; growth goes to the right and down.
QRect PageLayout::fit(const QWidget* w, QRect r)
{
    r.setWidth(std::max(r.width(), w->sizeHint().width()));
    r.setHeight(std::max(r.height(), w->sizeHint().height()));
    return r;
}

void PageLayout::finishFrame(QGroupBox* frame, int right, int bottom)
{
    QRect r = du(0, 0, 241, 169);
    r.setRight(std::max(r.right(), right + du(8, 0, 0, 0).x()));
    r.setBottom(std::max(r.bottom(), bottom + du(0, 8, 0, 0).y()));
    frame->setGeometry(r);
    frame->lower();
    m_page->setMinimumSize(r.size() + QSize(du(2, 0, 0, 0).x(), du(0, 4, 0, 0).y()));
}

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenFit.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace ScreenFit {

namespace {

// Manhattan distance from p to the nearest point of r (0 inside).
qint64 distanceTo(const QPoint& p, const QRect& r)
{
    const qint64 dx = p.x() < r.left()    ? qint64(r.left()) - p.x()
                      : p.x() > r.right() ? qint64(p.x()) - r.right()
                                          : 0;
    const qint64 dy = p.y() < r.top()      ? qint64(r.top()) - p.y()
                      : p.y() > r.bottom() ? qint64(p.y()) - r.bottom()
                                           : 0;
    return dx + dy;
}

int sign(int v)
{
    return (v > 0) - (v < 0);
}

// The n-th spot on from an edge spot, towards dir, wrapping round inside the room the area
// leaves on each axis.
int stepAxis(int edge, int dir, int n, int lowest, int highest)
{
    if (dir == 0 || highest <= lowest)
        return edge;
    const qint64 room = qint64(highest) - lowest + 1;
    const qint64 offset = (qint64(n) * kStep) % room;
    qint64 v = edge + dir * offset;
    if (v < lowest)
        v += room;
    if (v > highest)
        v -= room;
    return int(v);
}

} // namespace

int areaIndexFor(const QPoint& p, const QList<QRect>& areas)
{
    int best = -1;
    qint64 bestDistance = 0;
    for (int i = 0; i < areas.size(); ++i) {
        if (!areas[i].isValid())
            continue;
        const qint64 d = distanceTo(p, areas[i]);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

QRect areaFor(const QPoint& p, const QList<QRect>& areas)
{
    const int i = areaIndexFor(p, areas);
    return i < 0 ? QRect() : areas[i];
}

QPoint clampInto(const QPoint& topLeft, const QSize& size, const QRect& area)
{
    // The far edge first, so that a box larger than the area keeps its near edge inside.
    const int x = std::max(std::min(topLeft.x(), area.x() + area.width() - size.width()), area.x());
    const int y =
        std::max(std::min(topLeft.y(), area.y() + area.height() - size.height()), area.y());
    return QPoint(x, y);
}

QRect fitInto(const QRect& box, const QSize& minimum, const QRect& area)
{
    const QSize size(std::min(box.width(), std::max(area.width(), minimum.width())),
                     std::min(box.height(), std::max(area.height(), minimum.height())));
    return QRect(clampInto(box.topLeft(), size, area), size);
}

QList<QPoint> placeAll(const QList<QPoint>& stored, const QSize& size, const QList<QRect>& areas,
                       const QList<QPoint>& taken)
{
    QList<QPoint> placed = stored;
    QSet<std::pair<int, int>> used;
    for (const QPoint& p : taken)
        used.insert({p.x(), p.y()});

    QList<int> moved;
    QList<QRect> areaOf(stored.size());
    for (int i = 0; i < stored.size(); ++i) {
        areaOf[i] = areaFor(stored[i], areas);
        if (areaOf[i].isNull())
            continue; // no screen at all: nothing to place into
        placed[i] = clampInto(stored[i], size, areaOf[i]);
        if (placed[i] == stored[i])
            used.insert({placed[i].x(), placed[i].y()});
        else
            moved.append(i);
    }

    // The box that lay farthest out takes the spot at the edge; nearer ones step inwards.
    auto overflow = [&](int i) { return (stored[i] - placed[i]).manhattanLength(); };
    std::stable_sort(moved.begin(), moved.end(),
                     [&](int a, int b) { return overflow(a) > overflow(b); });
    // Notes stacked on one stored place stay stacked.
    QHash<std::pair<int, int>, QPoint> movedFrom;
    for (int i : moved) {
        const auto from = std::make_pair(stored[i].x(), stored[i].y());
        if (const auto it = movedFrom.constFind(from); it != movedFrom.cend()) {
            placed[i] = *it;
            continue;
        }
        const QRect& area = areaOf[i];
        const QPoint edge = placed[i];
        const QPoint dir(sign(edge.x() - stored[i].x()), sign(edge.y() - stored[i].y()));
        const int maxX = std::max(area.x(), area.x() + area.width() - size.width());
        const int maxY = std::max(area.y(), area.y() + area.height() - size.height());
        QPoint at = edge;
        // Bounded: when every spot of the room is taken, a shared one must do.
        for (int n = 1; used.contains({at.x(), at.y()}) && n <= used.size(); ++n)
            at = QPoint(stepAxis(edge.x(), dir.x(), n, area.x(), maxX),
                        stepAxis(edge.y(), dir.y(), n, area.y(), maxY));
        placed[i] = at;
        used.insert({at.x(), at.y()});
        movedFrom.insert(from, at);
    }
    return placed;
}

} // namespace ScreenFit

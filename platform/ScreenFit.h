// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where windows may stand when there are several screens. Each screen is given by its usable
// part (without panels), the primary screen first.
namespace ScreenFit {

// The index of the area that holds p, or of the one nearest to it when none does (the first
// of equally near ones); -1 when there is no area.
int areaIndexFor(const QPoint& p, const QList<QRect>& areas);

// The area that holds p or is nearest to it; a null rectangle when there is none.
QRect areaFor(const QPoint& p, const QList<QRect>& areas);

// The top-left corner that puts a box of size at topLeft, moved as little as possible, wholly
// inside area. A box larger than the area keeps its top and left edges inside.
QPoint clampInto(const QPoint& topLeft, const QSize& size, const QRect& area);

// The box shrunk to the area where it is larger (never below minimum) and moved into it.
QRect fitInto(const QRect& box, const QSize& minimum, const QRect& area);

// One position for each box of size stored at stored[i]: inside the area that holds its
// top-left corner, or the nearest one. Boxes that had to be moved never end on a spot that
// another box already takes (neither one left where it was nor another moved one), so
// distinct positions stay distinct and equal ones equal; they step inwards from the edge
// they were pulled to, the one that lay farthest out nearest to that edge. taken lists spots
// already in use.
QList<QPoint> placeAll(const QList<QPoint>& stored, const QSize& size, const QList<QRect>& areas,
                       const QList<QPoint>& taken = {});

// How far moved boxes step apart.
constexpr int kStep = 16;

} // namespace ScreenFit

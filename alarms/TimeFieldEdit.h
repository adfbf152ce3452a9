// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QList>
#include <QWidget>

class QToolButton;

// One part of a date or time (day, month, year, hour, minute or the AM/PM marker) in a small
// edit that cannot be typed into. Up and Down step the value and wrap from one end of its
// range to the other; the field (the characters m_selStart..m_selEnd, the rest being
// decoration such as " /") is always selected whole.
class TimeFieldEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeFieldEdit(QWidget* parent = nullptr);

    int m_min = 0;
    int m_max = 0;
    int m_limit = 0;
    int m_selStart = 0;
    int m_selEnd = 0;
    bool m_amPm = false; // the field reads "AM" or "PM" rather than a number

    void setRange(int min, int max);
    void setLimit(int n);
    void setField(int start, int end);
    void setAmPm(bool amPm) { m_amPm = amPm; }
    // The widest text the field shows (for instance "30 /"): its width in the current font
    // is the field's size hint.
    void setWidestText(const QString& text);
    // The value of the field's leading digits; 0 when it starts with none.
    int value() const;
    // The field's characters without the decoration, trimmed ("AM", "PM", "Hrs", "07").
    QString fieldText() const;

    void selectField();
    // Up or Down: the next or previous value, wrapping at the ends; a marker swaps AM and PM.
    void step(bool up);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The user stepped the value.
    void stepped();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    QString m_widest;
};

// The pair of spin arrows beside a group of fields: a click steps whichever of its fields has
// the focus, as Up or Down would. The arrows never take the focus themselves, so the field
// keeps it between clicks.
class SpinArrows : public QWidget {
    Q_OBJECT
public:
    explicit SpinArrows(QWidget* parent = nullptr);

    void setFields(const QList<TimeFieldEdit*>& fields) { m_fields = fields; }
    // Steps the focused field of the group; false when none of them has the focus.
    bool stepFocused(bool up);

    // A line of the font wide; the row they stand in decides their height.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QList<TimeFieldEdit*> m_fields;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
};

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QEvent>
#include <QHBoxLayout>
#include <QPalette>
#include <QWidget>

// A grey block behind a field, a little down and to the right, that reads as its shadow. The
// field keeps its parent, so its label still finds it as a buddy; the block follows it.
class ShadowBox : public QWidget {
public:
    // A layout holding field with room for its shadow; the offset follows the font.
    static QLayout* around(QWidget* field)
    {
        auto* shadow = new ShadowBox(field);
        auto* layout = new QHBoxLayout;
        layout->setContentsMargins(0, 0, shadow->m_offset, shadow->m_offset);
        layout->addWidget(field);
        return layout;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            setGeometry(m_field->geometry().translated(m_offset, m_offset));
            stackUnder(m_field);
        }
        return false;
    }

private:
    explicit ShadowBox(QWidget* field)
        : QWidget(field->parentWidget()), m_field(field),
          m_offset(qMax(2, field->fontMetrics().height() / 5))
    {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
        setPalette(pal);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        field->installEventFilter(this);
    }

    QWidget* m_field;
    int m_offset;
};

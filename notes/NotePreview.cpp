// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "notes/NotePreview.h"

#include "notes/FontConvert.h"
#include "notes/NoteRecord.h"
#include "notes/NoteWindow.h"
#include "notes/Palette.h"
#include "res/Images.h"

#include <QFrame>
#include <QPainter>
#include <QPlainTextEdit>

// Draws a fixed-size, read-only picture of a note from two layers: a child text view shows the
// text in the note's font and colours, and paintEvent draws the background, frame, title strip and
// alarm mark around it. setRecord feeds both, filling the child directly and keeping the colour
// and alarm flag for the next paint.
NotePreview::NotePreview(QWidget* parent) : QWidget(parent)
{
    setFixedSize(kSize, kSize);
    setAccessibleName(tr("Note"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("preview"));
    m_text->setAccessibleName(tr("Note text"));
    m_text->setReadOnly(true);
    m_text->setTabChangesFocus(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Starts at y 11, just below the strip's line at y 10, and ends short of the frame, so the
    // child covers nothing that paintEvent draws there.
    m_text->setGeometry(QRect(6, 11, 115, 115));
}

NotePreview::NotePreview(const NoteRecord& rec, int dpiY, QWidget* parent) : NotePreview(parent)
{
    setRecord(rec, dpiY);
}

void NotePreview::setRecord(const NoteRecord& rec, int dpiY)
{
    m_color = rec.noteColor();
    m_alarm = rec.m_alarm.enabled != 0;
    m_text->setFont(FontConvert::toQFont(rec.m_font, dpiY));
    QPalette pal = m_text->palette();
    const QColor bg = Palette::color(m_color);
    pal.setColor(QPalette::Base, bg);
    pal.setColor(QPalette::Window, bg);
    pal.setColor(QPalette::Text, Palette::color(rec.fontColor()));
    // Selected text swaps the note's two colours, so it stays as readable as the rest.
    pal.setColor(QPalette::Highlight, Palette::color(rec.fontColor()));
    pal.setColor(QPalette::HighlightedText, bg);
    m_text->setPalette(pal);
    QString t = rec.text();
    // Pairs go first: replacing single CRs before them would turn each CR LF into two line breaks.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_text->setPlainText(t);
    // The strip, frame and alarm mark belong to this widget, so changing the child alone would
    // leave the previous note's showing.
    update();
}

void NotePreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor bg = Palette::color(m_color);
    p.fillRect(rect(), bg);
    p.setPen(QColor(0x40, 0x40, 0x40));
    // A one-pixel outline falls one pixel beyond the rectangle's width and height; the shrink
    // keeps its right and bottom edges at 129, inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(bg.darker(135));
    p.drawLine(1, 10, kSize - 2, 10);
    QFont f(QStringLiteral("Sans"));
    f.setPixelSize(8);
    p.setFont(f);
    p.setPen(Palette::color(Palette::captionColor(m_color)));
    p.drawText(QRect(31, 1, 86, 9), Qt::AlignLeft | Qt::AlignVCenter, NoteWindow::programTitle());
    if (m_alarm)
        p.drawPixmap(QRect(118, 1, 10, 10), Images::alarmIndicator());
}

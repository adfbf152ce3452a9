// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

struct NoteRecord;
class QPlainTextEdit;

// A read-only copy of a note: its colour, the title strip and its text in its font. It is
// not a note window: nothing typed here could reach the store.
class NotePreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSize = 130;

    explicit NotePreview(QWidget* parent = nullptr);
    NotePreview(const NoteRecord& rec, int dpiY, QWidget* parent);

    // Shows another note in the same view.
    void setRecord(const NoteRecord& rec, int dpiY);
    QPlainTextEdit* text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPlainTextEdit* m_text = nullptr;
    int m_color = 0;
    bool m_alarm = false;
};

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/FontRecord.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;

// The font chooser of notes and of the preferences: face, size, styles, effects and one of
// the 16 palette colours, with a live sample. Fields the user leaves alone come back exactly
// as they went in, so confirming without changes rewrites the same bytes.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    // colorIndex: palette index of the text colour; dpiY: the screen's vertical pixels per
    // logical inch, by which height and point sizes convert.
    FontDialog(const FontRecord& font, int colorIndex, int dpiY, QWidget* parent = nullptr);

    // The chosen font. height = -round(points * dpi / 72) and weight 700 / 400 where the
    // user changed size or boldness; every other byte as given.
    FontRecord logFont() const;
    // Palette index 0..15 of the chosen colour (the given value when the user chose none).
    int colorIndex() const;
    // The size shown, in tenths of a point.
    int pointSizeTenths() const;

    // The sample is shown on this palette colour (a note's own colour); default: Yellow.
    void setSampleBackground(int colorIndex);

private:
    void updateSample();
    bool sizeValue(double* points) const;

    FontRecord m_in;
    int m_inColor;
    int m_dpi;
    int m_sampleBackground = 0;

    // The controls' values right after filling them from the input: a field counts as
    // changed only when its control no longer shows this.
    QString m_initFace;
    QString m_initSize;
    bool m_initBold = false;
    bool m_initItalic = false;
    bool m_initUnderline = false;
    bool m_initStrikeOut = false;

    QFontComboBox* m_face = nullptr;
    QComboBox* m_size = nullptr;
    QCheckBox* m_bold = nullptr;
    QCheckBox* m_italic = nullptr;
    QCheckBox* m_underline = nullptr;
    QCheckBox* m_strikeOut = nullptr;
    QComboBox* m_color = nullptr;
    QLabel* m_sample = nullptr;
    QPushButton* m_ok = nullptr;
};

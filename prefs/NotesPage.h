// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/FontRecord.h"
#include "prefs/PreferencesPage.h"

class ColorMenu;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The "Notes & Memoboards" page: the default colours of new notes and memoboards, whether
// they are drawn at random instead, and the default font with its colour.
class NotesPage : public PreferencesPage {
    Q_OBJECT
public:

    explicit NotesPage(Platform& platform, QWidget* parent = nullptr);

    int noteColor() const { return m_noteColor; }
    int memoboardColor() const { return m_memoboardColor; }
    int fontColor() const { return m_fontColor; }
    const FontRecord& defaultFont() const { return m_default; }
    ColorMenu* colorMenu() const { return m_colorMenu; }

    // The " >> " button beside a colour, and the font button.
    void onColorButton(QPushButton* button);
    void onFont();

protected:
    void loadPage() override;
    bool savePage() override;
    void pageSaved() override;

private:
    void onColorChosen(int index);
    void showSwatches();
    void showDescription(const QString& text);

    FontRecord m_default{};
    int m_noteColor = 0;
    int m_memoboardColor = 15;
    int m_fontColor = 12;
    bool m_noteMenu = true;

    QWidget* m_noteSwatch = nullptr;
    QWidget* m_memoboardSwatch = nullptr;
    QPushButton* m_noteButton = nullptr;
    QPushButton* m_memoboardButton = nullptr;
    QRadioButton* m_noteDefault = nullptr;
    QRadioButton* m_noteRandom = nullptr;
    QRadioButton* m_memoboardDefault = nullptr;
    QRadioButton* m_memoboardRandom = nullptr;
    QLineEdit* m_fontText = nullptr;
    QPushButton* m_fontButton = nullptr;
    ColorMenu* m_colorMenu = nullptr;
};

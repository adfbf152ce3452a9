#pragma once

#include "notes/LogFont.h"
#include "prefs/PrefsPage.h"

class CColorMenu;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The "Notes & Memoboards" page: the default colours of new notes and memoboards, whether
// they are drawn at random instead, and the default font with its colour.
class CNMPage : public CPrefsPage {
    Q_OBJECT
public:
    enum {
        IDD = 107,
        IDC_NOTE_SWATCH = 1044,
        IDC_NOTE_COLOR = 1016,
        IDC_NOTE_DEFAULT = 1007,
        IDC_NOTE_RANDOM = 1008,
        IDC_FONT_TEXT = 1046,
        IDC_FONT = 1013,
        IDC_MEMOBOARD_SWATCH = 1045,
        IDC_MEMOBOARD_COLOR = 1018,
        IDC_MEMOBOARD_DEFAULT = 1014,
        IDC_MEMOBOARD_RANDOM = 1015,
        ID_COLORS = 40011,
    };

    explicit CNMPage(Platform& platform, QWidget* parent = nullptr);

    int noteColor() const { return m_nNoteColor; }
    int memoboardColor() const { return m_nMemoboardColor; }
    int fontColor() const { return m_nFontColor; }
    const LOGFONTA& defaultFont() const { return m_lfDefault; }
    CColorMenu* colorMenu() const { return m_pColorMenu; }

    // The colour buttons (1016 note, any other id the memoboard) and the font button.
    void OnColorButton(int id);
    void OnFont();

protected:
    void OnInitDialog() override;
    bool OnOK() override;
    void OnApplied() override;

private:
    void OnColorChosen(int index);
    void showSwatches();
    void showDescription(const QString& text);

    LOGFONTA m_lfDefault{};
    int m_nNoteColor = 0;
    int m_nMemoboardColor = 15;
    int m_nFontColor = 12;
    bool m_bNoteMenu = true;

    QWidget* m_pNoteSwatch = nullptr;
    QWidget* m_pMemoboardSwatch = nullptr;
    QPushButton* m_pNoteButton = nullptr;
    QPushButton* m_pMemoboardButton = nullptr;
    QRadioButton* m_pNoteDefault = nullptr;
    QRadioButton* m_pNoteRandom = nullptr;
    QRadioButton* m_pMemoboardDefault = nullptr;
    QRadioButton* m_pMemoboardRandom = nullptr;
    QLineEdit* m_pFontText = nullptr;
    QPushButton* m_pFontButton = nullptr;
    CColorMenu* m_pColorMenu = nullptr;
};

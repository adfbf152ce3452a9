#pragma once

#include <QDialog>
#include <QString>

class CColorMenu;
class Platform;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// Asks for a memoboard's name and colour. Create mode (m_nNumber 0) registers a new
// memoboard on OK; properties mode (m_nNumber n) rewrites memoboard n. The caller only
// learns the result code and reads the registry back.
class CMemoboardDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDC_NAME = 1074,
        IDC_SWATCH = 1075,
        IDC_COLOR_BUTTON = 1076,
        IDC_OK = 1077,
        IDC_CANCEL = 1078,
        IDC_BANNER = 1112,
        ID_COLORS = 40011, // the host menu item the colour menu replaces
    };
    static constexpr int kMaxNameLength = 60;

    explicit CMemoboardDlg(Platform& platform, QWidget* parent = nullptr);

    // Set by the caller before the dialog runs.
    int m_nColorIndex = 0;
    QString m_strOrigName;  // "" in create mode
    int m_nStartColor = -1; // -1 in create mode
    int m_nNumber = 0;      // 0 in create mode

    bool isPropertiesMode() const { return m_nNumber > 0; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void initDialog();
    void onColorButton();
    void onColorChosen(int index);
    void onOk();
    void showSwatch();

    Platform& m_platform;
    bool m_bInitialised = false;
    QLineEdit* m_pNameEdit = nullptr;
    QLabel* m_pBanner = nullptr;
    QLabel* m_pSwatch = nullptr;
    QPushButton* m_pColorButton = nullptr;
    QMenu* m_pHostMenu = nullptr;
    CColorMenu* m_pColorMenu = nullptr;
};

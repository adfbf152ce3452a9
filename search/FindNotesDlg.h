#pragma once

#include "search/NoteMatch.h"

#include <QDialog>
#include <QVector>

class NoteHost;
class NotePreview;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Finds every stored note containing a text (memoboards, then the desktop, then the trash),
// lists the matches, previews the selected one and goes to it on request. One preview serves
// every match: a search with thousands of results makes no more windows than one with one.
class CFindNotesDlg : public QDialog {
    Q_OBJECT
public:
    enum {
        IDCANCEL = 2,
        IDC_FIND_TEXT = 1100,
        IDC_FIND = 1101,
        IDC_LIST = 1103,
        IDC_GOTO = 1104,
        IDC_STATUS = 1106,
        IDC_LOCATION = 1108,
        IDC_BANNER = 1111,
    };
    static constexpr int kMaxText = 255;

    explicit CFindNotesDlg(NoteHost& host, QWidget* parent = nullptr);
    ~CFindNotesDlg() override;

    // Runs the dialog modally through the host.
    static int run(NoteHost& host, QWidget* over);
    static QString emptyTextMessage();
    static QString noneFoundText(const QString& text);

    void OnFind();
    void OnGoto();
    QString lastSearched() const { return m_strFindText; }
    const QVector<NoteMatch>& matches() const { return m_matches; }

public slots:
    void done(int result) override;

private:
    void showSelection();

    NoteHost& m_host;
    QString m_strFindText;
    QVector<NoteMatch> m_matches;
    bool m_bClosed = false;
    QLabel* m_pBanner = nullptr;
    QLineEdit* m_pEdit = nullptr;
    QPushButton* m_pFind = nullptr;
    QLabel* m_pStatus = nullptr;
    QListWidget* m_pList = nullptr;
    QPushButton* m_pGoto = nullptr;
    QLineEdit* m_pLocation = nullptr;
    QPushButton* m_pClose = nullptr;
    NotePreview* m_pPreview = nullptr;
};

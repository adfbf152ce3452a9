/*
 * Declares the window of one memoboard, which receives its commands as numbers through OnCommand
 * and answers the base class's questions about texts, help page and colour.
 */
#pragma once

#include "memoboards/BoardWnd.h"

// The window of one memoboard.
class CMemoboardWnd : public CNoteBoardWnd {
    Q_OBJECT
public:
    enum {
        ID_NEW_NOTE = 111,
        ID_PROPERTIES = 112,
        ID_DELETE = 113,
        ID_SHOW_TRASH = 116,
        ID_EXPORT = 59143,
    };

    CMemoboardWnd(NoteHost& main, int n);

    int m_nColor = 12;
    // Changes when an earlier memoboard is deleted, so take it afresh for each registry or store
    // call.
    int m_nNumber = 0;
    QString m_strName;

    CNoteWnd* AddNewNote();
    void OnCommand(int id) override;

protected:
    QString commandPrompt(int id) const override;
    QString loadingTitle() const override { return m_strName; }
    QString emptyFindTextMessage() const override;
    QString helpPage() const override { return QStringLiteral("memoboards.html"); }
    QColor background() const override;
    // Memoboard n became n - 1 after an earlier one was deleted.
    void locationRenumbered(int n) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void OnProperties();
    void OnDelete();
    void OnExport();
};

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RequestHandler.h"

#include "app/DesktopNotes.h"
#include "app/NotepadWindow.h"
#include "memoboards/MemoboardRegistry.h"
#include "notes/NoteEdit.h"
#include "notes/NoteText.h"
#include "notes/NoteWindow.h"
#include "search/FindNotesDialog.h"
#include "settings/Settings.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextCursor>

RequestHandler::RequestHandler(NotepadWindow& wnd, QObject* parent) : QObject(parent), m_wnd(wnd)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(300);
    connect(&m_retry, &QTimer::timeout, this, &RequestHandler::runQueue);
    m_hideAgain.setSingleShot(true);
    m_hideAgain.setInterval(kShowMs);
    connect(&m_hideAgain, &QTimer::timeout, this, [this] {
        // Not while the user is in its menu: it would close under the pointer.
        if (QApplication::activePopupWidget() || m_wnd.isModal()) {
            m_hideAgain.start();
            return;
        }
        m_wnd.applyDisplay();
    });
}

void RequestHandler::post(const StartRequest& request)
{
    m_queue.append(request.limited());
    if (!m_retry.isActive())
        m_retry.start(0);
}

void RequestHandler::runQueue()
{
    while (!m_queue.isEmpty()) {
        if (m_wnd.hasExited()) {
            m_queue.clear();
            return;
        }
        if (m_wnd.isModal() && !findsInOpenDialog(m_queue.first())) {
            m_retry.start(300);
            return;
        }
        carryOut(m_queue.takeFirst());
    }
}

void RequestHandler::carryOut(const StartRequest& whole)
{
    if (m_wnd.hasExited())
        return;
    // Whoever made the request: a field of any length costs no more than a short one.
    const StartRequest request = whole.limited();
    // A start for another notes folder must not add to this one's notes.
    if (!request.notesFolder.isEmpty() && !isSameFolder(request.notesFolder)) {
        m_wnd.messageBox(otherFolderMessage(request.notesFolder), Platform::Icon::Warning,
                         Platform::Ok);
        return;
    }
    switch (request.kind) {
    case StartRequest::Kind::Show: show(); break;
    case StartRequest::Kind::NewNote: newNote(request.text); break;
    case StartRequest::Kind::ShowMemoboard: showMemoboard(request.text); break;
    case StartRequest::Kind::Find: find(request.text); break;
    case StartRequest::Kind::ShowAll: m_wnd.showAllNotes(); break;
    }
}

void RequestHandler::show()
{
    if (m_wnd.isHidden()) {
        m_wnd.show();
        m_hideAgain.start();
    }
    m_wnd.raise();
    if (m_wnd.desktopNoteCount() > 0)
        m_wnd.focusFirstNote();
    else
        newNote(QString());
}

NoteWindow* RequestHandler::newNote(const QString& text)
{
    NoteWindow* note = m_wnd.newDesktopNote();
    if (!note || text.isEmpty())
        return note;
    // Through the text control, as if typed: the store follows it, and a long text is cut
    // at the note's limit without splitting a character, which the note says.
    const bool cut = note->m_edit->setStoredText(text);
    note->m_edit->moveCursor(QTextCursor::End);
    if (cut)
        note->m_edit->refuseExcess();
    return note;
}

bool RequestHandler::isSameFolder(const QString& folder)
{
    const QString ours = Settings::programPath();
    if (folder == ours)
        return true;
    const QString a = QFileInfo(folder).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(ours).canonicalFilePath();
}

QString RequestHandler::otherFolderMessage(const QString& folder)
{
    return tr("Padlark already runs with the notes in %1, so the request for the notes in %2 "
              "was not carried out.\nEnd Padlark first to use that folder.")
        .arg(NoteText::shortQuote(Settings::programPath(), 200), NoteText::shortQuote(folder, 200));
}

int RequestHandler::memoboardNamed(const QString& name)
{
    const QString wanted = name.trimmed();
    const int count = memoboardCount();
    for (int n = 1; n <= count; ++n)
        if (memoboardName(n).compare(wanted, Qt::CaseInsensitive) == 0)
            return n;
    return 0;
}

QString RequestHandler::unknownMemoboardMessage(const QString& name)
{
    // Never longer than a memoboard name: a cut one ends in "…".
    return tr("There is no memoboard named \"%1\".")
        .arg(NoteText::shortQuote(name, kNameBufferList - 1));
}

void RequestHandler::showMemoboard(const QString& name)
{
    const int n = memoboardNamed(name);
    if (n == 0) {
        m_wnd.messageBox(unknownMemoboardMessage(name), Platform::Icon::Warning, Platform::Ok);
        return;
    }
    m_wnd.hub().openMemoboard(n);
}

bool RequestHandler::findsInOpenDialog(const StartRequest& request)
{
    // Only while Find Notes is the dialog on top: under a message box it waits as well.
    FindNotesDialog* open = FindNotesDialog::shownDialog();
    return request.kind == StartRequest::Kind::Find && open &&
           QApplication::activeModalWidget() == open;
}

void RequestHandler::find(const QString& text)
{
    // Find Notes already open searches the new text itself, in front of the user.
    if (FindNotesDialog* open = FindNotesDialog::shownDialog()) {
        open->searchFor(text);
        open->raise();
        open->activateWindow();
        return;
    }
    FindNotesDialog dlg(m_wnd.hub());
    dlg.searchFor(text);
    m_wnd.runModal(&dlg, &m_wnd);
}

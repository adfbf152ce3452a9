// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Spell checking, with the desktop's own dictionary (for the locale, else English), headless:
//  1. start-up with 200 desktop notes, checking on and off: NotesApp::start() until every
//     note is painted, and on until the dictionary is loaded and every note marked;
//  2. typing into a full note (1023 bytes, one paragraph), checking on and off: the time
//     each key takes to be handled (the highlighter runs inside it), median and max.

#include "BenchUtil.h"
#include "TestEnv.h"
#include "app/NotepadWindow.h"
#include "app/NotesApp.h"
#include "notes/DefaultFont.h"
#include "notes/NoteEdit.h"
#include "notes/NoteFile.h"
#include "notes/NoteWindow.h"
#include "platform/QtPlatform.h"
#include "platform/SpellChecker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

#include <unistd.h>

namespace {

using Bench::median;
using Bench::maxOf;
using Bench::privateRuntime;
using Bench::verdict;

constexpr int kNotes = 200;
constexpr int kRuns = 5;
constexpr int kKeys = 400;
constexpr double kStartupSlowerPercent = 5.0;
constexpr double kKeyTargetMs = 2.0;

const char* const kTexts[] = {
    "Call the garage about the car servise\r\nThey close at 5",
    "Shopping:\r\n- milk\r\n- bread\r\n- eggs\r\n- aples",
    "Dentist Tuesday 10:30\r\nbring the insurance card",
    "Anna's birthday on the 14th - order flowers",
    "Project report draft due Friday\r\nsend chapter 3 to Peter first\r\nnumbers from Q2",
    "Ideas for the weekend:\r\ntrain to the lake\r\nbook tickets erly",
    "Pay rent\r\nPay the electricity invoice",
    "Meeting notes 12/03\r\n- budget approved\r\n- new hire starts in May\r\n- review in June",
    "Water the plants on Sunday, and the gardn too",
};

// A paragraph of ordinary words, a few misspelled, as long as a note holds.
QString fullText()
{
    const QString words = QStringLiteral(
        "the quick brown fox jumps over the lazy dog while the farmer wathces from his "
        "tractor and thinks about the weather tomorrow ");
    QString t;
    while (t.size() + words.size() < NoteEdit::kMaxBytes)
        t += words;
    t += QString(NoteEdit::kMaxBytes - 1 - int(t.size()), QLatin1Char('a'));
    return t; // one byte short of full
}

void writeDesktopNotes(QRandomGenerator& rng, const QSize& screen, int count,
                       const QString& only = QString())
{
    QVector<NoteRecord> recs(count);
    const FontRecord font = DefaultFont::read();
    for (int i = 0; i < count; ++i) {
        NoteRecord& r = recs[i];
        r.m_posX = int(rng.bounded(qMax(1, screen.width() - NoteWindow::NOTE_SIZE)));
        r.m_posY = int(rng.bounded(qMax(1, screen.height() - NoteWindow::NOTE_SIZE)));
        r.m_noteColor = int(rng.bounded(16));
        r.m_fontColor = r.m_noteColor == 12 ? 15 : 12;
        r.m_font = font;
        r.m_onDesktop = 1;
        r.setText(only.isEmpty() ? QString::fromUtf8(kTexts[i % std::size(kTexts)]) : only);
    }
    if (!NoteFile::save(NoteFile::desktopPath(), recs)) {
        fprintf(stderr, "cannot write %s\n", qPrintable(NoteFile::desktopPath()));
        exit(1);
    }
}

// The time of the first paint of every note: a note the offscreen platform never paints
// (now and then one is not) does not hold the run up.
class PaintWatch : public QObject {
public:
    QSet<QObject*> notes;
    std::set<QObject*> painted;
    QElapsedTimer* clock = nullptr;
    double lastFirstPaintMs = -1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            QWidget* top = static_cast<QWidget*>(o)->window();
            if (notes.contains(top) && painted.insert(top).second)
                lastFirstPaintMs = clock->nsecsElapsed() / 1e6;
        }
        return false;
    }
};

struct StartRun {
    double paintedMs = -1; // the last note painted for the first time
    double checkedMs = -1; // dictionary loaded and every note marked (checking on)
    int unpainted = 0;
};

StartRun startUp(QRandomGenerator& rng, const QSize& screen, bool checking)
{
    StartRun run;
    TestEnv env;
    privateRuntime(env);
    Settings::writeInt("Notes", QStringLiteral("Check Spelling"), checking ? 1 : 0);
    writeDesktopNotes(rng, screen, kNotes);
    QCoreApplication::processEvents();
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    {
        QtPlatform platform;
        auto* app = new NotesApp(platform);
        QElapsedTimer clock;
        clock.start();
        watch.clock = &clock;
        if (!app->start() || !app->m_notepadWnd) {
            fprintf(stderr, "start() failed\n");
            exit(1);
        }
        const QList<NoteWindow*>& notes = app->m_notepadWnd->desktopNotes();
        for (NoteWindow* n : notes)
            watch.notes.insert(n);
        // Until no note has been painted for the first time for 300 ms.
        while (clock.elapsed() < 10'000) {
            if (int(watch.painted.size()) == kNotes ||
                (watch.lastFirstPaintMs >= 0 && clock.elapsed() > watch.lastFirstPaintMs + 300))
                break;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        run.paintedMs = watch.lastFirstPaintMs;
        run.unpainted = kNotes - int(watch.painted.size());
        if (checking) {
            while (!platform.spelling().isLoaded() && clock.elapsed() < 10'000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            // The marks follow in the same step as the load.
            run.checkedMs = clock.nsecsElapsed() / 1e6;
        }
        qApp->removeEventFilter(&watch);
        delete app;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    return run;
}

struct TypingRun {
    std::vector<double> perKeyMs;
};

TypingRun typeIntoFullNote(QRandomGenerator& rng, const QSize& screen, bool checking)
{
    TypingRun run;
    TestEnv env;
    privateRuntime(env);
    Settings::writeInt("Notes", QStringLiteral("Check Spelling"), checking ? 1 : 0);
    writeDesktopNotes(rng, screen, 1, fullText());
    QtPlatform platform;
    auto* app = new NotesApp(platform);
    if (!app->start() || !app->m_notepadWnd) {
        fprintf(stderr, "start() failed\n");
        exit(1);
    }
    if (checking)
        platform.spelling().load();
    QCoreApplication::processEvents();
    NoteEdit* edit = app->m_notepadWnd->desktopNotes().first()->m_edit;
    edit->setFocus();
    QTextCursor c = edit->textCursor();
    c.setPosition(edit->document()->characterCount() / 2); // in the middle of a word
    edit->setTextCursor(c);
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    for (int i = 0; i < kKeys; ++i) {
        // A letter, then Backspace: the note stays full, and every key changes a word.
        const bool letter = i % 2 == 0;
        const QChar ch = letters.at(i / 2 % letters.size());
        QKeyEvent press(QEvent::KeyPress, letter ? Qt::Key_A + (ch.unicode() - 'a') : Qt::Key_Backspace,
                        Qt::NoModifier, letter ? QString(ch) : QString());
        QElapsedTimer t;
        t.start();
        QApplication::sendEvent(edit, &press);
        run.perKeyMs.push_back(t.nsecsElapsed() / 1e6);
        QCoreApplication::processEvents(); // the paint, outside the measured handling
    }
    if (edit->toPlainText().size() != NoteEdit::kMaxBytes - 1)
        fprintf(stderr, "the note did not stay as full as it was\n");
    delete app;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    // Headless: under X a note covered by others is never painted, and the wait would not end.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Bench::countStackingWarnings();
    TestEnv own;
    privateRuntime(own);
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("padlark"));
    QApplication::setQuitOnLastWindowClosed(false);
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    QRandomGenerator rng(2026);

    const QString dic = SpellChecker::findDictionary(QLocale::system().name(),
                                                     SpellChecker::standardFolders());
    printf("bench_spelling: platform %s, locale %s, dictionary %s\n",
           qPrintable(QGuiApplication::platformName()), qPrintable(QLocale::system().name()),
           dic.isEmpty() ? "NONE (checking cannot be on: figures say nothing)" : qPrintable(dic));

    printf("\n1. start-up with %d desktop notes, %d runs each (on and off alternating, the first "
           "pair a warm-up)\n",
           kNotes, kRuns);
    std::vector<double> on, off, checked;
    for (int i = 0; i <= kRuns; ++i) {
        const StartRun a = startUp(rng, screen, false);
        const StartRun b = startUp(rng, screen, true);
        printf("   run %d: off %6.1f ms painted; on %6.1f ms painted, %6.1f ms loaded and marked "
               "(notes never painted: %d, %d)\n",
               i, a.paintedMs, b.paintedMs, b.checkedMs, a.unpainted, b.unpainted);
        if (i == 0)
            continue;
        off.push_back(a.paintedMs);
        on.push_back(b.paintedMs);
        checked.push_back(b.checkedMs);
    }
    const double slower = (median(on) / median(off) - 1.0) * 100.0;
    printf("   median until every note is painted: off %.1f ms, on %.1f ms (%+.1f %%), target "
           "< +%.0f %%: %s\n",
           median(off), median(on), slower, kStartupSlowerPercent,
           verdict(slower < kStartupSlowerPercent));
    printf("   median until the dictionary is loaded and every note marked: %.1f ms\n",
           median(checked));

    printf("\n2. typing %d keys (a letter, Backspace, ...) into a full note of one paragraph\n",
           kKeys);
    for (bool checking : {false, true}) {
        const TypingRun r = typeIntoFullNote(rng, screen, checking);
        const double med = median(r.perKeyMs);
        const double max = maxOf(r.perKeyMs);
        std::vector<double> sorted = r.perKeyMs;
        std::sort(sorted.begin(), sorted.end());
        const double p99 = sorted.at(sorted.size() * 99 / 100);
        printf("   checking %-3s: per key median %.3f ms, 99th percentile %.3f ms, max %.3f ms, "
               "target < %.0f ms: %s\n",
               checking ? "on" : "off", med, p99, max, kKeyTargetMs, verdict(max < kKeyTargetMs));
    }
    Bench::printStackingWarnings();
    return 0;
}

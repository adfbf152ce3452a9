// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Search over every note file: 256 memoboards holding 100,000 notes in all.
// Prints the median time of several warm runs and the memory the search adds.

#include "BenchUtil.h"
#include "TestEnv.h"
#include "notes/NoteFile.h"
#include "search/NoteSearch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>
#include <vector>

namespace {

// The same count feeds the Maximum Memoboards setting, the loop that writes the files and the
// split of the notes among them, so the three stay in step.
constexpr int kMemoboards = 256;
constexpr int kNotes = 100000;
constexpr int kRuns = 9;

// Words the notes are made of, split on spaces.
const char* const kVocabulary =
    "call meeting tomorrow buy milk bread remember the and report project deadline Friday "
    "Monday email reply invoice pay rent birthday present for mother car service garage book "
    "tickets train station pick up kids school at four o'clock review draft chapter send to "
    "Anna Peter caf\xc3\xa9 r\xc3\xa9sum\xc3\xa9 M\xc3\xbcnchen budget quarter numbers phone "
    "number is password hint groceries eggs cheese apples water plants library return notes "
    "from lecture Ideas: - TODO check backup update server";

// Divides by 1,048,576, so the figures printed as MB are binary megabytes.
double heapMB()
{
    return double(Bench::heapInUseBytes()) / (1 << 20);
}

// Builds the text as UTF-8 bytes, so the length drawn, 150 to 499, counts bytes and not
// characters. The last word may run past it. Only whole words are appended, so no multi-byte
// character is cut before the conversion at the end.
QString noteText(QRandomGenerator& rng, const QList<QByteArray>& words, bool withTarget)
{
    const int length = 150 + int(rng.bounded(350)); // a few hundred bytes
    QByteArray t;
    const int targetAt = withTarget ? int(rng.bounded(length)) : -1;
    while (t.size() < length) {
        // The target goes in at the first word boundary at or after targetAt. Looking for "entist"
        // finds either spelling, which keeps it to one insertion per note.
        if (targetAt >= 0 && t.size() >= targetAt && !t.contains("entist")) {
            t += rng.bounded(2) ? "Dentist " : "dentist ";
            continue;
        }
        t += words[int(rng.bounded(int(words.size())))];
        t += rng.bounded(12) == 0 ? "\r\n" : " ";
    }
    // The last word can jump over both targetAt and length. With length 200 and targetAt 198, a
    // text of 195 bytes plus "groceries " is 205, and the loop ends without the target. Adding it
    // here keeps the count of targets true.
    if (withTarget && !t.contains("entist"))
        t += "dentist";
    return QString::fromUtf8(t);
}

// Returns the median of the timed runs; found gets the match count of the last one.
double timeSearch(const QString& text, int* found)
{
    std::vector<double> ms;
    NoteSearch::findNotes(text); // warm the cache
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        const QVector<NoteMatch> m = NoteSearch::findNotes(text);
        // The clock is read while m still exists, so freeing the results is not timed.
        ms.push_back(t.nsecsElapsed() / 1e6);
        *found = int(m.size());
    }
    return Bench::median(ms);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    Settings::writeInt("Memoboards", QStringLiteral("Maximum Memoboards"), kMemoboards);

    const QList<QByteArray> words = QByteArray(kVocabulary).split(' ');
    // The fixed seed gives the same notes on every run. One more or one fewer draw changes all the
    // text after it.
    QRandomGenerator rng(20261214);
    qint64 bytes = 0;
    int made = 0;
    int targets = 0;
    for (int n = 1; n <= kMemoboards; ++n) {
        const int count = Bench::notesInMemoboard(n, kNotes, kMemoboards);
        QVector<NoteRecord> recs(count);
        for (NoteRecord& r : recs) {
            const bool target = rng.bounded(100) == 0; // about 1 % of the notes
            targets += target;
            r.setText(noteText(rng, words, target));
            bytes += r.textBytes().size();
        }
        NoteFile::save(NoteFile::memoboardPath(n), recs);
        made += count;
    }
    printf(
        "bench_search: %d memoboards, %d notes, %.1f MB of note files, average text %lld bytes\n",
        kMemoboards, made, made * double(NoteRecord::kSize) / (1 << 20), bytes / made);

    int found = 0;
    const double rare = timeSearch(QStringLiteral("dentist"), &found);
    printf("  \"dentist\" (%d notes hold it): %d matches, median of %d warm runs %.1f ms\n",
           targets, found, kRuns, rare);
    int none = 0;
    const double absent = timeSearch(QStringLiteral("no such words"), &none);
    printf("  \"no such words\": %d matches, median %.1f ms\n", none, absent);

    // Memory: what one search adds while its results are held. Heap in use is exact; RSS
    // grows less because the heap reuses what the earlier runs freed.
    const long rssBefore = Bench::procStatusKb("VmRSS");
    const double heapBefore = heapMB();
    {
        // The block frees these results before the next query, so heapBefore can serve as the base
        // for both figures.
        const QVector<NoteMatch> held = NoteSearch::findNotes(QStringLiteral("dentist"));
        const double heapHeld = heapMB();
        printf("  memory with %lld results held: heap %+.2f MB (%zu bytes a match + list text), "
               "RSS %+ld KiB\n",
               qlonglong(held.size()), heapHeld - heapBefore, sizeof(NoteMatch),
               Bench::procStatusKb("VmRSS") - rssBefore);
    }
    const QVector<NoteMatch> all = NoteSearch::findNotes(QStringLiteral("e"));
    printf("  memory with %lld results held (query \"e\"): heap %+.1f MB\n", qlonglong(all.size()),
           heapMB() - heapBefore);
    printf("  target 150 ms: %s\n", rare < 150.0 ? "met" : "MISSED");
    // Only the "dentist" median decides the exit status; the other query and the memory figures
    // are just printed.
    return rare < 150.0 ? 0 : 1;
}

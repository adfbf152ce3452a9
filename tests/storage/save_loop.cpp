// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves two note sets in turn into one file until it is killed; the crash test kills it at
// random moments and checks that the file is always one whole set.
#include "NoteSets.h"
#include "notes/NoteFile.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s <note file>\n", argv[0]);
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    const QVector<NoteRecord> sets[2] = {noteSet(3), noteSet(7)};
    fputs("ready\n", stdout);
    fflush(stdout);
    for (unsigned i = 1;; ++i) {
        QString error;
        if (!NoteFile::save(path, sets[i % 2], &error)) {
            fprintf(stderr, "save failed: %s\n", qPrintable(error));
            return 1;
        }
    }
}

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteFile.h"
#include "notes/NoteStore.h"

#include <QStringList>

// The texts of the notes of a file, or of a location as the store holds it, in order: what
// most note tests compare.
inline QStringList textsIn(const QString& path)
{
    QStringList out;
    for (const NoteRecord& r : NoteFile::readAll(path))
        out << r.text();
    return out;
}

inline QStringList textsOf(const NoteStore& store, int location)
{
    QStringList out;
    store.forEach(location, [&](const NoteRecord& r, int) { out << r.text(); });
    return out;
}

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notes/NoteRecord.h"

#include <QByteArray>
#include <QVector>

// Note sets that differ in length and in every record, so a file holding a mix of two of
// them, or a part of one, can never pass for a whole set.
inline QVector<NoteRecord> noteSet(int size)
{
    QVector<NoteRecord> out(size);
    for (int i = 0; i < size; ++i) {
        NoteRecord& r = out[i];
        r.m_posX = 10 * size + i;
        r.m_posY = 20 * size + i;
        r.m_noteColor = (size + i) % 16;
        r.setText(QStringLiteral("set of %1, note %2").arg(size).arg(i + 1));
    }
    return out;
}

inline QByteArray bytesOf(const QVector<NoteRecord>& records)
{
    return QByteArray(reinterpret_cast<const char*>(records.constData()),
                      records.size() * NoteRecord::kSize);
}

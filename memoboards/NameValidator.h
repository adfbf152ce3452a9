// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <QValidator>

// The registry's readers take at most this many bytes of a name (UTF-8 on disk): a longer name
// would be cut on the way back, so the edit refuses it up front.
class Utf8LengthValidator : public QValidator {
public:
    Utf8LengthValidator(int maxBytes, QObject* parent) : QValidator(parent), m_max(maxBytes) {}
    State validate(QString& input, int&) const override
    {
        return input.toUtf8().size() <= m_max ? Acceptable : Invalid;
    }

private:
    int m_max;
};

// A memoboard name field: at most maxLength characters and as many UTF-8 bytes.
inline void limitMemoboardName(QLineEdit* edit, int maxLength)
{
    edit->setMaxLength(maxLength);
    edit->setValidator(new Utf8LengthValidator(maxLength, edit));
}

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QString>

class QLabel;
class QProgressBar;

// The small progress window shown while a memoboard or the trash reads its note file.
// Modeless; the loading window drives it with step() and deletes it when done.
class LoadingDialog : public QDialog {
    Q_OBJECT
public:
    explicit LoadingDialog(QWidget* parent = nullptr);

    // Set by the creator before the first step().
    QString m_title;   // shown after "Loading "
    int m_total = 0;     // number of records to load
    bool m_first = true; // until the first step()

    // First call: range 0..m_total at 0 and the "Loading <title>..." text. Every later call:
    // one step on. Keeps the window painted while its owner loads without returning to the
    // event loop.
    void step();

public slots:
    // Escape does not close it: it goes when its owner has finished loading.
    void reject() override {}

private:
    void keepPainted();

    QLabel* m_text = nullptr;
    QProgressBar* m_progress = nullptr;
    QElapsedTimer m_sinceRefresh;
};

// SPDX-FileCopyrightText: 2026 The Padlark developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

#include <functional>

// A dialog's banner: as wide as the dialog, about three and a half lines of its font high,
// drawn again whenever its size or its font changes, and when it is shown (for the pixel
// ratio of its screen).
class BannerLabel : public QLabel {
    Q_OBJECT
public:
    using Painter = std::function<QPixmap(const QSize& size, qreal dpr, const QFont& font)>;

    BannerLabel(const QString& accessibleName, Painter paint, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void redraw();

    Painter m_paint;
};

#pragma once

#include <QColor>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

// The light band of the dialogs' banners, with the line under it; the caller paints its
// picture and word on it.
inline QPixmap bannerBand(const QSize& size, qreal dpr)
{
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient bg(r.topLeft(), r.bottomLeft());
    bg.setColorAt(0, QColor(0xFD, 0xFB, 0xF3));
    bg.setColorAt(1, QColor(0xEE, 0xF1, 0xF7));
    p.fillRect(r, bg);
    p.setPen(QPen(QColor(0xC9, 0xCE, 0xD8), 1));
    p.drawLine(QPointF(0, r.height() - 0.5), QPointF(r.width(), r.height() - 0.5));
    return pm;
}

// The label that shows a dialog's banner, under its template id; the dialog sets the picture
// once it knows the label's size.
inline QLabel* bannerLabel(QWidget* parent, int id, const QString& accessibleName, const QRect& at)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::number(id));
    if (!accessibleName.isEmpty())
        label->setAccessibleName(accessibleName);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(at);
    return label;
}

// Renders the application icon's SVG to square PNGs for the hicolor theme, so that the
// bitmap sizes are made at build time from the one drawing and never committed.
//
//   padlark_iconrender ICON.svg OUT_FOLDER SIZE...
// writes OUT_FOLDER/<size>x<size>/apps/<ICON>.png for each size.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <utility>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "padlark_iconrender: %s\n", qPrintable(message));
    return 1;
}

// A drawing that paints nothing (a broken path, a wrong viewBox) still "renders": catch it.
bool hasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return fail(QStringLiteral("usage: padlark_iconrender ICON.svg OUT_FOLDER SIZE..."));

    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is not a readable SVG drawing").arg(svgPath));
    const QSizeF box = renderer.viewBoxF().size();
    if (box.isEmpty())
        return fail(QStringLiteral("%1 has an empty view box").arg(svgPath));

    // Everything is rendered and checked before anything is written, and a failed write
    // takes back the files before it, so a failed run never leaves a part of the set newer
    // than the drawing for the build to take as done.
    QList<std::pair<int, QImage>> images;
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int size = QByteArray(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024)
            return fail(
                QStringLiteral("bad icon size \"%1\"").arg(QString::fromLocal8Bit(argv[i])));

        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // Keep the drawing's proportions, centred in the square.
            const qreal scale = qMin(size / box.width(), size / box.height());
            const QSizeF drawn = box * scale;
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            renderer.render(
                &p,
                QRectF(QPointF((size - drawn.width()) / 2, (size - drawn.height()) / 2), drawn));
        }
        if (!hasInk(image))
            return fail(QStringLiteral("%1 draws nothing at %2 px").arg(svgPath).arg(size));
        images.append({size, image});
    }

    const QString name = QFileInfo(svgPath).completeBaseName();
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QStringList written;
    for (const auto& [size, image] : images) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file =
            out.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        if (!out.mkpath(folder) || !image.save(file, "PNG")) {
            for (const QString& done : written)
                QFile::remove(done);
            return fail(QStringLiteral("cannot write %1").arg(file));
        }
        written.append(file);
    }
    return 0;
}

#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QStringList>

#include "core/ConvertedPictures.h"
#include "lcd/LcdMatrix.h"
#include "patterns/PreviewLayout.h"

// Pictures of patterns made the way another program makes them: drawn here with QPainter in
// colours of their own, or by ImageMagick's convert. None comes from the project's own painter.

// A sheet of 4 x 7 cells with one-pixel grid lines, like a preview picture, at (left, top) of a
// picture of the given size filled with `margin`.
[[nodiscard]] inline QImage DrawnSheet(const kalivo::TLcdMatrix& dots, QColor grid, QColor unlit, QColor lit,
                                       QSize size = {}, QPoint at = {}, QColor margin = Qt::white)
{
    const QSize sheet(4 * dots.Columns() + 1, 7 * dots.Rows() + 1);
    QImage image(size.isValid() ? size : sheet, QImage::Format_ARGB32);
    image.fill(margin);
    QPainter painter(&image);
    painter.fillRect(QRect(at, sheet), grid);
    for (int c = 0; c < dots.Columns(); ++c)
        for (int r = 0; r < dots.Rows(); ++r)
            painter.fillRect(at.x() + 4 * c + 1, at.y() + 7 * r + 1, 3, 6, dots.GetDot(c, r) ? lit : unlit);
    return image;
}

// One pixel a dot: lit dots `lit`, the others `unlit`.
[[nodiscard]] inline QImage DrawnDots(const kalivo::TLcdMatrix& dots, QImage::Format format, QColor lit, QColor unlit)
{
    QImage image(dots.Columns(), dots.Rows(), QImage::Format_ARGB32);
    for (int c = 0; c < dots.Columns(); ++c)
        for (int r = 0; r < dots.Rows(); ++r)
            image.setPixelColor(c, r, dots.GetDot(c, r) ? lit : unlit);
    return image.convertToFormat(format);
}

// A screenshot-like picture: every pixel a colour of its own, from a fixed seed.
[[nodiscard]] inline QImage Screenshot(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(20);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

[[nodiscard]] inline QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        qFatal("cannot encode a test picture as %s", format);
    return bytes;
}

// ImageMagick draws the dots into OUT, as its Qt-free maker does (see core/ConvertedPictures.h).
inline void ConvertDots(const kalivo::TLcdMatrix& dots, bool onePixel, const QString& out,
                        const QStringList& options = {})
{
    std::vector<std::string> arguments;
    for (const QString& option : options)
        arguments.push_back(option.toStdString());
    ConvertDots(dots, onePixel, out.toStdString(), arguments);
}

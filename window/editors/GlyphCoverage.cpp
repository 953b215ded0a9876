/*
 * Draws the text white on black in an 8-bit grey image just large enough for it, then copies the
 * grey values out row by row as the coverage.
 */
#include "window/editors/GlyphCoverage.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {
constexpr int kMargin = 2;
}

kalivo::TCoverage GlyphCoverage(const QFont& font, const QString& text)
{
    // The box is measured from the text's origin on the baseline, so its left and top may be
    // negative.
    const QRect box = QFontMetrics(font).boundingRect(text).adjusted(-kMargin, -kMargin, kMargin, kMargin);
    QImage image(box.size(), QImage::Format_Grayscale8);
    image.fill(0);
    {
        // The scope ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setFont(font);
        painter.setPen(Qt::white);
        // Moves the box's corner to the image's: a box from (-1, -12) puts the origin at (1, 12).
        painter.drawText(-box.left(), -box.top(), text);
    }
    kalivo::TCoverage coverage{image.width(), image.height(), {}};
    coverage.Values.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
    // Copied line by line, because QImage pads its lines to four bytes: a width of 10 takes 12.
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        coverage.Values.insert(coverage.Values.end(), line, line + image.width());
    }
    return coverage;
}

/*
 * Draws the button icons as vector shapes on a transparent canvas. Each public function hands a
 * painting callback to DrawnIcon, directly or through ArrowIcon, and DrawnIcon prepares the canvas
 * and wraps the result. Coordinates are canvas pixels with y growing downward, so shapes and size
 * constants must change together. QPixmap needs a QGuiApplication to exist before an icon is made.
 */
#include "render/ButtonIcons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <functional>

namespace kalivo {
namespace {

constexpr int kIconSide = 16;
constexpr int kArrowWidth = 16;
constexpr int kArrowHeight = 24;

// Each picture is a light fill inside a darker outline, so that it reads on any button face.
const QColor kGreenFill{0x3C, 0xB8, 0x3C};
const QColor kGreenOutline{0x15, 0x5E, 0x15};
const QColor kRedFill{0xE0, 0x34, 0x2C};
const QColor kRedOutline{0x7A, 0x12, 0x0E};

[[nodiscard]] QIcon DrawnIcon(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    {
        // The block destroys the painter, which ends painting before the image is converted.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    return QIcon(QPixmap::fromImage(image));
}

// A thick stroke: the outline colour wide, the fill colour narrower on top of it.
void OutlinedStroke(QPainter& painter, const QPainterPath& path, const QColor& fill, const QColor& outline)
{
    constexpr qreal kStrokeWidth = 3.0;
    constexpr qreal kOutlineWidth = 1.0;
    // The outline is 3 + 2 * 1 = 5 wide, leaving 1 pixel on each side of the fill; drawn second,
    // it would cover the fill.
    painter.strokePath(path, QPen(outline, kStrokeWidth + 2 * kOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(path, QPen(fill, kStrokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// Pointing up; flipped for the down arrow.
[[nodiscard]] QPolygonF UpArrowShape()
{
    return QPolygonF({{8.0, 1.5},   {15.0, 10.0}, {10.5, 10.0}, {10.5, 22.5},
                      {5.5, 22.5},  {5.5, 10.0},  {1.0, 10.0}});
}

[[nodiscard]] QIcon ArrowIcon(bool up)
{
    return DrawnIcon(kArrowWidth, kArrowHeight, [up](QPainter& painter) {
        if (!up) {
            // Qt applies the later transform to the points first, so y becomes 24 - y: the tip at
            // 1.5 lands at 22.5. Swapped, the arrow would fall off the canvas.
            painter.translate(0, kArrowHeight);
            painter.scale(1, -1);
        }
        painter.setPen(QPen(kGreenOutline, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(kGreenFill);
        painter.drawPolygon(UpArrowShape());
    });
}

} // namespace

QIcon TickIcon()
{
    return DrawnIcon(kIconSide, kIconSide, [](QPainter& painter) {
        QPainterPath tick({2.5, 8.5});
        tick.lineTo(6.0, 12.5);
        tick.lineTo(13.5, 3.0);
        OutlinedStroke(painter, tick, kGreenFill, kGreenOutline);
    });
}

QIcon CrossIcon()
{
    return DrawnIcon(kIconSide, kIconSide, [](QPainter& painter) {
        QPainterPath cross({3.5, 3.5});
        cross.lineTo(12.5, 12.5);
        // Starts a separate stroke, so no line joins the two diagonals.
        cross.moveTo(12.5, 3.5);
        cross.lineTo(3.5, 12.5);
        OutlinedStroke(painter, cross, kRedFill, kRedOutline);
    });
}

QIcon UpArrowIcon()
{
    return ArrowIcon(true);
}

QIcon DownArrowIcon()
{
    return ArrowIcon(false);
}

} // namespace kalivo

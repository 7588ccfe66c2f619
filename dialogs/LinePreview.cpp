/*
 * Draws the style stored by Set as one horizontal line across the widget's middle, 4 pixels in
 * from each edge; flat caps keep wide lines from overhanging those ends.
 */
#include "dialogs/LinePreview.h"

#include "platform/PainterSurface_qt.h"

#include <QPainter>
#include <QPen>

LinePreview::LinePreview(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(90, 26);
}

void LinePreview::Set(Long color, int widthPx, int borderStyle)
{
    color_ = color;
    // A width below 1 is drawn as 1.
    width_ = widthPx < 1 ? 1 : widthPx;
    style_ = borderStyle;
    update();
}

void LinePreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QPen pen(Color_FromStored(int32_t(color_)));
    pen.setWidth(width_);
    pen.setStyle(style_ == 3 ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const int y = height() / 2;
    p.drawLine(4, y, width() - 4, y);
}

// A sample of a line style in the style dialogs: a horizontal line of a
// colour, a width in pixels and a border style (1 solid, 3 dotted).
#pragma once

#include "model/Records.h"

#include <QWidget>

class LinePreview : public QWidget {
public:
    explicit LinePreview(QWidget* parent = nullptr);
    void Set(Long color, int widthPx, int borderStyle);
    Long Color() const { return color_; }
    int WidthPx() const { return width_; }
    int BorderStyle() const { return style_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Long color_ = 0;
    int width_ = 1;
    int style_ = 1;
};

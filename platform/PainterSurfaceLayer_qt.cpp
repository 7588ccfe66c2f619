// The page picture's kept base layer (see PainterSurface::KeepBaseLayer).
//
// A redraw after a result or a move changes a few lines and texts on a page
// whose frames, name boxes and texts stay as they were; drawing those again is
// most of a redraw's time on a large bracket (every name's glyphs). The layer
// is recorded as operations, each with the settings it draws with; when the
// operations, the picture's size and scale and the colour it was cleared with
// are those of the layer kept, the kept pixels are put back. Anything else
// draws the operations as recorded and keeps the result. The pixels are those
// the operations draw, so a kept layer can be stale only if the operations are
// not all the layer draws, which the surface's interface rules out.
//
// A result adds score texts to the layer and changes nothing else in it. When
// the new layer is the kept one with operations added, and nothing kept that
// is drawn after an added operation puts ink where it may, the added
// operations are drawn over the kept pixels: without overlap, the order of
// drawing does not change a pixel.
#include "platform/PainterSurface_qt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Added operations beyond this share of the layer are cheaper drawn whole.
constexpr double MaxAddedShare = 0.5;
// The grid the overlap test sorts the added operations' ink into.
constexpr int GridCells = 64;
// An ink spanning more cells than this is tested against every added one.
constexpr int MaxCellsPerInk = 256;

// Whether two inks may touch (edges count).
bool Touch(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Whether any ink of `later` touches any ink of `added`.
bool AnyTouch(const std::vector<QRectF>& added, const std::vector<QRectF>& later)
{
    if (double(added.size()) * double(later.size()) <= 4096) {
        for (const QRectF& r : later)
            for (const QRectF& a : added)
                if (Touch(r, a)) return true;
        return false;
    }
    QRectF bounds;
    for (const QRectF& r : added) bounds = bounds.isNull() ? r : bounds.united(r);
    const double cw = std::max(bounds.width() / GridCells, 1e-9), ch = std::max(bounds.height() / GridCells, 1e-9);
    const auto cells = [&](const QRectF& r, int& x0, int& y0, int& x1, int& y1) {
        x0 = std::clamp(int(std::floor((r.left() - bounds.left()) / cw)), 0, GridCells - 1);
        x1 = std::clamp(int(std::floor((r.right() - bounds.left()) / cw)), 0, GridCells - 1);
        y0 = std::clamp(int(std::floor((r.top() - bounds.top()) / ch)), 0, GridCells - 1);
        y1 = std::clamp(int(std::floor((r.bottom() - bounds.top()) / ch)), 0, GridCells - 1);
        return (x1 - x0 + 1) * (y1 - y0 + 1);
    };
    std::vector<std::vector<int>> grid(size_t(GridCells * GridCells));
    std::vector<int> wide;
    for (int k = 0; k < int(added.size()); ++k) {
        int x0, y0, x1, y1;
        if (cells(added[size_t(k)], x0, y0, x1, y1) > MaxCellsPerInk) {
            wide.push_back(k);
            continue;
        }
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) grid[size_t(y * GridCells + x)].push_back(k);
    }
    for (const QRectF& r : later) {
        if (!Touch(r, bounds)) continue;
        for (int k : wide)
            if (Touch(r, added[size_t(k)])) return true;
        int x0, y0, x1, y1;
        if (cells(r, x0, y0, x1, y1) > MaxCellsPerInk) {
            for (const QRectF& a : added)
                if (Touch(r, a)) return true;
            continue;
        }
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                for (int k : grid[size_t(y * GridCells + x)])
                    if (Touch(r, added[size_t(k)])) return true;
    }
    return false;
}

}   // namespace

bool PainterSurface::LayerOp::operator==(const LayerOp& o) const
{
    return kind == o.kind && form == o.form && color == o.color && a == o.a && b == o.b && c == o.c && e == o.e
        && f == o.f && slot == o.slot && text == o.text && at == o.at && image.constData() == o.image.constData()
        && image.size() == o.image.size() && fore == o.fore && fill == o.fill && back == o.back
        && transparent == o.transparent && drawStyle == o.drawStyle && fillStyle == o.fillStyle
        && drawMode == o.drawMode && width == o.width && x == o.x && y == o.y && font == o.font;
}

PainterSurface::LayerOp PainterSurface::layerOp(LayerOp::Kind kind) const
{
    // Only the settings the operation draws with, so that a setting left
    // over from something drawn between two redraws (a pen colour, the
    // current point) does not make the same layer look different.
    LayerOp op;
    op.kind = kind;
    switch (kind) {
    case LayerOp::Cls: op.back = BackColor(); break;
    case LayerOp::Print:
        op.x = CurrentX;
        op.y = CurrentY;
        [[fallthrough]];
    case LayerOp::PrintChars:
        op.font = Font();
        op.fore = ForeColor;
        op.transparent = FontTransparent;
        op.back = BackColor();
        break;
    case LayerOp::Line:
    case LayerOp::Circle:
    case LayerOp::Arc:
        op.fill = FillColor;
        op.drawStyle = DrawStyle;
        op.fillStyle = FillStyle;
        op.drawMode = DrawMode;
        op.width = DrawWidth();
        break;
    case LayerOp::Picture: break;
    }
    return op;
}

PainterSurface::LayerOp PainterSurface::allSettings() const
{
    LayerOp op;
    op.fore = ForeColor;
    op.fill = FillColor;
    op.back = BackColor();
    op.transparent = FontTransparent;
    op.drawStyle = DrawStyle;
    op.fillStyle = FillStyle;
    op.drawMode = DrawMode;
    op.width = DrawWidth();
    op.x = CurrentX;
    op.y = CurrentY;
    op.font = Font();
    return op;
}

void PainterSurface::BeginBaseLayer()
{
    stopRecording();
    // Only a layer drawn onto a freshly cleared picture is the same pixels
    // each time its operations are the same.
    if (!KeepBaseLayer || printer_ || GlyphLog || !clean_ || image_.sizeInBytes() > MaxKeptLayerBytes) return;
    layerOps_.clear();
    recording_ = true;
}

void PainterSurface::EndBaseLayer()
{
    if (!recording_) return;
    recording_ = false;
    const LayerKey key{image_.size(), image_.format(), transform_, clearedWith_, GlyphRuns};
    if (keptValid_ && key == keptKey_ && layerOps_ == keptOps_) {
        endPainting();
        std::memcpy(image_.bits(), kept_.constBits(), size_t(image_.sizeInBytes()));
        clean_ = false;
        layerOps_.clear();
        ++Layers.kept;
        return;
    }
    if (keptValid_ && key == keptKey_ && drawAddedOnKept()) return;
    keptValid_ = false;
    replayLayer(layerOps_);
    endPainting();
    // A copy of the same size, format and resolution (the two may trade places).
    if (kept_.size() != image_.size() || kept_.format() != image_.format()
        || kept_.dotsPerMeterX() != image_.dotsPerMeterX() || kept_.dotsPerMeterY() != image_.dotsPerMeterY())
        kept_ = image_.copy();
    else std::memcpy(kept_.bits(), image_.constBits(), size_t(image_.sizeInBytes()));
    keptOps_.swap(layerOps_);
    layerOps_.clear();
    keptKey_ = key;
    keptValid_ = true;
    ++Layers.drawn;
}

void PainterSurface::stopRecording()
{
    // Something the layer cannot keep came in the middle of it (the scale
    // changed, the picture was read): what was recorded is drawn as it came.
    if (!recording_) return;
    recording_ = false;
    replayLayer(layerOps_);
    layerOps_.clear();
}

void PainterSurface::replayLayer(const std::vector<LayerOp>& ops)
{
    const LayerOp live = allSettings();
    const auto apply = [this](const LayerOp& op, bool text, bool pen, bool back) {
        if (text) {
            if (!(font_ == op.font)) {
                font_ = op.font;
                FontChanged();
            }
            ForeColor = op.fore;
            FontTransparent = op.transparent;
            CurrentX = op.x;
            CurrentY = op.y;
        }
        if (pen) {
            FillColor = op.fill;
            DrawStyle = op.drawStyle;
            FillStyle = op.fillStyle;
            DrawMode = op.drawMode;
            if (op.width >= 1) drawWidth_ = op.width;   // 0: an operation drawn without a pen
        }
        if (back) backColor_ = op.back;
    };
    for (const LayerOp& op : ops) {
        const bool text = op.kind == LayerOp::Print || op.kind == LayerOp::PrintChars;
        const bool pen = op.kind == LayerOp::Line || op.kind == LayerOp::Circle || op.kind == LayerOp::Arc;
        if (text || pen || op.kind == LayerOp::Cls) apply(op, text, pen, text || op.kind == LayerOp::Cls);
        switch (op.kind) {
        case LayerOp::Cls: Cls(); break;
        case LayerOp::Line: Line(op.a, op.b, op.c, op.e, op.color, op.form); break;
        case LayerOp::Circle: Circle(op.a, op.b, op.c, op.color, op.e); break;
        case LayerOp::Arc: Arc(op.a, op.b, op.c, op.color, op.e, op.f); break;
        case LayerOp::Print: Print(op.text); break;
        case LayerOp::PrintChars: PrintChars(op.text, op.at); break;
        case LayerOp::Picture: PaintPicture(op.slot, op.image, op.a, op.b, op.c, op.e); break;
        }
    }
    apply(live, true, true, true);
}

QRectF PainterSurface::penInk(QRectF r) const
{
    // The pen's width in device pixels and one more on every side, in user units.
    const double sx = std::abs(transform_.m11()) > 0 ? 1 / std::abs(transform_.m11()) : 1;
    const double sy = std::abs(transform_.m22()) > 0 ? 1 / std::abs(transform_.m22()) : 1;
    const double px = DrawWidth() + 2;
    return r.normalized().adjusted(-px * sx, -px * sy, px * sx, px * sy);
}

QRectF PainterSurface::textInk(double left, double top, double right, double bottom)
{
    // Glyphs may stand out of their cells (italics, accents, wide glyphs):
    // a line's height on every side, two after the last character's point.
    const double em = cur_->lineHeight;
    return penInk(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized().adjusted(-em, -em, 2 * em, 2 * em));
}

bool PainterSurface::drawAddedOnKept()
{
    // The kept layer must be the new one with operations added.
    std::vector<size_t> added;
    size_t j = 0;
    for (size_t i = 0; i < layerOps_.size(); ++i) {
        if (j < keptOps_.size() && layerOps_[i] == keptOps_[j]) ++j;
        else added.push_back(i);
    }
    if (j != keptOps_.size() || added.empty() || double(added.size()) > MaxAddedShare * double(layerOps_.size()))
        return false;
    // Nothing kept after the first added operation may put ink where an added one may.
    std::vector<QRectF> addedInk, laterInk;
    size_t a = 0;
    for (size_t i = added.front(); i < layerOps_.size(); ++i) {
        if (a < added.size() && added[a] == i) {
            addedInk.push_back(layerOps_[i].ink);
            ++a;
        } else {
            laterInk.push_back(layerOps_[i].ink);
        }
    }
    if (AnyTouch(addedInk, laterInk)) return false;
    // The added operations are drawn on the kept pixels (the two pictures
    // trade places), which are then kept again.
    endPainting();
    std::swap(image_, kept_);
    std::vector<LayerOp> draw;
    draw.reserve(added.size());
    for (size_t i : added) draw.push_back(layerOps_[i]);
    replayLayer(draw);
    endPainting();
    std::memcpy(kept_.bits(), image_.constBits(), size_t(image_.sizeInBytes()));
    keptOps_.swap(layerOps_);
    layerOps_.clear();
    ++Layers.added;
    return true;
}

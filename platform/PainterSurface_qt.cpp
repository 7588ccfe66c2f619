/*
 * Draws lines, circles, arcs, texts and pictures onto a QImage or a QPrinter page through one
 * lazily begun QPainter, whose world transform maps the user scale onto device pixels. Texts that
 * glyphsServe allows are shaped once per font, cached as glyph runs and held in pending_ until
 * flushText draws them, so every other drawing call and endPainting flush first to keep the
 * drawing order. While a base layer is recorded, each drawing call only appends a LayerOp with its
 * ink rectangle; replayLayer later calls the same methods with recording off. Measuring goes
 * through measure_, and the font caches are dropped when the font database changes.
 */
#include "platform/PainterSurface_qt.h"

#include <QGuiApplication>

#include <QPrinter>
#include <QTextLayout>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

namespace {
constexpr double Pi = 3.14159265358979323846;

// DrawStyle codes 1 to 5 pick a Qt style; any other value, 0 included, draws a solid line.
Qt::PenStyle PenStyleOf(int drawStyle)
{
    switch (drawStyle) {
    case 1: return Qt::DashLine;
    case 2: return Qt::DotLine;
    case 3: return Qt::DashDotLine;
    case 4: return Qt::DashDotDotLine;
    case 5: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// The two corners in any order give the same rectangle: (10, 20, 0, 5) spans (0, 5) to (10, 20).
QRectF RectOf(double x1, double y1, double x2, double y2)
{
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
}

// Widths and glyphs kept on a surface before all are dropped at once.
constexpr qsizetype MaxCached = 1 << 16;

// The cache key leaves the colour out, so texts that differ only in ForeColor share one FontCache;
// the colour comes from the pen at drawing time.
FontSpec WithoutColor(FontSpec f)
{
    f.Color = 0;
    return f;
}

// A text that drawText lays out as one left-to-right line: no control
// characters, line or paragraph separators, or right-to-left characters.
bool PlainLine(const QString& s)
{
    // Tabs, line feeds and other codes below 0x20, DEL, the two Unicode separators and every
    // right-to-left or embedding class send the text to drawText instead.
    for (QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.unicode() == 0x2028 || c.unicode() == 0x2029) return false;
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
        case QChar::DirAN: return false;
        default: break;
        }
    }
    return true;
}

}   // namespace

// Stored colours are 0x00BBGGRR: 0x00332211 gives red 0x11, green 0x22, blue 0x33.
QColor Color_FromStored(int32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A non-positive twips per pixel falls back to 15; the outer size of one pixel each way makes a
// 1×1 image, so the surface has a device before its first SetOuterSize.
PainterSurface::PainterSurface(double twipsPerPixel) : tpp_(twipsPerPixel > 0 ? twipsPerPixel : 15)
{
    SetOuterSize(tpp_, tpp_);
    FontChanged();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        fontsChanged_ = QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [this] { clearCaches(); });
}

PainterSurface::PainterSurface(QPrinter* printer) : printer_(printer)
{
    // One dot of a 600 dpi printer is 1440 / 600 = 2.4 twips; the max keeps a zero resolution from
    // dividing by zero.
    if (printer_) tpp_ = 1440.0 / std::max(1, printer_->resolution());
    updateTransform();
    FontChanged();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        fontsChanged_ = QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [this] { clearCaches(); });
}

PainterSurface::~PainterSurface()
{
    // The connection goes first so no font change can reach a surface being destroyed; endPainting
    // then draws pending glyphs and ends the painter.
    QObject::disconnect(fontsChanged_);
    endPainting();
}

void PainterSurface::clearCaches()
{
    // Pending runs refer to rawFonts_ by position, so they are drawn before that list is emptied.
    flushText();
    keptValid_ = false;   // the kept layer was drawn with the fonts as they were
    fonts_.clear();
    rawFonts_.clear();
    cached_ = 0;
    // cur_ points into fonts_, so it is nulled before FontChanged builds the current entry afresh.
    cur_ = nullptr;
    FontChanged();
}

QPaintDevice* PainterSurface::device()
{
    if (printer_) return printer_;
    return &image_;
}

double PainterSurface::devWidth() const
{
    if (printer_) return printer_->pageRect(QPrinter::DevicePixel).width();
    return image_.width();
}

double PainterSurface::devHeight() const
{
    if (printer_) return printer_->pageRect(QPrinter::DevicePixel).height();
    return image_.height();
}

QTransform PainterSurface::userTransform() const
{
    QTransform t;
    // A zero scale counts as 1; a 1000-pixel picture with ScaleWidth 15000 gets 1/15 pixel per
    // user unit.
    const double sw = ScaleWidth() != 0 ? ScaleWidth() : 1;
    const double sh = ScaleHeight() != 0 ? ScaleHeight() : 1;
    t.scale(devWidth() / sw, devHeight() / sh);
    t.translate(-ScaleLeft(), -ScaleTop());
    return t;
}

void PainterSurface::updateTransform()
{
    transform_ = userTransform();
    penSet_.set = false;   // a printer's pen width follows the scale
    if (painter_ && painter_->isActive()) painter_->setWorldTransform(transform_);
}

QPainter& PainterSurface::painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        // After EndDoc a printer's painter is made but never begun, so anything drawn later goes
        // to an inactive painter.
        if (!jobEnded_ || !printer_) painter_->begin(device());
        // A printer that refused the job gets nothing more.
        if (painter_->isActive()) {
            painter_->setRenderHint(QPainter::Antialiasing, false);
            painter_->setWorldTransform(transform_);
        }
        // A fresh painter carries none of the surface's font or pen, so both are marked unset.
        fontOnPainter_ = false;
        penSet_.set = false;
    }
    return *painter_;
}

void PainterSurface::endPainting()
{
    // Pending glyphs need the painter, so they are drawn before it ends.
    flushText();
    if (painter_) {
        if (painter_->isActive()) painter_->end();
        painter_.reset();
    }
}

const QImage& PainterSurface::Image()
{
    stopRecording();
    // An image's pixels are complete only once its painter has ended; a printer's painter stays
    // open across pages.
    if (!printer_) endPainting();
    return image_;
}

void PainterSurface::SetScale(double left, double top, double width, double height)
{
    stopRecording();
    DrawSurface::SetScale(left, top, width, height);
    updateTransform();
    FontChanged();   // a font's size in user units follows the scale
}

void PainterSurface::SetOuterSize(double widthTwips, double heightTwips)
{
    stopRecording();
    DrawSurface::SetOuterSize(widthTwips, heightTwips);
    if (printer_) return;
    const int w = std::max(1, int(std::lround(widthTwips / tpp_)));
    const int h = std::max(1, int(std::lround(heightTwips / tpp_)));
    if (!image_.isNull() && image_.width() == w && image_.height() == h) return;   // the buffer is kept
    endPainting();
    // A new buffer is filled with the back colour and marked clean, which BeginBaseLayer needs
    // before it records.
    image_ = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    // At 15 twips per pixel: 1440 / 15 = 96 dots per inch, / 0.0254 gives 3780 dots per metre.
    const int dpm = int(std::lround(1440.0 / tpp_ / 0.0254));
    image_.setDotsPerMeterX(dpm);
    image_.setDotsPerMeterY(dpm);
    image_.fill(Color_FromStored(BackColor()));
    clean_ = true;
    clearedWith_ = BackColor();
    updateTransform();
    FontChanged();
}

double PainterSurface::userPerDeviceTwip() const
{
    // The printer's points are points of the paper, which the user scale
    // gives in twips; a picture's are points of its outer size.
    if (printer_ || OuterWidth() <= 0 || ScaleWidth() == 0) return 1;
    // A scale 15000 wide over an outer width of 15000 twips gives 1; doubling the outer size by
    // the zoom gives 0.5.
    return std::abs(ScaleWidth()) / OuterWidth();
}

void PainterSurface::FontChanged()
{
    FontSpec key = WithoutColor(Font());
    // Kept to a ten-thousandth of a twip, so that a size that only went
    // through the zoom and back measures as the layout measured it.
    key.Size = std::round(key.Size * userPerDeviceTwip() * 2e5) / 2e5;
    // Setting the same font again costs one comparison and keeps the painter's font as set.
    if (cur_ && cur_->key == key) return;
    measure_.SetFont(key);
    cur_ = nullptr;
    // Every font met since the last clearCaches stays in fonts_, found by a linear search.
    for (const auto& c : fonts_)
        if (c->key == key) cur_ = c.get();
    if (!cur_) {
        auto c = std::make_unique<FontCache>();
        c->key = key;
        c->font = measure_.CurrentQFont();
        c->ascent = measure_.Ascent();
        // The height of one line, which textInk uses as the margin glyphs may reach beyond their
        // cells.
        c->lineHeight = measure_.TextHeight(QStringLiteral("M"));
        fonts_.push_back(std::move(c));
        cur_ = fonts_.back().get();
    }
    // The painter's font is set again before the next drawText.
    fontOnPainter_ = false;
}

double PainterSurface::TextWidth(const QString& s)
{
    // Widths come from measure_, not the painter, so an image and a printer measure alike.
    return measure_.TextWidth(s);
}

double PainterSurface::TextWidthOf(QStringView s)
{
    return measure_.TextWidthOf(s);
}

double PainterSurface::TextHeight(const QString& s)
{
    return measure_.TextHeight(s);
}

QPen PainterSurface::pen(int32_t color) const
{
    QPen p(Color_FromStored(color));
    if (printer_) {
        // A width on the paper, stroked as such (a PDF keeps it as the
        // stroke's own width).
        const double k = devWidth() / (ScaleWidth() != 0 ? std::abs(ScaleWidth()) : 1);
        p.setWidthF(k > 0 ? DrawWidth() / k : DrawWidth());
    } else {
        // On a picture a cosmetic pen stays DrawWidth pixels wide whatever the transform.
        p.setCosmetic(true);
        p.setWidth(DrawWidth());
    }
    p.setStyle(PenStyleOf(DrawStyle));
    p.setCapStyle(Qt::FlatCap);
    return p;
}

void PainterSurface::usePen(QPainter& p, int32_t color)
{
    // Lines in a row mostly share their pen: it is set only when it changes.
    if (penSet_.set && penSet_.color == color && penSet_.width == DrawWidth() && penSet_.style == DrawStyle) return;
    p.setPen(pen(color));
    penSet_ = {color, DrawWidth(), DrawStyle, true};
}

QBrush PainterSurface::fillBrush() const
{
    // Only FillStyle 0 fills, with FillColor; every other style leaves the inside empty.
    if (FillStyle == 0) return QBrush(Color_FromStored(FillColor));
    return Qt::NoBrush;
}

void PainterSurface::Cls()
{
    if (recording_) {
        LayerOp op = layerOp(LayerOp::Cls);
        op.ink = QRectF(-1e12, -1e12, 2e12, 2e12);   // everywhere
        layerOps_.push_back(std::move(op));
        return;
    }
    // A printer page cannot be cleared; only the picture is.
    if (printer_) return;
    // The painter ends first so pending texts are drawn before, not over, the cleared pixels.
    endPainting();
    image_.fill(Color_FromStored(BackColor()));
    clean_ = true;
    clearedWith_ = BackColor();
}

void PainterSurface::Line(double x1, double y1, double x2, double y2, int32_t color, LineForm form)
{
    if (recording_) {
        LayerOp op = layerOp(LayerOp::Line);
        op.a = x1, op.b = y1, op.c = x2, op.e = y2, op.color = color, op.form = form;
        if (form != LineForm::Box) op.fill = 0, op.fillStyle = 0;          // no fill
        if (form == LineForm::FilledBox) op.width = 0, op.drawStyle = 0;   // no pen
        op.ink = penInk(RectOf(x1, y1, x2, y2));
        layerOps_.push_back(std::move(op));
        return;
    }
    // Any drawing leaves the picture not clean, so BeginBaseLayer refuses to record until the next
    // Cls or new buffer.
    clean_ = false;
    // Texts printed before the line are drawn first, so the line goes over them.
    flushText();
    QPainter& p = painter();
    switch (form) {
    case LineForm::Plain:
        usePen(p, color);
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
        break;
    case LineForm::Box:
        usePen(p, color);
        p.setBrush(fillBrush());
        p.drawRect(RectOf(x1, y1, x2, y2));
        break;
    // A filled box takes the given colour and has no outline.
    case LineForm::FilledBox: p.fillRect(RectOf(x1, y1, x2, y2), Color_FromStored(color)); break;
    }
}

void PainterSurface::Circle(double cx, double cy, double r, int32_t color, double aspect)
{
    if (recording_) {
        LayerOp op = layerOp(LayerOp::Circle);
        op.a = cx, op.b = cy, op.c = r, op.e = aspect, op.color = color;
        // The square takes the largest of r, r·|aspect| and r/|aspect|, so it holds the ellipse
        // whichever radius the aspect shrinks.
        const double reach = r * std::max({1.0, std::abs(aspect), aspect != 0 ? 1 / std::abs(aspect) : 1.0});
        op.ink = penInk(QRectF(cx - reach, cy - reach, 2 * reach, 2 * reach));
        layerOps_.push_back(std::move(op));
        return;
    }
    clean_ = false;
    flushText();
    double rx = r, ry = r;
    // An aspect below 1 shortens the vertical radius, above 1 the horizontal: r 100 with aspect 2
    // gives rx 50, ry 100.
    if (aspect < 1) ry = r * aspect;
    else if (aspect > 1) rx = r / aspect;
    QPainter& p = painter();
    usePen(p, color);
    p.setBrush(fillBrush());
    p.drawEllipse(QPointF(cx, cy), rx, ry);
}

void PainterSurface::Arc(double cx, double cy, double r, int32_t color, double start, double end)
{
    if (recording_) {
        LayerOp op = layerOp(LayerOp::Arc);
        op.a = cx, op.b = cy, op.c = r, op.e = start, op.f = end, op.color = color;
        op.fill = 0, op.fillStyle = 0;   // never filled
        op.ink = penInk(QRectF(cx - r, cy - r, 2 * r, 2 * r));
        layerOps_.push_back(std::move(op));
        return;
    }
    clean_ = false;
    flushText();
    double span = end - start;
    // Angles are radians; an end at or before the start wraps one turn: start 3π/2, end π/2 gives
    // span π, equal angles a full circle.
    if (span <= 0) span += 2 * Pi;
    QPainter& p = painter();
    usePen(p, color);
    p.setBrush(Qt::NoBrush);
    // Qt takes sixteenths of a degree: π/2 becomes 90 × 16 = 1440.
    p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), int(std::lround(start * 180 / Pi * 16)),
        int(std::lround(span * 180 / Pi * 16)));
}

void PainterSurface::Print(const QString& s)
{
    // The width is measured before recording too, so CurrentX advances the same whether the text
    // is recorded or drawn.
    const double w = TextWidth(s);
    if (recording_) {
        LayerOp op = layerOp(LayerOp::Print);
        op.text = s;
        op.ink = textInk(CurrentX, CurrentY, CurrentX + w, CurrentY + TextHeight(s));
        layerOps_.push_back(std::move(op));
        CurrentX += w;
        return;
    }
    clean_ = false;
    // Only a one-line left-to-right text with cacheable glyphs is batched; the rest is drawn at
    // once with drawText.
    if (!s.isEmpty() && glyphsServe() && PlainLine(s)) {
        Runs runs;
        addGlyphs(runs, textGlyphs(s), QPointF(CurrentX, CurrentY + cur_->ascent));
        drawRuns(runs);
    } else if (!s.isEmpty()) {
        flushText();
        QPainter& p = painter();
        if (!fontOnPainter_) {
            p.setFont(cur_->font);
            fontOnPainter_ = true;
        }
        // An opaque text paints its cell in the back colour before its glyphs.
        if (!FontTransparent) p.fillRect(QRectF(CurrentX, CurrentY, w, TextHeight(s)), Color_FromStored(BackColor()));
        p.setPen(Color_FromStored(ForeColor));
        // The text colour replaced the pen, so the next line sets its own again.
        penSet_.set = false;
        p.drawText(QPointF(CurrentX, CurrentY + cur_->ascent), s);
    }
    CurrentX += w;
}

int PainterSurface::rawFontIndex(const QRawFont& f)
{
    // Indexes stay valid while the list only grows; clearCaches empties it along with every Glyphs
    // that holds an index.
    for (size_t k = 0; k < rawFonts_.size(); ++k)
        if (rawFonts_[k] == f) return int(k);
    rawFonts_.push_back(f);
    return int(rawFonts_.size() - 1);
}

bool PainterSurface::glyphsServe() const
{
    // Underlines and strike-outs run under each text drawn; an opaque text
    // paints its cell first.
    return GlyphRuns && FontTransparent && !cur_->font.underline() && !cur_->font.strikeOut();
}

PainterSurface::Glyphs PainterSurface::layoutGlyphs(const QString& text)
{
    // The text shaped and given its fonts as drawText does, on one line.
    Glyphs g;
    QTextLayout layout(text, cur_->font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // Positions are made relative to the baseline, so callers place them at any origin plus the
    // ascent.
    const double baseline = line.isValid() ? line.y() + line.ascent() : 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const int font = rawFontIndex(run.rawFont());
        const QList<quint32> ids = run.glyphIndexes();
        const QList<QPointF> pos = run.positions();
        for (qsizetype k = 0; k < ids.size() && k < pos.size(); ++k)
            g.glyphs.push_back({font, ids[k], pos[k] - QPointF(0, baseline)});
    }
    // Counts layouts made, which PrintChars checks against MaxCached.
    ++cached_;
    return g;
}

const PainterSurface::Glyphs& PainterSurface::charGlyphs(const QString& s, int i, int len)
{
    // A surrogate pair is keyed by its one code point, a single unit by itself.
    const char32_t key = len == 2 ? QChar::surrogateToUcs4(s[i], s[i + 1]) : char32_t(s[i].unicode());
    auto it = cur_->chars.find(key);
    // Each font has its own character cache; only a miss lays the character out.
    if (it == cur_->chars.end()) it = cur_->chars.insert(key, layoutGlyphs(s.mid(i, len)));
    return *it;
}

const PainterSurface::Glyphs& PainterSurface::textGlyphs(const QString& s)
{
    auto it = cur_->texts.find(s);
    if (it == cur_->texts.end()) it = cur_->texts.insert(s, layoutGlyphs(s));
    return *it;
}

void PainterSurface::addGlyphs(Runs& runs, const Glyphs& g, QPointF origin)
{
    for (const Glyph& x : g.glyphs) {
        Run* r = nullptr;
        // Glyphs of one raw font gather into one run, so a text in mixed fonts makes one run per
        // font.
        for (Run& run : runs)
            if (run.font == x.font) r = &run;
        if (!r) {
            runs.append(Run{x.font, {}, {}});
            r = &runs.back();
        }
        r->ids.append(x.index);
        r->pos.append(origin + x.offset);
    }
}

void PainterSurface::drawRuns(const Runs& runs)
{
    // Texts wait until something else is drawn, so that the texts drawn one
    // after another in one colour go to the painter as one run per font.
    if (!pending_.isEmpty() && pendingColor_ != ForeColor) flushText();
    // Runs of each font are appended to the pending run of the same font, growing one draw call.
    pendingColor_ = ForeColor;
    for (const Run& r : runs) {
        Run* to = nullptr;
        for (Run& x : pending_)
            if (x.font == r.font) to = &x;
        if (!to) {
            pending_.append(r);
        } else {
            to->ids.append(r.ids);
            to->pos.append(r.pos);
        }
    }
}

void PainterSurface::flushText()
{
    if (pending_.isEmpty()) return;
    QPainter& p = painter();
    p.setPen(Color_FromStored(pendingColor_));
    penSet_.set = false;
    for (const Run& r : pending_) {
        QGlyphRun run;
        run.setRawFont(rawFonts_[size_t(r.font)]);
        run.setGlyphIndexes(r.ids);
        run.setPositions(r.pos);
        // Positions are already in user coordinates, so the run is drawn at the origin.
        p.drawGlyphRun(QPointF(0, 0), run);
        if (GlyphLog) {
            QList<QPointF> dev = r.pos;
            // The log gets device positions, mapped through the current transform.
            for (QPointF& q : dev) q = transform_.map(q);
            run.setPositions(dev);
            GlyphLog->push_back(run);
        }
    }
    pending_.clear();
}

void PainterSurface::PrintChars(const QString& s, const std::vector<QPointF>& at)
{
    if (recording_) {
        LayerOp op = layerOp(LayerOp::PrintChars);
        op.text = s;
        op.at = at;
        // The ink is the box of the character points, widened by textInk for the glyphs' own
        // extent.
        if (!at.empty()) {
            double l = at.front().x(), t = at.front().y(), r = l, b = t;
            for (const QPointF& p : at) {
                l = std::min(l, p.x()), r = std::max(r, p.x());
                t = std::min(t, p.y()), b = std::max(b, p.y());
            }
            op.ink = textInk(l, t, r, b);
        }
        layerOps_.push_back(std::move(op));
        // CurrentX and CurrentY end where the last character printed leaves them.
        size_t k = 0;
        int last = -1, lastLen = 0;
        // One position per character, a surrogate pair taking one; the loop stops when the text or
        // the positions run out.
        for (int i = 0; i < s.size() && k < at.size(); ++k) {
            last = i;
            lastLen = CharLength(s, i);
            i += lastLen;
        }
        if (last >= 0) {
            CurrentX = at[k - 1].x() + TextWidth(s.mid(last, lastLen));
            CurrentY = at[k - 1].y();
        }
        return;
    }
    clean_ = false;
    if (!glyphsServe()) {
        // Without glyph caching the characters are drawn one by one by the base surface.
        DrawSurface::PrintChars(s, at);
        return;
    }
    // Past 65536 layouts every cache is dropped at once rather than trimmed.
    if (cached_ > MaxCached) clearCaches();
    const double ascent = cur_->ascent;
    Runs runs;
    size_t k = 0;
    int last = -1, lastLen = 0;
    for (int i = 0; i < s.size() && k < at.size(); ++k) {
        const int len = CharLength(s, i);
        addGlyphs(runs, charGlyphs(s, i, len), at[k] + QPointF(0, ascent));
        last = i;
        lastLen = len;
        i += len;
    }
    // With no text or no positions nothing is drawn and the current point stays.
    if (last < 0) return;
    drawRuns(runs);
    CurrentX = at[k - 1].x() + TextWidth(s.mid(last, lastLen));
    CurrentY = at[k - 1].y();
}

void PainterSurface::PaintPicture(int slot, const QByteArray& image, double x, double y, double w, double h)
{
    if (recording_) {
        LayerOp op = layerOp(LayerOp::Picture);
        op.slot = slot, op.image = image, op.a = x, op.b = y, op.c = w, op.e = h;
        op.ink = penInk(QRectF(x, y, w, h));
        layerOps_.push_back(std::move(op));
        return;
    }
    clean_ = false;
    flushText();
    // A slot below 1 or empty bytes draw nothing; the slot indexes decoded_.
    if (slot < 1 || image.isEmpty()) return;
    if (decoded_.size() <= size_t(slot)) decoded_.resize(size_t(slot) + 1);
    Decoded& dc = decoded_[size_t(slot)];
    // A slot decodes its bytes again only when their data pointer or size changes, so a picture
    // drawn repeatedly decodes once.
    if (dc.source.constData() != image.constData() || dc.source.size() != image.size()) {
        dc.source = image;
        dc.image = QImage::fromData(image);
    }
    if (dc.image.isNull()) return;
    painter().drawImage(QRectF(x, y, w, h), dc.image);
}

int PainterSurface::ColorMode() const
{
    // 2 is colour, 1 grayscale; a picture always reports colour.
    if (!printer_) return 2;
    return printer_->colorMode() == QPrinter::Color ? 2 : 1;
}

void PainterSurface::SetColorMode(int mode)
{
    if (printer_) printer_->setColorMode(mode == 1 ? QPrinter::GrayScale : QPrinter::Color);
}

void PainterSurface::SetCopies(int n)
{
    // Counts below 1 are ignored.
    if (printer_ && n >= 1) printer_->setCopyCount(n);
}

bool PainterSurface::BeginDoc()
{
    if (!printer_) return true;
    // False when the printer would not begin the job.
    return painter().isActive();
}

void PainterSurface::NewPage()
{
    if (printer_) {
        // The painter begins the job first if nothing was drawn yet, and pending texts go on the
        // page being left.
        painter();
        flushText();
        printer_->newPage();
    }
}

void PainterSurface::EndDoc()
{
    if (printer_) {
        // A job with nothing drawn still begins and ends; jobEnded_ then keeps later painters from
        // beginning another.
        painter();
        endPainting();
        jobEnded_ = true;
    }
}

// The drawing surface on QPainter: over a QImage back buffer (the page picture
// and off-screen pictures) or over a QPrinter. Colours stored as 0x00BBGGRR
// become QColor only here; Windows font names go through the font map.
#pragma once

#include "platform/QtMeasure_qt.h"
#include "platform/Surface.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <QVarLengthArray>
#include <memory>
#include <vector>

class QPrinter;

// The colour of a stored 0x00BBGGRR value.
QColor Color_FromStored(int32_t c);

// Texts are measured and drawn with the layout's own font set-up (QtMeasure:
// pixel size in twips, no hinting, design advances), so a text takes on every
// surface exactly the room the layout gave it. A font's size in points counts
// at the surface's nominal resolution: on a picture a point is 20 of the twips
// of its outer size (SetOuterSize), so at zoom z a font of z × s points on a
// page whose user scale is the paper stands s points high on the paper; on
// the printer a point is 20 twips of the user scale (the paper), whatever the
// printable area the page is fitted into. Glyphs are then drawn through the
// user scale, shrunk or stretched with the page.
class PainterSurface : public DrawSurface {
public:
    // A picture surface; twipsPerPixel is the device's resolution (15 on the screen).
    explicit PainterSurface(double twipsPerPixel = 15);
    // A printer surface; the job starts at the first drawing and ends with EndDoc.
    explicit PainterSurface(QPrinter* printer);
    ~PainterSurface() override;

    // The back buffer (the painting is finished first).
    const QImage& Image();

    void SetScale(double left, double top, double width, double height) override;
    void SetOuterSize(double widthTwips, double heightTwips) override;

    // What QtMeasure answers for the current font at its size in user units.
    double TextWidth(const QString& s) override;
    double TextWidthOf(QStringView s) override;
    double TextHeight(const QString& s) override;

    void Cls() override;
    // Pen widths are device pixels; on the printer the pen is a width on
    // the paper in the user scale (not a cosmetic pen).
    void Line(double x1, double y1, double x2, double y2, int32_t color, LineForm form) override;
    void Circle(double cx, double cy, double r, int32_t color, double aspect) override;
    void Arc(double cx, double cy, double r, int32_t color, double start, double end) override;
    void Print(const QString& s) override;
    // Print and PrintChars draw one glyph run per font, each glyph where
    // drawText puts it; underlined, struck-out or opaque texts, and texts
    // that are not one left-to-right line, go through drawText.
    void PrintChars(const QString& s, const std::vector<QPointF>& at) override;
    void PaintPicture(int slot, const QByteArray& image, double x, double y, double w, double h) override;

    // False draws every text with drawText, character by character where
    // PrintChars is asked (the way pages were drawn before glyph runs).
    bool GlyphRuns = true;
    // When set, every glyph run drawn is added here, its positions in
    // device pixels (for tests). Texts are drawn (and added) when something
    // else is drawn, at the end of a page and when the picture is read.
    std::vector<QGlyphRun>* GlyphLog = nullptr;

    // When set, a picture surface keeps the page's base layer
    // (BeginBaseLayer): it records the layer's operations instead of drawing
    // them and, at its end, puts back the pixels kept from the last time the
    // same operations were drawn on the same cleared picture, or draws them
    // and keeps the result. For the page picture that is redrawn after every
    // change; a picture drawn once gains nothing from it. Pictures larger than
    // MaxKeptLayerBytes are never kept.
    bool KeepBaseLayer = false;
    static constexpr qsizetype MaxKeptLayerBytes = qsizetype(64) << 20;
    void BeginBaseLayer() override;
    void EndBaseLayer() override;
    // How layers ended: drawn and kept, put back whole, or put back with the
    // operations added to it drawn over it (for tests and benchmarks).
    struct LayerCounts {
        int drawn = 0, kept = 0, added = 0;
    };
    LayerCounts Layers;

    bool IsPrinter() const override { return printer_ != nullptr; }
    double TwipsPerPixelX() const override { return tpp_; }
    int ColorMode() const override;
    void SetColorMode(int mode) override;
    void SetCopies(int n) override;
    bool BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;

protected:
    void FontChanged() override;

private:
    QPainter& painter();
    void endPainting();
    QPaintDevice* device();
    QTransform userTransform() const;
    void updateTransform();
    double userPerDeviceTwip() const;
    QPen pen(int32_t color) const;
    void usePen(QPainter& p, int32_t color);
    // The pen last set on the painter by usePen (set false when anything
    // else sets one).
    struct PenSet {
        int32_t color = 0;
        int width = 0;
        int style = 0;
        bool set = false;
    };
    PenSet penSet_;
    QBrush fillBrush() const;
    struct Glyphs;
    struct Run {
        int font;
        QList<quint32> ids;
        QList<QPointF> pos;
    };
    using Runs = QVarLengthArray<Run, 2>;   // glyphs gathered by font
    void clearCaches();
    bool glyphsServe() const;
    Glyphs layoutGlyphs(const QString& text);
    const Glyphs& charGlyphs(const QString& s, int i, int len);
    const Glyphs& textGlyphs(const QString& s);
    static void addGlyphs(Runs& runs, const Glyphs& g, QPointF origin);
    void drawRuns(const Runs& runs);
    void flushText();
    int rawFontIndex(const QRawFont& f);
    double devWidth() const;
    double devHeight() const;

    // The kept base layer (PainterSurfaceLayer_qt.cpp).
    // One operation of the layer with every setting it draws with.
    struct LayerOp {
        enum Kind : uint8_t { Cls, Line, Circle, Arc, Print, PrintChars, Picture };
        Kind kind = Cls;
        LineForm form = LineForm::Plain;
        int32_t color = 0;
        double a = 0, b = 0, c = 0, e = 0, f = 0;   // the operation's numbers, in its own order
        int slot = 0;
        QString text;
        std::vector<QPointF> at;
        QByteArray image;   // compared by identity (an edited picture is a new array)
        // the settings in force
        int32_t fore = 0, fill = 0, back = 0;
        bool transparent = true;
        int drawStyle = 0, fillStyle = 1, drawMode = 13, width = 1;
        double x = 0, y = 0;
        FontSpec font;
        // Where the operation may put ink, in user units, generously (not compared).
        QRectF ink;
        bool operator==(const LayerOp& o) const;
    };
    struct LayerKey {
        QSize size;
        QImage::Format format = QImage::Format_Invalid;
        QTransform transform;
        int32_t clearedWith = 0;
        bool glyphRuns = true;
        bool operator==(const LayerKey&) const = default;
    };
    LayerOp layerOp(LayerOp::Kind kind) const;
    LayerOp allSettings() const;
    void replayLayer(const std::vector<LayerOp>& ops);
    QRectF textInk(double left, double top, double right, double bottom);
    QRectF penInk(QRectF r) const;
    bool drawAddedOnKept();
    void stopRecording();
    bool recording_ = false;          // the layer's operations are being recorded
    bool clean_ = false;              // nothing drawn since the picture was cleared
    int32_t clearedWith_ = 0;         // the colour it was cleared with
    std::vector<LayerOp> layerOps_;   // the layer being recorded
    std::vector<LayerOp> keptOps_;    // the layer kept in kept_
    LayerKey keptKey_;
    bool keptValid_ = false;
    QImage kept_;

    QImage image_;
    QPrinter* printer_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    double tpp_ = 15;
    // The texts measured as the layout measures them, at the font's size in
    // user units.
    QtMeasure measure_;
    // What is kept of each font used on the surface: the glyphs of its
    // characters and texts, those drawText would draw: the font of each glyph
    // (a fallback font for a character the font lacks), its index and its
    // offset from the text's point on the baseline, in user units.
    struct Glyph {
        int font;
        quint32 index;
        QPointF offset;
    };
    struct Glyphs {
        std::vector<Glyph> glyphs;
    };
    struct FontCache {
        FontSpec key;            // in user units, without the colour
        QFont font;              // QtMeasure's font for it
        double ascent = 0;       // user units
        double lineHeight = 0;   // user units
        QHash<char32_t, Glyphs> chars;
        QHash<QString, Glyphs> texts;
    };
    QTransform transform_;       // user scale onto the device
    FontCache* cur_ = nullptr;   // the current font's cache
    std::vector<std::unique_ptr<FontCache>> fonts_;
    std::vector<QRawFont> rawFonts_;   // the fonts glyphs name
    qsizetype cached_ = 0;             // glyphs kept
    QMetaObject::Connection fontsChanged_;
    Runs pending_;                 // texts not yet drawn
    int32_t pendingColor_ = 0;     // their colour
    bool fontOnPainter_ = false;   // the current font is the painter's font
    bool jobEnded_ = false;
    // Decoded pictures by slot, kept while the slot's encoded image is the same.
    struct Decoded {
        QByteArray source;
        QImage image;
    };
    std::vector<Decoded> decoded_;
};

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
    QBrush fillBrush() const;
    struct Glyphs;
    struct Run { int font; QList<quint32> ids; QList<QPointF> pos; };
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
    struct Glyph { int font; quint32 index; QPointF offset; };
    struct Glyphs { std::vector<Glyph> glyphs; };
    struct FontCache {
        FontSpec key;                                 // in user units, without the colour
        QFont font;                                   // QtMeasure's font for it
        double ascent = 0;                            // user units
        QHash<char32_t, Glyphs> chars;
        QHash<QString, Glyphs> texts;
    };
    QTransform transform_;                            // user scale onto the device
    FontCache* cur_ = nullptr;                        // the current font's cache
    std::vector<std::unique_ptr<FontCache>> fonts_;
    std::vector<QRawFont> rawFonts_;                  // the fonts glyphs name
    qsizetype cached_ = 0;                            // glyphs kept
    QMetaObject::Connection fontsChanged_;
    Runs pending_;                                    // texts not yet drawn
    int32_t pendingColor_ = 0;                        // their colour
    bool fontOnPainter_ = false;                      // the current font is the painter's font
    bool jobEnded_ = false;
    // Decoded pictures by slot, kept while the slot's encoded image is the same.
    struct Decoded { QByteArray source; QImage image; };
    std::vector<Decoded> decoded_;
};

// The drawing surface on QPainter: over a QImage back buffer (the page picture
// and off-screen pictures) or over a QPrinter. Colours stored as 0x00BBGGRR
// become QColor only here; Windows font names go through the font map.
#pragma once

#include "platform/Surface.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <memory>
#include <vector>

class QPrinter;

// The colour of a stored 0x00BBGGRR value.
QColor Color_FromStored(int32_t c);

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

    double TextWidth(const QString& s) override;
    double TextHeight(const QString& s) override;

    void Cls() override;
    void Line(double x1, double y1, double x2, double y2, int32_t color, LineForm form) override;
    void Circle(double cx, double cy, double r, int32_t color, double aspect) override;
    void Arc(double cx, double cy, double r, int32_t color, double start, double end) override;
    void Print(const QString& s) override;
    // One glyph run per font, each glyph where Print would put its character.
    // Underlined, struck-out or opaque text is printed character by character.
    void PrintChars(const QString& s, const std::vector<QPointF>& at) override;
    void PaintPicture(int slot, const QByteArray& image, double x, double y, double w, double h) override;

    // When set, every glyph run PrintChars draws is added here, its positions
    // in device pixels (for tests).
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
    QFontMetricsF& metrics();
    QPen pen(int32_t color) const;
    QBrush fillBrush() const;
    struct CharGlyphs;
    const CharGlyphs& charGlyphs(const QString& s, int i, int len);
    int rawFontIndex(const QRawFont& f);
    double devWidth() const;
    double devHeight() const;

    QImage image_;
    QPrinter* printer_ = nullptr;
    std::unique_ptr<QPainter> painter_;
    double tpp_ = 15;
    QFont qfont_;
    std::unique_ptr<QFontMetricsF> metrics_;   // of qfont_ on the device
    QTransform transform_;                     // user scale onto the device
    QHash<QString, double> widths_;            // device widths of short texts in qfont_
    bool fontOnPainter_ = false;               // qfont_ is the painter's font
    // The glyphs a character of a font is drawn with: the font of each glyph
    // (a fallback font for a character the font lacks), its index and its
    // offset from the character's point on the baseline. Made once per
    // character and font from the same shaping that drawText does.
    struct Glyph { int font; quint32 index; QPointF offset; };
    struct CharGlyphs { std::vector<Glyph> glyphs; };
    QHash<QFont, QHash<char32_t, CharGlyphs>> glyphs_;
    QHash<char32_t, CharGlyphs>* fontGlyphs_ = nullptr;  // of qfont_, by character
    std::vector<QRawFont> rawFonts_;                     // the fonts glyphs name
    int glyphCount_ = 0;                                 // characters in glyphs_
    bool jobEnded_ = false;
    // Decoded pictures by slot, kept while the slot's encoded image is the same.
    struct Decoded { QByteArray source; QImage image; };
    std::vector<Decoded> decoded_;
};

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
#include <QVarLengthArray>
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
    QFontMetricsF& metrics();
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
    // What is kept of each font used on the surface: its metrics on the
    // device, widths of texts, and the glyphs of its characters and texts.
    // The glyphs of a character or text are those drawText would draw: the
    // font of each glyph (a fallback font for a character the font lacks),
    // its index and its offset from the text's point on the baseline.
    struct Glyph { int font; quint32 index; QPointF offset; };
    struct Glyphs { std::vector<Glyph> glyphs; };
    struct FontCache {
        FontSpec key;                                 // without the colour
        QFont font;
        std::unique_ptr<QFontMetricsF> metrics;       // on the device
        QHash<char32_t, double> charWidths;           // device widths of characters
        QHash<QString, double> widths;                // and of other single-line texts
        QHash<char32_t, Glyphs> chars;
        QHash<QString, Glyphs> texts;
    };
    QTransform transform_;                            // user scale onto the device
    QFont qfont_;                                     // the current font
    FontCache* cur_ = nullptr;                        // the current font's cache
    std::vector<std::unique_ptr<FontCache>> fonts_;
    std::vector<QRawFont> rawFonts_;                  // the fonts glyphs name
    qsizetype cached_ = 0;                            // widths and glyphs kept
    QMetaObject::Connection fontsChanged_;
    Runs pending_;                                    // texts not yet drawn
    int32_t pendingColor_ = 0;                        // their colour
    bool fontOnPainter_ = false;                      // qfont_ is the painter's font
    bool jobEnded_ = false;
    // Decoded pictures by slot, kept while the slot's encoded image is the same.
    struct Decoded { QByteArray source; QImage image; };
    std::vector<Decoded> decoded_;
};

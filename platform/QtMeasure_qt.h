// The program's measuring surface: real font metrics from the installed
// fonts, independent of the screen, the zoom and the printers.
#pragma once

#include "platform/Measure.h"
#include <QFont>
#include <QMetaObject>
#include <memory>
#include <vector>

class QFontMetricsF;

// Fonts are laid out at 1440 dots per inch (one pixel is one twip), with
// hinting off, so widths are the fonts' design advances scaled to the size.
// The document's font name is mapped to an installed family (FontMap.h).
// Lines are counted by MeasureLineCount; TextHeight is the number of
// lines times the font's line height (ascent + descent). A size of 0 or less
// measures as a 1-twip font (Qt cannot lay out a zero-size font).
// Each font's metrics are made once and each distinct text's width is
// measured once per font: the answers are kept until the installed fonts
// change (a font added to or removed from the application).
class QtMeasure : public MeasureSurface {
public:
    QtMeasure();
    ~QtMeasure() override;

    void SetFont(const FontSpec& f) override;
    const FontSpec& Font() const override { return spec_; }
    double TextWidth(const QString& s) override;
    double TextWidthOf(QStringView s) override;
    double TextHeight(const QString& s) override;
    // The current font's ascent in twips: the distance from the top of a
    // line to its baseline.
    double Ascent() const;

    // The Qt font used for f (family mapped, size in pixels = twips).
    static QFont QFontFor(const FontSpec& f);
    // The family actually drawn for f after mapping (for tests and the
    // font dialog).
    const QFont& CurrentQFont() const { return qfont_; }

    // Forgets every font's metrics and measured widths.
    void ClearCache();

private:
    struct FontCache;
    FontCache* fontFor(const FontSpec& f);

    FontSpec spec_;
    QFont qfont_;
    FontCache* cur_ = nullptr;
    std::vector<std::unique_ptr<FontCache>> fonts_;
    QMetaObject::Connection fontsChanged_;
};

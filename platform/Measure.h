// The measuring surface: a font is set on it and texts are measured in twips.
// Every layout measurement goes through this interface, never through the
// screen, so layout does not depend on the zoom or the installed printers.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// The seven font properties a surface takes (ForeColor, FontName, FontSize,
// FontUnderline, FontBold, FontItalic, FontStrikeThru).
struct FontSpec {
    int32_t Color = 0;   // 0x00BBGGRR
    QString Name;        // face name as the document stores it (Windows names allowed)
    double Size = 9;     // points
    bool Underline = false;
    bool Bold = false;
    bool Italic = false;
    bool Strike = false;
    bool operator==(const FontSpec&) const = default;
};

class MeasureSurface {
public:
    virtual ~MeasureSurface() = default;
    // The current font stays until the next one is set.
    virtual void SetFont(const FontSpec& f) = 0;
    virtual const FontSpec& Font() const = 0;
    // Width of the widest line of s, in twips.
    virtual double TextWidth(const QString& s) = 0;
    // TextWidth of a part of a text, measured without making a text of it
    // where the surface keeps the widths it measured.
    virtual double TextWidthOf(QStringView s) { return TextWidth(s.toString()); }
    // Height of s in twips: the line height times the number of lines.
    virtual double TextHeight(const QString& s) = 0;
};

// The number of lines a surface counts in s, the way the program counts the
// lines of a text element: line feeds separate lines, a final line feed adds
// no line, an empty last line does not count, and a text always has at least
// one line ("" and "A\n" are 1 line, "A\nB" 2, "A\n\n" 1, "A\n\nB" 3).
int MeasureLineCount(const QString& s);

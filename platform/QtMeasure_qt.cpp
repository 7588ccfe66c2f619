// Measuring with real font metrics at a fixed resolution (see QtMeasure_qt.h).
#include "platform/QtMeasure_qt.h"
#include "platform/FontMap.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

bool FamilyInstalled(const QString& family)
{
    return QFontDatabase::hasFamily(family);
}

}   // namespace

QFont QtMeasure::QFontFor(const FontSpec& f)
{
    QFont q(MapFontFamily(f.Name, FamilyInstalled));
    // One pixel is one twip: 20 pixels per point.
    q.setPixelSize(std::max(1, int(std::lround(f.Size * 20))));
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoSubpixelAntialias));
    q.setKerning(false);
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.Strike);
    return q;
}

// One font's metrics and the widths measured in it so far.
struct QtMeasure::FontCache {
    FontSpec Key;   // colour left out: it does not change a width
    QFont Font;
    QFontMetricsF Metrics;
    QHash<QString, double> Widths;
    double LineHeight;   // ascent + descent
    explicit FontCache(const FontSpec& f) : Key(f), Font(QFontFor(f)), Metrics(Font), LineHeight(Metrics.height()) {}
};

namespace {
// Widths kept per font before the oldest answers are dropped all at once.
constexpr qsizetype MaxWidthsPerFont = 1 << 18;
// Fonts kept before all are dropped at once.
constexpr size_t MaxFonts = 256;

FontSpec withoutColor(FontSpec f)
{
    f.Color = 0;
    return f;
}
}   // namespace

QtMeasure::QtMeasure()
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        fontsChanged_ = QObject::connect(app, &QGuiApplication::fontDatabaseChanged, app, [this] { ClearCache(); });
    SetFont(FontSpec{});
}

QtMeasure::~QtMeasure()
{
    QObject::disconnect(fontsChanged_);
}

void QtMeasure::ClearCache()
{
    const FontSpec keep = spec_;
    cur_ = nullptr;
    fonts_.clear();
    SetFont(keep);
}

QtMeasure::FontCache* QtMeasure::fontFor(const FontSpec& f)
{
    const FontSpec key = withoutColor(f);
    for (const auto& c : fonts_)
        if (c->Key == key) return c.get();
    if (fonts_.size() >= MaxFonts) fonts_.clear();
    fonts_.push_back(std::make_unique<FontCache>(key));
    return fonts_.back().get();
}

void QtMeasure::SetFont(const FontSpec& f)
{
    spec_ = f;
    if (cur_ && cur_->Key == withoutColor(f)) return;
    cur_ = fontFor(f);
    qfont_ = cur_->Font;
}

double QtMeasure::TextWidth(const QString& s)
{
    if (auto hit = cur_->Widths.constFind(s); hit != cur_->Widths.cend()) return *hit;
    double widest = 0;
    for (const QString& line : s.split('\n')) {
        QString visible;
        visible.reserve(line.size());
        for (QChar c : line)
            if (c.unicode() >= 0x20) visible += c;   // control characters have no width
        widest = std::max(widest, cur_->Metrics.horizontalAdvance(visible));
    }
    if (cur_->Widths.size() >= MaxWidthsPerFont) cur_->Widths.clear();
    cur_->Widths.insert(s, widest);
    return widest;
}

double QtMeasure::TextWidthOf(QStringView s)
{
    // Looked up by a text over the characters of s (nothing copied); a width
    // not known yet is measured and kept under a text of its own.
    const QString view = QString::fromRawData(s.data(), s.size());
    if (auto hit = cur_->Widths.constFind(view); hit != cur_->Widths.cend()) return *hit;
    return TextWidth(s.toString());
}

double QtMeasure::TextHeight(const QString& s)
{
    return cur_->LineHeight * MeasureLineCount(s);
}

double QtMeasure::Ascent() const
{
    return cur_->Metrics.ascent();
}

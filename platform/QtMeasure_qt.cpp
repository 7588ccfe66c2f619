// Measuring with real font metrics at a fixed resolution (see QtMeasure_qt.h).
#include "platform/QtMeasure_qt.h"
#include "platform/FontMap.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

bool FamilyInstalled(const QString& family)
{
    return QFontDatabase::hasFamily(family);
}

} // namespace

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

QtMeasure::QtMeasure()
{
    SetFont(FontSpec{});
}

QtMeasure::~QtMeasure() = default;

void QtMeasure::SetFont(const FontSpec& f)
{
    spec_ = f;
    qfont_ = QFontFor(f);
    metrics_ = std::make_unique<QFontMetricsF>(qfont_);
}

double QtMeasure::TextWidth(const QString& s)
{
    double widest = 0;
    for (const QString& line : s.split('\n')) {
        QString visible;
        visible.reserve(line.size());
        for (QChar c : line)
            if (c.unicode() >= 0x20) visible += c;   // control characters have no width
        widest = std::max(widest, metrics_->horizontalAdvance(visible));
    }
    return widest;
}

double QtMeasure::TextHeight(const QString& s)
{
    return metrics_->height() * MeasureLineCount(s);
}

#include "layout/NameMetrics.h"

#include "bracket/WakuGroup.h"
#include "layout/Fonts.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "platform/Runtime.h"
#include "render/FontSelect.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString kRef = QStringLiteral("織");

bool validFrame(const Document& d, int p)
{
    return p >= 1 && p <= d.Counts.WakuCount && size_t(p) < d.Waku.size() && size_t(p) < d.WakuMetricsList.size()
        && size_t(p) < d.WakuColumnsList.size();
}

const FontRec* fontAt(const Document& d, int idx)
{
    if (idx < 0 || size_t(idx) >= d.FontTable.size()) return nullptr;
    return &d.FontTable[size_t(idx)];
}

// FontTable(CatStyle(cat)), or nullptr when the slot names no font.
const FontRec* catFont(const Document& d, int cat)
{
    if (cat < 0 || cat >= int(d.Counts.CatStyle.size())) return nullptr;
    return fontAt(d, d.Counts.CatStyle[size_t(cat)]);
}

bool isOpen(QChar c)
{
    return c == u'(' || c == QChar(0xFF08);
}
bool isClose(QChar c)
{
    return c == u')' || c == QChar(0xFF09);
}

// Whether c occurs in s from position `from` on: names are a few characters,
// a plain look at each does.
bool hasChar(QStringView s, QChar c, qsizetype from = 0)
{
    return std::find(s.begin() + std::min(from, s.size()), s.end(), c) != s.end();
}

// A line cut at the frame's separator (case ignored) when the frame aligns
// its names there; otherwise the whole line.
bool cutsAtSeparator(const WakuRec& w)
{
    return w.SepAlign == QLatin1String("0") && !w.NameSeparator.isEmpty();
}

// The live name texts of frame p, in list order: gathered in one pass for
// all four columns.
std::vector<int> liveNames(const Document& d, int p)
{
    std::vector<int> out;
    for (int i = 1; i <= d.Counts.KindCounts[1] && size_t(i) < d.NameItem.size(); ++i) {
        const TextItem& t = d.NameItem[size_t(i)];
        if (t.Waku == p && CharIs(t.State, '0')) out.push_back(i);
    }
    return out;
}

void columnExtent(Document& d, MeasureSurface& surface, const QString& kind, int k, const QString& sample,
    std::array<Single, 3>& parts, int p, const std::vector<int>& names);

}   // namespace

void Waku_NameMetrics(Document& d, int p)
{
    if (!validFrame(d, p)) return;
    Waku_NameMetrics(d, p, liveNames(d, p));
}

void Waku_NameMetrics(Document& d, int p, const std::vector<int>& names)
{
    if (!validFrame(d, p)) return;
    {
        WakuMetrics& m = d.WakuMetricsList[size_t(p)];
        m.ColWidth.fill(0);
        m.ColHeight.fill(0);
        m.NameWidth = 0;
        m.NameHeight = 0;
        d.WakuColumnsList[size_t(p)] = WakuColumns{};
    }
    MeasureSurface* mp = d.MeasurePic;
    if (!mp) return;
    const WakuRec w = d.Waku[size_t(p)];

    // The frame's name font: the first live name text of the frame, else the
    // name category's default.
    int fontNo = d.Counts.CatStyle[2];
    for (int i : names) {
        const TextItem& t = d.NameItem[size_t(i)];
        if (KindIs(t.Kind, "NN")) {
            fontNo = t.FontNo;
            break;
        }
    }
    if (const FontRec* f = fontAt(d, fontNo)) Font_Apply(*f, *mp, 1);

    {
        WakuMetrics& m = d.WakuMetricsList[size_t(p)];
        m.CharWidth = Single(mp->TextWidth(kRef));
        m.CharHeight = Single(mp->TextHeight(kRef));
    }

    QString noSample;
    if (w.Type == QLatin1String("1") && w.NameDir == QLatin1String("1")) {
        noSample = w.NumbersShown != 0 ? kRef : QString();
    } else {
        const int n = WakuGroup_EntryCount(d, p, w.Level);
        const int digits = int(QString::number(std::abs(n)).size());
        noSample = QStringLiteral("123456789").left(digits);
    }

    // Each column reads only the texts of its own kind: they are sorted out
    // once, list order kept.
    std::array<std::vector<int>, 4> ofKind;
    for (int i : names) {
        const QString& k = d.NameItem[size_t(i)].Kind;
        if (k.size() != 2 || k[0] != u'N') continue;
        const char16_t c = k[1].unicode();
        const int col = c == u'I' ? 0 : c == u'N' ? 1 : c == u'S' ? 2 : c == u'O' ? 3 : -1;
        if (col >= 0) ofKind[size_t(col)].push_back(i);
    }
    WakuColumns cols;
    columnExtent(d, *mp, QStringLiteral("NI"), 1, noSample, cols.NiParts, p, ofKind[0]);
    columnExtent(d, *mp, QStringLiteral("NN"), 2, QStringLiteral("ＡＢＣＤ"), cols.NnParts, p, ofKind[1]);
    columnExtent(d, *mp, QStringLiteral("NS"), 3, QString(), cols.NsParts, p, ofKind[2]);
    columnExtent(d, *mp, QStringLiteral("NO"), 4, QString(), cols.NoParts, p, ofKind[3]);
    d.WakuColumnsList[size_t(p)] = cols;

    WakuMetrics& m = d.WakuMetricsList[size_t(p)];
    const std::array<int, 4> order =
        w.NoPosition == QLatin1String("1") ? std::array<int, 4>{2, 3, 4, 1} : std::array<int, 4>{1, 2, 3, 4};
    const double g = w.NameGap;
    double nameH = 0, nameW = 0;
    for (int i = 0; i < 4; ++i) {
        const int u = order[size_t(i)];
        const int v = i + 1 < 4 ? order[size_t(i + 1)] : 0;
        nameH += m.ColHeight[size_t(u)] + ((v && m.ColHeight[size_t(v)] != 0) ? g : 0.0);
        nameW += m.ColWidth[size_t(u)] + ((v && m.ColWidth[size_t(v)] != 0) ? g : 0.0);
        if (u == 3) {
            const bool bare = w.KakkoOpt == 1;
            nameH += (bare || m.ColHeight[3] == 0) ? 0.0 : 2.0 * w.SyozokuGap;
            nameW += (bare || m.ColWidth[3] == 0) ? 0.0 : 2.0 * w.SyozokuGap;
        }
    }
    m.NameHeight = Single(nameH);
    m.NameWidth = Single(nameW);
}

void Waku_ColumnExtent(Document& d, MeasureSurface& surface, const QString& kind, int k, const QString& sample,
    std::array<Single, 3>& parts, int p)
{
    columnExtent(d, surface, kind, k, sample, parts, p, liveNames(d, p));
}

namespace {
// Waku_ColumnExtent over the frame's live name texts `names` (list order;
// texts of other kinds are passed over).
void columnExtent(Document& d, MeasureSurface& surface, const QString& kind, int k, const QString& sample,
    std::array<Single, 3>& parts, int p, const std::vector<int>& names)
{
    parts.fill(0);
    if (!validFrame(d, p) || k < 1 || k > 4) return;
    const WakuRec w = d.Waku[size_t(p)];

    double sp = 0;
    if (const FontRec* f = catFont(d, k)) {
        Font_Apply(*f, surface, 1);
        sp = double(f->CharSpacing) / 100.0;
    }
    d.CurFontStyle = -1;

    const bool refOnly = w.Type == QLatin1String("1") && w.NameDir != QLatin1String("2");
    const bool numbers = kind == QLatin1String("NI");
    const bool cuts = cutsAtSeparator(w);
    // A separator no other character matches ignoring case (punctuation,
    // spaces, most symbols: case folding maps only onto letters) is looked
    // for as the plain character.
    const QChar sep = cuts && w.NameSeparator.size() == 1 ? w.NameSeparator.front() : QChar();
    const bool plainSep = !sep.isNull() && !sep.isSurrogate() && !sep.isLetter() && sep.toCaseFolded() == sep
        && (sep.isPunct() || sep.isSpace() || sep.category() == QChar::Symbol_Math
            || sep.category() == QChar::Symbol_Currency);
    auto hasSeparator = [&](QStringView line) {
        return plainSep ? hasChar(line, sep) : line.contains(w.NameSeparator, Qt::CaseInsensitive);
    };
    bool openSeen = false, closeSeen = false, any = false;
    double allowance = 0;
    const double a = w.SyozokuGap;
    double pw[3] = {0, 0, 0};
    // The reference letter's size in the font of the name before, measured
    // again only when a name selects another font.
    double hA = 0, wA = 0;
    Integer fontOfA = -1;

    // Kind codes are two characters: compared as such.
    const bool twoChars = kind.size() == 2;
    auto ofKind = [&](const QString& k) {
        return twoChars ? k.size() == 2 && k[0] == kind[0] && k[1] == kind[1] : k == kind;
    };
    for (int i : names) {
        {
            const TextItem& t = d.NameItem[size_t(i)];
            if (!ofKind(t.Kind) || t.Text.isEmpty()) continue;
        }
        any = true;
        Font_Select(d, surface, d.NameItem[size_t(i)], 1);
        const TextItem& t = d.NameItem[size_t(i)];
        if (fontOfA < 0 || d.CurFontStyle != fontOfA) {
            hA = surface.TextHeight(QStringLiteral("A"));
            wA = surface.TextWidth(QStringLiteral("A"));
            fontOfA = d.CurFontStyle;
        }

        // The name is looked at through views of its text: a text is only
        // made when a bracket to drop occurs inside it too, or for vertical
        // names (full-width characters).
        QString made;
        QStringView s = t.Text;
        if (const QChar c = s.front(); isOpen(c)) {
            openSeen = true;
            if (!hasChar(s, c, 1)) {
                s = s.sliced(1);
            } else {
                made = s.toString().remove(c);
                s = made;
            }
        }
        if (!s.isEmpty()) {
            if (const QChar c = s.back(); isClose(c)) {
                closeSeen = true;
                if (!hasChar(s.chopped(1), c)) {
                    s.chop(1);
                } else {
                    made = s.toString().remove(c);
                    s = made;
                }
            }
        }

        const bool vertical = CharIs(t.Dir, 'V');
        allowance = 0;
        if (vertical) {
            made = rt::StrConvWide(s.toString());
            s = made;
            if (!numbers) allowance = (openSeen ? hA + a : 0.0) + (closeSeen ? hA + a : 0.0);
        } else {
            allowance = (openSeen ? wA + a : 0.0) + (closeSeen ? wA + a : 0.0);
        }

        auto measurePart = [&](int j, QStringView part) {
            const double n = double(part.size());
            double width;
            if (numbers) width = refOnly ? surface.TextWidth(kRef) : surface.TextWidthOf(part);
            else if (vertical) width = hA * n + hA * sp * (n - 1);
            else width = (1 + sp) * surface.TextWidthOf(part);
            if (width > pw[j]) pw[j] = width;
        };
        auto measureLine = [&](QStringView line) {
            if (line.isEmpty()) return;
            // Most names hold no separator and are one part: no list is made for them.
            if (!cuts || !hasSeparator(line)) {
                measurePart(0, line);
                return;
            }
            const QList<QStringView> cut = line.split(w.NameSeparator, Qt::KeepEmptyParts, Qt::CaseInsensitive);
            for (int j = 0; j < 3 && j < cut.size(); ++j) measurePart(j, cut[j]);
        };
        if (!hasChar(s, u'\n')) measureLine(s);
        else
            for (QStringView line : s.split(u'\n')) measureLine(line);
    }

    if (!any) {
        if (kind == QLatin1String("NI")) {
            if (w.NumbersShown == 0) {
                pw[0] = 0;
            } else {
                const double width = refOnly ? surface.TextWidth(kRef) : surface.TextWidth(sample);
                if (width > pw[0]) pw[0] = sample.isEmpty() ? 0.0 : width;
            }
        } else {
            const double width = (1 + sp) * surface.TextWidth(sample);
            if (width > pw[0]) pw[0] = width;
        }
    }

    // Separator gaps are measured in the surface's current font.
    const bool aligned = w.SepAlign == QLatin1String("0");
    double colH = 0, colW = 0;
    for (int j = 0; j < 3; ++j) {
        colH += pw[j];
        colW += pw[j];
        if (aligned && j <= 1 && pw[1] != 0 && pw[j + 1] != 0) {
            colH += surface.TextHeight(kRef) * (1 + sp);
            colW += surface.TextWidth(kRef) * (1 + sp);
        }
    }
    colH += allowance;
    colW += allowance;

    for (int j = 0; j < 3; ++j) parts[size_t(j)] = Single(pw[j]);
    WakuMetrics& m = d.WakuMetricsList[size_t(p)];
    m.ColHeight[size_t(k)] = Single(colH);
    m.ColWidth[size_t(k)] = Single(colW);
}
}   // namespace

Integer Waku_FitNoFont(Document& d, Single maxW, Single maxH, int p)
{
    MeasureSurface* mp = d.MeasurePic;
    if (!mp || !validFrame(d, p)) return 10;
    if (const FontRec* f = catFont(d, 1)) Font_Apply(*f, *mp, 1);
    FontSpec trial = mp->Font();
    const double remembered = rt::RoundHalfEven(trial.Size);   // halves to even

    const int digits = int(QString::number(std::abs(int(d.Waku[size_t(p)].EntryCount))).size());
    Integer chosen = 1;
    for (int size = 10; size >= 1; --size) {
        trial.Size = size;
        mp->SetFont(trial);
        const double wa = mp->TextWidth(QStringLiteral("a")) * digits;
        const double ha = mp->TextHeight(QStringLiteral("a"));
        if (wa <= maxW && ha <= maxH) {
            chosen = Integer(size);
            break;
        }
    }
    trial.Size = remembered;
    mp->SetFont(trial);
    return chosen;
}

void Waku_BlockSizes(Document& d, int p)
{
    Integer n = 0;
    Entries_SelectWaku(d, p, n);
    Entries_SortByRow(d.WakuEntryList, n);
}

void Entries_SortByRow(std::vector<EntryRec>& list, int n)
{
    if (n > int(list.size()) - 1) n = int(list.size()) - 1;
    // A list already in row order (as the entries of a frame usually are)
    // is left as it is: the exchanges below would move nothing.
    bool ordered = true;
    for (int i = 1; i < n && ordered; ++i) ordered = !(list[size_t(i + 1)].Row < list[size_t(i)].Row);
    if (ordered) return;
    for (int i = 1; i < n; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (list[size_t(j)].Row < list[size_t(i)].Row) std::swap(list[size_t(i)], list[size_t(j)]);
}

Integer Text_LineCount(const QString& text)
{
    if (text.isEmpty()) return 0;
    return Integer(std::min<qsizetype>(text.count(u'\n') + 1, 32767));
}

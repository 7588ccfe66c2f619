/*
 * Fits one font size to the name texts of a range of frames. Font_AutoNames uses Text_LongestLine
 * to find the longest name row and the most lines of any name in frames p..q. Font_FitNames then
 * tries whole sizes downward on the measuring surface against the first frame's name cell. The
 * fitted font is interned and set on every name text of those frames.
 */
#include "layout/AutoNameFont.h"

#include "layout/TextMeasure.h"
#include "model/Indexes.h"
#include "model/Kinds.h"
#include "model/Select.h"
#include "model/Styles.h"
#include "platform/Runtime.h"

#include <QStringList>
#include <algorithm>

int Text_LongestLine(const QString& text, int& lines)
{
    // Empty text gives no lines and length 0.
    lines = 0;
    if (text.isEmpty()) return 0;
    // Most names are one line: nothing to cut.
    if (!text.contains(u'\n') && !text.contains(u'\r')) {
        lines = 1;
        return int(text.size());
    }
    // A CR LF pair becomes two breaks with an empty piece between them, and that piece is skipped:
    // "ab", CR LF, "cde" gives 2 lines and length 3.
    QString s = text;
    s.replace(u'\r', u'\n');
    int longest = 0;
    for (const QString& piece : s.split(u'\n')) {
        if (piece.isEmpty()) continue;
        ++lines;
        longest = std::max(longest, int(piece.size()));
    }
    return longest;
}

int Font_FitNames(const Document& d, int w, int longest, int lines, Single start, MeasureSurface& surface)
{
    const FontSpec saved = surface.Font();
    // The start size rounds half to even, so 10.5 starts at 10 and 11.5 at 12. A size below 1 or a
    // missing frame returns at once and leaves the surface untouched.
    const int result = int(rt::RoundHalfEven(double(start)));
    if (result < 1 || !List_Has(d.Waku, d.Counts.WakuCount, w)) return result;
    const WakuRec& f = d.Waku[size_t(w)];
    const int rows = size_t(w) < d.BlockRows.size() ? d.BlockRows[size_t(w)] : 0;
    const bool type1 = CharIs(f.Type, '1');
    const int parts = f.BlocksDown * f.BlocksAcross;
    // A budget that cannot be computed counts as 0: nothing fits.
    double lengthBudget = 0, breadthBudget = 0;
    // With type '1' the name runs along two thirds of the frame height and the rows share the
    // width. Otherwise it gets three quarters of one part's width and the rows share the height:
    // width 300, 2 parts, height 200 and 4 rows give 112.5 and 50.
    if (type1) {
        lengthBudget = double(f.Height) * 2 / 3;
        if (rows != 0) breadthBudget = double(f.Width) / rows;
    } else {
        if (parts != 0) lengthBudget = double(f.Width) / parts * 3 / 4;
        if (rows != 0) breadthBudget = double(f.Height) / rows;
    }
    int fit = result;
    // The first size from the top that meets both budgets wins; if none does, fit stays at the
    // start size.
    for (int s = result; s >= 1; --s) {
        FontSpec trial = saved;
        trial.Size = s;
        surface.SetFont(trial);
        const double cw = surface.TextWidth(RefChar), ch = surface.TextHeight(RefChar);
        const double needLength = (type1 ? ch : cw) * longest;
        const double needBreadth = (type1 ? cw : ch) * lines;
        if (lengthBudget >= needLength && breadthBudget >= needBreadth) {
            fit = s;
            break;
        }
    }
    FontSpec back = saved;
    back.Size = rt::RoundHalfEven(saved.Size);
    surface.SetFont(back);
    return fit;
}

void Font_AutoNames(Document& d, int p, int q)
{
    // most starts at 1, so a range without names still counts one line.
    int longest = 0, most = 1;
    for (int f = p; f <= q; ++f) {
        if (!List_Has(d.Waku, d.Counts.WakuCount, f)) continue;
        for (int r = 1; r <= d.Waku[size_t(f)].EntryCount; ++r) {
            int row = 0;
            // A row's length is the sum over its four name columns: 4 and 6 characters in two
            // columns count 10.
            for (int c = 1; c <= 4; ++c) {
                const int i = d.NameIndex.Get(f, r, c);
                if (!List_Has(d.NameItem, d.Counts.KindCounts[1], i)) continue;
                int lines = 0;
                row += Text_LongestLine(d.NameItem[size_t(i)].Text, lines);
                most = std::max(most, lines);
            }
            longest = std::max(longest, row);
        }
    }
    int b = Texts_FontOfKind(d, d.NameItem, d.Counts.KindCounts[1], QStringLiteral("NN"));
    if (b < 0 || size_t(b) >= d.FontTable.size()) b = 0;
    // Without a measuring surface nothing is fitted or changed.
    if (!d.MeasurePic) return;
    FontRec work = d.FontTable[size_t(b)];
    // Only frame p's cell is measured, and its result holds for the whole range.
    work.Size = Single(Font_FitNames(d, p, longest, most, d.FontTable[size_t(b)].Size, *d.MeasurePic));
    const Integer n = Font_Intern(d, work);
    // An index of 0 means Font_Intern gave no entry; an equal index means the names already use
    // this font.
    if (n == 0 || n == b) return;
    for (int i = 1; List_Has(d.NameItem, d.Counts.KindCounts[1], i); ++i) {
        TextItem& t = d.NameItem[size_t(i)];
        if (t.Waku >= p && t.Waku <= q) t.FontNo = n;
    }
}

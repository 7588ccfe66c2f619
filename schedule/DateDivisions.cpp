/*
 * Adds date division lines and date texts to the frames of a schedule that spans several dates.
 * Schedule_DateDivisions groups consecutive blocks of the same date with Schedule_DateGroups,
 * keeping the groups in the window state's DateGroups. It does nothing for fewer than two groups;
 * otherwise it interns one line style. For each usable frame in first..last it adds division lines
 * at every later date's first round and a text for each date, with positions chosen by frame type.
 * Schedule_AddDateText places each text through BracketCoords and reports its measured height back
 * to the caller.
 */
#include "schedule/DateDivisions.h"

#include "layout/TextMeasure.h"
#include "model/Styles.h"

#include <QDate>

namespace {

constexpr Single DateLineOffset = 34.02f;   // a division line from the level where its date begins

double coord(const Document& d, int pair, int level, int side, int f)
{
    return d.BracketCoords.Get(pair, level, side, f);
}

}   // namespace

QString Schedule_DateText(const QString& date)
{
    // Missing parts read as empty strings through value(), so a date with fewer than three parts
    // still gives month and day strings.
    const QStringList parts = date.split(QLatin1Char('/'));
    QString year = parts.value(0);
    const QString month = parts.value(1), day = parts.value(2);
    // A two-digit year is taken as 20yy; a year that is not a number is left as typed.
    if (year.size() == 2) {
        bool ok = false;
        const int y = year.toInt(&ok);
        if (ok) year = QString::number(2000 + y);
    }
    const QString rebuilt = year + QLatin1Char('/') + month + QLatin1Char('/') + day;
    static const char* const names[] = {"月", "火", "水", "木", "金", "土", "日"};
    bool oy = false, om = false, od = false;
    const QDate dt(year.toInt(&oy), month.toInt(&om), day.toInt(&od));
    // The weekday stays empty unless all three parts are numbers forming a valid date. dayOfWeek
    // runs from 1 (Monday) to 7 (Sunday), hence the - 1 into names.
    const QString name = oy && om && od && dt.isValid() ? QString::fromUtf8(names[dt.dayOfWeek() - 1]) : QString();
    // mid(5, 5) keeps the five characters after the first five, the mm/dd of a rebuilt
    // "yyyy/mm/dd".
    return rebuilt.mid(5, 5) + QLatin1Char('(') + name + QLatin1Char(')');
}

void Schedule_DateGroups(const std::vector<ScheduleBlock>& blocks, std::vector<DateGroup>& groups)
{
    // Element 0 stays an empty group, so real groups are 1..n and groups.size() - 1 is their
    // count.
    groups.assign(1, DateGroup{});
    for (const ScheduleBlock& b : blocks) {
        // The span counts rounds inclusively: a block from round 3 to round 5 gives 3.
        const Integer span = Integer(b.ToRound - b.FromRound + 1);
        // A block joins only the group just before it when the dates match. The size check sends
        // the first block to a new group instead of the empty element 0. Equal dates separated by
        // a different date make two groups.
        if (groups.size() > 1 && b.Date == groups.back().Date) {
            groups.back().ToRound = b.ToRound;
            groups.back().RoundCount = Integer(groups.back().RoundCount + span);
        } else {
            groups.push_back(DateGroup{b.Date, b.FromRound, b.ToRound, span});
        }
    }
}

Integer Schedule_DateLineStyle(Document& d)
{
    LineStyle st = d.L5LineStyle;
    // The indexed entry of LineStyles replaces the L5 default only when its index is in range; the
    // adjusted copy is interned and its number returned.
    if (List_Has(d.LineStyles, d.Counts.LineStyleCount, d.L5LineStyle.Index))
        st = d.LineStyles[size_t(d.L5LineStyle.Index)];
    st.Kind = 2;
    st.Color = 0;
    return LineStyle_Intern(d, st);
}

LineItem* Schedule_AddDateLine(Document& d, const DateGroup& g, Single x, Single y, Single dy, Single dx, int f,
    Integer block, const QString& side, Integer style)
{
    // Returns null when List_Append gives nothing. f must be a valid frame index, because Waku is
    // indexed without a check.
    LineItem* l = List_Append(d.L5Item, d.Counts.LineCounts[5]);
    if (!l) return nullptr;
    l->No = d.Counts.LineCounts[5];
    l->Kind = QStringLiteral("BL");
    l->State = QStringLiteral("0");
    l->Page = d.Waku[size_t(f)].Page;
    l->Waku = Integer(f);
    l->Side = side;
    l->PairNo = block;
    l->StepCount = g.FromRound;
    l->X = x;
    l->Y = y;
    // Arguments come in dy-then-dx order. Callers pass one of them as 0, so each line is either
    // horizontal (type 1 frames) or vertical.
    l->dX = dx;
    l->dY = dy;
    l->StyleNo = style;
    return l;
}

TextItem* Schedule_AddDateText(Document& d, const std::vector<DateGroup>& groups, int k, Integer block, Single& x,
    Single& y, Single& height, int f, MeasureSurface& surface, const QString& dir, const QString& side)
{
    // k must name a real group in 1..size-1; element 0 or an out-of-range k returns null without
    // appending.
    if (k < 1 || size_t(k) >= groups.size()) return nullptr;
    TextItem* t = List_Append(d.TmItem, d.Counts.KindCounts[10]);
    if (!t) return nullptr;
    const DateGroup& g = groups[size_t(k)];
    const WakuRec& w = d.Waku[size_t(f)];
    t->No = d.Counts.KindCounts[10];
    t->Kind = QStringLiteral("BT");
    t->State = QStringLiteral("0");
    t->Page = w.Page;
    t->Waku = Integer(f);
    t->Side = side;
    t->PairNo = block;
    // The group's first round, last round and round count are stored in Round, Link and Row.
    t->Round = g.FromRound;
    t->Link = g.ToRound;
    t->Row = g.RoundCount;
    t->Text = Schedule_DateText(g.Date);
    t->Dir = dir;
    t->FontNo = d.Counts.CatStyle[8];
    t->PosCode = QStringLiteral("0");
    const double width = surface.TextWidth(t->Text);
    if (dir == QLatin1String("V")) {
        // A vertical text's height is its character count times RefChar's height. It is centred
        // between this group's first-round coordinate and the next group's, or the frame's Y for
        // the last group. Example: coordinates 100 and 300 with h 60 give y = (300 + 100 - 60) / 2
        // = 170.
        const double h = double(t->Text.size()) * surface.TextHeight(RefChar);
        const double upper =
            size_t(k) + 1 < groups.size() ? coord(d, 1, groups[size_t(k) + 1].FromRound, 1, f) : double(w.Y);
        y = Single((upper + coord(d, 1, g.FromRound, 1, f) - h) / 2);
    } else {
        // Horizontal texts span the group's round count times the frame's PitchX; a frame without
        // a metrics entry gets a pitch of 0.
        const double pitch = size_t(f) < d.WakuMetricsList.size() ? double(d.WakuMetricsList[size_t(f)].PitchX) : 0;
        const double span = double(g.RoundCount) * pitch;
        if (side == QLatin1String("L")) {
            // Side L centres over the span from the side-1 coordinate, and side R measures back
            // from the side-2 coordinate. Example: left 50, span 3 × 40 = 120 and width 30 give x
            // = 50 + (120 - 30) / 2 = 95.
            x = Single(coord(d, block, g.FromRound, 1, f) + (span - width) / 2);
        } else if (side == QLatin1String("R")) {
            x = Single(coord(d, block, g.FromRound, 2, f) - (span + width) / 2);
        } else {
            // Side C ignores k's own rounds and centres between both side coordinates of the last
            // group's first round.
            const int last = int(groups.size()) - 1;
            const Integer r = groups[size_t(last)].FromRound;
            x = Single((coord(d, block, r, 1, f) + coord(d, block, r, 2, f) - width) / 2);
        }
    }
    t->X = x;
    t->Y = y;
    Text_Measure(d, *t);
    // H is read only after Text_Measure, with X and Y already set from the computed position.
    height = t->H;
    return t;
}

void Schedule_DateDivisions(
    Document& d, FormUState& s, const std::vector<ScheduleBlock>& blocks, MeasureSurface& surface, int first, int last)
{
    std::vector<DateGroup>& groups = s.DateGroups;
    Schedule_DateGroups(blocks, groups);
    const int n = int(groups.size()) - 1;
    // n counts real groups, so a single date, or no blocks at all, adds nothing.
    if (n <= 1) return;
    const Integer style = Schedule_DateLineStyle(d);
    for (int f = first; f <= last; ++f) {
        // Frames outside the frame list and frames whose State is "2" are skipped.
        if (!List_Has(d.Waku, d.Counts.WakuCount, f) || d.Waku[size_t(f)].State == QLatin1String("2")) continue;
        const WakuRec w = d.Waku[size_t(f)];
        const Integer across = std::max<Integer>(1, w.BlocksAcross);
        const double X = w.X, Y = w.Y, W = w.Width, H = w.Height;
        // Vertical lines run from ListYOffset below the frame's top to ListYOffset above its
        // bottom.
        const Single down = Single(H - 2 * double(ListYOffset));
        const Single top = Single(Y + double(ListYOffset));
        Single x = 0, y = 0, h = 0;
        auto text = [&](int k, Integer block, const char* dir, const char* side) {
            // Each text call restarts from the frame's corner, because Schedule_AddDateText
            // overwrites only one of x and y.
            x = w.X;
            y = w.Y;
            Schedule_AddDateText(
                d, groups, k, block, x, y, h, f, surface, QString::fromLatin1(dir), QString::fromLatin1(side));
        };
        // Type 1 frames get horizontal lines inset by BoxInset, DateLineOffset above each later
        // date's first round, with vertical texts on side L.
        if (w.Type == QLatin1String("1")) {
            for (int k = 2; k <= n; ++k)
                Schedule_AddDateLine(d, groups[size_t(k)], Single(X + double(BoxInset)),
                    Single(coord(d, 1, groups[size_t(k)].FromRound, 1, f) - double(DateLineOffset)), 0,
                    Single(W - 2 * double(BoxInset)), f, 1, QStringLiteral("L"), style);
            for (int k = 1; k <= n; ++k) text(k, 1, "V", "L");
        } else if (w.Type == QLatin1String("2")) {
            // Type 2 frames get vertical lines DateLineOffset past the side-1 coordinate, with
            // horizontal texts on side L.
            for (int k = 2; k <= n; ++k)
                Schedule_AddDateLine(d, groups[size_t(k)],
                    Single(coord(d, 1, groups[size_t(k)].FromRound, 1, f) + double(DateLineOffset)), top, down, 0, f, 1,
                    QStringLiteral("L"), style);
            for (int k = 1; k <= n; ++k) text(k, 1, "H", "L");
        } else if (w.Type == QLatin1String("3")) {
            // Type 3 frames get two lines per block for each later date, each set inward by
            // DateLineOffset from one side's coordinate.
            for (int k = 2; k <= n; ++k) {
                const Integer r = groups[size_t(k)].FromRound;
                for (Integer b = 1; b <= across; ++b) {
                    Schedule_AddDateLine(d, groups[size_t(k)], Single(coord(d, b, r, 1, f) + double(DateLineOffset)),
                        top, down, 0, f, b, QStringLiteral("L"), style);
                    Schedule_AddDateLine(d, groups[size_t(k)], Single(coord(d, b, r, 2, f) - double(DateLineOffset)),
                        top, down, 0, f, b, QStringLiteral("R"), style);
                }
            }
            for (int k = 1; k <= n; ++k) {
                const DateGroup& g = groups[size_t(k)];
                // Groups reaching RoundsL get no side texts; instead, the last group gets one
                // centred text per block.
                if (g.ToRound >= w.RoundsL || g.FromRound >= w.RoundsL) continue;
                for (Integer b = 1; b <= across; ++b) {
                    text(k, b, "H", "L");
                    text(k, b, "H", "R");
                }
            }
            for (Integer b = 1; b <= across; ++b) text(n, b, "H", "C");
        } else {
            // Any other frame type gets lines DateLineOffset before the side-2 coordinate, with
            // texts on side R.
            for (int k = 2; k <= n; ++k)
                Schedule_AddDateLine(d, groups[size_t(k)],
                    Single(coord(d, 1, groups[size_t(k)].FromRound, 2, f) - double(DateLineOffset)), top, down, 0, f, 1,
                    QStringLiteral("R"), style);
            for (int k = 1; k <= n; ++k) text(k, 1, "H", "R");
        }
    }
}

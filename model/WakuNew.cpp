/*
 * Creates frames. Waku_Add first removes the current page's empty frames and remaps CurWaku and
 * PrevWaku through the returned map. It then grows the four parallel per-frame lists by one and
 * sizes the new frame from the printable area or from the frame marker. The first frame takes its
 * options from the settings and the document's styles; later frames copy the latest frame in state
 * "0" at level 0. Waku_New wraps Waku_Add and makes the new frame current.
 */
#include "model/WakuNew.h"
#include "model/BlockTable.h"
#include "model/ScheduleGap.h"
#include "model/Select.h"

#include <QStringList>

namespace {

constexpr Single DefaultBlockGap = 340.2f;   // 6 mm
constexpr Long White = 0xFFFFFF;

// Turns any non-zero setting into -1 and zero into 0, the same -1 for true that ScheduleShown and
// CommentsShown get below.
Integer Flag(Integer v)
{
    return v != 0 ? Integer(-1) : Integer(0);
}

// Type "3" gets two blocks down, and SepAlign is the first digit of the center setting. The "・"
// separator goes only with center 0, so center 0 gives "0" and "・", while 12 gives "1" and no
// separator.
void FirstFrameOptions(const Document& d, WakuRec& w, ScheduleRec& sch)
{
    const SvSettings& sv = d.Sv;
    w.Type = sv.Tnmtype;
    w.BlocksDown = sv.Tnmtype == "3" ? 2 : 1;
    w.BlocksAcross = 1;
    w.BlockGap = DefaultBlockGap;
    w.PrefixIndex = -1;
    w.WinnerBoxHidden = sv.VicBoxPrv;
    w.NameBoxHidden = sv.NameBoxPrv;
    w.BestBoxHidden = sv.BestBoxPrv;
    w.SepAlign = QString::number(sv.center).left(1);
    w.NameSeparator = sv.center == 0 ? QStringLiteral("・") : QString();
    w.BestLevel = 0;
    w.Placement = QString::number(sv.kinto).left(1);
    w.ShowDigits = sv.Kekka;
    w.KikenShown = Flag(sv.kiken);
    w.StrikeShown = Flag(sv.jikesi);
    w.MatchNoShown = 0;
    w.TangoGap = sv.DTango;
    w.ShiaiGap = sv.DShiai;
    w.TokutenGap = sv.DTokuten;
    w.NameGap = w.Type == "1" ? sv.DName1 : sv.DName3;
    w.SyozokuGap = sv.DSyozoku;
    w.BackColor = White;
    w.NumbersShown = Flag(sv.XNoPrv);
    w.WinLineStyle = d.VicterLine.Index;
    w.NormalLineStyle = d.NormalLine.Index;
    w.NameBoxStyle = d.NameBoxStyle.Index;
    w.WinBoxStyle = d.VicterBoxStyle.Index;
    w.BestBoxStyle = d.BestBoxStyle.Index;
    w.DetailCircle = 0;
    w.ScheduleShown = -1;
    w.Priority = "0";
    w.RightToLeft = sv.VLR;
    w.NameDir = w.Type == "1" ? "1" : "2";
    sch = ScheduleRec{};
    sch.Switch = 1;
    sch.PlacesShown = 1;
    sch.TimesShown = 1;
    sch.DateLinesShown = 1;
}

// Copies the source frame's options and schedule, with four exceptions: BestLevel starts at 3,
// ShowDigits at 111, NameGap comes from the settings by type as for the first frame, and an empty
// Priority becomes "0".
void LaterFrameOptions(const Document& d, const WakuRec& s, const ScheduleRec& sSch, WakuRec& w, ScheduleRec& sch)
{
    const SvSettings& sv = d.Sv;
    w.Type = s.Type;
    w.BlocksDown = s.BlocksDown;
    w.BlocksAcross = s.BlocksAcross;
    w.BlockGap = s.BlockGap;
    w.WinnerBoxHidden = s.WinnerBoxHidden;
    w.NameBoxHidden = s.NameBoxHidden;
    w.BestBoxHidden = s.BestBoxHidden;
    w.SepAlign = s.SepAlign;
    w.NameSeparator = s.NameSeparator;
    // 3 is a level no best-X menu item carries (they carry 1, 2, 4, ... 32).
    w.BestLevel = 3;
    w.Placement = s.Placement;
    w.ShowDigits = 111;
    w.KikenShown = s.KikenShown;
    w.StrikeShown = s.StrikeShown;
    w.MatchNoShown = s.MatchNoShown;
    w.TangoGap = s.TangoGap;
    w.ShiaiGap = s.ShiaiGap;
    Waku_SetScheduleGap(w, Waku_ScheduleGap(s));
    w.TokutenGap = s.TokutenGap;
    w.NameGap = w.Type == "1" ? sv.DName1 : sv.DName3;
    w.SyozokuGap = s.SyozokuGap;
    w.BackColor = s.BackColor;
    w.NumbersShown = s.NumbersShown;
    w.WinLineStyle = s.WinLineStyle;
    w.NormalLineStyle = s.NormalLineStyle;
    w.NameBoxStyle = s.NameBoxStyle;
    w.WinBoxStyle = s.WinBoxStyle;
    w.BestBoxStyle = s.BestBoxStyle;
    w.DetailCircle = s.DetailCircle;
    w.ScheduleShown = s.ScheduleShown;
    w.Priority = s.Priority.isEmpty() ? QStringLiteral("0") : s.Priority;
    w.RightToLeft = s.RightToLeft;
    sch = sSch;
}

}   // namespace

WakuMap Page_DeleteEmptyWaku(Document& d)
{
    // Builds a comma list such as "3,5" of the current page's frames that have no entries and no
    // comments; with none, Waku_Delete is not called and the map is empty.
    QStringList list;
    const int n = d.Counts.WakuCount;
    for (int i = 1; i <= n; ++i) {
        if (!List_Has(d.Waku, n, i)) continue;
        const WakuRec& w = d.Waku[size_t(i)];
        if (w.EntryCount == 0 && w.Page == d.CurPage && !Waku_HasComments(d, Integer(i), Integer(i)))
            list << QString::number(i);
    }
    if (list.isEmpty()) return {};
    return Waku_Delete(d, list.join(QLatin1Char(',')));
}

bool Waku_Add(Document& d, Integer page, Integer& frame, WakuMap* renumbered)
{
    // The sweep runs before the limit check, so even a refused add can remove and renumber frames,
    // which the caller sees through renumbered.
    const WakuMap map = Page_DeleteEmptyWaku(d);
    if (!map.empty()) {
        d.CurWaku = WakuMap_Apply(map, d.CurWaku);
        d.PrevWaku = WakuMap_Apply(map, d.PrevWaku);
    }
    if (renumbered) *renumbered = map;

    frame = 0;
    if (d.Counts.WakuCount < 0 || d.Counts.WakuCount >= MaxListCount) return false;
    const int n = d.Counts.WakuCount + 1;
    d.Counts.WakuCount = Integer(n);
    frame = Integer(n);
    // The four per-frame lists grow together and stay one longer than the count, with element n as
    // the new frame.
    d.Waku.resize(size_t(n) + 1);
    d.WakuMetricsList.resize(size_t(n) + 1);
    d.WakuSchedule.resize(size_t(n) + 1);
    d.WakuColumnsList.resize(size_t(n) + 1);
    d.Waku[size_t(n)] = WakuRec{};
    d.Waku[size_t(n)].State = QString();
    d.WakuMetricsList[size_t(n)] = WakuMetrics{};
    d.WakuSchedule[size_t(n)] = ScheduleRec{};
    d.WakuColumnsList[size_t(n)] = WakuColumns{};

    {
        WakuRec& w = d.Waku[size_t(n)];
        w.No = Integer(n);
        w.State = "0";
        w.Page = page;
    }

    // Rectangle: the printable area when the frame is alone on its page,
    // otherwise the frame marker as it stands (it lies on the current frame).
    int firstOnPage = 0;
    // firstOnPage equals n only when no earlier frame sits on that page. With frames 1 and 2 on
    // page 1, a new frame 3 on page 2 finds itself first and takes the printable area.
    for (int i = 1; i <= n; ++i)
        if (d.Waku[size_t(i)].Page == page) {
            firstOnPage = i;
            break;
        }
    if (firstOnPage == n) {
        Waku_RectFromShape(d, Integer(n));
    } else {
        WakuRec& w = d.Waku[size_t(n)];
        w.X = d.View.WakuMarker.Left;
        w.Y = d.View.WakuMarker.Top;
        w.Width = d.View.WakuMarker.Width;
        w.Height = d.View.WakuMarker.Height;
    }

    WakuRec& w = d.Waku[size_t(n)];
    ScheduleRec& sch = d.WakuSchedule[size_t(n)];
    w.FirstEntry = 1;
    w.VenueCount = 1;
    w.Pages = 1;
    w.CommentsShown = -1;
    w.WordsShown = -1;
    if (n == 1) {
        FirstFrameOptions(d, w, sch);
    } else {
        // Searches downward from n-1 for a frame in state "0" at level 0; frame 1 is the source
        // when none qualifies.
        int s = 1;
        for (int i = n - 1; i >= 1; --i) {
            const WakuRec& c = d.Waku[size_t(i)];
            if (c.State == "0" && c.Level == 0) {
                s = i;
                break;
            }
        }
        const WakuRec src = d.Waku[size_t(s)];
        const ScheduleRec srcSch = d.WakuSchedule[size_t(s)];
        LaterFrameOptions(d, src, srcSch, w, sch);
    }

    // Gives frame n its block-table plane and resizes the coordinate tables to the raised
    // WakuCount.
    BlockTable_CopyWaku(d, n, 0, d.BlockTable, d.BlockRows);
    Coords_Resize(d, d.Counts.WakuCount);
    return true;
}

bool Waku_New(Document& d, Integer page, WakuMap* renumbered)
{
    Integer f = 0;
    const bool added = Waku_Add(d, page, f, renumbered);
    if (!added) return false;
    d.CurWaku = f;
    // Tool windows are refreshed with "W" only when the new current frame is not frame 1.
    if (d.CurWaku > 1) ShellHooks::Call(d.Hooks.ToolWins_Refresh, QStringLiteral("W"));
    return true;
}

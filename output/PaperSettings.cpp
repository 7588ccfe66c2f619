// Paper settings: page size, orientation and margins, and their application
// to every frame of the chart.
#include "output/PaperSettings.h"

#include "layout/Relayout.h"
#include "model/Printer.h"
#include "model/Undo.h"
#include "platform/Runtime.h"
#include "output/Paper.h"
#include "output/UserPaper.h"
#include "platform/Prompts.h"
#include "model/Select.h"
#include "render/ViewSize.h"

#include <iterator>

namespace {
// The zoom rates of the View menu, lowest first.
constexpr int kRates[] = {25, 50, 75, 100, 125, 150, 175, 200};
constexpr int kRateCount = int(std::size(kRates));
}   // namespace

// Keeps a copy of the page setup to restore on unload. Calling Opt用紙向き_Click with the stored
// orientation only sets the option, because an equal orientation returns early. Boxes 1..4 take
// Margins[0..3].
void Form9Logic::Form_Load()
{
    SavedSetup = d_.PageSetup;
    Changed = false;
    PaperList_Fill(Cmb用紙);
    Cmb用紙.Text = Paper_Name(d_.PageSetup.PaperCode);
    Cmb用紙.ListIndex = Cmb用紙.FindData(d_.PageSetup.PaperCode);
    Opt用紙向き_Click(d_.PageSetup.Orientation);
    for (int i = 1; i <= 4; ++i) Txt余白[i] = rt::CStr(d_.PageSetup.Margins[size_t(i - 1)]);
}

void Form9Logic::Cmb用紙_Click(int i)
{
    if (i < 0 || i >= Cmb用紙.Count() || i >= PaperCount) return;
    Cmb用紙.Choose(i);
    PageSetupRec& ps = d_.PageSetup;
    // The last table row is the user-defined paper. The preview callback must set UserPaperSet for
    // the choice to be kept and applied at once; otherwise the box goes back to the paper saved at
    // opening.
    if (Cmb用紙.Text == PaperTable[PaperCount - 1].Name) {
        UserPaperSet = false;
        if (PreviewUserPaper) PreviewUserPaper(*this);
        if (UserPaperSet) {
            ps.PaperCode = UserPaperCode;
            Changed = true;
            Paper_Apply();
        } else {
            // back to the paper the window opened with
            Cmb用紙.Text = Paper_Name(SavedSetup.PaperCode);
            Cmb用紙.ListIndex = Cmb用紙.FindData(SavedSetup.PaperCode);
        }
        return;
    }
    const PaperRec& p = PaperTable[size_t(i)];
    ps.PaperCode = p.Code;
    // Only the page setup changes here, in twips for the chosen orientation; the chart is rescaled
    // later by Paper_Apply.
    Paper_SetOriented(p.Width, p.Height, portrait());
    ps.PaperHeight = CurPaper.Height;
    ps.PaperWidth = CurPaper.Width;
    Changed = true;
}

void Form9Logic::Opt用紙向き_Click(int index)
{
    Opt用紙向き = index;
    PageSetupRec& ps = d_.PageSetup;
    if (ps.Orientation == index) return;
    ps.Orientation = Integer(index);
    bool user = Cmb用紙.Text == PaperTable[PaperCount - 1].Name;
    if (!user && Cmb用紙.FindData(ps.PaperCode) >= 0) {
        Paper_FromCode(Cmb用紙, ps.PaperCode, true, portrait());
        ps.PaperHeight = CurPaper.Height;
        ps.PaperWidth = CurPaper.Width;
        Changed = true;
        return;
    }
    // A user page, or a paper the table does not know: its own sides are
    // put in the order of the new orientation.
    Single h0 = ps.PaperHeight;
    Paper_OrderPair(ps.PaperHeight, ps.PaperWidth, portrait());
    if (ps.PaperHeight != h0) Changed = true;
}

const QString MarginNames[5] = {
    QString(), QStringLiteral("左余白"), QStringLiteral("右余白"), QStringLiteral("上余白"), QStringLiteral("下余白")};

bool Form9Logic::CmdOK_Click()
{
    PageSetupRec& ps = d_.PageSetup;
    for (int i = 1; i <= 4; ++i) {
        QString msg;
        std::optional<double> v = rt::TryCDbl(Txt余白[i]);
        if (!v) {
            msg = QStringLiteral("数字を入力してください");
        } else {
            // Limits are checked on the value rounded half to even, but the unrounded value is
            // stored: 0.4 rounds to 0 and is refused, and 4.5 in box 4 rounds to 4 and is refused.
            double n = rt::RoundHalfEven(*v);
            if (n <= 0) msg = QStringLiteral("0より大きい数字を入力してください");
            else if (i == 4 && n < 5) msg = QStringLiteral("5より大きい数字を入力してください");
        }
        // Boxes are checked in order, so the margins of boxes before a refused one are already
        // stored; the refused box gets its stored value back and Focus names it.
        if (!msg.isEmpty()) {
            UI().MsgBox(MarginNames[i] + QStringLiteral("：") + msg, MsgButtons::OK);
            Txt余白[i] = rt::CStr(ps.Margins[size_t(i - 1)]);
            Focus = i;
            return false;
        }
        ps.Margins[size_t(i - 1)] = Single(*v);
        if (ps.Margins[size_t(i - 1)] != SavedSetup.Margins[size_t(i - 1)]) Changed = true;
    }
    Paper_Apply();
    return true;
}

void Form9Logic::Form_Unload()
{
    // Changed is still true only for edits that Paper_Apply has not applied, since applying clears
    // it and renews SavedSetup; those edits are dropped.
    if (Changed) d_.PageSetup = SavedSetup;
}

void Form9Logic::Paper_Apply()
{
    if (!Changed) return;
    Printer_SelectByName(d_, d_.PageSetup);
    ShapeRect& sh = d_.View.Shape1;
    if (d_.Counts.KindCounts[1] > 0 || d_.Counts.LineCounts[1] > 0) {
        // The old printable rectangle is kept before View_SetSize recomputes Shape1, so each frame
        // can be scaled from the old rectangle to the new one.
        const double L0 = sh.Left, T0 = sh.Top, W0 = sh.Width, H0 = sh.Height;
        View_SetSize(d_);
        Zoom_Limit();
        // With no old printable area there is nothing to scale from: the
        // frames keep their rectangles.
        if (W0 > 0 && H0 > 0) {
            const Single sx = Single(sh.Width / W0);
            const Single sy = Single(sh.Height / H0);
            const Integer page = d_.CurPage;
            for (int w = 1; w <= d_.Counts.WakuCount && size_t(w) < d_.Waku.size(); ++w) {
                WakuRec& f = d_.Waku[size_t(w)];
                d_.WakuBackup = f;
                if (size_t(w) < d_.WakuMetricsList.size()) d_.MetricsBackup = d_.WakuMetricsList[size_t(w)];
                // Example: L0 100 and W0 1000, with a new Left of 100 and a new width of 1500,
                // give sx 1.5, so X 300 becomes (300 - 100) * 1.5 + 100 = 400.
                f.X = Single((f.X - L0) * sx + sh.Left);
                f.Width = f.Width * sx;
                f.Height = f.Height * sy;
                f.Y = Single((f.Y - T0) * sy + sh.Top);
                // the layout works on the frame's own page
                d_.CurPage = f.Page;
                Waku_Relayout(d_, w);
            }
            // CurPage is restored after the loop because each relayout switches it to the page of
            // that frame.
            d_.CurPage = page;
        }
        ShellHooks::Call(d_.Hooks.Page_Redraw);
    } else {
        View_SetSize(d_);
        Zoom_Limit();
        // With both counts at index 1 zero, nothing is scaled; only the rectangle of the current
        // frame is rebuilt from the shape.
        Waku_RectFromShape(d_, d_.CurWaku);
        ShellHooks::Call(d_.Hooks.Page_Redraw);
    }
    Changed = false;
    // What was applied is what a later close of the window goes back to.
    SavedSetup = d_.PageSetup;
    Undo_Save(d_, QStringLiteral("用紙変更"));
}

void Form9Logic::Zoom_Limit()
{
    // A zoom of 0 is taken as 100. Example: PaperWidth 60000 twips at zoom 200 and 15 twips per
    // pixel gives 8000 pixels, over 7500. At 100 it is 4000, so 175 gives 7000 and is chosen,
    // provided the height also fits.
    int zoom = d_.Counts.Zoom == 0 ? 100 : d_.Counts.Zoom;
    const double limit = 7500;
    double w = d_.PageSetup.PaperWidth * zoom / 100.0 / TwipsPerPixelX;
    double h = d_.PageSetup.PaperHeight * zoom / 100.0 / TwipsPerPixelY;
    if (w <= limit && h <= limit) return;
    w /= zoom / 100.0;
    h /= zoom / 100.0;
    int p = -1;
    for (int i = 0; i < kRateCount; ++i)
        if (kRates[i] == zoom) p = i;
    // A zoom not in kRates, or already the lowest, is left as it is, and so is one for which no
    // lower rate fits.
    if (p <= 0) return;
    for (int q = p - 1; q >= 0; --q) {
        if (w * kRates[q] / 100.0 <= limit && h * kRates[q] / 100.0 <= limit) {
            d_.Counts.Zoom = Integer(kRates[q]);
            ShellHooks::Call(d_.Hooks.ZoomChecks_Set);
            return;
        }
    }
}

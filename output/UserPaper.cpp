// User-defined paper: reading the two sides and applying them.
#include "output/UserPaper.h"

#include "platform/Runtime.h"
#include "output/Paper.h"
#include "platform/Printers.h"
#include "platform/Prompts.h"

#include <cmath>

// Sets up and applies a user paper size, in mode "Y" to the document's page setup and otherwise to
// the current printer. Preview fills the sample list and loads the two boxes, keeping copies in
// OrgText; in the printer mode it also saves the printer's paper in OrgPrinter. Cancel and every
// refusal restore the boxes from OrgText, so Preview must run before the other calls. CmdOK_Click
// checks both boxes and then writes the page setup itself or hands over to PrinterSize_Set, which
// changes the printer and puts its saved paper back on failure. UserPaperSet turns true only when
// a size is accepted.
bool UserPaperSet = false;

namespace {
// Whole millimetres of a length in twips, rounded once.
int MmOfTwips(double twips)
{
    // Rounds half to even, so a quotient of 209.5 gives 210 and one of 210.5 also gives 210.
    return int(rt::RoundHalfEven(twips / Twip1mm));
}
}   // namespace

void FormBLogic::Preview(const QString& mode)
{
    UserPaperSet = false;
    PrvMode = mode;
    PaperList_Fill(Cmb用紙);
    for (int i = 1; i <= 2; ++i) {
        MaxLng[i] = 2000;
        Label[i] = QStringLiteral("<%1mm").arg(MaxLng[i]);
    }
    LabelVisible = true;
    if (PrvMode == QLatin1String("Y")) {
        // In mode "Y" box 1 holds the height and box 2 the width; the printer branch below puts
        // the width in box 1.
        TxtLng[1] = QString::number(MmOfTwips(d_.PageSetup.PaperHeight));
        TxtLng[2] = QString::number(MmOfTwips(d_.PageSetup.PaperWidth));
    } else {
        PrinterSystem& p = Printer();
        OrgPrinter = PageSetupRec{};
        OrgPrinter.PaperCode = Integer(p.PaperSize());
        OrgPrinter.PaperWidth = Single(p.Width());
        OrgPrinter.PaperHeight = Single(p.Height());
        OrgPrinter.Orientation = Integer(p.Orientation());
        TxtLng[1] = rt::Format(MmOfTwips(p.Width()), QStringLiteral("#####0#"));
        TxtLng[2] = rt::Format(MmOfTwips(p.Height()), QStringLiteral("#####0#"));
    }
    OrgText[1] = TxtLng[1];
    OrgText[2] = TxtLng[2];
}

void FormBLogic::Cmb用紙_Click(int k)
{
    // Ignores a negative k, and any k at or past the last entry of the list or of PaperTable, so
    // the last entry never loads sizes.
    if (k < 0 || k >= Cmb用紙.Count() - 1 || k >= PaperCount - 1) return;
    Cmb用紙.Choose(k);
    TxtLng[1] = rt::CStr(PaperTable[size_t(k)].Width);
    TxtLng[2] = rt::CStr(PaperTable[size_t(k)].Height);
}

void FormBLogic::CmdCancel_Click()
{
    TxtLng[1] = OrgText[1];
    TxtLng[2] = OrgText[2];
}

const QString SideNames[3] = {QString(), QStringLiteral("縦"), QStringLiteral("横")};

bool FormBLogic::CmdOK_Click()
{
    double mm[3] = {0, 0, 0};
    for (int i = 1; i <= 2; ++i) {
        QString msg;
        std::optional<double> v = rt::TryCDbl(TxtLng[i]);
        if (!v) {
            msg = QStringLiteral("数字を入力してください");
        } else {
            double n = rt::RoundHalfEven(*v);
            // Range is checked after rounding: "2000.4" becomes 2000 and passes, "2000.6" becomes
            // 2001 and is refused, and "0.4" becomes 0, which falls to the next test.
            if (n < 0 || n > MaxLng[i] || n > 32767)
                msg = QStringLiteral("0mm以上%1mm以下を入力してください").arg(MaxLng[i]);
            else if (n < 1)   // a side of 0 mm would give a page with no area
                msg = QStringLiteral("0より大きい数字を入力してください");
            mm[i] = n;
        }
        if (!msg.isEmpty()) {
            // Stops at the first refused box, so box 2 is not checked when box 1 is refused; only
            // the refused box is restored and it gets the focus.
            UI().MsgBox(SideNames[i] + QStringLiteral("：") + msg, MsgButtons::OK);
            TxtLng[i] = OrgText[i];
            Focus = i;
            return false;
        }
    }
    if (PrvMode == QLatin1String("Y")) {
        PageSetupRec& ps = d_.PageSetup;
        ps.PaperHeight = Single(mm[1] * Twip1mm);
        ps.PaperWidth = Single(mm[2] * Twip1mm);
        ps.PaperCode = UserPaperCode;
        // Portrait (1) only when the height is strictly greater; equal sides give landscape (2).
        ps.Orientation = ps.PaperHeight > ps.PaperWidth ? 1 : 2;
        if (SelectOrientation) SelectOrientation(ps.Orientation);
        UserPaperSet = true;
    } else {
        PrinterSize_Set();
    }
    return true;
}

bool FormBLogic::PrinterSize_Set()
{
    PrinterSystem& p = Printer();
    // Reads the boxes again rather than using CmdOK_Click's values; they were already checked, so
    // value_or(0) is not reached from there.
    double a = double(Single(rt::RoundHalfEven(rt::TryCDbl(TxtLng[1]).value_or(0)) * Twip1mm));
    double b = double(Single(rt::RoundHalfEven(rt::TryCDbl(TxtLng[2]).value_or(0)) * Twip1mm));
    // Portrait when box 1 is shorter than box 2; equal sides choose landscape.
    int o = a < b ? 1 : 2;
    bool ok = true;
    if (p.Orientation() != o) ok = p.SetOrientation(o);
    ok = ok && p.SetPaperSize(UserPaperCode);
    if (ok) {
        // The paper's own sides: across and down in portrait, exchanged in landscape.
        double h = p.Orientation() == 1 ? b : a;
        double w = p.Orientation() == 1 ? a : b;
        ok = p.SetHeight(std::nearbyint(h)) && p.SetWidth(std::nearbyint(w));
    }
    // Accepts when the printer reports both sides within 10 twips of the request, for example a
    // width of 11900 asked as 11906.
    ok = ok && std::fabs(p.Width() - a) <= 10 && std::fabs(p.Height() - b) <= 10;
    if (ok) {
        // The opener's orientation option is updated only when the printer's orientation differs
        // from the saved one.
        if (p.Orientation() != OrgPrinter.Orientation && SelectOrientation) SelectOrientation(p.Orientation());
        UserPaperSet = true;
        return true;
    }
    UI().MsgBox(QStringLiteral("指定のプリンターでは、設定できません"), MsgButtons::OK);
    TxtLng[1] = OrgText[1];
    TxtLng[2] = OrgText[2];
    p.SetOrientation(OrgPrinter.Orientation);
    // A user-sized original has its sides set again, exchanged for landscape in the same way as
    // the set above.
    if (OrgPrinter.PaperCode == UserPaperCode) {
        p.SetPaperSize(UserPaperCode);
        bool portrait = OrgPrinter.Orientation != 2;
        p.SetHeight(std::nearbyint(portrait ? OrgPrinter.PaperHeight : OrgPrinter.PaperWidth));
        p.SetWidth(std::nearbyint(portrait ? OrgPrinter.PaperWidth : OrgPrinter.PaperHeight));
    } else {
        p.SetPaperSize(OrgPrinter.PaperCode);
    }
    return false;
}

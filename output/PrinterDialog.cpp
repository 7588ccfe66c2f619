// Printer settings dialog logic.
#include "output/PrinterDialog.h"

#include "model/Printer.h"
#include "platform/Runtime.h"
#include "output/Paper.h"
#include "output/UserPaper.h"
#include "platform/Prompts.h"

// Splits on commas, then on hyphens, and skips empty parts, so "", "1-" and "1-2-3" pass while
// "1-a" fails; "1-2,4" checks 1, 2 and 4.
bool PageList_IsValid(const QString& list)
{
    for (const QString& item : list.split(QLatin1Char(','))) {
        if (item.isEmpty()) continue;
        for (const QString& part : item.split(QLatin1Char('-'))) {
            if (part.isEmpty()) continue;
            if (!rt::TryCDbl(part)) return false;
        }
    }
    return true;
}

bool PrtDialogLogic::PrtInfo_Get(const QString& name, PrinterInfoRec& info)
{
    return Printer().Info(name, info);
}

namespace {
// Returns the last index and replaces list only for a non-empty result: three entries give 2, one
// entry gives 0 just as none does, and with no result list keeps what it held.
int Caps_Take(std::optional<std::vector<CapsItem>> got, std::vector<CapsItem>& list)
{
    if (!got || got->empty()) return 0;
    list = std::move(*got);
    return int(list.size()) - 1;
}
}   // namespace

int PrtDialogLogic::PaperCaps_Get(const QString& device, const QString& port, std::vector<CapsItem>& list)
{
    return Caps_Take(Printer().PaperList(device, port), list);
}

int PrtDialogLogic::BinCaps_Get(const QString& device, const QString& port, std::vector<CapsItem>& list)
{
    return Caps_Take(Printer().BinList(device, port), list);
}

namespace {
// Fills a capability box; the entry whose number is `current` (the last
// such) becomes its text. A list of fewer than two entries leaves it empty.
void CapsBox_Fill(ListModel& box, int n, const std::vector<CapsItem>& list, int current)
{
    box.Enabled = false;
    box.Clear();
    if (n == 0) return;
    int chosen = -1;
    for (const CapsItem& c : list) {
        box.AddItem(c.Name, c.Code);
        if (c.Code == current) chosen = box.Count() - 1;
    }
    box.Enabled = true;
    if (chosen >= 0) box.Choose(chosen);
}
}   // namespace

void PrtDialogLogic::PaperList_Set()
{
    // Starts from the cached list. The cache is renewed only when the query gives two or more
    // entries, and the printer's current paper size picks the shown entry.
    std::vector<CapsItem> list = PaperList;
    int n = PaperCaps_Get(PrtInfo.PrinterName, PrtInfo.PortName, list);
    if (n) PaperList = list;
    CapsBox_Fill(PrtSize, n, list, Printer().PaperSize());
}

void PrtDialogLogic::BinList_Set()
{
    std::vector<CapsItem> list = BinList;
    int n = BinCaps_Get(PrtInfo.PrinterName, PrtInfo.PortName, list);
    if (n) BinList = list;
    CapsBox_Fill(CmbKyusi, n, list, Printer().PaperBin());
}

void PrtDialogLogic::Quality_Set()
{
    // A quality of 0 or more is shown as its number with the box disabled. A negative one must be
    // one of the four levels Form_Load adds (-1..-4), else the box is left as it was.
    int q = Printer().PrintQuality();
    if (q >= 0) {
        CmbQuality.Text = QString::number(q);
        CmbQuality.ListIndex = -1;
        CmbQuality.Enabled = false;
        return;
    }
    int i = CmbQuality.FindData(q);
    if (i >= 0) {
        CmbQuality.Choose(i);
        CmbQuality.Enabled = true;
    }
}

void PrtDialogLogic::Form_Load()
{
    PrinterSystem& p = Printer();
    // PrintCancel stays -1 unless OK sets it to 0. The printer setup, the document's printer name
    // and both qualities are captured before any handler can change them, and the window is
    // disabled while it is filled.
    d_.PrintCancel = -1;
    // ChgFlg is 0 when nothing has changed, 1 when something has changed since opening, and 2 when
    // the changes were accepted by OK.
    ChgFlg = 0;
    Enabled = false;
    Printer_Capture(d_, OrgPrinter);
    OrgDocPrinterName = d_.PageSetup.PrinterName;
    OrgDocQuality = d_.PageSetup.PrintQuality;
    OrgPrinterQuality = p.PrintQuality();

    PrtName.Clear();
    for (const QString& n : p.Printers()) PrtName.AddItem(n);
    PrtName.Text = p.DeviceName();
    // -1 when the current device is not among the installed printers.
    PrtName.ListIndex = int(p.Printers().indexOf(p.DeviceName()));

    PrtSize.Clear();
    PrtSize.Enabled = false;
    CmbKyusi.Clear();
    CmbKyusi.Enabled = false;
    if (PrtInfo_Get(p.DeviceName(), PrtInfo)) {
        PaperList_Set();
        SizeText = PrtSize.Text;
        BinList_Set();
    }
    // With the printer's own orientation this only sets the option, since an equal value leaves
    // ChgFlg alone; OptPrintPg_Click below works the same way for the range.
    PrtOrientation_Click(p.Orientation());

    CmbCopies.Clear();
    for (int i = 1; i <= 100; ++i) CmbCopies.AddItem(QString::number(i), i);
    CmbCopies.Text = QString::number(d_.PrintCopies);
    // A copy count outside 1..100 leaves no item selected.
    CmbCopies.ListIndex = CmbCopies.FindData(d_.PrintCopies);

    OptPrintPg_Click(d_.PrintRangeOpt);

    CmbQuality.Clear();
    CmbQuality.AddItem(QStringLiteral("簡易印刷"), -1);
    CmbQuality.AddItem(QStringLiteral("低品位"), -2);
    CmbQuality.AddItem(QStringLiteral("中品位"), -3);
    CmbQuality.AddItem(QStringLiteral("高品位"), -4);
    Quality_Set();

    OptColor_Click(d_.PrintColorOpt);
    OutPage.clear();
    Enabled = true;
}

void PrtDialogLogic::PrtName_Click(const QString& name)
{
    PrinterSystem& p = Printer();
    PrtName.Text = name;
    if (name == p.DeviceName()) return;
    // Only an installed printer of exactly that name is taken.
    if (!p.Printers().contains(name)) return;
    Enabled = false;
    // The system printer is switched at once; ChgFlg 1 makes Form_Unload put the original back
    // unless OK follows.
    d_.PageSetup.PrinterName = name;
    Printer_SelectByName(d_, d_.PageSetup);
    if (PrtInfo_Get(name, PrtInfo)) {
        PaperList_Set();
        SizeText = PrtSize.Text;
        BinList_Set();
    }
    // Orientation is read into the option directly, not through PrtOrientation_Click, so the
    // printer is not set again.
    PrtOrientation = p.Orientation();
    Quality_Set();
    OptColor = d_.PrintColorOpt;
    ChgFlg = 1;
    Enabled = true;
}

void PrtDialogLogic::PrtSize_Click(int i)
{
    if (i < 0 || i >= PrtSize.Count()) return;
    PrinterSystem& p = Printer();
    int c = PrtSize.ItemData[size_t(i)];
    PrtSize.Choose(i);
    // Choosing the user paper opens the preview. When the preview sets UserPaperSet, the dialog is
    // accepted at once through CmdOK_Click, which can still refuse an invalid page list. Otherwise
    // the box returns to SizeText, the last size taken.
    if (c == UserPaperCode) {
        if (PreviewUserPaper) PreviewUserPaper(*this);
        else UserPaperSet = false;
        if (UserPaperSet) {
            ChgFlg = 1;
            SizeText = PrtSize.Text;
            CmdOK_Click();
        } else {
            PrtSize.Text = SizeText;
            PrtSize.ListIndex = int(PrtSize.Items.indexOf(SizeText));
        }
        return;
    }
    if (p.PaperSize() != c) {
        p.SetPaperSize(c);
        ChgFlg = 1;
        SizeText = PrtSize.Text;
    }
}

void PrtDialogLogic::CmbKyusi_Click(int i)
{
    if (i < 0 || i >= CmbKyusi.Count()) return;
    CmbKyusi.Choose(i);
    int c = CmbKyusi.ItemData[size_t(i)];
    if (Printer().PaperBin() != c) {
        ChgFlg = 1;
        Printer().SetPaperBin(c);
    }
}

void PrtDialogLogic::PrtOrientation_Click(int index)
{
    PrtOrientation = index;
    if (Printer().Orientation() != index) {
        Printer().SetOrientation(index);
        ChgFlg = 1;
    }
}

void PrtDialogLogic::CmbQuality_Click(int i)
{
    if (i < 0 || i >= CmbQuality.Count()) return;
    CmbQuality.Choose(i);
    PrinterSystem& p = Printer();
    int c = CmbQuality.ItemData[size_t(i)];
    if (p.PrintQuality() != c) {
        p.SetPrintQuality(c);
        // The document takes the quality read back from the printer after setting it.
        d_.PageSetup.PrintQuality = Integer(p.PrintQuality());
        ChgFlg = 1;
    }
}

void PrtDialogLogic::CmbCopies_Click(int i)
{
    if (i < 0 || i >= CmbCopies.Count()) return;
    CmbCopies.Choose(i);
    // The count is read from the text of the chosen item, not from its data.
    int n = int(rt::Val(CmbCopies.Text));
    if (n != d_.PrintCopies) {
        ChgFlg = 1;
        d_.PrintCopies = Integer(n);
    }
}

void PrtDialogLogic::OptPrintPg_Click(int index)
{
    OptPrintPg = index;
    if (d_.PrintRangeOpt != index) {
        ChgFlg = 1;
        d_.PrintRangeOpt = Integer(index);
    }
    // Choosing all pages drops any typed page list.
    if (index == 1) OutPage.clear();
}

void PrtDialogLogic::OutPage_Change(const QString& text)
{
    OutPage = text;
    // Typing a list selects option 2; clearing the text changes no option.
    if (!OutPage.isEmpty()) OptPrintPg_Click(2);
}

void PrtDialogLogic::OptColor_Click(int index)
{
    OptColor = index;
    // The colour choice goes to the document without setting ChgFlg, and Form_Unload does not put
    // it back.
    d_.PrintColorOpt = Integer(index);
}

void PrtDialogLogic::CmdDetail_Click()
{
    if (OpenProperties) OpenProperties(Printer().DeviceName());
    // Set whether or not the properties window changed anything.
    ChgFlg = 1;
}

bool PrtDialogLogic::CmdOK_Click()
{
    // A typed list wins. With no list and option 2, the current page is used (CurPage 3 gives
    // "3"); with option 1, PrintPages stays empty.
    d_.PrintPages.clear();
    if (!OutPage.isEmpty()) {
        if (!PageList_IsValid(OutPage)) {
            UI().MsgBox(QStringLiteral("出力ﾍﾟｰｼﾞの指定がおかしい？"), MsgButtons::OK);
            OutPageFocus = true;
            return false;
        }
        d_.PrintPages = OutPage;
    } else if (OptPrintPg == 2) {
        d_.PrintPages = QString::number(d_.CurPage);
    }
    // ChgFlg 1 becomes 2 so that Form_Unload keeps the changes; 0 stays 0.
    if (ChgFlg == 1) ChgFlg = 2;
    d_.PrintCancel = 0;
    Closed = true;
    return true;
}

void PrtDialogLogic::Form_Unload()
{
    // Restores only when ChgFlg is 1, that is, when changes were made and OK was not pressed.
    if (ChgFlg != 1) return;
    // Closed without OK: the printer of the opening with its paper, and the
    // document's own printer name and quality, come back.
    Printer_SelectByName(d_, OrgPrinter);
    d_.PageSetup.PrinterName = OrgDocPrinterName;
    d_.PageSetup.PrintQuality = OrgDocQuality;
    if (Printer().PrintQuality() != OrgPrinterQuality) Printer().SetPrintQuality(OrgPrinterQuality);
}

#include "app/PrintCommands.h"

#include "model/Printer.h"
#include "platform/PainterSurface_qt.h"
#include "platform/Printers.h"
#include "platform/Prompts.h"
#include "render/Redraw.h"

namespace {

void show(const PrintActions& a)
{
    if (a.ShowPrtDialog) a.ShowPrtDialog();
}

void print(Document& d, const PrintActions& a)
{
    if (a.Print) a.Print();
    else Pages_PrintOnPrinter(d);
}

// A question answered Yes; No is the default button unless yesDefault.
bool yes(const QString& text, bool yesDefault = false)
{
    return UI().MsgBox(text, yesDefault ? MsgButtons::YesNo : MsgButtons::YesNoDefaultNo) == MsgResult::Yes;
}

} // namespace

int Pages_PrintOnPrinter(Document& d)
{
    QPrinter* device = Printer().Device();
    if (!device) return 0;
    PainterSurface surface(device);
    return Pages_Print(d, surface);
}

void CmdPrint_Click(Document& d, const PrintActions& a)
{
    show(a);
    for (;;) {
        if (d.PrintCancel != 0) return;
        PrinterSystem& p = Printer();
        const PageSetupRec& ps = d.PageSetup;
        if (p.PaperSize() != ps.PaperCode) {
            if (yes(QStringLiteral("メイン画面で設定した用紙サイズ と プリンターの用紙サイズが違っていますが、よろしいですか？")))
                break;
            show(a);
            continue;
        }
        if (p.Orientation() != ps.Orientation) {
            if (yes(QStringLiteral("プリンターの印刷向きが違っていますが、よろしいですか？"))) break;
            show(a);
            continue;
        }
        if (p.PaperSize() == 256 && (ps.PaperHeight - 10 > p.Height() || ps.PaperWidth - 10 > p.Width())) {
            if (!yes(QStringLiteral("プリンターの用紙サイズ が小さいようです。設定し直しますか？"), true)) return;
            show(a);
            continue;
        }
        break;
    }
    print(d, a);
}

void CmdPrint2_Click(Document& d, const PrintActions& a)
{
    Printer_SelectByName(d, d.PageSetup);
    CmdPrint_Click(d, a);
}

void プリンターの設定_Click(Document& d, const PrintActions& a)
{
    Printer_SelectByName(d, d.PageSetup);
    show(a);
    if (d.PrintCancel == 0 && yes(QStringLiteral("印刷しますか?"))) print(d, a);
}

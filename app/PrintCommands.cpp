/*
 * Runs the print commands over a Document. Each command shows the printer dialog through
 * PrintActions and checks the printer against d.PageSetup. It then prints through the Print action
 * or, when that action is empty, through Pages_PrintOnPrinter. Pages_PrintOnPrinter gets the
 * selected pages and asks for a PDF path when the printer writes to a file. It then paints the
 * pages on the printer's device through a PainterSurface and reports the outcome in message boxes.
 * A nonzero d.PrintCancel, as the dialog leaves it, stops a command before it prints.
 */
#include "app/PrintCommands.h"

#include "model/Printer.h"
#include "model/Utils.h"
#include "platform/PainterSurface_qt.h"
#include "platform/Printers.h"
#include "platform/Prompts.h"
#include "render/Redraw.h"

#include <QFileInfo>
#include <QPrinter>

#include <algorithm>

const QString PdfDialogTitle = QStringLiteral("PDFファイルに出力");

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

}   // namespace

QString PdfPath_Proposed(const Document& d)
{
    const QString tmt = d.Sv.FilePath[1];
    if (tmt.isEmpty()) return QString();
    return Path_Join(Path_Folder(tmt), Path_BaseName(tmt) + QStringLiteral(".pdf"));
}

QString PrintJob_Title(const Document& d)
{
    const QString tmt = d.Sv.FilePath[1];
    return tmt.isEmpty() ? AppTitle : Path_BaseName(tmt);
}

int Pages_PrintOnPrinter(Document& d)
{
    PrinterSystem& p = Printer();
    const std::vector<bool> pages = Print_SelectPages(d);
    // A selection with no true entry, or a copy count below 1, ends here with 0.
    if (std::find(pages.begin(), pages.end(), true) == pages.end() || d.PrintCopies < 1) {
        UI().MsgBox(QStringLiteral("印刷するページがありません。"), MsgButtons::OK);
        return 0;
    }
    QString pdf;
    if (p.PrintsToFile()) {
        FileDialogRequest req;
        req.Title = PdfDialogTitle;
        req.Filter = QStringLiteral("PDF|*.pdf");
        req.InitialPath = PdfPath_Proposed(d);
        req.SuffixFromFilter = true;
        const std::optional<QString> name = UI().SaveFile(req);
        // A cancelled file dialog or an empty name returns 0 without any message.
        if (!name || name->isEmpty()) return 0;
        pdf = *name;
        p.SetOutputFile(pdf);
    }
    // The failure text is built once, so a missing PDF folder and a job that never starts give the
    // same message.
    const QString cannot = pdf.isEmpty() ? QStringLiteral("印刷を開始できません。\rプリンター: %1").arg(p.DeviceName())
                                         : QStringLiteral("PDFファイルを書き込めません。\r%1").arg(pdf);
    // A PDF whose folder is missing cannot be written: said before the job starts.
    QPrinter* device = pdf.isEmpty() || QFileInfo(QFileInfo(pdf).absolutePath()).isDir() ? p.Device() : nullptr;
    if (!device) {
        UI().MsgBox(cannot, MsgButtons::OK);
        return 0;
    }
    // The job (and a PDF) carries the document's name and the program's.
    device->setDocName(PrintJob_Title(d));
    device->setCreator(AppTitle);
    int printed = 0;
    {
        PainterSurface surface(device);
        printed = Pages_Print(d, surface);
    }
    if (printed == PrintNotStarted) {
        UI().MsgBox(cannot, MsgButtons::OK);
        return 0;
    }
    if (!pdf.isEmpty())
        UI().MsgBox(
            QStringLiteral("PDFファイルに出力しました（%1 ページ）。\r%2").arg(printed).arg(pdf), MsgButtons::OK);
    return printed;
}

void CmdPrint_Click(Document& d, const PrintActions& a)
{
    show(a);
    // Each check answered No shows the dialog again and restarts from the top, so a printer
    // changed there is checked afresh. A Yes to the paper or orientation question prints at once,
    // without the later checks.
    for (;;) {
        if (d.PrintCancel != 0) return;
        PrinterSystem& p = Printer();
        const PageSetupRec& ps = d.PageSetup;
        if (p.PaperSize() != ps.PaperCode) {
            if (yes(QStringLiteral(
                    "メイン画面で設定した用紙サイズ と プリンターの用紙サイズが違っていますが、よろしいですか？")))
                break;
            show(a);
            continue;
        }
        if (p.Orientation() != ps.Orientation) {
            if (yes(QStringLiteral("プリンターの印刷向きが違っていますが、よろしいですか？"))) break;
            show(a);
            continue;
        }
        // Only printer paper code 256 gets the size test. With PaperHeight 3000 and a printer
        // height of 2980, 3000 - 10 = 2990 exceeds 2980 and the question is asked. No there
        // returns without printing.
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
    // The document's printer is selected first, so the checks compare against it.
    Printer_SelectByName(d, d.PageSetup);
    CmdPrint_Click(d, a);
}

void プリンターの設定_Click(Document& d, const PrintActions& a)
{
    Printer_SelectByName(d, d.PageSetup);
    show(a);
    if (d.PrintCancel == 0 && yes(QStringLiteral("印刷しますか?"))) print(d, a);
}

// The print commands of the main window: print from the menu (with the
// paper and orientation checks), from the toolbar (after switching to the
// document's printer), and the printer set-up; and printing the selected
// pages on the current printer.
#pragma once

#include "model/Document.h"

#include <QString>
#include <functional>

// How the commands reach the windows: ShowPrtDialog shows the printer dialog
// modally (it leaves d.PrintCancel 0 on OK); Print prints the selected pages.
struct PrintActions {
    std::function<void()> ShowPrtDialog;
    std::function<void()> Print;
};

// The title of the dialog that asks where the PDF goes.
extern const QString PdfDialogTitle;   // "PDFファイルに出力"

// The PDF file first offered: the tournament file's folder and base name
// with ".pdf"; "" while the document has no file.
QString PdfPath_Proposed(const Document& d);

// The name a print job and a PDF carry as their title: the tournament
// file's base name, the program's title while the document has no file.
QString PrintJob_Title(const Document& d);

// Prints the pages the print settings select on the current printer's
// device; the number of printer pages sent. No page to print is said. The
// print-to-PDF printer first asks where the file goes (cancel prints
// nothing) and afterwards says where it went. A printer or file that cannot
// start the job stops it at once with a message; 0 then.
int Pages_PrintOnPrinter(Document& d);

// The print menu command: the printer dialog, the checks of the printer's
// paper and orientation against the document's (No shows the dialog again),
// then printing.
void CmdPrint_Click(Document& d, const PrintActions& a);
// The print button: the document's printer and settings first, then as the menu.
void CmdPrint2_Click(Document& d, const PrintActions& a);
// The printer set-up command: the document's printer, the dialog, and on OK
// the question whether to print now.
void プリンターの設定_Click(Document& d, const PrintActions& a);

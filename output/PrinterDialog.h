// The printer settings dialog's logic: the printer, its paper, paper source,
// orientation and quality, applied to the current printer at once; copies,
// pages and colour left in the document's print options; a dialog closed
// without OK puts the printer (and the document's printer name and quality)
// back. The window PrtDialog is a thin shell over it.
#pragma once

#include "model/Document.h"
#include "output/ListModel.h"
#include "platform/Printers.h"

#include <functional>

class PrtDialogLogic {
public:
    explicit PrtDialogLogic(Document& d) : d_(d) {}

    // ---- state of one opening ----
    PageSetupRec OrgPrinter;
    PrinterInfoRec PrtInfo;
    std::vector<CapsItem> PaperList;
    std::vector<CapsItem> BinList;
    QString SizeText;
    int ChgFlg = 0;
    // The document's printer name and quality at opening, put back on cancel.
    QString OrgDocPrinterName;
    Integer OrgDocQuality = 0;
    int OrgPrinterQuality = 0;

    // ---- controls ----
    ListModel PrtName, PrtSize, CmbKyusi, CmbQuality, CmbCopies;
    int PrtOrientation = 0;   // 1 portrait, 2 landscape
    int OptPrintPg = 0;       // 1 all pages, 2 the shown page or a list
    QString OutPage;
    int OptColor = 0;   // 1 monochrome, 2 colour
    bool Enabled = true;
    bool OutPageFocus = false;
    bool Closed = false;   // OK accepted: the window unloads

    // Shows the user-paper window in mode "P" (sets UserPaperSet).
    std::function<void(PrtDialogLogic&)> PreviewUserPaper;
    // Opens the printer's own properties, modal to the dialog.
    std::function<void(const QString& device)> OpenProperties;

    // ---- printer queries ----
    bool PrtInfo_Get(const QString& name, PrinterInfoRec& info);
    // The last index of the list (0 for none and for a single entry).
    int PaperCaps_Get(const QString& device, const QString& port, std::vector<CapsItem>& list);
    int BinCaps_Get(const QString& device, const QString& port, std::vector<CapsItem>& list);

    void PaperList_Set();
    void BinList_Set();
    void Quality_Set();

    // ---- handlers ----
    void Form_Load();
    void PrtName_Click(const QString& name);
    void PrtSize_Click(int i);
    void CmbKyusi_Click(int i);
    void PrtOrientation_Click(int index);
    void CmbQuality_Click(int i);
    void CmbCopies_Click(int i);
    void OptPrintPg_Click(int index);
    void OutPage_Change(const QString& text);
    void OptColor_Click(int index);
    void CmdDetail_Click();
    // True when the page list was accepted and the window closes.
    bool CmdOK_Click();
    void Form_Unload();

private:
    Document& d_;
};

// True when every non-empty part of a page list ("1-2,4") reads as a number.
bool PageList_IsValid(const QString& list);

// The machine's printers through QPrinter, QPrinterInfo and CUPS, and the
// table between the Windows paper numbers that documents store and QPageSize.
// Where no printer is installed, a print-to-PDF pseudo printer stands in.
#pragma once

#include "platform/Printers.h"

#include <QPageSize>
#include <QPrinter>
#include <memory>

// The page size of a stored paper number; nullopt for 256 (user-defined)
// and for numbers the program does not know.
std::optional<QPageSize::PageSizeId> PageSizeFromPaperCode(int code);
// The paper number of a page size; 0 when it has none.
int PaperCodeFromPageSize(QPageSize::PageSizeId id);

class QtPrinters : public PrinterSystem {
public:
    QtPrinters();
    ~QtPrinters() override;

    // The name of the pseudo printer that writes PDF files.
    static const QString PdfPrinterName;
    // The file the PDF pseudo printer writes (none until one is named).
    QString PdfOutputPath;

    QStringList Printers() const override;
    bool SelectPrinter(const QString& name) override;
    QString DeviceName() const override { return current_; }
    int PaperSize() const override { return paperSize_; }
    bool SetPaperSize(int code) override;
    int Orientation() const override { return orientation_; }
    bool SetOrientation(int orientation) override;
    int PaperBin() const override { return bin_; }
    bool SetPaperBin(int bin) override;
    int PrintQuality() const override { return quality_; }
    bool SetPrintQuality(int quality) override;
    int ColorMode() const override { return colorMode_; }
    bool SetColorMode(int mode) override;
    double Width() const override;
    bool SetWidth(double twips) override;
    double Height() const override;
    bool SetHeight(double twips) override;
    bool Info(const QString& name, PrinterInfoRec& info) override;
    std::optional<std::vector<CapsItem>> PaperList(const QString& device, const QString& port) override;
    std::optional<std::vector<CapsItem>> BinList(const QString& device, const QString& port) override;
    void ShowProperties(const QString& device, QWidget* owner) override;
    bool PrintsToFile() const override { return isPdf(); }
    void SetOutputFile(const QString& path) override { PdfOutputPath = path; }
    QPrinter* Device() override;

private:
    bool isPdf() const { return current_ == PdfPrinterName; }
    QPageSize pageSizeOf(int code) const;
    void takeDefaults();
    void applyToPrinter();

    std::unique_ptr<QPrinter> printer_;
    QString current_;
    int paperSize_ = PaperCode::A4;
    int orientation_ = 1;
    int bin_ = 0;
    int quality_ = -4;
    int colorMode_ = 2;
    double userW_ = 11906, userH_ = 16838;                // own sides of the user size, twips
    std::vector<std::pair<int, QPageSize>> extraSizes_;   // driver papers without a Windows number
    std::vector<std::pair<int, QString>> binKeys_;        // paper source number -> CUPS keyword
};

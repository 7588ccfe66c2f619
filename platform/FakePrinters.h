// A printer system held in memory for tests (and as the stand-in before the
// program installs the real one): printers with their papers, sources, port
// and quality, rules for what a printer refuses, and a record of the calls
// that would open the printer's own properties.
#pragma once

#include "platform/Printers.h"

#include <functional>

struct FakePrinterDef {
    QString Name;
    QString Port = QStringLiteral("usb://fake");
    std::vector<CapsItem> Papers;   // empty: the printer reports none
    std::vector<CapsItem> Bins;
    bool Readable = true;          // false: its record cannot be read
    bool AcceptsUserSize = true;   // false: a user-defined size is refused
    double MaxUserTwips = 2000 * 56.7;
    bool AcceptsQuality = true;
    // current settings
    int PaperSize = 9;
    int Orientation = 1;
    int PaperBin = 0;
    int PrintQuality = -4;
    int ColorMode = 2;
    double UserWidth = 11906, UserHeight = 16838;   // portrait sides of the user size
};

class FakePrinters : public PrinterSystem {
public:
    FakePrinters() = default;
    // Adds a printer (the first one added becomes current); returns it for set-up.
    FakePrinterDef& Add(const QString& name);
    FakePrinterDef* Find(const QString& name);
    FakePrinterDef* Current();
    void Remove(const QString& name);

    // Names passed to ShowProperties, in order.
    QStringList PropertiesShown;
    // Called inside ShowProperties (a test may change the printer there).
    std::function<void(FakePrinterDef&)> OnProperties;

    QStringList Printers() const override;
    bool SelectPrinter(const QString& name) override;
    QString DeviceName() const override;
    int PaperSize() const override;
    bool SetPaperSize(int code) override;
    int Orientation() const override;
    bool SetOrientation(int orientation) override;
    int PaperBin() const override;
    bool SetPaperBin(int bin) override;
    int PrintQuality() const override;
    bool SetPrintQuality(int quality) override;
    int ColorMode() const override;
    bool SetColorMode(int mode) override;
    double Width() const override;
    bool SetWidth(double twips) override;
    double Height() const override;
    bool SetHeight(double twips) override;
    bool Info(const QString& name, PrinterInfoRec& info) override;
    std::optional<std::vector<CapsItem>> PaperList(const QString& device, const QString& port) override;
    std::optional<std::vector<CapsItem>> BinList(const QString& device, const QString& port) override;
    void ShowProperties(const QString& device, QWidget* owner) override;
    QPrinter* Device() override { return nullptr; }

    // Portrait sides in twips of the table papers the fake knows.
    static bool PaperSides(int code, double& w, double& h);

private:
    std::vector<FakePrinterDef> list_;
    int cur_ = -1;
    const FakePrinterDef* cur() const { return cur_ >= 0 && cur_ < int(list_.size()) ? &list_[size_t(cur_)] : nullptr; }
};

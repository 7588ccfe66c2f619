// The printers of the machine as the program sees them: the installed printers,
// the current printer with the properties a document's page header is matched
// against (device, paper number, orientation, paper source, quality, size in
// twips, colour mode), and the queries of the printer dialog (port, paper and
// paper-source lists, the printer's own properties). The Qt implementation
// (Printers_qt) sits on QPrinter, QPrinterInfo and CUPS; tests use FakePrinters.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;
class QPrinter;

// One entry of a printer's paper or paper-source list: the number the
// program stores for it (Windows paper and bin numbers) and its display name.
struct CapsItem {
    int16_t Code = 0;
    QString Name;
};

// What the print system tells about one printer. Only the printer name and
// the port are read by the program; the rest is carried along.
struct PrinterInfoRec {
    QString ServerName, PrinterName, ShareName, PortName, DriverName, Comment, Location, SepFile, PrintProcessor,
        Datatype, Parameters;
    int32_t Attributes = 0, Priority = 0, DefaultPriority = 0, StartTime = 0, UntilTime = 0, Status = 0, Jobs = 0,
            AveragePPM = 0;
};

// Paper numbers and other codes the printer properties use.
namespace PaperCode {
constexpr int A3 = 8, A4 = 9, A5 = 11, B4 = 12, B5 = 13, Postcard = 43, User = 256;
}
// Print qualities below 0 are grades (draft -1 .. high -4); 0 or more are dots per inch.
// Colour modes: 1 monochrome, 2 colour. Orientation: 1 portrait, 2 landscape.

class PrinterSystem {
public:
    virtual ~PrinterSystem() = default;

    // Device names of the installed printers, in the print system's order.
    // Where no printer is installed this holds the print-to-PDF pseudo printer.
    virtual QStringList Printers() const = 0;
    // Makes the installed printer of exactly this name current. Returns false
    // and changes nothing when no installed printer has that name.
    virtual bool SelectPrinter(const QString& name) = 0;

    // ---- the current printer ----
    // Each setter returns false when the printer refuses the value; the
    // property then keeps its previous value.
    virtual QString DeviceName() const = 0;
    virtual int PaperSize() const = 0;   // Windows paper number, 256 user-defined
    virtual bool SetPaperSize(int code) = 0;
    virtual int Orientation() const = 0;
    virtual bool SetOrientation(int orientation) = 0;
    virtual int PaperBin() const = 0;   // paper source number, 0 when none
    virtual bool SetPaperBin(int bin) = 0;
    virtual int PrintQuality() const = 0;
    virtual bool SetPrintQuality(int quality) = 0;
    virtual int ColorMode() const = 0;
    virtual bool SetColorMode(int mode) = 0;
    // Width and Height read the paper as laid out for the current orientation,
    // in twips. SetWidth and SetHeight give the paper's own sides (its width
    // and length as it lies in portrait), so on a landscape page SetHeight
    // changes what Width reads. They are taken only while the paper number is
    // 256 (user-defined).
    virtual double Width() const = 0;
    virtual bool SetWidth(double twips) = 0;
    virtual double Height() const = 0;
    virtual bool SetHeight(double twips) = 0;

    // ---- queries of the printer dialog ----
    // Fills info for the installed printer of that name; false (info untouched)
    // when there is none or it cannot be read.
    virtual bool Info(const QString& name, PrinterInfoRec& info) = 0;
    // The printer's papers / paper sources in the driver's order; nullopt when
    // the printer cannot be asked.
    virtual std::optional<std::vector<CapsItem>> PaperList(const QString& device, const QString& port) = 0;
    virtual std::optional<std::vector<CapsItem>> BinList(const QString& device, const QString& port) = 0;
    // The printer's own properties, modal to owner; returns when it closes.
    virtual void ShowProperties(const QString& device, QWidget* owner) = 0;

    // ---- printing ----
    // True when the current printer writes a file (the print-to-PDF pseudo
    // printer): the caller names the file with SetOutputFile before Device.
    virtual bool PrintsToFile() const { return false; }
    virtual void SetOutputFile(const QString& path) { (void)path; }
    // The device that prints on the current printer with its current settings
    // (for the print-to-PDF pseudo printer the file named last; a device
    // without a file cannot begin); null when there is none.
    virtual QPrinter* Device() = 0;
};

// The current printer system (the Qt one in the program, a fake in tests).
// Never null: before one is set, a system with no printer at all answers.
PrinterSystem& Printer();
void SetPrinterSystem(PrinterSystem* p);

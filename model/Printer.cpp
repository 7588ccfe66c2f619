/*
 * Moves printer settings between the current system printer and a page setup record. Capture
 * copies what the printer reports into the record, and selection applies a record back to the
 * printer. Both return at once while d.HasPrinter is 0.
 */
#include "model/Printer.h"

#include "platform/Printers.h"

#include <cmath>

void Printer_Capture(const Document& d, PageSetupRec& rec)
{
    if (d.HasPrinter == 0) return;
    PrinterSystem& p = Printer();
    // A printer with no device name leaves every field of rec unchanged.
    if (p.DeviceName().isEmpty()) return;
    rec.PrinterName = p.DeviceName();
    rec.PaperBin = Integer(p.PaperBin());
    rec.Orientation = Integer(p.Orientation());
    rec.PaperCode = Integer(p.PaperSize());
    rec.PaperHeight = Single(p.Height());
    rec.PaperWidth = Single(p.Width());
}

void Printer_SelectByName(const Document& d, const PageSetupRec& rec)
{
    if (d.HasPrinter == 0) return;
    PrinterSystem& p = Printer();
    if (p.DeviceName() != rec.PrinterName) {
        // The match must be exact. When no name matches, the current printer stays selected.
        for (const QString& name : p.Printers())
            if (name == rec.PrinterName) p.SelectPrinter(name);
    }
    // A record with no paper code or no orientation stops after choosing the printer, and the
    // printer keeps its own settings.
    if (rec.PaperCode == 0 || rec.Orientation == 0) return;
    if (rec.PaperBin != 0 && rec.PaperBin != p.PaperBin()) p.SetPaperBin(rec.PaperBin);
    // The orientation is set before the paper size, so the user-defined check below reads the
    // orientation just applied.
    if (rec.Orientation != p.Orientation()) p.SetOrientation(rec.Orientation);
    if (rec.PaperCode != p.PaperSize()) p.SetPaperSize(rec.PaperCode);
    if (rec.PrintQuality != 0 && rec.PrintQuality != p.PrintQuality()) p.SetPrintQuality(rec.PrintQuality);
    if (p.PaperSize() == 256) {
        // Whole twips, halves to the even number; the height first.
        const bool portrait = p.Orientation() == 1;
        // The record's sides are assigned by orientation. Example: height 16838 and width 11906 in
        // landscape set the height to 11906 and the width to 16838.
        p.SetHeight(std::nearbyint(double(portrait ? rec.PaperHeight : rec.PaperWidth)));
        p.SetWidth(std::nearbyint(double(portrait ? rec.PaperWidth : rec.PaperHeight)));
    }
}

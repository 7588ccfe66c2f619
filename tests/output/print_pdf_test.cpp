// Printing through the print-to-PDF printer when no printer is installed.
#include "platform/PainterSurface_qt.h"
#include "platform/Printers_qt.h"
#include "render/Redraw.h"

#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PrintToPdf, ATwoPageDocumentGivesATwoPagePdf)
{
    // QtPrinters offers the print-to-PDF printer only when no real printer is installed, so the
    // test cannot run otherwise.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed; the PDF pseudo printer is not offered";
    QTemporaryDir dir;
    QtPrinters qp;
    SetPrinterSystem(&qp);
    qp.PdfOutputPath = dir.filePath("chart.pdf");
    Document d;
    d.PageSetup.PaperWidth = 11904;
    d.PageSetup.PaperHeight = 16836;
    d.Counts.PageCount = 2;
    // Option 1 is the "all pages" choice, so both pages are printed.
    d.PrintRangeOpt = 1;
    {
        // This block ends the surface's life before the printer system is reset and the PDF is
        // read.
        PainterSurface surface(Printer().Device());
        EXPECT_EQ(Pages_Print(d, surface), 2);
    }
    SetPrinterSystem(nullptr);
    QFile f(qp.PdfOutputPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Each page object is counted once, whatever character follows "/Type /Page". The "/Type
    // /Pages" tree node is not matched, because its next character is "s".
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
}

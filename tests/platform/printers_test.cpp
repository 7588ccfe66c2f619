// The printer layer: paper numbers against page sizes, the print-to-PDF
// pseudo printer, and the in-memory printers the dialogs are tested with.
#include "platform/FakePrinters.h"
#include "platform/Printers_qt.h"

#include <QFile>
#include <QPainter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Checks each listed paper code in both directions, code to page size and page size back to code.
// It also compares the page size's millimetre dimensions with the table within 1 mm, so a code
// mapped to a neighbouring size, such as ISO B5 instead of JisB5, fails.
TEST(PaperCodes, EveryTablePaperHasItsPageSize)
{
    struct Case {
        int code;
        QPageSize::PageSizeId id;
        double wmm, hmm;
    };
    const Case cases[] = {
        {8, QPageSize::A3, 297, 420},
        {9, QPageSize::A4, 210, 297},
        {11, QPageSize::A5, 148, 210},
        {12, QPageSize::B4, 250, 353},
        {13, QPageSize::JisB5, 182, 257},
        {43, QPageSize::Postcard, 100, 148},
    };
    for (const auto& c : cases) {
        auto id = PageSizeFromPaperCode(c.code);
        ASSERT_TRUE(id.has_value()) << c.code;
        EXPECT_EQ(*id, c.id) << c.code;
        EXPECT_EQ(PaperCodeFromPageSize(c.id), c.code);
        QSizeF mm = QPageSize(*id).size(QPageSize::Millimeter);
        EXPECT_NEAR(mm.width(), c.wmm, 1.0) << c.code;
        EXPECT_NEAR(mm.height(), c.hmm, 1.0) << c.code;
    }
    // Outside the table both directions answer "none". The user-defined code and 0 give an empty
    // optional, and JisB4, which has no code, gives 0.
    EXPECT_FALSE(PageSizeFromPaperCode(PaperCode::User).has_value());
    EXPECT_FALSE(PageSizeFromPaperCode(0).has_value());
    EXPECT_EQ(PaperCodeFromPageSize(QPageSize::JisB4), 0);
}

TEST(FakePrinters, SelectsOnlyExactNamesAndUserSizesFollowOrientation)
{
    FakePrinters fp;
    fp.Add("Office");
    fp.Add("Lab");
    // Selection is exact in case and spacing: "office" and "Lab " are refused. The first printer
    // added, "Office", stays selected.
    EXPECT_FALSE(fp.SelectPrinter("office"));
    EXPECT_FALSE(fp.SelectPrinter("Lab "));
    EXPECT_EQ(fp.DeviceName(), "Office");
    EXPECT_TRUE(fp.SelectPrinter("Lab"));
    EXPECT_EQ(fp.DeviceName(), "Lab");

    // Setting the sides needs the user-defined paper; they are the paper's own
    // sides, read back as laid out.
    EXPECT_FALSE(fp.SetWidth(15000));
    // The sides are given as the paper's own, height 20000 and width 15000. With orientation 2
    // they read back swapped, 20000 across. Going back to orientation 1 returns them as set.
    ASSERT_TRUE(fp.SetPaperSize(PaperCode::User));
    ASSERT_TRUE(fp.SetOrientation(2));
    fp.SetHeight(20000);
    fp.SetWidth(15000);
    EXPECT_EQ(fp.Width(), 20000);
    EXPECT_EQ(fp.Height(), 15000);
    fp.SetOrientation(1);
    EXPECT_EQ(fp.Width(), 15000);
    EXPECT_EQ(fp.Height(), 20000);
}

TEST(QtPrinters, PseudoPrinterWritesOnePdfPagePerPage)
{
    // The PDF pseudo printer is only offered when the system lists no printer at all.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed; the PDF pseudo printer is not offered";
    QTemporaryDir dir;
    QtPrinters qp;
    ASSERT_EQ(qp.Printers(), QStringList{QtPrinters::PdfPrinterName});
    EXPECT_EQ(qp.DeviceName(), QtPrinters::PdfPrinterName);
    // A name with shell characters is simply not in the list, so it is refused like any unknown
    // name.
    EXPECT_FALSE(qp.SelectPrinter("lp; rm -rf /"));
    ASSERT_TRUE(qp.SetPaperSize(PaperCode::B4));
    ASSERT_TRUE(qp.SetOrientation(2));
    // Width and height are in twips, 1440 per inch and 25.4 mm per inch. B4 landscape gives
    // 353*1440/25.4 ≈ 20013 across and 250*1440/25.4 ≈ 14173 down.
    EXPECT_NEAR(qp.Width(), 353 * 1440 / 25.4, 1);   // B4 landscape: the long side across
    EXPECT_NEAR(qp.Height(), 250 * 1440 / 25.4, 1);

    PrinterInfoRec info;
    ASSERT_TRUE(qp.Info(qp.DeviceName(), info));
    auto papers = qp.PaperList(info.PrinterName, info.PortName);
    ASSERT_TRUE(papers.has_value());
    EXPECT_EQ(papers->size(), 7u);
    EXPECT_EQ(papers->back().Code, PaperCode::User);

    // The output path is set before the device is taken and painted on. The file is read only
    // after p.end() has finished writing it.
    qp.PdfOutputPath = dir.filePath("out.pdf");
    QPrinter* dev = qp.Device();
    ASSERT_NE(dev, nullptr);
    QPainter p;
    ASSERT_TRUE(p.begin(dev));
    p.drawText(100, 100, "1");
    dev->newPage();
    p.drawText(100, 100, "2");
    p.end();
    QFile f(qp.PdfOutputPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Pages are counted as "/Type /Page" followed by a newline, return or space, so the "/Type
    // /Pages" tree node is not counted. Two drawn pages with one newPage between them give 2.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
}

// The machine's printers through QPrinter, QPrinterInfo and CUPS.
#include "platform/Printers_qt.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <cmath>

#ifdef QX_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace {

// One row of the paper table: a stored paper number and the Qt page size it names. Both lookups
// below scan the rows in order and take the first match.
struct CodeSize {
    int code;
    QPageSize::PageSizeId id;
};

// Windows paper numbers and the page sizes they stand for. Number 12 is the
// 250 x 354 mm paper (ISO B4) and 13 the 182 x 257 mm one (JIS B5), as the
// paper table of the program gives them.
constexpr CodeSize kCodes[] = {
    {1, QPageSize::Letter},
    {3, QPageSize::Tabloid},
    {4, QPageSize::Ledger},
    {5, QPageSize::Legal},
    {7, QPageSize::Executive},
    {8, QPageSize::A3},
    {9, QPageSize::A4},
    {11, QPageSize::A5},
    {12, QPageSize::B4},
    {13, QPageSize::JisB5},
    {20, QPageSize::Comm10E},
    {27, QPageSize::DLE},
    {28, QPageSize::C5E},
    {43, QPageSize::Postcard},
    {66, QPageSize::A2},
    {70, QPageSize::A6},
    {88, QPageSize::JisB6},
};

// Source keywords of CUPS with a Windows paper source number of their own;
// the others get numbers from 257 on, in the driver's order.
struct BinKey {
    const char* key;
    int code;
};
// The CUPS keyword is compared exactly and case-sensitively. A keyword not listed here is numbered
// from 257 on in BinList.
constexpr BinKey kBins[] = {
    {"auto", 7},
    {"manual", 4},
    {"envelope", 5},
    {"large-capacity", 11},
};

// Twips of a length in millimetres, to the nearest whole twip.
double TwipsOfMm(double mm)
{
    // For example, 210 mm gives 210 × 1440 / 25.4 = 11905.5…, which rounds to 11906 twips, and 297
    // mm gives 16837.
    return std::round(mm * 1440.0 / 25.4);
}

}   // namespace

// Returns nullopt for 256 (user-defined) and for the numbers from 257 on that PaperList hands out;
// pageSizeOf resolves those separately.
std::optional<QPageSize::PageSizeId> PageSizeFromPaperCode(int code)
{
    for (const auto& c : kCodes)
        if (c.code == code) return c.id;
    return std::nullopt;
}

// Returns 0 for a size with no row in the table, and callers read 0 as having no number of its
// own.
int PaperCodeFromPageSize(QPageSize::PageSizeId id)
{
    for (const auto& c : kCodes)
        if (c.id == id) return c.code;
    return 0;
}

const QString QtPrinters::PdfPrinterName = QStringLiteral("PDFファイルに出力");

// Picks the system's default printer when it is installed, else the first name. Printers never
// returns an empty list, so without installed printers this is the PDF pseudo printer.
QtPrinters::QtPrinters() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    QString def = QPrinterInfo::defaultPrinterName();
    QStringList names = Printers();
    SelectPrinter(names.contains(def) ? def : names.value(0));
}

QtPrinters::~QtPrinters() = default;

QStringList QtPrinters::Printers() const
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    // The PDF pseudo printer appears only when the print system reports no printer at all.
    if (names.isEmpty()) names << PdfPrinterName;
    return names;
}

bool QtPrinters::SelectPrinter(const QString& name)
{
    // Only an exact name of an installed printer is taken; the name goes to
    // the print system as a value, never through a shell.
    if (name.isEmpty() || !Printers().contains(name)) return false;
    current_ = name;
    // Numbers from 257 on belong to one printer's lists. Keeping them would let the old printer's
    // sizes and sources answer for the new one.
    extraSizes_.clear();
    binKeys_.clear();
    if (isPdf()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setPrinterName(name);
    }
    // Every stored property is reset and pushed to the QPrinter, so nothing carries over from the
    // previous printer.
    takeDefaults();
    return true;
}

// A newly selected printer starts from its own defaults.
void QtPrinters::takeDefaults()
{
    // A4 stays when the printer's default size has no number of its own, and for the PDF pseudo
    // printer.
    paperSize_ = PaperCode::A4;
    if (!isPdf()) {
        QPrinterInfo info = QPrinterInfo::printerInfo(current_);
        int code = PaperCodeFromPageSize(info.defaultPageSize().id());
        if (code) paperSize_ = code;
        colorMode_ = info.defaultColorMode() == QPrinter::GrayScale ? 1 : 2;
    } else {
        colorMode_ = 2;
    }
    orientation_ = 1;
    bin_ = 0;
    // The high grade is only stored: a grade never reaches QPrinter, while a positive quality
    // becomes its resolution in SetPrintQuality.
    quality_ = -4;
    applyToPrinter();
}

QPageSize QtPrinters::pageSizeOf(int code) const
{
    // Stored user sizes are in twips and QPageSize takes points at 20 twips each, so 11906 × 16838
    // twips becomes 595.3 × 841.9 pt.
    if (code == PaperCode::User)
        return QPageSize(QSizeF(userW_ / 20.0, userH_ / 20.0), QPageSize::Point, QString(), QPageSize::ExactMatch);
    if (auto id = PageSizeFromPaperCode(code)) return QPageSize(*id);
    // Sizes numbered from 257 are found only after PaperList has run for the current printer.
    for (const auto& [c, size] : extraSizes_)
        if (c == code) return size;
    // An unknown number yields an invalid size, which makes SetPaperSize refuse it and
    // applyToPrinter leave the page size alone.
    return QPageSize();
}

bool QtPrinters::SetPaperSize(int code)
{
    if (current_.isEmpty()) return false;
    QPageSize size = pageSizeOf(code);
    if (!size.isValid()) return false;
    // The size must match one the printer lists. A printer that lists no sizes at all accepts any
    // size from the table.
    if (!isPdf() && code != PaperCode::User) {
        QPrinterInfo info = QPrinterInfo::printerInfo(current_);
        bool known = false;
        for (const QPageSize& s : info.supportedPageSizes()) known = known || s.isEquivalentTo(size);
        if (!known && !info.supportedPageSizes().isEmpty()) return false;
    }
    // A user-defined size needs custom page support, except on the PDF pseudo printer.
    if (code == PaperCode::User && !isPdf() && !QPrinterInfo::printerInfo(current_).supportsCustomPageSizes())
        return false;
    paperSize_ = code;
    applyToPrinter();
    return true;
}

bool QtPrinters::SetOrientation(int orientation)
{
    if (current_.isEmpty() || (orientation != 1 && orientation != 2)) return false;
    orientation_ = orientation;
    applyToPrinter();
    return true;
}

bool QtPrinters::SetPaperBin(int bin)
{
    if (current_.isEmpty()) return false;
    // The source list is fetched lazily, so binKeys_ holds the current printer's codes before they
    // are searched.
    if (binKeys_.empty()) BinList(current_, QString());
    for (const auto& [code, key] : binKeys_) {
        if (code == bin) {
            // The source is only stored here. Device sends it with the job.
            bin_ = bin;
            return true;
        }
    }
    return false;
}

bool QtPrinters::SetPrintQuality(int quality)
{
    // This accepts the grades -1 to -4 and any positive dots per inch, and rejects 0 and anything
    // below -4.
    if (current_.isEmpty() || quality == 0 || quality < -4) return false;
    quality_ = quality;
    if (quality > 0) printer_->setResolution(quality);
    return true;
}

bool QtPrinters::SetColorMode(int mode)
{
    if (current_.isEmpty() || (mode != 1 && mode != 2)) return false;
    colorMode_ = mode;
    printer_->setColorMode(mode == 1 ? QPrinter::GrayScale : QPrinter::Color);
    return true;
}

double QtPrinters::Width() const
{
    QSizeF mm = pageSizeOf(paperSize_).size(QPageSize::Millimeter);
    // A user-defined size is kept in twips already, while table sizes come from millimetres. In
    // landscape, Width reads the paper's length.
    double w = paperSize_ == PaperCode::User ? userW_ : TwipsOfMm(mm.width());
    double h = paperSize_ == PaperCode::User ? userH_ : TwipsOfMm(mm.height());
    return orientation_ == 2 ? h : w;
}

double QtPrinters::Height() const
{
    QSizeF mm = pageSizeOf(paperSize_).size(QPageSize::Millimeter);
    double w = paperSize_ == PaperCode::User ? userW_ : TwipsOfMm(mm.width());
    double h = paperSize_ == PaperCode::User ? userH_ : TwipsOfMm(mm.height());
    return orientation_ == 2 ? w : h;
}

bool QtPrinters::SetWidth(double twips)
{
    // !(twips > 0) also rejects NaN, not only zero and negatives.
    if (paperSize_ != PaperCode::User || !(twips > 0)) return false;
    // Rounding keeps the user size in whole twips, as TwipsOfMm does for table sizes.
    userW_ = std::round(twips);
    applyToPrinter();
    return true;
}

bool QtPrinters::SetHeight(double twips)
{
    if (paperSize_ != PaperCode::User || !(twips > 0)) return false;
    userH_ = std::round(twips);
    applyToPrinter();
    return true;
}

void QtPrinters::applyToPrinter()
{
    QPageSize size = pageSizeOf(paperSize_);
    if (size.isValid()) printer_->setPageSize(size);
    printer_->setPageOrientation(orientation_ == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer_->setColorMode(colorMode_ == 1 ? QPrinter::GrayScale : QPrinter::Color);
    // A PDF has no unprintable edge: its page is the whole paper, so the
    // chart keeps its size on it.
    printer_->setFullPage(isPdf());
}

bool QtPrinters::Info(const QString& name, PrinterInfoRec& info)
{
    if (!Printers().contains(name)) return false;
    PrinterInfoRec r;
    r.PrinterName = name;
    // The PDF pseudo printer has no QPrinterInfo entry, so its record is filled by hand.
    if (name == PdfPrinterName) {
        r.PortName = QStringLiteral("FILE:");
        r.DriverName = QStringLiteral("PDF");
        info = r;
        return true;
    }
    QPrinterInfo pi = QPrinterInfo::printerInfo(name);
    if (pi.isNull()) return false;
    r.DriverName = pi.makeAndModel();
    r.Comment = pi.description();
    r.Location = pi.location();
#ifdef QX_HAVE_CUPS
    QByteArray n = name.toUtf8();
    // The port is CUPS's device URI. Without CUPS support, PortName stays empty.
    if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, n.constData(), nullptr)) {
        if (const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options))
            r.PortName = QString::fromUtf8(uri);
        cupsFreeDests(1, dest);
    }
#endif
    info = r;
    return true;
}

std::optional<std::vector<CapsItem>> QtPrinters::PaperList(const QString& device, const QString&)
{
    if (!Printers().contains(device)) return std::nullopt;
    std::vector<CapsItem> list;
    auto add = [&](int code, const QString& name) { list.push_back({int16_t(code), name}); };
    if (device == PdfPrinterName) {
        // The PDF list is a fixed set of table sizes. Each of these numbers has a row in kCodes,
        // so dereferencing the optional is sound.
        for (int code : {8, 9, 11, 12, 13, 43}) add(code, QPageSize(*PageSizeFromPaperCode(code)).name());
        add(PaperCode::User, QStringLiteral("ユーザ定義サイズ"));
        return list;
    }
    QPrinterInfo pi = QPrinterInfo::printerInfo(device);
    std::vector<std::pair<int, QPageSize>> extra;
    // Each size without a table row gets the next free number in the driver's order; for example,
    // two unknown sizes become 257 and 258.
    int next = 257;
    for (const QPageSize& s : pi.supportedPageSizes()) {
        int code = PaperCodeFromPageSize(s.id());
        if (!code) {
            code = next++;
            extra.emplace_back(code, s);
        }
        add(code, s.name());
    }
    if (pi.supportsCustomPageSizes()) add(PaperCode::User, QStringLiteral("ユーザ定義サイズ"));
    // These numbers are stored only for the current printer, where SetPaperSize and pageSizeOf
    // resolve them. A list for another printer leaves them untouched.
    if (device == current_) extraSizes_ = extra;
    return list;
}

std::optional<std::vector<CapsItem>> QtPrinters::BinList(const QString& device, const QString&)
{
    if (!Printers().contains(device)) return std::nullopt;
    std::vector<CapsItem> list;
    std::vector<std::pair<int, QString>> keys;
#ifdef QX_HAVE_CUPS
    if (device != PdfPrinterName) {
        QByteArray n = device.toUtf8();
        if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, n.constData(), nullptr)) {
            if (cups_dinfo_t* dinfo = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
                if (ipp_attribute_t* a = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, dinfo, "media-source")) {
                    int next = 257;
                    for (int i = 0; i < ippGetCount(a); ++i) {
                        const char* key = ippGetString(a, i, nullptr);
                        if (!key) continue;
                        int code = 0;
                        for (const auto& b : kBins)
                            if (qstrcmp(b.key, key) == 0) code = b.code;
                        if (!code) code = next++;
                        // The list shows the localised name, while keys keeps the raw keyword that
                        // the job option needs.
                        const char* shown = cupsLocalizeDestValue(CUPS_HTTP_DEFAULT, dest, dinfo, "media-source", key);
                        list.push_back({int16_t(code), QString::fromUtf8(shown ? shown : key)});
                        keys.emplace_back(code, QString::fromUtf8(key));
                    }
                }
                cupsFreeDestInfo(dinfo);
            }
            cupsFreeDests(1, dest);
        }
    }
#endif
    // Without CUPS, or for the PDF pseudo printer, keys is empty, so SetPaperBin refuses every
    // source.
    if (device == current_) binKeys_ = keys;
    return list;
}

void QtPrinters::ShowProperties(const QString& device, QWidget* owner)
{
    // The dialog works on the one QPrinter, so only the current printer can be shown.
    if (device != current_) return;
    // The stored settings are pushed first, so the dialog opens with them.
    applyToPrinter();
    QPageSetupDialog dlg(printer_.get(), owner);
    if (dlg.exec() != QDialog::Accepted) return;
    // Take back what the user chose there.
    QPageLayout layout = printer_->pageLayout();
    orientation_ = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    int code = PaperCodeFromPageSize(layout.pageSize().id());
    if (code) {
        paperSize_ = code;
    } else {
        QSizeF pt = layout.pageSize().size(QPageSize::Point);
        userW_ = std::round(pt.width() * 20);
        userH_ = std::round(pt.height() * 20);
        paperSize_ = PaperCode::User;
    }
}

QPrinter* QtPrinters::Device()
{
    if (current_.isEmpty()) return nullptr;
    // Settings are pushed again so the device prints with what is stored now, whatever happened to
    // the QPrinter meanwhile.
    applyToPrinter();
    if (isPdf()) {
        // The PDF goes to the path named last; an empty path leaves a device that cannot begin.
        printer_->setOutputFileName(PdfOutputPath);
    } else {
        printer_->setOutputFileName(QString());
        // The paper source goes to CUPS as a job option.
        QStringList options;
        // Options are a flat key, value list. When bin_ is 0 or no key matches, the list is empty
        // and replaces any earlier source.
        for (const auto& [code, key] : binKeys_)
            if (code == bin_) options << QStringLiteral("media-source") << key;
        printer_->printEngine()->setProperty(QPrintEngine::PPK_CustomBase, options);
    }
    return printer_.get();
}

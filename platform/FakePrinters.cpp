// Printers held in memory: what a driver would accept and report.
#include "platform/FakePrinters.h"

#include <cmath>

namespace {
// One paper code with its portrait width and height in millimetres.
struct Sides {
    int code;
    double wmm, hmm;
};
// Sides of the papers a driver reports under these numbers, in millimetres.
constexpr Sides kSides[] = {
    {1, 215.9, 279.4},
    {5, 215.9, 355.6},
    {8, 297, 420},
    {9, 210, 297},
    {11, 148, 210},
    {12, 250, 354},
    {13, 182, 257},
    {43, 100, 148},
};
}   // namespace

bool FakePrinters::PaperSides(int code, double& w, double& h)
{
    for (const auto& s : kSides) {
        if (s.code == code) {
            // Millimetres are converted to twips and rounded. For code 9, 210 × 1440 / 25.4 =
            // 11905.5, which rounds to 11906, and 297 mm gives 16838.
            w = std::round(s.wmm * 1440.0 / 25.4);
            h = std::round(s.hmm * 1440.0 / 25.4);
            return true;
        }
    }
    return false;
}

FakePrinterDef& FakePrinters::Add(const QString& name)
{
    FakePrinterDef d;
    d.Name = name;
    list_.push_back(d);
    // Only the first printer added becomes current; later additions leave the selection alone.
    if (cur_ < 0) cur_ = 0;
    // The reference stays valid only until the next Add or Remove changes list_.
    return list_.back();
}

FakePrinterDef* FakePrinters::Find(const QString& name)
{
    for (auto& p : list_)
        if (p.Name == name) return &p;
    return nullptr;
}

FakePrinterDef* FakePrinters::Current()
{
    return cur_ >= 0 && cur_ < int(list_.size()) ? &list_[size_t(cur_)] : nullptr;
}

void FakePrinters::Remove(const QString& name)
{
    for (size_t i = 0; i < list_.size(); ++i) {
        if (list_[i].Name == name) {
            // The current name is saved before erasing because the indices shift. The current
            // printer is then found again by name; with duplicate names the last match wins. If
            // the removed printer was current, the first printer is used.
            QString curName = DeviceName();
            list_.erase(list_.begin() + long(i));
            cur_ = -1;
            for (size_t k = 0; k < list_.size(); ++k)
                if (list_[k].Name == curName) cur_ = int(k);
            if (cur_ < 0 && !list_.empty()) cur_ = 0;
            return;
        }
    }
}

QStringList FakePrinters::Printers() const
{
    QStringList names;
    for (const auto& p : list_) names << p.Name;
    return names;
}

bool FakePrinters::SelectPrinter(const QString& name)
{
    for (size_t i = 0; i < list_.size(); ++i) {
        if (list_[i].Name == name) {
            cur_ = int(i);
            return true;
        }
    }
    return false;
}

QString FakePrinters::DeviceName() const
{
    return cur() ? cur()->Name : QString();
}
int FakePrinters::PaperSize() const
{
    return cur() ? cur()->PaperSize : 0;
}

bool FakePrinters::SetPaperSize(int code)
{
    FakePrinterDef* p = Current();
    if (!p) return false;
    bool ok = false;
    // A user-defined size depends only on the printer's flag. A printer with an empty paper list
    // accepts any code the table knows; otherwise the code must be in its list.
    if (code == PaperCode::User) {
        ok = p->AcceptsUserSize;
    } else if (p->Papers.empty()) {
        double w, h;
        ok = PaperSides(code, w, h);
    } else {
        for (const auto& c : p->Papers) ok = ok || c.Code == code;
    }
    if (ok) p->PaperSize = code;
    return ok;
}

int FakePrinters::Orientation() const
{
    return cur() ? cur()->Orientation : 0;
}

bool FakePrinters::SetOrientation(int orientation)
{
    FakePrinterDef* p = Current();
    // Only 1 and 2 are accepted; Width and Height swap the sides when the value is 2.
    if (!p || (orientation != 1 && orientation != 2)) return false;
    p->Orientation = orientation;
    return true;
}

int FakePrinters::PaperBin() const
{
    return cur() ? cur()->PaperBin : 0;
}

bool FakePrinters::SetPaperBin(int bin)
{
    FakePrinterDef* p = Current();
    if (!p) return false;
    bool ok = false;
    // The bin must be one the printer lists, so with an empty Bins list every bin is refused.
    for (const auto& c : p->Bins) ok = ok || c.Code == bin;
    if (ok) p->PaperBin = bin;
    return ok;
}

int FakePrinters::PrintQuality() const
{
    return cur() ? cur()->PrintQuality : 0;
}

bool FakePrinters::SetPrintQuality(int quality)
{
    FakePrinterDef* p = Current();
    // Refused when the printer does not accept quality, for 0, and for negatives below -4; any
    // positive value passes.
    if (!p || !p->AcceptsQuality || quality == 0 || quality < -4) return false;
    p->PrintQuality = quality;
    return true;
}

int FakePrinters::ColorMode() const
{
    return cur() ? cur()->ColorMode : 0;
}

bool FakePrinters::SetColorMode(int mode)
{
    FakePrinterDef* p = Current();
    if (!p || (mode != 1 && mode != 2)) return false;
    p->ColorMode = mode;
    return true;
}

// The paper's own sides (portrait) of the current printer.
static void OwnSides(const FakePrinterDef& p, double& w, double& h)
{
    // The user sides are used both for the user code and for a code the table lacks, so an unknown
    // PaperSize still yields a size.
    if (p.PaperSize == PaperCode::User || !FakePrinters::PaperSides(p.PaperSize, w, h)) {
        w = p.UserWidth;
        h = p.UserHeight;
    }
}

double FakePrinters::Width() const
{
    if (!cur()) return 0;
    double w, h;
    OwnSides(*cur(), w, h);
    // In orientation 2 the portrait height is reported as the width.
    return cur()->Orientation == 2 ? h : w;
}

double FakePrinters::Height() const
{
    if (!cur()) return 0;
    double w, h;
    OwnSides(*cur(), w, h);
    return cur()->Orientation == 2 ? w : h;
}

// A driver keeps a user size within what it can feed, without complaint.
bool FakePrinters::SetWidth(double twips)
{
    FakePrinterDef* p = Current();
    // Sides can be set only while the user size is selected. Larger values are clamped and still
    // count as success: with the default MaxUserTwips of 113400, a value of 200000 is stored as
    // 113400.
    if (!p || p->PaperSize != PaperCode::User || twips <= 0) return false;
    p->UserWidth = std::min(twips, p->MaxUserTwips);
    return true;
}

bool FakePrinters::SetHeight(double twips)
{
    FakePrinterDef* p = Current();
    if (!p || p->PaperSize != PaperCode::User || twips <= 0) return false;
    p->UserHeight = std::min(twips, p->MaxUserTwips);
    return true;
}

bool FakePrinters::Info(const QString& name, PrinterInfoRec& info)
{
    FakePrinterDef* p = Find(name);
    if (!p || !p->Readable) return false;
    // Reset first so that fields not set here hold their defaults rather than earlier values.
    info = PrinterInfoRec{};
    info.PrinterName = p->Name;
    info.PortName = p->Port;
    info.DriverName = QStringLiteral("fake");
    return true;
}

std::optional<std::vector<CapsItem>> FakePrinters::PaperList(const QString& device, const QString& port)
{
    FakePrinterDef* p = Find(device);
    // The port must match the printer's own. An unreadable printer or a wrong port gives no list
    // at all, which differs from an empty list.
    if (!p || !p->Readable || p->Port != port) return std::nullopt;
    return p->Papers;
}

std::optional<std::vector<CapsItem>> FakePrinters::BinList(const QString& device, const QString& port)
{
    FakePrinterDef* p = Find(device);
    if (!p || !p->Readable || p->Port != port) return std::nullopt;
    return p->Bins;
}

void FakePrinters::ShowProperties(const QString& device, QWidget*)
{
    // The name is recorded even when no printer has it; the hook runs only for a known printer.
    PropertiesShown << device;
    if (FakePrinterDef* p = Find(device); p && OnProperties) OnProperties(*p);
}

/*
 * Wraps one freexl handle for one workbook. Open closes any earlier workbook, opens the file and
 * records the sheet names. Select makes a sheet active and reports its size, and Cell reads from
 * that active sheet. Close, which the destructor also runs, frees the handle and forgets the
 * names. In a build without the library, every call fails and Available returns false.
 */
#include "platform/XlsReader.h"

#include "platform/Runtime.h"

#include <QFile>

#ifdef QX_HAVE_FREEXL
#include <freexl.h>
#endif

XlsWorkbook::~XlsWorkbook()
{
    Close();
}

#ifdef QX_HAVE_FREEXL

bool XlsWorkbook::Available()
{
    return true;
}

bool XlsWorkbook::Open(const QString& path, QString* error, bool* outOfMemory)
{
    Close();
    if (outOfMemory) *outOfMemory = false;
    // The path is turned into the local file-name encoding that the C library takes.
    const QByteArray name = QFile::encodeName(path);
    const void* h = nullptr;
    const int rc = freexl_open(name.constData(), &h);
    if (rc != FREEXL_OK || !h) {
        // A handle returned along with a failure code is closed as well, so it does not leak.
        if (h) freexl_close(h);
        if (outOfMemory) *outOfMemory = rc == FREEXL_INSUFFICIENT_MEMORY;
        if (error) *error = QStringLiteral("workbook not readable (%1)").arg(rc);
        return false;
    }
    handle_ = h;
    unsigned count = 0;
    // A failed count query leaves the sheet list empty, yet the workbook still counts as open.
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
    // The count is capped because indexes are passed as unsigned short. The loop stops at the
    // first unreadable name, so the names stay in order with no gaps.
    for (unsigned i = 0; i < count && i < 65535; ++i) {
        const char* sheet = nullptr;
        if (freexl_get_worksheet_name(h, (unsigned short)i, &sheet) != FREEXL_OK || !sheet) break;
        sheets_ << QString::fromUtf8(sheet);
    }
    return true;
}

void XlsWorkbook::Close()
{
    if (handle_) freexl_close(handle_);
    handle_ = nullptr;
    sheets_.clear();
}

bool XlsWorkbook::Select(int index, unsigned& rows, unsigned& cols)
{
    rows = cols = 0;
    // The index is checked against the names that were read, not the library's own count.
    if (!handle_ || index < 0 || index >= sheets_.size()) return false;
    if (freexl_select_active_worksheet(handle_, (unsigned short)index) != FREEXL_OK) return false;
    unsigned r = 0;
    unsigned short c = 0;
    if (freexl_worksheet_dimensions(handle_, &r, &c) != FREEXL_OK) return false;
    rows = r;
    cols = c;
    return true;
}

std::optional<QString> XlsWorkbook::Cell(unsigned row, unsigned col) const
{
    // A column above 65535 is refused, since it is narrowed to unsigned short.
    if (!handle_ || col > 65535) return std::nullopt;
    FreeXL_CellValue v;
    if (freexl_get_cell_value(handle_, row, (unsigned short)col, &v) != FREEXL_OK) return std::nullopt;
    switch (v.type) {
    case FREEXL_CELL_INT: return rt::CStr((long long)v.value.int_value);
    case FREEXL_CELL_DOUBLE: return rt::CStr(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        if (!v.value.text_value) return std::nullopt;
        // In a date, each '-' becomes '/'. Times and date-times are kept exactly as the library
        // writes them.
        if (v.type == FREEXL_CELL_DATE)
            return QString::fromUtf8(v.value.text_value).replace(QLatin1Char('-'), QLatin1Char('/'));
        return QString::fromUtf8(v.value.text_value);
    default: return std::nullopt;
    }
}

#else

bool XlsWorkbook::Available()
{
    return false;
}
bool XlsWorkbook::Open(const QString&, QString* error, bool* outOfMemory)
{
    if (outOfMemory) *outOfMemory = false;
    if (error) *error = QStringLiteral("built without the workbook reader (freexl)");
    return false;
}
void XlsWorkbook::Close() {}
bool XlsWorkbook::Select(int, unsigned& rows, unsigned& cols)
{
    rows = cols = 0;
    return false;
}
std::optional<QString> XlsWorkbook::Cell(unsigned, unsigned) const
{
    return std::nullopt;
}

#endif

/*
 * Keeps one process-wide maker for spreadsheet applications, with LibreOfficeSheet as the fallback
 * while none is set, and parses letter-then-digit cell references such as "B12" into row and
 * column numbers.
 */
#include "platform/Spreadsheet.h"

#include "platform/LibreOfficeSheet.h"

namespace {
// A function-local static, built on first use; it holds an empty std::function until
// Spreadsheet_SetMaker stores one.
SpreadsheetMaker& maker()
{
    static SpreadsheetMaker m;
    return m;
}
}   // namespace

std::unique_ptr<SpreadsheetApp> Spreadsheet_Make()
{
    // An empty std::function tests false, so resetting the maker with {} brings back
    // LibreOfficeSheet.
    if (maker()) return maker()();
    return std::make_unique<LibreOfficeSheet>();
}

void Spreadsheet_SetMaker(SpreadsheetMaker m)
{
    maker() = std::move(m);
}

bool CellRef_Parse(const QString& ref, int& row, int& column)
{
    qsizetype i = 0;
    long long col = 0, r = 0;
    while (i < ref.size()) {
        const char16_t c = ref[i].unicode();
        // Letters count as base-26 digits with no zero: "AB" gives 1 × 26 + 2 = 28.
        if (c >= u'a' && c <= u'z') col = col * 26 + (c - u'a' + 1);
        else if (c >= u'A' && c <= u'Z') col = col * 26 + (c - u'A' + 1);
        else break;
        // Checking after each letter stops the column past "XFD" (16384), before the value can
        // grow further.
        if (col > 16384) return false;
        ++i;
    }
    // At least one letter and at least one digit are required: "12" and "AB" both fail.
    if (i == 0 || i == ref.size()) return false;
    for (; i < ref.size(); ++i) {
        const char16_t c = ref[i].unicode();
        if (c < u'0' || c > u'9') return false;
        r = r * 10 + (c - u'0');
        if (r > 1048576) return false;
    }
    // Row 0 is refused; leading zeros are allowed, so "A01" gives row 1. row and column are
    // written only on success.
    if (r < 1) return false;
    row = int(r);
    column = int(col);
    return true;
}

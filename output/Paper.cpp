// Paper table and paper size procedures.
#include "output/Paper.h"

#include "model/Document.h"

#include <algorithm>

// Sides in the table are in millimetres; CurPaper is written in twips, by Paper_SetOriented and
// Paper_FromCode.
std::array<PaperRec, PaperCount> PaperTable;
PaperRec CurPaper;

namespace {
// Fill at load time, so the table is complete before any window opens.
const bool kFilled = (PaperTable_Init(), true);

// Rewrites the sides of every row from the fixed list, so any width or height stored in the table,
// the user-defined row included, is reset to these values each time PaperList_Fill runs.
void SetSides()
{
    const Single sides[PaperCount][2] = {
        {297, 420},
        {210, 297},
        {148, 210},
        {250, 354},
        {182, 257},
        {100, 148},
        {210, 297},
    };
    for (int i = 0; i < PaperCount; ++i) {
        PaperTable[size_t(i)].Width = sides[i][0];
        PaperTable[size_t(i)].Height = sides[i][1];
    }
}
}   // namespace

void PaperTable_Init()
{
    const char16_t* names[PaperCount] = {
        u"A3、297 x 420mm",
        u"A4、210 x 297mm",
        u"A5、148 x 210mm",
        u"B4、250 x 354mm",
        u"B5、182 x 257mm",
        u"はがき、100 x 148mm",
        u"ユーザ定義",
    };
    // Parallel to names: position i of both arrays is one row, and the last row carries
    // UserPaperCode.
    const Integer codes[PaperCount] = {8, 9, 11, 12, 13, 43, 256};
    for (int i = 0; i < PaperCount; ++i) {
        PaperTable[size_t(i)].Name = QString::fromUtf16(names[i]);
        PaperTable[size_t(i)].Code = codes[i];
    }
    SetSides();
}

void PaperList_Fill(ListModel& list)
{
    (void)kFilled;
    list.Clear();
    SetSides();
    for (const PaperRec& p : PaperTable) list.AddItem(p.Name, p.Code);
}

QString Paper_Name(int code)
{
    for (const PaperRec& p : PaperTable)
        if (p.Code == code) return p.Name;
    return QStringLiteral("用紙ｻｲｽﾞ未設定");
}

void Paper_SetOriented(Single first, Single second, bool portrait)
{
    Single a = first * Twip1mm;
    Single b = second * Twip1mm;
    Single lo = std::min(a, b), hi = std::max(a, b);
    CurPaper.Width = portrait ? lo : hi;
    CurPaper.Height = portrait ? hi : lo;
}

// The list position found for the code is used as the table index, so the list must hold the
// papers in table order, as PaperList_Fill adds them.
void Paper_FromCode(const ListModel& list, int code, bool oriented, bool portrait)
{
    int i = list.FindData(code);
    if (i < 0 || i >= PaperCount) return;
    const PaperRec& p = PaperTable[size_t(i)];
    if (oriented) {
        Paper_SetOriented(p.Width, p.Height, portrait);
    } else {
        CurPaper.Width = p.Width * Twip1mm;
        CurPaper.Height = p.Height * Twip1mm;
    }
}

// Portrait wants height at least width: height 100 and width 200 are swapped to 200 and 100; equal
// sides are never swapped.
void Paper_OrderPair(Single& height, Single& width, bool portrait)
{
    if (portrait ? height < width : height > width) std::swap(height, width);
}

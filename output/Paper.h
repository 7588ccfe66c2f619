// The paper sizes a page can take (A3, A4, A5, B4, B5, postcard and a
// user-defined size) with their Windows paper numbers, the page size in
// twips for an orientation, and the paper names shown in lists and the
// status bar.
#pragma once

#include "model/Records.h"
#include "output/ListModel.h"

#include <QString>
#include <array>

struct PaperRec {
    QString Name;
    Integer Code = 0;
    Single Width = 0;    // shorter side, mm
    Single Height = 0;   // longer side, mm
};

constexpr int PaperCount = 7;
constexpr int UserPaperCode = 256;
extern std::array<PaperRec, PaperCount> PaperTable;
// The page size last worked out here, in twips, turned to the orientation.
extern PaperRec CurPaper;

// Fills the table (start-up).
void PaperTable_Init();
// Clears the list and appends the seven paper names with their numbers as data.
void PaperList_Fill(ListModel& list);
// The name of a paper number; "用紙ｻｲｽﾞ未設定" when the table has none.
QString Paper_Name(int code);
// CurPaper := the two sides (mm, any order) in twips for the orientation
// (portrait: the shorter side across).
void Paper_SetOriented(Single first, Single second, bool portrait);
// CurPaper := the table paper whose number is at a position of the list
// (oriented, or as listed when not); unchanged when no item has that number.
void Paper_FromCode(const ListModel& list, int code, bool oriented, bool portrait);
// Puts a pair of page sides in the order of the orientation.
void Paper_OrderPair(Single& height, Single& width, bool portrait);

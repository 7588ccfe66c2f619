// Where each day of a schedule over several dates begins: a dotted division
// line (BL) across the bracket at the first round of every later date, and a
// date text (BT) such as 11/05(水) over or beside the rounds of each date.
#pragma once

#include "model/Document.h"
#include "platform/Measure.h"
#include "schedule/ScheduleLists.h"

// The month and day of a date typed "yyyy/mm/dd" (or "yy/mm/dd") with its
// weekday in parentheses: "11/05(水)"; a date that cannot be read gives
// empty parts ("()" for 第一日).
QString Schedule_DateText(const QString& date);

// The dates of the blocks, one group per run of blocks of the same date,
// into groups 1..n (element 0 holds nothing).
void Schedule_DateGroups(const std::vector<ScheduleBlock>& blocks, std::vector<DateGroup>& groups);

// The line style of the division lines: the free lines' default made dotted
// and black, interned.
Integer Schedule_DateLineStyle(Document& d);

// Adds the division lines and date texts of frames first..last when the
// blocks span two dates or more (groups into s.DateGroups). The surface
// carries the date texts' font.
void Schedule_DateDivisions(
    Document& d, FormUState& s, const std::vector<ScheduleBlock>& blocks, MeasureSurface& surface, int first, int last);

// One division line of group g of frame f from (x, y) over (dx, dy).
LineItem* Schedule_AddDateLine(Document& d, const DateGroup& g, Single x, Single y, Single dy, Single dx, int f,
    Integer block, const QString& side, Integer style);
// One date text of group g of frame f, direction "H" or "V" on side "L",
// "R" or "C"; x (horizontal texts) or y (vertical ones) computed from the
// group's rounds, the other given; height gets the text's height.
TextItem* Schedule_AddDateText(Document& d, const std::vector<DateGroup>& groups, int k, Integer block, Single& x,
    Single& y, Single& height, int f, MeasureSurface& surface, const QString& dir, const QString& side);

// The schedule texts (TY) on the chart and the schedule slots that they refer
// to by their schedule index: the time and place numbers each text was given.
// The slots are not stored in the tournament file.
#pragma once

#include "model/Document.h"
#include "platform/Measure.h"

#include <QStringList>

// Appends a slot to d.ScheduleTable and returns its number (1..), or 0 when
// the table is full (nothing changed).
Integer ScheduleTable_Append(Document& d, const ScheduleSlot& slot);
// The slot a schedule index names, or null for 0, an index past the table or
// a slot that memory does not hold (after opening a file or an undo step).
const ScheduleSlot* ScheduleTable_Get(const Document& d, Integer index);

// What a schedule text shows: the block's places and start times (one per
// line of its lists) and the window's two switches.
struct ScheduleTextParts {
    QStringList PlaceItems;
    QStringList TimeItems;
    bool ShowPlaces = true;   // 試合場所を表示する
    bool ShowTimes = true;    // 試合時刻を表示する
};

// The text of a schedule text: the place line, then (with a line feed when a
// place stands before it) the time line; a number outside its list adds
// nothing.
QString Schedule_TextOf(const ScheduleTextParts& parts, int placeNo, int timeNo);

// Appends a schedule text for the match whose outgoing line (or, for the
// final of a two-sided frame, whose winner box) is rec: measured on surface
// (which carries the match-number font) with that font's character spacing,
// as wide as its longest line is drawn, given the next schedule slot and
// anchored at its match. Shown only while the frame shows its match numbers.
// Null when the list or the table is full (nothing added).
TextItem* Schedule_AddText(Document& d, Integer round, Integer frame, Integer placeNo, Integer timeNo,
    const LineItem& rec, MeasureSurface& surface, const ScheduleTextParts& parts);

/*
 * Keeps the schedule slots and makes the schedule texts that point to them. Schedule_AddText
 * builds a text's string from the place and time lists, measures it, appends a slot holding its
 * time and place numbers and anchors the text at its match.
 */
#include "schedule/ScheduleTable.h"

#include "layout/TextAnchor.h"
#include "layout/TextMeasure.h"
#include "model/Utils.h"

Integer ScheduleTable_Append(Document& d, const ScheduleSlot& slot)
{
    // The new slot's number is the count after the append.
    ScheduleSlot* s = List_Append(d.ScheduleTable, d.Counts.ScheduleCount);
    if (!s) return 0;
    *s = slot;
    return d.Counts.ScheduleCount;
}

const ScheduleSlot* ScheduleTable_Get(const Document& d, Integer index)
{
    if (!List_Has(d.ScheduleTable, d.Counts.ScheduleCount, index)) return nullptr;
    const ScheduleSlot& s = d.ScheduleTable[size_t(index)];
    // A slot with a negative time number counts as absent.
    return s.TimeNo < 0 ? nullptr : &s;
}

QString Schedule_TextOf(const ScheduleTextParts& parts, int placeNo, int timeNo)
{
    QString text;
    // Place 第1コート and time 09:30 give two lines; with places hidden or out of range only 09:30,
    // without a leading line feed.
    if (parts.ShowPlaces && placeNo >= 0 && placeNo < parts.PlaceItems.size()) text = parts.PlaceItems[placeNo];
    if (parts.ShowTimes) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        if (timeNo >= 0 && timeNo < parts.TimeItems.size()) text += parts.TimeItems[timeNo];
    }
    return text;
}

TextItem* Schedule_AddText(Document& d, Integer round, Integer frame, Integer placeNo, Integer timeNo,
    const LineItem& rec, MeasureSurface& surface, const ScheduleTextParts& parts)
{
    // Both lists are checked first, so the slot appended after the text cannot find its table
    // full.
    if (d.Counts.KindCounts[3] >= MaxListCount || d.Counts.ScheduleCount >= MaxListCount) return nullptr;
    const bool live = List_Has(d.Waku, d.Counts.WakuCount, frame);
    TextItem* t = List_Append(d.ToItem, d.Counts.KindCounts[3]);
    t->No = d.Counts.KindCounts[3];
    t->FontNo = d.Counts.CatStyle[6];
    t->Kind = QStringLiteral("TY");
    // State 0 shows the text; 1 hides it when the frame is gone or hides its match numbers.
    t->State = live && d.Waku[size_t(frame)].MatchNoShown != 0 ? QStringLiteral("0") : QStringLiteral("1");
    t->Page = live ? d.Waku[size_t(frame)].Page : Integer(0);
    t->Placement = QStringLiteral("1");
    t->Text = Schedule_TextOf(parts, placeNo, timeNo);
    t->Waku = frame;
    t->Row = CsvList_First(rec.RowList).value_or(0);
    // As wide as it is drawn: the longest line with the font's character
    // spacing after each character; two reference cells high.
    t->W = Single(Text_Extent(surface, t->Text, Font_CharSpacing(d, t->FontNo), true).W);
    t->H = Single(2 * surface.TextHeight(RefChar));
    t->PairNo = rec.PairNo;
    t->Side = rec.Side;
    t->Dir = QStringLiteral("H");
    t->Round = round;
    t->Link = rec.FirstRow;
    t->ScheduleNo = ScheduleTable_Append(d, ScheduleSlot{timeNo, placeNo});
    Text_Anchor(d, *t, frame);
    return t;
}

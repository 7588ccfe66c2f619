// Packing and unpacking of each record of the tournament file, field by field
// in the stored order, and the smallest size each record takes in the stream.
#pragma once

#include "model/Records.h"
#include "model/tmt/Stream.h"

namespace tmt {

// Smallest stream sizes (all Strings empty).
constexpr int MinPageSetup = 36, MinWaku = 174, MinKekka = 12, MinText = 48, MinLine = 55, MinFont = 32,
              MinLineStyle = 16, MinBoxStyle = 23, MinPicture = 29, MinRec28 = 26, MinString = 2, MinRec58 = 32,
              MinSchedule = 34, MinShare = 84;
constexpr int CountsBytes = 186, LegacyCountsBytes = 104;
// The fixed bytes before and after the one String of a text and a line record.
constexpr int TextHeadBytes = 30, TextTailBytes = 16, LineHeadBytes = 35, LineTailBytes = 18;

void Put(Writer& w, const PageSetupRec& r);
void Put(Writer& w, const DocCountsRec& r);
void Put(Writer& w, const WakuRec& r);
void Put(Writer& w, const KekkaRec& r);
void Put(Writer& w, const LegacyEntryRec& r);
void Put(Writer& w, const TextItem& r);
void Put(Writer& w, const LineItem& r);
// A line record written with another row list and place in the text pool
// than it holds (a tournament file keeps row lists in the pool).
struct PoolPlace {
    Integer Index = 0, Start = 0, Length = 0;
};
void Put(Writer& w, const LineItem& r, const QString& rowList, const PoolPlace& pool);
void Put(Writer& w, const FontRec& r);
void Put(Writer& w, const LineStyle& r);
void Put(Writer& w, const BoxStyle& r);
void Put(Writer& w, const PictureItem& r);
void Put(Writer& w, const LegacyRec28& r);
void Put(Writer& w, const Rec58Rec& r);
void Put(Writer& w, const ScheduleRec& r);
void Put(Writer& w, const ShareSettingsRec& r);

void Get(Reader& in, PageSetupRec& r);
void Get(Reader& in, DocCountsRec& r);
void Get(Reader& in, WakuRec& r);
void Get(Reader& in, KekkaRec& r);
void Get(Reader& in, LegacyEntryRec& r);
// Every field of the record is read; its text (row list) is read in place
// (Reader::StrInto), so reading over a record that holds the same text keeps it.
void Get(Reader& in, TextItem& r);
void Get(Reader& in, LineItem& r);
void Get(Reader& in, FontRec& r);
void Get(Reader& in, LineStyle& r);
void Get(Reader& in, BoxStyle& r);
void Get(Reader& in, PictureItem& r);
void Get(Reader& in, LegacyRec28& r);
void Get(Reader& in, Rec58Rec& r);
void Get(Reader& in, ScheduleRec& r);
void Get(Reader& in, ShareSettingsRec& r);

// The 52-Integer counts block of files older than 510.
using LegacyCounts = std::array<Integer, 52>;
void Get(Reader& in, LegacyCounts& r);

}   // namespace tmt

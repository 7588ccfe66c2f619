// The records of a tournament document: frames, entries, results, schedules,
// the page setup and counts block, element records and style records.
// Field order is the order the tournament file stores them in.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

using Integer = int16_t;   // 16-bit signed; flags are 0 / -1
using Long = int32_t;      // 32-bit signed; colours are 0x00BBGGRR
using Single = float;      // twips unless a field says mm

// ---- page setup and counts -------------------------------------------------

struct PageSetupRec {
    QString PrinterName;       // "" none
    Single PaperWidth = 0;     // twips
    Single PaperHeight = 0;    // twips
    Integer PaperCode = 0;     // 8 A3, 9 A4, 11 A5, 12 B4, 13 B5, 43 postcard, 256 user-defined
    Integer Orientation = 1;   // 1 portrait, 2 landscape
    Integer PaperBin = 0;
    Integer FileVersion = 0;                         // Major*100 + Minor*10 + Revision
    Integer PrintQuality = 0;                        // -1..-4 presets, positive = dpi
    std::array<Single, 4> Margins{15, 15, 15, 15};   // mm: left, right, top, bottom
};

// The counts block: 93 Integers in this order (sizeof must stay 186).
struct DocCountsRec {
    Integer Reserved0 = 0;
    Integer Zoom = 0;
    Integer WakuCount = 0;
    Integer EntryCount = 0;
    Integer KekkaCount = 0;
    std::array<Integer, 21> KindCounts{};   // text list k = 1..10
    std::array<Integer, 21> LineCounts{};   // line list k = 1..5
    std::array<Integer, 21> CatStyle{};     // FontTable index of category c = 0..14
    Integer PictureCount = 0;
    Integer PicSlotCount = 0;
    Integer FontCount = 0;   // upper bound of FontTable
    Integer LineStyleCount = 0;
    Integer BoxStyleCount = 0;
    Integer PageCount = 0;
    Integer PagePrv = 0;
    Integer YohakuPrv = 0;
    Integer FormatMark = 0;   // written as 1 by every save
    Integer Rec28KCount = 0;
    Integer TextPoolCount = 0;
    Integer MemberCount = 0;
    Integer Reserved80 = 0;
    Integer ScheduleCount = 0;
    Integer KTKakko = 0;
    Integer KTSheed = 0;
    std::array<Integer, 9> Reserved84{};
};
static_assert(sizeof(DocCountsRec) == 93 * 2, "counts block is 93 Integers");

// ---- frames -------------------------------------------------------------------

struct WakuRec {
    Integer No = 0;   // frame number = its index in Waku
    Integer Page = 0;
    QString State = QStringLiteral("0");   // Char(1) "0" shown, "1" hidden, "2" deleted
    QString Type;                          // Char(1) WakuType "1".."4"
    Single X = 0, Y = 0, Width = 0, Height = 0;
    Integer FirstEntry = 0;   // first entry number within the group
    Integer EntryCount = 0;   // 0 = frame without a bracket
    Integer RoundsL = 0;
    Integer RoundsR = 0;
    Integer TreeLevels = 0;
    Integer Reserved1 = 0;
    Integer GroupId = 0;
    Integer Reserved2 = 0;
    Single BlockGap = 0;        // default 340.2
    Single CenterLine = 0;      // Y + Height/2, written by the layout
    Integer BlocksDown = 0;     // side count (2 in type "3")
    Integer BlocksAcross = 0;   // block-pair count 1, 2, 4, 8
    Integer VenueCount = 0;
    Integer PrefixIndex = 0;   // -1 none
    QString Placement;         // Char(1) placement code
    Integer ShowDigits = 0;    // Format(value,"00000"): digit 2 TK, 3 winner lines, 4 TP, 5 TD; -1 all
    Integer KikenShown = 0;    // walkover mark shown
    Integer StrikeShown = 0;   // LJ lines shown
    Integer MatchNoShown = 0;
    Long BackColor = 0;
    Integer NumbersShown = 0;   // NI shown
    Integer CommentsShown = 0;
    Integer WordsShown = 0;
    QString NameSeparator;   // one character or ""
    QString NameDir;         // Char(1) "1" vertical, "2" horizontal
    QString Reserved3;       // Char(3)
    std::array<uint8_t, 44> Reserved44{};
    QString NameBoxHidden;         // Char(1)
    QString WinnerBoxHidden;       // Char(1)
    QString BestBoxHidden;         // Char(1)
    Integer BestLevel = 0;         // 1,2,4,8,16,32; 0 none
    Integer WinLineStyle = 0;      // LineStyles index
    Integer NormalLineStyle = 0;   // LineStyles index
    Integer NameBoxStyle = 0;      // BoxStyles index
    Integer WinBoxStyle = 0;
    Integer BestBoxStyle = 0;
    Single TangoGap = 0;     // ΔTango
    Single ShiaiGap = 0;     // ΔShiai
    Single TokutenGap = 0;   // ΔTokuten
    Single NameGap = 0;      // ΔName1 / ΔName3
    QString SepAlign;        // Char(1) "0" aligned on separator, "1" centred
    QString NoPosition;      // Char(1) "0" outside, "1" line side
    Integer Level = 0;       // 0 block, 1 final, 3/5/7/12 placement match
    Integer KakkoOpt = 0;    // non-zero: affiliations without parentheses
    Integer Pages = 0;       // pages the group spans
    Integer DetailCircle = 0;
    Single SyozokuGap = 0;   // ΔSyozoku
    Integer ScheduleShown = 0;
    QString Priority;       // Char(1) "0" seeds first, "1" match order first
    QString SetupMode;      // Char(1) "0" new, "1" redraw
    QString FinalSyozoku;   // Char(1)
    QString RightToLeft;    // Char(1)
};

struct EntryRec {
    Integer No = 0;
    Integer Waku = 0;
    Integer Row = 0;
    QString Name;      // NN
    QString Syozoku;   // NS
    QString Other;     // NO
    QString Seed;      // digits of the NI seed
    Integer LineSteps = 0;
};

struct KekkaRec {
    Integer Waku = 0;
    Integer Round = 0;
    Integer No = 0;    // row of the entry
    QString WinMark;   // "*" winner
    QString Score;     // TP text
    Integer PairNo = 0;
};

struct ScheduleRec {
    QString Date;   // "yyyy/mm/dd"
    Integer FirstRound = 0;
    Integer LastRound = 0;
    QString StartTime;   // "hh:mm"
    QString EndTime;
    Integer Interval = 0;
    QString TimeList;
    QString PlaceList;
    QString PlacePrefix;   // e.g. "第*コート"
    Integer PlaceCount = 0;
    Integer Switch = 0;
    Integer Reserved1 = 0;
    Integer PlacesShown = 0;
    Integer TimesShown = 0;
    Integer DateLinesShown = 0;
    std::array<Integer, 2> Reserved2{};
};

struct ShareSettingsRec {
    Integer ShareResults = 0;
    std::array<Integer, 20> ReservedInts{};
    std::array<QString, 21> ReservedStrings{};
};

struct Rec58Rec {
    Integer I1 = 0;
    std::array<QString, 3> C1;   // Char(1) x3
    Integer I2 = 0;
    std::array<QString, 3> C2;   // Char(1) x3
    QString C20;                 // Char(20)
    Integer I3 = 0;
};

// Records of files older than 510, read only while loading.
struct LegacyEntryRec {
    Integer No = 0;
    Integer Waku = 0;
    Integer Row = 0;
    QString Other;
    QString Seed;
    Integer LineSteps = 0;
};
struct LegacyRec28 {
    Integer I = 0;
    std::array<uint8_t, 24> Bytes{};
};

// ---- elements -------------------------------------------------------------

struct TextItem {
    Integer No = 0;   // element number = position in its list
    QString Kind;     // Char(2)
    Integer Page = 0;
    Integer Waku = 0;                      // 0 for page-level texts
    QString State = QStringLiteral("0");   // Char(1), static text: no allocation per record
    QString Side;                          // Char(1) "L","R","C"
    Integer PairNo = 0;
    Integer Row = 0;
    Single X = 0, Y = 0, W = 0, H = 0;
    QString Text;        // lines separated by "\n"
    QString Dir;         // Char(1) "H","V"
    QString Placement;   // Char(1) "0".."5"
    Integer FontNo = 0;
    Integer Round = 0;   // NI: seed number
    Integer Link = 0;
    Integer MemberNo = 0;
    QString PosCode;    // Char(1)
    QString Relative;   // Char(1) "1" moved by hand
    Integer ScheduleNo = 0;
    Integer LineCount = 0;
};

struct LineItem {
    Long No = 0;
    QString Kind;   // Char(2)
    Integer Page = 0;
    Integer Waku = 0;
    QString State = QStringLiteral("0");   // Char(1), static text: no allocation per record
    Integer StepCount = 0;                 // last round the line reaches
    Integer Round = 0;                     // round it starts in
    Integer Row = 0;
    Single X = 0, Y = 0, dX = 0, dY = 0;
    Integer StyleNo = 0;
    QString RowList;   // "3,4,"
    Integer RowKey = 0;
    Integer WinRow = 0;
    QString WinFlag;   // Char(1) "1"/"0"
    QString Side;      // Char(1)
    Integer PairNo = 0;
    Integer FirstRow = 0;
    Integer PoolIndex = 0, PoolStart = 0, PoolLength = 0;
    Integer Reserved = 0;
};

struct PictureItem {
    Integer No = 0;
    QString Kind;   // "P " or "W "
    Integer Page = 0;
    Integer Waku = 0;
    QString State = QStringLiteral("0");
    Single X = 0, Y = 0, W = 0, H = 0;
    QString FileName;
    Integer Slot = 0;
};

// ---- style records -----------------------------------------------------------

struct FontRec {
    Long Color = 0;
    QString Name;
    Single Size = 0;   // points; 0 = unset, drawn as 9
    Integer Underline = 0;
    Integer Bold = 0;
    Integer Italic = 0;
    Integer Strike = 0;
    Single LineSpacing = 0;   // percent
    Single CharSpacing = 0;   // percent
    Single ItemGap = 0;       // twips
    Integer Reserved = 0;
};

struct LineStyle {
    Integer Index = 0;   // own index (default records only)
    Integer Kind = 0;    // 0 solid, 2 dotted
    Long Color = 0;
    Integer Width = 0;   // pixels
    std::array<uint8_t, 6> Reserved{};
};

struct BoxStyle {
    Integer Index = 0;
    Integer BoxType = 0;
    QString Reserved1;   // Char(1)
    Long BorderColor = 0;
    Integer BorderWidth = 0;
    Integer FillStyle = 0;
    Long FillColor = 0;
    Integer LineKind = 0;
    Integer Reserved2 = 0;
    Integer Reserved3 = 0;
};

// The tournament document: one state object holding every record list, the
// counts block, the style pools, the derived tables and the document scalars.
// Lists are std::vector with element 0 present and unused (FontTable uses it);
// list k has elements 0..count where count lives in Counts.
#pragma once

#include "model/Records.h"
#include "model/Hooks.h"
#include "model/Settings.h"
#include "model/Table.h"
#include "model/UndoHistory.h"
#include "model/ViewState.h"
#include "model/Selection.h"
#include "model/CanvasState.h"
#include "platform/Measure.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// Per-frame name-area metrics (columns k = 1 NI, 2 NN, 3 NS, 4 NO).
struct WakuMetrics {
    std::array<Single, 5> ColWidth{};
    std::array<Single, 5> ColHeight{};
    Single NameWidth = 0;
    Single NameHeight = 0;
    Single CharHeight = 0;
    Single CharWidth = 0;
    Single PitchX = 0;
    Single PitchY = 0;
    Single WinnerWidth = 0;
    Single WinnerHeight = 0;
    Integer PitchFixed = 0;
};

// Per-frame widths of the separator-cut parts of each name column.
struct WakuColumns {
    std::array<Single, 3> NiParts{};
    std::array<Single, 3> NnParts{};
    std::array<Single, 3> NsParts{};
    std::array<Single, 3> NoParts{};
};

// The time and place numbers a schedule text (TY) was given: indexes into
// the time and place lists of the block that scheduled it. The table is not
// stored, so a slot that the texts' indexes name but memory does not hold
// keeps the default -1 ("no slot").
struct ScheduleSlot {
    Integer TimeNo = -1;
    Integer PlaceNo = -1;
};

struct Document {
    // ---- stored ----
    PageSetupRec PageSetup;
    DocCountsRec Counts;
    std::vector<WakuRec> Waku{1};
    std::vector<ScheduleRec> WakuSchedule{1};

    // text lists 1..10
    std::vector<TextItem> NameItem{1}, TvItem{1}, ToItem{1}, TkItem{1}, TpItem{1}, CtItem{1}, CwItem{1}, TgItem{1},
        TdItem{1}, TmItem{1};
    // line lists 1..5
    std::vector<LineItem> LnItem{1}, BvItem{1}, OnItem{1}, LjItem{1}, L5Item{1};
    std::vector<PictureItem> PicItem{1};

    std::vector<FontRec> FontTable{1};
    std::vector<LineStyle> LineStyles{1};
    std::vector<BoxStyle> BoxStyles{1};

    std::vector<EntryRec> EntryList{1};
    std::vector<KekkaRec> KekkaList{1};
    std::vector<QString> MemberList{1};

    Rec58Rec Rec58;
    ShareSettingsRec ShareSettings;

    // ---- derived (never stored) ----
    std::vector<ScheduleSlot> ScheduleTable{1};
    std::vector<WakuMetrics> WakuMetricsList{1};
    std::vector<WakuColumns> WakuColumnsList{1};
    std::vector<Integer> BlockRows{0};
    Table<Integer, 3> BlockTable;     // (frame, pair 0..8, side 0..2)
    Table<Single, 4> BracketCoords;   // (pair, level, side, frame)
    Table<Integer, 3> NameIndex;      // (frame, row, column 0..5)
    Table<Long, 4> LineIndex;         // (frame, kind 0..3, round, row)
    Table<Long, 3> LineIndexWaku;     // (kind 0..3, round, row)
    // Joining lines (L2) that LineIndex kind 2 could not hold because another
    // joining line of the same frame, round and row took the place: sorted
    // by Index_JoinKey, then by line.
    std::vector<std::pair<int64_t, Long>> JoinedLinesMore;
    std::vector<EntryRec> WakuEntryList;   // entries of one frame

    // The roster buffer, indexed by entry number within a frame group (row 0
    // unused); empty until first dimensioned. Not stored, not in undo snapshots.
    std::vector<QString> RosterNo, RosterName, RosterSyozoku, RosterOther;
    std::vector<Integer> RosterMember, RosterBoxStyle;

    // ---- read only while loading old files ----
    std::vector<LegacyEntryRec> LegacyEntry{1};
    std::vector<LegacyRec28> LegacyRec28List{1};

    // ---- scratch frames used by other subsystems ----
    WakuRec WakuBackup, WorkWaku, WorkWakuBackup;
    Table<Integer, 3> GroupBlockTable;         // (page of the group, block 0..8, half 0..2) being set up
    std::vector<EntryRec> GroupEntryList{1};   // entry records of the group being set up
    WakuMetrics MetricsBackup;

    // ---- default style records (not stored; indexes interned at start-up) ----
    LineStyle NormalLine, VicterLine, StrikeLineStyle, L5LineStyle;
    BoxStyle NameBoxStyle, VicterBoxStyle, BestBoxStyle;

    // ---- scalars ----
    Integer CurPage = 1;
    Integer CurWaku = 0;
    Integer PrevPage = 0;
    Integer PrevWaku = 0;
    Integer Modified = 0;
    Integer CurFontStyle = -1;    // font index last selected by Font_Select; -1 none
    Integer CurMaxRound = 0;      // larger round count of the current frame
    Integer PageCopySource = 0;   // page last copied by the page-copy command, 0 none
    QString ShareResultPath;      // shared results file (".dat1") of the result window
    QString ShareDetailPath;      // shared details file (".dat2") of the result window
    QString ShareLockPath;        // lock file (".loc") beside the shared files
    // What this PC changed of the shared results and has not yet shared
    // (results/ShareSync.h); copies of the document share it.
    std::shared_ptr<struct ShareSyncState> ShareSync;

    // ---- the group selection and the elements under edit ----
    std::vector<SelEntry> SelList{1};
    Integer SelCount = 0;
    SelEntry CurElem;      // element under the mouse at a mouse-down
    SelEntry EditTarget;   // element handed to an editor dialog
    // Requests of the font and spacing dialog and of the coordinates dialog,
    // set by their openers before the window loads.
    QString FontDlgKind = QStringLiteral("W");   // "W" whole frames, "P" the name row under the mouse
    Integer FontDlgMode = 0;                     // text category 0..14; 1 the name columns
    QString CoordAxis = QStringLiteral("X");     // "X" or "Y"
    QString BoxKind;                             // box styles dialog request: "BV" winner, "ON" name, "BT" best-X boxes
    // The result detail window's opener: 8 the result grid's current row, 1
    // the detail under the mouse on the page. The row it holds for pasting
    // (0 none) and how (1 copied, 2 cut) last for the whole run.
    Integer DetailCaller = 0;
    Integer DetailHeldRow = 0;
    Integer DetailHeldMode = 0;

    // ---- the canvas's mouse state ----
    CanvasState Canvas;

    // ---- print options left by the printer dialog for the print loop (not stored) ----
    Integer PrintCopies = 1;     // 1..100
    Integer PrintRangeOpt = 2;   // 1 all pages, 2 the shown page or the page list
    QString PrintPages;          // page list as typed ("1-2,4"), or the shown page's number
    Integer PrintColorOpt = 2;   // 1 monochrome, 2 colour
    Integer PrintCancel = 0;     // -1 while the dialog is open without OK, 0 after OK
    // ---- bracket-line drawing settings (memory only, 1 at start-up) ----
    Integer LineStepCount = 1;                    // rounds one click draws or adds
    Integer AutoLineStepCount = 1;                // rounds of an automatic first-round line without its own count
    QString SizeUnit = QStringLiteral("ﾋﾟｸｾﾙ");   // unit of the frame size window: "ﾋﾟｸｾﾙ" or "mm"
    // Remembered look of a winner box and text: style index and direction.
    WordRec WinBoxArg;

    // ---- printer state of the program (set at start-up) ----
    Integer HasPrinter = 0;     // not 0 when a printer is installed
    PageSetupRec PrinterSave;   // the user's printer settings, restored at exit

    // ---- program settings the document logic reads ----
    SvSettings Sv;

    // ---- the undo history (snapshot files and button states) ----
    UndoHistory Undo;

    // ---- the main window's shapes over the page, and its call-backs ----
    ViewState View;
    ShellHooks Hooks;

    // ---- the measuring surface (set by the program or a test; may be null) ----
    MeasureSurface* MeasurePic = nullptr;

    // ---- list access by number ----
    std::vector<TextItem>* TextList(int k);   // 1..10, nullptr otherwise
    std::vector<LineItem>* LineList(int k);   // 1..5, nullptr otherwise
    Integer* TextCountRef(int k) { return (k >= 1 && k <= 10) ? &Counts.KindCounts[k] : nullptr; }
    Integer* LineCountRef(int k) { return (k >= 1 && k <= 5) ? &Counts.LineCounts[k] : nullptr; }
};

// Length constants (twips), fixed for the life of the program.
constexpr Single BoxInset = 28.35f;
constexpr Single Twip1mm = 56.7f;
constexpr Single TextGap = 28.35f;
constexpr Single ListYOffset = 113.4f;
constexpr Single TextLineHeight = 17.01f;

// The largest count a list may hold (counts are 16-bit).
constexpr int MaxListCount = 32767;

// Appends one zero-filled record to a list whose count is `count`: raises the
// count by one and resizes the list to 0..count. Returns the new record, or
// nullptr (nothing changed) when the count would pass the 16-bit limit.
template <class T> T* List_Append(std::vector<T>& list, Integer& count)
{
    if (count < 0 || count >= MaxListCount) return nullptr;
    ++count;
    // A list that ends at the old count grows by one fresh record; a longer one
    // has a stale record in that place, which is reset.
    if (list.size() == size_t(count)) {
        list.emplace_back();
    } else {
        list.resize(size_t(count) + 1);
        list[size_t(count)] = T{};
    }
    return &list[size_t(count)];
}

// Sets a list to exactly 0..count elements.
template <class T> void List_Resize(std::vector<T>& list, Integer count)
{
    list.resize(size_t(count < 0 ? 0 : count) + 1);
}

// True when i names a record 1..count of a list that really holds it.
template <class T> bool List_Has(const std::vector<T>& list, int count, int i)
{
    return i >= 1 && i <= count && size_t(i) < list.size();
}

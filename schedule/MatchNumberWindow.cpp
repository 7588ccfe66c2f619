/*
 * Prepares and applies the venue numbering for the group that holds the current frame. FormX_Load
 * stores the group range in FirstWaku and LastWaku, and FormX_CmdOK reads that range back, so Load
 * must run first. OK checks the two boxes and writes the venue count and prefix index into each
 * frame of the group. It then deletes the group's TO texts, recounts the rounds and calls
 * FormX_NumberByVenue, followed by a redraw and an undo snapshot.
 */
#include "schedule/MatchNumberWindow.h"

#include "model/StaticTables.h"
#include "model/Scope.h"
#include "model/Undo.h"
#include "platform/Prompts.h"
#include "platform/Runtime.h"
#include "schedule/VenueNumbers.h"

const QString MsgVenueFromList = QStringLiteral("場所数はリストから選択してください");
const QString MsgPrefixOneChar = QStringLiteral("付加文字は1文字以内にして下さい");
const QString MatchNoUndoCaption = QStringLiteral("試合番号");

void FormX_Load(Document& d, FormXState& s)
{
    const bool current = List_Has(d.Waku, d.Counts.WakuCount, d.CurWaku);
    const Integer level = current ? d.Waku[size_t(d.CurWaku)].Level : Integer(0);
    WakuGroup_Range(d, d.CurWaku, s.FirstWaku, s.LastWaku, level);
    // Frames 1 to 3 give "1～3枠の試合番号". A single frame leaves out the range part.
    const QString range = QString::number(s.FirstWaku)
        + (s.FirstWaku < s.LastWaku ? QStringLiteral("～") + QString::number(s.LastWaku) : QString())
        + QStringLiteral("枠の試合番号");
    s.Caption = QStringLiteral("第") + range;
    s.Label9 = range;
    s.Label9Visible = s.FirstWaku < s.LastWaku;
    FormX_RoundCounts(d, s.FirstWaku, s.LastWaku, s.RoundCount, s.MaxRound, s.MinRound);
    s.Venues = List_Has(d.Waku, d.Counts.WakuCount, s.FirstWaku) ? d.Waku[size_t(s.FirstWaku)].VenueCount : Integer(1);

    // Rounds outside RoundCount count as 0.
    auto count = [&](int r) { return r >= 0 && size_t(r) < s.RoundCount.size() ? int(s.RoundCount[size_t(r)]) : 0; };
    s.Combo1Items.clear();
    // Two-sided frames also offer 1, 2, 4 and 8, each only while it stays below the top round's
    // count. For example, a count of 4 offers 1 and 2.
    if (current && d.Waku[size_t(d.CurWaku)].Type == QLatin1String("3"))
        for (int v : {1, 2, 4, 8}) {
            if (v >= count(s.MaxRound)) break;
            s.Combo1Items << QString::number(v);
        }
    // Adds the counts from MaxRound down to MinRound + 1. The count of MinRound itself is never
    // offered.
    for (int r = s.MaxRound; r >= s.MinRound + 1 && r >= 0; --r) s.Combo1Items << QString::number(count(r));
    s.Combo1 = QStringLiteral("1");
    // The box shows the item whose value equals the stored venue count, and "1" when none does.
    for (const QString& item : s.Combo1Items)
        if (item.toInt() == s.Venues) {
            s.Combo1 = item;
            break;
        }

    const QStringList& labels = LabelChars();
    s.Combo2Items.clear();
    // Eight fixed positions of LabelChars. Using value() gives an empty item for a position past
    // the end.
    for (int i : {0, 26, 52, 78, 116, 142, 180, 190}) s.Combo2Items << labels.value(i);
    s.Combo2.clear();
    if (current) {
        const Integer p = d.Waku[size_t(d.CurWaku)].PrefixIndex;
        // PrefixIndex -1 means no letter, so the box stays empty.
        if (p != -1) s.Combo2 = labels.value(p);
    }
    s.Focus = 0;
}

bool FormX_CmdOK(Document& d, Form1State& main, FormXState& s)
{
    s.Focus = 0;
    // The test is an exact string match, so typing "01" is refused even when "1" is listed.
    if (!s.Combo1Items.contains(s.Combo1)) {
        UI().MsgBox(MsgVenueFromList, MsgButtons::OK);
        s.Focus = 1;
        return false;
    }
    // An empty prefix is accepted and means no letter.
    if (s.Combo2.size() > 1) {
        UI().MsgBox(MsgPrefixOneChar, MsgButtons::OK);
        s.Focus = 2;
        return false;
    }
    ShellHooks::Call(d.Hooks.Form_SetEnabled, false);
    s.Venues = rt::CInt(rt::Val(s.Combo1));
    const int f1 = s.FirstWaku, f2 = s.LastWaku;
    auto frames = [&](auto&& apply) {
        for (int f = f1; f <= f2; ++f)
            if (List_Has(d.Waku, d.Counts.WakuCount, f)) apply(d.Waku[size_t(f)]);
    };
    frames([&](WakuRec& w) {
        w.VenueCount = s.Venues;
        // Setting MatchNoShown in every frame before numbering makes the new texts appear as
        // shown.
        w.MatchNoShown = -1;
    });
    // The letter used is remembered in every frame of the group: the one
    // typed when the label table holds it far enough from its end for the
    // venues, else the table's first.
    Integer start = 0;
    Integer stored = -1;
    // An empty box stores -1. A letter that is not found, or that sits too near the table's end,
    // stores 0.
    if (!s.Combo2.isEmpty()) {
        const QStringList& labels = LabelChars();
        stored = 0;
        // The upper bound leaves enough letters after `p` for every venue. For example, 26 labels
        // and 4 venues allow p up to 21.
        for (int p = 0; p <= labels.size() - 1 - s.Venues; ++p)
            if (labels[p] == s.Combo2) {
                start = stored = Integer(p);
                break;
            }
    }
    frames([&](WakuRec& w) { w.PrefixIndex = stored; });

    for (int i = 1; List_Has(d.ToItem, d.Counts.KindCounts[3], i); ++i) {
        TextItem& t = d.ToItem[size_t(i)];
        // Only TO texts are deleted, so schedule texts of other kinds stay.
        if (t.Kind == QLatin1String("TO") && t.Waku >= f1 && t.Waku <= f2) t.State = QStringLiteral("2");
    }
    main.試合番号を表示.Enabled = true;
    main.試合番号を表示.Checked = List_Has(d.Waku, d.Counts.WakuCount, f1) && d.Waku[size_t(f1)].MatchNoShown != 0;
    FormX_RoundCounts(d, f1, f2, s.RoundCount, s.MaxRound, s.MinRound);
    FormX_NumberByVenue(d, f1, f2, start, s.Combo1, s.Combo2, s.RoundCount, s.MaxRound);
    ShellHooks::Call(d.Hooks.Page_Redraw);
    Undo_Save(d, MatchNoUndoCaption);
    ShellHooks::Call(d.Hooks.Form_SetEnabled, true);
    return true;
}

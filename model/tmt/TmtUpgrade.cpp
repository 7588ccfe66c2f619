// The upgrade of files written by versions older than 441.
#include "model/tmt/Tmt.h"

#include "bracket/WakuGroup.h"

// Rewrites the document in place according to its file version: a version below 440 gets the three
// frame passes and then the steps for 441 and below, while 440 and 441 get only the later steps.
void Tmt_UpgradeOld(Document& d)
{
    const int v = d.PageSetup.FileVersion;
    const int wakuCount = d.Counts.WakuCount;
    // Visits frames from 1 upward while List_Has holds for the frame count, so element 0 is never
    // touched.
    auto frames = [&](auto f) {
        for (int i = 1; List_Has(d.Waku, wakuCount, i); ++i) f(i, d.Waku[size_t(i)]);
    };

    if (v < 440) {
        // Name widths of type "1" frames from their first name box.
        frames([&](int i, WakuRec& w) {
            if (w.Type != "1" || w.NameDir == "2") return;
            for (int b = 1; List_Has(d.OnItem, d.Counts.LineCounts[3], b); ++b) {
                const LineItem& box = d.OnItem[size_t(b)];
                if (box.Kind != "ON" || box.Waku != i) continue;
                // The width is the box's dX minus two text line heights: with dX 100 and a line
                // height of 10 it is 80. A zero width leaves the names alone, but the break below
                // still ends the search, so only the frame's first ON box counts.
                const Single width = box.dX - 2 * TextLineHeight;
                if (width != 0)
                    for (int t = 1; List_Has(d.NameItem, d.Counts.KindCounts[1], t); ++t) {
                        TextItem& ni = d.NameItem[size_t(t)];
                        if (ni.Kind == "NI" && ni.Waku == i) {
                            ni.W = width;
                            ni.Placement = "1";
                        }
                    }
                break;
            }
        });
        // Boxes hidden by hand become the frame's switches.
        frames([&](int i, WakuRec& w) {
            // Any one box in state "1" sets the switch, and nothing here clears it.
            for (int b = 1; List_Has(d.OnItem, d.Counts.LineCounts[3], b); ++b)
                if (d.OnItem[size_t(b)].Waku == i && d.OnItem[size_t(b)].State == "1") w.NameBoxHidden = "1";
            for (int b = 1; List_Has(d.BvItem, d.Counts.LineCounts[2], b); ++b)
                if (d.BvItem[size_t(b)].Waku == i && d.BvItem[size_t(b)].State == "1") w.WinnerBoxHidden = "1";
        });
        // Group ids and page spans; the final frames' affiliation switch.
        Integer n = 0;
        // n counts group starts (state "0", first entry 1, level 0). Every state "0" frame takes
        // the current n, so one met before any start gets 0.
        frames([&](int i, WakuRec& w) {
            if (w.State == "0") {
                if (w.FirstEntry == 1 && w.Level == 0) {
                    ++n;
                    w.Pages = WakuGroup_PageSpan(d, i);
                }
                w.GroupId = n;
            }
            // Level 0 frames keep their affiliation switch.
            if (w.Level == 1) w.FinalSyozoku = d.Rec58.C1[2];
            else if (w.Level > 1) w.FinalSyozoku = d.Rec58.C2[2];
        });
    }

    if (v <= 441) {
        // Only CT texts with a blank position code and a nonzero link change.
        for (int t = 1; List_Has(d.CtItem, d.Counts.KindCounts[6], t); ++t) {
            TextItem& ct = d.CtItem[size_t(t)];
            if (ct.PosCode == " " && ct.Link != 0) ct.PosCode = "1";
        }
        frames([&](int, WakuRec& w) {
            // A frame already at "1" or "2" keeps it. Otherwise type "1" gives "1" and others give
            // "2", but level 1 with at most four entries gives "2" whatever the type: type "1",
            // level 1, 3 entries ends at "2".
            if (w.NameDir == "1" || w.NameDir == "2") return;
            w.NameDir = "2";
            if (w.Type == "1") w.NameDir = "1";
            if (w.Level == 1 && w.EntryCount <= 4) w.NameDir = "2";
        });
    }
}

// The tool-window registry: window indexes, File > Open while windows are
// open, remembered places, and the refresh after a selection change.
#include "model/StaticTables.h"
#include "shell/ToolWin.h"
#include "model/Document.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Stand-in windows that register themselves as the real ones do and log
// their unloads and shows.
struct Windows {
    Document d;
    Form1State s;
    // Holds the Show and Unload callbacks for each window index, which ToolWins_Refresh calls; log
    // records them in call order.
    ToolWinSet set;
    QStringList log;
    Windows()
    {
        // Frame 1 is current and has 8 entries, while frame 2 has none; the frame-change rows
        // differ only in which frame is current after the change.
        d.Counts.WakuCount = 2;
        d.Waku.resize(3);
        d.Waku[1].EntryCount = 8;
        d.Waku[2].EntryCount = 0;
        d.CurWaku = 1;
        // Every name in the suffix list with a nonzero index gets callbacks that register or
        // unregister it before logging, as the real windows do.
        for (const QString& suffix : FormSuffix()) {
            const QString name = "Form" + suffix;
            const Integer i = ToolWin_Index(name);
            if (i == 0) continue;
            set.Show[size_t(i)] = [this, name] {
                open(name);
                log << "show " + name;
            };
            set.Unload[size_t(i)] = [this, name] {
                close(name);
                log << "unload " + name;
            };
        }
    }
    void open(const QString& name)
    {
        ToolWinRect r{100, 100, 3000, 2000};
        // The last two arguments bound the screen: a remembered left of -200 comes back as 0, and
        // one of 30000 is not used.
        ToolWin_Opened(d, s, name, r, 20000, 15000);
    }
    void close(const QString& name, ToolWinRect r = {100, 100, 3000, 2000}) { ToolWin_Closed(d, s, name, r); }
    // Reads 1 while the window is open and 0 once it is closed; the refresh tests check that no
    // slot stays at 2.
    Integer flag(const QString& name) const { return d.View.FormOpen[size_t(ToolWin_Index(name))]; }
};

}   // namespace

TEST(ToolWin, IndexesFollowTheSuffixList)
{
    struct Case {
        const char* name;
        Integer index;
    };
    // Suffixes 1-9 give 1-9, and A-Z give 10-35. After those, 10 gives 36, so 12 gives 38. Form0,
    // a bare Form and a two-letter suffix give 0.
    for (Case c : {Case{"Form1", 1}, {"Form9", 9}, {"FormA", 10}, {"FormZ", 35}, {"Form10", 36}, {"Form12", 38},
             {"PrtDialog", 0}, {"Form0", 0}, {"Form", 0}, {"FormAA", 0}})
        EXPECT_EQ(ToolWin_Index(c.name), c.index) << c.name;
}

// Closing one tool window must not free File > Open while another still
// shows the current document.
TEST(ToolWin, OpenStaysDisabledUntilTheLastWindowCloses)
{
    Windows w;
    w.open("Form6");
    EXPECT_FALSE(w.s.開く.Enabled);
    EXPECT_FALSE(w.s.CmdOpn.Enabled);
    w.open("Form9");
    // Form6 is still open, so closing Form9 keeps both controls disabled.
    w.close("Form9");
    EXPECT_FALSE(w.s.開く.Enabled);
    EXPECT_FALSE(w.s.CmdOpn.Enabled);
    w.close("Form6");
    EXPECT_TRUE(w.s.開く.Enabled);
    EXPECT_TRUE(w.s.CmdOpn.Enabled);
}

TEST(ToolWin, PlacesAreRememberedAndKeptOnTheScreen)
{
    Windows w;
    w.open("Form6");
    w.close("Form6", {-200, 500, 4000, 3000});
    ToolWinRect r{900, 900, 1000, 1000};
    // The remembered rect replaces the one passed in.
    ToolWin_Opened(w.d, w.s, "Form6", r, 20000, 15000);
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 500);
    EXPECT_EQ(r.Width, 4000);
    EXPECT_EQ(r.Height, 3000);
    // Beyond the screen: the window keeps its own place.
    w.close("Form6", {30000, 500, 4000, 3000});
    ToolWinRect r2{900, 900, 1000, 1000};
    ToolWin_Opened(w.d, w.s, "Form6", r2, 20000, 15000);
    EXPECT_EQ(r2.Left, 900);
    // Form12 lies beyond the remembered slots: its flag follows, its place is not kept.
    w.open("Form12");
    EXPECT_EQ(w.flag("Form12"), 1);
    w.close("Form12", {5, 5, 5, 5});
    EXPECT_EQ(w.flag("Form12"), 0);
}

TEST(ToolWin, FrameChangeClosesAndShowsAgainByTheNewFrame)
{
    struct Case {
        Integer newWaku;
        QStringList shown;
    };
    for (Case c : {Case{1, {"show Form6", "show Form8"}}, Case{2, {"show Form6"}}}) {
        Windows w;
        w.open("Form8");
        w.open("Form5");
        w.open("Form6");
        // The refresh unloads every open window in index order: 5, 6 and 8. It then shows Form6
        // again for either frame, and Form8 only when frame 1 is current.
        w.d.PrevWaku = 1;
        w.d.CurWaku = c.newWaku;
        ToolWins_Refresh(w.d, w.s, w.set, "W");
        EXPECT_EQ(w.log, QStringList({"unload Form5", "unload Form6", "unload Form8"}) + c.shown) << c.newWaku;
        EXPECT_EQ(w.flag("Form5"), 0);
        EXPECT_EQ(w.flag("Form8"), c.newWaku == 1 ? 1 : 0);
        EXPECT_EQ(w.flag("Form6"), 1);
        for (Integer f : w.d.View.FormOpen) EXPECT_NE(f, 2);
        EXPECT_FALSE(w.s.開く.Enabled);   // Form6 is open again
        // Cmd結果 is enabled only when frame 1, the frame that has entries, is current.
        EXPECT_EQ(w.s.Cmd結果.Enabled, c.newWaku == 1);
    }
}

TEST(ToolWin, SelectionCodesPickTheWindowsShownAgain)
{
    struct Case {
        const char* code;
        QStringList shown;
    };
    // Every code unloads all five windows. N shows C and D again, L shows K and T, GL shows only
    // T, GC shows only 5, and C and B show none.
    for (Case c : {Case{"N", {"show FormC", "show FormD"}}, Case{"L", {"show FormK", "show FormT"}},
             Case{"GL", {"show FormT"}}, Case{"GC", {"show Form5"}}, Case{"C", {}}, Case{"B", {}}}) {
        Windows w;
        for (const char* n : {"Form5", "FormC", "FormD", "FormK", "FormT"}) w.open(n);
        w.log.clear();
        ToolWins_Refresh(w.d, w.s, w.set, c.code);
        EXPECT_EQ(w.log,
            QStringList({"unload Form5", "unload FormC", "unload FormD", "unload FormK", "unload FormT"}) + c.shown)
            << c.code;
        // File > Open comes back only when no window is shown again.
        EXPECT_EQ(w.s.開く.Enabled, c.shown.isEmpty()) << c.code;
        for (Integer f : w.d.View.FormOpen) EXPECT_NE(f, 2);
    }
}

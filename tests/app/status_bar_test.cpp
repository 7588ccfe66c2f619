// The status bar's paper text.
#include "shell/MenuState.h"
#include "app/StatusBar.h"
#include "model/Document.h"
#include "output/Paper.h"

#include <gtest/gtest.h>

TEST(StatusBar, ShowsThePaperItsSizeAndOrientation)
{
    PaperTable_Init();
    struct Case {
        Integer code;
        Single w, h;
        Integer orient;
        const char* want;
    };
    // Each row gives the paper code, width, height, orientation and the expected text. Both
    // user-defined rows print the shorter side first: 300*56.7 by 200*56.7 reads 200mm x 300mm.
    // Orientations 2 and 3 both expect 横向.
    for (Case c : {Case{9, 11904, 16836, 1, "用紙 A4、210 x 297mm 縦向"},
             {256, 16836, 11904, 2, "用紙 ユーザ定義(210mm x 297mm) 横向"},
             {256, 300 * 56.7f, 200 * 56.7f, 2, "用紙 ユーザ定義(200mm x 300mm) 横向"},
             {77, 100, 100, 1, "用紙 用紙ｻｲｽﾞ未設定 縦向"}, {43, 5669, 8391, 3, "用紙 はがき、100 x 148mm 横向"}}) {
        Document d;
        d.PageSetup.PaperCode = c.code;
        d.PageSetup.PaperWidth = c.w;
        d.PageSetup.PaperHeight = c.h;
        d.PageSetup.Orientation = c.orient;
        Form1State s;
        // Passing 1 writes the paper text into StatusText; the next test shows that other values
        // leave it alone.
        StatusBar_Set(d, s, 1);
        EXPECT_EQ(s.StatusText, QString::fromUtf8(c.want));
    }
}

TEST(StatusBar, PaperCodeZeroAndOtherKindsKeepTheText)
{
    Document d;
    Form1State s;
    // A new document has no current frame, so this sets the no-frame text that the later calls
    // must keep.
    CommandButton_Enabled_Set(d, s);   // no current frame
    EXPECT_EQ(s.StatusText, NoFrameStatusText);
    StatusBar_Set(d, s, 1);   // paper code 0
    EXPECT_EQ(s.StatusText, NoFrameStatusText);
    d.PageSetup.PaperCode = 9;
    d.PageSetup.Orientation = 1;
    StatusBar_Set(d, s, 2);
    EXPECT_EQ(s.StatusText, NoFrameStatusText);
    StatusBar_Set(d, s, 1);
    EXPECT_TRUE(s.StatusText.startsWith("用紙 A4"));
}

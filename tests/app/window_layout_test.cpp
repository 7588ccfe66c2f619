// Window layout after a resize and the mouse wheel stepping the page.
#include "tests/support/StartedShell.h"
#include "app/StartUp.h"
#include "app/WindowLayout.h"
#include "model/Document.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Started = StartedShell;

WindowMetrics window(double wMm, double hMm)
{
    return {wMm * 56.7, hMm * 56.7, wMm, hMm};
}

}   // namespace

TEST(WindowLayout, TheBarsRunAlongThePageAreaAndTheGuardKeepsTinyWindows)
{
    Started t;
    ASSERT_TRUE(Form_Resize(t.d, window(300, 160)));
    const ViewState& v = t.d.View;
    EXPECT_DOUBLE_EQ(v.ContainerWidth, 299);
    EXPECT_DOUBLE_EQ(v.ContainerHeight, 150);
    EXPECT_DOUBLE_EQ(v.VScroll1.Left + v.VScroll1.Width, v.ContainerWidth);
    EXPECT_DOUBLE_EQ(v.HScroll1.Left + v.HScroll1.Width + v.VScroll1.Width, v.ContainerWidth);
    EXPECT_TRUE(v.VScroll1.Visible);   // A4 at 100 % is 296.93 mm high
    EXPECT_FALSE(v.HScroll1.Visible);
    EXPECT_EQ(v.VScroll1.Max, 197);   // 296.93 - 150 + 50, rounded

    struct Case {
        double w, h;
        bool runs;
    };
    for (Case c : {Case{200, 600, false}, {201, 500, false}, {201, 501, true}}) {
        Document d = t.d;
        d.View.ContainerWidth = -7;
        const bool ran = Form_Resize(d, {c.w, c.h, c.w / 56.7, c.h / 56.7});
        EXPECT_EQ(ran, c.runs) << c.w << "x" << c.h;
        EXPECT_EQ(d.View.ContainerWidth == -7, !c.runs);
    }
}

TEST(WindowLayout, OneWheelNotchScrollsFiveUnits)
{
    Started t;
    Form_Resize(t.d, window(300, 160));
    ScrollBarState& b = t.d.View.VScroll1;
    Wheel_Event(t.d, t.s, -120);   // towards the user
    EXPECT_EQ(b.Value, 5);
    EXPECT_EQ(t.d.View.用紙.Top, -5);
    Wheel_Event(t.d, t.s, -360);   // a fast wheel still moves 5
    EXPECT_EQ(b.Value, 10);
    Wheel_Event(t.d, t.s, 120);
    EXPECT_EQ(b.Value, 5);
    Wheel_Event(t.d, t.s, 0);
    EXPECT_EQ(b.Value, 0);
    Wheel_Event(t.d, t.s, 120);   // below the minimum: refused
    EXPECT_EQ(b.Value, 0);
    b.Value = b.Max - 3;
    const int repaints = t.s.RepaintCount;
    Wheel_Event(t.d, t.s, -120);   // past the maximum: refused, still repainted
    EXPECT_EQ(b.Value, b.Max - 3);
    EXPECT_EQ(t.s.RepaintCount, repaints + 1);
    t.s.WheelBusy = true;   // an event during another is passed over
    Wheel_Event(t.d, t.s, 120);
    EXPECT_EQ(b.Value, b.Max - 3);
}

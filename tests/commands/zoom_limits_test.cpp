// Zoom items of the View menu: disabled where the page picture would pass
// 7500 screen pixels either way, from the picture's size at the checked zoom.
#include "shell/Form1State.h"
#include "shell/MenuState.h"
#include "commands/ZoomLimits.h"
#include "model/DocDefaults.h"
#include "model/Document.h"

#include <gtest/gtest.h>

namespace {

// The page picture of a page of w × h twips at zoom z: its size in millimetres.
void picture(Document& d, double w, double h, int z)
{
    d.View.用紙.Width = w / 56.7 * z / 100;
    d.View.用紙.Height = h / 56.7 * z / 100;
}

std::vector<int> enabledRates(const Form1State& s)
{
    std::vector<int> out;
    for (int r : RateList)
        if (s.RateEnabled[size_t(r / 25)]) out.push_back(r);
    return out;
}

}   // namespace

TEST(ZoomLimits, RatesPastTheLimitAreDisabledAtAnyCurrentZoom)
{
    struct Case {
        double w, h;   // page twips
        int zoom;      // checked zoom
        double tppX, tppY;
        std::vector<int> enabled;
    };
    const std::vector<Case> cases = {
        // A4 portrait: about 1587 × 2245 pixels at 200 %.
        {11904, 16836, 100, 15, 15, {25, 50, 75, 100, 125, 150, 175, 200}},
        // 75000 twips wide: exactly 7500 pixels at 150 % stays allowed.
        {75000, 1000, 100, 15, 15, {25, 50, 75, 100, 125, 150}},
        {75000, 1000, 50, 15, 15, {25, 50, 75, 100, 125, 150}},
        {75000, 1000, 200, 15, 15, {25, 50, 75, 100, 125, 150}},
        // 7500.1 pixels at 150 % is past it.
        {75001, 1000, 100, 15, 15, {25, 50, 75, 100, 125}},
        // The height counts too, by its own twips per pixel.
        {1000, 30000, 100, 15, 10, {25, 50, 75, 100, 125, 150, 175, 200}},
        {1000, 30000, 100, 15, 1, {25}},
        // Exactly 7500 at 200 % by a measure that rounds in the last bit.
        {37500, 1000, 100, 10, 15, {25, 50, 75, 100, 125, 150, 175, 200}},
    };
    for (const Case& c : cases) {
        Document d;
        Doc_InitDefaults(d);
        Form1State s;
        RateMenu_Set(s, c.zoom);
        picture(d, c.w, c.h, c.zoom);
        表示_Click(d, s, c.tppX, c.tppY);
        EXPECT_EQ(enabledRates(s), c.enabled) << c.w << " x " << c.h << " at " << c.zoom;
    }
}

TEST(ZoomLimits, WithoutACheckedZoomNothingChanges)
{
    Document d;
    Doc_InitDefaults(d);
    Form1State s;
    picture(d, 200000, 200000, 100);
    s.RateEnabled[size_t(200 / 25)] = false;
    RateMenu_Set(s, 110);   // a zoom the menu does not hold
    表示_Click(d, s, 15, 15);
    for (int r : RateList) EXPECT_EQ(s.RateEnabled[size_t(r / 25)], r != 200) << r;
}

// A page with two frames for the canvas tests: frame 1 at (100, 200) and
// frame 2 at (200, 400), both 1000 × 2000 twips on page 1; elements are
// placed by hand, and the tool-window codes and window enabling are recorded.
#pragma once

#include "../model/FrameFixture.h"

#include "model/Document.h"
#include "model/Select.h"

#include <QStringList>
#include <gtest/gtest.h>

class CanvasTest : public ::testing::Test {
protected:
    CanvasTest()
    {
        d.Counts.PageCount = 1;
        fx::AddWaku(d, 1, 4);
        fx::AddWaku(d, 1, 4);
        d.CurPage = 1;
        d.CurWaku = 1;
        d.Hooks.ToolWins_Refresh = [this](const QString& code) { codes << code; };
        d.Hooks.Form_SetEnabled = [this](bool on) { enabled << on; };
    }

    TextItem& text(int list, const QString& kind, Integer waku, Single x, Single y, Single w, Single h)
    {
        TextItem& t = fx::AddText(d, list, kind, waku, 1);
        t.X = x;
        t.Y = y;
        t.W = w;
        t.H = h;
        return t;
    }
    LineItem& line(int list, const QString& kind, Integer waku, Single x, Single y, Single dx, Single dy)
    {
        LineItem& l = fx::AddLine(d, list, kind, waku, 1);
        l.X = x;
        l.Y = y;
        l.dX = dx;
        l.dY = dy;
        return l;
    }

    Document d;
    QStringList codes;     // tool-window refresh codes, in order
    QList<bool> enabled;   // main window enabled / disabled, in order
};

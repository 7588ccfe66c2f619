// Test helper for the chart commands: a group-building fixture with the main
// window's control record and an undo history, selecting frames as the main
// window does.
#pragma once

#include "../bracket/GroupFixture.h"

#include "shell/Form1State.h"
#include "shell/MenuState.h"
#include "model/Undo.h"

class CommandTest : public GroupTest {
protected:
    Form1State s;

    void SetUp() override { ASSERT_TRUE(Undo_Init(d)); }
    void TearDown() override { Undo_Close(d); }

    QString lastCaption() const { return d.Undo.UndoCaption[size_t(d.Undo.UndoCount)]; }
    void select(int f)
    {
        d.CurWaku = Integer(f);
        Form_Change_by_Waku(d, s);
    }
    // How many of the first count elements of a list belong to frame f.
    template <class T> int owned(const std::vector<T>& list, int count, int f) const
    {
        int n = 0;
        for (int i = 1; i <= count; ++i)
            if (list[size_t(i)].Waku == f) ++n;
        return n;
    }
};

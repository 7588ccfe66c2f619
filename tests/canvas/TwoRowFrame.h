// A current bracket frame of two rows (rounds left 1, tree levels 2) whose
// first-round lines run from X 100 to 500 at Y 600 (row 1) and Y 900 (row 2),
// indexed: the lines that a top line or a line group joins.
#pragma once

#include "../bracket/BracketFixture.h"

#include "bracket/BracketLines.h"
#include "model/Indexes.h"

struct TwoRowFrame : bx::Frame {
    TwoRowFrame()
    {
        Add("2", {{2}}, 1, 1, 2, false);
        d.CurWaku = Integer(f);
        d.CurMaxRound = 1;
        for (int row : {1, 2}) {
            LineItem* l = Lines_Append(d);
            l->Kind = "L1";
            l->State = "0";
            l->Waku = Integer(f);
            l->Page = 1;
            l->Round = l->StepCount = 1;
            l->Row = l->FirstRow = Integer(row);
            l->RowList = QString::number(row) + u',';
            l->X = 100;
            l->Y = row == 1 ? 600 : 900;
            l->dX = 400;
            l->Side = "L";
            l->PairNo = 1;
        }
        Index_Lines(d);
    }
};

// The result window's ファイル > 選手一覧へ送る: the entrants of the round shown
// appended to the player list, one step of the list's own undo.
#pragma once

#include "results/ResultGrid.h"

class PlayerList;

// Appends one list row per entrant of every grid row (No = the entrant's row
// in the frame, 選手名 and 所属 from the grid, その他 from the chart) before
// the list's empty last row, after the list's snapshot "選手一覧へ送る".
void ResultPlayers_ToList(Document& d, const Form8State& s, PlayerList& list);

// The command: the player list opened when closed (s.Calls.PlayerListOpen),
// both windows disabled while it runs.
void Form8_選手一覧へ送る(Document& d, Form8State& s);

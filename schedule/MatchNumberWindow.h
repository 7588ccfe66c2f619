// The match-number window FormX "試合番号" without its widgets: the venue
// counts the current frame's group offers, the first venue's label letter,
// and OK, which numbers the group's matches venue by venue.
#pragma once

#include "shell/Form1State.h"
#include "model/Document.h"

#include <QString>
#include <QStringList>
#include <vector>

struct FormXState {
    QString Caption;   // "第1～3枠の試合番号"
    QString Label9;    // "1～3枠の試合番号", shown for a group of frames
    bool Label9Visible = false;
    QStringList Combo1Items;   // venue counts
    QString Combo1;            // as typed or picked
    QStringList Combo2Items;   // the first letter of each label series
    QString Combo2;
    int Focus = 0;   // 1 Combo1, 2 Combo2 after a refused OK
    Integer FirstWaku = 0, LastWaku = 0;
    std::vector<Integer> RoundCount;
    int MaxRound = -1, MinRound = 32767;
    Integer Venues = 1;
};

extern const QString MsgVenueFromList;     // "場所数はリストから選択してください"
extern const QString MsgPrefixOneChar;     // "付加文字は1文字以内にして下さい"
extern const QString MatchNoUndoCaption;   // "試合番号"

// Fills the window for the current frame's group.
void FormX_Load(Document& d, FormXState& s);
// OK: refuses a venue count that is not a list entry or a prefix of more
// than one character (message, focus, false); otherwise replaces the
// group's match numbers (schedule texts stay), records "試合番号" and
// answers true (the window closes). main gets 試合番号を表示 enabled and
// checked.
bool FormX_CmdOK(Document& d, Form1State& main, FormXState& s);

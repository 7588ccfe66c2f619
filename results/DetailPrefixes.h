// The order labels of team bouts ("D2", "D1", "S3" …) and the switch of team
// mode: the prefixes dialog's logic without its widgets, and the rewrite of
// the labels of the details already drawn on the chart.
#pragma once

#include "model/Document.h"

#include <functional>

struct FormGState {
    QString Text;           // one label per line
    bool Checked = false;   // 自動的に付加する
};

// The labels 1..10 that are not empty, each followed by a line feed, and the switch.
void FormG_Load(const Document& d, FormGState& g);
// The check box stores team mode at once.
void FormG_Chk付加_Click(Document& d, bool checked);
// Stores the lines of text as labels 1, 2, … (empty lines skipped, the
// eleventh label and later dropped). A line of other than two characters, or
// one holding ",", "#$" or "#%", stops with a message: the labels before it
// are stored, the dialog stays open (false).
bool FormG_CmdOK(Document& d, const QString& text);

// The label of bout row r (from 1) as team mode gives it now: the table's
// entry for rows 1..10, the row number past them; empty out of team mode.
QString Detail_Label(const Document& d, int r);
// Rewrites the label field of every row of every shown detail with the
// labels as they stand, measuring each again; a row without exactly eleven
// fields stays as it was. The number of details rewritten.
int Details_ApplyPrefixes(Document& d);

// 結果詳細の付加文字: the prefixes dialog (showDialog returns once it closed),
// then, when the document holds details, the question whether the details
// already drawn follow the labels; OK rewrites them, records "詳細付加文字変更"
// and redraws.
void Details_PrefixCommand(Document& d, const std::function<void()>& showDialog);

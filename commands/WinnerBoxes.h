// Winner boxes on every free bracket top (挿入 > 優勝者Boｘ): a box with its
// winner text on each top that has no decided winner, labelled in sequence
// with letters or numbers that stand in until the winners are known.
#pragma once

#include <QString>

struct Document;

// The label of the n-th box (n from 1) for the answer typed: "*" none; digits
// alone the numbers from that value; a prefix alone the label characters from
// the prefix's place (the first place for a prefix the table does not hold),
// none past the table's end; a prefix and digits the prefix's label character
// followed by the numbers from those digits.
QString WinnerBox_Label(const QString& answer, int n);

// Asks for the labels and the frames, then replaces the box and winner text of
// every free top of the chosen frames (a top whose winner text is missing,
// empty or blank), a new box keeping the rows of the box it replaces. Records
// "優勝者Box作成" even when no top is free; Cancel or an empty answer changes
// nothing.
void 優勝者Box_Click(Document& d);

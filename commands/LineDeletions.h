// Deleting bracket lines from the line pop-ups and the Delete key: one line
// with the lines above it on its row, a selected line group with the lines
// above its rows, and a chosen line made the top of the bracket with a new
// winner box. All work on the current frame and mark records deleted.
#pragma once

struct Document;

// The line last hit (罫線右ボタン > 削除, Delete on L1, L2, L3, L5). A free or
// schedule-table line goes alone; a bracket line takes the lines above it
// through its first row up to the frame's rounds; a joining line (L2) turns
// the line it joined back into "L1". "罫線削除".
void 罫線削除_Click(Document& d);
// The line group selected (罫線グループ編集 > 削除, Delete on GK, GL, GV): its
// winner boxes with their winner texts, its bracket lines and the lines above
// their rows; the selection ends. "罫線削除".
void グループ削除_Click(Document& d);
// The line last hit becomes the top of the current frame's bracket: winner
// boxes whose rows it all covers go with their texts, a new box and text stand
// at the line, and the frame's tree levels become its round. "優勝者表示".
void 優勝者表示_Click(Document& d);

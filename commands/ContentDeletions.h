// Deleting content over frames or pages (編集 > 削除) and the single element
// under a pop-up (the 削除 items of the text, name, picture and winner-box
// menus, and the Delete key on texts). Cancel of a scope question changes
// nothing.
#pragma once

struct Document;
struct Form1State;

// Everything of the chosen frames but their comments, the frames included:
// the comments stay on their pages tied to no frame, and every page left
// without a live frame gets a new empty one. "コメント以外削除".
void コメント以外削除_Click(Document& d, Form1State& s);
// Everything of the chosen frames but their comments and the frames
// themselves: entries, names, lines, boxes, results and pictures go, the
// comments stay detached, the frames keep place and settings with no entries.
// "コメント枠以外削除".
void 枠以外削除_Click(Document& d, Form1State& s);
// The schedule texts, split dates and schedule-table lines of the chosen
// frames are deleted; a copied schedule text or date that went is forgotten
// and ｺﾒﾝﾄ貼付 disabled. "進行予定削除".
void 試合進行予定削除_Click(Document& d, Form1State& s);
// The background of the chosen pages: the page and its frames white, the
// background pictures deleted. "背景削除". 背景削除2 (page menu) is the same.
void 背景削除1_Click(Document& d, Form1State& s);
void 背景削除2_Click(Document& d, Form1State& s);

// The text last hit (HitText): a winner text is emptied and kept, a match
// number, schedule text, score, comment, word, detail, time or date is
// deleted, any other kind is left. "削除", even when nothing matched.
void コメント削除_Click(Document& d);
// Every picture with the element number last pressed (CurElem). "画像削除".
void 画像削除_Click(Document& d);
// The name, affiliation and other text of the name box's row (HitLine) become
// empty, the No stays and the box is shown; the frame is laid out again in
// place. "名前削除".
void 名前削除_Click(Document& d);
// The winner box last hit and the first live winner text of its top.
// "優勝者削除".
void 優勝者削除_Click(Document& d);

// Placement of texts in their cells: the name texts of whole frames (書式 >
// 名前欄文字配置), of one name row and of one single text (the name and text
// pop-up menus). Codes 0 左詰, 1 中央, 2 内配置, 3 均等, 4 外配置, 5 右詰.
#pragma once

struct Document;
struct Form1State;

// Asks for the frames, gives their name, affiliation and other texts the code
// index (a frame of type "1" has no inner or outer side: 内配置 becomes left and
// 外配置 right), places the names again and records "文字配置". Entry numbers
// keep their code. Cancel leaves everything, the checks included.
void 配置_Click(Document& d, Form1State& s, int index);
// The name row under the pop-up (Canvas.HitLine's row in the current frame):
// its name, affiliation and other texts take the code, and the frame keeps it
// as its code. Nothing happens when the row's name text already has index.
void 名前配置_Click(Document& d, int index);
// The text or winner box under the pop-up (CurElem; a winner box through its
// winner text) takes the code; a match number or schedule text is placed
// again at once; the frame keeps the code. Nothing happens when the text (a
// winner box's winner text) already has index.
void テキスト配置_Click(Document& d, int index);

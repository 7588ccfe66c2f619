// The number of rounds a frame's bracket tower is laid out over (設定 >
// 回 戦 数): asked for, applied to the current frame or its whole group, the
// frames laid out again with an automatic tower width.
#pragma once

struct Document;
struct Form1State;

// Asks for a number 1..20 (again, without limit, after a refused answer),
// then for the frames of the group; records "回戦数変更". Cancel, an empty
// answer or the frame's own number with an automatic width change nothing; a
// hand-set width takes its own number again.
void 回戦数_Click(Document& d, Form1State& s);

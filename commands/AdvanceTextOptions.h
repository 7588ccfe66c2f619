// Document-wide options of the advancing-team texts (設定 > 勝上りチーム設定):
// brackets around the advancing names, and the texts of byes shown or not.
// Both bring the existing texts in line at once; no scope question.
#pragma once

struct Document;
struct Form1State;

// Brackets on (off when they are on): every advancing-team text loses its
// brackets, half- or full-width, and gets "(" and ")" back when on; measured
// and placed again. Records "チーム名にカッコをつける" or "勝上りチームのカッコをけす".
void チーム名にカッコをつける_Click(Document& d, Form1State& s);
// Bye texts shown (hidden when shown): the advancing-team texts of byes become
// live but hidden ("1") when on and the current frame shows winner lines,
// otherwise deleted ("2"). Records "シードの場合表示する" or "シードは表示しない".
void シードの場合表示する_Click(Document& d, Form1State& s);

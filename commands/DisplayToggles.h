// Display toggles of the View menu: results drawn on the chart (all of them,
// winner lines, scores, details, advancing teams), walkover marks and the
// strike-outs of withdrawn entries, comments, words, match numbers, the
// schedule and entry numbers per frame, and the document's page numbers and
// margin rectangle. Nothing is deleted: elements are shown, hidden or
// restyled from the frames' settings.
#pragma once

struct Document;
struct Form1State;

// Per-frame toggles: each flips its own menu check (Form1State) after the
// scope question, stores the setting in the frames, re-applies the affected
// elements, redraws the page and records the snapshot under its label.
void 全て表示_Click(Document& d, Form1State& s);
void 勝者ラインを表示_Click(Document& d, Form1State& s);
void 得点を表示_Click(Document& d, Form1State& s);
void 詳細を表示_Click(Document& d, Form1State& s);
void 勝上りチーム表示_Click(Document& d, Form1State& s);
void 棄権者の字消_Click(Document& d, Form1State& s);
void キ表示_Click(Document& d, Form1State& s);
void コメントを表示_Click(Document& d, Form1State& s);
void 単語を表示_Click(Document& d, Form1State& s);
void 試合進行予定を表示_Click(Document& d, Form1State& s);
void 試合番号を表示_Click(Document& d, Form1State& s);
// Also lays the frames out again, the name columns closing up or opening for
// the No column, and enables the No-position items by the current frame.
void Noを表示_Click(Document& d, Form1State& s);

// Document options, no scope question: page numbers (with a snapshot) and
// the margin rectangle (view only, no snapshot).
void ページ表示_Click(Document& d, Form1State& s);
void 余白枠を表示_Click(Document& d, Form1State& s);

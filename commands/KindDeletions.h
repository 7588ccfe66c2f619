// Clearing one kind of content from every frame or the current one (編集 >
// 削除): names, bracket lines, results, comments and words. The frames stay;
// each command asks for its frames (no question with one live frame), and
// Cancel changes nothing.
#pragma once

#include "model/Records.h"

struct Document;
struct Form1State;

// Names, affiliations, other texts and winner texts become empty (the Nos
// stay), every name box is shown, strike-out lines go and the frames are laid
// out again. "名前削除".
void 枠内名前削除_Click(Document& d, Form1State& s);
// Bracket lines, winner boxes and winner texts go. "枠内罫線削除".
void 枠内罫線削除_Click(Document& d, Form1State& s);
// Scores, winner texts, details, advancing names, strike-out lines and result
// records go; bracket lines lose their winner marks and style. An open result
// window is closed first (its own question may commit its grid) and opened
// again on the cleared results. "枠内結果削除".
void 枠内結果削除_Click(Document& d, Form1State& s);
// The document side of 結果削除 for frames p..q, without question, window,
// redraw or snapshot.
void Waku_ClearResults(Document& d, Integer p, Integer q);
// Comments go; a copied comment is forgotten and ｺﾒﾝﾄ貼付 hidden. "コメント削除".
void 枠内コメント削除_Click(Document& d, Form1State& s);
// Words go; a copied word is forgotten and ｺﾒﾝﾄ貼付 disabled. "単語削除".
void 枠内単語削除_Click(Document& d, Form1State& s);

// 編集 > 文字統合 > 試合進行予定と試合番号と単語: the schedule text and the
// words of each match slot joined into its match-number text, so that they
// move, align and print as one element.
#pragma once

#include "model/Document.h"

// The merge over frames first..last (owning frame numbers in the range): a
// match number absorbs the first schedule text after it in its slot (same
// frame, round and row), then every text of the match-number list absorbs the
// first word of its slot; each absorbing text is measured and anchored again
// (centred in a frame of type "1") and the absorbed ones are deleted. Deleted
// and empty texts take no part. The number of texts absorbed.
int Texts_MergeIntoMatchNumbers(Document& d, Integer first, Integer last);

// The command: the warning (OK/Cancel), the group scope question, the merge,
// the redraw and the undo step "文字を統合する".
void 試合番号と単語_Click(Document& d);

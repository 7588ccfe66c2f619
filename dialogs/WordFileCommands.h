// The word palette's file commands: its lists saved to a word file and a
// word file read into its lists, with the open panel's state.
#pragma once

#include "dialogs/WordFile.h"
#include "dialogs/WordLists.h"

// The open hint has been shown in this program run.
extern bool FormLFlag;

// "単語の保存": all words to a file chosen in the save dialog (nothing without
// words); rich text for a name ending exactly in ".rtf". The remembered path
// (FilePath 3) takes the file's full name; a failed write is reported and
// remembers nothing. True when written.
bool FormL_CmdSave(Document& d, const FormLState& s);
// "単語を開く": the open panel instead of the add panel; the first time in a
// run the hint comes first.
void FormL_CmdOpen(FormLState& s);
// The destination option: 0 as saved, 1..3 that list.
void FormL_OptionClick(FormLState& s, int index);
// "ファイルを開く": the words of a file chosen in the open dialog added to
// the lists; a file that cannot be read, that the rich text reader refuses
// or that would take the lists past 32767 words adds nothing and is reported.
// The open panel closes in every case. True when words were read.
bool FormL_CmdFileOpen(Document& d, FormLState& s);
// "ｷｬﾝｾﾙ": back to the add panel.
void FormL_CmdCancel(FormLState& s);

// The two line formats that carry the results out of the document and back
// in: the result file (one line per result record with a mark or a score) and
// the detail file (one line per live result-detail text). They are the shared
// ".dat1" / ".dat2" beside a shared tournament and the exported X.csv / X.ssv.
// Both are code page 932 text with CR LF line ends: a count line, a fixed
// heading and comma-separated record lines.
#pragma once

#include "model/Document.h"

#include <vector>

extern const QString ResultFileHeading;   // 枠番号,回戦,No,勝,得点,ペアNO
extern const QString DetailFileHeading;   // 枠番号,回戦,No,FONT,ペアNO,詳細,ページ,表示,SNo

// How a reader merges a file into the lists.
enum ResultFileMode : int {
    ReadTakeAll = 0,     // every valid line, replacing the record of its frame, round and row
    ReadShareMerge = 1,  // as take-all, but a match this PC decided keeps this PC's records
};

// What a reader did besides its answer.
struct ResultFileRead {
    bool Quiet = false;   // no message for a refused file (the caller has told the user)
    bool Exists = false;  // a file stood at the path
    int Taken = 0;        // lines taken into the lists
};

// Merges the result file at path into KekkaList and applies every round that
// received a line to the chart. False, nothing changed, when there is no file
// (silently) or the file is refused (a wrong heading, a count line that is no
// 16-bit number, fewer whole record lines than it counts): then the message
// "ファイルが違うようです。" CR "処理を中止します。" unless quiet. Lines whose
// fields are out of the document's ranges are skipped.
bool ResultFile_Read(Document& d, const QString& path, int mode, ResultFileRead* info = nullptr);
// The same for the detail file into the result-detail texts (TdItem), which
// are placed again afterwards; refusals are silent.
bool DetailFile_Read(Document& d, const QString& path, int mode, ResultFileRead* info = nullptr);

// The file's bytes: the records 1..count that have a win mark or a score, in
// list order. A "," inside a text is written as "，" so that every line keeps
// its fields.
QByteArray ResultFile_Bytes(const std::vector<KekkaRec>& list, int count);
// The live (not deleted) detail texts that are not empty; written receives
// their number.
QByteArray DetailFile_Bytes(const Document& d, int* written = nullptr);

// Replace the file at path through a temporary file. On failure the message
// "書込み中エラーが発生しました" with the platform's reason, the old file kept,
// and false. The detail writer with nothing to write removes the old file.
bool ResultFile_Write(const Document& d, const QString& path);
bool ResultFile_WriteList(const std::vector<KekkaRec>& list, int count, const QString& path);
bool DetailFile_Write(const Document& d, const QString& path);

// The message of a failed write, the reason after it.
void ResultFile_WriteError(const QString& reason);

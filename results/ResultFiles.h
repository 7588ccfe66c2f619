// The two line formats that carry the results out of the document and back
// in: the result file (one line per result record with a mark or a score) and
// the detail file (one line per live result-detail text). They are the shared
// ".dat1" / ".dat2" beside a shared tournament and the exported X.csv / X.ssv.
// Both are code page 932 text with CR LF line ends: a count line, a fixed
// heading and comma-separated record lines. The readers also take UTF-8
// (with or without its byte-order mark), as files edited elsewhere come
// back; whatever is written is code page 932.
#pragma once

#include "model/Document.h"
#include "results/ShareSync.h"

#include <vector>

extern const QString ResultFileHeading;   // 枠番号,回戦,No,勝,得点,ペアNO
extern const QString DetailFileHeading;   // 枠番号,回戦,No,FONT,ペアNO,詳細,ページ,表示,SNo

// How a reader merges a file into the lists.
enum ResultFileMode : int {
    ReadTakeAll = 0,      // every valid line, replacing the record of its frame, round and row
    ReadShareMerge = 1,   // as take-all, but what this PC changed and has not shared (Keep) stays
};

// What a reader did besides its answer.
struct ResultFileRead {
    bool Quiet = false;   // no message for a refused file (the caller has told the user)
    // Share merge: the lines of these keys are skipped, this PC's records of
    // them stay (results: frame, round, pair number; details: frame, round, row).
    const ShareKeys* Keep = nullptr;
    bool Exists = false;   // a file stood at the path
    int Taken = 0;         // lines taken into the lists
    // The keys (as Keep's) of the lines taken.
    std::vector<quint64> TakenKeys;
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
// The same over a file's bytes already read (null: no file); path names it
// in the message.
bool ResultFile_ReadBytes(
    Document& d, const QString& path, const QByteArray& bytes, int mode, ResultFileRead* info = nullptr);
bool DetailFile_ReadBytes(Document& d, const QByteArray& bytes, int mode, ResultFileRead* info = nullptr);

// One record line of each file (without its line end); whether a detail is
// written at all (live and with a text).
QString ResultFile_Line(const KekkaRec& k);
QString DetailFile_Line(const TextItem& t);
bool DetailFile_Writes(const TextItem& t);

// A shared file as it stands with this PC's lines put in, written whole in
// code page 932 whatever encoding the file came in. Every record line of the
// file stays, one per row (frame, round, No or row; the last one), except
// those of the changed keys; this PC puts in its lines of the changed keys
// and every decided result or live detail it holds of a key the file does
// not hold, unless that key is as this PC took it from the shared file
// (taken: its lines as taken): the file's lines of it were taken out since
// by another PC. Results: keys (frame, round, pair number), the file's lines
// of the rows this PC writes give way to them; details: keys (frame, round,
// row), null bytes when no line is left. A file that is null (none) gives
// everything this PC holds.
QByteArray ResultFile_MergedBytes(
    const QByteArray& file, const Document& d, const ShareKeys& changed, const ShareLines& taken = {});
QByteArray DetailFile_MergedBytes(
    const QByteArray& file, const Document& d, const ShareKeys& changed, const ShareLines& taken = {});

// The lines this PC would share by key, one text each (only: of these keys
// alone): results by match (frame, round, pair number), the lines of its
// records with a win mark or a score, sorted and joined by line feeds;
// details by (frame, round, row), each line followed by a line feed.
ShareLines ResultFile_MatchLines(const Document& d, const ShareKeys* only = nullptr);
ShareLines DetailFile_Lines(const Document& d, const ShareKeys* only = nullptr);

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

// The message of a failed write of path: "書込み中エラーが発生しました", the
// path and the reason in Japanese (platform/FileErrors.h).
void ResultFile_WriteError(const QString& path, const QString& reason);

// What this PC has changed of the results and details it shares through the
// tournament's folder and not yet written there, and what it took over from
// the shared files. A commit writes these changes over the files' lines and
// takes every other result and detail from the files as they stand, so that
// a record this PC merely took over from another PC never overwrites that
// PC's later correction; what it holds of a match the files do not hold it
// puts in, unless it took that match over from the files (another PC has
// taken it out since).
// Results: the matches whose records a commit changed (with sharing on or
// off), until a write of the shared files takes them. Details: those whose
// line differs from the line last shared (read from or written to the
// shared files, or the tournament file's when it was opened); before any of
// these, every detail with a text counts as this PC's. Taken: the matches
// and details whose lines a read of the shared files took, with those lines.
#pragma once

#include "model/Document.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

// (frame, round, row or pair number) as one key.
inline quint64 ShareKey(int f, int r, int x)
{
    return (quint64(quint16(f)) << 32) | (quint64(quint16(r)) << 16) | quint64(quint16(x));
}

using ShareKeys = std::unordered_set<quint64>;
// Lines by key as one text.
using ShareLines = std::unordered_map<quint64, QString>;
// A detail's lines (every live detail with a text) by (frame, round, row).
using DetailLines = ShareLines;

struct ShareSyncState {
    ShareKeys Pending;   // (frame, round, pair number) of matches changed here
    bool DetailBaseKnown = false;
    DetailLines DetailBase;   // as last shared
    // Taken from the shared files: matches' lines (ResultFile_MatchLines) and details' lines.
    ShareLines TakenResults, TakenDetails;
};

// The document's state, made on first use.
ShareSyncState& ShareSync(Document& d);
// A document just opened (or a new one): nothing pending, its details as shared.
void ShareSync_Reset(Document& d);

// The records of frame f, round r by pair number: what a commit of the
// round compares.
using RoundRecords = std::unordered_map<int, QStringList>;
RoundRecords ShareSync_Round(const Document& d, int f, int r);
// The matches of frame f, round r whose records differ from before become
// pending; a match that lost its records counts only when it is one of the
// round's matches (a non-empty entry of matchEntrants).
void ShareSync_NoteCommit(
    Document& d, int f, int r, const RoundRecords& before, const std::vector<QString>& matchEntrants);

// The details' lines as the details file writes them.
DetailLines ShareSync_DetailLines(const Document& d);
// The details changed here: keys whose lines differ from the last shared.
ShareKeys ShareSync_DetailChanges(Document& d, const DetailLines& now);
// After a read of the shared files: the details not changed here are as
// shared (now: the details' lines as they stand after the read, when known).
void ShareSync_DetailsRead(Document& d, const ShareKeys& changed, const DetailLines* now = nullptr);
// After a read of the shared files: the matches (frame, round, pair number)
// and details (frame, round, row) whose lines it took, as they now stand.
void ShareSync_Took(Document& d, const std::vector<quint64>& matches, const std::vector<quint64>& details);
// After a write of the shared files: nothing is pending, every detail as
// shared (now: the details' lines, when known).
void ShareSync_Written(Document& d, const DetailLines* now = nullptr);

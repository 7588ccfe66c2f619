// Reading a stream straight into a document, for callers inside the model that
// already hold a copy of their own (the undo history).
#pragma once

#include "model/tmt/Tmt.h"

#include <array>

namespace tmt {
// Where a stream holds its text and line lists (by list number); -1 for a
// list read at once.
struct ListPlaces {
    ListPlaces()
    {
        Text.fill(-1);
        Line.fill(-1);
    }
    std::array<qsizetype, 11> Text;
    std::array<qsizetype, 6> Line;
};

// Reads the stream into d, which is left half-filled when the result fails.
// `later`: the text and line lists are only checked to be whole and their
// places noted, for ReadListsInto once everything else has been read (a
// file's bracket lines, whose row lists its text pool gives, are read at
// once).
TmtResult ReadInto(Document& d, const QByteArray& bytes, TmtMode mode, qsizetype* end, ListPlaces* later = nullptr);

// The lists ReadInto put off, read into next over the lists of `from` (the
// document next replaces), which next takes: each record is read over the
// one at its place, so a text that did not change stays as it is and no
// record is made or freed. Cannot fail.
void ReadListsInto(Document& next, const QByteArray& bytes, const ListPlaces& at, Document& from);

// A copy of d to read a stream into: everything but the lists the stream
// replaces whole, which are left empty instead of being copied only to be
// thrown away, and the derived tables (indexes, metrics, the entry list),
// which Replace moves over.
Document CopyToReadInto(Document& d);

// d := next, for a next made by CopyToReadInto and read successfully: next
// first takes d's derived tables by move, so d ends up as if next had been
// a whole copy.
void Replace(Document& d, Document&& next);
}   // namespace tmt

// Reading a stream straight into a document, for callers inside the model that
// already hold a copy of their own (the undo history).
#pragma once

#include "model/tmt/Tmt.h"

namespace tmt {
// Reads the stream into d, which is left half-filled when the result fails.
// `same`: the document d is to replace; a text or line record holding the
// text its counterpart there holds (same list, same place) shares it rather
// than allocating it again, which makes an undo step over a large document
// cheap where little changed. Nothing else is taken from it.
TmtResult ReadInto(Document& d, const QByteArray& bytes, TmtMode mode, qsizetype* end,
                   const Document* same = nullptr);

// A copy of d to read a stream into: everything but the lists the stream
// replaces whole, which are left empty instead of being copied only to be
// thrown away, and the derived tables (indexes, metrics, the entry list),
// which Replace moves over.
Document CopyToReadInto(Document& d);

// d := next, for a next made by CopyToReadInto and read successfully: next
// first takes d's derived tables by move, so d ends up as if next had been
// a whole copy.
void Replace(Document& d, Document&& next);
}

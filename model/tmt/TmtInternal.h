// Reading a stream straight into a document, for callers inside the model that
// already hold a copy of their own (the undo history).
#pragma once

#include "model/tmt/Tmt.h"

namespace tmt {
// Reads the stream into d, which is left half-filled when the result fails.
TmtResult ReadInto(Document& d, const QByteArray& bytes, TmtMode mode, qsizetype* end);

// A copy of d to read a stream into: everything but the lists the stream
// replaces whole, which are left empty instead of being copied only to be
// thrown away.
Document CopyToReadInto(Document& d);
}

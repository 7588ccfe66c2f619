// Reading a stream straight into a document, for callers inside the model that
// already hold a copy of their own (the undo history).
#pragma once

#include "model/tmt/Tmt.h"

namespace tmt {
// Reads the stream into d, which is left half-filled when the result fails.
TmtResult ReadInto(Document& d, const QByteArray& bytes, TmtMode mode, qsizetype* end);
}

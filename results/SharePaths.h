// The paths of the files shared with other PCs beside a saved tournament file:
// results (".dat1"), result details (".dat2") and the lock file (".loc").
#pragma once

#include "model/Document.h"

// The tournament path with the final suffix of its file name replaced by ext
// (".dat1"), or ext appended when the name has none; "" for an empty path and
// when the result would name the tournament file itself.
QString SharePath_Derive(const QString& tournament, const QString& ext);

// Sets the three share paths from the saved tournament file; without a file
// they keep their values.
void SharePaths_Set(Document& d);
// Forgets the three share paths (a new tournament or another file opened), so
// that a save never deletes the shared files of another tournament, and
// starts what this PC shares afresh from the document (ShareSync.h).
void SharePaths_Clear(Document& d);

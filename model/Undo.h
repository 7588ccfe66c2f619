// Recording and restoring undo snapshots: each edit ends with Undo_Save, the
// undo and redo commands step the position and load its snapshot.
//
// The history: Undo_Init at start-up, Undo_Save(d, caption) at the end of
// every edit (the only place that marks the document modified),
// Undo_Undo/Undo_Redo for the buttons (their states in d.Undo), Undo_Reset
// after an open, Undo_Close at exit. Snapshots live in a private folder
// "tnn-<process id>-XXXXXX" of the temporary folder, one file per position;
// start-up removes such folders whose process no longer runs
// (Undo_RemoveStale). Undo_SaveUnchanged records a position for a document
// unchanged since the last snapshot (start-up after opening a file) by giving
// its slot file a second name (a hard link). There is one slot file more than
// positions (UndoHistory::Slots): a new snapshot goes to a file no position
// refers to, written over in place when it has one name (its pages reused)
// and replaced through a rename when it has two. A snapshot is read the
// way a file is (model/tmt/README.md): its lists last, over the document's own
// records.
#pragma once

#include "model/Document.h"

#include <QByteArray>

// Creates the private snapshot folder and its eight empty files and empties
// the history. False when the folder cannot be made.
bool Undo_Init(Document& d);
// Deletes the snapshot files and their folder.
void Undo_Close(Document& d);
// Removes the snapshot folders ("tnn-<process id>-…" in tempDir) that copies
// of the program run by this user left behind when they were killed: only
// folders of this user whose process no longer runs. Folders of programs
// still running are kept. The number of folders removed.
int Undo_RemoveStale(const QString& tempDir);
// Empties the history, keeping the files (the next snapshot is position 1).
void Undo_Reset(Document& d);

// Records a snapshot of d at the next position under the caption and marks
// the document modified. A new snapshot drops the positions after it (there
// is nothing left to redo) and goes to a file no earlier position uses. When
// the snapshot cannot be written the history is left as it was (false); the
// document is still marked modified.
bool Undo_Save(Document& d, const QString& caption);
// Undo_Save for a caller that changed nothing in the document since the
// last snapshot (the start-up after opening a file): the next position gets
// the current position's snapshot file under a second name instead of the
// same bytes written again. The history, the marks and the buttons end as
// Undo_Save leaves them; where no such file can be named it falls back to
// Undo_Save.
bool Undo_SaveUnchanged(Document& d, const QString& caption);

// Sets the undo and redo button states from the history and tells the window.
void Undo_SetButtons(Document& d);

// The undo and redo commands: step the position (not below 1, not above 8),
// set the buttons and restore the position. Modified does not change. False
// when the snapshot could not be read (the document is then unchanged).
bool Undo_Undo(Document& d);
bool Undo_Redo(Document& d);
// Loads the snapshot of position q: the stream, the player list part, the
// rebuild after load, and the result window reopened.
bool Undo_Restore(Document& d, int q);

// The snapshot stream of d: the document without pool and pictures, then the
// list and result window flags and, while the list window is open, its grid.
bool Undo_WriteSnapshot(Document& d, QByteArray& out, QString* error = nullptr);

// When the result window is open, closes it and opens it again.
void Form8_Reopen(Document& d);

// Drags between the program's windows (player list, word palette, detail
// grid → page): a private MIME type whose payload holds the kind of source
// and a number (the word list's), accepted only from this running program.
#pragma once

#include "platform/DragSource.h"

#include <QString>

#include <functional>

class QMimeData;
class QObject;

// The private MIME type of the program's drags.
extern const QString DragMimeType;

// New drag data of a source (and its number, for a word list); the caller
// hands it to a QDrag, which takes it over.
QMimeData* DragMime_Make(DragSource source, int number = 0);
// The source a drag of this program holds, and its number when asked;
// DragSource::None for data of another program, of another run of this one,
// or malformed.
DragSource DragMime_Source(const QMimeData* mime, int* number = nullptr);

// Starts the program's drag from a control of another window (the player
// list's grid, the word palette's button or lists) towards the page;
// returns when the drag has ended (dropped or cancelled).
void DragMime_Start(QObject* from, DragSource source, int number = 0);
// Replaces how DragMime_Start runs a drag (tests on a platform without a
// pointer record the start instead); an empty function puts back QDrag.
void DragMime_SetStarter(std::function<void(QObject* from, DragSource source, int number)> starter);

// Drags between the program's windows (player list, word palette, detail
// grid → page): a private MIME type whose payload names the source control,
// accepted only from this running program.
#pragma once

#include <QString>

#include <functional>

class QMimeData;
class QObject;

// The private MIME type of the program's drags.
extern const QString DragMimeType;

// New drag data naming the source control ("NameGrid", "CmdDrag" …); the
// caller hands it to a QDrag, which takes it over.
QMimeData* DragMime_Make(const QString& source);
// The source control a drag of this program names; "" for data of another
// program, of another run of this one, or malformed.
QString DragMime_Source(const QMimeData* mime);

// Starts the program's drag from a control of another window (the player
// list's grid, the word palette's button) towards the page, naming that
// control; returns when the drag has ended (dropped or cancelled).
void DragMime_Start(QObject* from, const QString& source);
// Replaces how DragMime_Start runs a drag (tests on a platform without a
// pointer record the start instead); an empty function puts back QDrag.
void DragMime_SetStarter(std::function<void(QObject* from, const QString& source)> starter);

// Drags between the program's windows (player list, word palette, detail
// grid → page): a private MIME type whose payload names the source control,
// accepted only from this running program.
#pragma once

#include <QString>

class QMimeData;

// The private MIME type of the program's drags.
extern const QString DragMimeType;

// New drag data naming the source control ("NameGrid", "CmdDrag" …); the
// caller hands it to a QDrag, which takes it over.
QMimeData* DragMime_Make(const QString& source);
// The source control a drag of this program names; "" for data of another
// program, of another run of this one, or malformed.
QString DragMime_Source(const QMimeData* mime);

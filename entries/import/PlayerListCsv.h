// The player list written as a comma-separated file (ｴｸｽﾎﾟｰﾄ): code page
// 932, CR LF, a heading line and one line per row with a No or a 所属.
#pragma once

#include "entries/arrange/RosterGrid.h"

#include <QByteArray>

// The file's bytes: "No","所属","選手名","シード","その他","登録選手", then the
// rows' texts each in double quotes, written unchanged.
QByteArray PlayerListCsv_Bytes(const FlexGrid& g);
// Replaces the file whole; false with the error's description otherwise
// (the old file stays).
bool PlayerListCsv_Write(const QString& path, const FlexGrid& g, QString& error);

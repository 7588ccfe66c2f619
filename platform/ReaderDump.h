// The reading code of the reader program (quillox-reader): a workbook (.xls,
// through freexl) or an Access database (.mdb/.mde, through libmdb) read and
// written as one answer of platform/ReaderStream.h. It runs only inside the
// reader program and the fuzz targets, never inside the program itself: a
// foreign file that crashes or exhausts a library takes only the reader down.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

enum class ReaderKind { Xls, Mdb };

// Xls: the sheet names and every sheet's rows (the library reads the whole
// workbook when it opens it), or only the named sheet's. Mdb: the table
// names, and the named table's field names and records when one is named.
void Reader_Dump(ReaderKind kind, const QString& path, const std::optional<QString>& table, QByteArray& out);

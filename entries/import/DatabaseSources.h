// The workbook and database roster sources (sheets through the workbook
// reader, tables through the database reader of platform/).
#pragma once

#include "entries/import/RosterSource.h"

// Null, with error set, when the file is no workbook (database) the reader
// can open, or when this build has no reader for the kind.
std::unique_ptr<RosterSource> RosterSource_Excel(const QString& path, QString& error);
std::unique_ptr<RosterSource> RosterSource_Access(const QString& path, QString& error);

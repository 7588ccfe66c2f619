// Reading and writing the settings file Init.ini: the page, the default
// styles, the general options and lists, window sizes and template places.
#pragma once

#include <QString>

struct Document;
class IniFile;

// Reads every key into the document's settings globals. programFolder is the
// default folder of the Excel templates.
void Ini_Load(Document& d, const IniFile& f, const QString& programFolder);

// Writes every key from the globals and from frame 1 (in memory; the caller
// saves the file).
void Ini_Save(Document& d, IniFile& f);

// The text a number of the settings file is written as (at most seven
// significant digits, shortest form, never an exponent; "0" for a number
// that is not finite).
QString Ini_NumberText(float v);

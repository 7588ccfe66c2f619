// Small shared helpers: file paths, file dialog presets, comma lists,
// affiliation parentheses, text checks and multi-line text extents.
#pragma once

#include "model/Records.h"

#include <QString>
#include <optional>

struct Document;

// ---- paths -------------------------------------------------------------------
// Paths may hold "\" (documents written on Windows) or "/" separators; both
// split a path, and a join always writes "/".

// folder + name, with one separator between them; the name alone when the
// folder is empty.
QString Path_Join(const QString& folder, const QString& name);
// The folder with its final separator; "" when the path has no separator.
QString Path_Folder(const QString& path);
// The file name without folder and extension.
QString Path_BaseName(const QString& path);
// The file name with its extension.
QString Path_FileName(const QString& path);

// The initial folder and file name of a file dialog.
struct FileDialogInit {
    QString InitDir;
    QString FileName;
};
// Presets a file dialog from the path remembered for its purpose, or else
// from the current tournament file (without ".tmt").
void FileDialog_Prepare(FileDialogInit& dialog, const QString& remembered, const QString& current);

// ---- comma lists ----------------------------------------------------------------

// True when some item of the list, read as a number, equals n.
bool CsvList_Contains(const QString& list, int n);
// True when every item of sub is, as text, an item of list.
bool CsvList_ContainsAll(const QString& list, const QString& sub);
// The first item as a whole number (halves to even); nullopt when the list is
// empty or its first item is not a number.
std::optional<Integer> CsvList_First(const QString& list);

// ---- parentheses and text checks ----------------------------------------------------

// Puts an affiliation in parentheses unless the current frame shows them bare.
QString Kakko_Add(const Document& d, const QString& s);
// Removes a leading "(" / "（" and a trailing ")" / "）".
QString Kakko_Strip(const QString& s);
// Drops one trailing control character (code 0..31).
QString Str_StripTrailingCtrl(const QString& s);
// True for a plain decimal Integer text ("5", "-3"; not "05", "+5", "5.0").
bool Str_IsInteger(const QString& s);
// True when every character is an ASCII letter ("" is true).
bool Str_IsAlpha(const QString& s);

// ---- extents by the frame's reference character --------------------------------------

// Lines of the text times the reference height ("H") or width (other).
Single Text_LinesExtent(const Document& d, const TextItem& item, int w);
// The tallest live name text of frame w: its non-empty lines times the reference height.
Single Waku_MaxNameHeight(const Document& d, int w);
// True when some frame has a non-zero entry count.
bool Waku_AnyEntries(const Document& d);

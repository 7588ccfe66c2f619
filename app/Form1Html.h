// The HTML export of every page: a dated folder beside the tournament file
// holding one HTML file per page and the pictures as JPEG files in "img/".
#pragma once

#include "model/Document.h"

#include <QDate>
#include <QString>

// Caption of the File menu item that starts the export.
extern const QString HtmlExportCaption;   // "全ﾍﾟｰｼﾞをHTMLで出力(&H)"

// The export folder of a day: the tournament file's folder, the date as
// "yymmdd" and a separator.
QString HtmlExport_Folder(const Document& d, const QDate& today);

// Writes every page as "p<page>.html" and every live picture as
// "img/no<element>.jpg" into the export folder of today, each file through a
// temporary file renamed into place, and reports the pages written. Asks
// before writing into an existing folder; refuses a document without entries
// or without a file. A file that cannot be written is reported and the other
// files are still written. Returns the number of pages written.
int HtmlExport(Document& d, const QDate& today);

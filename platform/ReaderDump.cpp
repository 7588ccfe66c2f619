/*
 * Reads one workbook or database and encodes the result as a single answer. Reader_Dump clears the
 * buffer, passes a ReaderWriter over it to the Xls or Mdb path, and then writes the end mark. If
 * the file opens, each path writes every sheet or table name first, then the rows of the tables it
 * reads or a refusal.
 */
#include "platform/ReaderDump.h"

#include "platform/MdbReader.h"
#include "platform/ReaderStream.h"
#include "platform/XlsReader.h"

namespace {

void dumpXls(const QString& path, const std::optional<QString>& table, ReaderWriter& w)
{
    XlsWorkbook book;
    bool outOfMemory = false;
    // The out-of-memory flag lets an open that failed for lack of memory be reported as NoMemory
    // instead of NotReadable.
    if (!book.Open(path, nullptr, &outOfMemory)) {
        w.Refuse(outOfMemory ? ReaderRefusal::NoMemory : ReaderRefusal::NotReadable);
        return;
    }
    const QStringList names = book.SheetNames();
    for (const QString& n : names) w.Name(n);
    bool found = false;
    ReaderRow row;
    for (int s = 0; s < names.size(); ++s) {
        if (table && names[s] != *table) continue;
        unsigned rows = 0, cols = 0;
        // A sheet that cannot be selected is skipped. When a sheet was named and no sheet of that
        // name could be selected, found stays false and NoTable is written after the loop.
        if (!book.Select(s, rows, cols)) continue;
        found = true;
        w.Table(names[s], cols, {});
        for (unsigned r = 0; r < rows; ++r) {
            // The row is refilled with cols nulls for each sheet row, so no value of the previous
            // row survives.
            row.assign(cols, std::nullopt);
            for (unsigned c = 0; c < cols; ++c) row[c] = book.Cell(r, c);
            w.Row(row);
        }
        w.EndTable();
        // With a name given, only the first selectable sheet of that name is written.
        if (table) break;
    }
    if (table && !found) w.Refuse(ReaderRefusal::NoTable);
}

void dumpMdb(const QString& path, const std::optional<QString>& table, ReaderWriter& w)
{
    MdbDatabase db;
    if (!db.Open(path)) {
        w.Refuse(ReaderRefusal::NotReadable);
        return;
    }
    for (const QString& n : db.Tables()) w.Name(n);
    // Without a table name only the names are written, while the workbook path writes every sheet.
    if (!table) return;
    QStringList fields;
    if (!db.Start(*table, fields)) {
        w.Refuse(ReaderRefusal::NoTable);
        return;
    }
    w.Table(*table, unsigned(fields.size()), fields);
    ReaderRow row;
    while (db.Next(row)) w.Row(row);
    w.EndTable();
}

}   // namespace

void Reader_Dump(ReaderKind kind, const QString& path, const std::optional<QString>& table, QByteArray& out)
{
    // Clearing first leaves the buffer holding exactly one answer, which begins with the head the
    // writer's constructor appends.
    out.clear();
    ReaderWriter w(out);
    if (kind == ReaderKind::Xls) dumpXls(path, table, w);
    else dumpMdb(path, table, w);
    // The end mark follows a refusal too, so the parser still sees a whole answer.
    w.End();
}

/*
 * Builds an Access version 4 file in memory, page by page, and writes it out. MdbWriter_Build
 * fills pages 0 to 3 (header, usage maps, catalog definition, catalog rows). It then adds, for
 * each table, one definition page followed by that table's data pages. Every table adds one
 * catalog row and one usage map. The helpers only produce bytes: row() encodes a record, paged()
 * splits records over pages, and dataPage() and tdefPage() frame them. The catalog pages are built
 * last because they need every table's page number.
 */
#include "support/MdbWriter.h"

#include <QFile>
#include <array>

namespace {

constexpr int Page = 4096;
constexpr int RowsAt = 14;   // a data page's row offsets start here

// Writes v little-endian over bytes that already exist at the offset, so the buffer must already
// be long enough. put32 writes only the low 32 bits, so a negative qint32 keeps its bit pattern.
void put16(QByteArray& b, int at, int v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char((v >> 8) & 0xff);
}
void put32(QByteArray& b, int at, qint64 v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xff);
}
// The add forms append instead of overwriting, for records whose length grows while they are
// built.
void add16(QByteArray& b, int v)
{
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}
void add32(QByteArray& b, qint64 v)
{
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xff));
}
// Each UTF-16 code unit becomes two little-endian bytes, so "ab" gives 61 00 62 00 and a character
// outside the basic plane takes four bytes.
QByteArray ucs2(const QString& s)
{
    QByteArray out;
    for (QChar c : s) add16(out, c.unicode());
    return out;
}

// RC4: the key schedule shuffles S with the key repeated over 256 steps, then each data byte is
// XORed with the next keystream byte, so the same call also undoes the masking.
QByteArray rc4(const QByteArray& key, const QByteArray& data)
{
    std::array<unsigned char, 256> S{};
    for (int i = 0; i < 256; ++i) S[size_t(i)] = (unsigned char)i;
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + S[size_t(i)] + (unsigned char)key[i % key.size()]) & 255;
        std::swap(S[size_t(i)], S[size_t(j)]);
    }
    QByteArray out(data.size(), 0);
    for (int k = 0, i = 0, j = 0; k < data.size(); ++k) {
        i = (i + 1) & 255;
        j = (j + S[size_t(i)]) & 255;
        std::swap(S[size_t(i)], S[size_t(j)]);
        out[k] = char((unsigned char)data[k] ^ S[size_t((S[size_t(i)] + S[size_t(j)]) & 255)]);
    }
    return out;
}

// Column kinds as the file stores them.
int typeCode(MdbColumnSpec::Kind k)
{
    // Any kind other than Long or Integer is stored as text.
    return k == MdbColumnSpec::Long ? 0x04 : k == MdbColumnSpec::Integer ? 0x03 : 0x0a;
}
int fixedSize(MdbColumnSpec::Kind k)
{
    return k == MdbColumnSpec::Long ? 4 : k == MdbColumnSpec::Integer ? 2 : 0;
}

// A column as the file describes it: Fixed columns sit in a row's fixed area, and the others in
// its variable area.
struct Col {
    QString Name;
    int Type;   // file type code (0x0b: long binary)
    int Size;   // fixed bytes, or the text's byte limit
    bool Fixed;
};

QByteArray header()
{
    QByteArray p(Page, 0);
    p[1] = 1;
    const QByteArray sig("Standard Jet DB");
    for (int i = 0; i < sig.size(); ++i) p[4 + i] = sig[i];
    put32(p, 0x14, 1);   // version 4
    // The 128 bytes from 0x18 (code page, database key, sort order: all 0)
    // are masked with the fixed key.
    const QByteArray masked = rc4(QByteArray("\xC7\xDA\x39\x6B", 4), QByteArray(128, 0));
    for (int i = 0; i < 128; ++i) p[0x18 + i] = masked[i];
    return p;
}

QByteArray dataPage(int tdefPage, const std::vector<QByteArray>& rows)
{
    QByteArray p(Page, 0);
    // The page type and marker come first, the owning definition page at 4 and the row count at
    // 12. Rows are packed downwards from the page end while their offsets grow upwards from
    // RowsAt.
    p[0] = 1;
    p[1] = 1;
    put32(p, 4, tdefPage);
    put16(p, 12, int(rows.size()));
    int end = Page;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int start = end - int(rows[i].size());
        for (int k = 0; k < rows[i].size(); ++k) p[start + k] = rows[i][k];
        put16(p, RowsAt + 2 * int(i), start);
        end = start;
    }
    // Free space is the gap between the offset table and the lowest row. For example, one 100-byte
    // row starts at 3996 and leaves 3996 - 16 = 3980.
    put16(p, 2, end - (RowsAt + 2 * int(rows.size())));
    return p;
}

QByteArray tdefPage(const std::vector<Col>& cols, int rowCount, qint64 usageMap, bool system)
{
    // The definition record is built in b and then copied after an 8-byte page header.
    QByteArray b;
    add32(b, 0);   // length, set below
    add32(b, 0);
    add32(b, rowCount);
    add32(b, 0);   // autonumber
    b.append(char(1));
    b.append(QByteArray(3, 0));
    add32(b, 0);
    b.append(QByteArray(8, 0));
    b.append(char(system ? 0x53 : 0x4e));
    int vars = 0;
    for (const Col& c : cols) vars += c.Fixed ? 0 : 1;
    add16(b, int(cols.size()));
    add16(b, vars);
    add16(b, int(cols.size()));
    add32(b, 0);          // logical indexes
    add32(b, 0);          // index entries
    add32(b, usageMap);   // used pages
    add32(b, usageMap);   // pages with free space
    // Fixed columns get consecutive byte offsets and variable columns consecutive numbers. Columns
    // Long, Text, Integer give fixed offsets 0 and 4, and variable number 0 for the text.
    int fixedAt = 0, varNo = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const Col& c = cols[i];
        QByteArray e(25, 0);
        e[0] = char(c.Type);
        put16(e, 5, int(i));
        put16(e, 7, c.Fixed ? 0 : varNo);
        put16(e, 9, int(i));
        if (c.Type == 0x0a) put16(e, 11, 0x409);
        // Bit 0x01 marks a fixed column, and 0x02 is set on every column.
        e[15] = char((c.Fixed ? 0x01 : 0) | 0x02);
        put16(e, 21, c.Fixed ? fixedAt : 0);
        put16(e, 23, c.Size);
        if (c.Fixed) fixedAt += c.Size;
        else ++varNo;
        b.append(e);
    }
    // Names follow all the entries, each as a byte length and then UCS-2 text.
    for (const Col& c : cols) {
        const QByteArray n = ucs2(c.Name);
        add16(b, int(n.size()));
        b.append(n);
    }
    // The record's first four bytes hold its own length, which is known only now.
    put32(b, 0, b.size());
    QByteArray p(Page, 0);
    p[0] = 2;
    p[1] = 1;
    // This is the space left after the header and the record; the copy below stops at the page
    // end.
    put16(p, 2, Page - 8 - int(b.size()) - 8);
    for (int i = 0; i < b.size() && 8 + i < Page; ++i) p[8 + i] = b[i];
    return p;
}

// A row holds the column count, the fixed values in column order, and the variable data. After
// these come the variable offsets from last to first (the end offset first), the variable count,
// and one mask bit per column that is set when the value is present.
QByteArray row(const std::vector<Col>& cols, const std::vector<std::optional<QString>>& values)
{
    QByteArray fixed, mask((int(cols.size()) + 7) / 8, 0);
    std::vector<QByteArray> vars;
    for (size_t i = 0; i < cols.size(); ++i) {
        // Missing trailing values count as null. A null fixed value still takes its bytes, written
        // as zero.
        const std::optional<QString> v = i < values.size() ? values[i] : std::nullopt;
        if (v) mask[int(i / 8)] = char(mask[int(i / 8)] | (1 << (i % 8)));
        const Col& c = cols[i];
        if (c.Fixed) {
            // toLongLong gives 0 for text that is not a number.
            const qint64 n = v ? v->toLongLong() : 0;
            if (c.Size == 4) add32(fixed, n);
            else add16(fixed, int(n));
        } else {
            vars.push_back(v ? ucs2(*v) : QByteArray());
        }
    }
    QByteArray r;
    add16(r, int(cols.size()));
    r.append(fixed);
    std::vector<int> offs;
    for (const QByteArray& v : vars) {
        offs.push_back(int(r.size()));
        r.append(v);
    }
    offs.push_back(int(r.size()));   // end of the variable data
    // Example with Long "7", Text "ab" and Integer null: the count and 6 fixed bytes end at 8, and
    // "ab" fills 8 to 12. Offsets 12 then 8 follow, then count 1 and mask 0x03.
    for (auto it = offs.rbegin(); it != offs.rend(); ++it) add16(r, *it);
    add16(r, int(vars.size()));
    r.append(mask);
    return r;
}

QByteArray usageMap(int first, const std::vector<int>& pages)
{
    // The first byte stays zero, the start page goes at 1, and the bitmap starts at 5, with bit i
    // standing for page first + i. The bitmap has at least 64 bytes, so pages {5, 6} from 5 set
    // bits 0 and 1 of byte 5 in a 69-byte map.
    const int bits = std::max(64, int(pages.empty() ? 0 : (pages.back() - first) / 8 + 1));
    QByteArray m(5 + bits, 0);
    put32(m, 1, first);
    for (int pg : pages) {
        const int i = pg - first;
        m[5 + i / 8] = char(m[5 + i / 8] | (1 << (i % 8)));
    }
    return m;
}

// Rows split over as many data pages as they need.
std::vector<std::vector<QByteArray>> paged(const std::vector<QByteArray>& rows)
{
    // There is always at least one page, so a table without rows still gets an empty data page and
    // dataPages.front() has an element.
    std::vector<std::vector<QByteArray>> pages(1);
    int used = RowsAt;
    for (const QByteArray& r : rows) {
        // A row moves on only when the current page already holds rows, so an oversized row sits
        // alone. Rows of 2000 bytes fit two to a page (14 + 2002 + 2002 = 4018).
        if (used + 2 + r.size() > Page && !pages.back().empty()) {
            pages.emplace_back();
            used = RowsAt;
        }
        pages.back().push_back(r);
        used += 2 + int(r.size());
    }
    return pages;
}

}   // namespace

QByteArray MdbWriter_Build(const std::vector<MdbTableSpec>& tables)
{
    const std::vector<Col> sys = {{"Id", 0x04, 4, true}, {"Name", 0x0a, 510, false}, {"Type", 0x03, 2, true},
        {"Flags", 0x04, 4, true}, {"LvProp", 0x0b, 0, false}};
    // Pages 0 to 3 are filled at the end, and table pages are appended from 4.
    std::vector<QByteArray> pages(4);
    std::vector<QByteArray> maps;
    std::vector<std::vector<std::optional<QString>>> catalog;
    // MSysObjects describes itself with its definition on page 2. Its Flags are passed as signed
    // decimal text that row() parses back and writes as 02 00 00 80.
    catalog.push_back({QString::number(2), QStringLiteral("MSysObjects"), QStringLiteral("1"),
        QString::number(qint32(0x80000002)), std::nullopt});
    // Map 0 covers the catalog's data page 3.
    maps.push_back(usageMap(3, {3}));
    for (const MdbTableSpec& t : tables) {
        std::vector<Col> cols;
        for (const MdbColumnSpec& c : t.Columns)
            cols.push_back({c.Name, typeCode(c.Type), c.Type == MdbColumnSpec::Text ? 510 : fixedSize(c.Type),
                c.Type != MdbColumnSpec::Text});
        std::vector<QByteArray> rows;
        for (const auto& r : t.Rows) rows.push_back(row(cols, r));
        // The definition page is reserved before the data pages so that they can name it.
        const int td = int(pages.size());
        pages.emplace_back();
        std::vector<int> dataPages;
        for (const auto& chunk : paged(rows)) {
            dataPages.push_back(int(pages.size()));
            pages.push_back(dataPage(td, chunk));
        }
        maps.push_back(usageMap(dataPages.front(), dataPages));
        // The map reference puts page 1 in the upper byte and the map's row on that page in the
        // low byte, so the first table's map is row 1, giving 0x101.
        pages[size_t(td)] = tdefPage(cols, int(t.Rows.size()), (1 << 8) | qint64(maps.size() - 1), false);
        catalog.push_back({QString::number(td), t.Name, QStringLiteral("1"), QString::number(t.Flags), std::nullopt});
    }
    pages[0] = header();
    // Each usage map becomes one row of page 1, in the order the references above count them.
    pages[1] = dataPage(0, maps);
    // The catalog's reference 1 << 8 points to row 0 of page 1, which is map 0.
    pages[2] = tdefPage(sys, int(catalog.size()), 1 << 8, true);
    std::vector<QByteArray> catRows;
    for (const auto& c : catalog) catRows.push_back(row(sys, c));
    pages[3] = dataPage(2, catRows);
    QByteArray out;
    for (const QByteArray& p : pages) out.append(p);
    return out;
}

bool MdbWriter_Write(const QString& path, const std::vector<MdbTableSpec>& tables)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = MdbWriter_Build(tables);
    // Returns false when the file cannot be opened or fewer bytes are written than were built.
    return f.write(bytes) == bytes.size();
}

/*
 * Encodes and decodes the answer stream. ReaderWriter appends tagged records to a caller's buffer.
 * ReaderAnswer_Parse walks a whole buffer once with the bounds-checked cursor In, keeping names
 * and table headers but only counting rows and recording each table's byte span. ReaderRows later
 * decodes the rows of one span on demand from the parsed answer's Bytes.
 */
#include "platform/ReaderStream.h"

#include <cstring>

namespace {

constexpr char Head[] = "QXR1";
// Sheets hold at most 65536 rows of 256 columns, Access tables 255 fields;
// a count beyond this is a broken answer.
constexpr quint32 MaxColumns = 65536;

// A checked cursor over the bytes of an answer.
class In {
public:
    In(const char* p, const char* end) : p_(p), end_(end) {}
    bool AtEnd() const { return p_ == end_; }
    const char* Pos() const { return p_; }
    bool Byte(unsigned char& b)
    {
        if (end_ - p_ < 1) return false;
        b = static_cast<unsigned char>(*p_++);
        return true;
    }
    bool U32(quint32& v)
    {
        if (end_ - p_ < 4) return false;
        unsigned char b[4];
        std::memcpy(b, p_, 4);
        // Little-endian: the bytes 01 00 00 00 read as 1.
        v = quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
        p_ += 4;
        return true;
    }
    // A text; with s null it is only stepped over.
    bool Text(QString* s)
    {
        quint32 n = 0;
        // Compared in 64 bits against the bytes left, so a length near 2^32 is rejected before
        // anything is read.
        if (!U32(n) || quint64(end_ - p_) < n) return false;
        if (s) *s = QString::fromUtf8(p_, qsizetype(n));
        p_ += n;
        return true;
    }
    // One row; with row null it is only stepped over.
    bool Row(ReaderRow* row)
    {
        quint32 n = 0;
        // Bounding n first keeps a forged count from making assign build a huge row.
        if (!U32(n) || n > MaxColumns || quint64(end_ - p_) < n) return false;   // each value is a byte at least
        if (row) row->assign(n, std::nullopt);
        for (quint32 i = 0; i < n; ++i) {
            unsigned char kind = 0;
            // Kind 0 is a null left as nullopt, kind 1 a text; any other byte fails the row.
            if (!Byte(kind) || kind > 1) return false;
            if (kind == 0) continue;
            QString s;
            if (!Text(row ? &s : nullptr)) return false;
            if (row) (*row)[i] = std::move(s);
        }
        return true;
    }

private:
    const char* p_;
    const char* end_;
};

}   // namespace

ReaderWriter::ReaderWriter(QByteArray& out) : out_(out)
{
    // The head goes in at construction, before any record.
    out_.append(Head, 4);
}

void ReaderWriter::u32(quint32 v)
{
    const char b[4] = {char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
    out_.append(b, 4);
}

void ReaderWriter::text(const QString& s)
{
    const QByteArray u = s.toUtf8();
    // The length counts UTF-8 bytes, not QString characters: "é" is one character but 2 bytes.
    u32(quint32(u.size()));
    out_.append(u);
}

void ReaderWriter::Name(const QString& name)
{
    out_.append('N');
    text(name);
}

void ReaderWriter::Table(const QString& name, unsigned columns, const QStringList& fields)
{
    out_.append('T');
    text(name);
    u32(columns);
    u32(quint32(fields.size()));
    for (const QString& f : fields) text(f);
}

void ReaderWriter::Row(const ReaderRow& row)
{
    size_t n = row.size();
    while (n > 0 && !row[n - 1]) --n;
    out_.append('R');
    u32(quint32(n));
    for (size_t i = 0; i < n; ++i) {
        out_.append(char(row[i] ? 1 : 0));
        if (row[i]) text(*row[i]);
    }
}

void ReaderWriter::EndTable()
{
    out_.append('E');
}

void ReaderWriter::Refuse(ReaderRefusal why)
{
    out_.append('X');
    // The refusal's enumerator value is one byte, and the parser accepts only 1 to 3.
    out_.append(char(why));
}

void ReaderWriter::End()
{
    out_.append('Z');
}

const ReaderTable* ReaderAnswer::Find(const QString& name) const
{
    // The first table of that name is returned, or null if there is none.
    for (const ReaderTable& t : Tables)
        if (t.Name == name) return &t;
    return nullptr;
}

bool ReaderAnswer_Parse(QByteArray bytes, ReaderAnswer& a)
{
    // Reset first, so a failed parse leaves nothing half-filled.
    a = ReaderAnswer{};
    // At least five bytes are needed: the four-byte head and one tag.
    if (bytes.size() < 5 || std::memcmp(bytes.constData(), Head, 4) != 0) return false;
    In in(bytes.constData() + 4, bytes.constData() + bytes.size());
    // open is the table whose 'T' came last and whose 'E' has not yet come. Names, new tables,
    // refusals and the end mark are rejected while it is set.
    ReaderTable* open = nullptr;
    unsigned char tag = 0;
    while (in.Byte(tag)) {
        switch (tag) {
        case 'N': {
            QString name;
            if (open || !in.Text(&name)) return false;
            a.Names << name;
            break;
        }
        case 'T': {
            ReaderTable t;
            quint32 cols = 0, n = 0;
            if (open || !in.Text(&t.Name) || !in.U32(cols) || !in.U32(n) || cols > MaxColumns || n > MaxColumns)
                return false;
            t.Columns = cols;
            for (quint32 i = 0; i < n; ++i) {
                QString f;
                if (!in.Text(&f)) return false;
                t.Fields << f;
            }
            a.Tables.push_back(std::move(t));
            // The pointer stays valid because no further push_back can happen until 'E' clears it.
            open = &a.Tables.back();
            // Offsets are taken from the start of bytes, which becomes a.Bytes on success, so they
            // hold there too.
            open->Begin = open->End = in.Pos() - bytes.constData();
            break;
        }
        case 'R':
            // Rows are only stepped over here and decoded later by ReaderRows.
            if (!open || !in.Row(nullptr)) return false;
            ++open->RowCount;
            open->End = in.Pos() - bytes.constData();
            break;
        case 'E':
            if (!open) return false;
            open = nullptr;
            break;
        case 'X': {
            unsigned char why = 0;
            if (open || !in.Byte(why) || why < 1 || why > 3) return false;
            a.Refused = ReaderRefusal(why);
            break;
        }
        case 'Z':
            // 'Z' must be the last byte; anything after it fails the parse.
            if (open || !in.AtEnd()) return false;
            a.Bytes = std::move(bytes);
            return true;
        default: return false;
        }
    }
    return false;   // no end mark: the reader stopped half-way
}

ReaderRows::ReaderRows(const ReaderAnswer& a, const ReaderTable& t)
    : p_(a.Bytes.constData() + t.Begin), end_(a.Bytes.constData() + t.End), columns_(t.Columns)
{}

bool ReaderRows::Next(ReaderRow& row)
{
    row.clear();
    unsigned char tag = 0;
    In in(p_, end_);
    // A malformed row ends the iteration for good by moving p_ to end_.
    if (!in.Byte(tag) || tag != 'R' || !in.Row(&row)) {
        p_ = end_;
        return false;
    }
    p_ = in.Pos();
    // Shorter rows are padded with nulls to the table's columns; a longer row is left as it is.
    if (row.size() < columns_) row.resize(columns_);
    return true;
}

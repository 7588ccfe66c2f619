// Byte-level reading and writing of the tournament file's packed records:
// little-endian Integers, Longs and Singles, counted code page 932 Strings,
// fixed-length Char(n) fields and String Variants. The reader checks every
// read against the bytes that remain and stops at the first failure.
#pragma once

#include "model/Records.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstring>

namespace tmt {

// Writes into one growing buffer: each field is stored in place, plain ASCII
// texts without a conversion.
class Writer {
public:
    QString Error;   // set by the first String that does not fit its count

    Writer() = default;
    // Continues after the bytes of start.
    explicit Writer(QByteArray start);
    // Room for about n bytes in all, so that the buffer grows at most once more.
    void Reserve(qsizetype n);
    // The bytes written; the writer is empty afterwards.
    QByteArray Take();
    qsizetype Size() const { return len_; }

    bool Ok() const { return Error.isEmpty(); }
    void I16(Integer v) { qToLittleEndian<qint16>(v, room(2)); }
    void I32(Long v) { qToLittleEndian<qint32>(v, room(4)); }
    void F32(Single v)
    {
        quint32 u;
        std::memcpy(&u, &v, 4);
        qToLittleEndian<quint32>(u, room(4));
    }
    void Raw(const void* p, qsizetype n)
    {
        if (n > 0) std::memcpy(room(n), p, size_t(n));
    }
    // A 2-byte byte count and the code page 932 bytes; a text of more than
    // 65535 bytes is refused (Error is set and nothing is written).
    void Str(const QString& s);
    // Exactly n bytes, blank-padded.
    void Chr(const QString& s, int n)
    {
        // The one-character fields (states, flags) hold one ASCII character or none.
        if (n == 1 && s.size() <= 1) {
            const char16_t c = s.isEmpty() ? u' ' : s.front().unicode();
            if (c < 0x80) {
                *room(1) = char(c);
                return;
            }
        }
        chr(s, n);
    }
    // The code page 932 bytes of s written at p, which has room for
    // 2 × s.size() bytes; returns their number.
    static qsizetype Encode(const QString& s, char* p);
    // A Variant holding a String: type code 8, then the String.
    void Var(const QString& s);

    // n more bytes at the end, for the caller to fill; the pointer is valid
    // until the next call.
    char* Room(qsizetype n) { return room(n); }
    // The byte at pos of those written, to patch a field written before; the
    // pointer is valid until the next call.
    char* At(qsizetype pos) { return base_ + pos; }
    // Takes back the last n bytes of those written (room asked for and not used).
    void Unwrite(qsizetype n) { len_ -= n; }

private:
    void chr(const QString& s, int n);
    // n more bytes at the end; the pointer is valid until the next call.
    char* room(qsizetype n)
    {
        if (cap_ - len_ < n) grow(n);
        char* p = base_ + len_;
        len_ += n;
        return p;
    }
    void grow(qsizetype n);

    QByteArray buf_;   // sized to its capacity; the first len_ bytes are written
    char* base_ = nullptr;
    qsizetype len_ = 0, cap_ = 0;
};

// Every text of one or two ASCII characters, in constant storage: one
// character at [c], two at [128 + 2 * (128 * a + b)].
struct ShortChars {
    char16_t c[128 + 2 * 128 * 128];
    constexpr ShortChars() : c()
    {
        for (int a = 0; a < 128; ++a) {
            c[a] = char16_t(a);
            for (int b = 0; b < 128; ++b) {
                c[128 + 2 * (128 * a + b)] = char16_t(a);
                c[128 + 2 * (128 * a + b) + 1] = char16_t(b);
            }
        }
    }
};
extern const ShortChars ShortCharTable;

class Reader {
public:
    Reader(const QByteArray& bytes, qsizetype start = 0) : data_(bytes), pos_(start) {}

    bool Ok() const { return error_.isEmpty(); }
    const QString& Error() const { return error_; }
    qsizetype Pos() const { return pos_; }
    qsizetype Remaining() const { return Ok() ? data_.size() - pos_ : 0; }
    // Marks the stream as failed with a message (the first one is kept).
    void Fail(const QString& why);

    // Each read gives 0 / "" once the stream has failed or when too few bytes
    // remain (which fails the stream).
    Integer I16()
    {
        if (!need(2)) return 0;
        return At{take(2)}.I16();
    }
    Long I32()
    {
        if (!need(4)) return 0;
        return At{take(4)}.I32();
    }
    Single F32()
    {
        if (!need(4)) return 0;
        return At{take(4)}.F32();
    }
    void Raw(void* p, qsizetype n);
    QString Str();
    // Reads a String into s, leaving s as it is (nothing allocated, nothing
    // counted) when it already holds the text the String reads as.
    void StrInto(QString& s);
    QString Chr(int n)
    {
        if (!need(n)) return QString();
        return CharField(take(n), n);
    }
    QString Var();

    // The next n bytes when the stream is sound and holds them (the reader
    // moves past them), else nullptr and nothing changes: the caller then
    // reads field by field, so that a short stream fails where it always did.
    const char* Fixed(qsizetype n)
    {
        if (!Ok() || n < 0 || data_.size() - pos_ < n) return nullptr;
        return take(n);
    }

    // Moves past `count` records of `head` bytes, one String and `tail`
    // bytes when the stream holds them whole; false, nothing moved, when not.
    bool SkipRecords(int count, int head, int tail);

    // Fixed fields read from bytes known to be there.
    struct At {
        const char* p;
        Integer I16()
        {
            const Integer v = qFromLittleEndian<qint16>(p);
            p += 2;
            return v;
        }
        Long I32()
        {
            const Long v = qFromLittleEndian<qint32>(p);
            p += 4;
            return v;
        }
        Single F32()
        {
            const quint32 u = qFromLittleEndian<quint32>(p);
            p += 4;
            Single v;
            std::memcpy(&v, &u, 4);
            return v;
        }
        QString Chr(int n)
        {
            const char* q = p;
            p += n;
            return CharField(q, n);
        }
    };

    // The text of a Char(n) field at p. The one- and two-character ASCII
    // fields (states, flags, kind codes) share constant characters: reading
    // them neither allocates nor counts references.
    static QString CharField(const char* p, int n)
    {
        if (const char16_t* s = shortChars(p, n))
            return QString(QArrayDataPointer<char16_t>(nullptr, const_cast<char16_t*>(s), n));
        return charField(p, n);
    }

    // Checks a record count read from the file: not negative, and the bytes
    // that remain hold at least `count` records of `minSize` bytes.
    bool CheckCount(int count, int minSize, const char* what);

private:
    // The constant characters of a one- or two-character ASCII text at p, or
    // nullptr for any other text.
    static const char16_t* shortChars(const char* p, qsizetype n)
    {
        if (n == 1) {
            const auto a = static_cast<unsigned char>(p[0]);
            return a < 0x80 ? &ShortCharTable.c[a] : nullptr;
        }
        if (n == 2) {
            const auto a = static_cast<unsigned char>(p[0]), b = static_cast<unsigned char>(p[1]);
            return (a | b) < 0x80 ? &ShortCharTable.c[128 + 2 * (128 * a + b)] : nullptr;
        }
        return nullptr;
    }
    static QString charField(const char* p, int n);
    bool need(qsizetype n)
    {
        if (Ok() && n >= 0 && data_.size() - pos_ >= n) return true;
        return needFailed(n);
    }
    bool needFailed(qsizetype n);
    const char* take(qsizetype n)
    {
        const char* p = data_.constData() + pos_;
        pos_ += n;
        return p;
    }
    const QByteArray& data_;
    qsizetype pos_ = 0;
    QString error_;
};

}   // namespace tmt

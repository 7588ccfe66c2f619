// Byte-level reading and writing of the tournament file's packed records:
// little-endian Integers, Longs and Singles, counted code page 932 Strings,
// fixed-length Char(n) fields and String Variants. The reader checks every
// read against the bytes that remain and stops at the first failure.
#pragma once

#include "model/Records.h"

#include <QByteArray>
#include <QString>

namespace tmt {

class Writer {
public:
    QByteArray Buf;
    QString Error;   // set by the first String that does not fit its count

    bool Ok() const { return Error.isEmpty(); }
    void I16(Integer v);
    void I32(Long v);
    void F32(Single v);
    void Raw(const void* p, qsizetype n);
    // A 2-byte byte count and the code page 932 bytes; a text of more than
    // 65535 bytes is refused (Error is set and nothing is written).
    void Str(const QString& s);
    // Exactly n bytes, blank-padded.
    void Chr(const QString& s, int n);
    // A Variant holding a String: type code 8, then the String.
    void Var(const QString& s);
};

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
    Integer I16();
    Long I32();
    Single F32();
    void Raw(void* p, qsizetype n);
    QString Str();
    QString Chr(int n);
    QString Var();

    // Checks a record count read from the file: not negative, and the bytes
    // that remain hold at least `count` records of `minSize` bytes.
    bool CheckCount(int count, int minSize, const char* what);

private:
    bool need(qsizetype n);
    const QByteArray& data_;
    qsizetype pos_ = 0;
    QString error_;
};

} // namespace tmt

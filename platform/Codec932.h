// Code page 932 (Windows Japanese) at the file boundaries, over glibc iconv
// "CP932" so that ①, Ⅰ and ～ round-trip.
//
// Policy:
//  - Decoding: a byte sequence that is not a CP932 character becomes one
//    U+FFFD. A lead byte followed by a byte in the trail range is taken as
//    one (unassigned) character, so the characters after it stay aligned;
//    any other bad byte is one U+FFFD by itself; a lead byte at the end is
//    one U+FFFD.
//  - Encoding: a character CP932 cannot hold is written as one '?' byte.
//  - Both report the substitution through the optional `lossy` flag.
#pragma once

#include <QByteArray>
#include <QString>

namespace cp932 {

QByteArray Encode(const QString& s, bool* lossy = nullptr);
// The bytes of Encode(s) written at out, which has room for 2 × s.size()
// bytes; returns their number.
qsizetype EncodeTo(const QString& s, char* out, bool* lossy = nullptr);
QString Decode(const QByteArray& bytes, bool* lossy = nullptr);
QString Decode(const char* data, qsizetype size, bool* lossy = nullptr);
// True when Decode(data, size) would give s; nothing is allocated.
bool DecodesTo(const char* data, qsizetype size, QStringView s);

// Number of bytes s takes in CP932 (each character that cannot be held
// counts as its single '?').
int ByteLength(const QString& s);

// True when every character of s can be written in CP932.
bool CanEncode(const QString& s);

// A fixed-length field: exactly n bytes, s encoded and padded with blanks
// (0x20); a longer text is cut at the last whole character that fits, so a
// double-byte character is never split (its place is padded instead).
// n <= 0 gives an empty array.
QByteArray EncodeFixed(const QString& s, int n, bool* lossy = nullptr);
// The text of a fixed-length field, nothing trimmed.
QString DecodeFixed(const QByteArray& field, bool* lossy = nullptr);

// The longest start of s that fits in n bytes of CP932 (whole characters).
QString LeftBytes(const QString& s, int n);

// A plain text file's bytes (comments, word lists): CP932, or UTF-8 behind
// its byte-order mark when the text holds a character CP932 lacks.
QByteArray EncodeFile(const QString& text);
// Text files a user brings are read through Text_Decode (platform/TextDecode.h).

}   // namespace cp932

#include "model/tmt/Stream.h"

#include "platform/Codec932.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <memory>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tmt {

namespace {
// Plain ASCII is the same in code page 932: most texts of a document skip the codec.
bool isAscii(const char* p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80) return false;
    return true;
}

// How many of the n bytes at p are plain ASCII equal to the characters at u,
// counted from the start (n, or at most the first that is not); eight at a
// time where the processor has SSE2.
qsizetype sameAsciiPrefix(const char* p, const char16_t* u, qsizetype n)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    for (; i + 8 <= n; i += 8) {
        const __m128i b = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + i));
        const __m128i wide = _mm_unpacklo_epi8(b, _mm_setzero_si128());
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
        if ((_mm_movemask_epi8(b) & 0xFF) != 0 || _mm_movemask_epi8(_mm_cmpeq_epi16(wide, c)) != 0xFFFF) break;
    }
#endif
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80 && u[i] == char16_t(p[i])) ++i;
    return i;
}
}   // namespace

Writer::Writer(QByteArray start) : buf_(std::move(start))
{
    // The room the bytes already have beyond their end is used first.
    len_ = buf_.size();
    cap_ = std::max(len_, buf_.capacity());
    buf_.resize(cap_);
    base_ = buf_.data();
}

void Writer::grow(qsizetype n)
{
    const qsizetype want = std::max({cap_ * 2, len_ + n, qsizetype(4096)});
    buf_.resize(want);
    base_ = buf_.data();
    cap_ = want;
}

void Writer::Reserve(qsizetype n)
{
    if (n > cap_) grow(n - len_);
}

QByteArray Writer::Take()
{
    buf_.resize(len_);
    QByteArray out = std::move(buf_);
    buf_ = QByteArray();
    base_ = nullptr;
    len_ = cap_ = 0;
    return out;
}

namespace {
// Copies the UTF-16 text s (n units) to p as bytes while it is plain ASCII;
// false (p partly written) at the first other character.
// Sixteen characters at a time where the processor has SSE2 (every x86-64).
bool copyAscii(const QString& s, qsizetype n, char* p)
{
    const char16_t* u = reinterpret_cast<const char16_t*>(s.constData());
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(short(0xFF80));
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + i + 8));
        const __m128i over = _mm_and_si128(_mm_or_si128(a, b), high);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(over, _mm_setzero_si128())) != 0xFFFF) return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), _mm_packus_epi16(a, b));
    }
#endif
    for (; i < n; ++i) {
        const char16_t c = u[i];
        if (c >= 0x80) return false;
        p[i] = char(c);
    }
    return true;
}
}   // namespace

qsizetype Writer::Encode(const QString& s, char* p)
{
    const qsizetype n = s.size();
    return copyAscii(s, n, p) ? n : cp932::EncodeTo(s, p);
}

void Writer::Str(const QString& s)
{
    // Plain ASCII is the same in code page 932 and copied as it is; other
    // texts are encoded in place. Each character takes at most two bytes.
    const qsizetype n = s.size();
    const qsizetype start = len_;
    char* p = room(2 + 2 * n);
    const qsizetype m = Encode(s, p + 2);
    if (m > 0xFFFF) {
        len_ = start;
        if (Error.isEmpty())
            Error = QStringLiteral("%1 バイトを超える文字列は保存できません（%2 バイト: 「%3…」）。")
                        .arg(0xFFFF)
                        .arg(m)
                        .arg(s.left(20));
        return;
    }
    qToLittleEndian<quint16>(quint16(m), p);
    len_ = start + 2 + m;
}

void Writer::chr(const QString& s, int n)
{
    const qsizetype len = s.size();
    if (n > 0 && len <= n) {
        char* p = room(n);
        if (copyAscii(s, len, p)) {
            std::memset(p + len, ' ', size_t(n - len));
            return;
        }
        len_ -= n;
    }
    Raw(cp932::EncodeFixed(s, n).constData(), n > 0 ? n : 0);
}

void Writer::Var(const QString& s)
{
    I16(8);
    Str(s);
}

void Reader::Fail(const QString& why)
{
    if (error_.isEmpty()) error_ = why;
}

bool Reader::needFailed(qsizetype n)
{
    if (!Ok()) return false;
    Fail(QStringLiteral("ファイルが途中で終わっています（%1 バイト目）。").arg(pos_));
    return false;
}

void Reader::Raw(void* p, qsizetype n)
{
    if (!need(n)) {
        std::memset(p, 0, size_t(n < 0 ? 0 : n));
        return;
    }
    std::memcpy(p, data_.constData() + pos_, size_t(n));
    pos_ += n;
}

QString Reader::Str()
{
    QString s;
    StrInto(s);
    return s;
}

void Reader::StrInto(QString& same)
{
    if (!need(2)) {
        same = QString();
        return;
    }
    qsizetype n = qFromLittleEndian<quint16>(data_.constData() + pos_);
    pos_ += 2;
    if (!need(n)) {
        same = QString();
        return;
    }
    const char* p = data_.constData() + pos_;
    pos_ += n;
    // One- and two-character ASCII texts (winner marks, scores) share constant characters.
    if (const char16_t* c = shortChars(p, n)) {
        same = QString(QArrayDataPointer<char16_t>(nullptr, const_cast<char16_t*>(c), n));
        return;
    }
    if (n > 0 && !same.isEmpty()) {
        // Plain ASCII of the same length is compared character by character
        // (short texts: row lists, numbers); bytes [0, i) are ASCII.
        const char16_t* u = reinterpret_cast<const char16_t*>(same.constData());
        const qsizetype i = same.size() == n ? sameAsciiPrefix(p, u, n) : 0;
        if (i == n) return;
        if (isAscii(p + i, n - i)) {
            same = QString::fromLatin1(p, n);
        } else if (!cp932::DecodesTo(p, n, same)) {
            same = cp932::Decode(p, n);
        }
        return;
    }
    same = isAscii(p, n) ? QString::fromLatin1(p, n) : cp932::Decode(p, n);
}

constexpr ShortChars ShortCharTable;

QString Reader::charField(const char* p, int n)
{
    if (n <= 0) return QString::fromLatin1(p, 0);
    if (!isAscii(p, n)) return cp932::DecodeFixed(QByteArray::fromRawData(p, n));
    return QString::fromLatin1(p, n);
}

bool Reader::SkipRecords(int count, int head, int tail)
{
    if (!Ok() || count < 0) return false;
    const char* base = data_.constData();
    const qsizetype size = data_.size();
    qsizetype pos = pos_;
    for (int i = 0; i < count; ++i) {
        if (size - pos < head + 2) return false;
        pos += head + 2 + qsizetype(qFromLittleEndian<quint16>(base + pos + head));
        if (size - pos < tail) return false;
        pos += tail;
    }
    pos_ = pos;
    return true;
}

QString Reader::Var()
{
    Integer type = I16();
    if (!Ok()) return QString();
    if (type == 8) return Str();
    if (type == 0 || type == 1) return QString();   // Empty / Null: no data follows
    Fail(QStringLiteral("ファイルの形式が正しくありません（%1 バイト目の型コード %2）。").arg(pos_ - 2).arg(type));
    return QString();
}

bool Reader::CheckCount(int count, int minSize, const char* what)
{
    if (!Ok()) return false;
    if (count < 0) {
        Fail(
            QStringLiteral("ファイルの形式が正しくありません（%1 の数 %2）。").arg(QString::fromUtf8(what)).arg(count));
        return false;
    }
    if (qint64(count) * minSize > Remaining()) {
        Fail(QStringLiteral("ファイルが途中で終わっています（%1 %2 件分のデータがありません）。")
                 .arg(QString::fromUtf8(what))
                 .arg(count));
        return false;
    }
    return true;
}

}   // namespace tmt

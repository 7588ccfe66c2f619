// Code page 932 conversion over glibc iconv (see Codec932.h for the policy).
#include "platform/Codec932.h"

#include <QList>
#include <algorithm>
#include <cstring>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace cp932 {

namespace {

// One converter per thread and direction, opened once.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != iconv_t(-1); }
    void reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }
    // Converts as much as possible; returns the errno of the stop (0 = all done).
    int run(const char*& in, size_t& inLeft, char*& out, size_t& outLeft)
    {
        char* src = const_cast<char*>(in);
        size_t r = iconv(cd_, &src, &inLeft, &out, &outLeft);
        in = src;
        return r == size_t(-1) ? errno : 0;
    }

private:
    iconv_t cd_;
};

Converter& Encoder()
{
    thread_local Converter c("CP932", "UTF-32LE");
    return c;
}

Converter& DecoderConv()
{
    thread_local Converter c("UTF-16LE", "CP932");
    return c;
}

bool IsLead(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
bool IsTrail(unsigned char b)
{
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// The converters answer one character at a time; their answers for the
// characters of the Basic Multilingual Plane are kept per thread, so each
// character goes through iconv once. An entry holds 0 (not asked yet) or
// Known | the flag | the length | the bytes or code unit.
constexpr uint32_t Known = 0x80000000u, Held = 0x40000000u;

uint32_t* EncodedBmp()
{
    thread_local std::unique_ptr<uint32_t[]> table(new uint32_t[0x10000]());
    return table.get();
}

// Encodes one code point with iconv: its one or two bytes, or nothing.
QByteArray EncodeWithIconv(char32_t cp)
{
    Converter& conv = Encoder();
    if (!conv.ok()) return {};
    conv.reset();
    char in[4] = {char(cp & 0xFF), char((cp >> 8) & 0xFF), char((cp >> 16) & 0xFF), char((cp >> 24) & 0xFF)};
    const char* src = in;
    size_t inLeft = 4;
    char buf[8];
    char* dst = buf;
    size_t outLeft = sizeof buf;
    int err = conv.run(src, inLeft, dst, outLeft);
    if (err != 0 || inLeft != 0 || dst == buf) return {};
    return QByteArray(buf, dst - buf);
}

// Encodes one code point at out (room for 2 bytes): its bytes, or '?' when
// code page 932 cannot hold it. Returns the number of bytes written.
int EncodeOneTo(char32_t cp, char* out, bool& held)
{
    held = true;
    if (cp < 0x80) {
        out[0] = char(cp);
        return 1;
    }
    if (cp < 0x10000) {
        uint32_t& e = EncodedBmp()[cp];
        if (e == 0) {
            const QByteArray b = EncodeWithIconv(cp);
            if (b.size() == 1) e = Known | Held | (1u << 16) | uint8_t(b[0]);
            else if (b.size() == 2) e = Known | Held | (2u << 16) | (uint32_t(uint8_t(b[0])) << 8) | uint8_t(b[1]);
            else if (b.isEmpty()) e = Known;
        }
        if (e != 0) {
            if (!(e & Held)) {
                held = false;
                out[0] = '?';
                return 1;
            }
            if (((e >> 16) & 3) == 1) {
                out[0] = char(e & 0xFF);
                return 1;
            }
            out[0] = char((e >> 8) & 0xFF);
            out[1] = char(e & 0xFF);
            return 2;
        }
    }
    const QByteArray b = EncodeWithIconv(cp);
    if (b.isEmpty() || b.size() > 2) {
        held = false;
        out[0] = '?';
        return 1;
    }
    std::memcpy(out, b.constData(), size_t(b.size()));
    return int(b.size());
}

// Encodes one code point; appends its bytes (or '?') and says whether it held.
bool EncodeOne(char32_t cp, QByteArray& out)
{
    char b[2];
    bool held = true;
    out.append(b, EncodeOneTo(cp, b, held));
    return held;
}

// Decoding: what each character of one or two bytes decodes to, asked of
// iconv once per thread (a lead byte with its trail at [lead << 8 | trail],
// a single byte at [0x10000 + byte]).
uint32_t* DecodedPairs()
{
    thread_local std::unique_ptr<uint32_t[]> table(new uint32_t[0x10000 + 0x100]());
    return table.get();
}

bool DecodeWithIconv(const char* p, qsizetype n, char16_t* buf, size_t& produced)
{
    Converter& conv = DecoderConv();
    conv.reset();
    const char* src = p;
    size_t inLeft = size_t(n);
    char* dst = reinterpret_cast<char*>(buf);
    size_t outLeft = 8;
    int err = conv.run(src, inLeft, dst, outLeft);
    produced = (8 - outLeft) / 2;
    return err == 0 && inLeft == 0 && produced > 0;
}

// Decodes one character (a pair or a single byte) to out, which has room
// for 4 code units. Returns the number of code units written, 0 when code
// page 932 has no such character.
int DecodeOne(const char* p, qsizetype n, char16_t* out)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    uint32_t& e = DecodedPairs()[n == 2 ? (uint32_t(b[0]) << 8 | b[1]) : 0x10000 + b[0]];
    if (e == 0) {
        char16_t buf[4];
        size_t produced = 0;
        const bool ok = DecodeWithIconv(p, n, buf, produced);
        if (!ok) e = Known;
        else if (produced == 1) e = Known | Held | buf[0];
        else {
            std::copy(buf, buf + produced, out);
            return int(produced);
        }
    }
    if (!(e & Held)) return 0;
    *out = char16_t(e & 0xFFFF);
    return 1;
}

}   // namespace

qsizetype EncodeTo(const QString& s, char* out, bool* lossy)
{
    bool lost = false;
    char* p = out;
    const QChar* u = s.constData();
    const qsizetype n = s.size();
    const uint32_t* bmp = EncodedBmp();
    for (qsizetype i = 0; i < n; ++i) {
        // A character asked before, held in one or two bytes, straight from
        // the table; the rest as below.
        const char16_t c = u[i].unicode();
        if (c < 0x80) {
            *p++ = char(c);
            continue;
        }
        if (const uint32_t e = bmp[c]; (e & Held) && !QChar::isSurrogate(c)) {
            if (((e >> 16) & 3) == 1) {
                *p++ = char(e & 0xFF);
            } else {
                p[0] = char((e >> 8) & 0xFF);
                p[1] = char(e & 0xFF);
                p += 2;
            }
            continue;
        }
        // By code point, as QString::toUcs4 gives them: a surrogate without
        // its partner is U+FFFD.
        char32_t cp = u[i].unicode();
        if (u[i].isHighSurrogate() && i + 1 < n && u[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(u[i], u[i + 1]);
            ++i;
        } else if (u[i].isSurrogate()) cp = QChar::ReplacementCharacter;
        bool held = true;
        p += EncodeOneTo(cp, p, held);
        if (!held) lost = true;
    }
    if (lossy) *lossy = lost;
    return p - out;
}

QByteArray Encode(const QString& s, bool* lossy)
{
    QByteArray out(s.size() * 2, Qt::Uninitialized);
    out.truncate(EncodeTo(s, out.data(), lossy));
    return out;
}

namespace {
// Decodes data character by character: put(units, count) receives the code
// units of each (U+FFFD for a byte sequence that is not a character) and
// returns false to stop. Returns whether any substitution was made.
template <class Put> bool decodeEach(const char* data, qsizetype size, Put put)
{
    bool lost = false;
    Converter& conv = DecoderConv();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    const char16_t bad = QChar::ReplacementCharacter;
    qsizetype i = 0;
    while (i < size) {
        // ASCII needs no converter.
        if (bytes[i] < 0x80) {
            const char16_t c = bytes[i];
            if (!put(&c, 1)) return lost;
            ++i;
            continue;
        }
        if (!conv.ok()) {
            lost = true;
            if (!put(&bad, 1)) return lost;
            ++i;
            continue;
        }
        // Convert one character: a lead byte with its trail, or a single byte.
        const qsizetype n = (IsLead(bytes[i]) && i + 1 < size) ? 2 : 1;
        char16_t units[4];
        if (const int m = DecodeOne(data + i, n, units)) {
            if (!put(units, m)) return lost;
            i += n;
            continue;
        }
        lost = true;
        if (!put(&bad, 1)) return lost;
        // An unassigned pair is one bad character; any other bad byte is one.
        i += (n == 2 && IsTrail(bytes[i + 1])) ? 2 : 1;
    }
    return lost;
}
}   // namespace

QString Decode(const char* data, qsizetype size, bool* lossy)
{
    QString out;
    if (size <= 0 || !data) {
        if (lossy) *lossy = false;
        return out;
    }
    // A short text (a name) is decoded on the stack and made at its size at once.
    constexpr qsizetype ShortBytes = 256;
    if (size <= ShortBytes) {
        char16_t buf[4 * ShortBytes];   // at most four code units a byte
        qsizetype k = 0;
        const bool lost = decodeEach(data, size, [&](const char16_t* u, int m) {
            for (int j = 0; j < m; ++j) buf[k++] = u[j];
            return true;
        });
        if (lossy) *lossy = lost;
        return QString(reinterpret_cast<const QChar*>(buf), k);
    }
    // Each byte gives at most one code unit, but for the rare characters the
    // converter answers with several: room is made before every character.
    out.resize(size + 4);
    char16_t* w = reinterpret_cast<char16_t*>(out.data());
    qsizetype k = 0;
    const bool lost = decodeEach(data, size, [&](const char16_t* u, int m) {
        if (out.size() - k < 4) {
            out.resize(out.size() * 2);
            w = reinterpret_cast<char16_t*>(out.data());
        }
        for (int j = 0; j < m; ++j) w[k++] = u[j];
        return true;
    });
    out.truncate(k);
    if (lossy) *lossy = lost;
    return out;
}

bool DecodesTo(const char* data, qsizetype size, QStringView s)
{
    if (size <= 0 || !data) return s.isEmpty();
    const char16_t* want = s.utf16();
    const qsizetype n = s.size();
    qsizetype k = 0;
    bool same = true;
    decodeEach(data, size, [&](const char16_t* u, int m) {
        same = n - k >= m && std::equal(u, u + m, want + k);
        k += m;
        return same;
    });
    return same && k == n;
}

QString Decode(const QByteArray& bytes, bool* lossy)
{
    return Decode(bytes.constData(), bytes.size(), lossy);
}

int ByteLength(const QString& s)
{
    return int(Encode(s).size());
}

bool CanEncode(const QString& s)
{
    bool lost = false;
    Encode(s, &lost);
    return !lost;
}

QByteArray EncodeFixed(const QString& s, int n, bool* lossy)
{
    QByteArray out;
    bool lost = false;
    if (n > 0) {
        out.reserve(n);
        for (char32_t cp : s.toUcs4()) {
            QByteArray one;
            bool held = EncodeOne(cp, one);
            if (out.size() + one.size() > n) break;
            if (!held) lost = true;
            out += one;
        }
        out.append(n - out.size(), ' ');
    }
    if (lossy) *lossy = lost;
    return out;
}

QString DecodeFixed(const QByteArray& field, bool* lossy)
{
    return Decode(field, lossy);
}

QString LeftBytes(const QString& s, int n)
{
    QString out;
    int used = 0;
    for (char32_t cp : s.toUcs4()) {
        QByteArray one;
        EncodeOne(cp, one);
        if (used + one.size() > n) break;
        used += int(one.size());
        out += QString::fromUcs4(&cp, 1);
    }
    return out;
}

QByteArray EncodeFile(const QString& text)
{
    if (CanEncode(text)) return Encode(text);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

}   // namespace cp932

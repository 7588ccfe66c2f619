// Code page 932 conversion over glibc iconv (see Codec932.h for the policy).
#include "platform/Codec932.h"

#include <QList>
#include <cerrno>
#include <iconv.h>

namespace cp932 {

namespace {

// One converter per thread and direction, opened once.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() { if (ok()) iconv_close(cd_); }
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

bool IsLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrail(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// Encodes one code point; appends its bytes (or '?') and says whether it held.
bool EncodeOne(char32_t cp, QByteArray& out)
{
    if (cp < 0x80) {
        out.append(char(cp));
        return true;
    }
    Converter& conv = Encoder();
    if (!conv.ok()) { out.append('?'); return false; }
    conv.reset();
    char in[4] = {char(cp & 0xFF), char((cp >> 8) & 0xFF), char((cp >> 16) & 0xFF), char((cp >> 24) & 0xFF)};
    const char* src = in;
    size_t inLeft = 4;
    char buf[8];
    char* dst = buf;
    size_t outLeft = sizeof buf;
    int err = conv.run(src, inLeft, dst, outLeft);
    if (err != 0 || inLeft != 0 || dst == buf) { out.append('?'); return false; }
    out.append(buf, dst - buf);
    return true;
}

} // namespace

QByteArray Encode(const QString& s, bool* lossy)
{
    QByteArray out;
    out.reserve(s.size() * 2);
    bool lost = false;
    for (char32_t cp : s.toUcs4())
        if (!EncodeOne(cp, out)) lost = true;
    if (lossy) *lossy = lost;
    return out;
}

QString Decode(const char* data, qsizetype size, bool* lossy)
{
    QString out;
    bool lost = false;
    if (size <= 0 || !data) { if (lossy) *lossy = false; return out; }
    out.reserve(size);
    Converter& conv = DecoderConv();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    char16_t buf[4];
    qsizetype i = 0;
    while (i < size) {
        // ASCII runs need no converter.
        if (bytes[i] < 0x80) { out += QChar(char16_t(bytes[i])); ++i; continue; }
        if (!conv.ok()) { out += QChar::ReplacementCharacter; lost = true; ++i; continue; }
        // Convert one character: a lead byte with its trail, or a single byte.
        qsizetype n = (IsLead(bytes[i]) && i + 1 < size) ? 2 : 1;
        conv.reset();
        const char* src = data + i;
        size_t inLeft = size_t(n);
        char* dst = reinterpret_cast<char*>(buf);
        size_t outLeft = 8;
        int err = conv.run(src, inLeft, dst, outLeft);
        size_t produced = (8 - outLeft) / 2;
        if (err == 0 && inLeft == 0 && produced > 0) {
            out.append(reinterpret_cast<const QChar*>(buf), qsizetype(produced));
            i += n;
            continue;
        }
        out += QChar::ReplacementCharacter;
        lost = true;
        // An unassigned pair is one bad character; any other bad byte is one.
        i += (n == 2 && IsTrail(bytes[i + 1])) ? 2 : 1;
    }
    if (lossy) *lossy = lost;
    return out;
}

QString Decode(const QByteArray& bytes, bool* lossy) { return Decode(bytes.constData(), bytes.size(), lossy); }

int ByteLength(const QString& s) { return int(Encode(s).size()); }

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

QString DecodeFixed(const QByteArray& field, bool* lossy) { return Decode(field, lossy); }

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

} // namespace cp932

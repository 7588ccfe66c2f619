// Code page 932 conversion: round trips, bad bytes, unwritable characters,
// fixed-length fields.
#include "platform/Codec932.h"
#include <gtest/gtest.h>
#include <iconv.h>
#include <thread>

using namespace cp932;

namespace {
QByteArray B(const char* hex)
{
    return QByteArray::fromHex(hex);
}
}   // namespace

TEST(Codec932, RoundTripsTheCharactersOfTheCodePage)
{
    struct {
        const char* text;
        const char* hex;
    } cases[] = {
        {"abc", "616263"},
        {"トーナメント表", "8367815b836983818393836795 5c"},
        {"①Ⅰ～", "87408754 8160"},
        {"ｶﾞ", "b6de"},
        {"㈱", "878a"},
        {"\\~", "5c7e"},
        {"　", "8140"},
        {"", ""},
    };
    for (auto c : cases) {
        QString text = QString::fromUtf8(c.text);
        QByteArray bytes = B(QByteArray(c.hex).replace(" ", "").constData());
        bool lossy = true;
        EXPECT_EQ(Encode(text, &lossy).toHex(), bytes.toHex()) << c.text;
        EXPECT_FALSE(lossy) << c.text;
        lossy = true;
        EXPECT_EQ(Decode(bytes, &lossy), text) << c.text;
        EXPECT_FALSE(lossy) << c.text;
        EXPECT_EQ(ByteLength(text), bytes.size());
        EXPECT_TRUE(CanEncode(text));
    }
}

TEST(Codec932, UnwritableCharactersBecomeQuestionMarks)
{
    bool lossy = false;
    EXPECT_EQ(Encode(QStringLiteral("a€b"), &lossy), QByteArray("a?b"));
    EXPECT_TRUE(lossy);
    EXPECT_EQ(Encode(QString::fromUtf8("𠮷x"), &lossy), QByteArray("?x"));   // one '?' per character
    EXPECT_TRUE(lossy);
    EXPECT_FALSE(CanEncode(QStringLiteral("한")));
    // A surrogate without its partner is one unwritable character too.
    const QChar lone[] = {u'a', QChar(0xD842), u'b', QChar(0xDFB7)};
    EXPECT_EQ(Encode(QString(lone, 4), &lossy), QByteArray("a?b?"));
    EXPECT_TRUE(lossy);
    // Look-alikes the code page folds onto its own characters.
    EXPECT_EQ(Encode(QStringLiteral("〜"), &lossy).toHex(), QByteArray("8160"));
}

TEST(Codec932, UndecodableBytesBecomeReplacementCharacters)
{
    struct {
        const char* hex;
        const char16_t* text;
    } cases[] = {
        {"80", u"\uFFFD"},   // not a character
        {"41a042", u"A\uFFFDB"}, {"fd41", u"\uFFFDA"},
        {"854041", u"\uFFFDA"},    // unassigned pair: one character, alignment kept
        {"812041", u"\uFFFD A"},   // lead byte without a trail byte
        {"4181", u"A\uFFFD"},      // lead byte cut off at the end
        {"f040", u"\uE000"},       // user-defined area decodes to private use
    };
    for (auto c : cases) {
        bool lossy = false;
        QString got = Decode(B(c.hex), &lossy);
        EXPECT_EQ(got, QString::fromUtf16(c.text)) << c.hex;
        EXPECT_EQ(lossy, QString::fromUtf16(c.text).contains(QChar(0xFFFD))) << c.hex;
    }
}

// DecodesTo answers what comparing with Decode would, without decoding.
TEST(Codec932, DecodesToIsComparingWithTheDecodedText)
{
    const char* hexes[] = {"", "616263", "8367815b836983818393836795 5c", "87408754 8160", "b6de", "80", "41a042",
        "854041", "812041", "4181", "f040"};
    for (const char* h : hexes) {
        const QByteArray bytes = B(QByteArray(h).replace(" ", "").constData());
        const QString text = Decode(bytes);
        EXPECT_TRUE(DecodesTo(bytes.constData(), bytes.size(), text)) << h;
        for (const QString& other : {text + u'x', text.chopped(text.isEmpty() ? 0 : 1), QStringLiteral("abd"),
                 QString(text).replace(0, text.isEmpty() ? 0 : 1, u'?')})
            if (other != text) EXPECT_FALSE(DecodesTo(bytes.constData(), bytes.size(), other)) << h;
    }
    // "～" is written by two characters but reads back as one of them only.
    const QByteArray wave = B("8160");
    EXPECT_NE(
        DecodesTo(wave.constData(), 2, QStringLiteral("～")), DecodesTo(wave.constData(), 2, QStringLiteral("〜")));
}

TEST(Codec932, FixedLengthFields)
{
    EXPECT_EQ(EncodeFixed(QStringLiteral("ab"), 5), QByteArray("ab   "));
    EXPECT_EQ(EncodeFixed(QStringLiteral("abcdef"), 4), QByteArray("abcd"));
    // A double-byte character that does not fit whole is replaced by padding.
    EXPECT_EQ(EncodeFixed(QStringLiteral("a漢字"), 4).toHex(), QByteArray("618abf20"));
    EXPECT_EQ(EncodeFixed(QStringLiteral("漢"), 1), QByteArray(" "));
    EXPECT_EQ(EncodeFixed(QStringLiteral("x"), 0), QByteArray());
    bool lossy = false;
    EXPECT_EQ(EncodeFixed(QStringLiteral("€a"), 3, &lossy), QByteArray("?a "));
    EXPECT_TRUE(lossy);
    EncodeFixed(QStringLiteral("ab€"), 2, &lossy);   // the lost character is not written
    EXPECT_FALSE(lossy);

    QByteArray field = EncodeFixed(QStringLiteral(" 名前"), 8);
    EXPECT_EQ(field.size(), 8);
    EXPECT_EQ(DecodeFixed(field), QStringLiteral(" 名前   "));   // nothing trimmed

    EXPECT_EQ(LeftBytes(QStringLiteral("a漢字"), 4), QStringLiteral("a漢"));
    EXPECT_EQ(LeftBytes(QStringLiteral("a漢字"), 5), QStringLiteral("a漢字"));
    EXPECT_EQ(LeftBytes(QStringLiteral("ab"), 0), QString());
}

// Each character goes through iconv once; later answers come from what the
// first one gave: both agree with iconv itself, character by character.
TEST(Codec932, KeptAnswersAreIconvsAnswers)
{
    iconv_t enc = iconv_open("CP932", "UTF-32LE"), dec = iconv_open("UTF-16LE", "CP932");
    ASSERT_NE(enc, iconv_t(-1));
    ASSERT_NE(dec, iconv_t(-1));
    auto run = [](iconv_t cd, const char* in, size_t n, char* out, size_t room) -> qsizetype {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        char* dst = out;
        const size_t r = iconv(cd, &src, &n, &dst, &room);
        return r == size_t(-1) || n != 0 ? -1 : qsizetype(dst - out);
    };
    std::thread t([&] {
        for (int pass = 0; pass < 2; ++pass) {
            for (uint c = 0x80; c < 0x10000; ++c) {
                if (c >= 0xD800 && c < 0xE000) continue;
                const char in[4] = {char(c & 0xFF), char(c >> 8), 0, 0};
                char out[8];
                const qsizetype n = run(enc, in, 4, out, sizeof out);
                const QByteArray want = n > 0 ? QByteArray(out, n) : QByteArray("?");
                bool lossy = false;
                EXPECT_EQ(Encode(QString(QChar(char16_t(c))), &lossy), want) << c;
                EXPECT_EQ(lossy, n <= 0) << c;
            }
            for (int a = 0x81; a < 0x100; ++a) {
                for (int b = 0x40; b < 0x100; ++b) {
                    const char in[2] = {char(a), char(b)};
                    char out[8];
                    const qsizetype n = run(dec, in, 2, out, sizeof out);
                    if (n != 2) continue;
                    bool lossy = true;
                    EXPECT_EQ(Decode(QByteArray(in, 2), &lossy),
                        QString(QChar(char16_t(uchar(out[0]) | uchar(out[1]) << 8))));
                    EXPECT_FALSE(lossy);
                }
            }
        }
    });
    t.join();
    iconv_close(enc);
    iconv_close(dec);
}

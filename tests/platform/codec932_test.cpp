// Code page 932 conversion: round trips, bad bytes, unwritable characters,
// fixed-length fields.
#include "platform/Codec932.h"
#include <gtest/gtest.h>

using namespace cp932;

namespace {
QByteArray B(const char* hex) { return QByteArray::fromHex(hex); }
}

TEST(Codec932, RoundTripsTheCharactersOfTheCodePage)
{
    struct { const char* text; const char* hex; } cases[] = {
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
    // Look-alikes the code page folds onto its own characters.
    EXPECT_EQ(Encode(QStringLiteral("〜"), &lossy).toHex(), QByteArray("8160"));
}

TEST(Codec932, UndecodableBytesBecomeReplacementCharacters)
{
    struct { const char* hex; const char16_t* text; } cases[] = {
        {"80", u"\uFFFD"},                 // not a character
        {"41a042", u"A\uFFFDB"},
        {"fd41", u"\uFFFDA"},
        {"854041", u"\uFFFDA"},            // unassigned pair: one character, alignment kept
        {"812041", u"\uFFFD A"},           // lead byte without a trail byte
        {"4181", u"A\uFFFD"},              // lead byte cut off at the end
        {"f040", u"\uE000"},               // user-defined area decodes to private use
    };
    for (auto c : cases) {
        bool lossy = false;
        QString got = Decode(B(c.hex), &lossy);
        EXPECT_EQ(got, QString::fromUtf16(c.text)) << c.hex;
        EXPECT_EQ(lossy, QString::fromUtf16(c.text).contains(QChar(0xFFFD))) << c.hex;
    }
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
    EncodeFixed(QStringLiteral("ab€"), 2, &lossy);     // the lost character is not written
    EXPECT_FALSE(lossy);

    QByteArray field = EncodeFixed(QStringLiteral(" 名前"), 8);
    EXPECT_EQ(field.size(), 8);
    EXPECT_EQ(DecodeFixed(field), QStringLiteral(" 名前   "));   // nothing trimmed

    EXPECT_EQ(LeftBytes(QStringLiteral("a漢字"), 4), QStringLiteral("a漢"));
    EXPECT_EQ(LeftBytes(QStringLiteral("a漢字"), 5), QStringLiteral("a漢字"));
    EXPECT_EQ(LeftBytes(QStringLiteral("ab"), 0), QString());
}

// Run-time rules: rounding, Format, number text, Val, Trim, wide/narrow, counts.
#include "platform/Runtime.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace rt;

namespace {
// Turns a QString into std::string so each result can be compared with the plain UTF-8 literals in
// the cases.
std::string S(const QString& s)
{
    return s.toStdString();
}
}   // namespace

TEST(Runtime, RoundHalfEvenAndIntegerConversion)
{
    struct {
        double in;
        double out;
    } cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {-2.5001, -3},
        {0, 0},
        {1e6 + 0.5, 1e6},
    };
    // Exact ties go to the even neighbour for both signs: 2.5 gives 2 and -2.5 gives -2. A value
    // just past the tie, such as 2.5001, rounds normally to 3.
    for (auto c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;

    // TryCInt rounds first and checks the 16-bit range afterwards. So 32767.4 passes, 32767.5
    // rounds to 32768 and fails, and -32768.5 ties to the even -32768 and passes.
    EXPECT_EQ(TryCInt(32767.4).value(), 32767);
    EXPECT_FALSE(TryCInt(32767.5).has_value());     // rounds to 32768
    EXPECT_EQ(TryCInt(-32768.5).value(), -32768);   // ties to the even -32768
    EXPECT_FALSE(TryCInt(-32769.0).has_value());
    EXPECT_FALSE(TryCInt(std::nan("")).has_value());
    EXPECT_EQ(TryCLng(2147483647.0).value(), 2147483647);
    EXPECT_FALSE(TryCLng(2147483647.5).has_value());
    // CInt clamps out-of-range values to the 16-bit ends instead of reporting failure.
    EXPECT_EQ(CInt(40000.0), 32767);   // saturating form
    EXPECT_EQ(CInt(-40000.0), -32768);
    // CLng uses the same half-even rule, so -2.5 gives -2.
    EXPECT_EQ(CLng(-2.5), -2);

    // The string forms trim spaces, parse, and then round like the numeric forms, so "13.5" gives
    // 14. Trailing letters, or a value outside 16 bits, give no value.
    EXPECT_EQ(TryCInt(QStringLiteral(" 12.5 ")).value(), 12);
    EXPECT_EQ(TryCInt(QStringLiteral("13.5")).value(), 14);
    EXPECT_FALSE(TryCInt(QStringLiteral("12abc")).has_value());
    EXPECT_FALSE(TryCInt(QStringLiteral("40000")).has_value());

    // The accepted range is -32768 to 32767 inclusive.
    EXPECT_TRUE(FitsInt16(32767));
    EXPECT_FALSE(FitsInt16(32768));
    EXPECT_FALSE(FitsInt16(-32769));
}

TEST(Runtime, IntAndFix)
{
    struct {
        double in, intv, fixv;
    } cases[] = {
        {1.5, 1, 1},
        {-1.5, -2, -1},
        {-0.1, -1, 0},
        {0.9, 0, 0},
        {7, 7, 7},
        {-7, -7, -7},
    };
    // Int floors toward minus infinity while Fix truncates toward zero. The two differ only for
    // negative non-integers: -0.1 gives -1 and 0.
    for (auto c : cases) {
        EXPECT_EQ(Int(c.in), c.intv) << c.in;
        EXPECT_EQ(Fix(c.in), c.fixv) << c.in;
    }
}

TEST(Runtime, FormatNumberMasks)
{
    struct {
        double v;
        const char* mask;
        const char* out;
    } cases[] = {
        {12, "00000", "00012"},
        {-1, "00000", "-00001"},
        {1101, "00000", "01101"},
        {123456, "00000", "123456"},
        {3, "0000", "0003"},
        {2, "00", "02"},
        {0.5, "##0.0", "0.5"},   // 28.35 twips / 56.7
        {6, "##0.0", "6.0"},
        {10.05, "##0.0", "10.1"},   // halves away from zero
        {0.25, "##0.0", "0.3"},
        {-0.25, "##0.0", "-0.3"},
        {1234.56, "##0.0", "1234.6"},
        {0.04, "##0.0", "0.0"},
        {1.005, "0.00", "1.01"},   // decimal value, not the binary one
        {2.5, "0", "3"},
        {3.5, "###0", "4"},
        {0, "###0", "0"},
        {0, "#", ""},
        {5, "#####0#", "05"},   // at least two digits
        {210.3, "#####0#", "210"},
        {1234567, "#,##0", "1,234,567"},
        {999.96, "##0.0", "1000.0"},   // carry through every digit
        {1.5, "#.##", "1.5"},
        {7, "0\"mm\"", "7mm"},
        {-2.5, "0", "-3"},
        {0.5, ".00", ".50"},
        {1e20, "0", "100000000000000000000"},
    };
    // A 0 in the mask forces a digit and a # shows a digit only when it is significant. Rounding
    // is half away from zero on the decimal value, so 10.05 gives 10.1 and 1.005 gives 1.01. A
    // value with more digits than the mask shows all of them, as 123456 does.
    for (auto c : cases) EXPECT_EQ(S(Format(c.v, QString::fromUtf8(c.mask))), c.out) << c.v << " " << c.mask;

    // The integer overloads accept the same masks. 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, so it keeps its last digit only if it is never converted to double.
    EXPECT_EQ(S(Format(12, QStringLiteral("00000"))), "00012");   // whole-number types
    EXPECT_EQ(S(Format(int16_t(-1), QStringLiteral("00000"))), "-00001");
    EXPECT_EQ(S(Format(qsizetype(7), QStringLiteral("00"))), "07");
    EXPECT_EQ(S(Format(9007199254740993LL, QString())), "9007199254740993");
    EXPECT_EQ(S(Format(-1, QStringLiteral("00000"))), "-00001");
    // Single values are formatted from their 7 significant digits. So the float nearest 0.45
    // rounds as if it were exactly 0.45, and this float sum shows 10.1.
    EXPECT_EQ(S(Format(float(567 / 56.7 + 0.05), QStringLiteral("##0.0"))), "10.1");
    EXPECT_EQ(S(Format(0.45f, QStringLiteral("0.0"))), "0.5");   // a Single's 7 digits
    // An empty mask prints the value as general number text.
    EXPECT_EQ(S(Format(2.5, QString())), "2.5");
}

TEST(Runtime, FormatDateMasks)
{
    QDateTime t(QDate(2021, 7, 3), QTime(9, 7, 3));
    struct {
        const char* mask;
        const char* out;
    } cases[] = {
        {"yyyy/mm/dd", "2021/07/03"},
        {"yymmdd", "210703"},
        {"hh:mm", "09:07"},
        {"yy/m/d h:m:s", "21/7/3 9:7:3"},
        {"hh:nn:ss", "09:07:03"},
        {"mm/dd hh:mm", "07/03 09:07"},
        {"m", "7"},
        {"aaa", "土"},
    };
    // After h, an m means minutes; otherwise it means months, so "mm/dd hh:mm" gives 07/03 09:07.
    // Single letters drop the leading zero, n is always minutes, and aaa gives the short weekday
    // name.
    for (auto c : cases) EXPECT_EQ(S(Format(t, QString::fromUtf8(c.mask))), c.out) << c.mask;
    // QTime and QDate overloads read the same letters.
    EXPECT_EQ(S(Format(QTime(23, 40), QStringLiteral("hh:mm"))), "23:40");
    EXPECT_EQ(S(Format(QDate(2005, 12, 1), QStringLiteral("yyyy/mm/dd"))), "2005/12/01");
}

TEST(Runtime, SingleAndDoubleText)
{
    struct {
        float v;
        const char* cstr;
        const char* str;
    } cases[] = {
        {float(340.2 / 56.7), "6", " 6"},
        {0.1f, "0.1", " .1"},
        {-0.5f, "-0.5", "-.5"},
        {1234567.8f, "1234568", " 1234568"},
        {12345678.f, "1.234568E+07", " 1.234568E+07"},
        {0.00001f, "1E-05", " 1E-05"},
        {28.35f, "28.35", " 28.35"},
        {0.f, "0", " 0"},
        {-0.f, "0", " 0"},
        {float(100 / 3.0), "33.33333", " 33.33333"},
    };
    // CStr gives up to 7 significant digits for a Single and switches to E notation with a signed
    // two-digit exponent, as in 1.234568E+07. Str adds a leading space for non-negative values and
    // drops the 0 before the point. Negative zero prints as 0.
    for (auto c : cases) {
        EXPECT_EQ(S(CStr(c.v)), c.cstr) << c.v;
        EXPECT_EQ(S(Str(c.v)), c.str) << c.v;
    }
    EXPECT_EQ(S(CStr(0.1)), "0.1");
    // A Double keeps 15 significant digits.
    EXPECT_EQ(S(CStr(100 / 3.0)), "33.3333333333333");
    EXPECT_EQ(S(CStr(-42)), "-42");
    EXPECT_EQ(S(Str(42)), " 42");
    EXPECT_EQ(S(CStr(qsizetype(-3))), "-3");
    EXPECT_EQ(S(CStr(0.0001f)), "0.0001");
}

TEST(Runtime, Val)
{
    struct {
        const char* in;
        double out;
    } cases[] = {
        {"123", 123},
        {"  12abc", 12},
        {"1 2 3", 123},
        {"\t-4.5x", -4.5},
        {"+7", 7},
        {"", 0},
        {"abc", 0},
        {".5", 0.5},
        {"1.2.3", 1.2},
        {"1e3", 1000},
        {"2D2", 200},
        {"1e", 1},
        {"1,234", 1},
        {"&H1F", 31},
        {"&HFFFF", -1},
        {"&H10000", 65536},
        {"&HFFFFFFFF", -1},
        {"&O17", 15},
        {"&hff", 255},
        {"-", 0},
        {"１２", 0},
    };
    // Val reads a leading number, skipping spaces and tabs inside it, so "1 2 3" is 123, and stops
    // at the first other character. D is an exponent letter like E, and a comma ends the number.
    // &H and &O read hex and octal, treating values that fit 16 or 32 bits as signed: &HFFFF is -1
    // but &H10000 is 65536. Full-width digits give 0.
    for (auto c : cases) EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.in)), c.out) << c.in;
}

TEST(Runtime, IsNumeric)
{
    const char* yes[] = {
        "0", " 12 ", "-3", "+3", "3-", "1.5", ".5", "5.", "1,234", "1e5", "1.5E-3", "&H1F", "&O7", "１２３", "－５"};
    const char* no[] = {"", " ", "abc", "12abc", "1e", ".", "-", "1.2.3", "&H", "&HG", "1 2", ","};
    // IsNumeric differs from Val at the edges. Thousands commas, a trailing sign and full-width
    // digits count as numeric. Inner spaces, a lone sign or point, and an exponent without digits
    // do not.
    for (auto s : yes) EXPECT_TRUE(IsNumeric(QString::fromUtf8(s))) << s;
    for (auto s : no) EXPECT_FALSE(IsNumeric(QString::fromUtf8(s))) << s;
    // The trailing sign and the commas that IsNumeric accepts are applied by TryCDbl too.
    EXPECT_DOUBLE_EQ(TryCDbl(QStringLiteral("3-")).value(), -3);
    EXPECT_DOUBLE_EQ(TryCDbl(QStringLiteral("1,234.5")).value(), 1234.5);
}

TEST(Runtime, TrimTouchesOnlyAsciiSpaces)
{
    QString s = QStringLiteral("\u3000 \tab c\t \u3000");
    // Only U+0020 is removed, from one side or both.
    EXPECT_EQ(Trim(QStringLiteral("  ab c  ")), QStringLiteral("ab c"));
    EXPECT_EQ(LTrim(QStringLiteral("  x ")), QStringLiteral("x "));
    EXPECT_EQ(RTrim(QStringLiteral("  x ")), QStringLiteral("  x"));
    EXPECT_EQ(Trim(s), s);   // full-width spaces and tabs stay
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
    // IsBlank says what Trim(...).isEmpty() says.
    for (const QString& t :
        {QString(), QStringLiteral("   "), QStringLiteral(" a "), s, QStringLiteral("\u3000"), QStringLiteral("\t")})
        EXPECT_EQ(IsBlank(t), Trim(t).isEmpty()) << t.toStdString();
}

TEST(Runtime, StrConvWideAndNarrow)
{
    struct {
        const char* narrow;
        const char* wide;
    } pairs[] = {
        {"ABC xyz 123", "ＡＢＣ　ｘｙｚ　１２３"},
        {"!~", "！～"},
        {"ｶﾞｷﾞｸﾞｹﾞｺﾞ", "ガギグゲゴ"},
        {"ﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞ", "ダヂヅデド"},
        {"ﾊﾞﾊﾟﾋﾞﾋﾟﾌﾞﾌﾟﾍﾞﾍﾟﾎﾞﾎﾟ", "バパビピブプベペボポ"},
        {"ｳﾞｧｲｵﾘﾝ", "ヴァイオリン"},
        {"ｯｰ｡｢｣､･ｦﾝ", "ッー。「」、・ヲン"},
        {"ﾞﾟ", "゛゜"},
    };
    // Every pair must convert in both directions. Widening joins a half-width kana and its
    // following voiced or semi-voiced mark into one character, and narrowing splits it back into
    // two.
    for (auto p : pairs) {
        QString n = QString::fromUtf8(p.narrow), w = QString::fromUtf8(p.wide);
        EXPECT_EQ(S(StrConvWide(n)), p.wide) << p.narrow;
        EXPECT_EQ(S(StrConvNarrow(w)), p.narrow) << p.wide;
    }
    // Marks that cannot combine stay separate; characters without another form stay.
    EXPECT_EQ(S(StrConvWide(QStringLiteral("ｱﾞﾏﾟ"))), "ア゛マ゜");
    EXPECT_EQ(S(StrConvNarrow(QStringLiteral("ひらがな漢字ヶ"))), "ひらがな漢字ヶ");
    EXPECT_EQ(S(StrConvWide(QStringLiteral("漢字"))), "漢字");
}

TEST(Runtime, LengthsAndSubstrings)
{
    // Len counts UTF-16 units. LenB counts one byte for ASCII and half-width katakana and two for
    // the other characters shown, ① Ⅰ ～ included.
    EXPECT_EQ(Len(QStringLiteral("ab漢字")), 4);
    EXPECT_EQ(Len(QString::fromUtf8("𠮷")), 2);   // UTF-16 units
    EXPECT_EQ(LenB(QStringLiteral("ab漢字")), 6);
    EXPECT_EQ(LenB(QStringLiteral("ｱｲｳ")), 3);   // half-width katakana: one byte each
    EXPECT_EQ(LenB(QStringLiteral("①Ⅰ～")), 6);
    EXPECT_EQ(LenB(QStringLiteral("€")), 1);   // written as '?'

    QString s = QStringLiteral("abcdef");
    EXPECT_EQ(Left(s, 2), QStringLiteral("ab"));
    EXPECT_EQ(Left(s, 0), QString());
    EXPECT_EQ(Left(s, 99), s);
    // Positions are 1-based. Counts past the end are clipped, and a negative count or a start past
    // the end gives an empty string.
    EXPECT_EQ(Right(s, 2), QStringLiteral("ef"));
    EXPECT_EQ(Right(s, -1), QString());
    EXPECT_EQ(Mid(s, 2, 3), QStringLiteral("bcd"));
    EXPECT_EQ(Mid(s, 5), QStringLiteral("ef"));
    EXPECT_EQ(Mid(s, 7), QString());
    // InStr returns a 1-based position, or 0 when the needle is absent. An empty needle returns
    // the start position itself, but 0 once the start lies past the end.
    EXPECT_EQ(InStr(s, QStringLiteral("cd")), 3);
    EXPECT_EQ(InStr(4, s, QStringLiteral("cd")), 0);
    EXPECT_EQ(InStr(s, QStringLiteral("x")), 0);
    EXPECT_EQ(InStr(3, s, QString()), 3);
    EXPECT_EQ(InStr(8, s, QString()), 0);
    EXPECT_EQ(InStr(QStringLiteral("#$a#$"), QStringLiteral("#$")), 1);
}

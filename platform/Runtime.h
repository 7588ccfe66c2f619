// Run-time rules of the program's number and text handling: rounding, Format,
// number text, Val, Trim, wide/narrow conversion and character counts.
// Every subsystem converts through these instead of ad-hoc conversions.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <concepts>
#include <cstdint>
#include <optional>

namespace rt {

// ---- Integer conversion -------------------------------------------------
// Rounds to a whole number, halves to the even neighbour (0.5 -> 0, 1.5 -> 2,
// 2.5 -> 2, -1.5 -> -2). This is the rounding of CInt and CLng.
double RoundHalfEven(double x);

// CInt / CLng with the overflow made visible: nullopt when the rounded value
// does not fit (16 bits: -32768..32767; 32 bits), or x is not finite.
// Callers that must refuse an overflow use these.
std::optional<int16_t> TryCInt(double x);
std::optional<int32_t> TryCLng(double x);
// Text forms: the text is read as a number first (IsNumeric rules);
// nullopt when it is not a number or the value does not fit.
std::optional<int16_t> TryCInt(const QString& s);
std::optional<int32_t> TryCLng(const QString& s);
// Saturating forms for places where an overflow cannot happen or the limit
// is the wanted answer: an out-of-range value gives the nearest limit,
// NaN gives 0.
int16_t CInt(double x);
int32_t CLng(double x);
// True when v fits a 16-bit signed integer.
constexpr bool FitsInt16(long long v)
{
    return v >= -32768 && v <= 32767;
}

// Int: the largest whole number not above x (Int(-1.5) = -2).
// Fix: x with its fraction dropped (Fix(-1.5) = -1).
double Int(double x);
double Fix(double x);

// ---- Number text ----------------------------------------------------------
// Format(value, mask) for number masks built from '0' (digit always shown),
// '#' (digit shown when significant), '.', ',' (thousands grouping) and
// literal characters, e.g. "00000", "0000", "##0.0", "#####0#", "###0".
// Rounding is half away from zero on the decimal value (VB Format): the
// double overload first takes the value to 15 significant digits, the float
// overload to 7 (the precision of a Single), so 1.005 with "0.00" gives
// "1.01". An empty mask gives CStr(value). A negative value that rounds to
// zero keeps its sign ("-0.0").
QString Format(double value, const QString& mask);
QString Format(float value, const QString& mask);
QString FormatInteger(long long value, const QString& mask);
// Any whole-number type (Integer, Long, qsizetype, ...) formats exactly.
template <std::integral T> QString Format(T value, const QString& mask)
{
    return FormatInteger((long long)value, mask);
}

// Format of a date and time: yyyy, yy, mm / m (month, or minutes right after
// an hour field or right before a seconds field), dd / d, hh / h (24-hour),
// nn / n (minutes), ss / s; every other character is copied. Examples:
// "yyyy/mm/dd", "yymmdd", "hh:mm", "yy/m/d h:m:s".
QString Format(const QDateTime& t, const QString& mask);
QString Format(const QDate& d, const QString& mask);
QString Format(const QTime& t, const QString& mask);

// The text of a Single (CStr): at most 7 significant digits, shortest form,
// no trailing zeros; an exponent form ("1.234568E+07", "1E-05") below 1e-4
// and from 1e7 on (6.0f -> "6", 0.1f -> "0.1", 1234567.8f -> "1234568").
// Zero (either sign) is "0".
QString CStr(float v);
// The text of a Double: the same with 15 significant digits (exponent form
// from 1e15 on).
QString CStr(double v);
QString CStrInteger(long long v);
template <std::integral T> QString CStr(T v)
{
    return CStrInteger((long long)v);
}
// Str: like CStr but a non-negative number gets a leading blank and a
// leading "0." loses its zero (Str(0.5) = " .5", Str(-0.5) = "-.5").
QString Str(float v);
QString Str(double v);
QString StrInteger(long long v);
template <std::integral T> QString Str(T v)
{
    return StrInteger((long long)v);
}

// ---- Reading numbers -------------------------------------------------------
// Val: reads the longest number at the start of s. Blanks, tabs and line
// feeds are skipped wherever they stand ("1 2" gives 12); reading stops at
// the first other character that cannot continue the number; "&H" and "&O"
// read hexadecimal and octal (4 digits or fewer as a 16-bit value, so
// "&HFFFF" is -1, up to 8 digits as a 32-bit value). No number gives 0.
double Val(const QString& s);

// The numeric test: true when s as a whole reads as a number: blanks around
// it, an optional sign, digits with optional ',' grouping in the whole part,
// an optional '.', fraction and exponent (E or D), or "&H"/"&O" forms.
// Full-width digits and signs count as their ASCII forms. "" is not numeric.
bool IsNumeric(const QString& s);
// The number such a text holds (nullopt when IsNumeric is false).
std::optional<double> TryCDbl(const QString& s);

// ---- Text ----------------------------------------------------------------
// Remove ASCII spaces (U+0020) only; tabs and full-width spaces stay.
QString Trim(const QString& s);
QString LTrim(const QString& s);
QString RTrim(const QString& s);
// Trim(s) is empty: s holds nothing but ASCII spaces (no copy is made).
bool IsBlank(QStringView s);

// StrConv wide: ASCII 0x21..0x7E to U+FF01..U+FF5E, space to U+3000,
// half-width katakana and punctuation to full width, a katakana followed by
// a half-width voiced (U+FF9E) or semi-voiced (U+FF9F) mark combined into one
// character where one exists (ｶﾞ -> ガ, ﾊﾟ -> パ, ｳﾞ -> ヴ).
QString StrConvWide(const QString& s);
// StrConv narrow: the reverse; a voiced katakana splits into two half-width
// characters (ガ -> ｶﾞ). Characters without a half-width form stay.
QString StrConvNarrow(const QString& s);

// Len: length in UTF-16 units. LenB: bytes in code page 932 (a character
// the code page cannot hold counts as one byte, as it is written as '?').
int Len(const QString& s);
int LenB(const QString& s);

// 1-based text helpers. Out-of-range arguments are clamped, never fatal:
// Left/Right with n <= 0 give "", Mid with start past the end gives "".
QString Left(const QString& s, int n);
QString Right(const QString& s, int n);
QString Mid(const QString& s, int start, int length = -1);
// Position (1-based) of find in s at or after start, 0 when absent.
// An empty find gives start (when start <= Len(s) + 1). Exact comparison.
int InStr(int start, const QString& s, const QString& find);
int InStr(const QString& s, const QString& find);

}   // namespace rt

// Run-time rules of number and text handling (see Runtime.h).
#include "platform/Runtime.h"
#include "platform/Codec932.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace rt {

// ---- Integer conversion -------------------------------------------------

double RoundHalfEven(double x)
{
    // Rounds to the nearest integer with ties going to even: 2.5 gives 2 and 3.5 gives 4. For
    // -2.5, floor is -3, diff is 0.5 and fmod(-3,2) is -1, so the result is -2. Infinities and NaN
    // are returned unchanged.
    if (!std::isfinite(x)) return x;
    // Explicit, so a changed floating-point rounding mode cannot alter it.
    double r, f = std::floor(x), diff = x - f;
    if (diff < 0.5) r = f;
    else if (diff > 0.5) r = f + 1;
    else r = (std::fmod(f, 2.0) == 0) ? f : f + 1;
    // A zero result is always +0, so an input of -0 gives 0.
    return r == 0 ? 0.0 : r;
}

// Rounds before the range check, so 32767.4 fits but 32767.5 rounds to 32768 and fails.
std::optional<int16_t> TryCInt(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    double r = RoundHalfEven(x);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return int16_t(r);
}

std::optional<int32_t> TryCLng(double x)
{
    if (!std::isfinite(x)) return std::nullopt;
    double r = RoundHalfEven(x);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return int32_t(r);
}

// The text must pass TryCDbl's whole-string rules, then gets the same rounding and range check.
std::optional<int16_t> TryCInt(const QString& s)
{
    auto v = TryCDbl(s);
    return v ? TryCInt(*v) : std::nullopt;
}

std::optional<int32_t> TryCLng(const QString& s)
{
    auto v = TryCDbl(s);
    return v ? TryCLng(*v) : std::nullopt;
}

// Unlike TryCInt, saturates instead of failing: NaN gives 0, 1e9 gives 32767 and -infinity gives
// -32768.
int16_t CInt(double x)
{
    if (std::isnan(x)) return 0;
    double r = RoundHalfEven(x);
    if (r < -32768.0) return -32768;
    if (r > 32767.0) return 32767;
    return int16_t(r);
}

int32_t CLng(double x)
{
    if (std::isnan(x)) return 0;
    double r = RoundHalfEven(x);
    if (r < -2147483648.0) return std::numeric_limits<int32_t>::min();
    if (r > 2147483647.0) return std::numeric_limits<int32_t>::max();
    return int32_t(r);
}

// Int rounds toward minus infinity (-2.5 gives -3) and Fix rounds toward zero (-2.5 gives -2).
// Both turn a zero result into +0, e.g. Fix(-0.5).
double Int(double x)
{
    double r = std::floor(x);
    return r == 0 ? 0.0 : r;
}
double Fix(double x)
{
    double r = std::trunc(x);
    return r == 0 ? 0.0 : r;
}

// ---- Number text ----------------------------------------------------------

namespace {

// |v| rounded half away from zero to `frac` decimals, after taking it to
// `sig` significant digits. Gives the whole digits (no leading zeros, "" for
// zero) and exactly `frac` fraction digits.
void DecimalDigits(double v, int sig, int frac, std::string& whole, std::string& fraction)
{
    // Printing with %e first rounds to sig significant digits. The mantissa digits are then placed
    // around the point and rounded half-up at frac decimals. For 2.345, sig 15 and frac 2: the
    // digits are "2345000…" and point is 1, kept is "234" and rest starts with '5', giving "235",
    // so whole is "2" and fraction is "35".
    v = std::fabs(v);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, v);
    std::string s(buf);
    auto epos = s.find('e');
    int exp = std::stoi(s.substr(epos + 1));
    std::string digits;
    for (size_t i = 0; i < epos; ++i)
        if (s[i] >= '0' && s[i] <= '9') digits += s[i];
    int point = exp + 1;   // digits before the decimal point
    // Below 1, zeros go in front so the first digit is the units digit. For 0.05, exp is -2 and
    // point is -1, so two zeros give "005…" and point becomes 1.
    if (point <= 0) {
        digits.insert(0, size_t(1 - point), '0');
        point = 1;
    }
    if (int(digits.size()) < point + frac) digits.append(size_t(point + frac - int(digits.size())), '0');
    std::string kept = digits.substr(0, size_t(point + frac));
    std::string rest = digits.substr(size_t(point + frac));
    // A carry through nines can add a digit. For 9.96 with frac 1, kept is "99" and rest is "6";
    // the carry gives "100" with point 2, so whole is "10" and fraction is "0".
    if (!rest.empty() && rest[0] >= '5') {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[size_t(i)] == '9') {
            kept[size_t(i)] = '0';
            --i;
        }
        if (i >= 0) kept[size_t(i)]++;
        else {
            kept.insert(kept.begin(), '1');
            ++point;
        }
    }
    whole = kept.substr(0, size_t(point));
    fraction = kept.substr(size_t(point));
    size_t nz = whole.find_first_not_of('0');
    // A zero whole part becomes empty; FormatNumber pads it back from the mask's '0' places.
    whole = nz == std::string::npos ? std::string() : whole.substr(nz);
}

struct MaskItem {
    QChar c;   // '0', '#', or the literal character
    bool literal;
};

// Backslash and quoted text are literals. The first '.' splits the mask into whole and fraction
// parts, and any ',' before it turns on thousands grouping instead of printing.
QString FormatNumber(double value, const QString& mask, int sig)
{
    if (!std::isfinite(value)) return QString();
    // Split the mask into literal characters and placeholders.
    std::vector<MaskItem> intPart, fracPart;
    bool seenPoint = false, grouping = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        QChar c = mask[i];
        auto& part = seenPoint ? fracPart : intPart;
        if (c == '\\' && i + 1 < mask.size()) {
            part.push_back({mask[++i], true});
        } else if (c == '"') {
            while (++i < mask.size() && mask[i] != '"') part.push_back({mask[i], true});
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c == ',' && !seenPoint) {
            grouping = true;
        } else if (c == '0' || c == '#') {
            part.push_back({c, false});
        } else {
            part.push_back({c, true});
        }
    }
    int fracDigits = 0, minFrac = 0;
    for (const auto& m : fracPart)
        if (!m.literal) {
            ++fracDigits;
            // minFrac ends at the last '0' placeholder: the fraction mask "0#0#" gives 4 digits
            // with minFrac 3.
            if (m.c == '0') minFrac = fracDigits;
        }
    // minInt: the placeholders from the first '0' to the point are always filled.
    int intSlots = 0, minInt = 0, firstZero = -1;
    for (const auto& m : intPart)
        if (!m.literal) {
            if (m.c == '0' && firstZero < 0) firstZero = intSlots;
            ++intSlots;
        }
    // For "#0#", firstZero is 1 and intSlots is 3, so minInt is 2 and 5 prints as "05".
    if (firstZero >= 0) minInt = intSlots - firstZero;

    std::string whole, fraction;
    DecimalDigits(value, sig, fracDigits, whole, fraction);
    // The whole digits are left-padded with zeros up to minInt.
    QString digits = QString::fromLatin1(whole.c_str());
    while (digits.size() < minInt) digits.prepend('0');
    if (grouping && digits.size() > 3) {
        QString g;
        for (qsizetype i = 0; i < digits.size(); ++i) {
            // Commas go every three digits from the right: "1234567" becomes "1,234,567".
            if (i > 0 && (digits.size() - i) % 3 == 0) g += ',';
            g += digits[i];
        }
        digits = g;
    }

    // Whole part: digits fill the placeholders from the right; the leftmost
    // placeholder takes every digit left over.
    QString intText;
    if (intSlots == 0) {
        for (const auto& m : intPart) intText += m.c;
        // With no whole placeholders, the digits still come before any literals; a zero whole part
        // adds nothing.
        if (!digits.isEmpty()) intText = digits + intText;   // a value needs its digits
    } else {
        int slot = intSlots;
        qsizetype pos = digits.size();
        QStringList pieces;
        for (auto it = intPart.rbegin(); it != intPart.rend(); ++it) {
            if (it->literal) {
                pieces.prepend(QString(it->c));
                continue;
            }
            --slot;
            // Fills from right to left. With mask "#-##" and digits "12345", the last two
            // placeholders take '5' and '4', and the leftmost takes "123", giving "123-45".
            if (slot == 0) {
                pieces.prepend(digits.left(pos));
                pos = 0;
            } else if (pos > 0) {
                // A grouping comma travels with the digit before it.
                QString piece(digits[--pos]);
                // Moving pos past the comma keeps a digit from being taken for it.
                if (pos > 0 && digits[pos - 1] == ',' && grouping) {
                    piece.prepend(',');
                    --pos;
                }
                pieces.prepend(piece);
            }
        }
        intText = pieces.join(QString());
    }

    // Fraction: trailing zeros in '#' places after the last '0' are dropped.
    qsizetype keep = qsizetype(fraction.size());
    while (keep > minFrac && fraction[size_t(keep - 1)] == '0') --keep;
    // With mask "0.0##" and 1.5, the fraction is "500" and minFrac is 1, so keep is 1 and the text
    // is "1.5".
    QString fracText;
    int slot = 0;
    for (const auto& m : fracPart) {
        if (m.literal) {
            fracText += m.c;
            continue;
        }
        // Placeholders past keep print nothing, but fraction literals still print.
        if (slot < keep) fracText += QChar(fraction[size_t(slot)]);
        ++slot;
    }

    QString out = intText;
    if (seenPoint) out += '.' + fracText;
    // The sign goes in front of everything, including leading literals.
    if (value < 0) out.prepend('-');
    return out;
}

QString FormatReal(double v, int sig)
{
    // %G gives sig significant digits, drops trailing zeros and switches to exponent form (e.g.
    // "1E+20") for large or small exponents. Zero, infinities and NaN all give "0".
    if (v == 0 || !std::isfinite(v)) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*G", sig, v);
    return QString::fromLatin1(buf);
}

// Drops the zero before the point and puts a space where a plus sign would go: "0.5" becomes "
// .5", "-0.5" becomes "-.5" and "12" becomes " 12".
QString StrOf(QString text)
{
    if (text.startsWith(QLatin1String("0."))) text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0."))) text.remove(1, 1);
    if (!text.startsWith('-')) text.prepend(' ');
    return text;
}

}   // namespace

QString Format(double value, const QString& mask)
{
    // An empty mask falls back to CStr. The sig values 15, 7 and 17 set how many significant
    // digits DecimalDigits keeps for double, float and integer.
    if (mask.isEmpty()) return CStr(value);
    return FormatNumber(value, mask, 15);
}

QString Format(float value, const QString& mask)
{
    if (mask.isEmpty()) return CStr(value);
    return FormatNumber(double(value), mask, 7);
}

QString FormatInteger(long long value, const QString& mask)
{
    if (mask.isEmpty()) return QString::number(value);
    return FormatNumber(double(value), mask, 17);
}

// ---- Dates ----------------------------------------------------------------

namespace {

struct DateToken {
    QChar field;   // y m d h n s a, or 0 for a literal
    int count;
    QString literal;
};

// A run of one field letter, in either case, becomes one token with its length. A backslash
// escapes one character, and a quote takes text up to the next quote or the end of the mask.
std::vector<DateToken> TokenizeDate(const QString& mask)
{
    std::vector<DateToken> out;
    for (qsizetype i = 0; i < mask.size();) {
        QChar c = mask[i].toLower();
        if (c == 'y' || c == 'm' || c == 'd' || c == 'h' || c == 'n' || c == 's' || c == 'a') {
            qsizetype j = i;
            while (j < mask.size() && mask[j].toLower() == c) ++j;
            out.push_back({c, int(j - i), QString()});
            i = j;
        } else if (mask[i] == '\\' && i + 1 < mask.size()) {
            out.push_back({QChar(), 0, QString(mask[i + 1])});
            i += 2;
        } else if (mask[i] == '"') {
            qsizetype j = mask.indexOf('"', i + 1);
            if (j < 0) j = mask.size();
            out.push_back({QChar(), 0, mask.mid(i + 1, j - i - 1)});
            i = j + 1;
        } else {
            out.push_back({QChar(), 0, QString(mask[i])});
            ++i;
        }
    }
    // "m" is minutes right after an hour field or right before a seconds field.
    for (size_t k = 0; k < out.size(); ++k) {
        // An m run longer than two always stays a month.
        if (out[k].field != 'm' || out[k].count > 2) continue;
        QChar prev, next;
        for (size_t p = k; p-- > 0;)
            if (!out[p].field.isNull()) {
                prev = out[p].field;
                break;
            }
        for (size_t q = k + 1; q < out.size(); ++q)
            if (!out[q].field.isNull()) {
                next = out[q].field;
                break;
            }
        // Literals are skipped when finding neighbours, so "hh:mm" gives minutes while
        // "yyyy/mm/dd" keeps the month.
        if (prev == 'h' || next == 's') out[k].field = 'n';
    }
    return out;
}

QString Pad(int v, int count)
{
    // A count of 1 prints without padding; 2 or more pads to two digits.
    return count >= 2 ? QString::asprintf("%02d", v) : QString::number(v);
}

}   // namespace

QString Format(const QDateTime& t, const QString& mask)
{
    static const char16_t* const kDays[] = {u"月", u"火", u"水", u"木", u"金", u"土", u"日"};
    const QDate d = t.date();
    const QTime tm = t.time();
    QString out;
    for (const auto& tok : TokenizeDate(mask)) {
        if (tok.field.isNull()) {
            out += tok.literal;
            continue;
        }
        switch (tok.field.unicode()) {
        case 'y':
            // y or yy gives the last two digits of the year; three or more letters give four
            // digits.
            out += tok.count <= 2 ? QString::asprintf("%02d", d.year() % 100) : QString::asprintf("%04d", d.year());
            break;
        case 'm': out += Pad(d.month(), tok.count); break;
        case 'd': out += Pad(d.day(), tok.count); break;
        case 'h': out += Pad(tm.hour(), tok.count); break;
        case 'n': out += Pad(tm.minute(), tok.count); break;
        case 's': out += Pad(tm.second(), tok.count); break;
        case 'a': {
            int dow = d.dayOfWeek();
            // kDays starts at Monday to match Qt's 1-to-7 numbering. An invalid date reports 0 and
            // gets an empty name.
            QString name = (dow >= 1 && dow <= 7) ? QString::fromUtf16(kDays[dow - 1]) : QString();
            // A run of four or more a's adds the suffix after the name.
            out += tok.count >= 4 ? name + QStringLiteral("曜日") : name;
            break;
        }
        }
    }
    return out;
}

QString Format(const QDate& d, const QString& mask)
{
    // A date alone is formatted with a midnight time.
    return Format(QDateTime(d, QTime(0, 0)), mask);
}
QString Format(const QTime& t, const QString& mask)
{
    return Format(QDateTime(QDate(1899, 12, 30), t), mask);
}

// ---- CStr / Str -----------------------------------------------------------

QString CStr(float v)
{
    // float is shown with 7 significant digits and double with 15.
    return FormatReal(double(v), 7);
}
QString CStr(double v)
{
    return FormatReal(v, 15);
}
QString CStrInteger(long long v)
{
    return QString::number(v);
}
QString Str(float v)
{
    return StrOf(CStr(v));
}
QString Str(double v)
{
    return StrOf(CStr(v));
}
QString StrInteger(long long v)
{
    return StrOf(CStrInteger(v));
}

// ---- Val / IsNumeric --------------------------------------------------------

namespace {

bool IsValBlank(QChar c)
{
    // Only space, tab and line feed are ignored; any other character, CR included, ends the
    // number.
    return c == ' ' || c == '\t' || c == '\n';
}

// Reads &H / &O digits starting after the prefix letter.
double RadixValue(const QString& s, qsizetype i, int radix, qsizetype* end)
{
    // Digits past the eleventh are consumed but not added. Hex of up to four digits, or octal up
    // to 0xFFFF, is read as 16-bit signed (&HFFFF gives -1, &H8000 gives -32768). Longer values
    // are read as 32-bit signed (&HFFFFF gives 1048575).
    unsigned long long v = 0;
    int n = 0;
    for (; i < s.size(); ++i) {
        QChar c = s[i];
        int d = -1;
        if (c >= '0' && c <= '9') d = c.unicode() - '0';
        else if (radix == 16 && c.toLower() >= 'a' && c.toLower() <= 'f') d = c.toLower().unicode() - 'a' + 10;
        if (d < 0 || d >= radix) break;
        if (n < 11) v = v * unsigned(radix) + unsigned(d);
        ++n;
    }
    if (end) *end = i;
    if (radix == 16 ? n <= 4 : v <= 0xFFFF) return double(int16_t(uint16_t(v & 0xFFFF)));
    return double(int32_t(uint32_t(v & 0xFFFFFFFFu)));
}

}   // namespace

double Val(const QString& s)
{
    // Blanks count nowhere: collect the characters that matter.
    QString t;
    // Blanks are removed anywhere in the text, so "1 2 3" reads as 123.
    t.reserve(s.size());
    for (QChar c : s)
        if (!IsValBlank(c)) t += c;
    if (t.size() >= 2 && t[0] == '&') {
        QChar k = t[1].toUpper();
        if (k == 'H') return RadixValue(t, 2, 16, nullptr);
        if (k == 'O') return RadixValue(t, 2, 8, nullptr);
        // An '&' followed by any letter other than H or O gives 0.
        return 0;
    }
    std::string num;
    qsizetype i = 0;
    // Reads only a leading number: "12abc" gives 12 and "1.2.3" gives 1.2.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) num += char(t[i++].unicode());
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        QChar c = t[i];
        if (c >= '0' && c <= '9') {
            num += char(c.unicode());
            digits = true;
        } else if (c == '.' && !point) {
            num += '.';
            point = true;
        } else break;
    }
    if (!digits) return 0;
    // D works as an exponent letter like E. An exponent with no digits is ignored, so "1e" gives
    // 1.
    if (i < t.size() && (t[i].toUpper() == 'E' || t[i].toUpper() == 'D')) {
        std::string e = "e";
        qsizetype j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) e += char(t[j++].unicode());
        bool expDigits = false;
        for (; j < t.size() && t[j] >= '0' && t[j] <= '9'; ++j) {
            e += char(t[j].unicode());
            expDigits = true;
        }
        if (expDigits) num += e;
    }
    double v = std::strtod(num.c_str(), nullptr);
    // Overflow such as "1e999" gives 0.
    return std::isfinite(v) ? v : 0;
}

std::optional<double> TryCDbl(const QString& input)
{
    // Unlike Val, the whole text must be a number. Full-width forms are narrowed first, and only
    // spaces and tabs are trimmed, at both ends.
    QString s = StrConvNarrow(input);
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    s = s.mid(b, e - b);
    if (s.isEmpty()) return std::nullopt;
    if (s.size() >= 3 && s[0] == '&' && (s[1].toUpper() == 'H' || s[1].toUpper() == 'O')) {
        qsizetype end = 0;
        double v = RadixValue(s, 2, s[1].toUpper() == 'H' ? 16 : 8, &end);
        // Every character after the prefix must be a digit of that radix, with at most eight of
        // them.
        if (end != s.size() || end - 2 > 8) return std::nullopt;
        return v;
    }
    bool neg = false;
    // A sign is accepted at either end: "5-" gives -5.
    if (s[0] == '+' || s[0] == '-') {
        neg = s[0] == '-';
        s.remove(0, 1);
    } else if (s.endsWith('+') || s.endsWith('-')) {
        neg = s.endsWith('-');
        s.chop(1);
    }
    std::string num;
    qsizetype i = 0;
    bool digits = false;
    // Commas are skipped once a digit has been seen: "1,234" gives 1234, while ",5" fails.
    for (; i < s.size(); ++i) {
        QChar c = s[i];
        if (c >= '0' && c <= '9') {
            num += char(c.unicode());
            digits = true;
        } else if (c == ',' && digits) continue;   // grouping inside the whole part
        else break;
    }
    if (i < s.size() && s[i] == '.') {
        num += '.';
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            num += char(s[i].unicode());
            digits = true;
        }
    }
    // ".5" is accepted; "." or a lone sign fails.
    if (!digits) return std::nullopt;
    if (i < s.size() && (s[i].toUpper() == 'E' || s[i].toUpper() == 'D')) {
        num += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) num += char(s[i++].unicode());
        bool expDigits = false;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            num += char(s[i].unicode());
            expDigits = true;
        }
        // An exponent letter must be followed by digits.
        if (!expDigits) return std::nullopt;
    }
    // Any character left over fails the whole text, e.g. "12a".
    if (i != s.size()) return std::nullopt;
    double v = std::strtod(num.c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    return neg ? -v : v;
}

bool IsNumeric(const QString& s)
{
    return TryCDbl(s).has_value();
}

// ---- Text -----------------------------------------------------------------

QString LTrim(const QString& s)
{
    // Only the ASCII space is trimmed; tabs and full-width spaces stay.
    qsizetype i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    return s.left(e);
}

QString Trim(const QString& s)
{
    return LTrim(RTrim(s));
}

bool IsBlank(QStringView s)
{
    // Empty text also counts as blank.
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c == u' '; });
}

namespace {

// Full-width forms of U+FF61..U+FF9F.
const char16_t kKanaWide[63] = {u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ',
    u'ュ', u'ョ', u'ッ', u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ', u'サ', u'シ',
    u'ス', u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ', u'ネ', u'ノ', u'ハ', u'ヒ', u'フ',
    u'ヘ', u'ホ', u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ', u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ',
    u'ン', u'゛', u'゜'};

bool HasVoiced(char16_t k)
{
    static const QString kVoiced = QStringLiteral("カキクケコサシスセソタチツテトハヒフヘホウ");
    return kVoiced.contains(QChar(k));
}
bool HasSemiVoiced(char16_t k)
{
    static const QString kSemi = QStringLiteral("ハヒフヘホ");
    return kSemi.contains(QChar(k));
}
char16_t Voiced(char16_t k)
{
    // Most voiced kana sit one code point after their base; ウ maps separately to ヴ.
    return k == u'ウ' ? u'ヴ' : char16_t(k + 1);
}

}   // namespace

// Printable ASCII is shifted by 0xFEE0 to its full-width form, and space becomes U+3000.
// Half-width kana go through kKanaWide, and a following U+FF9E or U+FF9F is merged into one
// character when the kana takes it. Otherwise the mark is converted on its own.
QString StrConvWide(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        char16_t c = s[i].unicode();
        if (c == 0x20) out += QChar(0x3000);
        else if (c >= 0x21 && c <= 0x7E) out += QChar(char16_t(c + 0xFEE0));
        else if (c >= 0xFF61 && c <= 0xFF9F) {
            char16_t k = kKanaWide[c - 0xFF61];
            char16_t next = i + 1 < s.size() ? s[i + 1].unicode() : 0;
            if (next == 0xFF9E && HasVoiced(k)) {
                out += QChar(Voiced(k));
                ++i;
            } else if (next == 0xFF9F && HasSemiVoiced(k)) {
                // A semi-voiced kana sits two code points after its base.
                out += QChar(char16_t(k + 2));
                ++i;
            } else out += QChar(k);
        } else out += QChar(c);
    }
    return out;
}

// The reverse of StrConvWide: a voiced or semi-voiced full-width kana splits into its half-width
// base plus the mark. The first matching entry in the 63-entry scan wins.
QString StrConvNarrow(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (QChar qc : s) {
        char16_t c = qc.unicode();
        if (c == 0x3000) {
            out += ' ';
            continue;
        }
        if (c >= 0xFF01 && c <= 0xFF5E) {
            out += QChar(char16_t(c - 0xFEE0));
            continue;
        }
        bool done = false;
        for (int k = 0; k < 63 && !done; ++k) {
            char16_t w = kKanaWide[k];
            if (c == w) {
                out += QChar(char16_t(0xFF61 + k));
                done = true;
            } else if (HasVoiced(w) && c == Voiced(w)) {
                out += QChar(char16_t(0xFF61 + k));
                out += QChar(0xFF9E);
                done = true;
            } else if (HasSemiVoiced(w) && c == w + 2) {
                out += QChar(char16_t(0xFF61 + k));
                out += QChar(0xFF9F);
                done = true;
            }
        }
        if (!done) out += qc;
    }
    return out;
}

int Len(const QString& s)
{
    return int(s.size());
}
// Counts bytes in CP932, where Len counts UTF-16 code units.
int LenB(const QString& s)
{
    return cp932::ByteLength(s);
}

QString Left(const QString& s, int n)
{
    // A count of zero or less gives empty text; a count past the length gives the whole string.
    return n <= 0 ? QString() : s.left(n);
}
QString Right(const QString& s, int n)
{
    return n <= 0 ? QString() : s.right(n);
}
QString Mid(const QString& s, int start, int length)
{
    // Positions are 1-based and a start below 1 means 1. A start past the end gives empty text,
    // and a negative length takes the rest: Mid("abcd",2,2) gives "bc".
    if (start < 1) start = 1;
    if (start > s.size()) return QString();
    if (length < 0) return s.mid(start - 1);
    return s.mid(start - 1, length);
}

// Returns a 1-based position, or 0 when not found. For InStr(3,"abcabc","b") the search starts at
// index 2 and finds 4, giving 5. An empty find returns start while start is within length plus
// one.
int InStr(int start, const QString& s, const QString& find)
{
    if (start < 1) start = 1;
    if (start > s.size() + 1) return 0;
    if (find.isEmpty()) return start;
    qsizetype p = s.indexOf(find, start - 1, Qt::CaseSensitive);
    return p < 0 ? 0 : int(p + 1);
}

int InStr(const QString& s, const QString& find)
{
    return InStr(1, s, find);
}

}   // namespace rt

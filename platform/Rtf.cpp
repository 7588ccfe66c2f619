/*
 * Converts between rich text bytes and the editor's format runs. Rtf_Write emits the body first,
 * collecting each distinct face and colour into tables as it goes, then puts the font and colour
 * tables in front of the body; all text passes through putText. Rtf_Read drives a one-pass Reader:
 * run() splits the bytes into braces, control words, \'hh bytes and plain characters; word()
 * switches the destination and the character state; textByte() buffers text bytes. The buffered
 * bytes are decoded with the current font's code page at the next control word or brace, and put()
 * appends them as runs. A copy of the state is pushed at each '{' and restored at '}'.
 */
#include "platform/Rtf.h"

#include "platform/Codec932.h"

#include <QSet>
#include <map>

namespace {

// ---- writing ------------------------------------------------------------------

// Text in a rich text file: ASCII as it is (with \, { and } escaped),
// anything else as CP932 bytes when the code page holds it, else as a
// Unicode escape with "?" for readers that know none.
void putText(QByteArray& out, const QString& text, bool breaks)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (breaks && u == u'\n') {
            out += "\\par\r\n";
        } else if (breaks && u == u'\t') {
            out += "\\tab ";
        } else if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u >= 0x20 && u < 0x7F) {
            out += char(u);
        } else if (u == u'\r') {
            // A carriage return is dropped in both modes, so a CR LF break still gives exactly one
            // \par when breaks is on.
            continue;
        } else {
            // A surrogate pair stays two escapes; CP932 never holds one half.
            const QString one(c);
            const QByteArray bytes = !c.isSurrogate() && u >= 0x80 ? cp932::Encode(one) : QByteArray();
            // Only a character the code page gives back as itself goes as its bytes.
            if (!bytes.isEmpty() && cp932::CanEncode(one) && cp932::Decode(bytes) == one) {
                for (char b : bytes) out += "\\'" + QByteArray::number(uchar(b), 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
            }
        }
    }
}

// ---- reading --------------------------------------------------------------------

enum class Dest { Text, FontTable, ColorTable, Skip };

// The character format and destination of one group. Reader pushes a copy at '{' and restores it
// at '}', so changes made inside a group end with it.
struct CharState {
    // -1 matches no font-table entry, so runs get no face and useCp932 falls back to the document
    // default.
    int Font = -1;
    // The size as \fs gives it, in half points; put() halves it, and 0 means no size.
    int HalfPoints = 0;
    bool Bold = false, Italic = false, Underline = false, Strike = false;
    // An index into colors. Entry 0 is the empty first slot of the colour table, so put() gives a
    // run no colour for 0.
    int Color = 0;
    int Uc = 1;   // characters to skip after a Unicode escape
    Dest Where = Dest::Text;
    int FontCharset = -1;   // inside the font table: charset of the entry
};

struct Reader {
    const QByteArray& in;
    qsizetype pos = 0;
    std::vector<CharState> stack;
    CharState st;
    // Replaced by \ansicpg; code page 932 is assumed when the document names none.
    bool cp932Default = true;
    std::map<int, QString> fonts;
    // The charset per font number as \fcharset gave it, or -1 when the entry had none.
    std::map<int, int> fontCharset;
    std::vector<Long> colors;
    int red = 0, green = 0, blue = 0;
    int fontEntry = -1;        // font-table entry being read
    // Buffering lets a multi-byte CP932 character written as several \'hh escapes decode as one
    // character.
    QByteArray pendingBytes;   // text bytes not yet decoded
    QString pendingName;       // font name being read
    bool pendingIsName = false;
    std::vector<RtfRun> runs;
    int skip = 0;   // characters still to skip after \u
    // Set by \*. The next control word, whatever it is, puts the current group in Skip.
    bool ignorableNext = false;

    explicit Reader(const QByteArray& data) : in(data) {}

    // Charset 128 on the current font selects CP932 and any other recorded charset selects
    // Latin-1. A font missing from the table, or one recorded without a charset, uses the document
    // default.
    bool useCp932() const
    {
        auto it = fontCharset.find(st.Font);
        if (it != fontCharset.end() && it->second >= 0) return it->second == 128;
        return cp932Default;
    }

    QString decode(const QByteArray& b, bool cp) const { return cp ? cp932::Decode(b) : QString::fromLatin1(b); }

    void flushBytes()
    {
        if (pendingBytes.isEmpty()) return;
        if (st.Where == Dest::FontTable)
            pendingName += decode(pendingBytes, st.FontCharset == 128 || (st.FontCharset < 0 && cp932Default));
        else if (st.Where == Dest::Text) put(decode(pendingBytes, useCp932()));
        pendingBytes.clear();
    }

    // probe takes the last run's text so the comparison covers only the format fields. If those
    // all match, the text is appended; for example "ab" and then "c" in the same state give one
    // run "abc".
    void put(const QString& s)
    {
        if (s.isEmpty()) return;
        RtfRun r;
        auto f = fonts.find(st.Font);
        if (f != fonts.end()) r.Font = f->second;
        r.Size = Single(st.HalfPoints) / 2;
        r.Bold = st.Bold;
        r.Italic = st.Italic;
        r.Underline = st.Underline;
        r.Strike = st.Strike;
        // Colour indexes past the table's end give no colour instead of failing.
        if (st.Color > 0 && size_t(st.Color) < colors.size()) r.Color = colors[size_t(st.Color)];
        if (!runs.empty()) {
            RtfRun& last = runs.back();
            RtfRun probe = r;
            probe.Text = last.Text;
            if (probe == last) {
                last.Text += s;
                return;
            }
        }
        r.Text = s;
        runs.push_back(r);
    }

    // One byte of text (or one \'hh byte) in the current destination.
    void textByte(char b)
    {
        // Each byte counts as one skipped character, including each \'hh and each plain letter.
        if (skip > 0) {
            --skip;
            return;
        }
        if (st.Where == Dest::Text || st.Where == Dest::FontTable) {
            // A ';' ends a font entry. The first entry read for a font number is kept, and later
            // duplicates are ignored.
            if (st.Where == Dest::FontTable && b == ';') {
                flushBytes();
                if (fontEntry >= 0 && !fonts.count(fontEntry)) {
                    fonts[fontEntry] = pendingName.trimmed();
                    fontCharset[fontEntry] = st.FontCharset;
                }
                pendingName.clear();
                return;
            }
            pendingBytes += b;
        } else if (st.Where == Dest::ColorTable && b == ';') {
            // Packed as 0x00BBGGRR, the layout of RtfRun::Color.
            colors.push_back(Long(red | (green << 8) | (blue << 16)));
            red = green = blue = 0;
        }
    }

    void unicode(int n)
    {
        flushBytes();
        // Maps a negative argument back to its code unit, e.g. -255 gives 0xFF01.
        const char16_t u = char16_t(n < 0 ? n + 65536 : n);
        if (st.Where == Dest::Text) put(QString(QChar(u)));
        else if (st.Where == Dest::FontTable) pendingName += QChar(u);
        // Starts dropping the st.Uc fallback characters that follow the escape.
        skip = st.Uc;
    }

    void word(const QByteArray& w, bool hasArg, int arg)
    {
        // A word with no number, or with a nonzero number, turns its flag on; \b0 turns it off.
        const bool on = !hasArg || arg != 0;
        if (ignorableNext) {
            ignorableNext = false;
            // An ignorable destination the editor does not know.
            st.Where = Dest::Skip;
            return;
        }
        if (w == "u" && hasArg) {
            unicode(arg);
            return;
        }
        // Any other control word ends the characters to skip after \u.
        skip = 0;
        flushBytes();
        // Destinations whose contents the editor does not show. Their group's text is dropped, and
        // the closing brace restores the outer destination.
        static const QSet<QByteArray> skipped = {"stylesheet", "info", "pict", "object", "header", "footer", "headerl",
            "headerr", "headerf", "footerl", "footerr", "footerf", "listtable", "listoverridetable", "rsidtbl",
            "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "generator", "filetbl",
            "revtbl", "footnote", "field", "fldinst", "bkmkstart", "bkmkend", "shp", "nonshppict"};
        if (w == "fonttbl") st.Where = Dest::FontTable;
        else if (w == "colortbl") {
            st.Where = Dest::ColorTable;
            red = green = blue = 0;
        } else if (skipped.contains(w)) st.Where = Dest::Skip;
        else if (st.Where == Dest::FontTable) {
            // Inside the font table, \f starts a new entry and clears the name and charset left
            // from the previous one.
            if (w == "f" && hasArg) {
                fontEntry = arg;
                st.FontCharset = -1;
                pendingName.clear();
            } else if (w == "fcharset" && hasArg) st.FontCharset = arg;
        } else if (st.Where == Dest::ColorTable) {
            if (w == "red") red = std::clamp(arg, 0, 255);
            else if (w == "green") green = std::clamp(arg, 0, 255);
            else if (w == "blue") blue = std::clamp(arg, 0, 255);
        } else if (st.Where == Dest::Text) {
            // \ansicpg is honoured only in text state, which is where the header sits before any
            // table group opens.
            if (w == "ansicpg" && hasArg) cp932Default = arg == 932;
            else if (w == "par" || w == "line") put(QStringLiteral("\n"));
            else if (w == "tab") put(QStringLiteral("\t"));
            else if (w == "uc" && hasArg) st.Uc = std::clamp(arg, 0, 16);
            else if (w == "plain") {
                st.Bold = st.Italic = st.Underline = st.Strike = false;
                st.HalfPoints = 0;
                st.Color = 0;
            } else if (w == "b") st.Bold = on;
            else if (w == "i") st.Italic = on;
            else if (w == "ul") st.Underline = on;
            else if (w == "ulnone") st.Underline = false;
            else if (w == "strike") st.Strike = on;
            else if (w == "fs" && hasArg) st.HalfPoints = std::clamp(arg, 0, 3276);
            else if (w == "f" && hasArg) st.Font = arg;
            else if (w == "cf" && hasArg) st.Color = arg;
        }
    }

    // Walks the bytes once. Returns true as soon as the outermost group closes. Returns false when
    // the data is not RTF, when an escape is cut off, or when the data ends with a group still
    // open.
    bool run(QString* error)
    {
        auto fail = [error](const QString& m) {
            if (error) *error = m;
            return false;
        };
        if (!Rtf_Is(in)) return fail(QStringLiteral("リッチテキストではありません"));
        bool started = false;
        const qsizetype n = in.size();
        while (pos < n) {
            const char c = in.at(pos);
            if (c == '{') {
                flushBytes();
                skip = 0;
                // The outermost '{' pushes nothing, so the '}' that finds the stack empty is the
                // document's own.
                if (started) stack.push_back(st);
                started = true;
                ++pos;
            } else if (c == '}') {
                flushBytes();
                skip = 0;
                // A font entry with no closing ';' is still stored when its group ends.
                if (st.Where == Dest::FontTable && fontEntry >= 0 && !pendingName.isEmpty()
                    && !fonts.count(fontEntry)) {
                    fonts[fontEntry] = pendingName.trimmed();
                    fontCharset[fontEntry] = st.FontCharset;
                }
                pendingName.clear();
                ++pos;
                if (stack.empty()) {
                    // The document's own group closed: what follows is not read.
                    return true;
                }
                st = stack.back();
                stack.pop_back();
            } else if (c == '\\') {
                ++pos;
                if (pos >= n) return fail(QStringLiteral("ファイルが途中で終わっています"));
                const char k = in.at(pos);
                if ((k >= 'a' && k <= 'z') || (k >= 'A' && k <= 'Z')) {
                    const qsizetype s = pos;
                    // Control words stop after 32 letters; any further letters are then read as
                    // text.
                    while (pos < n
                        && ((in.at(pos) >= 'a' && in.at(pos) <= 'z') || (in.at(pos) >= 'A' && in.at(pos) <= 'Z'))
                        && pos - s < 32)
                        ++pos;
                    const QByteArray w = in.mid(s, pos - s);
                    bool hasArg = false;
                    bool neg = false;
                    long long arg = 0;
                    if (pos < n && in.at(pos) == '-') {
                        neg = true;
                        ++pos;
                    }
                    while (pos < n && in.at(pos) >= '0' && in.at(pos) <= '9') {
                        hasArg = true;
                        // Digits beyond the first million are consumed but not added, so the
                        // argument stays below ten million and fits in an int.
                        if (arg < 1000000) arg = arg * 10 + (in.at(pos) - '0');
                        ++pos;
                    }
                    // One space after a control word is its delimiter, not text.
                    if (pos < n && in.at(pos) == ' ') ++pos;
                    word(w, hasArg, int(neg ? -arg : arg));
                } else if (k == '\'') {
                    // Both hex characters must exist, at pos+1 and pos+2.
                    if (pos + 2 >= n) return fail(QStringLiteral("ファイルが途中で終わっています"));
                    bool ok = false;
                    const int v = in.mid(pos + 1, 2).toInt(&ok, 16);
                    pos += 3;
                    // An escape whose two characters are not hex is consumed and produces nothing.
                    if (ok) textByte(char(v));
                } else if (k == '*') {
                    ignorableNext = true;
                    ++pos;
                } else if (k == '\r' || k == '\n') {
                    // A backslash directly before a line break counts as a paragraph break.
                    ++pos;
                    if (st.Where == Dest::Text) {
                        flushBytes();
                        put(QStringLiteral("\n"));
                    }
                } else {
                    ++pos;
                    if (k == '~') textByte(' ');
                    else if (k == '\\' || k == '{' || k == '}') textByte(k);
                    // \- (optional hyphen), \_ and the others show nothing.
                }
            } else if (c == '\r' || c == '\n') {
                // Raw line breaks are layout of the file, not text.
                ++pos;
            } else {
                textByte(c);
                ++pos;
            }
        }
        // Running out of bytes before the outermost '}' counts as a truncated file.
        return fail(QStringLiteral("ファイルが途中で終わっています"));
    }
};

}   // namespace

// Leading spaces, tabs and line breaks are skipped before checking for the "{\rtf" prefix.
bool Rtf_Is(const QByteArray& data)
{
    qsizetype i = 0;
    while (i < data.size() && (data.at(i) == ' ' || data.at(i) == '\t' || data.at(i) == '\r' || data.at(i) == '\n'))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

QByteArray Rtf_Write(const std::vector<RtfRun>& runs)
{
    std::vector<QString> fonts;
    std::vector<Long> colors;
    // A linear search; a face's index is the order in which it first appears in the runs.
    auto fontIndex = [&fonts](const QString& f) {
        for (size_t i = 0; i < fonts.size(); ++i)
            if (fonts[i] == f) return int(i);
        fonts.push_back(f);
        return int(fonts.size() - 1);
    };
    // Colour indexes start at 1 because the table is written with an empty first entry. A run with
    // Color 0 still gets an entry of 0,0,0, which reads back as 0.
    auto colorIndex = [&colors](Long c) {
        for (size_t i = 0; i < colors.size(); ++i)
            if (colors[i] == c) return int(i) + 1;
        colors.push_back(c);
        return int(colors.size());
    };
    QByteArray body;
    for (const RtfRun& r : runs) {
        // \plain first clears the previous run's flags, so each run states its whole format.
        body += "\\plain\\f" + QByteArray::number(fontIndex(r.Font));
        // Sizes are written in half points, rounded: 10.5 points becomes \fs21.
        if (r.Size > 0) body += "\\fs" + QByteArray::number(qRound(double(r.Size) * 2));
        if (r.Bold) body += "\\b";
        if (r.Italic) body += "\\i";
        if (r.Underline) body += "\\ul";
        if (r.Strike) body += "\\strike";
        body += "\\cf" + QByteArray::number(colorIndex(r.Color)) + ' ';
        putText(body, r.Text, true);
    }
    // With no runs, the font table still gets one entry with an empty name.
    if (fonts.empty()) fonts.push_back(QString());

    QByteArray out = "{\\rtf1\\ansi\\ansicpg932\\deff0\\uc1{\\fonttbl";
    for (size_t i = 0; i < fonts.size(); ++i) {
        // Every face is declared with charset 128, so the reader decodes its \'hh bytes as CP932.
        out += "{\\f" + QByteArray::number(qsizetype(i)) + "\\fcharset128 ";
        putText(out, fonts[i], false);
        out += ";}";
    }
    out += "}\r\n{\\colortbl ;";
    for (Long c : colors) {
        const uint32_t v = uint32_t(c);
        out += "\\red" + QByteArray::number(v & 0xFF) + "\\green" + QByteArray::number((v >> 8) & 0xFF) + "\\blue"
            + QByteArray::number((v >> 16) & 0xFF) + ';';
    }
    // The body is built first but placed last, because the tables are complete only once every run
    // has been seen.
    out += "}\r\n\\pard" + body + "\r\n}\r\n";
    return out;
}

std::optional<std::vector<RtfRun>> Rtf_Read(const QByteArray& data, QString* error)
{
    Reader r(data);
    if (!r.run(error)) return std::nullopt;
    return std::move(r.runs);
}

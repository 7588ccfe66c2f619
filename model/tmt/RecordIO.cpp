/*
 * Serialises the tournament file's records. Each Put writes a record's fields in a fixed order
 * through a Writer, and the matching Get reads them back in the same order, so each pair must
 * change together. Numbers go as little-endian 16- and 32-bit integers and 32-bit floats, Char(n)
 * fields through Chr, and Strings through Str. Text and line records take a faster path: when
 * their Char fields are plain ASCII, the writer reserves room once and fills the fixed fields in
 * place. The reader reads each fixed part as one block when the stream holds it.
 */
#include "model/tmt/RecordIO.h"

#include <QtEndian>
#include <cstring>

namespace tmt {

// ---- writing -------------------------------------------------------------------

namespace {

// Nonzero when s does not fill a Char(N) field as it is (N is 1 or 2): more
// than N characters, or one that is not plain ASCII.
template <int N> unsigned notPlain(const QString& s)
{
    // ORs the code units and masks off the low seven bits, so any unit at or above 0x80 shows:
    // "AB" gives 0 and "é" (0xE9) gives 0x80. An empty string counts as plain and is later written
    // as blanks.
    static_assert(N == 1 || N == 2);
    const qsizetype len = s.size();
    if (len == 0) return 0;
    if (len > N) return 1;
    unsigned v = s[0].unicode();
    if (N == 2 && len == 2) v |= s[1].unicode();
    return v & ~0x7Fu;
}

// Fixed fields written at a place the writer made room for.
struct At {
    // Each method advances p by the field's width without checking bounds, so the caller must have
    // reserved every byte first.
    char* p;
    void i16(Integer v)
    {
        qToLittleEndian<qint16>(v, p);
        p += 2;
    }
    void i32(Long v)
    {
        qToLittleEndian<qint32>(v, p);
        p += 4;
    }
    void f32(Single v)
    {
        // Copies the float's bits into an integer so they can be stored little-endian like the
        // other fields.
        quint32 u;
        std::memcpy(&u, &v, 4);
        qToLittleEndian<quint32>(u, p);
        p += 4;
    }
    // A Char(1) or Char(2) field that notPlain() accepted, blank-padded.
    void chr(const QString& s, int n)
    {
        const qsizetype len = s.size();
        // A plain code unit fits one byte as it stands, and a missing character becomes a blank:
        // "A" in a Char(2) field is written as 'A', ' '.
        p[0] = len > 0 ? char(s[0].unicode()) : ' ';
        if (n == 2) p[1] = len > 1 ? char(s[1].unicode()) : ' ';
        p += n;
    }
};

// The same fields written through the writer, any Char field converted.
struct Through {
    // Uses the same member names as At, so the head and tail templates below are written once and
    // give the same field order on both paths.
    Writer& w;
    void i16(Integer v) { w.I16(v); }
    void i32(Long v) { w.I32(v); }
    void f32(Single v) { w.F32(v); }
    void chr(const QString& s, int n) { w.Chr(s, n); }
};

}   // namespace

void Put(Writer& w, const PageSetupRec& r)
{
    w.Str(r.PrinterName);
    w.F32(r.PaperWidth);
    w.F32(r.PaperHeight);
    w.I16(r.PaperCode);
    w.I16(r.Orientation);
    w.I16(r.PaperBin);
    w.I16(r.FileVersion);
    w.I16(r.PrintQuality);
    for (Single m : r.Margins) w.F32(m);
}

void Put(Writer& w, const DocCountsRec& r)
{
    // Writes the record as 93 consecutive Integers, so DocCountsRec must be laid out as exactly
    // that many Integer fields for the copy to line up.
    std::array<Integer, 93> v;
    std::memcpy(v.data(), &r, sizeof r);
    for (Integer i : v) w.I16(i);
}

void Put(Writer& w, const WakuRec& r)
{
    // This field order is the file layout and must match Get(Reader&, WakuRec&) field by field.
    w.I16(r.No);
    w.I16(r.Page);
    w.Chr(r.State, 1);
    w.Chr(r.Type, 1);
    w.F32(r.X);
    w.F32(r.Y);
    w.F32(r.Width);
    w.F32(r.Height);
    w.I16(r.FirstEntry);
    w.I16(r.EntryCount);
    w.I16(r.RoundsL);
    w.I16(r.RoundsR);
    w.I16(r.TreeLevels);
    w.I16(r.Reserved1);
    w.I16(r.GroupId);
    w.I16(r.Reserved2);
    w.F32(r.BlockGap);
    w.F32(r.CenterLine);
    w.I16(r.BlocksDown);
    w.I16(r.BlocksAcross);
    w.I16(r.VenueCount);
    w.I16(r.PrefixIndex);
    w.Chr(r.Placement, 1);
    w.I16(r.ShowDigits);
    w.I16(r.KikenShown);
    w.I16(r.StrikeShown);
    w.I16(r.MatchNoShown);
    w.I32(r.BackColor);
    w.I16(r.NumbersShown);
    w.I16(r.CommentsShown);
    w.I16(r.WordsShown);
    w.Str(r.NameSeparator);
    w.Chr(r.NameDir, 1);
    w.Chr(r.Reserved3, 3);
    w.Raw(r.Reserved44.data(), 44);
    w.Chr(r.NameBoxHidden, 1);
    w.Chr(r.WinnerBoxHidden, 1);
    w.Chr(r.BestBoxHidden, 1);
    w.I16(r.BestLevel);
    w.I16(r.WinLineStyle);
    w.I16(r.NormalLineStyle);
    w.I16(r.NameBoxStyle);
    w.I16(r.WinBoxStyle);
    w.I16(r.BestBoxStyle);
    w.F32(r.TangoGap);
    w.F32(r.ShiaiGap);
    w.F32(r.TokutenGap);
    w.F32(r.NameGap);
    w.Chr(r.SepAlign, 1);
    w.Chr(r.NoPosition, 1);
    w.I16(r.Level);
    w.I16(r.KakkoOpt);
    w.I16(r.Pages);
    w.I16(r.DetailCircle);
    w.F32(r.SyozokuGap);
    w.I16(r.ScheduleShown);
    w.Chr(r.Priority, 1);
    w.Chr(r.SetupMode, 1);
    w.Chr(r.FinalSyozoku, 1);
    w.Chr(r.RightToLeft, 1);
}

void Put(Writer& w, const KekkaRec& r)
{
    w.I16(r.Waku);
    w.I16(r.Round);
    w.I16(r.No);
    w.Str(r.WinMark);
    w.Str(r.Score);
    w.I16(r.PairNo);
}

void Put(Writer& w, const LegacyEntryRec& r)
{
    w.I16(r.No);
    w.I16(r.Waku);
    w.I16(r.Row);
    w.Str(r.Other);
    w.Str(r.Seed);
    w.I16(r.LineSteps);
}

namespace {

// The fixed fields of a text record before and after its text, and of a line
// record before and after its row list, written to an At or a Through.
template <class Out> void textHead(Out& o, const TextItem& r)
{
    // Writes 30 bytes (2+2+2+2+1+1+2+2 plus four 4-byte floats), which TextHeadBytes must equal so
    // the text lands right after the head.
    o.i16(r.No);
    o.chr(r.Kind, 2);
    o.i16(r.Page);
    o.i16(r.Waku);
    o.chr(r.State, 1);
    o.chr(r.Side, 1);
    o.i16(r.PairNo);
    o.i16(r.Row);
    o.f32(r.X);
    o.f32(r.Y);
    o.f32(r.W);
    o.f32(r.H);
}

template <class Out> void textTail(Out& o, const TextItem& r)
{
    // Writes 16 bytes, which TextTailBytes must equal.
    o.chr(r.Dir, 1);
    o.chr(r.Placement, 1);
    o.i16(r.FontNo);
    o.i16(r.Round);
    o.i16(r.Link);
    o.i16(r.MemberNo);
    o.chr(r.PosCode, 1);
    o.chr(r.Relative, 1);
    o.i16(r.ScheduleNo);
    o.i16(r.LineCount);
}

template <class Out> void lineHead(Out& o, const LineItem& r)
{
    // Writes 35 bytes, with No as a 32-bit field here, which LineHeadBytes must equal.
    o.i32(r.No);
    o.chr(r.Kind, 2);
    o.i16(r.Page);
    o.i16(r.Waku);
    o.chr(r.State, 1);
    o.i16(r.StepCount);
    o.i16(r.Round);
    o.i16(r.Row);
    o.f32(r.X);
    o.f32(r.Y);
    o.f32(r.dX);
    o.f32(r.dY);
    o.i16(r.StyleNo);
}

template <class Out> void lineTail(Out& o, const LineItem& r, const PoolPlace& pool)
{
    // Writes 18 bytes, which LineTailBytes must equal; the pool place comes from the argument, not
    // from the record.
    o.i16(r.RowKey);
    o.i16(r.WinRow);
    o.chr(r.WinFlag, 1);
    o.chr(r.Side, 1);
    o.i16(r.PairNo);
    o.i16(r.FirstRow);
    o.i16(pool.Index);
    o.i16(pool.Start);
    o.i16(pool.Length);
    o.i16(r.Reserved);
}

// A record of fixed fields around one String: the usual record, whose Char
// fields are plain ASCII, is written at once, its String encoded in place;
// any other goes field by field through the writer, its Char fields
// converted. A String of at most 0x7FFF characters always fits its count.
template <int HeadBytes, int TailBytes, class Head, class Tail>
void putAround(Writer& w, bool plainChars, Head head, const QString& middle, Tail tail)
{
    const qsizetype n = middle.size();
    if (plainChars && n <= 0x7FFF) {
        // Reserves the largest size the record can take, at two bytes per character, then fills it
        // in place: the head, the count slot, the encoded text, and the tail right after the bytes
        // actually used. The unused rest is then given back. A 5-character text that encodes to 7
        // bytes reserves 30+2+10+16 = 58 bytes and keeps 55.
        char* p = w.Room(HeadBytes + 2 + 2 * n + TailBytes);
        At a{p};
        head(a);
        // An empty string skips Encode and gets a zero count.
        const qsizetype m = n == 0 ? 0 : Writer::Encode(middle, p + HeadBytes + 2);
        // The count written is the encoded byte count m, not the character count n.
        qToLittleEndian<quint16>(quint16(m), p + HeadBytes);
        At b{p + HeadBytes + 2 + m};
        tail(b);
        w.Unwrite(2 * n - m);
        return;
    }
    // Records with a non-ASCII or overlong Char field, or a longer text, go through the writer's
    // own conversions instead.
    Through o{w};
    head(o);
    w.Str(middle);
    tail(o);
}

}   // namespace

void Put(Writer& w, const TextItem& r)
{
    // Checks every Char field of the record; the OR is zero only when all of them are plain.
    const bool plainChars = (notPlain<2>(r.Kind) | notPlain<1>(r.State) | notPlain<1>(r.Side) | notPlain<1>(r.Dir)
                                | notPlain<1>(r.Placement) | notPlain<1>(r.PosCode) | notPlain<1>(r.Relative))
        == 0;
    putAround<TextHeadBytes, TextTailBytes>(
        w, plainChars, [&](auto& o) { textHead(o, r); }, r.Text, [&](auto& o) { textTail(o, r); });
}

void Put(Writer& w, const LineItem& r)
{
    // Writes the record's own row list and pool place; the other overload lets a caller supply
    // different ones.
    Put(w, r, r.RowList, PoolPlace{r.PoolIndex, r.PoolStart, r.PoolLength});
}

void Put(Writer& w, const LineItem& r, const QString& rowList, const PoolPlace& pool)
{
    const bool plainChars =
        (notPlain<2>(r.Kind) | notPlain<1>(r.State) | notPlain<1>(r.WinFlag) | notPlain<1>(r.Side)) == 0;
    putAround<LineHeadBytes, LineTailBytes>(
        w, plainChars, [&](auto& o) { lineHead(o, r); }, rowList, [&](auto& o) { lineTail(o, r, pool); });
}

void Put(Writer& w, const FontRec& r)
{
    w.I32(r.Color);
    // The font name goes through Var rather than Str, and Get reads it back with Var.
    w.Var(r.Name);
    w.F32(r.Size);
    w.I16(r.Underline);
    w.I16(r.Bold);
    w.I16(r.Italic);
    w.I16(r.Strike);
    w.F32(r.LineSpacing);
    w.F32(r.CharSpacing);
    w.F32(r.ItemGap);
    w.I16(r.Reserved);
}

void Put(Writer& w, const LineStyle& r)
{
    w.I16(r.Index);
    w.I16(r.Kind);
    w.I32(r.Color);
    w.I16(r.Width);
    w.Raw(r.Reserved.data(), 6);
}

void Put(Writer& w, const BoxStyle& r)
{
    w.I16(r.Index);
    w.I16(r.BoxType);
    w.Chr(r.Reserved1, 1);
    w.I32(r.BorderColor);
    w.I16(r.BorderWidth);
    w.I16(r.FillStyle);
    w.I32(r.FillColor);
    w.I16(r.LineKind);
    w.I16(r.Reserved2);
    w.I16(r.Reserved3);
}

void Put(Writer& w, const PictureItem& r)
{
    w.I16(r.No);
    w.Chr(r.Kind, 2);
    w.I16(r.Page);
    w.I16(r.Waku);
    w.Chr(r.State, 1);
    w.F32(r.X);
    w.F32(r.Y);
    w.F32(r.W);
    w.F32(r.H);
    w.Str(r.FileName);
    w.I16(r.Slot);
}

void Put(Writer& w, const LegacyRec28& r)
{
    w.I16(r.I);
    w.Raw(r.Bytes.data(), 24);
}

void Put(Writer& w, const Rec58Rec& r)
{
    w.I16(r.I1);
    // Each element of the C1 and C2 arrays is a separate Char(1) field.
    for (const QString& c : r.C1) w.Chr(c, 1);
    w.I16(r.I2);
    for (const QString& c : r.C2) w.Chr(c, 1);
    w.Chr(r.C20, 20);
    w.I16(r.I3);
}

void Put(Writer& w, const ScheduleRec& r)
{
    w.Str(r.Date);
    w.I16(r.FirstRound);
    w.I16(r.LastRound);
    w.Str(r.StartTime);
    w.Str(r.EndTime);
    w.I16(r.Interval);
    w.Str(r.TimeList);
    w.Str(r.PlaceList);
    w.Str(r.PlacePrefix);
    w.I16(r.PlaceCount);
    w.I16(r.Switch);
    w.I16(r.Reserved1);
    w.I16(r.PlacesShown);
    w.I16(r.TimesShown);
    w.I16(r.DateLinesShown);
    w.I16(r.Reserved2[0]);
    w.I16(r.Reserved2[1]);
}

void Put(Writer& w, const ShareSettingsRec& r)
{
    w.I16(r.ShareResults);
    // The reserved integers come first and the reserved strings after them, each in array order,
    // as Get reads them.
    for (Integer i : r.ReservedInts) w.I16(i);
    for (const QString& s : r.ReservedStrings) w.Str(s);
}

// ---- reading -------------------------------------------------------------------

void Get(Reader& in, PageSetupRec& r)
{
    r.PrinterName = in.Str();
    r.PaperWidth = in.F32();
    r.PaperHeight = in.F32();
    r.PaperCode = in.I16();
    r.Orientation = in.I16();
    r.PaperBin = in.I16();
    // FileVersion is read as a plain field; nothing in this reader branches on it.
    r.FileVersion = in.I16();
    r.PrintQuality = in.I16();
    for (Single& m : r.Margins) m = in.F32();
}

void Get(Reader& in, DocCountsRec& r)
{
    std::array<Integer, 93> v;
    // Reads all 93 Integers first and then copies them over the record, under the same layout rule
    // as the writer.
    for (Integer& i : v) i = in.I16();
    std::memcpy(static_cast<void*>(&r), v.data(), sizeof r);
}

void Get(Reader& in, LegacyCounts& r)
{
    // Reads one Integer for each element that LegacyCounts holds.
    for (Integer& i : r) i = in.I16();
}

void Get(Reader& in, WakuRec& r)
{
    r.No = in.I16();
    r.Page = in.I16();
    r.State = in.Chr(1);
    r.Type = in.Chr(1);
    r.X = in.F32();
    r.Y = in.F32();
    r.Width = in.F32();
    r.Height = in.F32();
    r.FirstEntry = in.I16();
    r.EntryCount = in.I16();
    r.RoundsL = in.I16();
    r.RoundsR = in.I16();
    r.TreeLevels = in.I16();
    r.Reserved1 = in.I16();
    r.GroupId = in.I16();
    r.Reserved2 = in.I16();
    r.BlockGap = in.F32();
    r.CenterLine = in.F32();
    r.BlocksDown = in.I16();
    r.BlocksAcross = in.I16();
    r.VenueCount = in.I16();
    r.PrefixIndex = in.I16();
    r.Placement = in.Chr(1);
    r.ShowDigits = in.I16();
    r.KikenShown = in.I16();
    r.StrikeShown = in.I16();
    r.MatchNoShown = in.I16();
    r.BackColor = in.I32();
    r.NumbersShown = in.I16();
    r.CommentsShown = in.I16();
    r.WordsShown = in.I16();
    r.NameSeparator = in.Str();
    r.NameDir = in.Chr(1);
    r.Reserved3 = in.Chr(3);
    // The reserved bytes are kept as read, so a later Put writes them back unchanged.
    in.Raw(r.Reserved44.data(), 44);
    r.NameBoxHidden = in.Chr(1);
    r.WinnerBoxHidden = in.Chr(1);
    r.BestBoxHidden = in.Chr(1);
    r.BestLevel = in.I16();
    r.WinLineStyle = in.I16();
    r.NormalLineStyle = in.I16();
    r.NameBoxStyle = in.I16();
    r.WinBoxStyle = in.I16();
    r.BestBoxStyle = in.I16();
    r.TangoGap = in.F32();
    r.ShiaiGap = in.F32();
    r.TokutenGap = in.F32();
    r.NameGap = in.F32();
    r.SepAlign = in.Chr(1);
    r.NoPosition = in.Chr(1);
    r.Level = in.I16();
    r.KakkoOpt = in.I16();
    r.Pages = in.I16();
    r.DetailCircle = in.I16();
    r.SyozokuGap = in.F32();
    r.ScheduleShown = in.I16();
    r.Priority = in.Chr(1);
    r.SetupMode = in.Chr(1);
    r.FinalSyozoku = in.Chr(1);
    r.RightToLeft = in.Chr(1);
}

void Get(Reader& in, KekkaRec& r)
{
    r.Waku = in.I16();
    r.Round = in.I16();
    r.No = in.I16();
    r.WinMark = in.Str();
    r.Score = in.Str();
    r.PairNo = in.I16();
}

void Get(Reader& in, LegacyEntryRec& r)
{
    r.No = in.I16();
    r.Waku = in.I16();
    r.Row = in.I16();
    r.Other = in.Str();
    r.Seed = in.Str();
    r.LineSteps = in.I16();
}

namespace {

// The fixed fields of a text or line record before and after its text, read
// from a Reader or from bytes known to be there (Reader::At).
template <class In> void getTextHead(In& in, TextItem& r)
{
    // Reads the same fields in the same order as textHead; In is either a Reader or a Reader::At,
    // and both offer I16, I32, F32 and Chr.
    r.No = in.I16();
    r.Kind = in.Chr(2);
    r.Page = in.I16();
    r.Waku = in.I16();
    r.State = in.Chr(1);
    r.Side = in.Chr(1);
    r.PairNo = in.I16();
    r.Row = in.I16();
    r.X = in.F32();
    r.Y = in.F32();
    r.W = in.F32();
    r.H = in.F32();
}

template <class In> void getTextTail(In& in, TextItem& r)
{
    r.Dir = in.Chr(1);
    r.Placement = in.Chr(1);
    r.FontNo = in.I16();
    r.Round = in.I16();
    r.Link = in.I16();
    r.MemberNo = in.I16();
    r.PosCode = in.Chr(1);
    r.Relative = in.Chr(1);
    r.ScheduleNo = in.I16();
    r.LineCount = in.I16();
}

template <class In> void getLineHead(In& in, LineItem& r)
{
    r.No = in.I32();
    r.Kind = in.Chr(2);
    r.Page = in.I16();
    r.Waku = in.I16();
    r.State = in.Chr(1);
    r.StepCount = in.I16();
    r.Round = in.I16();
    r.Row = in.I16();
    r.X = in.F32();
    r.Y = in.F32();
    r.dX = in.F32();
    r.dY = in.F32();
    r.StyleNo = in.I16();
}

template <class In> void getLineTail(In& in, LineItem& r)
{
    r.RowKey = in.I16();
    r.WinRow = in.I16();
    r.WinFlag = in.Chr(1);
    r.Side = in.Chr(1);
    r.PairNo = in.I16();
    r.FirstRow = in.I16();
    r.PoolIndex = in.I16();
    r.PoolStart = in.I16();
    r.PoolLength = in.I16();
    r.Reserved = in.I16();
}

// Reads the fixed part with `fields` from the next `bytes` bytes at once when
// the stream holds them, else field by field (a short stream fails at the
// field it always failed at).
template <class F> void fixedPart(Reader& in, qsizetype bytes, F fields)
{
    // Fixed gives the place of the next bytes only when all of them are present; both branches
    // then decode the same fields.
    if (const char* p = in.Fixed(bytes)) {
        Reader::At at{p};
        fields(at);
    } else {
        fields(in);
    }
}

}   // namespace

void Get(Reader& in, TextItem& r)
{
    fixedPart(in, TextHeadBytes, [&r](auto& i) { getTextHead(i, r); });
    // The text sits between the two fixed parts, so the tail can be read only after the text.
    in.StrInto(r.Text);
    fixedPart(in, TextTailBytes, [&r](auto& i) { getTextTail(i, r); });
}

void Get(Reader& in, LineItem& r)
{
    fixedPart(in, LineHeadBytes, [&r](auto& i) { getLineHead(i, r); });
    in.StrInto(r.RowList);
    fixedPart(in, LineTailBytes, [&r](auto& i) { getLineTail(i, r); });
}

void Get(Reader& in, FontRec& r)
{
    r.Color = in.I32();
    r.Name = in.Var();
    r.Size = in.F32();
    r.Underline = in.I16();
    r.Bold = in.I16();
    r.Italic = in.I16();
    r.Strike = in.I16();
    r.LineSpacing = in.F32();
    r.CharSpacing = in.F32();
    r.ItemGap = in.F32();
    r.Reserved = in.I16();
}

void Get(Reader& in, LineStyle& r)
{
    r.Index = in.I16();
    r.Kind = in.I16();
    r.Color = in.I32();
    r.Width = in.I16();
    in.Raw(r.Reserved.data(), 6);
}

void Get(Reader& in, BoxStyle& r)
{
    r.Index = in.I16();
    r.BoxType = in.I16();
    r.Reserved1 = in.Chr(1);
    r.BorderColor = in.I32();
    r.BorderWidth = in.I16();
    r.FillStyle = in.I16();
    r.FillColor = in.I32();
    r.LineKind = in.I16();
    r.Reserved2 = in.I16();
    r.Reserved3 = in.I16();
}

void Get(Reader& in, PictureItem& r)
{
    r.No = in.I16();
    r.Kind = in.Chr(2);
    r.Page = in.I16();
    r.Waku = in.I16();
    r.State = in.Chr(1);
    r.X = in.F32();
    r.Y = in.F32();
    r.W = in.F32();
    r.H = in.F32();
    r.FileName = in.Str();
    r.Slot = in.I16();
}

void Get(Reader& in, LegacyRec28& r)
{
    // The 24 bytes after the Integer are kept raw.
    r.I = in.I16();
    in.Raw(r.Bytes.data(), 24);
}

void Get(Reader& in, Rec58Rec& r)
{
    r.I1 = in.I16();
    for (QString& c : r.C1) c = in.Chr(1);
    r.I2 = in.I16();
    for (QString& c : r.C2) c = in.Chr(1);
    // C20 is a single Char(20) field, read whole.
    r.C20 = in.Chr(20);
    r.I3 = in.I16();
}

void Get(Reader& in, ScheduleRec& r)
{
    r.Date = in.Str();
    r.FirstRound = in.I16();
    r.LastRound = in.I16();
    r.StartTime = in.Str();
    r.EndTime = in.Str();
    r.Interval = in.I16();
    r.TimeList = in.Str();
    r.PlaceList = in.Str();
    r.PlacePrefix = in.Str();
    r.PlaceCount = in.I16();
    r.Switch = in.I16();
    r.Reserved1 = in.I16();
    r.PlacesShown = in.I16();
    r.TimesShown = in.I16();
    r.DateLinesShown = in.I16();
    r.Reserved2[0] = in.I16();
    r.Reserved2[1] = in.I16();
}

void Get(Reader& in, ShareSettingsRec& r)
{
    r.ShareResults = in.I16();
    for (Integer& i : r.ReservedInts) i = in.I16();
    // The strings come after all the reserved integers, matching Put.
    for (QString& s : r.ReservedStrings) s = in.Str();
}

}   // namespace tmt

// Documents and byte helpers shared by the tournament file and undo tests.
#pragma once

#include "model/Document.h"
#include "model/tmt/Tmt.h"
#include "platform/Codec932.h"

#include <QByteArray>
#include <QtEndian>
#include <cstring>

namespace fx {

// Emits stream bytes by hand, independently of the program's writer.
struct Bytes {
    // Holds the bytes appended so far. Every helper appends to the end and returns *this, so calls
    // chain.
    QByteArray b;
    // Writes v as a little-endian 16-bit value. v is cast to qint16 first, so only its low 16 bits
    // reach the stream.
    Bytes& i16(int v)
    {
        char c[2];
        qToLittleEndian<qint16>(qint16(v), c);
        b.append(c, 2);
        return *this;
    }
    Bytes& i32(qint32 v)
    {
        char c[4];
        qToLittleEndian<qint32>(v, c);
        b.append(c, 4);
        return *this;
    }
    // Copies the float's bits into an integer before the little-endian write, so the stream holds
    // the exact IEEE bits. For example, 10.5f is written as 0x41280000.
    Bytes& f32(float v)
    {
        quint32 u;
        std::memcpy(&u, &v, 4);
        char c[4];
        qToLittleEndian<quint32>(u, c);
        b.append(c, 4);
        return *this;
    }
    // Writes a String field: a 16-bit byte count followed by the code page 932 bytes. The prefix
    // counts encoded bytes, not characters, so "PRN" becomes 03 00 followed by the three letters.
    Bytes& str(const QString& s)
    {
        QByteArray e = cp932::Encode(s);
        i16(int(e.size()));
        b.append(e);
        return *this;
    }
    // Writes a fixed-width character field: s is cut to n bytes or padded with spaces. So
    // chr("ab", 4) gives "ab  " and chr("abcde", 3) gives "abc".
    Bytes& chr(const QByteArray& s, int n)
    {
        QByteArray e = s.left(n);
        while (e.size() < n) e.append(' ');
        b.append(e);
        return *this;
    }
    Bytes& zeros(int n)
    {
        b.append(QByteArray(n, '\0'));
        return *this;
    }
    Bytes& raw(const QByteArray& r)
    {
        b.append(r);
        return *this;
    }
};

// Reads a signed little-endian 16-bit value at byte offset at; it is the counterpart of
// Bytes::i16.
inline int I16At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<qint16>(b.constData() + at);
}
inline qint32 I32At(const QByteArray& b, qsizetype at)
{
    return qFromLittleEndian<qint32>(b.constData() + at);
}
inline float F32At(const QByteArray& b, qsizetype at)
{
    quint32 u = qFromLittleEndian<quint32>(b.constData() + at);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}
// Reads a String as Bytes::str writes it: the two-byte length at at, read unsigned, then that many
// bytes after it, decoded from code page 932.
inline QString StrAt(const QByteArray& b, qsizetype at)
{
    return cp932::Decode(b.mid(at + 2, qFromLittleEndian<quint16>(b.constData() + at)));
}

// Builds a bracket line on page 1 with state "0", win flag "0" and side "L". The numeric arguments
// are wrapped in Integer, and No is left unset.
inline LineItem Line(const QString& kind, int waku, int row, int round, int steps, const QString& rows)
{
    LineItem l;
    l.Kind = kind;
    l.Page = 1;
    l.Waku = Integer(waku);
    l.State = "0";
    l.Row = Integer(row);
    l.Round = Integer(round);
    l.StepCount = Integer(steps);
    l.RowList = rows;
    l.WinFlag = "0";
    l.Side = "L";
    return l;
}

// Builds a horizontal text on page 1 with side "L" and with state, placement, position code and
// relative all set to "0".
inline TextItem Text(const QString& kind, int waku, int row, const QString& text)
{
    TextItem t;
    t.Kind = kind;
    t.Page = 1;
    t.Waku = Integer(waku);
    t.State = "0";
    t.Side = "L";
    t.Row = Integer(row);
    t.Text = text;
    t.Dir = "H";
    t.Placement = "0";
    t.PosCode = "0";
    t.Relative = "0";
    return t;
}

// Appends through List_Append, which is handed both the list and its count. When it yields no
// slot, the copy is skipped and the item is dropped without any report.
template <class T> void Add(std::vector<T>& list, Integer& count, const T& item)
{
    if (T* p = List_Append(list, count)) *p = item;
}

// A small document that sets every kind of record, reserved fields included.
inline Document SmallDoc()
{
    Document d;
    PageSetupRec& p = d.PageSetup;
    p.PrinterName = "PRN";
    p.PaperWidth = 11904;
    p.PaperHeight = 16836;
    p.PaperCode = 9;
    p.Orientation = 1;
    p.PaperBin = 7;
    p.FileVersion = 510;
    p.PrintQuality = -4;
    p.Margins = {15, 16, 17, 18};

    DocCountsRec& c = d.Counts;
    c.Zoom = 100;
    c.PageCount = 1;
    c.KTSheed = -1;
    c.Reserved80 = 3;
    c.Reserved84[0] = 7;
    // Sets CatStyle(i) = i, so each of the 15 entries can be told apart wherever the counts are
    // checked.
    for (int i = 0; i <= 14; ++i) c.CatStyle[size_t(i)] = Integer(i);

    WakuRec w;
    w.No = 1;
    w.Page = 1;
    w.State = "0";
    w.Type = "2";
    w.X = 100;
    w.Y = 200;
    w.Width = 5000;
    w.Height = 8000;
    w.FirstEntry = 1;
    w.EntryCount = 4;
    w.RoundsL = 2;
    w.TreeLevels = 2;
    w.Reserved1 = 11;
    w.GroupId = 1;
    w.Reserved2 = 12;
    w.BlockGap = 340.2f;
    w.CenterLine = 4200;
    w.BlocksDown = 1;
    w.BlocksAcross = 1;
    w.VenueCount = 2;
    w.PrefixIndex = -1;
    w.Placement = "1";
    w.ShowDigits = -1;
    w.KikenShown = -1;
    w.StrikeShown = 0;
    w.MatchNoShown = -1;
    w.BackColor = 0x00FFEECC;
    w.NumbersShown = -1;
    w.CommentsShown = 0;
    w.WordsShown = -1;
    w.NameSeparator = "・";
    w.NameDir = "2";
    w.Reserved3 = "abc";
    // Reserved44 holds the bytes 1 to 44, so the first and last byte of the field show its place
    // and its order.
    for (int i = 0; i < 44; ++i) w.Reserved44[size_t(i)] = uint8_t(i + 1);
    w.NameBoxHidden = "1";
    w.WinnerBoxHidden = "0";
    w.BestBoxHidden = "0";
    w.BestLevel = 4;
    w.WinLineStyle = 2;
    w.NormalLineStyle = 1;
    w.NameBoxStyle = 1;
    w.WinBoxStyle = 2;
    w.BestBoxStyle = 3;
    w.TangoGap = 39.69f;
    w.ShiaiGap = 56.7f;
    w.TokutenGap = 28.35f;
    w.NameGap = 170.1f;
    w.SepAlign = "0";
    w.NoPosition = "1";
    w.Level = 0;
    w.KakkoOpt = 1;
    w.Pages = 1;
    w.DetailCircle = 1;
    w.SyozokuGap = 28.35f;
    w.ScheduleShown = -1;
    w.Priority = "0";
    w.SetupMode = "1";
    w.FinalSyozoku = "1";
    w.RightToLeft = "0";
    Add(d.Waku, c.WakuCount, w);
    // Two schedules are created so that element 1 exists for frame 1; element 0 is left at its
    // defaults.
    d.WakuSchedule.resize(2);
    ScheduleRec& s = d.WakuSchedule[1];
    s.Date = "2026/12/12";
    s.FirstRound = 1;
    s.LastRound = 2;
    s.StartTime = "09:00";
    s.EndTime = "17:00";
    s.Interval = 30;
    s.TimeList = "09:00,09:30,";
    s.PlaceList = "A,B,";
    s.PlacePrefix = "第*コート";
    s.PlaceCount = 2;
    s.Switch = 1;
    s.Reserved1 = 5;
    s.PlacesShown = 1;
    s.TimesShown = 1;
    s.DateLinesShown = 0;
    s.Reserved2 = {6, 7};

    // Only this NI text sets round, font, member, schedule and line count; the other texts keep
    // the values from Text().
    TextItem ni = Text("NI", 1, 1, "1");
    ni.Round = 1;
    ni.FontNo = 1;
    ni.MemberNo = 0;
    ni.ScheduleNo = 3;
    ni.LineCount = 1;
    Add(d.NameItem, c.KindCounts[1], ni);
    Add(d.NameItem, c.KindCounts[1], Text("NN", 1, 1, "山田太郎"));
    Add(d.CtItem, c.KindCounts[6], Text("CT", 0, 0, "見出し\n二行目"));

    // The lines are added out of row order, as rows 1, 3, 2 and 5, and each carries its own row
    // list.
    Add(d.LnItem, c.LineCounts[1], Line("L3", 1, 1, 3, 3, "1,2,3,4,"));
    Add(d.LnItem, c.LineCounts[1], Line("L1", 1, 3, 1, 2, "3,4,"));
    Add(d.LnItem, c.LineCounts[1], Line("L1", 1, 2, 1, 2, "2,3,"));
    Add(d.LnItem, c.LineCounts[1], Line("L1", 1, 5, 1, 1, "5,6,"));
    for (int i = 1; i <= 4; ++i) d.LnItem[size_t(i)].No = i;
    LineItem box = Line("ON", 1, 1, 0, 0, "1,");
    box.dX = 1500;
    box.Reserved = 9;
    Add(d.OnItem, c.LineCounts[3], box);

    FontRec f;
    f.Color = 0x000000FF;
    f.Name = "ＭＳ 明朝";
    f.Size = 10.5f;
    f.Bold = -1;
    f.LineSpacing = 100;
    f.CharSpacing = 0;
    f.ItemGap = 28.35f;
    f.Reserved = 2;
    // Makes two copies of f, then renames element 0 so it can be told apart from font 1. FontCount
    // 1 counts only element 1.
    d.FontTable.assign(2, f);
    d.FontTable[0].Name = "ＭＳ ゴシック";
    c.FontCount = 1;
    LineStyle ls;
    // Index is set by hand here, not by interning.
    ls.Index = 1;
    ls.Kind = 2;
    ls.Color = 0x00123456;
    ls.Width = 2;
    ls.Reserved = {1, 2, 3, 4, 5, 6};
    Add(d.LineStyles, c.LineStyleCount, ls);
    BoxStyle bs;
    bs.Index = 1;
    bs.BoxType = 1;
    bs.Reserved1 = "x";
    bs.BorderColor = 0x00AABBCC;
    bs.BorderWidth = 1;
    bs.FillStyle = 0;
    bs.FillColor = 0x00DDEEFF;
    bs.LineKind = 2;
    bs.Reserved2 = 8;
    bs.Reserved3 = 9;
    Add(d.BoxStyles, c.BoxStyleCount, bs);

    PictureItem pic;
    pic.No = 1;
    pic.Kind = "P ";
    pic.Page = 1;
    pic.State = "0";
    pic.X = 10;
    pic.Y = 20;
    pic.W = 300;
    pic.H = 400;
    pic.FileName = "logo.png";
    pic.Slot = 0;
    Add(d.PicItem, c.PictureCount, pic);

    // The member list holds QString elements, so Add is given a QString here.
    Add(d.MemberList, c.MemberCount, QString("先鋒"));
    d.Rec58.I1 = 1;
    d.Rec58.C1 = {"a", "b", "c"};
    d.Rec58.I2 = 2;
    d.Rec58.C2 = {"d", "e", "f"};
    d.Rec58.C20 = "twenty bytes field..";
    d.Rec58.I3 = 3;
    d.ShareSettings.ShareResults = -1;
    d.ShareSettings.ReservedInts[4] = 44;
    d.ShareSettings.ReservedStrings[3] = "共有";

    // Entries and results live in memory only.
    EntryRec e;
    e.No = 1;
    e.Waku = 1;
    e.Row = 1;
    e.LineSteps = 2;
    Add(d.EntryList, c.EntryCount, e);
    KekkaRec k;
    k.Waku = 1;
    k.Round = 1;
    k.No = 1;
    k.WinMark = "*";
    Add(d.KekkaList, c.KekkaCount, k);
    return d;
}

// Returns the written bytes, or an empty array when Tmt_Write reports failure, so a test can check
// isEmpty. d is taken by non-const reference because Tmt_Write takes it that way.
inline QByteArray Write(Document& d, TmtMode mode = TmtMode::File)
{
    QByteArray out;
    TmtResult r = Tmt_Write(d, out, mode);
    return r.Ok ? out : QByteArray();
}

}   // namespace fx

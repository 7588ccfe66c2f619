/*
 * Reads the settings file into the document and writes it back. Ini_Load goes section by section
 * through typed readers that keep the target when a value does not fit, then fixes kmkcnt,
 * FontCount and Fmcnt before sizing the lists that depend on them. Ini_Save writes the same keys
 * after copying frame 1's styles and settings into sv as the defaults for new frames. A text is
 * stored with a separate length key that cuts the text when it is read back. Numbers are written
 * without exponents.
 */
#include "app/IniSettings.h"

#include "app/HomePage.h"
#include "model/DocDefaults.h"
#include "model/Document.h"
#include "platform/IniFile.h"
#include "platform/Runtime.h"
#include "render/HtmlText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

QString N(int i)
{
    return QString::number(i);
}

// A 16-bit target keeps its value when the number read does not fit.
void readI16(const IniFile& f, const QString& s, const QString& k, long long def, Integer& target)
{
    // A value outside the Integer range, for example 40000 for a 16-bit Integer, leaves the target
    // as it was.
    long long v = f.GetInt(s, k, def);
    if (v >= std::numeric_limits<Integer>::min() && v <= std::numeric_limits<Integer>::max()) target = Integer(v);
}

void readI32(const IniFile& f, const QString& s, const QString& k, long long def, Long& target)
{
    long long v = f.GetInt(s, k, def);
    // Values from 2147483648 to 4294967295 keep their 32 bits as a negative Long, so 4294967295
    // becomes -1. Values beyond that range or below Long's minimum are dropped.
    if (v >= std::numeric_limits<Long>::min() && v <= std::numeric_limits<Long>::max()) target = Long(v);
    else if (v > std::numeric_limits<Long>::max() && v <= 0xFFFFFFFFLL)
        target = Long(uint32_t(v));   // an unsigned colour reference
}

void readNum(const IniFile& f, const QString& s, const QString& k, double def, Single& target)
{
    // No range check is made: the double read is narrowed to Single as it is.
    target = Single(f.GetNumber(s, k, def));
}

// The first character of the text read.
QString readChar(const IniFile& f, const QString& s, const QString& k, const QString& def)
{
    return f.GetString(s, k, def).left(1);
}

// The first character of the decimal text of the integer read.
QString readIntChar(const IniFile& f, const QString& s, const QString& k, long long def)
{
    // For example, 12 gives "1" and 0 gives "0".
    return QString::number(f.GetInt(s, k, def)).left(1);
}

// A text with its length key: n = 0 or negative keeps the target.
void readText(const IniFile& f, const QString& s, const QString& key, const QString& lenKey, long long lenDef,
    const QString& def, QString& target, int bufBytes = 256)
{
    // A length above Integer's maximum also keeps the target. Otherwise the text is cut to the
    // length read, so a length of 3 with the text "abcdef" gives "abc".
    long long n = f.GetInt(s, lenKey, lenDef);
    if (n <= 0 || n > std::numeric_limits<Integer>::max()) return;
    target = f.GetString(s, key, def, bufBytes).left(int(n));
}

// Template folder and file: taken only for a length 1..1024.
void readTemplate(
    const IniFile& f, const QString& s, const QString& programFolder, const QString& defFile, TemplatePath& t)
{
    // The length defaults are the lengths of the default texts, so a file without these keys gives
    // programFolder and defFile in full.
    long long n = f.GetInt(s, "DIRL", programFolder.size());
    if (n >= 1 && n <= 1024) t.Dir = f.GetString(s, "DIR", programFolder, 1024).left(int(n));
    n = f.GetInt(s, "FILEL", defFile.size());
    if (n >= 1 && n <= 1024) t.File = f.GetString(s, "FILE", defFile).left(int(n));
}

void writeInt(IniFile& f, const QString& s, const QString& k, long long v)
{
    f.WriteString(s, k, QString::number(v));
}
void writeNum(IniFile& f, const QString& s, const QString& k, Single v)
{
    f.WriteString(s, k, Ini_NumberText(v));
}
void writeFlag(IniFile& f, const QString& s, const QString& k, long long v)
{
    // True is written as -1 and false as 0. The readers treat any nonzero value as set.
    writeInt(f, s, k, v ? -1 : 0);
}
void writeText(IniFile& f, const QString& s, const QString& key, const QString& lenKey, const QString& v)
{
    // The length is counted in QChar units, the same unit that left() uses when the text is read
    // back.
    writeInt(f, s, lenKey, v.size());
    f.WriteString(s, key, v);
}

// A list count taken only up to the entries the section holds: the highest
// number n <= count for which a key stem + n of one of the stems is present
// (0 when none is). A count far beyond the file's entries thus costs nothing
// and writes no empty entries back.
Integer presentCount(const IniFile& f, const QString& section, const QStringList& stems, Integer count)
{
    int top = 0;
    for (const QString& key : f.Keys(section)) {
        for (const QString& stem : stems) {
            if (!key.startsWith(stem, Qt::CaseInsensitive)) continue;
            const QStringView digits = QStringView(key).mid(stem.size());
            // A leading zero or a non-digit rejects the key. With stems "mark" and "markL", the
            // key "markL3" fails the "mark" test because its rest is "L3", and passes the "markL"
            // test with 3. So a count of 50 with keys mark1..mark3 and markL1..markL3 gives 3.
            bool ok = !digits.isEmpty() && digits.front() != u'0';
            for (QChar c : digits) ok = ok && c >= u'0' && c <= u'9';
            const int n = ok && digits.size() <= 5 ? digits.toInt() : 0;
            // Rejected keys give 0 and never raise the top.
            if (n <= count) top = std::max(top, n);
        }
    }
    return Integer(top);
}

// Index 0 is unused. Entries 1..10 are the default Siaijyun texts, and their lengths are the
// default length keys.
const QString DefaultLabels[11] = {"", "D2", "D1", "S3", "S2", "S1", "", "", "", "", ""};

void readLine(const IniFile& f, const QString& sec, const QString& stem, int widthDef, LineStyle& l)
{
    readI32(f, sec, stem + "LineColor", TemplateLineColor, l.Color);
    readI16(f, sec, stem + "LineWidth", widthDef, l.Width);
    readI16(f, sec, stem + "LineKind", 0, l.Kind);
}

void readBox(const IniFile& f, const QString& sec, BoxStyle& b)
{
    readI16(f, sec, "BoxType", 1, b.BoxType);
    readI16(f, sec, "LineKind", 0, b.LineKind);
    readI16(f, sec, "BorderWidth", 1, b.BorderWidth);
    readI32(f, sec, "BorderColor", 14737632, b.BorderColor);
    readI16(f, sec, "FillStyle", 1, b.FillStyle);
    readI32(f, sec, "FillColor", 16777215, b.FillColor);
}

void writeLine(IniFile& f, const QString& sec, const QString& stem, const LineStyle& l)
{
    writeInt(f, sec, stem + "LineColor", l.Color);
    writeInt(f, sec, stem + "LineWidth", l.Width);
    writeInt(f, sec, stem + "LineKind", l.Kind);
}

void writeBox(IniFile& f, const QString& sec, const BoxStyle& b)
{
    writeInt(f, sec, "BoxType", b.BoxType);
    writeInt(f, sec, "LineKind", b.LineKind);
    writeInt(f, sec, "BorderWidth", b.BorderWidth);
    writeInt(f, sec, "BorderColor", b.BorderColor);
    writeInt(f, sec, "FillStyle", b.FillStyle);
    writeInt(f, sec, "FillColor", b.FillColor);
}

template <class T> T styleAt(const std::vector<T>& pool, int i, const T& fallback)
{
    // A negative or too-large style number gives the fallback, so that frame style is written as
    // the default.
    return (i >= 0 && size_t(i) < pool.size()) ? pool[size_t(i)] : fallback;
}

QString kekkaText(Integer v)
{
    if (v == -1) return "01111";
    // Values are padded to five digits: 111 gives "00111" and -12 gives "-00012". The value -1 is
    // written as a fixed text.
    if (v < 0) return "-" + QString::number(-int(v)).rightJustified(5, u'0');
    return QString::number(v).rightJustified(5, u'0');
}

}   // namespace

QString Ini_NumberText(float v)
{
    // NaN and infinity are written as "0".
    if (!std::isfinite(v)) return QStringLiteral("0");
    const QString text = rt::CStr(v);
    // The reader takes no exponent: a very large or very small number is
    // written as plain decimal text of the same seven digits, so that it
    // reads back as it was written.
    if (!text.contains(u'E')) return text;
    return Html_Num(text.toDouble());
}

void Ini_Load(Document& d, const IniFile& f, const QString& programFolder)
{
    SvSettings& sv = d.Sv;
    PageSetupRec& p = d.PageSetup;

    // paper
    readNum(f, "paper", "Width", 0, p.PaperWidth);
    readNum(f, "paper", "Height", 0, p.PaperHeight);
    readI16(f, "paper", "Size", 0, p.PaperCode);
    readI16(f, "paper", "Orient", 0, p.Orientation);
    for (int i = 1; i <= 4; ++i) {
        readNum(f, "paper", "yohaku" + N(i), 15, p.Margins[size_t(i - 1)]);
        // A margin read as 0, whether stored or missing, becomes 15, so a zero margin never
        // survives a load.
        if (p.Margins[size_t(i - 1)] == 0) p.Margins[size_t(i - 1)] = 15;
    }

    // default styles
    readLine(f, "Normal", "Normal", TemplateLineWidth, d.NormalLine);
    readLine(f, "Victer", "Victer", TemplateLineWidth + 1, d.VicterLine);
    readBox(f, "NameBox", d.NameBoxStyle);
    readBox(f, "VicterBox", d.VicterBoxStyle);
    readBox(f, "BestBox", d.BestBoxStyle);

    // Indices 1..10 are used, so these arrays need at least 11 elements.
    for (int i = 1; i <= 10; ++i) readNum(f, "Form7", "CellWid" + N(i), 0, sv.GridColWidth7[size_t(i)]);
    for (int i = 1; i <= 10; ++i) readNum(f, "Form8", "CellWid" + N(i), 0, sv.GridColWidth8[size_t(i)]);

    // Sv, first part
    readI16(f, "Sv", "markcnt", 0, sv.markcnt);
    readI16(f, "Sv", "kmkcnt", 5, sv.kmkcnt);
    readI16(f, "Sv", "Fmcnt", 36, sv.Fmcnt);
    readText(f, "Sv", "Nogyo11", "NogyoL11", 0, "", sv.Nogyo);
    readI16(f, "Sv", "NextFlg", 0, sv.NextFlg);
    readI16(f, "Sv", "ImpYes", 0, sv.ImpYes);
    readI16(f, "Sv", "Navi", 1, sv.Navi);
    readI16(f, "Sv", "wdcnt", 0, sv.wdcnt);
    readNum(f, "Sv", "ΔName1", 170, sv.DName1);
    readNum(f, "Sv", "ΔName3", 57, sv.DName3);
    readNum(f, "Sv", "ΔTango", 40, sv.DTango);
    readNum(f, "Sv", "ΔShiai", 57, sv.DShiai);
    readNum(f, "Sv", "ΔTokuten", 28, sv.DTokuten);
    readNum(f, "Sv", "ΔSyozoku", 28, sv.DSyozoku);
    sv.Tnmtype = readChar(f, "Sv", "Tnmtype", "");
    sv.Important = readChar(f, "Sv", "Important", "");
    sv.Auto_draw = readIntChar(f, "Sv", "Auto_draw", 1);
    readI16(f, "Sv", "SyozokuKakko", 0, sv.SyozokuKakko);
    sv.SyosaiKati = readIntChar(f, "Sv", "SyosaiKati", 0);
    sv.KekkaAutoUpd = readIntChar(f, "Sv", "KekkaAutoUpd", 0);
    sv.SyosaiName = readIntChar(f, "Sv", "SyosaiName", 0);
    sv.NoLf = readIntChar(f, "Sv", "NoLf", 0);
    sv.Exclusive = readIntChar(f, "Sv", "Exclusive", 0);
    readI16(f, "Sv", "Kekka", 111, sv.Kekka);
    sv.dantai = readChar(f, "Sv", "dantai", "0");
    for (int i = 1; i <= 10; ++i) {
        // A missing length key gives the full default label. A length of 0 clears the entry, and a
        // negative length or one above 32767 keeps it.
        long long n = f.GetInt("Sv", "SiaijyunL" + N(i), DefaultLabels[i].size());
        if (n == 0) sv.Siaijyun[size_t(i)].clear();
        else if (n > 0 && n <= 32767)
            sv.Siaijyun[size_t(i)] = f.GetString("Sv", "Siaijyun" + N(i), DefaultLabels[i]).left(int(n));
    }
    readText(f, "Sv", "Range", "RangeL", 0, "", sv.Range);
    readText(f, "Sv", "Range2", "Range2L", 0, "", sv.Range2);

    // The maker's page of the help menu: read only, an http or https address.
    sv.HomePage = HomePage_Checked(f.GetString("Help", "HomePage", QString(), 1024));

    // admin
    d.Counts.YohakuPrv = f.GetInt("admin", "YohakuPrv", -1) ? -1 : 0;
    d.Counts.PagePrv = f.GetInt("admin", "PagePrv", 0) ? -1 : 0;
    d.Counts.KTKakko = f.GetInt("admin", "KTKakko", 0) ? -1 : 0;
    d.Counts.KTSheed = f.GetInt("admin", "KTSheed", 1) ? -1 : 0;

    // Sv, second part
    readI16(f, "Sv", "kinto", sv.Tnmtype == "1" ? 0 : 3, sv.kinto);
    readI16(f, "Sv", "kiken", -1, sv.kiken);
    readI16(f, "Sv", "jikesi", -1, sv.jikesi);
    readI16(f, "Sv", "XNoPrv", -1, sv.XNoPrv);
    if (sv.kinto < 0) sv.kinto = 3;
    readI16(f, "Sv", "center", 0, sv.center);
    sv.VicBoxPrv = readIntChar(f, "Sv", "VicBoxPrv", 0);
    sv.NameBoxPrv = readIntChar(f, "Sv", "NameBoxPrv", 1);
    sv.BestBoxPrv = readIntChar(f, "Sv", "BestBoxPrv", 0);
    readI16(f, "Sv", "Best", 0, sv.Best);
    readI16(f, "Sv", "No_haiti", 0, sv.No_haiti);
    readText(f, "Sv", "VLR", "VLRL", 0, "", sv.VLR);

    // These values replace what was read from the file. The sizes below rely on them: KmkStr gets
    // entries for 1..6, and FormGeometry gets 38 entries, which cover indices 7, 8 and 22.
    sv.kmkcnt = 6;
    sv.FontCount = 20;
    sv.Fmcnt = 37;

    // Ip
    sv.KmkStr.assign(7, QString());
    for (int i = 1; i <= sv.kmkcnt; ++i) {
        QString t;
        readText(f, "Ip", "kmkstr" + N(i), "kmkstrL" + N(i), 0, "", t);
        // A stored '#' stands for a line break. Ini_Save turns line breaks back into '#' when
        // NextFlg is 1.
        t.replace(u'#', u'\n');
        sv.KmkStr[size_t(i)] = t;
    }

    // Form
    sv.FormGeometry.assign(size_t(sv.Fmcnt) + 1, FormGeometryRec{});
    for (int w : {7, 8, 22}) {
        readNum(f, "Form", "Width" + N(w), 0, sv.FormGeometry[size_t(w)].Width);
        readNum(f, "Form", "Height" + N(w), 0, sv.FormGeometry[size_t(w)].Height);
    }

    // Rst
    if (sv.markcnt > 0) sv.markcnt = presentCount(f, "Rst", {"mark", "markL"}, sv.markcnt);
    if (sv.markcnt >= 0) {
        sv.MarkList.assign(size_t(sv.markcnt) + 1, QString());
        for (int i = 1; i <= sv.markcnt; ++i)
            readText(f, "Rst", "mark" + N(i), "markL" + N(i), 0, "", sv.MarkList[size_t(i)]);
    }
    // Wd
    if (sv.wdcnt > 0) sv.wdcnt = presentCount(f, "Wd", {"Col", "Txt", "TxtL"}, sv.wdcnt);
    if (sv.wdcnt >= 0) {
        sv.WordList.assign(size_t(sv.wdcnt) + 1, WordRec{});
        for (int i = 1; i <= sv.wdcnt; ++i) {
            readI16(f, "Wd", "Col" + N(i), 1, sv.WordList[size_t(i)].Col);
            readText(f, "Wd", "Txt" + N(i), "TxtL" + N(i), 0, "", sv.WordList[size_t(i)].Txt);
        }
    }

    readTemplate(f, "TAISEN", programFolder, "Judge.xls", sv.TaisenPath);
    readTemplate(f, "TAISEN2", programFolder, "VSList.xls", sv.Taisen2Path);
}

void Ini_Save(Document& d, IniFile& f)
{
    SvSettings& sv = d.Sv;
    const PageSetupRec& p = d.PageSetup;
    // Frame 1 is used only when the count includes it and the vector holds index 1.
    const bool hasW1 = d.Counts.WakuCount >= 1 && d.Waku.size() > 1;
    const WakuRec w1 = hasW1 ? d.Waku[1] : WakuRec{};

    writeNum(f, "paper", "Width", p.PaperWidth);
    writeNum(f, "paper", "Height", p.PaperHeight);
    writeInt(f, "paper", "Size", p.PaperCode);
    writeInt(f, "paper", "Orient", p.Orientation);
    for (int i = 1; i <= 4; ++i) writeNum(f, "paper", "yohaku" + N(i), p.Margins[size_t(i - 1)]);

    // Styles of frame 1 (the defaults when there is no frame).
    LineStyle nl = d.NormalLine, vl = d.VicterLine;
    BoxStyle nb = d.NameBoxStyle, vb = d.VicterBoxStyle, bb = d.BestBoxStyle;
    if (hasW1) {
        // Frame 1's style numbers are looked up in the document's style pools, and the document
        // defaults are used when a number is out of range.
        nl = styleAt(d.LineStyles, w1.NormalLineStyle, nl);
        vl = styleAt(d.LineStyles, w1.WinLineStyle, vl);
        nb = styleAt(d.BoxStyles, w1.NameBoxStyle, nb);
        vb = styleAt(d.BoxStyles, w1.WinBoxStyle, vb);
        bb = styleAt(d.BoxStyles, w1.BestBoxStyle, bb);
    }
    writeLine(f, "Normal", "Normal", nl);
    writeLine(f, "Victer", "Victer", vl);
    writeBox(f, "NameBox", nb);
    writeBox(f, "VicterBox", vb);
    writeBox(f, "BestBox", bb);

    for (int i = 1; i <= 10; ++i) writeNum(f, "Form7", "CellWid" + N(i), sv.GridColWidth7[size_t(i)]);
    for (int i = 1; i <= 10; ++i) writeNum(f, "Form8", "CellWid" + N(i), sv.GridColWidth8[size_t(i)]);

    // The defaults of new frames come from frame 1.
    if (hasW1) {
        // Saving changes sv in memory as well as in the file: frame 1's settings become the
        // defaults that new frames use from then on.
        sv.Tnmtype = w1.Type;
        sv.Important = w1.Priority;
        // The gap goes to DName1 or DName3 by frame type, and only the matching key is written
        // below, so the other key keeps its previous file value.
        if (w1.Type == "1") sv.DName1 = w1.NameGap;
        else sv.DName3 = w1.NameGap;
        sv.DTango = w1.TangoGap;
        sv.DShiai = w1.ShiaiGap;
        sv.DTokuten = w1.TokutenGap;
        sv.DSyozoku = w1.SyozokuGap;
        // A Placement or SepAlign text that is not a number converts to 0.
        sv.kinto = Integer(w1.Placement.toInt());
        sv.kiken = w1.KikenShown ? -1 : 0;
        // Stored as a flag like kiken: new frames show strike-out lines when
        // jikesi is not 0 (the default -1 shows them).
        sv.jikesi = w1.StrikeShown ? -1 : 0;
        sv.XNoPrv = w1.NumbersShown ? -1 : 0;
        sv.center = Integer(w1.SepAlign.toInt());
        sv.VicBoxPrv = w1.WinnerBoxHidden;
        sv.NameBoxPrv = w1.NameBoxHidden;
        sv.BestBoxPrv = w1.BestBoxHidden;
        sv.Best = w1.BestLevel;
        sv.VLR = w1.RightToLeft.left(1);
        sv.Kekka = w1.ShowDigits;
    }

    // Sv, first part
    writeInt(f, "Sv", "markcnt", sv.markcnt);
    writeInt(f, "Sv", "kmkcnt", sv.kmkcnt);
    writeInt(f, "Sv", "Fmcnt", sv.Fmcnt);
    writeText(f, "Sv", "Nogyo11", "NogyoL11", sv.Nogyo);
    writeInt(f, "Sv", "NextFlg", sv.NextFlg);
    writeInt(f, "Sv", "ImpYes", sv.ImpYes);
    writeInt(f, "Sv", "Navi", sv.Navi);
    writeInt(f, "Sv", "wdcnt", sv.wdcnt);
    if (sv.Tnmtype == "1") writeNum(f, "Sv", "ΔName1", sv.DName1);
    else writeNum(f, "Sv", "ΔName3", sv.DName3);
    writeNum(f, "Sv", "ΔTango", sv.DTango);
    writeNum(f, "Sv", "ΔShiai", sv.DShiai);
    writeNum(f, "Sv", "ΔTokuten", sv.DTokuten);
    writeNum(f, "Sv", "ΔSyozoku", sv.DSyozoku);
    f.WriteString("Sv", "Tnmtype", sv.Tnmtype);
    writeInt(f, "Sv", "No_haiti", sv.No_haiti);
    f.WriteString("Sv", "Important", sv.Important);
    f.WriteString("Sv", "Auto_draw", sv.Auto_draw);
    for (int i = 1; i <= 10; ++i) writeText(f, "Sv", "Siaijyun" + N(i), "SiaijyunL" + N(i), sv.Siaijyun[size_t(i)]);
    f.WriteString("Sv", "dantai", sv.dantai);
    writeText(f, "Sv", "Range", "RangeL", sv.Range);
    writeText(f, "Sv", "Range2", "Range2L", sv.Range2);
    // The length key is always written as 1, so a load keeps only VLR's first character.
    writeInt(f, "Sv", "VLRL", 1);
    f.WriteString("Sv", "VLR", sv.VLR);

    // admin
    writeFlag(f, "admin", "PagePrv", d.Counts.PagePrv);
    writeFlag(f, "admin", "YohakuPrv", d.Counts.YohakuPrv);
    writeFlag(f, "admin", "KTKakko", d.Counts.KTKakko);
    writeFlag(f, "admin", "KTSheed", d.Counts.KTSheed);

    // Sv, second part
    f.WriteString("Sv", "VicBoxPrv", sv.VicBoxPrv);
    f.WriteString("Sv", "NameBoxPrv", sv.NameBoxPrv);
    f.WriteString("Sv", "BestBoxPrv", sv.BestBoxPrv);
    writeInt(f, "Sv", "center", sv.center);
    writeInt(f, "Sv", "kinto", sv.kinto);
    writeInt(f, "Sv", "kiken", sv.kiken);
    writeInt(f, "Sv", "jikesi", sv.jikesi);
    writeInt(f, "Sv", "XNoPrv", sv.XNoPrv);
    writeInt(f, "Sv", "Best", sv.Best);
    writeInt(f, "Sv", "SyozokuKakko", sv.SyozokuKakko);
    f.WriteString("Sv", "SyosaiKati", sv.SyosaiKati);
    f.WriteString("Sv", "KekkaAutoUpd", sv.KekkaAutoUpd);
    f.WriteString("Sv", "SyosaiName", sv.SyosaiName);
    f.WriteString("Sv", "NoLf", sv.NoLf);
    f.WriteString("Sv", "Exclusive", sv.Exclusive);
    // Kekka is written as the padded text from kekkaText rather than as a plain number.
    f.WriteString("Sv", "Kekka", kekkaText(sv.Kekka));

    // Ip
    for (int i = 1; i <= sv.kmkcnt; ++i) {
        QString t = size_t(i) < sv.KmkStr.size() ? sv.KmkStr[size_t(i)] : QString();
        // When NextFlg is 1, the texts are stored with '#' for line breaks. Otherwise each is
        // stored empty with length 0, which a later load reads as an empty text.
        if (sv.NextFlg == 1) {
            t.replace(u'\n', u'#');
            writeText(f, "Ip", "kmkstr" + N(i), "kmkstrL" + N(i), t);
        } else {
            writeInt(f, "Ip", "kmkstrL" + N(i), 0);
            f.WriteString("Ip", "kmkstr" + N(i), QString());
        }
    }

    // Form
    for (int w : {7, 8, 22}) {
        // A window without a geometry record is written with a default record.
        FormGeometryRec g = size_t(w) < sv.FormGeometry.size() ? sv.FormGeometry[size_t(w)] : FormGeometryRec{};
        writeNum(f, "Form", "Width" + N(w), g.Width);
        writeNum(f, "Form", "Height" + N(w), g.Height);
    }

    // Rst, Wd
    for (int i = 1; i <= sv.markcnt && size_t(i) < sv.MarkList.size(); ++i)
        writeText(f, "Rst", "mark" + N(i), "markL" + N(i), sv.MarkList[size_t(i)]);
    for (int i = 1; i <= sv.wdcnt && size_t(i) < sv.WordList.size(); ++i) {
        writeInt(f, "Wd", "Col" + N(i), sv.WordList[size_t(i)].Col);
        writeText(f, "Wd", "Txt" + N(i), "TxtL" + N(i), sv.WordList[size_t(i)].Txt);
    }

    // Both templates are written with length keys, and readTemplate takes them back only when the
    // lengths are within 1..1024.
    for (auto [sec, t] :
        {std::pair<QString, const TemplatePath*>{"TAISEN", &sv.TaisenPath}, {"TAISEN2", &sv.Taisen2Path}}) {
        writeText(f, sec, "DIR", "DIRL", t->Dir);
        writeText(f, sec, "FILE", "FILEL", t->File);
    }
}

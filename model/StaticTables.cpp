/*
 * Builds each fixed lookup list once, on its first call, and returns a reference to that same list
 * on every later call. The label and suffix lists are put together from runs of consecutive code
 * points and from strings split into single characters. The two category lists are written out
 * literally and are matched by index.
 */
#include "model/StaticTables.h"

namespace {

// The range includes both ends and relies on the characters being consecutive in Unicode:
// u'Ａ'..u'Ｚ' gives 26 entries.
void AddRange(QStringList& l, char16_t first, char16_t last)
{
    for (char16_t c = first; c <= last; ++c) l << QString(QChar(c));
}

// Adds one entry per UTF-16 unit, in the string's order, so a position in the list follows from
// the string's order.
void AddEach(QStringList& l, const QString& chars)
{
    for (QChar c : chars) l << QString(c);
}

}   // namespace

const QStringList& LabelChars()
{
    // A static local is initialised once; every later call reuses the list the lambda built.
    static const QStringList t = [] {
        QStringList l;
        AddRange(l, u'Ａ', u'Ｚ');
        AddRange(l, u'A', u'Z');
        AddRange(l, u'a', u'z');
        AddEach(l, QStringLiteral("アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨ"));
        AddEach(l, QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎ"));
        AddEach(l, QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよ"));
        AddRange(l, u'Ⅰ', u'Ⅹ');
        AddRange(l, u'①', u'⑳');
        return l;
    }();
    return t;
}

const QStringList& FormSuffix()
{
    static const QStringList t = [] {
        QStringList l;
        AddRange(l, u'0', u'9');
        AddRange(l, u'A', u'Z');
        // The two-character suffixes come after the 36 single ones, so "10" has position 36, "11"
        // has 37 and "12" has 38.
        l << QStringLiteral("10") << QStringLiteral("11") << QStringLiteral("12");
        return l;
    }();
    return t;
}

const QStringList& KindCode()
{
    static const QStringList t = {
        "TD", "NI", "NN", "NS", "NO", "TP", "TO", "CW", "TG", "TV", "CT", "TM", "BT", "TY", "TK"};
    return t;
}

const QStringList& KindName()
{
    // Each name shares its index with KindCode. "NN", "NS" and "NO" (indexes 2 to 4) have empty
    // names.
    static const QStringList t = {QStringLiteral("結果詳細"), QStringLiteral("名前欄"), QString(), QString(), QString(),
        QStringLiteral("得点"), QStringLiteral("試合番号"), QStringLiteral("単語"), QStringLiteral("ページ数"),
        QStringLiteral("優勝者"), QStringLiteral("コメント"), QStringLiteral("現在時刻"), QStringLiteral("分割日付"),
        QStringLiteral("試合進行予定"), QStringLiteral("勝上りチーム名")};
    return t;
}

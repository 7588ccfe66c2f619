// Windows font names to installed IPA fonts (see FontMap.h).
#include "platform/FontMap.h"
#include "platform/Runtime.h"

#include <QHash>

const QString FallbackFontFamily = QStringLiteral("IPAPGothic");

namespace {

// The lookup form of a name: narrow letters and katakana, lower case, no blanks.
QString Key(const QString& name)
{
    // Narrowing comes before lower-casing and removing blanks, so "Meiryo UI" and "meiryoui" reach
    // the same key.
    QString k = rt::StrConvNarrow(name).toLower();
    k.remove(' ');
    k.remove('\t');
    return k;
}

const QHash<QString, QString>& Table()
{
    // Built once on the first call and shared after that. C++ makes the initialisation of a
    // function-local static thread-safe.
    static const QHash<QString, QString> table = [] {
        struct {
            const char* name;
            const char* family;
        } rows[] = {
            {"ＭＳ 明朝", "IPAMincho"},
            {"MS Mincho", "IPAMincho"},
            {"ＭＳ ゴシック", "IPAGothic"},
            {"MS Gothic", "IPAGothic"},
            {"ＭＳ Ｐ明朝", "IPAPMincho"},
            {"MS PMincho", "IPAPMincho"},
            {"ＭＳ Ｐゴシック", "IPAPGothic"},
            {"MS PGothic", "IPAPGothic"},
            {"MS UI Gothic", "IPAPGothic"},
            {"メイリオ", "IPAPGothic"},
            {"Meiryo", "IPAPGothic"},
            {"Meiryo UI", "IPAPGothic"},
            {"游ゴシック", "IPAGothic"},
            {"游ゴシック体", "IPAGothic"},
            {"游ゴシック Medium", "IPAGothic"},
            {"Yu Gothic", "IPAGothic"},
            {"YuGothic", "IPAGothic"},
            {"Yu Gothic UI", "IPAGothic"},
            {"Yu Gothic Medium", "IPAGothic"},
            {"游明朝", "IPAMincho"},
            {"游明朝体", "IPAMincho"},
            {"Yu Mincho", "IPAMincho"},
            {"YuMincho", "IPAMincho"},
            {"IPA明朝", "IPAMincho"},
            {"IPAゴシック", "IPAGothic"},
            {"IPAP明朝", "IPAPMincho"},
            {"IPAPゴシック", "IPAPGothic"},
            {"IPA P明朝", "IPAPMincho"},
            {"IPA Pゴシック", "IPAPGothic"},
        };
        QHash<QString, QString> t;
        // Rows are keyed in the same form as queries. Rows that reduce to one key, such as "IPA
        // P明朝" and "IPAP明朝", share one entry, and the later insert replaces the earlier.
        for (auto r : rows) t.insert(Key(QString::fromUtf8(r.name)), QString::fromUtf8(r.family));
        return t;
    }();
    return table;
}

}   // namespace

QString KnownFontFamily(const QString& documentName)
{
    // QHash::value gives an empty string for a name not in the table.
    return Table().value(Key(documentName));
}

QString MapFontFamily(const QString& documentName, const std::function<bool(const QString&)>& installed)
{
    if (rt::IsBlank(documentName)) return FallbackFontFamily;
    QString known = KnownFontFamily(documentName);
    if (!known.isEmpty()) return known;
    // Table names return before installed is called, so the callback is asked only about unknown
    // names. A null callback keeps the name.
    if (!installed || installed(documentName)) return documentName;
    return FallbackFontFamily;
}

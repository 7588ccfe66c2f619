/*
 * Converts between text category numbers and two-character kind codes, and finds the text or line
 * list number that holds a kind code. Each conversion reads a fixed table; the reverse lookups
 * scan their table in order and stop at the first match.
 */
#include "model/Kinds.h"

namespace {
// The position is the category: KindOfCat(5) reads entry 5 and gives "TP".
const char* const kCatKinds[14] = {"TD", "NI", "NN", "NS", "NO", "TP", "TO", "CW", "TG", "TV", "CT", "TM", "TY", "BT"};
}

QString KindOfCat(int n)
{
    // Any n outside 0..13 returns a null QString and never indexes past the 14 entries.
    if (n < 0 || n > 13) return QString();
    return QString::fromLatin1(kCatKinds[n]);
}

Integer CatOfKind(const QString& k)
{
    static const struct {
        const char* kind;
        Integer cat;
    } map[] = {
        {"NI", 1},
        {"NN", 2},
        {"NS", 3},
        {"NO", 4},
        {"TP", 5},
        {"TO", 6},
        {"CW", 7},
        {"TG", 8},
        {"BV", 9},
        {"CT", 10},
        {"TD", 0},
        {"TM", 11},
        {"TY", 12},
        {"BT", 13},
    };
    // Unknown codes fall through to 0, the same value "TD" maps to, so a result of 0 does not tell
    // the two apart.
    for (const auto& m : map)
        if (k == QLatin1String(m.kind)) return m.cat;
    return 0;
}

int TextListOfKind(const QString& k)
{
    static const struct {
        const char* kind;
        int list;
    } map[] = {
        {"NI", 1},
        {"NN", 1},
        {"NS", 1},
        {"NO", 1},
        {"TV", 2},
        {"TO", 3},
        {"TY", 3},
        {"TK", 4},
        {"TP", 5},
        {"CT", 6},
        {"CW", 7},
        {"TG", 8},
        {"TD", 9},
        {"TM", 10},
        {"BT", 10},
    };
    // Several kinds share a list: "NI", "NN", "NS" and "NO" all give 1, and "TM" and "BT" both
    // give 10; an unknown code gives 0.
    for (const auto& m : map)
        if (k == QLatin1String(m.kind)) return m.list;
    return 0;
}

int LineListOfKind(const QString& k)
{
    static const struct {
        const char* kind;
        int list;
    } map[] = {
        {"L1", 1},
        {"L2", 1},
        {"L3", 1},
        {"BV", 2},
        {"ON", 3},
        {"LJ", 4},
        {"L5", 5},
        {"BL", 5},
    };
    // "L1", "L2" and "L3" share list 1, and "L5" and "BL" share list 5; an unknown code gives 0.
    for (const auto& m : map)
        if (k == QLatin1String(m.kind)) return m.list;
    return 0;
}

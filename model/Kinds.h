// Text categories and kind codes: the conversions between them and the list
// numbers that hold each kind of element.
#pragma once

#include "model/Records.h"
#include <QString>
#include <initializer_list>

// Kind code of text category n (0..13); "" for any other value.
QString KindOfCat(int n);

// Category of kind code k; 0 for codes without a category (TV and TK included).
Integer CatOfKind(const QString& k);

// Text list number (1..10) that holds kind code k, or 0.
int TextListOfKind(const QString& k);

// Line list number (1..5) that holds kind code k, or 0.
int LineListOfKind(const QString& k);

// True when kind code k is exactly the two-character code (a cheap comparison
// for the tight loops over element lists).
inline bool KindIs(const QString& k, const char (&code)[3])
{
    return k.size() == 2 && k[0] == QLatin1Char(code[0]) && k[1] == QLatin1Char(code[1]);
}

// True when code (a kind code, a group kind or a gesture word) equals one of
// the codes.
inline bool CodeIsOneOf(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c)) return true;
    return false;
}

// True when a one-character state or flag field holds c.
inline bool CharIs(const QString& field, char c)
{
    return field.size() == 1 && field[0] == QLatin1Char(c);
}

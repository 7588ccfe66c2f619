// Text categories and kind codes: the conversions between them and the list
// numbers that hold each kind of element.
#pragma once

#include "model/Records.h"
#include <QString>

// Kind code of text category n (0..13); "" for any other value.
QString KindOfCat(int n);

// Category of kind code k; 0 for codes without a category (TV and TK included).
Integer CatOfKind(const QString& k);

// Text list number (1..10) that holds kind code k, or 0.
int TextListOfKind(const QString& k);

// Line list number (1..5) that holds kind code k, or 0.
int LineListOfKind(const QString& k);

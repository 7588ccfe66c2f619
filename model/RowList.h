// Reading a comma row list ("3,4,", the rows a bracket line joins) without
// making a list of pieces.
#pragma once

#include <QString>
#include <QStringView>

// The value of a piece of one to nine plain digits (a row or frame number as
// the program writes it); false for any other piece.
inline bool RowList_PlainNumber(QStringView piece, int& value)
{
    if (piece.size() < 1 || piece.size() > 9) return false;
    int v = 0;
    for (QChar ch : piece) {
        const char16_t c = ch.unicode();
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + int(c - u'0');
    }
    value = v;
    return true;
}

// The value of one piece of a row list: plain digits are read directly,
// anything else (surrounding blanks, a sign) through the general
// conversion. False when the piece is not a whole number.
inline bool RowList_Value(QStringView piece, int& value)
{
    if (RowList_PlainNumber(piece, value)) return true;
    bool ok = false;
    value = piece.trimmed().toInt(&ok);
    return ok;
}

// Calls fn(piece) for every piece of a comma row list in order, the empty
// one after a trailing comma included (as splitting at the commas gives them).
template <class F> void RowList_ForEachPiece(QStringView rowList, F fn)
{
    const QChar* c = rowList.data();
    const qsizetype len = rowList.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < len; ++i) {
        if (c[i] != u',') continue;
        fn(rowList.mid(start, i - start));
        start = i + 1;
    }
    fn(rowList.mid(start));
}

// Calls fn(row) for every piece of a comma row list that is a whole number,
// in order; empty pieces (the one after the trailing comma) are skipped.
template <class F> void RowList_ForEach(QStringView rowList, F fn)
{
    qsizetype start = 0;
    const qsizetype len = rowList.size();
    const QChar* c = rowList.data();
    while (start < len) {
        // Pieces are a few plain digits: read while the comma is looked for;
        // any other piece goes through RowList_Value.
        qsizetype end = start;
        int v = 0;
        bool digits = true;
        for (; end < len && c[end] != u','; ++end) {
            const unsigned d = unsigned(c[end].unicode()) - u'0';
            digits = digits && d <= 9;
            if (digits && end - start < 9) v = v * 10 + int(d);   // nine digits always fit
        }
        if (end > start) {
            int s = 0;
            if (digits && end - start <= 9) fn(v);
            else if (RowList_Value(rowList.mid(start, end - start), s)) fn(s);
        }
        start = end + 1;
    }
}

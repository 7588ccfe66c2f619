/*
 * Turns a stored document font into the font dialog's starting Qt font, in points, using 9 when
 * unset.
 */
#include "platform/QtFont_qt.h"

#include "platform/FontMap.h"

#include <QFontDatabase>

QFont DialogFontOf(const FontSpec& f)
{
    QFont q(MapFontFamily(f.Name, [](const QString& fam) { return QFontDatabase::hasFamily(fam); }));
    q.setPointSizeF(f.Size > 0 ? f.Size : 9);
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.Strike);
    return q;
}

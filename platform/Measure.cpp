// Line counting shared by every measuring surface (see Measure.h).
#include "platform/Measure.h"

#include <algorithm>

int MeasureLineCount(const QString& s)
{
    QStringView t(s);
    if (t.endsWith(u'\n')) t.chop(1);   // a final line feed adds no line
    int lines = int(t.count(u'\n'));
    // The last line counts when it holds something other than control characters.
    for (qsizetype i = t.lastIndexOf(u'\n') + 1; i < t.size(); ++i)
        if (t[i].unicode() >= 0x20) {
            ++lines;
            break;
        }
    return std::max(lines, 1);
}

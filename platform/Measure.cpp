// Line counting shared by every measuring surface (see Measure.h).
#include "platform/Measure.h"

#include <algorithm>

int MeasureLineCount(const QString& s)
{
    QString t = s;
    if (t.endsWith('\n')) t.chop(1);   // a final line feed adds no line
    int lines = int(t.count('\n'));
    // The last line counts when it holds something other than control characters.
    for (qsizetype i = t.lastIndexOf('\n') + 1; i < t.size(); ++i)
        if (t[i].unicode() >= 0x20) { ++lines; break; }
    return std::max(lines, 1);
}

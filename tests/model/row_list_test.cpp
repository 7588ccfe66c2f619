// Reading comma row lists: every piece that is a whole number, in order, as
// converting each piece of the split list gives them.
#include "model/RowList.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

TEST(RowList, EachWholeNumberInOrderAsTheSplitListGivesThem)
{
    const char* lists[] = {"3,4,", "", ",", "1,2,3,4,5,6,7,8,", "12, 5 ,x,,7", "-1,+2,", "0007,",
        "123456789,1234567890,", "99999999999,8,", "1a,b1,", "5"};
    for (const char* text : lists) {
        const QString list = QString::fromLatin1(text);
        std::vector<int> want;
        for (const QString& piece : list.split(u',')) {
            bool ok = false;
            const int v = piece.trimmed().toInt(&ok);
            if (!piece.isEmpty() && ok) want.push_back(v);
        }
        std::vector<int> got;
        RowList_ForEach(list, [&](int s) { got.push_back(s); });
        EXPECT_EQ(got, want) << text;
    }
}

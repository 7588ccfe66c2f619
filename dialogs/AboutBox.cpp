#include "dialogs/AboutBox.h"

#include "platform/Runtime.h"

FormMTexts FormM_Texts(const QString& title, const AppVersion& v)
{
    FormMTexts t;
    t.Caption = title + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報");
    // Four half-width blanks after the word.
    t.lblTitle = QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝ    ") + title;
    // One half-width blank, one ideographic blank, three half-width blanks.
    t.lblVersion = QStringLiteral("ﾊﾞｰｼﾞｮﾝ \u3000   ") + rt::CStr(v.Major) + QStringLiteral(".") + rt::CStr(v.Minor)
        + QStringLiteral(".") + rt::CStr(v.Revision);
    return t;
}

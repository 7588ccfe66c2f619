/*
 * Keeps the separator lists that result texts are checked against, and the check that refuses a
 * text and names to the user the first separator it finds.
 */
#include "results/TextChecks.h"

#include "platform/Prompts.h"

const QStringList& ScoreSeparators()
{
    static const QStringList s{QStringLiteral(",")};
    return s;
}

const QStringList& DetailSeparators()
{
    static const QStringList s{QStringLiteral(","), QStringLiteral("#$"), QStringLiteral("#%")};
    return s;
}

bool Text_Acceptable(const QString& text, const QStringList& separators)
{
    // Separators are tried in list order, so a text holding several is refused with only the first
    // one named.
    for (const QString& bad : separators)
        if (text.contains(bad)) {
            UI().MsgBox(QStringLiteral("「%1」は入力できません").arg(bad));
            return false;
        }
    return true;
}

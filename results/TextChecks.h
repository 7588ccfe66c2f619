// Texts the result windows refuse: a "," would break a line of the shared and
// exported result files, and "#$" or "#%" would restructure a detail text.
// The check shows why and leaves the text with the user for a correction.
#pragma once

#include <QString>
#include <QStringList>

// The separators a score or a score mark may not hold.
const QStringList& ScoreSeparators();
// The separators a detail cell or an order label may not hold.
const QStringList& DetailSeparators();
// True when text holds none of the separators; otherwise tells the user
// which one it holds ("「,」は入力できません") and returns false.
bool Text_Acceptable(const QString& text, const QStringList& separators);

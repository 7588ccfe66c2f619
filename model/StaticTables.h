// Fixed tables built once at start-up and read by many subsystems: the label
// characters of match numbers and winner boxes, the suffixes that number the
// tool windows, and the text-category codes with their names. (The paper
// table is in output/Paper.h, the zoom list in shell/Form1State.h, the powers
// of two in model/BracketMath.h, the layout lengths in model/Document.h.)
#pragma once

#include <QString>
#include <QStringList>

// 210 one-character labels in eight series laid end to end, first entries
// 0 (Ａ..Ｚ), 26 (A..Z), 52 (a..z), 78 (ア..ヨ), 116 (ｱ..ﾎ without ﾁﾂﾃﾄ),
// 142 (あ..よ), 180 (Ⅰ..Ⅹ), 190 (①..⑳).
const QStringList& LabelChars();
// "0".."9", "A".."Z", "10", "11", "12": a tool window "FormX" is numbered by
// the position of X in this list.
const QStringList& FormSuffix();
// Text-category codes and the names shown for them (indexes 0..14).
const QStringList& KindCode();
const QStringList& KindName();

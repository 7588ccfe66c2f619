// The about box (FormM) without its widgets: the texts it shows from the
// application's title and version numbers.
#pragma once

#include "model/Records.h"

#include <QString>

// The program's version numbers.
struct AppVersion {
    Integer Major = 0, Minor = 0, Revision = 0;
};
inline constexpr AppVersion ProgramVersion{5, 1, 0};

// The window caption and the two labels.
struct FormMTexts {
    QString Caption;      // "<title>のﾊﾞｰｼﾞｮﾝ情報"
    QString lblTitle;     // "ｱﾌﾟﾘｹｰｼｮﾝ    <title>"
    QString lblVersion;   // "ﾊﾞｰｼﾞｮﾝ 　   5.1.0"
};
FormMTexts FormM_Texts(const QString& title, const AppVersion& v);

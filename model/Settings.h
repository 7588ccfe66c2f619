// Values of the settings file that the document logic reads (section "Sv" and
// the default font count). The settings file reader fills them at start-up.
#pragma once

#include "model/Records.h"
#include <QString>

struct SvSettings {
    QString Tnmtype = "2";     // "1".."4"
    Integer kinto = 3;
    Integer Kekka = 111;
    Integer kiken = -1;
    Integer jikesi = -1;
    Integer XNoPrv = -1;
    Integer center = 0;
    QString VicBoxPrv = "0";
    QString NameBoxPrv = "1";
    QString BestBoxPrv = "0";
    Single DName1 = 170.1f;    // ΔName1
    Single DName3 = 56.7f;     // ΔName3
    Single DTango = 39.69f;    // ΔTango
    Single DShiai = 56.7f;     // ΔShiai
    Single DTokuten = 28.35f;  // ΔTokuten
    Single DSyozoku = 28.35f;  // ΔSyozoku
    Integer No_haiti = 0;      // 0 outside, 1 line side
    QString VLR;               // "1" right-to-left, or ""
    Integer FontCount = 20;    // default font count
    Integer Navi = 1;          // help navigator hints shown
    Integer SeparatorAlign = 0; // new frames get "・" as name separator when set
};

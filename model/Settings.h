// Values of the settings file that the document logic reads (section "Sv" and
// the default font count). The settings file reader fills them at start-up.
#pragma once

#include "model/Records.h"
#include <QString>
#include <array>
#include <vector>

// One word of the word palette (section "Wd").
struct WordRec {
    Integer Col = 0;   // palette list 1..3
    QString Txt;
};

// Remembered place and size of a tool window (twips).
struct FormGeometryRec {
    Single Left = 0, Top = 0, Width = 0, Height = 0;
};

// Where an Excel template is looked for.
struct TemplatePath {
    QString Dir;
    QString File;
};

struct SvSettings {
    QString Tnmtype = "2";   // "1".."4"
    Integer kinto = 3;
    Integer Kekka = 111;
    Integer kiken = -1;
    Integer jikesi = -1;
    Integer XNoPrv = -1;
    Integer center = 0;
    QString VicBoxPrv = "0";
    QString NameBoxPrv = "1";
    QString BestBoxPrv = "0";
    Single DName1 = 170.1f;       // ΔName1
    Single DName3 = 56.7f;        // ΔName3
    Single DTango = 39.69f;       // ΔTango
    Single DShiai = 56.7f;        // ΔShiai
    Single DTokuten = 28.35f;     // ΔTokuten
    Single DSyozoku = 28.35f;     // ΔSyozoku
    Integer No_haiti = 0;         // 0 outside, 1 line side
    QString VLR;                  // "1" right-to-left, or ""
    Integer FontCount = 20;       // default font count
    Integer Navi = 1;             // help navigator hints shown
    Integer SeparatorAlign = 0;   // new frames get "・" as name separator when set

    // ---- the rest of section "Sv" and the program's remembered values ----
    Integer markcnt = 0;                // entries of MarkList
    Integer kmkcnt = 6;                 // entries of KmkStr
    Integer Fmcnt = 37;                 // highest slot of FormGeometry
    std::array<QString, 11> FilePath;   // remembered paths; [1] the current tournament file
    QString Nogyo;                      // roster import: rows not imported
    Integer NextFlg = 0;                // roster import: keep the column assignments
    Integer ImpYes = 0;                 // roster import: import the heading row
    Integer wdcnt = 0;                  // entries of WordList
    Integer Best = 0;
    QString Auto_draw = "1";   // frame setup: "1" names and lines, "2" names only
    Integer SyozokuKakko = 0;
    QString SyosaiKati = "0";
    QString KekkaAutoUpd = "0";
    QString SyosaiName = "0";
    QString NoLf = "0";
    QString Exclusive = "0";
    QString dantai = "0";               // "1" team competition
    std::array<QString, 11> Siaijyun;   // labels of team-match bouts, 1..10
    QString Important;                  // frame 1's priority as last written
    QString Range;                      // match-card template cell range
    QString Range2;                     // match-list template row
    Integer CardMode = 1;               // match cards: 1 all, 2 decided only
    Integer LeagueSpread = 1;           // league import spreads affiliations
    QString HomePage;   // the help menu's maker page, as the settings file names it ("": the built-in one)

    // ---- lists and window values kept in the settings file ----
    std::vector<QString> MarkList{1};                // result marks 1..markcnt
    std::vector<WordRec> WordList{1};                // words 1..wdcnt
    std::vector<QString> KmkStr{1};                  // roster-import columns 1..kmkcnt
    std::array<Single, 11> GridColWidth7{};          // player list grid columns 1..10 (twips)
    std::array<Single, 11> GridColWidth8{};          // result entry grid columns 1..10 (twips)
    std::vector<FormGeometryRec> FormGeometry{38};   // tool-window slots 0..Fmcnt
    TemplatePath TaisenPath;                         // match-card template
    TemplatePath Taisen2Path;                        // match-list template
};

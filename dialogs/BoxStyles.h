// The box styles dialog (FormP) without its widgets: the style of the winner
// box ("BV"), of the name boxes ("ON") or of the best-X boxes ("BT") of a
// frame edited as a working copy, whether those boxes are shown, and OK
// giving them to the frame the window shows or to every frame.
#pragma once

#include "model/Document.h"
#include "platform/Surface.h"

#include <QString>
#include <QStringList>

// The dialog's controls and working values.
struct FormPState {
    QString Kind;       // "BV", "ON" or "BT", taken at load
    Integer Waku = 0;   // the frame the window loaded
    QString Caption;
    int Height = 3600;            // window height, twips
    bool Frame3Visible = false;   // the best-X panel ("BT")
    bool Label4Visible = false;   // the name-box note ("ON")
    BoxStyle WorkStyle;
    int OptBox = 1;             // shape 1 square, 2 rounded
    int 枠線幅 = 1;             // width option 1..3; 0 none
    int CmbLineKind = 0;        // 0 "実線", 1 "点線"
    bool KindEnabled = true;    // the kind list (only for 1-pixel borders)
    int Line1BorderStyle = 1;   // sample line: 1 solid, 3 dotted
    bool Chk塗潰し = false;
    bool ChkPrv = false;   // "Boxを表示しない"
    QStringList CmbBestItems;
    QString CmbBest;
    int Focus = 0;   // 1: CmbBest after a refused OK
    // As they stood at the end of loading ("元に戻す").
    BoxStyle SavedStyle;
    bool SavedHide = false;
    QString SavedBest;
};

// The note shown for the name boxes.
extern const QString NameBoxNote;

// The built-in style of every box kind: square, light grey 1-pixel solid
// border, not filled, white fill colour.
BoxStyle BoxStyle_BuiltIn();
// The kind's default style: VicterBoxStyle, NameBoxStyle or BestBoxStyle.
BoxStyle& BoxKind_Default(Document& d, const QString& kind);

// Loads the current frame's style of the kind d.BoxKind asks for.
void FormP_Load(Document& d, FormPState& s);
// The width option's rule: the kind list only for a 1-pixel border.
void LineKind_EnableByWidth(FormPState& s);
void FormP_OptBoxClick(FormPState& s, int i);
void FormP_枠線幅Click(FormPState& s, int i);
void FormP_CmbLineKindClick(FormPState& s, int item);
void FormP_Chk塗潰しClick(FormPState& s, bool on);
// The border and the fill colour through the colour dialog; false when it
// was cancelled. A fill colour switches filling on.
bool FormP_枠線色Click(FormPState& s);
bool FormP_箱の塗色Click(FormPState& s);
// "初期に戻す": the kind's default style takes the built-in values at once,
// and the controls show them.
void FormP_CmdDefault(Document& d, FormPState& s);
// "元に戻す": the style, hide box and best-X count as loaded.
void FormP_CmdCancel(FormPState& s);
// "更新OK": checks the best-X count (a message and false), asks the scope
// (Cancel: false, nothing changed), then styles the frames and their boxes,
// makes the style the kind's default, redraws and records "箱のﾌﾟﾛﾊﾟﾃｨ".
// No restyles the frame the window loaded; a frame no longer there changes
// nothing. True when the window is to close.
bool FormP_CmdOK(Document& d, FormPState& s);

// The two previews: the working style as a square box on the first surface
// and as a rounded box on the second, each cleared first.
void BoxPreview_Draw(const FormPState& s, DrawSurface& square, DrawSurface& round);

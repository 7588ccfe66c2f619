// Rubber-band selection: what the band Grp touches becomes a group, either of
// two or more frames or of the elements of one family of kinds (bracket lines
// with winner boxes, match numbers with schedule texts, scores, words with
// comments, times with dates, free lines, pictures), the user asked family by
// family when the band touches several.
#pragma once

#include "canvas/CanvasMenus.h"
#include "model/Document.h"

#include <QString>
#include <vector>

// How far beside the band a line or box is still taken (0.5 mm).
constexpr Single BandLineMargin = 28.35f;

// The grouping question asked when the band touched other families too.
extern const QString BandGroupQuestion;

// Turns the band (d.View.Grp, shown) into the group selection: SelList, the
// marks Unt(1..SelCount), GroupBox and the group kind in d.View.GrpTag. A
// line group may hide the line-group menu's 線種・色 (menus). True when a
// group was formed.
bool Band_Select(Document& d, CanvasMenus& menus);
// The frames of the current page the band touches; a group only of two or more.
bool Band_SelectWaku(Document& d);
// Fills work with the touched elements of the kinds, families separated by
// "#" and kinds by ",", each kind in list order; returns their number.
int Band_Collect(Document& d, const QString& kinds, std::vector<SelEntry>& work);
void Band_CollectTexts(
    const Document& d, const std::vector<TextItem>& items, int count, std::vector<SelEntry>& work, const QString& kind);
void Band_CollectLines(
    const Document& d, const std::vector<LineItem>& items, int count, std::vector<SelEntry>& work, const QString& kind);
void Band_CollectPictures(const Document& d, const std::vector<PictureItem>& items, int count,
    std::vector<SelEntry>& work, const QString& kind);
// Moves the entries of the kinds (a comma list) from work into the selection
// with their marks; asks BandGroupQuestion when other entries remain, and
// takes none on No. True when a group was formed.
bool Band_TakeGroup(Document& d, const QString& kinds, std::vector<SelEntry>& work);

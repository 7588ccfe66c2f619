// The final-match frame of a frame group: created, sized and placed on the
// page outline, moved with the group's pages, inserted by command, rebuilt
// after a type change, with its heading; and the page queries it needs.
#pragma once

#include "model/Document.h"

#include <QString>

// Creates the group's final frame for block frame p (two or more qualifiers),
// or moves an existing one to the page it belongs on.
void FinalWaku_Update(Document& d, int p);
// Makes (or reuses) the group's final frame at the mouse point on page P and
// rebuilds it; q is a block frame of the group.
void FinalWaku_Insert(Document& d, int page, int q);
// Rebuilds final frame p's entries, lines, heading and links; prev is its
// record before the frame-type dialog changed it.
void FinalWaku_Rebuild(Document& d, int p, const WakuRec& prev);
// Type, settings, size and position of new final frame p of block frame q.
void FinalWaku_Init(Document& d, int p, int q);
// Type and settings of final frame p by its entry count; the size to use.
void FinalWaku_Setup(Document& d, int p, int q, Single& width, Single& height);
Single FinalWaku_Width(const Document& d, int n, int p);
Single FinalWaku_Height(const Document& d, int n, int p);
// X of a frame of width w centred on the page outline.
Single FinalWaku_Left(const Document& d, Single w);
// Y on the outline: bottom on its bottom for mode "1", else its top.
Single FinalWaku_Top(const Document& d, const QString& mode, Single h);
// Creates or rewrites the heading of final frame p ("決勝戦" / "ベストn").
void FinalWaku_Heading(Document& d, int p);
// The qualifiers of frame k's group: blocks of its two-sided block frames,
// one for every other block frame (deleted frames left out).
Integer WakuGroup_QualifierCount(const Document& d, int k);
// The final frame of block frame p's group and its qualifying rounds; the outs
// stay as they were when the group has none.
void WakuGroup_FinalRange(const Document& d, int p, Integer& finalWaku, Integer& first, Integer& last);
// Shown frames on a page; flag non-zero: only those with entries.
Integer Page_WakuCount(const Document& d, int page, int flag);
// Shortens (mode "1") a block frame of page g to leave y twips below it, or
// gives it back the whole outline (mode "2").
void Page_FitBlockWaku(Document& d, int g, Single y, const QString& mode);

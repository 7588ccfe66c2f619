// A match-number text (TO) as both numberings make it: the venue numbering
// of a frame group and the numbering of a selected area.
#pragma once

#include "model/Document.h"
#include "platform/Measure.h"

// What differs between the match numbers of a run.
struct MatchNoText {
    int Frame = 0;
    Integer Page = -1;   // -1: the frame's page
    QString Text;
    QString Side;
    Integer PairNo = 0;   // the venue, or the batch of an area numbering
    Integer Row = 0;      // the slot at which the match was met
    Integer Round = 0;
    Integer Link = 0;   // the first slot of the line out of the match
};

// Appends the text in the match-number font: as wide as its text on the
// surface (which carries that font), height as given, placement "2", shown
// while its frame shows match numbers, anchored at its match. Null when the
// list is full.
TextItem* MatchNo_AddText(Document& d, const MatchNoText& m, MeasureSurface& surface, Single height);

// The default font of a text category (0..14) put on the surface at scale 1.
void CategoryFont_Apply(const Document& d, MeasureSurface& surface, int category);

// The match-number font (category 6) put on the surface; returns the height
// of "Ａ" in it, the height of every text of a run.
Single MatchNo_ApplyFont(Document& d, MeasureSurface& surface);

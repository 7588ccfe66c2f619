// The current frame and its marker: placing the marker, fitting a frame to the
// printable area, hit tests on the page, selecting a frame and reading the
// fonts of its texts.
#pragma once

#include "model/Document.h"

// Border colour of the frame marker (pure blue, 0x00BBGGRR).
constexpr Long WakuMarkerColor = 0xFF0000;
// Half-width of the band around a frame border that counts as a border hit.
constexpr Single WakuEdgeTolerance = 56.7f;

void WakuShape_Move(Document& d, Integer f);
void WakuShape_Show(Document& d, Integer f);
void Waku_RectFromShape(Document& d, Integer f);
bool Waku_HitTest(Document& d, Single x, Single y);
bool Waku_EdgeHitTest(Document& d, Single x, Single y);
bool Waku_Select(Document& d, Integer f);
void CatStyle_FromWaku(Document& d);
Integer Texts_FontOfKind(const Document& d, const std::vector<TextItem>& list, Integer count, const QString& kind);
Integer Waku_SelectFirst(Document& d, Integer page);

// The change handlers of the page view's scroll bars: they move the page
// picture (and the page outline that follows it) in its container.
#pragma once

#include "model/Document.h"

// Sets the page picture's Top (and Shape2(2)'s) to minus VScroll1's value.
void VScroll1_Change(Document& d);
// Sets the page picture's Left to minus HScroll1's value.
void HScroll1_Change(Document& d);

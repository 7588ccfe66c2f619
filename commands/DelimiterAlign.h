// Names aligned on the frame's delimiter (書式 > 名前欄区切文字 > 区切り文字で揃える):
// the parts of every name stand in columns, the delimiters of all rows in one.
#pragma once

struct Document;
struct Form1State;

// Switches alignment on when the item is unchecked and off when it is checked:
// explains or asks first, then asks for the frames; each frame of the range
// is aligned on its own delimiter (or no longer aligned) and laid out again.
// Cancel or No at either question leaves frames, check and history alone.
void 区切り文字で揃える_Click(Document& d, Form1State& s);

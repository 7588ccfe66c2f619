// Mouse buttons and modifier keys as the program's handlers take them: the
// one mapping from Qt's values to the codes every window passes on.
#pragma once

#include <Qt>

// A pressed button: 1 left, 2 right, 4 middle, 0 any other.
int Input_Button(Qt::MouseButton b);
// The buttons held, as the sum of their codes.
int Input_Buttons(Qt::MouseButtons b);
// The modifier keys held: 1 Shift, 2 Ctrl, 4 Alt, or-ed.
int Input_Shift(Qt::KeyboardModifiers m);

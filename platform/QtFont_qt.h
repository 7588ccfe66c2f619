// A document font as a Qt font, without widgets: the family the Windows name
// maps to among the installed ones, at the size in points.
#pragma once

#include "platform/Measure.h"

#include <QFont>

QFont DialogFontOf(const FontSpec& f);

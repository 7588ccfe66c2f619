// The rounds a bracket line covers when the program draws it: per click
// (the window FormY) and for the automatic lines (the window FormV).
#pragma once

#include "model/Document.h"

#include <QString>
#include <QStringList>

struct LineStepsState {
    QStringList Items;   // "1" .. rounds left - 1
    QString Text;        // the combo's text
};

// auto_ false: FormY (LineStepCount); true: FormV (AutoLineStepCount).
void LineSteps_Load(Document& d, LineStepsState& s, bool auto_);
// Stores the typed count; a count below one is refused with a message (and
// false: the window stays open).
bool LineSteps_OK(Document& d, LineStepsState& s, bool auto_);

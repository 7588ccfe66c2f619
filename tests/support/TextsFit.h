// Test helper: the texts a shown window cuts off. Every visible label, push
// button, check box and radio button whose text (each line, in the widget's
// own font) is wider than the room its widget gives it, a wrapping label
// whose lines need more height than it has, one that stands outside the
// widget holding it, and a title wider than the window leaves room for; each
// told as "object name: text (needs n, has m)".
#pragma once

#include <QStringList>

class QWidget;

QStringList Window_CutTexts(const QWidget* window);

// What every drawing procedure of the chart renderer shares: the page filter,
// the output mode, the frames of a page and the one-entry font cache.
#pragma once

#include "model/Document.h"
#include "platform/Surface.h"
#include "render/FontSelect.h"

#include <QString>
#include <QStringList>
#include <vector>

// Lines of HTML written by the drawing procedures in mode "3" (the open
// output file of the HTML page writer); unused in the other modes.
using HtmlLines = QStringList;

// Output modes: "1" screen and pictures, "2" printer, "3" HTML.
inline bool IsHtmlMode(const QString& mode)
{
    return mode == QLatin1String("3");
}

// An element is drawn when it is live and belongs to the request: page -1
// asks for the current frame's elements on every page, any other value for
// the elements of that page.
inline bool Elem_OnRequest(const Document& d, const QString& state, int elemPage, int elemWaku, int page)
{
    // The numbers first: every page's drawing asks this of every element.
    if (page == -1 ? elemWaku != d.CurWaku : elemPage != page) return false;
    return state.size() == 1 && state.front() == QLatin1Char('0');
}

// Numbers of the frames owning at least one name-list text on the page, in
// the order of each frame's first such text (whatever the texts' state).
std::vector<Integer> Page_CollectWaku(const Document& d, int page);

// The zoom factor of the document (Zoom / 100, 0 counting as 100).
inline double Zoom_Scale(const Document& d)
{
    return (d.Counts.Zoom == 0 ? 100 : d.Counts.Zoom) / 100.0;
}

// The scale of the text fonts on a surface: the zoom on the page picture and
// on pictures, which are drawn at the zoom; 1 on the printer, whose page is
// the paper whatever the zoom on the screen.
inline double Font_ScaleOn(const Document& d, const DrawSurface& s)
{
    return s.IsPrinter() ? 1.0 : Zoom_Scale(d);
}

// The font record of a font index, or a blank record when it is out of range.
const FontRec& Font_Of(const Document& d, int fontNo);

// Page redraw, the frame image and printing: the element lists of a page
// drawn in their fixed order onto the page picture, an off-screen picture or
// the printer.
#pragma once

#include "render/Render.h"

#include <vector>

// Draws the element lists of one page (or, for page -1, of the current frame)
// in the fixed order: pictures, name boxes, frames, page numbers, scores,
// times, match numbers, comments, words, advancing teams, lines, winner boxes,
// winner texts, result details. pictPage is the page given to the pictures;
// winnersPlain draws the winner texts as single pieces; a search text puts
// the search marks under everything but the pictures.
void Page_DrawElements(Document& d, DrawSurface& surface, int page, int pictPage, const QString& mode,
    bool winnersPlain, const QString& search = QString());

// Repaints the current page on the page picture: clears it, sizes the view,
// renumbers the page numbers, draws the lists (search marks under the texts
// when search is not empty), puts the frame marker and its handles on the
// current frame, keeps the vertical scroll position and refreshes the status bar.
void Page_Redraw(Document& d, DrawSurface& surface, const QString& search);

// Draws the current frame's area of the current page into target.
void Page_RenderToPicture(Document& d, DrawSurface& target);

// The pages a print job prints, by the print settings: element p (1..PageCount)
// true when page p is selected; element 0 unused.
std::vector<bool> Print_SelectPages(const Document& d);

// Pages_Print's result when the printer could not start the job.
constexpr int PrintNotStarted = -1;

// Prints the selected pages, PrintCopies times collated, on the printer surface
// in the colour mode PrintColorOpt, restoring the printer's colour mode.
// Returns the number of printer pages sent; when the settings select no
// existing page, no job is started and 0 is returned; when the printer
// cannot start the job, nothing is drawn and PrintNotStarted is returned.
int Pages_Print(Document& d, DrawSurface& printer);

// Pictures and page backgrounds: loading a picture file into a picture slot
// and appending a picture element, pasting the clipboard's picture, and the
// background picture and colour commands.
#pragma once

#include "model/Document.h"

#include <QImage>

// Twips one image pixel takes on the page (a 96-dpi screen).
constexpr double TwipsPerImagePixel = 15.0;

// Appends one picture element of kind "P" or "W" for the file at path, owned
// by frame and on that frame's page, at x, y, with the image's size. A slot
// already loaded from exactly this path is shared; otherwise a new slot is
// loaded. The element's file name is the file's name, made unique in the
// picture folder when another slot already uses it. index gets the new
// element's number. Neither redraws nor records an undo step. A file that
// cannot be read as a picture appends nothing and leaves index 0.
void Picture_Add(
    Document& d, const QString& path, Integer frame, const QString& kind, Integer& index, Single x, Single y);
// The same, on a given page (frame 0 means the picture belongs to the page).
void Picture_AddOnPage(Document& d, const QString& path, Integer frame, Integer page, const QString& kind,
    Integer& index, Single x, Single y);

// The message for a picture file that cannot be read.
QString Picture_UnreadableMessage(const QString& path);

// 画像の挿入: asks for a picture file (from the folder of the last picture,
// else of the tournament file) and puts it at the point of the last press on
// the current frame's page in its own size, selected with its sizing handles;
// records "画像の挿入". A file that cannot be read gets a message and changes
// nothing; Cancel changes nothing; nothing without a current frame.
void 画像の挿入_Click(Document& d);

// Pastes picture as a picture of the current page at the point of the last
// mouse press, in a slot of its own ("img<slot>.bmp").
void 図貼付_Click(Document& d, const QImage& picture);
// Asks for a picture file and puts it behind the current page or all pages.
void 背景画_Click(Document& d);
// Asks for a colour and gives it to the frames of the current page or of all pages.
void 背景色_Click(Document& d);

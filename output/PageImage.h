// Page images: the JPEG writer (also used for the pictures of the HTML export)
// and the command that saves the current page as a JPEG or BMP file.
#pragma once

#include "model/Document.h"

#include <QImage>
#include <QString>

// Status results of Jpeg_Save.
constexpr int JpegOk = 0;
constexpr int JpegNoPicture = 13;
constexpr int JpegWriteFailed = 7;

// Writes the picture as a JPEG file at the quality (0..100; above 100 is
// taken as 100). An existing file is replaced only by a complete new one.
// 0 when written, 13 when there is no picture, 7 when the file could not be
// written (error then gets the system's description, for FileErrors.h).
int Jpeg_Save(const QImage* picture, const QString& fileName, int quality, QString* error = nullptr);

// Writes the picture as a Windows bitmap file; false when it could not.
bool Bmp_Save(const QImage& picture, const QString& fileName, QString* error = nullptr);

// True when the file name asks for a JPEG: it ends in ".jpg" or ".jpeg", in
// any case.
bool PageImage_IsJpegName(const QString& fileName);

// The command that saves the current page as an image: asks for the file
// (starting from the last page image saved, or from the tournament file),
// remembers the path and writes a JPEG (quality 70) when the name ends in
// ".jpg" or ".jpeg" (any case), else a BMP. A file that cannot be written is reported.
void Page_SaveImage(Document& d, const QImage& page);

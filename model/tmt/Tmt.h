// The tournament file (.tmt) and the undo snapshot stream: the one entry point
// for reading and writing. Reading never opens a dialog:
// it returns an error or findings, and only a complete, valid read replaces
// the document.
#pragma once

#include "model/DocDefaults.h"
#include "model/Document.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Saves write ProgramFileVersion (model/DocDefaults.h: Major*100 + Minor*10 +
// Revision) into the page header. Files older than FirstCountsBlockVersion
// hold the short legacy counts block.
constexpr int FirstCountsBlockVersion = 510;

// The reason given for a file that is not a tournament file at all.
extern const QString NotTmtMessage;   // "トーナメントファイル（.tmt）ではありません。"

struct TmtResult {
    bool Ok = false;
    QString Error;          // why the stream or file was refused ("" when Ok); names no path
    QStringList Findings;   // read, but not whole: missing pictures, copies that failed
};

// File: the tournament file, with its text pool and picture files, and the
// version rules of older files. Snapshot: an undo snapshot, without pool or
// pictures, always in the current layout.
enum class TmtMode { File, Snapshot };

// Writes sections 1 to 18 of d to out. File mode builds the text pool (and
// leaves its count in d.Counts.TextPoolCount) and, when pictureFolder is not
// empty, creates that folder and copies the picture files into it. The result
// and entry counts in d are the same afterwards; the link fields of NI texts
// take their entries' line steps. Fails (out unchanged) when a String does not
// fit its 2-byte count.
TmtResult Tmt_Write(Document& d, QByteArray& out, TmtMode mode, const QString& pictureFolder = QString());

// Reads a stream into d. In File mode the picture files are loaded from the
// folder beside d.Sv.FilePath[1]. d is replaced only when the whole stream is
// valid; *end receives the position after section 18.
TmtResult Tmt_Read(Document& d, const QByteArray& bytes, TmtMode mode, qsizetype* end = nullptr);

// The picture folder of a tournament file: the path without its extension
// ".tmt" (any case; other names are kept whole), followed by "img".
QString Tmt_PictureFolder(const QString& tmtPath);
// Creates the picture folder when it does not exist and the document uses a
// picture slot.
void PictureFolder(Document& d, const QString& folder);
// A picture file name reduced to a plain name inside the picture folder;
// "" when nothing usable remains.
QString Picture_PlainName(const QString& name);

// Opens a tournament file: reads it into a copy of d and, only when that
// succeeds, makes it the document, sets d.Sv.FilePath[1], makes frame 1
// current and runs Tmt_UpgradeOld and Doc_RebuildAfterLoad. On failure d,
// its path and its undo history stay as they were.
TmtResult Tmt_Open(Document& d, const QString& path);

// Saves d: sets the file version, purges the deleted elements and writes the
// file through a temporary file in the same folder renamed over the old one.
// On success Modified becomes 0; on failure the old file stays and Modified
// keeps its value.
TmtResult Tmt_Save(Document& d, const QString& path);

// Brings the fields of files older than 441 up to their current meaning, by
// d.PageSetup.FileVersion.
void Tmt_UpgradeOld(Document& d);

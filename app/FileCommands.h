// Opening and saving tournament files: the open command and opening by path,
// the save question, the toolbar save and save-as.
#pragma once

#include "shell/Form1State.h"

#include <QString>

struct Document;

// The save question for a modified document: -1 when the user cancelled (at
// the question or in the save-as dialog, or the save failed), 0 to go on.
Integer SaveCheck(Document& d, Form1State& s);

// The open command: save question, open dialog, then the file opened.
void 開く_Click(Document& d, Form1State& s);

// Opens the tournament file at path without a question or dialog. A file
// that does not exist or cannot be read is refused with a message and the
// current document, path, title and history stay. True when opened.
bool FileOpen_Path(Document& d, Form1State& s, const QString& path);

// Writes the document to path through a temporary file; removes the shared
// result files on success. A failed save keeps the old file and the modified
// mark and says so. True when written.
bool File_Save(Document& d, Form1State& s, const QString& path);

// The toolbar save: straight to the current file when the document has one
// (and its title is not the application's), else save-as.
void CmdSaveF_Click(Document& d, Form1State& s);

// Save-as: the save dialog, then File_Save; s.SaveCancelled tells the outcome.
// A name without an extension is saved as "name.tmt" (TmtPath_WithExtension);
// when the dialog gave it back bare and that file exists, the replace
// question comes first (No writes nothing).
void 名前を付けて保存_Click(Document& d, Form1State& s);

// The tournament file a save-as name means: "name.tmt" for a file name
// without any dot, any other name as typed.
QString TmtPath_WithExtension(const QString& path);

extern const QString SaveQuestion;      // "現在編集中のものを保存しますか?"
extern const QString ReplaceQuestion;   // "%1 は既に存在します。\n置き換えますか?" (the file name)

// Text a user brings to the program (rosters, word lists, comments, result
// imports, the player list's CSV): UTF-8 with or without its byte-order mark,
// or code page 932. Files the program writes keep their own encodings.
//
// The rule: a byte-order mark means UTF-8; otherwise bytes that are valid
// UTF-8 and hold multi-byte sequences are UTF-8; anything else is code page
// 932. A file with NUL bytes, or whose bytes are neither, is no text; a file
// of no bytes (or of the mark alone) is empty. Both are refused whole.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

enum class TextEncoding { Ascii, Utf8Bom, Utf8, Cp932 };
enum class TextProblem { None, Empty, NotText };

struct DecodedText {
    TextProblem Problem = TextProblem::None;
    TextEncoding Encoding = TextEncoding::Ascii;
    QString Text;   // "" unless Problem is None
    bool Ok() const { return Problem == TextProblem::None; }
};

DecodedText Text_Decode(const QByteArray& bytes);

// The Japanese reason refusing a file for problem p ("" for None).
QString Text_ProblemReason(TextProblem p);

// The whole text of the file at path, or nothing with error set to the
// Japanese reason (a file error through FileErrors.h, an empty file, a file
// that is no text); the caller says it with File_Message(lead, path, error).
std::optional<QString> Text_ReadFile(const QString& path, QString& error);
// The same over bytes already read (error as above).
std::optional<QString> Text_FromBytes(const QByteArray& bytes, QString& error);

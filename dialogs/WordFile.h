// The word file: the word palette's three lists as one text (each entry the
// word, the character with code 1 and the list number, one entry a line),
// written as plain text in code page 932 or as rich text, and read back
// into words for the lists.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The character between a word and its list number.
constexpr char16_t WordSeparator = 1;

// The text of the three lists (index 0..2 for lists 1..3): every word of
// list 1, then 2, then 3, each followed by the separator and its list
// number, a line feed after every entry but the last one of list 3 (so an
// empty list 3 leaves the last line feed). Empty lists give "".
QString WordFile_Text(const std::array<QStringList, 3>& lists);

// The file's bytes: rich text, or plain text in code page 932 (UTF-8 with
// its mark when the words hold a character the code page lacks).
QByteArray WordFile_Encode(const QString& text, bool rtf);
// The text of a file's bytes, rich or plain; nullopt, with error set, when
// the rich text reader refuses it.
std::optional<QString> WordFile_Decode(const QByteArray& bytes, QString* error = nullptr);

// A word read from a file and the list (1..3) it goes to.
struct FileWord {
    int Col = 1;
    QString Txt;
    bool operator==(const FileWord&) const = default;
};

// The list of one line: the digits after the first separator (others
// skipped) name it when they give 1..3, anything else list 1; openCol 1..3
// sends every word to that list instead. An empty line gives nothing; a line
// of the separator and its digits gives an empty word.
std::optional<FileWord> Word_AddLine(const QString& line, int openCol);
// Every word of a text, in order: lines end at line feeds (one at the very
// end adds nothing), the control characters 0 and 2..31 (carriage return,
// tab) are dropped.
std::vector<FileWord> Words_FromText(const QString& text, int openCol);

// The name a word file is saved under, as chosen (no extension added), and
// whether as rich text: exactly ".rtf" at its end.
bool WordFile_IsRtfName(const QString& name);

// The words read from a file: every word, or nullopt with error set when the
// file cannot be read or the rich text reader refuses it.
std::optional<std::vector<FileWord>> WordFile_Load(const QString& name, int openCol, QString* error);
// Writes the text through a temporary file in the same folder (an old file
// stays whole when the write fails); false with error set.
bool WordFile_Save(const QString& name, const QString& text, QString* error);

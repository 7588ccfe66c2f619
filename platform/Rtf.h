// Rich text files (RTF) as the comment editor reads and writes them: the
// text as runs of one character format each. Only what the editor shows is
// kept: face, size, bold, italic, underline, strike-through, colour, line
// breaks and tabs; everything else of a file is skipped.
#pragma once

#include "model/Records.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

struct RtfRun {
    QString Text;      // line breaks as "\n"
    QString Font;      // face name, "" none
    Single Size = 0;   // points, 0 none
    bool Bold = false, Italic = false, Underline = false, Strike = false;
    Long Color = 0;   // 0x00BBGGRR
    bool operator==(const RtfRun&) const = default;
};

// True when the bytes start like a rich text file ("{\rtf", blanks before allowed).
bool Rtf_Is(const QByteArray& data);
// The runs as a rich text document (code page 932, characters outside it as
// Unicode escapes).
QByteArray Rtf_Write(const std::vector<RtfRun>& runs);
// The runs of a rich text document; adjacent runs of one format are joined.
// nullopt, with error set, when the bytes are not a whole rich text document
// (no "{\rtf" start, groups not closed, a group closed that was never
// opened). A document holding no text gives no runs.
std::optional<std::vector<RtfRun>> Rtf_Read(const QByteArray& data, QString* error = nullptr);

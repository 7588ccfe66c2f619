// The Windows font names documents carry, mapped to the Japanese fonts
// installed here (IPA fonts). The document keeps the name it has; only
// drawing and measuring use the mapped family.
#pragma once

#include <QString>
#include <functional>

// The family that stands in when a name is neither mapped nor installed.
extern const QString FallbackFontFamily;   // "IPAPGothic"

// The installed family for a document's font name:
//  - a known Windows name (ＭＳ 明朝, MS Gothic, ＭＳ Ｐゴシック, メイリオ, 游明朝, ...)
//    gives its IPA family; the lookup ignores case, blanks and the width of
//    letters and katakana ("ＭＳ 明朝", "MS 明朝" and "ms明朝" are one name);
//  - any other name is kept when `installed` says the family exists, else
//    the fallback; without `installed` it is kept as it is.
// An empty name gives the fallback.
QString MapFontFamily(const QString& documentName, const std::function<bool(const QString&)>& installed = {});

// Only the table: the IPA family for a known Windows name, "" otherwise.
QString KnownFontFamily(const QString& documentName);

// libFuzzer target: any bytes read as a word file either are refused (a rich
// text the reader does not take) or give words without control characters,
// each in a list 1..3; plain ASCII words written back read as the same lists.
#include "dialogs/WordFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto text = WordFile_Decode(bytes);
    if (!text) return 0;
    const std::vector<FileWord> words = Words_FromText(*text, 0);
    std::array<QStringList, 3> lists;
    for (const FileWord& w : words) {
        if (w.Col < 1 || w.Col > 3) std::abort();
        for (QChar c : w.Txt)
            if (c.unicode() < 32) std::abort();
        lists[size_t(w.Col - 1)] << w.Txt;
    }
    // Saved and read again as plain text: the same lists. (Characters the
    // code page maps to others are the codec's affair, not the format's.)
    const QString saved = WordFile_Text(lists);
    if (saved.isEmpty()) return 0;   // an empty file is refused as empty
    for (QChar c : saved)
        if (c.unicode() > 127) return 0;
    if (saved.trimmed().startsWith(QLatin1String("{\\rtf"))) return 0;
    const auto again = WordFile_Decode(WordFile_Encode(saved, false));
    if (!again) std::abort();
    std::array<QStringList, 3> back;
    for (const FileWord& w : Words_FromText(*again, 0)) back[size_t(w.Col - 1)] << w.Txt;
    if (back != lists) std::abort();
    return 0;
}

/*
 * Opens roster files by kind and reads text rosters. RosterKind_Of picks the kind from the path's
 * last three characters. RosterSource_Open reads a text file whole into a TextSource and hands
 * sheets and databases to their own readers. The error helpers show any failure except a reading
 * the user stopped. A TextSource splits its text into lines once, returns one line's
 * comma-separated fields per Next call, and restarts from the first line after each Start.
 */
#include "entries/import/RosterSource.h"

#include "entries/import/DatabaseSources.h"
#include "platform/FileErrors.h"
#include "platform/Prompts.h"
#include "platform/ReaderProcess.h"
#include "platform/TextDecode.h"

const QString RosterOpenFailedMessage = QStringLiteral("ファイルをオープンできません\n処理を中止します");

bool RosterError_Stopped(const QString& error)
{
    return error == ReaderStoppedMessage;
}

void RosterError_Show(const QString& error)
{
    // An empty error shows the general open-failure message.
    if (!RosterError_Stopped(error)) UI().MsgBox(error.isEmpty() ? RosterOpenFailedMessage : error);
}
const QString RosterTextUnreadableMessage = QStringLiteral("名簿のファイルを読み込めませんでした。処理を中止します。");

RosterKind RosterKind_Of(const QString& path)
{
    // Only the last three letters count, in any case: "a.TXT" is Text, while a ".xlsx" name ends
    // in "lsx" and gets None.
    const QString tail = path.right(3).toLower();
    if (tail == QLatin1String("txt") || tail == QLatin1String("csv")) return RosterKind::Text;
    if (tail == QLatin1String("xls")) return RosterKind::Excel;
    if (tail == QLatin1String("mdb") || tail == QLatin1String("mde")) return RosterKind::Access;
    return RosterKind::None;
}

QStringList RosterText_Lines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // If any CR appears, CR ends the lines and an LF right after it is skipped; otherwise LF ends
    // them. A final line end adds no empty line, so "a\r\nb\r\n" gives "a" and "b".
    const QChar end = text.contains(QChar(13)) ? QChar(13) : QChar(10);
    for (qsizetype i = 0; i < n; ++i) {
        if (text.at(i) != end) continue;
        lines << text.mid(start, i - start);
        if (i + 1 < n && text.at(i + 1) == QChar(10)) ++i;
        start = i + 1;
    }
    if (start < n) lines << text.mid(start);
    return lines;
}

QStringList RosterText_Fields(QString line)
{
    // All quotes are dropped before splitting, so a comma inside quotes still splits the field; an
    // empty line gives no fields.
    line.remove(QLatin1Char('"'));
    if (line.isEmpty()) return {};
    return line.split(QLatin1Char(','));
}

namespace {

class TextSource : public RosterSource {
public:
    explicit TextSource(const QString& text) : lines_(RosterText_Lines(text)) {}
    QStringList Tables() const override { return {}; }
    // A text has no tables or field names, so the table name is ignored and the reading restarts
    // from its first line.
    bool Start(const QString&, QStringList* fieldNames, QString&) override
    {
        if (fieldNames) fieldNames->clear();
        next_ = 0;
        return true;
    }
    bool Next(SourceRow& row) override
    {
        if (next_ >= lines_.size()) return false;
        const QStringList fields = RosterText_Fields(lines_.at(next_++));
        row.assign(fields.begin(), fields.end());
        return true;
    }

private:
    QStringList lines_;
    qsizetype next_ = 0;
};

}   // namespace

std::unique_ptr<RosterSource> RosterSource_Text(const QString& text)
{
    return std::make_unique<TextSource>(text);
}

std::unique_ptr<RosterSource> RosterSource_Open(RosterKind kind, const QString& path, QString& error)
{
    error.clear();
    switch (kind) {
    case RosterKind::Text: {
        QString reason;
        const std::optional<QString> text = Text_ReadFile(path, reason);
        if (!text) {
            error = File_Message(RosterTextUnreadableMessage, path, reason);
            return nullptr;
        }
        return RosterSource_Text(*text);
    }
    case RosterKind::Excel: return RosterSource_Excel(path, error);
    case RosterKind::Access: return RosterSource_Access(path, error);
    case RosterKind::None: break;
    }
    error = RosterOpenFailedMessage;
    return nullptr;
}

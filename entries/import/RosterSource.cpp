#include "entries/import/RosterSource.h"

#include "entries/import/DatabaseSources.h"
#include "platform/Codec932.h"

#include <QFile>

const QString RosterOpenFailedMessage = QStringLiteral("ファイルをオープンできません\n処理を中止します");

RosterKind RosterKind_Of(const QString& path)
{
    const QString tail = path.right(3).toLower();
    if (tail == QLatin1String("txt") || tail == QLatin1String("csv")) return RosterKind::Text;
    if (tail == QLatin1String("xls")) return RosterKind::Excel;
    if (tail == QLatin1String("mdb") || tail == QLatin1String("mde")) return RosterKind::Access;
    return RosterKind::None;
}

QStringList RosterText_Lines(const QByteArray& bytes)
{
    const QString text = cp932::Decode(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text.at(i) != QChar(13)) continue;
        lines << text.mid(start, i - start);
        if (i + 1 < n && text.at(i + 1) == QChar(10)) ++i;
        start = i + 1;
    }
    if (start < n) lines << text.mid(start);
    return lines;
}

QStringList RosterText_Fields(QString line)
{
    line.remove(QLatin1Char('"'));
    if (line.isEmpty()) return {};
    return line.split(QLatin1Char(','));
}

namespace {

class TextSource : public RosterSource {
public:
    explicit TextSource(const QByteArray& bytes) : lines_(RosterText_Lines(bytes)) {}
    QStringList Tables() const override { return {}; }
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

} // namespace

std::unique_ptr<RosterSource> RosterSource_Text(const QByteArray& bytes) { return std::make_unique<TextSource>(bytes); }

std::unique_ptr<RosterSource> RosterSource_Open(RosterKind kind, const QString& path, QString& error)
{
    error.clear();
    switch (kind) {
    case RosterKind::Text: {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            error = QString::number(int(f.error())) + QLatin1Char(' ') + f.errorString() + QStringLiteral(" 処理を中止します");
            return nullptr;
        }
        const QByteArray bytes = f.readAll();
        if (f.error() != QFileDevice::NoError) {
            error = QString::number(int(f.error())) + QLatin1Char(' ') + f.errorString() + QStringLiteral(" 処理を中止します");
            return nullptr;
        }
        return RosterSource_Text(bytes);
    }
    case RosterKind::Excel: return RosterSource_Excel(path, error);
    case RosterKind::Access: return RosterSource_Access(path, error);
    case RosterKind::None: break;
    }
    error = RosterOpenFailedMessage;
    return nullptr;
}

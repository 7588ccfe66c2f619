#include "entries/import/DatabaseSources.h"

#include "platform/MdbReader.h"
#include "platform/ReaderProcess.h"
#include "platform/XlsReader.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// The last answers of the reader program, so that listing, previewing and
// importing one file read it once (a workbook: every sheet at once; a
// database: its tables, then each table read). An answer is used again only
// while the file keeps its size and time of change.
struct Kept {
    ReaderKind Kind = ReaderKind::Xls;
    QString Path;
    std::optional<QString> Table;
    qint64 Size = -1;
    QDateTime Changed;
    std::shared_ptr<const ReaderAnswer> Answer;
};
std::vector<Kept> kept;

// The answer for a file, read afresh unless kept; null with error set when
// the reader failed or refused the file.
std::shared_ptr<const ReaderAnswer> answerFor(
    ReaderKind kind, const QString& path, const std::optional<QString>& table, QString& error)
{
    const QFileInfo info(path);
    const qint64 size = info.size();
    const QDateTime changed = info.lastModified();
    for (const Kept& k : kept)
        if (k.Kind == kind && k.Path == path && k.Table == table && k.Size == size && k.Changed == changed)
            return k.Answer;
    const ReaderResult r = Reader_Run(kind, path, table);
    if (r.Failure != ReaderFailure::None) {
        error = r.Failure == ReaderFailure::Refused ? RosterOpenFailedMessage : r.Message;
        return nullptr;
    }
    // One file at a time is kept: its list and the tables read from it.
    std::erase_if(kept, [&](const Kept& k) { return k.Path != path || k.Size != size || k.Changed != changed; });
    if (kept.size() >= 4) kept.erase(kept.begin());
    kept.push_back(Kept{kind, path, table, size, changed, r.Answer});
    return r.Answer;
}

class ReaderSource : public RosterSource {
public:
    ReaderSource(ReaderKind kind, QString path, std::shared_ptr<const ReaderAnswer> list)
        : kind_(kind), path_(std::move(path)), list_(std::move(list))
    {}
    QStringList Tables() const override { return list_->Names; }
    bool Start(const QString& table, QStringList* fieldNames, QString& error) override
    {
        if (fieldNames) fieldNames->clear();
        rows_ = ReaderRows{};
        // A workbook's answer holds every sheet; a database's table is read on its own.
        data_ = kind_ == ReaderKind::Xls ? list_ : answerFor(kind_, path_, table, error);
        const ReaderTable* t = data_ ? data_->Find(table) : nullptr;
        if (!t) {
            if (error.isEmpty() || data_) error = RosterOpenFailedMessage;
            return false;
        }
        if (fieldNames) *fieldNames = t->Fields;
        rows_ = ReaderRows(*data_, *t);
        count_ = size_t(t->RowCount);
        return true;
    }
    bool Next(SourceRow& row) override { return rows_.Next(row); }
    size_t RowCountHint() const override { return count_; }

private:
    ReaderKind kind_;
    QString path_;
    std::shared_ptr<const ReaderAnswer> list_, data_;
    ReaderRows rows_;
    size_t count_ = 0;
};

std::unique_ptr<RosterSource> open(ReaderKind kind, const QString& path, QString& error)
{
    std::shared_ptr<const ReaderAnswer> list = answerFor(kind, path, std::nullopt, error);
    if (!list) return nullptr;
    return std::make_unique<ReaderSource>(kind, path, std::move(list));
}

}   // namespace

std::unique_ptr<RosterSource> RosterSource_Excel(const QString& path, QString& error)
{
    if (!XlsWorkbook::Available()) {
        error = QStringLiteral("この版ではExcelファイル(.xls)を読み込めません");
        return nullptr;
    }
    return open(ReaderKind::Xls, path, error);
}

std::unique_ptr<RosterSource> RosterSource_Access(const QString& path, QString& error)
{
    if (!MdbDatabase::Available()) {
        error = QStringLiteral("この版ではAccessファイル(.mdb,.mde)を読み込めません");
        return nullptr;
    }
    return open(ReaderKind::Mdb, path, error);
}

#include "entries/import/DatabaseSources.h"

#include "platform/MdbReader.h"
#include "platform/XlsReader.h"

namespace {

class ExcelSource : public RosterSource {
public:
    XlsWorkbook Book;
    QStringList Tables() const override { return Book.SheetNames(); }
    bool Start(const QString& table, QStringList* fieldNames, QString& error) override
    {
        if (fieldNames) fieldNames->clear();
        next_ = rows_ = cols_ = 0;
        if (!Book.Select(int(Book.SheetNames().indexOf(table)), rows_, cols_)) {
            error = RosterOpenFailedMessage;
            return false;
        }
        return true;
    }
    bool Next(SourceRow& row) override
    {
        if (next_ >= rows_) return false;
        row.assign(cols_, std::nullopt);
        for (unsigned c = 0; c < cols_; ++c) row[c] = Book.Cell(next_, c);
        ++next_;
        return true;
    }
    size_t RowCountHint() const override { return rows_; }

private:
    unsigned next_ = 0, rows_ = 0, cols_ = 0;
};

class AccessSource : public RosterSource {
public:
    MdbDatabase Db;
    QStringList Tables() const override { return Db.Tables(); }
    bool Start(const QString& table, QStringList* fieldNames, QString& error) override
    {
        QStringList names;
        if (!Db.Start(table, names)) {
            error = RosterOpenFailedMessage;
            return false;
        }
        if (fieldNames) *fieldNames = names;
        return true;
    }
    bool Next(SourceRow& row) override { return Db.Next(row); }
};

} // namespace

std::unique_ptr<RosterSource> RosterSource_Excel(const QString& path, QString& error)
{
    if (!XlsWorkbook::Available()) {
        error = QStringLiteral("この版ではExcelファイル(.xls)を読み込めません");
        return nullptr;
    }
    auto src = std::make_unique<ExcelSource>();
    if (!src->Book.Open(path)) {
        error = RosterOpenFailedMessage;
        return nullptr;
    }
    return src;
}

std::unique_ptr<RosterSource> RosterSource_Access(const QString& path, QString& error)
{
    if (!MdbDatabase::Available()) {
        error = QStringLiteral("この版ではAccessファイル(.mdb,.mde)を読み込めません");
        return nullptr;
    }
    auto src = std::make_unique<AccessSource>();
    if (!src->Db.Open(path)) {
        error = RosterOpenFailedMessage;
        return nullptr;
    }
    return src;
}

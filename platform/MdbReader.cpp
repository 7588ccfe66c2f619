#include "platform/MdbReader.h"

#include <QFile>

#include <cstdio>

#ifdef QX_HAVE_MDB
#include <mdbtools.h>
#endif

MdbDatabase::MdbDatabase() = default;
MdbDatabase::~MdbDatabase()
{
    Close();
}

#ifdef QX_HAVE_MDB

namespace {

MdbHandle* H(void* p)
{
    return static_cast<MdbHandle*>(p);
}
MdbTableDef* T(void* p)
{
    return static_cast<MdbTableDef*>(p);
}

// libmdb walks a table's data pages through its usage map without checking
// it: a damaged file can leave the map missing or shorter than its five-byte
// head, and the walk then reads through a null or short buffer. A table whose
// map is unfit is refused before any of its rows are fetched.
bool usageMapFit(const MdbTableDef* t)
{
    return t && t->usage_map && t->map_sz >= 5;
}

// The catalog is the system table on page 2; libmdb reads it the same way, so
// its map is checked first.
bool catalogFit(MdbHandle* mdb)
{
    MdbCatalogEntry entry{};
    entry.mdb = mdb;
    entry.object_type = MDB_TABLE;
    entry.table_pg = 2;
    std::snprintf(entry.object_name, sizeof entry.object_name, "%s", "MSysObjects");
    MdbTableDef* t = mdb_read_table(&entry);
    const bool fit = usageMapFit(t);
    if (t) mdb_free_tabledef(t);
    return fit;
}

// libmdb reads version-3 files of the Japanese code page as SHIFT-JIS, which
// lacks ①, Ⅰ and ～; CP932 holds them.
void useCp932()
{
    if (qEnvironmentVariableIsEmpty("MDB_JET3_CHARSET")) qputenv("MDB_JET3_CHARSET", "CP932");
}

}   // namespace

bool MdbDatabase::Available()
{
    return true;
}

bool MdbDatabase::Open(const QString& path, QString* error)
{
    Close();
    useCp932();
    const QByteArray name = QFile::encodeName(path);
    mdb_ = mdb_open(name.constData(), MDB_NOFLAGS);
    return afterOpen(error);
}

bool MdbDatabase::OpenBuffer(QByteArray& bytes, QString* error)
{
    Close();
    useCp932();
    mdb_ = mdb_open_buffer(bytes.data(), size_t(bytes.size()), MDB_NOFLAGS);
    return afterOpen(error);
}

bool MdbDatabase::afterOpen(QString* error)
{
    if (!mdb_) {
        if (error) *error = QStringLiteral("database not readable");
        return false;
    }
    mdb_set_date_fmt(H(mdb_), "%Y/%m/%d");
    GPtrArray* catalog = catalogFit(H(mdb_)) ? mdb_read_catalog(H(mdb_), MDB_TABLE) : nullptr;
    if (!catalog) {
        Close();
        if (error) *error = QStringLiteral("database catalog not readable");
        return false;
    }
    for (guint i = 0; i < catalog->len; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(catalog, i));
        if (e && e->object_type == MDB_TABLE && e->flags == 0) tables_ << QString::fromUtf8(e->object_name);
    }
    return true;
}

void MdbDatabase::endTable()
{
    if (table_) mdb_free_tabledef(T(table_));
    table_ = nullptr;
    bound_.clear();
    lens_.clear();
}

void MdbDatabase::Close()
{
    endTable();
    if (mdb_) mdb_close(H(mdb_));
    mdb_ = nullptr;
    tables_.clear();
}

bool MdbDatabase::Start(const QString& table, QStringList& fields)
{
    endTable();
    fields.clear();
    if (!mdb_ || !tables_.contains(table)) return false;
    QByteArray name = table.toUtf8();
    MdbTableDef* t = mdb_read_table_by_name(H(mdb_), name.data(), MDB_TABLE);
    if (!t) return false;
    table_ = t;
    if (!usageMapFit(t)) {
        endTable();
        return false;
    }
    if (!mdb_read_columns(t)) {
        endTable();
        return false;
    }
    mdb_rewind_table(t);
    const unsigned n = t->num_cols;
    bound_.assign(n, std::vector<char>(MDB_BIND_SIZE + 1, 0));
    lens_.assign(n, 0);
    for (unsigned i = 0; i < n; ++i) {
        auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
        fields << QString::fromUtf8(col->name);
        mdb_bind_column(t, int(i) + 1, bound_[i].data(), &lens_[i]);
    }
    return true;
}

bool MdbDatabase::Next(std::vector<std::optional<QString>>& row)
{
    row.clear();
    if (!table_ || !mdb_fetch_row(T(table_))) return false;
    for (size_t i = 0; i < bound_.size(); ++i) {
        if (lens_[i] <= 0) {
            row.emplace_back(std::nullopt);
            continue;
        }
        const int len = std::min(lens_[i], int(MDB_BIND_SIZE));
        row.emplace_back(QString::fromUtf8(bound_[i].data(), len));
    }
    return true;
}

#else

bool MdbDatabase::Available()
{
    return false;
}
bool MdbDatabase::Open(const QString&, QString* error)
{
    if (error) *error = QStringLiteral("built without the database reader (libmdb)");
    return false;
}
bool MdbDatabase::OpenBuffer(QByteArray&, QString* error)
{
    return Open(QString(), error);
}
bool MdbDatabase::afterOpen(QString*)
{
    return false;
}
void MdbDatabase::endTable() {}
void MdbDatabase::Close() {}
bool MdbDatabase::Start(const QString&, QStringList& fields)
{
    fields.clear();
    return false;
}
bool MdbDatabase::Next(std::vector<std::optional<QString>>& row)
{
    row.clear();
    return false;
}

#endif

// Test helper: a roster source held in memory (sheets or tables by name,
// rows of values with nulls), standing in for a workbook or a database.
#pragma once

#include "entries/import/RosterSource.h"

#include <map>

struct MemoryTable {
    QStringList FieldNames;
    std::vector<SourceRow> Rows;
};

class MemorySource : public RosterSource {
public:
    explicit MemorySource(std::vector<std::pair<QString, MemoryTable>> tables) : tables_(std::move(tables)) {}
    QStringList Tables() const override
    {
        QStringList out;
        for (const auto& t : tables_) out << t.first;
        return out;
    }
    bool Start(const QString& table, QStringList* fieldNames, QString& error) override
    {
        for (const auto& t : tables_)
            if (t.first == table) {
                cur_ = &t.second;
                next_ = 0;
                if (fieldNames) *fieldNames = t.second.FieldNames;
                return true;
            }
        error = QStringLiteral("no table");
        return false;
    }
    bool Next(SourceRow& row) override
    {
        if (!cur_ || next_ >= cur_->Rows.size()) return false;
        row = cur_->Rows[next_++];
        return true;
    }

private:
    std::vector<std::pair<QString, MemoryTable>> tables_;
    const MemoryTable* cur_ = nullptr;
    size_t next_ = 0;
};

// A database query as a report dataset. The query is opened, linked to its
// master (Query::setMasterSource) and closed by its owner; the report only
// walks it. A detail query reopens itself when its master moves, so a
// sub-detail band over it lists the master's current children.
#pragma once

#include "kit/report/Dataset.h"

namespace kit::db {
class Query;
}

namespace kit::report {

class QueryDataset : public ReportDataset {
public:
    explicit QueryDataset(kit::db::Query& query) : q_(query) {}

    kit::db::Query& query() const { return q_; }

    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override;
    QVariant value(const QString& field) const override;
    QString text(const QString& field) const override;

private:
    kit::db::Query& q_;
};

}  // namespace kit::report

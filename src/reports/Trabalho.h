// The rows a report writes into one user's work table (X_...): one
// prepared insert, the key COD1 from the table's generator, USUARIO the
// user, the other columns bound in the order they are named.
//
//     reports::LinhasDeTrabalho g(tr, "X_MOVITEMP1", {"DESCRICAO", "TOTAL_VISTA"}, usuario);
//     for (const auto& p : top) g.grava({p.descricao.left(60), p.total});
#pragma once

#include "kit/db/Db.h"

#include <QStringList>
#include <QVariantList>

namespace reports {

class LinhasDeTrabalho {
public:
    LinhasDeTrabalho(kit::db::Transaction& tr, const QString& tabela, const QStringList& colunas, int usuario);
    // One row: a value per column, in the columns' order.
    void grava(const QVariantList& valores);

private:
    kit::db::Query q_;
    QStringList colunas_;
};

}  // namespace reports

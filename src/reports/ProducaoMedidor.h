// The production orders one measurer took part in over a period, with the
// measurer's commission on each (PARAM.COMISSAO_MEDIDOR percent).
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace reports {

struct OrdemDoMedidor {
    QDateTime data;        // DATA_PRODUCAO
    int venda = 0;
    int sequencia = 0;
    QString descricao;
    double valor = 0;
    double comissao = 0;   // valor × rate / 100, unrounded
};

struct ProducaoDoMedidor {
    double taxa = 0;                   // the commission rate in percent; empty counts 0
    std::vector<OrdemDoMedidor> ordens;   // by sale, then sequence
    double totalValor = 0;
    double totalComissao = 0;
};

// The measurer is matched by the exact name the orders carry; both days whole.
ProducaoDoMedidor reuneProducaoDoMedidor(kit::db::Transaction& tr, const QString& medidor, const QDate& de,
                                         const QDate& ate);

}  // namespace reports

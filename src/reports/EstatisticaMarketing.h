// The sales documents of a period counted per marketing modality: the
// header's COLOCADOR text as it is written (letter case counts), quotes and
// orders alike, whether or not the modality is still registered.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Document.h"

#include <QDate>
#include <QString>

#include <vector>

namespace reports {

// One work row of X_MOVITEMP.
struct ModalidadeContada {
    QString modalidade;     // VENDEDOR and DESCRICAO
    int vendas = 0;         // N_VENDAS
    double percentual = 0;  // TOTAL_VISTA: share of all counted, in percent
};

struct Marketing {
    std::vector<ModalidadeContada> modalidades;   // by modality text
    int total = 0;                                // headers counted
};

// The headers of the period (both days whole) with a modality, counted.
Marketing contaModalidades(kit::db::Transaction& tr, const QDate& de, const QDate& ate);

// Replaces the user's X_MOVITEMP rows (caller's transaction) and reads them back.
void gravaMarketing(kit::db::Transaction& tr, int usuario, const Marketing& m);
Marketing leMarketing(kit::db::Transaction& tr, int usuario);

// One bar per modality, each its own colour, valued by its count.
kit::report::ChartData graficoMarketing(const Marketing& m);

}  // namespace reports

// What the depot produced in a period: square metres of stone worked and the
// services in linear metres, square metres and other units, read from the
// finished production orders or from the delivery orders (PARAM.ENTREGA
// says which), with one line per service product.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>

#include <vector>

namespace relatorio {
class Progresso;
}

namespace reports {

enum class FonteProducao { OrdensDeProducao, OrdensDeEntrega };

// Production orders while the setting compares below "1" as text (empty or
// "0"), delivery orders otherwise.
FonteProducao fonteDaProducao(const QString& entrega);

// A work row of X_MOVITEMP.
struct LinhaDeProducao {
    QString codProduto;
    QString descricao;
    QString linha;   // the product's line, or the item's kind
    QString um;
    double qtdeM2 = 0;   // stone work
    double qtde = 0;     // service work
};

// A work row of X_MOVITEMP2: one per product code of the service work.
struct ServicoProduzido {
    QString codProduto;
    QString descricao;
    double qtde = 0;
    QString um;   // of the last contribution
};

struct TotaisProducao {
    double m2 = 0;          // "Metragem Quadrada (M2):"
    double servicoML = 0;   // "Serviço (ML):"
    double servicoM2 = 0;   // "Serviço (M2):"
    double outras = 0;      // "Outras (UN, PC, CX,..):"
};

struct AnaliseProducao {
    std::vector<LinhaDeProducao> producao;
    std::vector<ServicoProduzido> servicos;   // in the order they were first met
    TotaisProducao totais;
};

// Both days whole. The gauge steps once per order read.
AnaliseProducao analisaProducao(kit::db::Transaction& tr, FonteProducao fonte, const QDate& de, const QDate& ate,
                                relatorio::Progresso* progresso = nullptr);

// Replaces the user's rows of X_MOVITEMP and X_MOVITEMP2 with the analysis
// and empties the user's X_MOVITEMP1 (caller's transaction).
void gravaAnaliseProducao(kit::db::Transaction& tr, int usuario, const AnaliseProducao& a);

// The user's service rows by description, as the window lists and prints them.
std::vector<ServicoProduzido> leServicosProduzidos(kit::db::Transaction& tr, int usuario);

// The description as the printout's line shows it: without a leading ".,",
// then at most 58 characters.
QString descricaoImpressa(const QString& descricao);

}  // namespace reports

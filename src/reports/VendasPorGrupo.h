// Sales per product group over a period: the order items summed per group
// (the user's X_MOVITEMP rows, which the bar chart draws) and the items
// each group's printout lists. Items belong to a group by its description.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"
#include "kit/report/Dataset.h"
#include "kit/report/Document.h"
#include "reports/Comissoes.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace reports {

// An order item (MOVIMENTO1 with TIPO "2") of the period.
struct ItemDoGrupo {
    QDateTime data;
    int pedido = 0;        // N_VENDAS
    QString descricao;
    double total = 0;      // TOTAL_VISTA (empty counts as 0)
    QString grupo;         // GRUPO: the group's description
};

// One work row: the sum of one group's items.
struct VendaDoGrupo {
    QString grupo;         // VENDEDOR of the row (30 characters of the label)
    double total = 0;      // COMISSAO_VISTA
    QString descricao;     // of the last item summed
    QDateTime data;        // of the last item summed
};

// The item type: everything, raw material ("1"), supplies ("2"), services ("3").
enum class TipoItem { Todos, MateriaPrima, Insumos, Servicos };

struct OpcoesVendasGrupo {
    QDate de, ate;                          // both days whole
    TipoItem tipo = TipoItem::Todos;
    std::optional<QString> soGrupo;         // the selected group's DESCRICAO
};

// The items of the period summed per group: one row per group, breaking on
// the full group text (the items are read in group order, walked once, none
// held).
struct SomasDoPeriodo {
    int itens = 0;                      // the items read
    std::vector<VendaDoGrupo> somas;
};
SomasDoPeriodo somaDoPeriodo(kit::db::Transaction& tr, const OpcoesVendasGrupo& o);

// Rewrites the user's X_MOVITEMP rows (caller's transaction) and reads them back.
void gravaVendasPorGrupo(kit::db::Transaction& tr, int usuario, const std::vector<VendaDoGrupo>& somas);
std::vector<VendaDoGrupo> leVendasPorGrupo(kit::db::Transaction& tr, int usuario);

// The sum of the rows.
double totalDeVendas(const std::vector<VendaDoGrupo>& somas);

// One bar per group, each its own colour, values "#,##0.####".
kit::report::ChartData graficoPorGrupo(const std::vector<VendaDoGrupo>& somas);

// What "Relatório Analítico de Vendas" lists.
struct DadosVendasGrupo {
    QString titulo;
    OpcoesVendasGrupo opcoes;            // whose items, read by ItensDoGrupo
    std::optional<QString> soCodigo;     // the one group listed, if so
    std::vector<Pessoa> grupos;          // GRUPOS by code (codigo, descricao)
    kit::report::ChartData grafico;      // the user's rows as last processed
};

// The items of the period under the group `grupos` (CODIGO, DESCRICAO)
// stands on when the printout reaches it, read from the database as the
// pages are laid out: one statement walks every group's items by group
// code, once, in the order the groups come; only the current item and the
// one before it are held, however many the period has. A group without
// items reads as one row without values, which prints as an empty item
// line. Fields: GRUPO, DATA, N_VENDAS, DESCRICAO, TOTAL_VISTA.
class ItensDoGrupo : public kit::report::LinhasPorMestre<ItemDoGrupo> {
public:
    ItensDoGrupo(kit::db::Transaction& tr, const DadosVendasGrupo& d, const kit::report::MemoryDataset& grupos);

private:
    ItemDoGrupo le(kit::db::Query& q) override;
    std::optional<ItemDoGrupo> semLinhas() const override;
    QVariant read(const QString& field, bool previous) const override;
};

// soCodigo: only the group of that code prints.
DadosVendasGrupo reuneVendasPorGrupo(kit::db::Transaction& tr, int usuario, const OpcoesVendasGrupo& o,
                                     const std::optional<QString>& soCodigo);

}  // namespace reports

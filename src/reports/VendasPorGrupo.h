// Sales per product group over a period: the order items summed per group
// (the user's X_MOVITEMP rows, which the bar chart draws) and the items
// each group's printout lists. Items belong to a group by its description;
// the printout lists every item the chart sums, so that both show the same
// groups with the same totals: an item whose group text names no registered
// group is listed under that text, and the items without any group text
// under kSemGrupo, both in the chart and in the printout.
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

// The heading, in the chart and in the printout, of the items without a
// group (a blank GRUPO).
extern const QString kSemGrupo;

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

// One bar per group, each its own colour, values "#,##0.####"; the bar of
// the items without a group is labelled kSemGrupo.
kit::report::ChartData graficoPorGrupo(const std::vector<VendaDoGrupo>& somas);

// A heading of the printout: a registered group (its code and description),
// or the text of items whose group is not registered (no code; kSemGrupo
// for the items without a group). `chave` ties the heading to its items.
struct GrupoDaListagem {
    QString codigo;
    QString descricao;
    QString chave;
};

// What "Relatório Analítico de Vendas" lists.
struct DadosVendasGrupo {
    QString titulo;
    OpcoesVendasGrupo opcoes;            // whose items, read by ItensDoGrupo
    std::optional<QString> soCodigo;     // the one group listed, if so
    // GRUPOS by code, then the unregistered group texts of the period's
    // items in text order, then the items without a group.
    std::vector<GrupoDaListagem> grupos;
    kit::report::ChartData grafico;      // the user's rows as last processed
};

// The items of the period under the heading `grupos` (CODIGO, DESCRICAO,
// CHAVE) stands on when the printout reaches it, read from the database as
// the pages are laid out: one statement walks every heading's items, once,
// in the order the headings come; only the current item and the one before
// it are held, however many the period has. A registered group's items are
// those whose group text is its description (of several groups of one
// description, the one of the lowest code). A heading without items reads
// as one row without values, which prints as an empty item line. Fields:
// GRUPO, DATA, N_VENDAS, DESCRICAO, TOTAL_VISTA.
class ItensDoGrupo : public kit::report::LinhasPorMestre<ItemDoGrupo> {
public:
    ItensDoGrupo(kit::db::Transaction& tr, const DadosVendasGrupo& d, const kit::report::MemoryDataset& grupos);

private:
    ItemDoGrupo le(kit::db::Query& q) override;
    std::optional<ItemDoGrupo> semLinhas() const override;
    QVariant read(const QString& field, bool previous) const override;
};

// soCodigo: only the group of that code prints (no unregistered heading).
DadosVendasGrupo reuneVendasPorGrupo(kit::db::Transaction& tr, int usuario, const OpcoesVendasGrupo& o,
                                     const std::optional<QString>& soCodigo);

}  // namespace reports

// Sales and commissions per seller over a period: the amount each seller
// sold (the user's X_MOVPRAZO1 rows, which the charts draw), the orders of
// the period (the user's X_MOVITEMP1 rows) and the commission rows that
// the commission printout lists per seller.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Document.h"
#include "kit/report/QueryDataset.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace reports {

// Whose sales the report groups: the seller's (VENDEDOR of the order,
// FUNCIONARIOS of sector "1", COMISSOES) or the architect's (ARQUITETO of
// the order, the ARQUITETO registry, COMIARQ).
enum class Quem { Vendedor, Arquiteto };

inline const QString kClienteNaoLocalizado = QStringLiteral("Cliente não localizado");

// An order (MOVIMENTO with TIPO "2") of the period.
struct PedidoVendido {
    int codigo = 0;
    QDateTime data;
    QString vendedor;   // the seller's (architect's) name as the order carries it
    // The client's name; when no client has that number, empty for the
    // seller's report, "Cliente não localizado" for the architect's.
    QString cliente;
    double valor = 0;
};

// The amount one seller sold: one X_MOVPRAZO1 row.
struct VendidoPorVendedor {
    QString vendedor;
    double total = 0;
};

// A seller (or architect) of the printouts' groups.
struct Pessoa {
    QString codigo;
    QString nome;
};

// A commission row of a seller.
struct LinhaComissao {
    QString codven;
    QDateTime data;
    QString nomcli;
    double valor = 0;       // COMISSAO_ARQ
    int cVenda = 0;         // the sale (architect's printout)
    QString arquiteto;      // ARQUITETO as the row carries it
    double valorParcela = 0;   // VALOR: the instalment's amount
};

// The orders of the period (both days whole), in key order.
std::vector<PedidoVendido> pedidosDoPeriodo(kit::db::Transaction& tr, const QDate& de, const QDate& ate,
                                            Quem quem = Quem::Vendedor);

// The amount per seller name, in name order; an order without a seller
// counts under an empty name.
std::vector<VendidoPorVendedor> vendidoPorVendedor(const std::vector<PedidoVendido>& pedidos);

// The chart of the amounts: one bar per seller, blue, values "#,##0.####".
kit::report::ChartData graficoDeVendas(const std::vector<VendidoPorVendedor>& vendidos);

// Rewrites the user's X_MOVPRAZO1 and X_MOVITEMP1 rows (caller's transaction).
// The architect's order rows keep the name in DESCRICAO and the client in
// DESCRICAO1, VENDEDOR empty.
void gravaVendas(kit::db::Transaction& tr, int usuario, const std::vector<VendidoPorVendedor>& vendidos,
                 const std::vector<PedidoVendido>& pedidos, Quem quem = Quem::Vendedor);
// The user's rows as stored, in key order.
std::vector<VendidoPorVendedor> leVendidos(kit::db::Transaction& tr, int usuario);
std::vector<PedidoVendido> lePedidos(kit::db::Transaction& tr, int usuario, Quem quem = Quem::Vendedor);

// The sellers (FUNCIONARIOS of sector "1") by name, or only the one whose
// code is given.
std::vector<Pessoa> vendedores(kit::db::Transaction& tr, const std::optional<QString>& soCodigo = std::nullopt);
// The architects (all of the registry) by name, or only the one given.
std::vector<Pessoa> arquitetos(kit::db::Transaction& tr, const std::optional<QString>& soCodigo = std::nullopt);

// What the commission printout lists.
struct OpcoesComissao {
    QDate de, ate;
    bool liquida = false;                  // by payment date; otherwise by commission date
    std::optional<QString> soVendedor;     // "Imprimir Somente o Funcionário Informado"
    Quem quem = Quem::Vendedor;
};

struct DadosComissao {
    OpcoesComissao opcoes;                 // whose rows and which, read by ComissoesDaPessoa
    QString titulo;                        // the page header's line
    bool semTitulo = false;                // the chart band is left out for one seller
    std::vector<Pessoa> vendedores;
    kit::report::ChartData grafico;
};

// Gathers what the commission printout shows above its rows: the heading,
// the persons and the chart. The rows themselves are read by
// ComissoesDaPessoa as the pages are laid out.
DadosComissao reuneComissoes(kit::db::Transaction& tr, int usuario, const OpcoesComissao& o);

// The commission rows of TIPO other than "0" whose date (or payment date)
// falls in the period, of one person, by date, read as the printout walks
// them (atual()): the printout of four years takes no more memory for its
// rows than that of a day. Each first() reads the rows of the person whose
// code (CODVEN) `pessoa` gives then.
class ComissoesDaPessoa : public kit::report::LinhasLidas<LinhaComissao> {
public:
    ComissoesDaPessoa(kit::db::Transaction& tr, const OpcoesComissao& o, std::function<QString()> pessoa);

private:
    void antesDeAbrir(kit::db::Query& q) override;
    LinhaComissao le(kit::db::Query& q) override;
    std::function<QString()> pessoa_;
};

// What the orders printout lists: the user's order rows by seller name,
// read by PedidosDaPessoa as the pages are laid out.
struct DadosPedidos {
    QString titulo;
    int usuario = 0;                       // whose order rows
    Quem quem = Quem::Vendedor;
    std::optional<QString> soVendedor;     // the one person listed, if so
    std::vector<Pessoa> vendedores;
    kit::report::ChartData grafico;
};

// The user's order rows (lePedidos) of the seller (architect) `pessoas`
// (CODIGO) stands on when the printout reaches him, read from the database
// as the pages are laid out: one statement walks every person's rows, by
// name and code as the persons come, once; only the current row and the one
// before it are held. Fields: VENDEDOR, DATA, CLIENTE, N_VENDAS, VALOR.
class PedidosDaPessoa : public kit::report::LinhasPorMestre<PedidoVendido> {
public:
    PedidosDaPessoa(kit::db::Transaction& tr, const DadosPedidos& d, const kit::report::MemoryDataset& pessoas);

private:
    PedidoVendido le(kit::db::Query& q) override;
    QVariant read(const QString& field, bool previous) const override;
};

DadosPedidos reunePedidos(kit::db::Transaction& tr, int usuario, const QDate& de, const QDate& ate,
                          const std::optional<QString>& soVendedor, Quem quem = Quem::Vendedor);

// The period as the titles print it.
QString textoData(const QDate& d);

}  // namespace reports

/*
 * Turns a period's orders into sales per seller or architect, keeps both lists as the user's work
 * rows, and gathers what the sales and commission printouts show. pedidosDoPeriodo reads the
 * orders, vendidoPorVendedor sums them and gravaVendas stores the two lists. reuneComissoes and
 * reunePedidos take their chart from those stored rows, so gravaVendas has to run first for the
 * period wanted. The printouts' rows are read later, as the pages are laid out: ComissoesDaPessoa
 * reads them from the commission tables, PedidosDaPessoa from the stored orders. Quem decides
 * which tables and columns serve.
 */
#include "reports/Comissoes.h"

#include "data/Comandos.h"
#include "reports/PaginaRelatorio.h"
#include "reports/Trabalho.h"
#include "sales/Recebiveis.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace reports {

namespace {

// Binds the half-open period that the statements here compare with >= :DE and < :ATE; a statement
// passed in must name both parameters.
void ligaPeriodo(kit::db::Query& q, const QDate& de, const QDate& ate)
{
    // The last day counts whole, whatever time the rows carry.
    q.setParam("DE", de.startOfDay());
    // For a period from the 1st to the 31st this is midnight of the next month's 1st, so a row of
    // the 31st at 23:59 is in and one at that midnight is out.
    q.setParam("ATE", ate.addDays(1).startOfDay());
}

}  // namespace

QString textoData(const QDate& d) { return d.toString("dd/MM/yyyy"); }

// A client code such as "007" is cast to 7, but 7 written out is "7", so it finds no client. A
// code of more than nine digits becomes null before the cast, which keeps it within the integer
// range.
std::vector<PedidoVendido> pedidosDoPeriodo(kit::db::Transaction& tr, const QDate& de, const QDate& ate, Quem quem)
{
    const bool arquiteto = quem == Quem::Arquiteto;
    kit::db::Query q(tr.database(), &tr);
    // The client whose number, written out, is the order's code; a code
    // that is no number finds no client. The code is also turned into a
    // number, when it is one, so that the client is reached by its key: the
    // text comparison alone read the whole client table for every order.
    q.setSql(QStringLiteral("select m.CODIGO, m.DATA, m.%1 as VENDEDOR, m.VALOR, "
             "(select first 1 c.CLI_NOME from CLIENTES c where c.CLI_NUMERO = iif(trim(m.CODCLI) similar to "
             "'[-]?[0-9]{1,9}', cast(trim(m.CODCLI) as integer), null) and cast(c.CLI_NUMERO as varchar(20)) = "
             "trim(m.CODCLI)) as CLI_NOME from MOVIMENTO m where m.DATA >= :DE and m.DATA < :ATE and m.TIPO = :TIPO "
             "and %2 order by m.CODIGO")
                 .arg(arquiteto ? "ARQUITETO" : "VENDEDOR", sales::vendaComTermos(QStringLiteral("m"))));
    ligaPeriodo(q, de, ate);
    q.setParam("TIPO", QStringLiteral("2"));
    // Walked once: only the list below holds the orders.
    q.setUnidirectional(true);
    q.open();
    std::vector<PedidoVendido> pedidos;
    for (q.first(); !q.eof(); q.next()) {
        // Null when no client matched, and also when the client found has no name. The architect's
        // report puts the fixed text in its place, the seller's keeps what the field gives as
        // text.
        kit::db::Field& cliente = q.fieldByName("CLI_NOME");
        pedidos.push_back({q.fieldByName("CODIGO").asInt(), q.fieldByName("DATA").asDateTime(),
                           q.fieldByName("VENDEDOR").asString(),
                           arquiteto && cliente.isNull() ? kClienteNaoLocalizado : cliente.asString(),
                           q.fieldByName("VALOR").asDouble()});
    }
    return pedidos;
}

// Names are keyed exactly as the orders carry them, so two spellings of one name make two entries.
// Orders of 100 for Ana, 50 for Bia and 25 for Ana give Ana 125 and Bia 50; the map's key order is
// the order of the result.
std::vector<VendidoPorVendedor> vendidoPorVendedor(const std::vector<PedidoVendido>& pedidos)
{
    std::map<QString, double> soma;
    for (const PedidoVendido& p : pedidos) soma[p.vendedor] += p.valor;
    std::vector<VendidoPorVendedor> vendidos;
    for (const auto& [nome, total] : soma) vendidos.push_back({nome, total});
    return vendidos;
}

// Categories and values are filled in step, one of each per person, because a bar finds its name
// by position. An empty list returns before any series is added.
kit::report::ChartData graficoDeVendas(const std::vector<VendidoPorVendedor>& vendidos)
{
    kit::report::ChartData c;
    c.legend = false;
    c.valueFormat = QStringLiteral("#,##0.####");
    if (vendidos.empty()) return c;
    kit::report::ChartSeries s;
    s.kind = kit::report::ChartSeries::Kind::Bar;
    s.colourEachBar = true;
    for (const auto& v : vendidos) {
        c.categories << v.vendedor;
        s.values.push_back(v.total);
    }
    c.series.push_back(s);
    return c;
}

// The user's old rows go before the new ones are written, so a second run replaces the first
// instead of adding to it. Both deletes and inserts belong to the caller's transaction and stand
// or fall together.
void gravaVendas(kit::db::Transaction& tr, int usuario, const std::vector<VendidoPorVendedor>& vendidos,
                 const std::vector<PedidoVendido>& pedidos, Quem quem)
{
    const bool arquiteto = quem == Quem::Arquiteto;
    // Only the seller's run also clears the rows that carry no user, in three tables; the
    // architect's run leaves them.
    if (!arquiteto)
        for (const char* tabela : {"X_MOVITEMP", "X_MOVITEMP1", "X_MOVPRAZO1"})
            data::executa(tr, QStringLiteral("delete from %1 where USUARIO is null").arg(tabela), {});
    data::executa(tr, "delete from X_MOVITEMP1 where USUARIO = :U", {{"U", usuario}});
    data::executa(tr, "delete from X_MOVPRAZO1 where USUARIO = :U", {{"U", usuario}});
    LinhasDeTrabalho v(tr, "X_MOVPRAZO1", {"VENDEDOR", "TOTAL_VISTA"}, usuario);
    // The name is cut to the same length here as in the order rows below, 30 characters for a
    // seller and 60 for an architect, so both tables hold the same text for one person.
    for (const auto& x : vendidos) v.grava({x.vendedor.left(arquiteto ? 60 : 30), x.total});
    // The architect's name goes where the seller's client goes, the client
    // beside it.
    LinhasDeTrabalho p(tr, "X_MOVITEMP1",
                       arquiteto ? QStringList{"DESCRICAO", "DESCRICAO1", "N_VENDAS", "DATA", "TOTAL_VISTA"}
                                 : QStringList{"DESCRICAO", "N_VENDAS", "DATA", "VENDEDOR", "TOTAL_VISTA"},
                       usuario);
    for (const auto& x : pedidos) {
        // Hides the parameter of the same name: inside this loop quem is the person's name, and
        // arquiteto, taken at the top, tells the two cases apart.
        const QVariant quem = x.vendedor.left(arquiteto ? 60 : 30);
        const QVariant cliente = x.cliente.left(60);
        // The values go by position, so each list must keep the order of the columns named for its
        // case when p was made.
        p.grava(arquiteto ? QVariantList{quem, cliente, x.codigo, x.data, x.valor}
                          : QVariantList{cliente, x.codigo, x.data, quem, x.valor});
    }
}

// Feeds the charts of both printouts. The rows carry no period, so the chart shows whatever
// gravaVendas last stored for this user.
std::vector<VendidoPorVendedor> leVendidos(kit::db::Transaction& tr, int usuario)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select VENDEDOR, TOTAL_VISTA from X_MOVPRAZO1 where USUARIO = :U order by COD1");
    q.setParam("U", usuario);
    q.open();
    std::vector<VendidoPorVendedor> r;
    for (q.first(); !q.eof(); q.next())
        r.push_back({q.fieldByName("VENDEDOR").asString(), q.fieldByName("TOTAL_VISTA").asDouble()});
    return r;
}

namespace {

// The persons of the printouts' groups as FROM and WHERE over alias P: the
// sellers (FUNCIONARIOS of sector "1") or the architects (the whole
// registry), or only the one whose code is given; their name is P.<nome>.
struct Pessoas {
    // An empty condicao means no filter. It holds the bare condition, and the caller puts " where
    // " or " and " before it as its statement needs.
    QString tabela, nome, condicao;
};

// A given code replaces the sector filter, so a seller outside sector "1" is still found by his
// code. The code is compared as text, so one that is no number finds nobody instead of failing the
// conversion.
Pessoas pessoasDe(Quem quem, bool umSo)
{
    const bool arquiteto = quem == Quem::Arquiteto;
    Pessoas r{arquiteto ? QStringLiteral("ARQUITETO") : QStringLiteral("FUNCIONARIOS"),
              arquiteto ? QStringLiteral("DESCRICAO") : QStringLiteral("NOME"), {}};
    if (umSo)
        r.condicao = QStringLiteral("cast(P.CODIGO as varchar(20)) = :C");
    else if (!arquiteto)
        r.condicao = QStringLiteral("P.SETOR = :S");
    return r;
}

// Must follow the same cases as pessoasDe, and be given the same person kind and code: :C for one
// person, :S for all sellers, and nothing for all architects, whose statement has no parameter of
// its own.
void ligaPessoas(kit::db::Query& q, Quem quem, const std::optional<QString>& soCodigo)
{
    if (soCodigo)
        q.setParam("C", soCodigo->trimmed());
    else if (quem != Quem::Arquiteto)
        q.setParam("S", QStringLiteral("1"));
}

// By name, then code: the order the printouts' persons and their rows share.
std::vector<Pessoa> lePessoas(kit::db::Transaction& tr, Quem quem, const std::optional<QString>& soCodigo)
{
    // The statement's two columns are read by position below, since the name column is called
    // differently in the two tables.
    const Pessoas p = pessoasDe(quem, soCodigo.has_value());
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("select P.CODIGO, P.%1 from %2 P%3 order by P.%1, P.CODIGO")
                 .arg(p.nome, p.tabela, p.condicao.isEmpty() ? QString() : QStringLiteral(" where ") + p.condicao));
    ligaPessoas(q, quem, soCodigo);
    q.open();
    std::vector<Pessoa> r;
    for (q.first(); !q.eof(); q.next()) r.push_back({q.field(0).asString(), q.field(1).asString()});
    return r;
}

// Shared by lePedidos and PedidosDaPessoa. Their statements must give the person as VENDEDOR and
// the client as DESCRICAO, whichever columns of X_MOVITEMP1 hold them.
PedidoVendido lePedido(kit::db::Query& q)
{
    return {q.fieldByName("N_VENDAS").asInt(), q.fieldByName("DATA").asDateTime(),
            q.fieldByName("VENDEDOR").asString(), q.fieldByName("DESCRICAO").asString(),
            q.fieldByName("TOTAL_VISTA").asDouble()};
}

}  // namespace

std::vector<PedidoVendido> lePedidos(kit::db::Transaction& tr, int usuario, Quem quem)
{
    kit::db::Query q(tr.database(), &tr);
    // The architect's rows keep the person in DESCRICAO and the client in DESCRICAO1, so the
    // aliases bring them back to the names lePedido reads.
    q.setSql(quem == Quem::Arquiteto
                 ? "select N_VENDAS, DATA, DESCRICAO as VENDEDOR, DESCRICAO1 as DESCRICAO, TOTAL_VISTA from X_MOVITEMP1 "
                   "where USUARIO = :U order by COD1"
                 : "select N_VENDAS, DATA, VENDEDOR, DESCRICAO, TOTAL_VISTA from X_MOVITEMP1 where USUARIO = :U "
                   "order by COD1");
    q.setParam("U", usuario);
    q.open();
    std::vector<PedidoVendido> r;
    for (q.first(); !q.eof(); q.next()) r.push_back(lePedido(q));
    return r;
}

// The base class is given the two columns that pair persons with rows: CODIGO of the master
// dataset and P_CODIGO of this statement.
PedidosDaPessoa::PedidosDaPessoa(kit::db::Transaction& tr, const DadosPedidos& d,
                                 const kit::report::MemoryDataset& pessoas)
    : LinhasPorMestre(tr, pessoas, QStringLiteral("CODIGO"), QStringLiteral("P_CODIGO"))
{
    const bool arquiteto = d.quem == Quem::Arquiteto;
    const Pessoas p = pessoasDe(d.quem, d.soVendedor.has_value());
    const QString quem = arquiteto ? QStringLiteral("x.DESCRICAO") : QStringLiteral("x.VENDEDOR");
    // The rows drive the join, each finding its person by name (a person
    // of no name also takes the rows without one), so that they are read
    // once; they come by the persons' name and code, as the persons do.
    kit::db::Query& q = consulta();
    // Rows that match nobody are dropped by the test on P.CODIGO, and the filter on persons is
    // joined to it. A name shared by two persons brings its rows once under each code. The sort
    // has to stay the same as in lePessoas, name then code, because the rows are walked only once
    // alongside the persons; COD1 then keeps each person's rows in stored order.
    q.setSql(QStringLiteral("select x.N_VENDAS, x.DATA, %1 as VENDEDOR, %2 as DESCRICAO, x.TOTAL_VISTA, P.CODIGO as "
                             "P_CODIGO from X_MOVITEMP1 x left join %3 P on P.%4 = %5 or (coalesce(P.%4, '') = '' and "
                             "coalesce(%5, '') = '') where x.USUARIO = :U and P.CODIGO is not null%6 "
                             "order by P.%4, P.CODIGO, x.COD1")
                  .arg(quem, arquiteto ? QStringLiteral("x.DESCRICAO1") : QStringLiteral("x.DESCRICAO"), p.tabela,
                       p.nome, quem, p.condicao.isEmpty() ? QString() : QStringLiteral(" and ") + p.condicao));
    q.setParam("U", d.usuario);
    ligaPessoas(q, d.quem, d.soVendedor);
}

PedidoVendido PedidosDaPessoa::le(kit::db::Query& q) { return lePedido(q); }

// The names are the printout's, not the table's: CLIENTE and VALOR come from DESCRICAO and
// TOTAL_VISTA. The flag is ignored, and the values come from the row atual() gives.
QVariant PedidosDaPessoa::read(const QString& field, bool) const
{
    const PedidoVendido& p = atual();
    if (field == QLatin1String("VENDEDOR")) return p.vendedor;
    if (field == QLatin1String("DATA")) return dataOuNulo(p.data);
    if (field == QLatin1String("CLIENTE")) return p.cliente;
    if (field == QLatin1String("N_VENDAS")) return p.codigo;
    if (field == QLatin1String("VALOR")) return p.valor;
    // An unknown name throws, so a misspelt field stops the printout instead of printing blank.
    throw std::invalid_argument("no field " + field.toStdString());
}

std::vector<Pessoa> vendedores(kit::db::Transaction& tr, const std::optional<QString>& soCodigo)
{
    return lePessoas(tr, Quem::Vendedor, soCodigo);
}

std::vector<Pessoa> arquitetos(kit::db::Transaction& tr, const std::optional<QString>& soCodigo)
{
    return lePessoas(tr, Quem::Arquiteto, soCodigo);
}

// The rows are not read here; the options go along in the result so that ComissoesDaPessoa can be
// made from the same choice.
DadosComissao reuneComissoes(kit::db::Transaction& tr, int usuario, const OpcoesComissao& o)
{
    DadosComissao d;
    const bool arquiteto = o.quem == Quem::Arquiteto;
    // The architect is tested first, so his title is the same with or without liquida, although
    // liquida still changes the date his rows are chosen by.
    d.titulo = QString(arquiteto    ? "Analítico Por Arquiteto No Período de:  "
                       : o.liquida ? "Comissão Líquida Sobre Vendas no Período de:  "
                                   : "Comissão Bruta Sobre Vendas no Período de:  ") +
               textoData(o.de) + "    Até   " + textoData(o.ate);
    d.semTitulo = o.soVendedor.has_value();
    d.vendedores = arquiteto ? arquitetos(tr, o.soVendedor) : vendedores(tr, o.soVendedor);
    d.grafico = graficoDeVendas(leVendidos(tr, usuario));
    d.opcoes = o;
    return d;
}

// Everything but the person's code is bound once here; :C is left for antesDeAbrir, as it changes
// from person to person.
ComissoesDaPessoa::ComissoesDaPessoa(kit::db::Transaction& tr, const OpcoesComissao& o,
                                     std::function<QString()> pessoa)
    : LinhasLidas(tr), pessoa_(std::move(pessoa))
{
    // With liquida, a row without a payment date fails both comparisons and is left out.
    const QString data = o.liquida ? "DATA_PGTO" : "DATA";
    // One person's rows by his code and the period: the (CODVEN, DATA)
    // index reaches them without reading the other persons'.
    kit::db::Query& q = consulta();
    // The period may go by payment date, but the rows are sorted by DATA in both cases, with
    // CODIGO settling equal dates. A row whose TIPO is null also fails the test and is not listed.
    q.setSql(QStringLiteral("select CODVEN, DATA, NOMCLI, COMISSAO_ARQ, C_VENDA, ARQUITETO, VALOR from %2 "
                            "where CODVEN = :C and %1 >= :DE and %1 < :ATE and TIPO <> :T order by DATA, CODIGO")
                 .arg(data, o.quem == Quem::Arquiteto ? "COMIARQ" : "COMISSOES"));
    ligaPeriodo(q, o.de, o.ate);
    q.setParam("T", QStringLiteral("0"));
}

// Asks for the person at each opening, not when the object is made, so whatever pessoa_ refers to
// must live as long as this object.
void ComissoesDaPessoa::antesDeAbrir(kit::db::Query& q) { q.setParam("C", pessoa_().trimmed()); }

// The values fill LinhaComissao by position, so a field added or moved there has to be followed
// here.
LinhaComissao ComissoesDaPessoa::le(kit::db::Query& q)
{
    return {q.fieldByName("CODVEN").asString().trimmed(), q.fieldByName("DATA").asDateTime(),
            q.fieldByName("NOMCLI").asString(), q.fieldByName("COMISSAO_ARQ").asDouble(),
            q.fieldByName("C_VENDA").asInt(), q.fieldByName("ARQUITETO").asString(),
            q.fieldByName("VALOR").asDouble()};
}

// The two days go only into the title; the rows and the chart are those gravaVendas stored, so the
// same period has to be given to both. The person list and PedidosDaPessoa use the same kind and
// code, which keeps their persons alike.
DadosPedidos reunePedidos(kit::db::Transaction& tr, int usuario, const QDate& de, const QDate& ate,
                          const std::optional<QString>& soVendedor, Quem quem)
{
    DadosPedidos d;
    d.titulo = "Vendas no Período de: " + textoData(de) + "    Até   " + textoData(ate);
    d.vendedores = quem == Quem::Arquiteto ? arquitetos(tr, soVendedor) : vendedores(tr, soVendedor);
    d.usuario = usuario;
    d.quem = quem;
    d.soVendedor = soVendedor;
    d.grafico = graficoDeVendas(leVendidos(tr, usuario));
    return d;
}

}  // namespace reports

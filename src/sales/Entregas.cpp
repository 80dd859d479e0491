/*
 * Turns the marked items of a sales order into a delivery order. gravaEntrega drives it: it reads
 * the user's work rows, holds the order's header, writes the MOVENTREGA header, marks the chosen
 * items in MOVIMENTO1, copies them to MOVENTREGA1, makes the order final when nothing is pending
 * and empties the work rows. Everything happens in the caller's transaction, and some refusals are
 * thrown after rows were already written, so the caller has to roll back on an exception. The
 * smaller functions before it set the marks in the work rows and decide which items go out.
 */
#include "sales/Entregas.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"
#include "sales/Itens.h"

#include <QStringList>

#include <algorithm>
#include <stdexcept>

using data::executa;
using data::textoOuNulo;
using kit::db::Query;

namespace sales {

namespace {

// A work row carries its delivery state in tipoItem: delivered, marked for delivery, or blank. It
// is compared trimmed, so a padded blank counts as no mark.
bool entregue(const ItemTrabalho& i) { return i.tipoItem.trimmed() == kMarcaEntregue; }
bool marcado(const ItemTrabalho& i) { return i.tipoItem.trimmed() == kMarcaEntrega; }

// The text is cut to tamanho characters before it is bound; a shorter one goes whole.
QVariant texto(const QString& s, int tamanho) { return textoOuNulo(s.left(tamanho)); }

// Stored at the column's scale after the four decimals the values are kept with.
double escala(double v, int casas) { return kit::text::roundTo(kit::text::roundTo(v, 4), casas); }

struct Cliente {
    QString numero, nome, endereco, bairro, cidade, uf, telefone;
};

// A code that is not a number, or that no client has, gives a Cliente with all its texts empty.
// The delivery is not refused for that; its header is written with those empty texts.
Cliente leCliente(kit::db::Transaction& tr, const QString& codcli)
{
    Cliente c;
    bool ok = false;
    const int numero = codcli.trimmed().toInt(&ok);
    if (!ok) return c;
    Query q(tr.database(), &tr);
    q.setSql("select CLI_NUMERO, CLI_NOME, CLI_ENDERECO, CLI_NUM, CLI_BAIRRO, CLI_CIDADE, CLI_UF, CLI_TELEFONE "
             "from CLIENTES where CLI_NUMERO = :C");
    q.setParam("C", numero);
    q.open();
    if (q.eof()) return c;
    auto s = [&](const char* col) { return q.fieldByName(col).asString(); };
    c.numero = s("CLI_NUMERO");
    c.nome = s("CLI_NOME");
    // Street and number become one text: "Rua A" and "12" give "Rua A, N. 12".
    c.endereco = s("CLI_ENDERECO") + QStringLiteral(", N. ") + s("CLI_NUM");
    c.bairro = s("CLI_BAIRRO");
    c.cidade = s("CLI_CIDADE");
    c.uf = s("CLI_UF");
    c.telefone = s("CLI_TELEFONE");
    return c;
}

}  // namespace

bool temItensAEntregar(const std::vector<ItemTrabalho>& itens)
{
    // True as soon as one item is not delivered, marked or not. An empty list gives false.
    for (const ItemTrabalho& i : itens)
        if (!entregue(i)) return true;
    return false;
}

Alternancia alternaMarcaEntrega(const QString& marca, bool reentrega)
{
    const QString m = marca.trimmed();
    // A delivered item is left as it is, with the message, unless the user may deliver again. In
    // that case its mark is only cleared, so a second toggle is needed to mark it for delivery.
    if (m == kMarcaEntregue) {
        if (!reentrega) return {marca, kItemJaEntregue};
        return {QString(), QString()};
    }
    // Blank becomes marked; whatever other mark is there becomes blank.
    return {m.isEmpty() ? kMarcaEntrega : QString(), QString()};
}

bool gravaMarcaEntrega(kit::db::Transaction& tr, int usuario, int cod1, const QString& marca)
{
    // False means that this user has no work row with that COD1.
    return executa(tr, "update X_MOVITEMP set TIPO_ITEM = :M where COD1 = :C and USUARIO = :U",
                   {{"M", textoOuNulo(marca.left(1))}, {"C", cod1}, {"U", usuario}}) > 0;
}

int marcaTodosParaEntrega(kit::db::Transaction& tr, int usuario)
{
    // Only blank rows are touched, so delivered items keep their mark, and the count returned
    // leaves out rows that were marked before. The null test stands apart because comparing NULL
    // with '' is not true in SQL.
    return executa(tr,
                   "update X_MOVITEMP set TIPO_ITEM = 'X' where USUARIO = :U and (TIPO_ITEM is null or "
                   "TIPO_ITEM = '' or TIPO_ITEM = ' ')",
                   {{"U", usuario}});
}

EntregasDoPedido entregasDoPedido(kit::db::Transaction& tr, int pedido)
{
    Query q(tr.database(), &tr);
    q.setSql("select count(*), max(SEQUENCIA) from MOVENTREGA where N_VENDA = :P");
    q.setParam("P", pedido);
    q.open();
    EntregasDoPedido e;
    if (!q.eof()) {
        e.quantidade = q.field(0).asInt();
        // max over no rows is NULL, which becomes 0, so the first delivery order gets sequence 1.
        // The highest number is used and not the count: with sequences 1 and 3 stored, quantidade
        // is 2 and the next one is 4, which is not yet taken.
        e.ultimaSequencia = q.field(1).isNull() ? 0 : q.field(1).asInt();
    }
    return e;
}

EscolhaEntrega escolheItens(const std::vector<ItemTrabalho>& itens, const QString& parametroEntrega, bool semItens)
{
    // gravados get a row in the delivery order, marcados get the mark on the order's item, and
    // each of the gravados is also in marcados. Without items both lists stay empty.
    EscolhaEntrega e;
    if (semItens) return e;
    const QString p = parametroEntrega.trimmed();
    for (const ItemTrabalho& i : itens) {
        bool grava = false;
        // Take A marked, B unmarked and C marked with linha 4. Setting 1 writes A and B, since it
        // does not ask for a mark, and marks A, B and C. Setting 0 writes and marks A and C.
        // Another value, such as 9, writes no rows but still marks A and C.
        if (p == QLatin1String("1")) grava = i.linha.trimmed() != QLatin1String("4") && !entregue(i);
        else if (p == QLatin1String("0")) grava = marcado(i);
        if (grava) e.gravados.push_back(i);
        // Every item that goes out is marked; so is a chosen item the
        // settings write no row for.
        if (grava || marcado(i)) e.marcados.push_back(i);
    }
    return e;
}

double percentualDesconto(double desconto, double totalVendas)
{
    // A discount of 50 on sales of 400 gives 12.5. A total of zero gives 0 instead of a division
    // by zero.
    return totalVendas == 0 ? 0 : desconto / totalVendas * 100;
}

double precoUnitarioEntrega(const ItemTrabalho& i)
{
    // Items of linha 1 are priced by the square metre, the others by the piece: a total of 300
    // over 2.5 m2 gives 120. A quantity of zero gives a price of 0.
    const double divisor = i.linha.trimmed() == QLatin1String("1") ? i.qtdeM2 : i.qtde;
    return divisor == 0 ? 0 : i.totalVista / divisor;
}

namespace {

// The order's header row is held first: a second workstation delivering
// the same order waits here until this one ends, and then sees the items
// this one marked.
void seguraPedido(kit::db::Transaction& tr, const DadosEntrega& d)
{
    int pedidos = 0;
    data::reintenta(
        [&] {
            // Setting FINAL to itself changes no value but takes the row's lock until the
            // transaction ends. It also counts as a write of the header, so its record version
            // moves. The count is assigned inside the attempt, so a repeated attempt replaces it.
            pedidos = executa(tr, "update MOVIMENTO set FINAL = FINAL where CODIGO = :P and TIPO = '2'",
                              {{"P", d.pedido}});
        },
        [&](const kit::db::Error&) {
            return QStringLiteral("O pedido %1 está sendo entregue em outra estação.").arg(d.pedido);
        });
    // No row means that the code is gone or is no longer of TIPO 2, so there is no order to
    // deliver.
    if (pedidos == 0) throw PedidoMudouNaEntrega(kNaoEPedido);
}

QVariantMap cabecalhoDaEntrega(const DadosEntrega& d, const ResultadoEntrega& r, const Cliente& c)
{
    // N_VENDA points back to the order, while CODIGO is the delivery order's own number. MAODEOBRA
    // takes the discount as a percentage of the sales total. FINAL stays null unless this delivery
    // was declared the final one. Client data comes from the client's record as it is now, not
    // from the order.
    return {{"CODIGO", r.codigo},
            {"TIPO", "1"},
            {"CODCLI", texto(c.numero, 10)},
            {"NOMCLI", texto(c.nome, 60)},
            {"DATA", data::dataOuNula(d.hoje)},
            {"VENDEDOR", texto(d.vendedor, 30)},
            {"REP_COM", texto(d.vendedor, 40)},
            {"ARQUITETO", texto(d.arquiteto, 60)},
            {"COLOCADOR", texto(d.modalidade, 50)},
            {"ENTREGA", data::dataOuNula(d.previsao)},
            {"OBS", texto(d.obs, kTamanhoObs)},
            {"DESCONTO", d.desconto},
            {"MAODEOBRA", percentualDesconto(d.desconto, d.totalVendas)},
            {"IND_COMARQ", d.indComissaoArquiteto},
            {"COMISSAO_ARQ", 0.0},
            {"OBRA", texto(c.nome, 60)},
            {"ENDERECO", texto(c.numero.isEmpty() ? QString() : c.endereco, 70)},
            {"BAIRRO", texto(c.bairro, 30)},
            {"CIDADE", texto(c.cidade, 30)},
            {"UF", texto(c.uf, 2)},
            {"TELEFONE", texto(c.telefone, 30)},
            {"CT_ENTREGA", "0"},
            {"FINAL", d.entregaFinal ? QVariant(QStringLiteral("1")) : QVariant()},
            {"USUARIO", texto(d.nomeUsuario, 30)},
            {"N_VENDA", d.pedido},
            {"SEQUENCIA", r.sequencia},
            {"ORC_ORIGEM", r.orcOrigem}};
}

// Why an item chosen is no longer as the window loaded it, for the user:
// taken by another delivery order of the order or by a production order
// meanwhile (its mark turned "G" since the load), or otherwise changed or
// deleted.
enum class Causa { OutraEntrega, Producao, Alterado };

// Marked first, each only over the item as the window loaded it: one that
// another delivery order or a production order took meanwhile, or that was
// changed in anything the delivery order copies of it, is named and the
// whole delivery refused.
void marcaItens(kit::db::Transaction& tr, const DadosEntrega& d, const EscolhaEntrega& e, ResultadoEntrega& r)
{
    const QStringList& colunas = colunasComparadasNaEntrega();
    // The same columns for every item, so one statement of each kind serves
    // them all.
    QStringList comoCarregado;
    // Each condition compares a column with the value it had at load, bound as OLD_ plus the
    // column's name; poe fills these parameters.
    for (const QString& c : colunas) comoCarregado << kit::db::stillHolds(c, false);
    const QString doPedido = "I_VENDAS = :I and N_VENDAS = :P and " + comoCarregado.join(" and ");
    Query m(tr.database(), &tr);
    // Check and mark are a single statement, so no change can slip in between them. If one
    // compared column differs, no row is updated and the item goes on to the search for a cause.
    m.setSql("update MOVIMENTO1 set OS = 'G' where " + doPedido);
    Query igual(tr.database(), &tr);
    // The same test without a write, for items already delivered at load, which keep their mark.
    igual.setSql("select count(*) from MOVIMENTO1 where " + doPedido);
    Query v(tr.database(), &tr);
    // Asked only for an item that failed the test: its mark now, how many rows it has in delivery
    // orders of this order, and how many in production orders. This delivery's own rows would
    // count in ENTREGAS, so the marking has to come before gravaItensDaEntrega.
    v.setSql("select I.OS, "
             "(select count(*) from MOVENTREGA1 E join MOVENTREGA ME on ME.CODIGO = E.N_VENDAS "
             "where E.COD_ITEM = I.I_VENDAS and ME.N_VENDA = I.N_VENDAS) as ENTREGAS, "
             "(select count(*) from MOVIPRO1 R where R.N_ITEM = I.I_VENDAS) as ORDENS "
             "from MOVIMENTO1 I where I.N_VENDAS = :P and I.I_VENDAS = :I");
    auto poe = [&](Query& q, const ItemTrabalho& i, const QVariantMap& lido) {
        q.setParam("I", i.iVendas);
        q.setParam("P", d.pedido);
        for (const QString& c : colunas) {
            // Never from the item's key alone: a column not handed would
            // compare as empty and refuse an item that did not change.
            if (!lido.contains(c))
                throw std::invalid_argument("the loaded item's column was not given: " + c.toStdString());
            q.setParam("OLD_" + c, lido.value(c));
        }
    };
    // Refused items are gathered and reported together after the loop, so the user sees all of
    // them at once and not just the first.
    QStringList tomados, emProducao, alterados;
    int vistos = 0;
    for (const ItemTrabalho& i : e.marcados) {
        if (d.progresso) d.progresso(++vistos, static_cast<int>(e.marcados.size()), 0, 0);
        // An item missing from the loaded set has nothing to be compared with, so it goes straight
        // to the search for a cause.
        const auto lido = d.itensComoCarregados.find(i.iVendas);
        const bool carregado = lido != d.itensComoCarregados.end();
        const bool entregueAoCarregar =
            carregado && lido->second.value("OS").toString().trimmed() == kMarcaEntregue;
        if (carregado) {
            if (entregueAoCarregar) {
                // Delivered when loaded: it goes out again (a user who may
                // deliver again chose it) and stays so.
                poe(igual, i, lido->second);
                igual.open();
                const bool comoEstava = igual.field(0).asInt() > 0;
                igual.close();
                // Not counted in r.marcados, since nothing was written for it.
                if (comoEstava) continue;
            } else {
                int n = 0;
                poe(m, i, lido->second);
                data::reintenta(
                    [&] {
                        m.execSql();
                        n = m.rowsAffected();
                    },
                    [&](const kit::db::Error&) {
                        return QStringLiteral("O item %1 do pedido está sendo alterado em outra estação.")
                            .arg(i.iVendas);
                    });
                // With no row updated the item falls through to the query below, which finds out
                // why.
                if (n > 0) {
                    ++r.marcados;
                    continue;
                }
            }
        }
        // Not as loaded. A work row that no stored item stands for, then or
        // now, has nothing to mark.
        v.setParam("P", d.pedido);
        v.setParam("I", i.iVendas);
        v.open();
        const bool existe = !v.eof();
        Causa causa = Causa::Alterado;
        // Another document is blamed only if the item was not delivered at load and is now. A
        // delivery order goes before a production order when both hold the item; a mark with
        // neither behind it counts as a plain change.
        if (existe && !entregueAoCarregar && v.fieldByName("OS").asString().trimmed() == kMarcaEntregue) {
            if (v.fieldByName("ENTREGAS").asInt() > 0) causa = Causa::OutraEntrega;
            else if (v.fieldByName("ORDENS").asInt() > 0) causa = Causa::Producao;
        }
        v.close();
        // An item that was loaded but has since been deleted is refused as changed, and so is one
        // that is stored but was not among the loaded items, unless its mark points to another
        // cause.
        if (!existe && !carregado) continue;
        const QString linha = " - " + i.descricao;
        switch (causa) {
        case Causa::OutraEntrega: tomados << linha; break;
        case Causa::Producao: emProducao << linha; break;
        case Causa::Alterado: alterados << linha; break;
        }
    }
    QStringList recusa;
    if (!tomados.isEmpty()) recusa << kOutraEntrega << tomados;
    if (!emProducao.isEmpty()) recusa << kItensEmProducao << emProducao;
    if (!alterados.isEmpty()) recusa << kItensAlteradosEntrega << alterados;
    // Thrown when some items may already be marked in this transaction and the header is written;
    // the rollback undoes both.
    if (!recusa.isEmpty()) throw PedidoMudouNaEntrega(recusa.join("\n"));
}

QVariantMap itemDaEntrega(const DadosEntrega& d, const ResultadoEntrega& r, const ItemTrabalho& i)
{
    // N_VENDAS is the delivery order here, and COD_ITEM leads back to the order's item, which the
    // ENTREGAS count in marcaItens relies on. TIPO_ITEM takes the item's linha, not the delivery
    // mark that the work row keeps in tipoItem. PRECO_VISTA repeats the line total; the price of
    // one unit is in PRECO_UNIT.
    return {{"N_VENDAS", r.codigo},
            {"COD_ITEM", i.iVendas},
            {"TIPO", "1"},
            {"DATA", data::dataOuNula(d.dataDocumento)},
            {"VENDEDOR", texto(d.vendedor, 30)},
            {"CODCLI", texto(d.codcli, 10)},
            {"COND_PGTO", "1"},
            {"N_FABRICANTE", texto(i.nFabricante, 30)},
            {"COD_PRODUTO", texto(i.codProduto, 10)},
            {"DESCRICAO", texto(i.descricao, 60)},
            {"DESCRICAO1", texto(i.descricao1, kTamanhoDescricao1)},
            {"MARCA", texto(i.marca, 30)},
            {"QTDE", escala(i.qtde, 2)},
            {"QTDE_M2", escala(i.qtdeM2, 3)},
            {"UM", texto(i.um, 5)},
            {"UN", texto(i.un, 5)},
            {"ICMS", escala(i.icms, 2)},
            {"TOTAL_ICMS", escala(i.totalIcms, 2)},
            {"PRECO_UNIT", precoUnitarioEntrega(i)},
            {"PRECO_VISTA", i.totalVista},
            {"PRECO_PRAZO", i.precoPrazo},
            {"DESCONTO", i.desconto},
            {"TOTAL_VISTA", i.totalVista},
            {"TOTAL_PRAZO", i.totalPrazo},
            {"GL", i.gl},
            {"COMISSAO_VISTA", d.comissao},
            {"COMISSAO_PRAZO", d.comissao},
            {"COMPRIMENTO", escala(i.comprimento, 3)},
            {"LARGURA", escala(i.largura, 3)},
            {"AMBIENTE", texto(i.ambiente, 50)},
            {"MAODEOBRA", i.maodeobra},
            {"GRUPO", texto(i.grupo, 40)},
            {"TIPO_ITEM", texto(i.linha, 1)},
            {"PR_FRETE", i.prFrete},
            {"PR_ICMS_D", i.prIcmsD},
            {"PR_CUSTO_PRODUCAO", i.prCustoProducao},
            {"PR_CUSTO_FIXO", i.prCustoFixo},
            {"PR_CUSTO_INSUMOS", i.prCustoInsumos},
            {"PR_GANHO_LIQ", i.prGanhoLiq},
            {"PR_CUSTO", i.prCusto}};
}

void gravaItensDaEntrega(kit::db::Transaction& tr, const DadosEntrega& d, const EscolhaEntrega& e,
                         ResultadoEntrega& r)
{
    if (e.gravados.empty()) return;
    // These names have to match the keys of itemDaEntrega, because each key is bound as a
    // parameter of this one insert. A column added to one goes into the other as well.
    const QStringList colunas{"N_VENDAS",     "COD_ITEM",    "TIPO",        "DATA",
                              "VENDEDOR",     "CODCLI",      "COND_PGTO",   "N_FABRICANTE", "COD_PRODUTO",
                              "DESCRICAO",    "DESCRICAO1",  "MARCA",       "QTDE",        "QTDE_M2",
                              "UM",           "UN",          "ICMS",        "TOTAL_ICMS",  "PRECO_UNIT",
                              "PRECO_VISTA",  "PRECO_PRAZO", "DESCONTO",    "TOTAL_VISTA", "TOTAL_PRAZO",
                              "GL",           "COMISSAO_VISTA", "COMISSAO_PRAZO", "COMPRIMENTO", "LARGURA",
                              "AMBIENTE",     "MAODEOBRA",   "GRUPO",       "TIPO_ITEM",   "PR_FRETE",
                              "PR_ICMS_D",    "PR_CUSTO_PRODUCAO", "PR_CUSTO_FIXO", "PR_CUSTO_INSUMOS",
                              "PR_GANHO_LIQ", "PR_CUSTO"};
    Query ins(tr.database(), &tr);
    ins.setSql(data::textoInsercao("MOVENTREGA1", colunas, "I_VENDAS"));
    for (const ItemTrabalho& i : e.gravados) {
        const QVariantMap v = itemDaEntrega(d, r, i);
        for (auto it = v.begin(); it != v.end(); ++it) ins.setParam(it.key(), it.value());
        ins.execSql();
        ++r.itens;
        // Marking is over by now, so the first pair stays full while the second counts up: with 3
        // marked and 2 to write, the calls are 3, 3, 1, 2 and 3, 3, 2, 2.
        if (d.progresso)
            d.progresso(static_cast<int>(e.marcados.size()), static_cast<int>(e.marcados.size()), r.itens,
                        static_cast<int>(e.gravados.size()));
    }
}

// Every item of the order delivered: the order is final.
void fechaPedido(kit::db::Transaction& tr, const DadosEntrega& d, ResultadoEntrega& r)
{
    // The null test is needed because OS <> 'G' is not true for NULL, and unmarked items would be
    // missed. The count sees the marks just made in this transaction. Items marked by a production
    // order count as done too, and an order without items has nothing pending.
    const qint64 pendentes = data::escalar(
        tr, "select count(*) from MOVIMENTO1 where N_VENDAS = :P and (OS is null or OS <> 'G')", {{"P", d.pedido}});
    if (pendentes == 0) {
        executa(tr, "update MOVIMENTO set FINAL = '1' where CODIGO = :P", {{"P", d.pedido}});
        r.pedidoFinal = true;
    }
}

}  // namespace

ResultadoEntrega gravaEntrega(kit::db::Transaction& tr, const DadosEntrega& d)
{
    const std::vector<ItemTrabalho> itens = itensDoUsuario(tr, d.usuario);
    // With setting 9 a delivery order may consist of its header alone, so no marked item is
    // required.
    const bool soCabecalho = d.parametroEntrega.trimmed() == QLatin1String("9");
    // Refused before anything is written. Setting 1 also sends out unmarked items, but at least
    // one mark is still needed to get past this point.
    if (!soCabecalho && std::none_of(itens.begin(), itens.end(), marcado)) data::recusa(kNadaAGravarEntrega);
    // Held before the last sequence is read; otherwise two stations could both take the same next
    // number.
    seguraPedido(tr, d);

    ResultadoEntrega r;
    r.sequencia = entregasDoPedido(tr, d.pedido).ultimaSequencia + 1;
    // Order 1234 with last sequence 2 gives sequence 3 and the reference 1234/3.
    r.orcOrigem = (QString::number(d.pedido) + "/" + QString::number(r.sequencia)).left(20);
    // Taken before the inserts, because both the header and the item rows carry this code. A
    // Firebird generator is not wound back by a rollback, so a refused delivery leaves a gap in
    // the numbers.
    r.codigo = static_cast<int>(data::proximoValor(tr, "GEN_MOVENTREGA_ID"));
    data::insere(tr, "MOVENTREGA", cabecalhoDaEntrega(d, r, leCliente(tr, d.codcli)));

    const EscolhaEntrega e = escolheItens(itens, d.parametroEntrega, d.semItens);
    // The marks come before the copies, so a changed item stops the delivery before any of its
    // rows is written.
    marcaItens(tr, d, e, r);
    gravaItensDaEntrega(tr, d, e, r);
    // Runs after the marking, whose result it counts. A delivery without items marks nothing and
    // leaves the order's FINAL as it was.
    if (!d.semItens) fechaPedido(tr, d, r);

    // The window is emptied with the delivery order written.
    limpaItens(tr, d.usuario);
    return r;
}

}  // namespace sales

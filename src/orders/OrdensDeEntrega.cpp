#include "orders/OrdensDeEntrega.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "data/Registro.h"
#include "data/Reintento.h"
#include "orders/CargaDocumento.h"
#include "sales/DocumentoSalvo.h"

#include <QSet>
#include <QStringList>

#include <stdexcept>
#include <utility>
#include <vector>

using kit::db::Query;

namespace orders {

namespace {

// Item columns the working copy carries under the same name.
const QStringList kCopiadas = colunasDoItem() + QStringList{"COND_PGTO"};

// Item columns the save writes back from the working copy, text columns
// with the width of the item's column (longer text is cut to it).
const std::vector<std::pair<QString, int>> kGravadas = {
    {"N_FABRICANTE", 30}, {"COD_PRODUTO", 10}, {"DESCRICAO", 60}, {"DESCRICAO1", 120}, {"MARCA", 30},
    {"QTDE", 0},          {"QTDE_M2", 0},      {"UM", 5},         {"ICMS", 0},         {"TOTAL_ICMS", 0},
    {"PRECO_UNIT", 0},    {"TOTAL_PRAZO", 0},  {"PRECO_VISTA", 0}, {"PRECO_PRAZO", 0}, {"TOTAL_VISTA", 0},
    {"GL", 0},            {"DESCONTO", 0},     {"COMPRIMENTO", 0}, {"LARGURA", 0},     {"AMBIENTE", 50},
    {"MAODEOBRA", 0},     {"GRUPO", 40},       {"PR_FRETE", 0},   {"PR_ICMS_D", 0},    {"PR_CUSTO_PRODUCAO", 0},
    {"PR_CUSTO_FIXO", 0}, {"PR_CUSTO_INSUMOS", 0}, {"PR_GANHO_LIQ", 0}, {"PR_CUSTO", 0},
};

QVariant valorDe(kit::db::Field& f) { return f.isNull() ? QVariant() : f.value(); }

bool existeOrdem(kit::db::Transaction& tr, int codigo)
{
    return data::escalar(tr, "select count(*) from MOVENTREGA where CODIGO = :C", {{"C", codigo}}) > 0;
}

QString ocupada(int codigo)
{
    return QStringLiteral("A ordem de entrega %1 está sendo alterada em outra estação.").arg(codigo);
}

// One write of delivery order `codigo`'s rows (its header or its items),
// waiting a moment while another workstation holds them; returns the rows
// touched.
int escreveOrdem(kit::db::Transaction& tr, int codigo, const QString& sql, const QVariantMap& p)
{
    return data::escreve(tr, sql, p, ocupada(codigo), kOrdemNaoEncontrada);
}

// Takes delivery order `codigo`'s header before its items are written: every
// writer of an order takes it first, so two never wait on each other.
// Refuses an order gone.
void tomaOrdem(kit::db::Transaction& tr, int codigo)
{
    if (escreveOrdem(tr, codigo, "update MOVENTREGA set CODIGO = CODIGO where CODIGO = :C", {{"C", codigo}}) == 0)
        data::recusa(kOrdemNaoEncontrada);
}

// Deletes item `chave` of order `codigo`, the user's removal of it in the
// window, only while it still holds every column as the window loaded it
// (`lido`). The item is held first, so nothing changes it between the
// comparison and the delete; one changed or deleted at another
// workstation since the load throws kit::db::RowChangedElsewhere.
void removeItem(kit::db::Transaction& tr, int codigo, int chave, const QVariantMap& lido)
{
    int n = 0;
    if (const auto conflito = data::tentaAteLiberar([&] {
            n = data::executa(tr, "update MOVENTREGA1 set I_VENDAS = I_VENDAS where I_VENDAS = :I and N_VENDAS = :C",
                              {{"I", chave}, {"C", codigo}});
        })) {
        if (conflito->isRecordDeleted()) throw kit::db::RowChangedElsewhere();
        data::registra(data::textoOcupado(ocupada(codigo)), QString::fromUtf8(conflito->what()));
        data::recusa(data::textoOcupado(ocupada(codigo)));
    }
    if (n == 0) throw kit::db::RowChangedElsewhere();
    const QVariantMap agora = data::leLinha(tr, "MOVENTREGA1", {{"I_VENDAS", chave}}, lido.keys());
    for (auto it = lido.cbegin(); it != lido.cend(); ++it)
        if (!data::mesmoValor(it.value(), agora.value(it.key()))) throw kit::db::RowChangedElsewhere();
    data::executa(tr, "delete from MOVENTREGA1 where I_VENDAS = :I", {{"I", chave}});
}

}  // namespace

std::optional<OrdemDeEntrega> leOrdem(kit::db::Transaction& tr, int codigo)
{
    Query q(tr.database(), &tr);
    q.setSql("select * from MOVENTREGA where CODIGO = :C");
    q.setParam("C", codigo);
    q.open();
    if (q.eof()) return std::nullopt;
    OrdemDeEntrega o;
    o.codigo = q.fieldByName("CODIGO").asInt();
    o.tipo = q.fieldByName("TIPO").asString();
    o.codcli = q.fieldByName("CODCLI").asString();
    o.nomcli = q.fieldByName("NOMCLI").asString();
    o.vendedor = q.fieldByName("VENDEDOR").asString();
    o.arquiteto = q.fieldByName("ARQUITETO").asString();
    o.orcOrigem = q.fieldByName("ORC_ORIGEM").asString();
    o.repCom = q.fieldByName("REP_COM").asString();
    o.final = q.fieldByName("FINAL").asString();
    o.data = q.fieldByName("DATA").asDate();
    o.dtEntrega = q.fieldByName("DT_ENTREGA").asDate();
    o.valor = valorDe(q.fieldByName("VALOR"));
    o.nVenda = q.fieldByName("N_VENDA").asInt();
    o.lidos = data::linhaDe(q, kCabecalhoGravado);
    return o;
}

void esvaziaTrabalho(kit::db::Transaction& tr, int usuario)
{
    data::executa(tr, "delete from X_MOVITEMP where USUARIO = :U", {{"U", usuario}});
}

int copiaItensParaTrabalho(kit::db::Transaction& tr, int codigo, int usuario)
{
    Query itens(tr.database(), &tr);
    itens.setSql("select I_VENDAS, TIPO_ITEM, " + kCopiadas.join(", ") +
                 " from MOVENTREGA1 where N_VENDAS = :C order by I_VENDAS");
    itens.setParam("C", codigo);
    itens.open();

    QStringList colunas = kCopiadas;
    colunas << "I_VENDAS" << "LINHA" << "USUARIO" << "COD2";
    Query grava(tr.database(), &tr);
    grava.setSql(data::textoInsercao("X_MOVITEMP", colunas, "COD1"));
    int n = 0;
    for (itens.first(); !itens.eof(); itens.next()) {
        for (const QString& c : kCopiadas) grava.setParam(c, valorDe(itens.fieldByName(c)));
        grava.setParam("I_VENDAS", itens.fieldByName("I_VENDAS").asInt());
        grava.setParam("LINHA", valorDe(itens.fieldByName("TIPO_ITEM")));
        grava.setParam("USUARIO", usuario);
        grava.setParam("COD2", ++n);
        grava.execSql();
    }
    return n;
}

ItensLidos itensDoTrabalho(kit::db::Transaction& tr, int usuario)
{
    QStringList colunas{"I_VENDAS", "LINHA", "DATA", "VENDEDOR", "CODCLI"};
    for (const auto& c : kGravadas) colunas << c.first;
    Query q(tr.database(), &tr);
    q.setSql("select " + colunas.join(", ") + " from X_MOVITEMP where USUARIO = :U and I_VENDAS is not null");
    q.setParam("U", usuario);
    q.open();
    ItensLidos lidos;
    for (q.first(); !q.eof(); q.next()) {
        QVariantMap item;
        for (const QString& c : colunas.mid(2)) item.insert(c, valorDe(q.fieldByName(c)));
        item.insert("TIPO_ITEM", valorDe(q.fieldByName("LINHA")));
        lidos[q.fieldByName("I_VENDAS").asInt()] = item;
    }
    return lidos;
}

double gravaExcepcional(kit::db::Transaction& tr, const GravacaoDeEntrega& g)
{
    Query trabalho(tr.database(), &tr);
    trabalho.setSql("select * from X_MOVITEMP where USUARIO = :U order by COD2, COD1");
    trabalho.setParam("U", g.usuario);
    trabalho.open();
    if (trabalho.eof()) data::recusa(kNadaAGravar);
    tomaOrdem(tr, g.codigo);

    // The items the user removed in this window go: those it loaded that
    // the working copy no longer holds. An item added at another
    // workstation since was never loaded here, and stays.
    QSet<int> mantidos;
    for (trabalho.first(); !trabalho.eof(); trabalho.next())
        if (!trabalho.fieldByName("I_VENDAS").isNull()) mantidos.insert(trabalho.fieldByName("I_VENDAS").asInt());
    for (const auto& [chave, lido] : g.itensLidos)
        if (!mantidos.contains(chave)) removeItem(tr, g.codigo, chave, lido);

    for (trabalho.first(); !trabalho.eof(); trabalho.next()) {
        QVariantMap colunas{{"DATA", data::dataOuNula(g.data)},
                            {"VENDEDOR", data::textoOuNulo(g.vendedor.left(30))},
                            {"CODCLI", data::textoOuNulo(g.codcli.left(10))},
                            {"TIPO_ITEM", valorDe(trabalho.fieldByName("LINHA"))}};
        for (const auto& [coluna, largura] : kGravadas) {
            kit::db::Field& f = trabalho.fieldByName(coluna);
            colunas.insert(coluna, f.isNull() ? QVariant() : largura > 0 ? QVariant(f.asString().left(largura)) : f.value());
        }
        kit::db::Field& chave = trabalho.fieldByName("I_VENDAS");
        const auto lido = chave.isNull() ? g.itensLidos.end() : g.itensLidos.find(chave.asInt());
        if (lido != g.itensLidos.end()) {
            // An item of the order as the window read it: another
            // workstation's change to it, or its deletion, refuses the save.
            data::altera(tr, {"MOVENTREGA1", {{"I_VENDAS", lido->first}, {"N_VENDAS", g.codigo}}, lido->second,
                              colunas, {}, {}, ocupada(g.codigo)});
            continue;
        }
        colunas.insert("N_VENDAS", g.codigo);
        data::insere(tr, "MOVENTREGA1", colunas, "I_VENDAS");
    }

    // The header is this operation's own since tomaOrdem: only what the
    // window changed of it is written, over the values it read.
    data::altera(tr, {"MOVENTREGA",
                      {{"CODIGO", g.codigo}},
                      g.lida.lidos,
                      {{"CODCLI", data::textoOuNulo(g.codcli)},
                       {"NOMCLI", data::textoOuNulo(g.nomcli)},
                       {"VENDEDOR", data::textoOuNulo(g.vendedor)},
                       {"REP_COM", data::textoOuNulo(g.repCom)},
                       {"ARQUITETO", data::textoOuNulo(g.arquiteto)}},
                      {},
                      {},
                      ocupada(g.codigo)});
    // Its total is its items as they now stand, those kept from another
    // workstation included, never the working copy alone. Every writer of
    // the items holds the header first, so they stay so until the commit.
    escreveOrdem(tr, g.codigo,
                 "update MOVENTREGA set VALOR = (select coalesce(sum(TOTAL_VISTA), 0) from MOVENTREGA1 "
                 "where N_VENDAS = :I) where CODIGO = :C",
                 {{"I", g.codigo}, {"C", g.codigo}});
    Query valor(tr.database(), &tr);
    valor.setSql("select VALOR from MOVENTREGA where CODIGO = :C");
    valor.setParam("C", g.codigo);
    valor.open();
    return valor.fieldByName("VALOR").asDouble();
}

namespace {

// The delivery state `mostrada` as the condition of a statement that
// writes it, with its values put into `p`. Both columns must be there: a
// confirmation or a reversal never goes over a state it was not shown.
QString aindaComoMostrada(const QVariantMap& mostrada, QVariantMap& p)
{
    for (const QString& c : kEstadoDaEntrega)
        if (!mostrada.contains(c)) throw std::invalid_argument("a delivery's state as shown needs TIPO and DT_ENTREGA");
    QVariantMap estado;
    for (const QString& c : kEstadoDaEntrega) estado.insert(c, mostrada.value(c));
    return data::aindaComoLido(estado, p);
}

// Why order `codigo` no longer held the state shown, as the user is told:
// gone; already in the state the act leaves (`tipoDepois`), done at another
// workstation, refused with `jaFeito`; or changed otherwise
// (kit::db::RowChangedElsewhere).
[[noreturn]] void recusaEstado(kit::db::Transaction& tr, int codigo, const QString& tipoDepois, const QString& jaFeito)
{
    if (!existeOrdem(tr, codigo)) data::recusa(kOrdemNaoEncontrada);
    if (data::escalar(tr, "select count(*) from MOVENTREGA where CODIGO = :C and TIPO = :T",
                      {{"C", codigo}, {"T", tipoDepois}}) > 0)
        data::recusa(jaFeito);
    throw kit::db::RowChangedElsewhere();
}

}  // namespace

bool confirmaEntrega(kit::db::Transaction& tr, int codigo, const QVariantMap& mostrada, const QDate& data)
{
    QVariantMap p{{"D", data::dataOuNula(data)}, {"C", codigo}};
    const QString comoMostrada = aindaComoMostrada(mostrada, p);
    const qint64 venda = data::escalar(tr, "select N_VENDA from MOVENTREGA where CODIGO = :C", {{"C", codigo}});
    // The sale's header before the order, in the order the deletion of the
    // sale takes them, so the two never wait on each other (a refusal
    // below rolls it back with the rest).
    data::escreve(tr, "update MOVIMENTO set ROMANEIO = '1' where CODIGO = :V and FINAL = '1'", {{"V", venda}},
                  sales::documentoOcupado(static_cast<int>(venda)), kOrdemNaoEncontrada);
    const int n = escreveOrdem(tr, codigo,
                               "update MOVENTREGA set TIPO = '2', DT_ENTREGA = :D where CODIGO = :C and TIPO = '1' and " +
                                   comoMostrada,
                               p);
    if (n == 0) recusaEstado(tr, codigo, QStringLiteral("2"), kJaConfirmada);
    return data::escalar(tr, "select count(*) from MOVIMENTO1 where N_VENDAS = :V and TIPO_ITEM = '4'",
                         {{"V", venda}}) > 0;
}

void estornaEntrega(kit::db::Transaction& tr, int codigo, const QVariantMap& mostrada)
{
    QVariantMap p{{"C", codigo}};
    const QString comoMostrada = aindaComoMostrada(mostrada, p);
    // Only the confirmation shown goes: one of another date, made there
    // after a reversal, is that workstation's and stays.
    const int n = escreveOrdem(
        tr, codigo, "update MOVENTREGA set TIPO = '1', DT_ENTREGA = null where CODIGO = :C and TIPO = '2' and " + comoMostrada,
        p);
    if (n == 0) recusaEstado(tr, codigo, QStringLiteral("1"), kJaEstornada);
}

void excluiOrdem(kit::db::Transaction& tr, int codigo, const DocumentoMostrado& mostrado)
{
    const QVariantMap c{{"C", codigo}};
    // The header first, as every writer of the order takes it, and only as
    // the list showed it: held from here on, so its items stay as they are.
    if (!data::tomaComoLida(tr, {"MOVENTREGA", {{"CODIGO", codigo}}, mostrado.cabecalho, {}, {}, ocupada(codigo)},
                            kOrdemNaoEncontrada))
        data::recusa(kOrdemNaoEncontrada);
    // Each item goes as the grid showed it; one left over was added there.
    for (const QVariantMap& item : mostrado.itens)
        data::exclui(tr, {"MOVENTREGA1", {{"I_VENDAS", item.value("I_VENDAS")}}, item, "N_VENDAS = :C", c,
                          ocupada(codigo)});
    if (escreveOrdem(tr, codigo, "delete from MOVENTREGA1 where N_VENDAS = :C", c) > 0)
        throw kit::db::RowChangedElsewhere();
    escreveOrdem(tr, codigo, "delete from MOVENTREGA where CODIGO = :C", c);
}

}  // namespace orders

namespace orders {

void marcaItemEntregue(kit::db::Transaction& tr, int iVendas, const QVariant& mostrada, bool entregue)
{
    data::altera(tr, {"MOVIMENTO1",
                      {{"I_VENDAS", iVendas}},
                      {{"ROMANEIO", mostrada}},
                      {{"ROMANEIO", entregue ? QVariant(QStringLiteral("X")) : QVariant()}},
                      {},
                      {},
                      QStringLiteral("O item %1 está sendo alterado em outra estação.").arg(iVendas)});
}

}  // namespace orders

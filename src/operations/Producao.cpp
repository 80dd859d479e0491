#include "operations/Producao.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"
#include "operations/Campos.h"
#include "sales/Documento.h"
#include "sales/PrecosProdutos.h"

#include <QDateTime>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace producao {

using kit::db::Query;
using kit::db::Transaction;

// --- The arithmetic ------------------------------------------------------------

namespace {

// The figures with batch `l` as the current one: it is what goes out and
// what is in production, and the running totals of `totais` grow by it.
Contas comLote(const Contas& antes, const Contas& totais, const Lote& l)
{
    Contas c = antes;
    c.qtdeSaida = l.q;
    c.m2Saida = totais.m2Saida + l.q;
    c.qtdePr = l.q;
    c.qtdeE = totais.qtdeE + l.q;
    c.compE = l.c;
    c.largE = l.w;
    c.qtdeM2E = totais.qtdeM2E + l.q * (l.w * l.c);
    c.compLan = l.c;
    c.largLan = l.w;
    c.qtdeLan = l.q;
    return c;
}

}  // namespace

Contas marca(const Contas& antes, double qtde, double qtdeM2, const Lote& l)
{
    Contas c = comLote(antes, antes, l);
    c.os = QStringLiteral("X");
    if (antes.m2Saldo > 0)
        c.m2Saldo = antes.m2Saldo - c.qtdeSaida;
    else if (qtdeM2 > 0)
        c.m2Saldo = qtdeM2 - c.qtdeSaida;
    else
        c.m2Saldo = qtde - c.qtdeSaida;
    return c;
}

Contas zera(const Contas& antes, const Lote& l)
{
    // The totals start again from this batch.
    Contas c = comLote(antes, Contas{}, l);
    c.m2Saldo = 0;
    return c;
}

namespace {

// The figures with batch `l` taken back: the balance grows by it and the
// totals of what went out shrink by it.
Contas semLote(const Contas& antes, const Lote& l)
{
    Contas c = antes;
    c.m2Saldo = antes.m2Saldo + l.q;
    if (antes.m2Saida > 0) c.m2Saida = antes.m2Saida - l.q;
    c.qtdeSaida = antes.qtdeSaida - l.q;
    c.qtdeE = antes.qtdeE - l.q;
    c.compE = antes.compE - l.c;
    c.largE = antes.largE - l.w;
    c.qtdeM2E = antes.qtdeM2E - l.c * l.w * l.q;
    return c;
}

}  // namespace

Contas estorna(const Contas& antes)
{
    Contas c = semLote(antes, {antes.qtdeLan, antes.compLan, antes.largLan});
    c.os.clear();
    return c;
}

Contas devolve(const Contas& antes, const Lote& l)
{
    Contas c = semLote(antes, l);
    // A batch marked since then waits for the next order: it stays.
    if (antes.os != QLatin1String("X")) {
        c.os.clear();
        c.qtdePr = antes.qtdePr - l.q;
        c.compLan = 0;
        c.largLan = 0;
        c.qtdeLan = 0;
    }
    return c;
}

double percentualDesconto(double valor, double desconto)
{
    const double base = valor + desconto;
    if (base == 0) return 0;
    return desconto / base * 100;
}

double valorLiquido(double totalVista, double percentual) { return totalVista - totalVista * percentual / 100; }

Estado estado(const QDate& dataProducao, const QString& final)
{
    if (final == QLatin1String("1")) return Estado::Entregue;
    return dataProducao.isValid() ? Estado::EmProducao : Estado::NaoEnviada;
}

bool temPrevisao(const QDate& previsao) { return previsao.isValid() && previsao >= kPrevisaoMinima; }

QString rotulo(Campo campo)
{
    switch (campo) {
    case Campo::Qtde: return QStringLiteral("Qtde.");
    case Campo::Comp: return QStringLiteral("Comp.");
    case Campo::Larg: return QStringLiteral("Larg.");
    }
    return {};
}

QString recusaDoCampo(Campo campo, double valor)
{
    if (valor < 0) return kValorNegativo;
    // The quantity goes into the production item with two decimals; the
    // measures keep the three the fields take.
    return campo == Campo::Qtde ? campos::foraDaFaixa(rotulo(campo), valor, kQtdeMaxima, 2)
                                : campos::foraDaFaixa(rotulo(campo), valor, kMedidaMaxima, 3);
}

std::optional<CampoRecusado> recusaDoLote(const Lote& lote)
{
    for (const auto& [campo, valor] : {std::pair{Campo::Qtde, lote.q}, std::pair{Campo::Comp, lote.c},
                                       std::pair{Campo::Larg, lote.w}}) {
        const QString texto = recusaDoCampo(campo, valor);
        if (!texto.isEmpty()) return CampoRecusado{campo, texto};
    }
    // Each measure may fit while their product does not: the area goes into
    // the production item and the sale item's running total, held to what a
    // sale item's area keeps, and refused as the sale windows refuse it. A
    // tiny area is kept as it is: those columns are not held to a step.
    const double area = lote.q * lote.c * lote.w;
    if (kit::text::roundTo(area, 3) > sales::kMaiorArea) return CampoRecusado{Campo::Larg, sales::recusaDaArea(area)};
    return std::nullopt;
}

// --- In the database -----------------------------------------------------------

namespace {

// The batch, as every act over a sale item's mark compares it.
const auto& kColunas = sales::kColunasDoLote;
static_assert(std::size(sales::kColunasDoLote) == 11);

// Takes the row's hold for this transaction (a write of nothing), so that
// what is read next stays as read until the commit. Another workstation's
// hold is waited for briefly, then refused naming `oque`. Returns the rows
// found (0 or 1).
int trava(Transaction& tr, const QString& sql, const QVariantMap& params, const QString& oque)
{
    int n = 0;
    data::reintenta([&] { n = data::executa(tr, sql, params); },
                    [&](const kit::db::Error&) { return oque + QStringLiteral(" está sendo alterado em outra estação."); });
    return n;
}

bool travaItem(Transaction& tr, qint64 item)
{
    return trava(tr, QStringLiteral("UPDATE MOVIMENTO1 SET OS = OS WHERE I_VENDAS = :I"), {{"I", item}},
                 QStringLiteral("O item %1 da venda").arg(item)) == 1;
}

struct ItemVenda {
    Contas contas;
    double qtde = 0, qtdeM2 = 0, totalVista = 0;
    int venda = 0;
};

std::optional<ItemVenda> leItem(Transaction& tr, qint64 item)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT * FROM MOVIMENTO1 WHERE I_VENDAS = :I"));
    q.setParam("I", item);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    ItemVenda i;
    Contas& c = i.contas;
    c.os = q.fieldByName("OS").asString();
    double* valores[] = {&c.qtdeLan, &c.compLan, &c.largLan, &c.qtdePr, &c.qtdeSaida, &c.m2Saida,
                         &c.m2Saldo, &c.qtdeE,   &c.compE,   &c.largE,  &c.qtdeM2E};
    for (int k = 0; k < 11; ++k) *valores[k] = q.fieldByName(kColunas[k]).asDouble();
    i.qtde = q.fieldByName("QTDE").asDouble();
    i.qtdeM2 = q.fieldByName("QTDE_M2").asDouble();
    i.totalVista = q.fieldByName("TOTAL_VISTA").asDouble();
    i.venda = q.fieldByName("N_VENDAS").asInt();
    return i;
}

void escreve(Transaction& tr, qint64 item, const Contas& c)
{
    const double valores[] = {c.qtdeLan, c.compLan, c.largLan, c.qtdePr, c.qtdeSaida, c.m2Saida,
                              c.m2Saldo, c.qtdeE,   c.compE,   c.largE,  c.qtdeM2E};
    QString sql = QStringLiteral("UPDATE MOVIMENTO1 SET OS = :OS");
    QVariantMap p{{"OS", c.os.isEmpty() ? QVariant() : QVariant(c.os)}, {"I", item}};
    for (int k = 0; k < 11; ++k) {
        const QString col = QString::fromLatin1(kColunas[k]);
        sql += QStringLiteral(", %1 = :%1").arg(col);
        p.insert(col, valores[k]);
    }
    data::executa(tr, sql + QStringLiteral(" WHERE I_VENDAS = :I"), p);
}

// The sale item held as the window read it (`lido`, colunasDaMarca as
// read), then read: what a mark, a reversal or a generation goes from. One
// changed or deleted elsewhere since is kit::db::RowChangedElsewhere.
ItemVenda itemComoLido(Transaction& tr, qint64 item, const QVariantMap& lido)
{
    // Never from the item's code alone: the batch undone or taken is the
    // one the window showed.
    for (const QString& c : colunasDaMarca())
        if (!lido.contains(c)) throw std::invalid_argument("the listed item's column was not given: " + c.toStdString());
    if (!data::tomaComoLida(tr, {QStringLiteral("MOVIMENTO1"),
                                 {{"I_VENDAS", item}},
                                 lido,
                                 {},
                                 {},
                                 QStringLiteral("O item %1 da venda está sendo alterado em outra estação.").arg(item)}))
        throw kit::db::RowChangedElsewhere();
    auto i = leItem(tr, item);
    if (!i) throw kit::db::RowChangedElsewhere();
    return *i;
}

// A code stored as text, read as a whole number for an integer column;
// empty is no code.
QVariant inteiro(const QString& texto, const QString& refusal)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok || v > 2147483647LL || v < -2147483648LL) data::recusa(refusal);
    return v;
}

QVariant texto(const QString& t, int largura) { return t.left(largura); }

struct Ordem {
    int venda = 0;
    QDate producao, previsao;
    QString final;
};

Ordem ordemTravada(Transaction& tr, qint64 ordem)
{
    if (trava(tr, QStringLiteral("UPDATE MOVIPRO SET FINAL = FINAL WHERE CODIGO = :C"), {{"C", ordem}},
              QStringLiteral("A ordem de produção")) != 1)
        data::recusa(kOrdemInexistente);
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT N_VENDA, DATA_PRODUCAO, DATA_PREVISAO, FINAL FROM MOVIPRO WHERE CODIGO = :C"));
    q.setParam("C", ordem);
    q.open();
    Ordem o;
    o.venda = q.fieldByName("N_VENDA").asInt();
    o.producao = q.fieldByName("DATA_PRODUCAO").asDate();
    o.previsao = q.fieldByName("DATA_PREVISAO").asDate();
    o.final = q.fieldByName("FINAL").asString();
    return o;
}

// The sale's discount share, as generation took it.
double percentualDaVenda(Transaction& tr, int venda)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT VALOR, DESCONTO FROM MOVIMENTO WHERE CODIGO = :V"));
    q.setParam("V", venda);
    q.open();
    if (q.isEmpty()) return 0;
    return percentualDesconto(q.fieldByName("VALOR").asDouble(), q.fieldByName("DESCONTO").asDouble());
}

}  // namespace

Contas contas(Transaction& tr, qint64 item)
{
    auto i = leItem(tr, item);
    if (!i) data::recusa(kItemInexistente);
    return i->contas;
}

bool possuiOrdens(Transaction& tr, int venda)
{
    return data::escalar(tr, QStringLiteral("SELECT COUNT(*) FROM MOVIPRO WHERE N_VENDA = :V"), {{"V", venda}}) > 0;
}

const QStringList& colunasDaMarca() { return sales::colunasDaMarca(); }

void confirma(Transaction& tr, qint64 item, const Lote& lote, bool zerarSoSemOrdens, const QVariantMap& lido)
{
    if (const auto r = recusaDoLote(lote)) data::recusa(r->texto);
    const ItemVenda i = itemComoLido(tr, item, lido);
    if (lote.q == 0 && zerarSoSemOrdens && possuiOrdens(tr, i.venda)) data::recusa(kPossuiOrdens);
    if (i.contas.os == QLatin1String("X")) data::recusa(kJaMarcada);
    escreve(tr, item, lote.q > 0 ? marca(i.contas, i.qtde, i.qtdeM2, lote) : zera(i.contas, lote));
}

void estornaMarca(Transaction& tr, qint64 item, const QVariantMap& lido)
{
    if (lido.value(QStringLiteral("OS")).toString() != QLatin1String("X")) data::recusa(kNaoMarcado);
    // Held as shown, the batch taken out is the one the window showed, not
    // one marked since at another workstation.
    const ItemVenda i = itemComoLido(tr, item, lido);
    escreve(tr, item, estorna(i.contas));
}

void gravaObs(Transaction& tr, qint64 item, const QString& obs, const QVariant& mostrada)
{
    campos::confereTexto(tr, QStringLiteral("Obs."), obs);
    data::altera(tr, {QStringLiteral("MOVIMENTO1"),
                      {{"I_VENDAS", item}},
                      {{"OBS", mostrada}},
                      {{"OBS", obs.isEmpty() ? QVariant() : texto(obs, 150)}},
                      {},
                      {},
                      QStringLiteral("O item %1 da venda está sendo alterado em outra estação.").arg(item)});
}

namespace {

// Holds the sale against a second generation (the other workstation waits
// for this order's commit, then reads its number and takes the next) and
// refuses a sale that is gone or has no item marked.
void seguraVenda(Transaction& tr, int venda)
{
    if (trava(tr, QStringLiteral("UPDATE MOVIMENTO SET FINAL = FINAL WHERE CODIGO = :V"), {{"V", venda}},
              QStringLiteral("A venda %1").arg(venda)) != 1)
        data::recusa(QStringLiteral("A venda %1 não existe mais.").arg(venda));
    if (data::escalar(tr, QStringLiteral("SELECT COUNT(*) FROM MOVIMENTO1 WHERE N_VENDAS = :V AND OS = 'X'"),
                      {{"V", venda}}) == 0)
        data::recusa(kSemItens);
}

// Holds each item the window showed marked, as it showed it: one changed,
// unmarked or deleted elsewhere since stops the generation.
void seguraMarcados(Transaction& tr, const std::vector<ItemMostrado>& marcados)
{
    for (const ItemMostrado& m : marcados) {
        if (m.lido.value(QStringLiteral("OS")).toString() != QLatin1String("X"))
            throw std::invalid_argument("an item not shown marked was given to the generation");
        itemComoLido(tr, m.item, m.lido);
    }
}

// What the order takes from the sale's header.
struct CabecalhoVenda {
    QString nomcli;
    QVariant cliente;     // CODCLI as the whole number the order keeps
    QVariant vendedor;
    QVariant medidor;
    double percentual = 0;   // the discount's share of the value
};

CabecalhoVenda leCabecalho(Transaction& tr, int venda)
{
    Query cab(tr.database(), &tr);
    cab.setSql(QStringLiteral("SELECT NOMCLI, CODCLI, VENDEDOR, MEDIDOR, VALOR, DESCONTO FROM MOVIMENTO WHERE CODIGO = :V"));
    cab.setParam("V", venda);
    cab.open();
    CabecalhoVenda c;
    c.nomcli = cab.fieldByName("NOMCLI").asString();
    const QString codcli = cab.fieldByName("CODCLI").asString();
    c.cliente = inteiro(
        codcli, QStringLiteral("O código do cliente \"%1\" da venda %2 não é um número inteiro. A ordem de produção não foi gerada.")
                    .arg(codcli)
                    .arg(venda));
    c.vendedor = cab.fieldByName("VENDEDOR").value();
    c.medidor = cab.fieldByName("MEDIDOR").value();
    c.percentual = percentualDesconto(cab.fieldByName("VALOR").asDouble(), cab.fieldByName("DESCONTO").asDouble());
    return c;
}

// A marked item as its order row will hold it.
struct ItemNovo {
    qint64 item;
    QVariantMap linha;
    double liquido;
};

// The sale's marked items (not labour), in item order, with their value
// net of the sale's discount share `percentual`.
std::vector<ItemNovo> itensMarcados(Transaction& tr, int venda, double percentual)
{
    Query itens(tr.database(), &tr);
    itens.setSql(QStringLiteral("SELECT * FROM MOVIMENTO1 WHERE N_VENDAS = :V AND OS = 'X' AND TIPO_ITEM < '4' "
                                "ORDER BY I_VENDAS"));
    itens.setParam("V", venda);
    itens.open();
    std::vector<ItemNovo> novos;
    for (itens.first(); !itens.eof(); itens.next()) {
        const QString codpro = itens.fieldByName("COD_PRODUTO").asString();
        const QVariant produto = inteiro(
            codpro, QStringLiteral("O código do produto \"%1\" do item %2 não é um número inteiro. A ordem de produção não foi gerada.")
                        .arg(codpro, itens.fieldByName("DESCRICAO").asString()));
        const double qLan = itens.fieldByName("QTDE_LAN").asDouble();
        const double cLan = itens.fieldByName("COMP_LAN").asDouble();
        const double wLan = itens.fieldByName("LARG_LAN").asDouble();
        const QString obs = itens.fieldByName("OBS").asString();
        novos.push_back({itens.fieldByName("I_VENDAS").asInteger(),
                         {{"DESCRICAO", texto(itens.fieldByName("DESCRICAO").asString() + QStringLiteral(" - ") +
                                                  itens.fieldByName("DESCRICAO1").asString(),
                                              50)},
                          {"QTDE", itens.fieldByName("QTDE_PR").asDouble()},
                          {"M2_LANC", qLan * (cLan * wLan)},
                          {"AMBIENTE", texto(itens.fieldByName("AMBIENTE").asString(), 30)},
                          {"COD_PRODUTO", produto},
                          {"COMPRIMENTO", cLan},
                          {"LARGURA", wLan},
                          {"JUNTA", texto(itens.fieldByName("TIPO_ITEM").asString(), 2)},
                          {"OBS", obs.isEmpty() ? QVariant() : texto(obs, 150)}},
                         valorLiquido(itens.fieldByName("TOTAL_VISTA").asDouble(), percentual)});
    }
    return novos;
}

// The order's header row: the sale's next sequence and a new code.
Gerada insereOrdem(Transaction& tr, int venda, const QDate& data, const CabecalhoVenda& cab)
{
    Gerada g;
    g.sequencia = static_cast<int>(
        data::escalar(tr, QStringLiteral("SELECT COALESCE(MAX(SEQUENCIA), 0) FROM MOVIPRO WHERE N_VENDA = :V"), {{"V", venda}}) + 1);
    g.codigo = data::escalar(tr, QStringLiteral("SELECT GEN_ID(GEN_MOVIPRO_ID, 1) FROM RDB$DATABASE"), {});
    data::executa(tr,
                  QStringLiteral("INSERT INTO MOVIPRO (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, DATA, CODCLI, VENDEDOR, MEDIDOR) "
                                 "VALUES (:CODIGO, :N_VENDA, :SEQUENCIA, :DESCRICAO, :DATA, :CODCLI, :VENDEDOR, :MEDIDOR)"),
                  {{"CODIGO", g.codigo},
                   {"N_VENDA", venda},
                   {"SEQUENCIA", g.sequencia},
                   {"DESCRICAO", texto(cab.nomcli, 50)},
                   {"DATA", data},
                   {"CODCLI", cab.cliente},
                   {"VENDEDOR", cab.vendedor},
                   {"MEDIDOR", cab.medidor}});
    return g;
}

// Item `n` taken from the sale into order `g`, as its next row; the item
// is held as the window showed it (seguraMarcados).
void insereItem(Transaction& tr, Gerada& g, ItemNovo& n, const QDate& data)
{
    ++g.itens;
    if (data::executa(tr, QStringLiteral("UPDATE MOVIMENTO1 SET OS = 'G' WHERE I_VENDAS = :I AND OS = 'X'"),
                      {{"I", n.item}}) != 1)
        throw kit::db::RowChangedElsewhere();
    n.linha.insert("CODIGO", data::escalar(tr, QStringLiteral("SELECT GEN_ID(GEN_MOVIPRO1_ID, 1) FROM RDB$DATABASE"), {}));
    n.linha.insert("N_VENDA", g.codigo);
    n.linha.insert("SEQUENCIA", g.itens);
    n.linha.insert("M2_SAIDA", 0.0);
    n.linha.insert("M2_SALDO", 0.0);
    n.linha.insert("DATA", data);
    n.linha.insert("N_ITEM", n.item);
    data::executa(tr,
                  QStringLiteral("INSERT INTO MOVIPRO1 (CODIGO, N_VENDA, SEQUENCIA, DESCRICAO, QTDE, M2_SAIDA, M2_SALDO, "
                                 "M2_LANC, DATA, N_ITEM, AMBIENTE, COD_PRODUTO, COMPRIMENTO, LARGURA, JUNTA, OBS) VALUES "
                                 "(:CODIGO, :N_VENDA, :SEQUENCIA, :DESCRICAO, :QTDE, :M2_SAIDA, :M2_SALDO, :M2_LANC, "
                                 ":DATA, :N_ITEM, :AMBIENTE, :COD_PRODUTO, :COMPRIMENTO, :LARGURA, :JUNTA, :OBS)"),
                  n.linha);
    g.valor += n.liquido;
}

}  // namespace

Gerada gera(Transaction& tr, int venda, const QDate& data, const std::vector<ItemMostrado>& marcados)
{
    seguraVenda(tr, venda);
    seguraMarcados(tr, marcados);
    const CabecalhoVenda cab = leCabecalho(tr, venda);
    std::vector<ItemNovo> novos = itensMarcados(tr, venda, cab.percentual);
    // Exactly the batches the window showed: an item marked elsewhere
    // meanwhile is no batch the user saw going into this order.
    for (const ItemNovo& n : novos)
        if (std::none_of(marcados.begin(), marcados.end(), [&](const ItemMostrado& m) { return m.item == n.item; }))
            throw kit::db::RowChangedElsewhere();
    Gerada g = insereOrdem(tr, venda, data, cab);
    for (ItemNovo& n : novos) insereItem(tr, g, n, data);
    // An order with no item (only labour was marked) keeps an empty value.
    if (g.itens > 0)
        data::executa(tr, QStringLiteral("UPDATE MOVIPRO SET VALOR = :VALOR WHERE CODIGO = :C"),
                      {{"VALOR", g.valor}, {"C", g.codigo}});
    return g;
}

namespace {
const QString kOrdemOcupada = QStringLiteral("A ordem de produção está sendo alterada em outra estação.");
}  // namespace

void previsao(Transaction& tr, qint64 ordem, const QDate& data, const QVariant& mostrada)
{
    // Over the forecast the window showed, and only while the order still
    // has no valid one: a forecast set elsewhere meanwhile is kept and told.
    data::altera(tr, {QStringLiteral("MOVIPRO"),
                      {{"CODIGO", ordem}},
                      {{"DATA_PREVISAO", mostrada}},
                      {{"DATA_PREVISAO", data}},
                      QStringLiteral("DATA_PREVISAO IS NULL OR DATA_PREVISAO < :MINIMA"),
                      {{"MINIMA", QDateTime(kPrevisaoMinima, QTime(0, 0))}},
                      kOrdemOcupada});
}

void enviaParaProducao(Transaction& tr, qint64 ordem, const QDate& data, const QVariant& mostrada)
{
    const QVariantMap o = data::leLinha(tr, QStringLiteral("MOVIPRO"), {{"CODIGO", ordem}}, {QStringLiteral("DATA_PREVISAO")});
    if (!o.isEmpty() && o.value("DATA_PREVISAO").isNull()) data::recusa(kSemPrevisao);
    // Over the sending the window showed (none), and only while the order is
    // still not sent and has its forecast: a sending made elsewhere
    // meanwhile is kept and told.
    data::altera(tr, {QStringLiteral("MOVIPRO"),
                      {{"CODIGO", ordem}},
                      {{"DATA_PRODUCAO", mostrada}},
                      {{"DATA_PRODUCAO", data}},
                      QStringLiteral("DATA_PRODUCAO IS NULL AND DATA_PREVISAO IS NOT NULL"),
                      {},
                      kOrdemOcupada});
}

void enviaParaEntrega(Transaction& tr, qint64 ordem, const QVariant& mostrado)
{
    if (mostrado.toString() == QLatin1String("1")) data::recusa(kJaEntregue);
    const QVariantMap o = data::leLinha(tr, QStringLiteral("MOVIPRO"), {{"CODIGO", ordem}},
                                        {QStringLiteral("DATA_PREVISAO"), QStringLiteral("DATA_PRODUCAO")});
    if (!o.isEmpty() && o.value("DATA_PREVISAO").isNull()) data::recusa(kSemPrevisao);
    if (!o.isEmpty() && o.value("DATA_PRODUCAO").isNull()) data::recusa(kNaoEnviada);
    // Over the state the window showed, and only while the order is sent to
    // production: one sent to delivery elsewhere meanwhile, or deleted
    // there, is told.
    data::altera(tr, {QStringLiteral("MOVIPRO"),
                      {{"CODIGO", ordem}},
                      {{"FINAL", mostrado}},
                      {{"FINAL", QStringLiteral("1")}},
                      QStringLiteral("DATA_PREVISAO IS NOT NULL AND DATA_PRODUCAO IS NOT NULL"),
                      {},
                      kOrdemOcupada});
}

QDate marcaImpressao(Transaction& tr, qint64 ordem, const QDate& hoje)
{
    ordemTravada(tr, ordem);
    data::executa(tr, QStringLiteral("UPDATE MOVIPRO SET DATA_DESENHO = :D WHERE CODIGO = :C AND DATA_DESENHO IS NULL"),
                  {{"D", hoje}, {"C", ordem}});
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT DATA_DESENHO FROM MOVIPRO WHERE CODIGO = :C"));
    q.setParam("C", ordem);
    q.open();
    return q.fieldByName("DATA_DESENHO").asDate();
}

std::optional<Medidores> medidores(Transaction& tr, qint64 ordem)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT O.N_VENDA, O.MEDIDOR, V.CODIGO AS VENDA, V.MEDIDOR AS MEDIDOR_VENDA, V.NOMCLI "
                            "FROM MOVIPRO O LEFT JOIN MOVIMENTO V ON V.CODIGO = O.N_VENDA WHERE O.CODIGO = :C"));
    q.setParam("C", ordem);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return Medidores{ordem, q.fieldByName("N_VENDA").asInt(), !q.fieldByName("VENDA").isNull(),
                     q.fieldByName("MEDIDOR").value(), q.fieldByName("MEDIDOR_VENDA").value(),
                     q.fieldByName("NOMCLI").asString()};
}

void gravaMedidor(Transaction& tr, const Medidores& lidos, const QString& nome)
{
    if (!lidos.temVenda) data::recusa(QStringLiteral("A venda %1 não existe mais.").arg(lidos.venda));
    const QVariant vazio;
    data::altera(tr, {QStringLiteral("MOVIMENTO"),
                      {{"CODIGO", lidos.venda}},
                      {{"MEDIDOR", lidos.daVenda}},
                      {{"MEDIDOR", nome.isEmpty() ? vazio : texto(nome, 30)}},
                      {},
                      {},
                      QStringLiteral("A venda %1 está sendo alterada em outra estação.").arg(lidos.venda)});
    data::altera(tr, {QStringLiteral("MOVIPRO"),
                      {{"CODIGO", lidos.ordem}},
                      {{"MEDIDOR", lidos.daOrdem}},
                      {{"MEDIDOR", nome.isEmpty() ? vazio : texto(nome, 50)}},
                      {},
                      {},
                      kOrdemOcupada});
}

namespace {

QString medidorDaMedicao(Transaction& tr, const QString& condicao, const QVariantMap& params)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT FIRST 1 NOMEDI FROM ORDMED WHERE ") + condicao +
             QStringLiteral(" AND NOMEDI IS NOT NULL AND NOMEDI <> '' ORDER BY DTMARC DESC, CODIGO DESC"));
    for (auto it = params.begin(); it != params.end(); ++it) q.setParam(it.key(), it.value());
    q.open();
    return q.isEmpty() ? QString() : q.fieldByName("NOMEDI").asString().trimmed();
}

}  // namespace

QString medidorProposto(Transaction& tr, qint64 ordem)
{
    const auto m = medidores(tr, ordem);
    if (!m) return {};
    if (const QString o = m->daOrdem.toString().trimmed(); !o.isEmpty()) return o;
    if (const QString v = m->daVenda.toString().trimmed(); !v.isEmpty()) return v;
    const QString daVenda = medidorDaMedicao(tr, QStringLiteral("ORCPED = :V"), {{"V", QString::number(m->venda)}});
    if (!daVenda.isEmpty()) return daVenda;
    // The agenda keeps the client's name in 50 characters.
    const QString cliente = m->cliente.left(50).trimmed();
    if (cliente.isEmpty()) return {};
    return medidorDaMedicao(tr, QStringLiteral("COALESCE(ORCPED, '') = '' AND UPPER(TRIM(NOMCLI)) = UPPER(:N)"),
                            {{"N", cliente}});
}

void confirmaMedidor(Transaction& tr, const Medidores& lidos, const QString& nome)
{
    const QString n = nome.trimmed();
    if (n.isEmpty()) return;
    // Against what the window read, never what is there now: a measurer
    // put there elsewhere meanwhile is not overwritten unseen.
    // The sale keeps 30 characters of the name, the order 50.
    if (lidos.daOrdem.toString().trimmed() == n.left(50) && lidos.daVenda.toString().trimmed() == n.left(30)) return;
    gravaMedidor(tr, lidos, n);
}

namespace {

// The production item goes, giving back what its mark took; with `lido`,
// only as the window showed it.
void excluiUmItem(Transaction& tr, qint64 itemProducao, const QVariantMap* lido)
{
    QVariantMap p{{"C", itemProducao}};
    QString comoLido = lido ? data::aindaComoLido(*lido, p, {{"CODIGO", itemProducao}}) : QString();
    if (!comoLido.isEmpty()) comoLido.prepend(QStringLiteral(" AND "));
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("SELECT N_VENDA, N_ITEM, QTDE, COMPRIMENTO, LARGURA FROM MOVIPRO1 WHERE CODIGO = :C") + comoLido);
    for (auto it = p.begin(); it != p.end(); ++it) q.setParam(it.key(), it.value());
    q.open();
    if (q.isEmpty()) {
        if (!comoLido.isEmpty() &&
            data::escalar(tr, QStringLiteral("SELECT COUNT(*) FROM MOVIPRO1 WHERE CODIGO = :C"), {{"C", itemProducao}}) > 0)
            throw kit::db::RowChangedElsewhere();
        data::recusa(QStringLiteral("Este item da ordem de produção não existe mais."));
    }
    const qint64 ordem = q.fieldByName("N_VENDA").asInteger();
    const qint64 item = q.fieldByName("N_ITEM").asInteger();
    const Lote lote{q.fieldByName("QTDE").asDouble(), q.fieldByName("COMPRIMENTO").asDouble(),
                    q.fieldByName("LARGURA").asDouble()};
    q.close();
    const Ordem o = ordemTravada(tr, ordem);
    if (travaItem(tr, item)) {
        if (auto i = leItem(tr, item)) {
            escreve(tr, item, devolve(i->contas, lote));
            const double liquido = valorLiquido(i->totalVista, percentualDaVenda(tr, o.venda));
            data::executa(tr, QStringLiteral("UPDATE MOVIPRO SET VALOR = COALESCE(VALOR, 0) - :V WHERE CODIGO = :C"),
                          {{"V", liquido}, {"C", ordem}});
        }
    }
    // Still as read, or what was given back was not what it took.
    if (data::executa(tr, QStringLiteral("DELETE FROM MOVIPRO1 WHERE CODIGO = :C") + comoLido, p) == 0)
        throw kit::db::RowChangedElsewhere();
}

}  // namespace

void excluiItem(Transaction& tr, qint64 itemProducao, const QVariantMap& lido)
{
    excluiUmItem(tr, itemProducao, &lido);
}

void excluiOrdem(Transaction& tr, qint64 ordem, const QVariantMap& lida)
{
    // The order first, as the window showed it; held from here on, so that
    // its items are all there are.
    QVariantMap p{{"C", ordem}};
    const QString comoLida = data::aindaComoLido(lida, p, {{"CODIGO", ordem}});
    if (trava(tr, QStringLiteral("UPDATE MOVIPRO SET FINAL = FINAL WHERE CODIGO = :C") +
                      (comoLida.isEmpty() ? QString() : QStringLiteral(" AND ") + comoLida),
              p, QStringLiteral("A ordem de produção")) != 1) {
        if (data::escalar(tr, QStringLiteral("SELECT COUNT(*) FROM MOVIPRO WHERE CODIGO = :C"), {{"C", ordem}}) == 0)
            data::recusa(kOrdemInexistente);
        throw kit::db::RowChangedElsewhere();
    }
    ordemTravada(tr, ordem);
    const QStringList itens = data::primeiraColuna(
        tr, QStringLiteral("SELECT CODIGO FROM MOVIPRO1 WHERE N_VENDA = :C ORDER BY SEQUENCIA, CODIGO"), {{"C", ordem}});
    for (const QString& i : itens) excluiUmItem(tr, i.toLongLong(), nullptr);
    data::executa(tr, QStringLiteral("DELETE FROM MOVIPRO WHERE CODIGO = :C"), {{"C", ordem}});
}

}  // namespace producao

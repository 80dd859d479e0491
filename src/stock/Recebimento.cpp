#include "stock/Recebimento.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Reintento.h"

#include <stdexcept>

using data::dataOuNula;
using data::executa;
using kit::db::Query;

namespace recebimento {

namespace {

// The pending invoice data restricted to the known columns.
QVariantMap daNota(const Nota& nota)
{
    QVariantMap n;
    for (const QString& c : colunasDaNota())
        if (nota.contains(c)) n[c] = nota.value(c);
    return n;
}

// A write of a row other workstations write too (the purchase header, a
// line being received): tried again for a moment while one holds it.
int escreve(kit::db::Transaction& tr, const QString& sql, const QVariantMap& p, const QString& ocupado)
{
    int n = 0;
    data::reintenta([&] { n = executa(tr, sql, p); }, [&](const kit::db::Error&) { return ocupado; });
    return n;
}

QString compraOcupada(int entrada)
{
    return QStringLiteral("A compra %1 está sendo alterada em outra estação.").arg(entrada);
}

// `cab` without the columns the header already holds as they are there.
QVariantMap semOQueJaTem(kit::db::Transaction& tr, int entrada, QVariantMap cab)
{
    const QVariantMap agora = data::leLinha(tr, "ENTRADA", {{"CODIGO", entrada}}, cab.keys());
    for (auto it = agora.begin(); it != agora.end(); ++it)
        if (data::mesmoValor(it.value(), cab.value(it.key()))) cab.remove(it.key());
    return cab;
}

// The header's columns of `novos` that differ from what the window showed,
// each only where it still holds that; a header gone throws
// RowChangedElsewhere.
void alteraCabecalho(kit::db::Transaction& tr, int entrada, const Cabecalho& mostrado, const QVariantMap& novos)
{
    data::altera(tr, {QStringLiteral("ENTRADA"), {{"CODIGO", entrada}}, mostrado, novos, {}, {}, compraOcupada(entrada)});
}

}  // namespace

const QStringList& colunasDoCabecalho()
{
    static const QStringList c =
        QStringList{"N_NOTA", "DATA_MOVIMENTO", "COD_FOR", "FORNECEDOR", "CONFIRMACAO", "DATA_CONFIRMACAO"} +
        colunasDaNota();
    return c;
}

const QStringList& colunasDaNota()
{
    static const QStringList c{"NAT_OPER", "CFOP",    "IEST",   "DTEMISSAO", "DTSAIDA",   "BASEICMS",   "VLICMS",
                               "BASEICMSSUB", "VLSUBS", "VLTOTAL", "VLFRETE", "VLSEGURO",  "ACESS",      "VLIPI",
                               "VLNOTA",   "NOMETRANS", "PORCONTA", "PLACA", "UF",        "CODTRIBU",   "CLASSFISCAL"};
    return c;
}

bool liquidada(const QVariantMap& cabecalhoMostrado)
{
    return cabecalhoMostrado.value("CONFIRMACAO").toString().trimmed() == QLatin1String("1");
}

chapas::LoteGravado confirma(kit::db::Transaction& tr, const Confirmacao& c)
{
    if (liquidada(c.cabecalho)) throw data::Recusa(kCompraLiquidada);
    QVariantMap mostrada;
    for (const QString& col : kRecebimentoDaLinha) {
        if (!c.linhaMostrada.contains(col))
            throw std::invalid_argument("a receipt needs the line as shown: " + col.toStdString());
        mostrada[col] = c.linhaMostrada.value(col);
    }
    // The line first: the received quantity and value added on the server,
    // only within what is still to arrive and only while the order is open;
    // its last batch and mark only over those the window showed. The header
    // is only read here, so receipts of other lines do not collide on it.
    QVariantMap p{{"Q", c.nchapas}, {"V", c.valorNota}, {"L", c.nlote}, {"C", c.linha}, {"E", c.entrada}};
    const QString comoMostrada = data::aindaComoLido(mostrada, p);
    const int n = escreve(tr,
                          "update ENTRADA1 set QTDE_ENTRADA = coalesce(QTDE_ENTRADA, 0) + :Q, "
                          "VLR_ENTRADA = coalesce(VLR_ENTRADA, 0) + :V, VLR_LANC = :Q, ENTRADA = 'OK', N_PEDIDO = :L "
                          "where CODIGO = :C and N_ENTRADA = :E and coalesce(QTDE, 0) - coalesce(QTDE_ENTRADA, 0) >= :Q "
                          "and exists (select 1 from ENTRADA where CODIGO = :E and "
                          "(CONFIRMACAO is null or CONFIRMACAO <> '1')) and " +
                              comoMostrada,
                          p,
                          QStringLiteral("A linha %1 da compra %2 está sendo recebida em outra estação.")
                              .arg(c.linha)
                              .arg(c.entrada));

    Query l(tr.database(), &tr);
    l.setSql(
        "select L.COD_PRO, L.PRODUTO, L.COD_FOR, L.FORNECEDOR from ENTRADA1 L join ENTRADA E on E.CODIGO = L.N_ENTRADA "
        "where L.CODIGO = :C and L.N_ENTRADA = :E and (E.CONFIRMACAO is null or E.CONFIRMACAO <> '1')");
    l.setParam("C", c.linha);
    l.setParam("E", c.entrada);
    l.open();
    if (l.isEmpty()) throw data::Recusa(kEntradaMudou);
    if (n != 1) {
        // A batch received on the line elsewhere since it was shown: the
        // window shows the line again, with what is still to arrive.
        if (data::escalar(tr, "select count(*) from ENTRADA1 where CODIGO = :C and " + comoMostrada, p) == 0)
            throw kit::db::RowChangedElsewhere();
        throw EntradaMaior();
    }

    // The header only when its invoice data change: what it already holds
    // (the same invoice received on another line, here or at another
    // workstation) is not written again.
    QVariantMap cab = daNota(c.nota);
    cab["N_NOTA"] = c.numeroNota.left(15);
    cab["DATA_MOVIMENTO"] = dataOuNula(c.data);
    cab = semOQueJaTem(tr, c.entrada, cab);
    if (!cab.isEmpty()) {
        try {
            alteraCabecalho(tr, c.entrada, c.cabecalho, cab);
        } catch (const kit::db::RowChangedElsewhere&) {
            // Another receipt of the same invoice, committed while this one
            // waited for the header, may have written the same data.
            cab = semOQueJaTem(tr, c.entrada, cab);
            if (!cab.isEmpty()) alteraCabecalho(tr, c.entrada, c.cabecalho, cab);
        }
    }

    chapas::Lote b;
    b.entrada = c.entrada;
    b.codpro = l.fieldByName("COD_PRO").asInt();
    b.descricao = l.fieldByName("PRODUTO").asString();
    b.codfor = l.fieldByName("COD_FOR").asInt();
    b.fornecedor = l.fieldByName("FORNECEDOR").asString();
    b.data = c.data;
    b.nchapas = c.nchapas;
    b.lote = c.lote;
    b.nlote = c.nlote;
    b.comp = c.comp;
    b.altura = c.altura;
    b.custo = c.custo;
    b.venda = c.venda;
    b.moeda = c.moeda;
    b.retalho = c.retalho;
    b.cavalete = c.cavalete;
    return chapas::gravaLote(tr, b);
}

QStringList alteraPrecos(kit::db::Transaction& tr, const Precos& p)
{
    const bool comCusto = p.custo > 0;
    const int lote = p.lote.value("CODIGO").toInt();
    const QString moeda = p.moeda.left(10);
    QVariantMap novos{{"VL_VENDA", p.venda}, {"MOEDA", moeda}};
    if (comCusto) novos["VL_CUSTO"] = p.custo;
    data::altera(tr, {QStringLiteral("CONCHAPA"), {{"CODIGO", lote}}, p.lote, novos, {}, {},
                      QStringLiteral("O lote %1 está sendo alterado em outra estação.").arg(lote)});
    QVariantMap v{{"V", p.venda},
                  {"M", moeda},
                  {"C", p.custo},
                  {"L", lote},
                  {"P", p.produto},
                  {"OV", p.lote.value("VL_VENDA")},
                  {"OM", p.lote.value("MOEDA")},
                  {"OC", p.lote.value("VL_CUSTO")}};
    // Reserved and sold slabs keep the price their quote or order was made
    // at: only free slabs are repriced, checked in the statement itself.
    if (p.todasDoProduto) {
        // Every free slab of the product, whatever its batch: what the user
        // asked for; the batch shown still holds what was shown.
        executa(tr,
                comCusto ? QStringLiteral("update CHAPA set VL_VENDA = :V, MOEDA = :M, VL_CUSTO = :C where CODPRO = :P "
                                          "and STATUS = '0'")
                         : QStringLiteral("update CHAPA set VL_VENDA = :V, MOEDA = :M where CODPRO = :P and STATUS = '0'"),
                v);
        if (comCusto)
            data::altera(tr, {QStringLiteral("ENTRADA1"), {{"CODIGO", p.linha}}, {{"VALOR", p.custoDaLinha}},
                              {{"VALOR", p.custo}}, {}, {},
                              QStringLiteral("A linha %1 está sendo alterada em outra estação.").arg(p.linha)});
        return {};
    }
    // The batch's slabs that still hold the batch's values as shown: a
    // slab priced on its own meanwhile keeps its price.
    executa(tr,
            "update CHAPA set VL_VENDA = :V, MOEDA = :M where ENTRADA = :L and STATUS = '0' and "
            "VL_VENDA is not distinct from :OV and MOEDA is not distinct from :OM",
            v);
    if (comCusto)
        executa(tr,
                "update CHAPA set VL_CUSTO = :C where ENTRADA = :L and STATUS = '0' and "
                "VL_CUSTO is not distinct from :OC",
                v);
    return data::primeiraColuna(tr,
                                "select NUMERO from CHAPA where ENTRADA = :L and (STATUS is null or STATUS <> '0' or "
                                "VL_VENDA is distinct from :V or MOEDA is distinct from :M" +
                                    QString(comCusto ? " or VL_CUSTO is distinct from :C" : "") + ") order by CODIGO",
                                v);
}

QStringList alteraCusto(kit::db::Transaction& tr, const std::vector<LoteMostrado>& lotes, double custo)
{
    QList<int> codigos;
    for (const LoteMostrado& l : lotes) {
        const int lote = l.value("CODIGO").toInt();
        codigos << lote;
        data::altera(tr, {QStringLiteral("CONCHAPA"), {{"CODIGO", lote}}, l, {{"VL_CUSTO", custo}}, {}, {},
                          QStringLiteral("O lote %1 está sendo alterado em outra estação.").arg(lote)});
        // As with the sale price: the cost of a reserved or sold slab stays
        // what its quote or order was made with, and a slab whose cost is
        // no longer its batch's as shown keeps it.
        executa(tr,
                "update CHAPA set VL_CUSTO = :C where ENTRADA = :L and STATUS = '0' and "
                "VL_CUSTO is not distinct from :OC",
                {{"C", custo}, {"L", lote}, {"OC", l.value("VL_CUSTO")}});
    }
    if (codigos.isEmpty()) return {};
    QVariantMap p{{"C", custo}};
    const QString dosLotes = chapas::doLote(codigos, p);
    return data::primeiraColuna(
        tr, "select NUMERO from CHAPA where " + dosLotes + " and (STATUS is null or STATUS <> '0' or "
            "VL_CUSTO is distinct from :C) order by CODIGO", p);
}

void trocaFornecedor(kit::db::Transaction& tr, int entrada, int fornecedor, const QString& razao, const Nota& nota,
                     const Cabecalho& mostrado)
{
    QVariantMap cab = daNota(nota);
    cab["COD_FOR"] = fornecedor;
    cab["FORNECEDOR"] = razao.left(50);
    alteraCabecalho(tr, entrada, mostrado, cab);
    // The purchase's rows follow the header as it now stands (held by this
    // transaction when the supplier was written): a supplier another
    // workstation chose meanwhile, which the user left as shown, stays
    // everywhere.
    const QVariantMap atual = data::leLinha(tr, "ENTRADA", {{"CODIGO", entrada}}, {"COD_FOR", "FORNECEDOR"});
    if (atual.isEmpty()) throw kit::db::RowChangedElsewhere();
    const QVariant codFor = atual.value("COD_FOR");
    const QString nome = atual.value("FORNECEDOR").toString();
    executa(tr, "update ENTRADA1 set COD_FOR = :F, FORNECEDOR = :N where N_ENTRADA = :E",
            {{"F", codFor}, {"N", nome.left(50)}, {"E", entrada}});
    executa(tr, "update CONCHAPA set CODFOR = :F, FORNECEDOR = :N where ENTRADA = :E",
            {{"F", codFor}, {"N", nome.left(60)}, {"E", entrada}});
    QVariantMap p{{"F", codFor}};
    executa(tr, "update CHAPA set CODFOR = :F where " + chapas::doLote(chapas::lotesDaCompra(tr, entrada), p), p);
}

void gravaNota(kit::db::Transaction& tr, int entrada, const Nota& nota, const Cabecalho& mostrado)
{
    const QVariantMap n = daNota(nota);
    if (!n.isEmpty()) alteraCabecalho(tr, entrada, mostrado, n);
}

Quantidades quantidades(const std::vector<LinhaMostrada>& linhas)
{
    Quantidades q;
    for (const LinhaMostrada& l : linhas) {
        q.pedido += l.value("QTDE").toDouble();
        q.recebido += l.value("QTDE_ENTRADA").toDouble();
    }
    return q;
}

void liquida(kit::db::Transaction& tr, int entrada, const QDate& data, bool ajusta, const Nota& nota,
             const Cabecalho& mostrado, const std::vector<LinhaMostrada>& linhas)
{
    // An order the window showed closed already (closed here a moment ago,
    // say) is said to be so, not blamed on another workstation; one it did
    // not show at all is not closed.
    if (liquidada(mostrado)) throw data::Recusa(kCompraLiquidada);
    if (mostrado.isEmpty()) throw data::Recusa(kEntradaMudou);
    // The header first, closed with the pending invoice data only as the
    // window showed it: a liquidation made elsewhere meanwhile, on whatever
    // date, is neither written over nor adjusted.
    QVariantMap cab = daNota(nota);
    cab["CONFIRMACAO"] = QStringLiteral("1");
    cab["DATA_CONFIRMACAO"] = dataOuNula(data);
    data::altera(tr, {QStringLiteral("ENTRADA"), {{"CODIGO", entrada}}, mostrado, cab,
                      QStringLiteral("CONFIRMACAO is null or CONFIRMACAO <> '1'"), {}, compraOcupada(entrada)});
    if (!ajusta) return;
    // Each line's ordered quantity becomes what the window showed received,
    // only while both are as shown: a batch received there since is never
    // adjusted away unseen.
    const QVariantMap e{{"E", entrada}};
    for (const LinhaMostrada& l : linhas) {
        QVariantMap p = e;
        const QString recebido = data::aindaComoLido({{"QTDE_ENTRADA", l.value("QTDE_ENTRADA")}}, p);
        data::altera(tr, {QStringLiteral("ENTRADA1"), {{"CODIGO", l.value("CODIGO")}}, l,
                          {{"QTDE", l.value("QTDE_ENTRADA").toDouble()}}, "N_ENTRADA = :E and " + recebido, p,
                          QStringLiteral("A linha %1 da compra %2 está sendo recebida em outra estação.")
                              .arg(l.value("CODIGO").toInt())
                              .arg(entrada)});
    }
    // A line the window did not show would be left unadjusted.
    if (data::escalar(tr, "select count(*) from ENTRADA1 where N_ENTRADA = :E", e) != static_cast<qint64>(linhas.size()))
        throw kit::db::RowChangedElsewhere();
}

}  // namespace recebimento

#include "stock/Recebimento.h"

#include "data/Comandos.h"
#include "data/Reintento.h"

using data::dataOuNula;
using data::executa;
using kit::db::Query;

namespace recebimento {

namespace {

// The pending invoice data restricted to the known columns, and the
// " , COL = :COL" list that writes them (names from the list, values bound).
struct NotaSql {
    QVariantMap valores;
    QString set;
};

NotaSql notaSql(const Nota& nota)
{
    NotaSql n;
    for (const QString& c : colunasDaNota()) {
        if (!nota.contains(c)) continue;
        n.valores[c] = nota.value(c);
        n.set += QStringLiteral(", %1 = :%1").arg(c);
    }
    return n;
}

void recusaSeMudou(int linhas)
{
    if (linhas != 1) throw data::Recusa(kEntradaMudou);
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

}  // namespace

const QStringList& colunasDaNota()
{
    static const QStringList c{"NAT_OPER", "CFOP",    "IEST",   "DTEMISSAO", "DTSAIDA",   "BASEICMS",   "VLICMS",
                               "BASEICMSSUB", "VLSUBS", "VLTOTAL", "VLFRETE", "VLSEGURO",  "ACESS",      "VLIPI",
                               "VLNOTA",   "NOMETRANS", "PORCONTA", "PLACA", "UF",        "CODTRIBU",   "CLASSFISCAL"};
    return c;
}

chapas::LoteGravado confirma(kit::db::Transaction& tr, const Confirmacao& c)
{
    // The line first: added on the server, only within what is still to
    // arrive and only while the order is open. The header is only read
    // here, so receipts of other lines do not collide on it.
    const int n = escreve(tr,
                          "update ENTRADA1 set QTDE_ENTRADA = coalesce(QTDE_ENTRADA, 0) + :Q, "
                          "VLR_ENTRADA = coalesce(VLR_ENTRADA, 0) + :V, VLR_LANC = :Q, ENTRADA = 'OK', N_PEDIDO = :L "
                          "where CODIGO = :C and N_ENTRADA = :E and coalesce(QTDE, 0) - coalesce(QTDE_ENTRADA, 0) >= :Q "
                          "and exists (select 1 from ENTRADA where CODIGO = :E and "
                          "(CONFIRMACAO is null or CONFIRMACAO <> '1'))",
                          {{"Q", c.nchapas}, {"V", c.valorNota}, {"L", c.nlote}, {"C", c.linha}, {"E", c.entrada}},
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
    if (n != 1) throw EntradaMaior();

    // The header only when its invoice data change.
    const NotaSql nota = notaSql(c.nota);
    QVariantMap cab = nota.valores;
    cab["N_NOTA"] = c.numeroNota.left(15);
    cab["DATA_MOVIMENTO"] = dataOuNula(c.data);
    cab["CODIGO"] = c.entrada;
    const QString muda = nota.set.isEmpty()
                             ? QStringLiteral(" and (N_NOTA is distinct from :N_NOTA or "
                                              "DATA_MOVIMENTO is distinct from :DATA_MOVIMENTO)")
                             : QString();
    escreve(tr,
            "update ENTRADA set N_NOTA = :N_NOTA, DATA_MOVIMENTO = :DATA_MOVIMENTO" + nota.set +
                " where CODIGO = :CODIGO" + muda,
            cab, compraOcupada(c.entrada));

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
    const QString valores = comCusto ? QStringLiteral("VL_VENDA = :V, MOEDA = :M, VL_CUSTO = :C")
                                     : QStringLiteral("VL_VENDA = :V, MOEDA = :M");
    const QVariantMap v{{"V", p.venda}, {"M", p.moeda.left(10)}, {"C", p.custo},
                        {"L", p.lote},  {"P", p.produto},         {"LINHA", p.linha}};
    recusaSeMudou(executa(tr, "update CONCHAPA set " + valores + " where CODIGO = :L", v));
    // Reserved and sold slabs keep the price their quote or order was made
    // at: only free slabs are repriced, checked in the statement itself.
    if (p.todasDoProduto) {
        executa(tr, "update CHAPA set " + valores + " where CODPRO = :P and STATUS = '0'", v);
        if (comCusto) executa(tr, "update ENTRADA1 set VALOR = :C where CODIGO = :LINHA", v);
        return {};
    }
    executa(tr, "update CHAPA set " + valores + " where ENTRADA = :L and STATUS = '0'", v);
    return data::primeiraColuna(
        tr, "select NUMERO from CHAPA where ENTRADA = :L and (STATUS is null or STATUS <> '0') order by CODIGO", v);
}

QStringList alteraCusto(kit::db::Transaction& tr, int entrada, int lote, double custo)
{
    const bool todos = lote <= 0;
    executa(tr,
            todos ? QStringLiteral("update CONCHAPA set VL_CUSTO = :C where ENTRADA = :E")
                  : QStringLiteral("update CONCHAPA set VL_CUSTO = :C where CODIGO = :L"),
            todos ? QVariantMap{{"C", custo}, {"E", entrada}} : QVariantMap{{"C", custo}, {"L", lote}});
    QVariantMap p{{"C", custo}};
    const QString dosLotes = chapas::doLote(todos ? chapas::lotesDaCompra(tr, entrada) : QList<int>{lote}, p);
    // As with the sale price: the cost of a reserved or sold slab stays
    // what its quote or order was made with.
    executa(tr, "update CHAPA set VL_CUSTO = :C where " + dosLotes + " and STATUS = '0'", p);
    return data::primeiraColuna(
        tr, "select NUMERO from CHAPA where " + dosLotes + " and (STATUS is null or STATUS <> '0') order by CODIGO", p);
}

void trocaFornecedor(kit::db::Transaction& tr, int entrada, int fornecedor, const QString& razao, const Nota& nota)
{
    const NotaSql n = notaSql(nota);
    QVariantMap cab = n.valores;
    cab["F"] = fornecedor;
    cab["N"] = razao.left(50);
    cab["E"] = entrada;
    recusaSeMudou(escreve(tr, "update ENTRADA set COD_FOR = :F, FORNECEDOR = :N" + n.set + " where CODIGO = :E", cab,
                          compraOcupada(entrada)));
    executa(tr, "update ENTRADA1 set COD_FOR = :F, FORNECEDOR = :N where N_ENTRADA = :E",
            {{"F", fornecedor}, {"N", razao.left(50)}, {"E", entrada}});
    executa(tr, "update CONCHAPA set CODFOR = :F, FORNECEDOR = :N where ENTRADA = :E",
            {{"F", fornecedor}, {"N", razao.left(60)}, {"E", entrada}});
    QVariantMap p{{"F", fornecedor}};
    executa(tr, "update CHAPA set CODFOR = :F where " + chapas::doLote(chapas::lotesDaCompra(tr, entrada), p), p);
}

void gravaNota(kit::db::Transaction& tr, int entrada, const Nota& nota)
{
    const NotaSql n = notaSql(nota);
    if (n.set.isEmpty()) return;
    QVariantMap p = n.valores;
    p["CODIGO"] = entrada;
    recusaSeMudou(escreve(tr, "update ENTRADA set " + n.set.mid(2) + " where CODIGO = :CODIGO", p, compraOcupada(entrada)));
}

Quantidades quantidades(kit::db::Transaction& tr, int entrada)
{
    Query s(tr.database(), &tr);
    s.setSql("select sum(coalesce(QTDE, 0)), sum(coalesce(QTDE_ENTRADA, 0)) from ENTRADA1 where N_ENTRADA = :E");
    s.setParam("E", entrada);
    s.open();
    s.first();
    Quantidades q;
    if (!s.eof()) {
        q.pedido = s.field(0).asDouble();
        q.recebido = s.field(1).asDouble();
    }
    return q;
}

void liquida(kit::db::Transaction& tr, int entrada, const QDate& data, bool ajusta, const Nota& nota)
{
    const NotaSql n = notaSql(nota);
    QVariantMap cab = n.valores;
    cab["D"] = dataOuNula(data);
    cab["E"] = entrada;
    // The header first: a closed order is neither closed again nor adjusted.
    recusaSeMudou(escreve(tr,
                          "update ENTRADA set DATA_CONFIRMACAO = :D, CONFIRMACAO = '1'" + n.set +
                              " where CODIGO = :E and (CONFIRMACAO is null or CONFIRMACAO <> '1')",
                          cab, compraOcupada(entrada)));
    if (ajusta)
        executa(tr, "update ENTRADA1 set QTDE = coalesce(QTDE_ENTRADA, 0) where N_ENTRADA = :E", {{"E", entrada}});
}

}  // namespace recebimento

/*
 * Builds the column maps from which a sales document's header and items are written.
 * colunasDoCabecalho joins the document, its totals and the recomputed result, and leaves some
 * columns out of the map when they do not apply. colunasDoItem gives the columns common to the
 * work list and the saved document, and colunasDoItemSalvo starts from that map and adds what an
 * item takes from its document. Nothing here touches the database or changes the document.
 */
#include "sales/Colunas.h"

#include "kit/text/Text.h"

namespace sales {

namespace {

QVariant textoOuNulo(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
// The column receives a date with time, so the day is written at its start; an invalid date
// becomes null.
QVariant dataOuNula(const QDate& d) { return d.isValid() ? QVariant(d.startOfDay()) : QVariant(); }
}  // namespace

double duasCasas(double v) { return kit::text::roundTo(v, 2); }

QVariantMap colunasDoCabecalho(const Documento& d, const Contexto& ctx, const ResultadoRecalculo& r, int contrato)
{
    const Cabecalho& h = d.cabecalho;
    const Totais& t = d.totais;
    // An origin made of blanks counts as none, both for ARQUITETO and for N_ORIGEM.
    const QString pedidoOrigem = h.pedidoOrigem.trimmed();
    // Items less discount plus freight: 1000 of items, 50 of discount and 30 of freight give 980.
    // CF below is the instalments less this value in cents, so instalments of 1000 give 20.
    const double valor = r.totalVendas - t.desconto + t.frete;
    QVariantMap c{{"TIPO", h.baixado ? kTipoPedido : kTipoOrcamento},
                  {"CODCLI", textoOuNulo(h.codcli.trimmed())},
                  {"NOMCLI", textoOuNulo(h.nomcli)},
                  {"VENDEDOR", textoOuNulo(h.vendedor)},
                  {"REP_COM", textoOuNulo(h.vendedor)},
                  {"ARQUITETO", textoOuNulo(pedidoOrigem.isEmpty() ? h.arquiteto : h.cliente)},
                  {"COLOCADOR", textoOuNulo(h.modalidade)},
                  {"ENTREGA", dataOuNula(ctx.hoje)},
                  {"OBS", textoOuNulo(h.obs.left(kTamanhoObs))},
                  {"DESCONTO", t.desconto},
                  {"IND_COMARQ", h.indComissaoArquiteto},
                  {"VALOR", valor},
                  {"SITUACAO", t.terceirizado != 0 ? QVariant() : QVariant(QStringLiteral("Não Terceirizado"))},
                  {"COMISSAO_ARQ", duasCasas(r.totalReserva)},
                  {"COMISSAO_VEN", r.comissao},
                  {"CF", t.totalParcelas - duasCasas(valor)},
                  {"CT_ENTREGA", QStringLiteral("0")},
                  {"PRENTREGA", textoOuNulo(h.prazoEntrega.left(kTamanhoPrazoEntrega))},
                  {"USUARIO", textoOuNulo(ctx.nomeUsuario)},
                  {"ID", textoOuNulo(codigoDoTipo(ctx.tipo))}};
    // The payment type goes in only along with a sale type. A key left out is not the same as a
    // null value: the map then says nothing about that column.
    if (!h.tipoVenda.isEmpty()) {
        c.insert("TIPO_V", h.tipoVenda);
        c.insert("TIPO_PGTO", textoOuNulo(h.tipoPagamento));
    }
    // An altered quote leaves DATA out of the map; a new document or an order carries the header's
    // date.
    if (d.estado.modo == Modo::Novo || h.baixado) c.insert("DATA", dataOuNula(h.data));
    if (contrato > 0) c.insert("CONTRATO", contrato);
    if (h.codColo > 0) c.insert("COD_COLO", h.codColo);
    if (!pedidoOrigem.isEmpty()) {
        bool ok = false;
        const int n = pedidoOrigem.toInt(&ok);
        // An origin that is not a whole number gives a null N_ORIGEM, though it still makes
        // ARQUITETO take the client above.
        c.insert("N_ORIGEM", ok ? QVariant(n) : QVariant());
    }
    return c;
}

QVariantMap colunasDoItem(const ItemTrabalho& it)
{
    const QVariant semProduto;
    // The PR_ columns are null for an item without a product, so that "no product" stays apart
    // from a value of 0.
    auto pr = [&](double v) { return it.temProduto ? QVariant(v) : semProduto; };
    return {{"N_FABRICANTE", textoOuNulo(it.nFabricante.left(30))},
            {"COD_PRODUTO", textoOuNulo(it.codProduto.left(10))},
            {"DESCRICAO", textoOuNulo(it.descricao.left(60))},
            {"DESCRICAO1", textoOuNulo(it.descricao1.left(120))},
            {"MARCA", textoOuNulo(it.marca.left(30))},
            {"QTDE", it.qtde},
            {"QTDE_M2", it.qtdeM2},
            {"UM", textoOuNulo(it.um.left(5))},
            {"UN", textoOuNulo(it.un.left(5))},
            {"ICMS", it.icms},
            {"TOTAL_ICMS", it.totalIcms},
            {"PRECO_UNIT", it.precoUnit},
            {"PRECO_VISTA", it.precoVista},
            {"PRECO_PRAZO", it.precoPrazo},
            {"DESCONTO", it.desconto},
            {"TOTAL_VISTA", it.totalVista},
            {"TOTAL_PRAZO", it.totalPrazo},
            {"GL", it.gl},
            {"COMPRIMENTO", it.comprimento},
            {"LARGURA", it.largura},
            {"AMBIENTE", textoOuNulo(it.ambiente.left(50))},
            {"MAODEOBRA", it.maodeobra},
            {"GRUPO", textoOuNulo(it.grupo.left(40))},
            {"PR_FRETE", pr(it.prFrete)},
            {"PR_ICMS_D", pr(it.prIcmsD)},
            {"PR_CUSTO_PRODUCAO", pr(it.prCustoProducao)},
            {"PR_CUSTO_FIXO", pr(it.prCustoFixo)},
            {"PR_CUSTO_INSUMOS", pr(it.prCustoInsumos)},
            {"PR_GANHO_LIQ", pr(it.prGanhoLiq)},
            {"PR_CUSTO", pr(it.prCusto)},
            {"JUNTA", textoOuNulo(it.junta.left(2))}};
}

QVariantMap colunasDoItemSalvo(const ItemTrabalho& it, const Documento& d, const Contexto& ctx, int codigo,
                               double comissao)
{
    const Cabecalho& h = d.cabecalho;
    const QString pedidoOrigem = h.pedidoOrigem.trimmed();
    QVariantMap v = colunasDoItem(it);
    // None of these keys is in the item's map, so the insert only adds. Type, date, seller and
    // client code come from the header, not from the item's own fields, so every saved item agrees
    // with its document; both commission columns get the same value.
    v.insert({{"N_VENDAS", codigo},
              {"TIPO", h.baixado ? kTipoPedido : kTipoOrcamento},
              {"DATA", dataOuNula(h.data)},
              {"VENDEDOR", textoOuNulo(h.vendedor.left(50))},
              {"CODCLI", textoOuNulo(h.codcli.trimmed().left(10))},
              {"COMISSAO_VISTA", comissao},
              {"COMISSAO_PRAZO", comissao},
              {"TIPO_ITEM", textoOuNulo(it.linha)},
              {"ITEM_SERV", pedidoOrigem.isEmpty() ? QVariant() : QVariant(pedidoOrigem.toInt())},
              {"ID", textoOuNulo(codigoDoTipo(ctx.tipo))}});
    return v;
}

}  // namespace sales

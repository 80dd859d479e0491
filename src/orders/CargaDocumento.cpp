/*
 * Turns a saved document into work rows plus the figures a window shows. The header row is read
 * into plain values, one insert-select copies the items into X_MOVITEMP, and a second query counts
 * and totals them; documentoCarregado joins both results. recarregaDocumento runs the whole path
 * from a document code, while a search that already has the row can call the steps itself. All
 * statements run in the caller's transaction, and nothing here commits.
 */
#include "orders/CargaDocumento.h"

#include "data/Comandos.h"

#include <QStringList>

using kit::db::Query;

namespace orders {

const QStringList& colunasDoItem()
{
    // Built on the first call, so kMesmoNome, which calls this while the program's static objects
    // are being initialized, finds the list ready.
    static const QStringList colunas = {
        "COD_PRODUTO", "TIPO",        "DATA",        "VENDEDOR",    "CODCLI",        "N_FABRICANTE",
        "DESCRICAO",   "DESCRICAO1",  "MARCA",       "QTDE",        "QTDE_M2",       "QTDE_E",
        "QTDE_M2_E",   "UM",          "ICMS",        "TOTAL_ICMS",  "PRECO_UNIT",    "TOTAL_PRAZO",
        "PRECO_VISTA", "PRECO_PRAZO", "DESCONTO",    "TOTAL_VISTA", "COMPRIMENTO",   "LARGURA",
        "AMBIENTE",    "MAODEOBRA",   "GRUPO",       "GL",          "PR_FRETE",      "PR_ICMS_D",
        "PR_CUSTO_PRODUCAO", "PR_CUSTO_FIXO", "PR_CUSTO_INSUMOS", "PR_GANHO_LIQ", "PR_CUSTO",
    };
    return colunas;
}

namespace {

// Item columns copied into the work row column of the same name.
const QStringList kMesmoNome =
    colunasDoItem() + QStringList{"I_VENDAS", "UN", "COMPRIMENTO_E", "LARGURA_E", "JUNTA", "ITEM_SERV"};

}  // namespace

ItensCarregados copiaItensParaLista(kit::db::Transaction& tr, int codigo, int usuario, sales::TipoDocumento tipo)
{
    const QString tabela = tipo == sales::TipoDocumento::Chapas ? QStringLiteral("MOVIMENTO_C1") : QStringLiteral("MOVIMENTO1");
    // One statement on the server: every item becomes a work row, numbered
    // in item order, with the item's mark OS in TIPO_ITEM and its TIPO_ITEM
    // (the product line) in LINHA.
    QStringList colunas = kMesmoNome;
    // `colunas` and `origem` are matched by position: OS goes into TIPO_ITEM, TIPO_ITEM into LINHA
    // and the bound :U into USUARIO. A name added to one list needs its partner at the same place
    // in the other.
    colunas << "TIPO_ITEM" << "LINHA" << "USUARIO";
    QStringList origem = kMesmoNome;
    origem << "OS" << "TIPO_ITEM" << ":U";
    data::executa(tr,
                  "insert into X_MOVITEMP (COD1, " + colunas.join(", ") + ") select gen_id(GEN_X_MOVITEMP_ID, 1), " +
                      origem.join(", ") + " from " + tabela + " where N_VENDAS = :C order by N_VENDAS, I_VENDAS",
                  {{"C", codigo}, {"U", usuario}});
    // Counted from the document's own items, not from X_MOVITEMP, so work rows the user already
    // had do not enter the figures.
    Query soma(tr.database(), &tr);
    soma.setSql("select count(*) as ITENS, sum(TOTAL_VISTA) as TOTAL from " + tabela + " where N_VENDAS = :C");
    soma.setParam("C", codigo);
    soma.open();
    ItensCarregados out;
    out.itens = soma.fieldByName("ITENS").asInt();
    out.totalItens = soma.fieldByName("TOTAL").asDouble();
    return out;
}

sales::DocumentoCarregado documentoCarregado(const CabecalhoCarregado& c, const ItensCarregados& itens)
{
    sales::DocumentoCarregado d;
    d.codigo = c.codigo;
    d.itens = itens.itens;
    d.totalVendas = itens.totalItens;
    d.maoDeObra = c.maoDeObra;
    d.desconto = c.desconto;
    d.frete = c.ipi > 0 ? c.ipi : 0;
    // With freight 50, labour 200, discount 30 and items of 1000 this gives 50 + 200 - 30 + 1000 =
    // 1220. An IPI of zero or less counts as no freight.
    d.totalGeral = d.frete + c.maoDeObra - c.desconto + itens.totalItens;
    d.reservado = c.tipo == QLatin1String("1");
    d.nPedido = c.nOrigem.isNull() || !c.nOrigem.isValid() ? QString() : c.nOrigem.toString();
    d.cliente = c.arquiteto;
    return d;
}

CabecalhoCarregado cabecalhoDaLinha(kit::db::Query& q, bool comOrigem)
{
    CabecalhoCarregado cab;
    cab.codigo = q.fieldByName("CODIGO").asInt();
    cab.tipo = q.fieldByName("TIPO").asString();
    cab.maoDeObra = q.fieldByName("MAODEOBRA").asDouble();
    cab.desconto = q.fieldByName("DESCONTO").asDouble();
    cab.ipi = q.fieldByName("IPI").asDouble();
    // Without `comOrigem` these two columns are not asked for, so the query may leave them out.
    if (comOrigem) {
        cab.nOrigem = q.fieldByName("N_ORIGEM").isNull() ? QVariant() : q.fieldByName("N_ORIGEM").value();
        cab.arquiteto = q.fieldByName("ARQUITETO").asString();
    }
    return cab;
}

void recarregaDocumento(kit::db::Transaction& tr, int codigo, int usuario, sales::CarregadorDocumento& destino,
                        sales::TipoDocumento tipo)
{
    // The kind is part of the search: a code that belongs to a document of the other kind finds no
    // row and ends in semDocumento.
    const bool chapas = tipo == sales::TipoDocumento::Chapas;
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("select CODIGO, TIPO, MAODEOBRA, DESCONTO, IPI, N_ORIGEM, ARQUITETO from MOVIMENTO "
                            "where CODIGO = :C and ") +
             (chapas ? QStringLiteral("ID = '1'") : QStringLiteral("ID is null")));
    q.setParam("C", codigo);
    q.open();
    if (q.eof()) {
        destino.semDocumento();
        return;
    }
    const CabecalhoCarregado cab = cabecalhoDaLinha(q, chapas);
    q.close();
    // The copy is an argument of the call, so the work rows are written before `destino` is told
    // of the document.
    destino.carregaDocumento(documentoCarregado(cab, copiaItensParaLista(tr, codigo, usuario, tipo)));
}

}  // namespace orders

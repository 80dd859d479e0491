#include "orders/CargaDocumento.h"

#include "data/Comandos.h"

#include <QStringList>

using kit::db::Query;

namespace orders {

namespace {

// Item columns copied into the work row column of the same name.
const QStringList kMesmoNome = {
    "I_VENDAS",   "COD_PRODUTO",  "TIPO",        "DATA",        "VENDEDOR",          "CODCLI",
    "N_FABRICANTE", "DESCRICAO",  "DESCRICAO1",  "MARCA",       "QTDE",              "QTDE_M2",
    "QTDE_E",     "QTDE_M2_E",    "UM",          "UN",          "ICMS",              "TOTAL_ICMS",
    "PRECO_UNIT", "TOTAL_PRAZO",  "PRECO_VISTA", "PRECO_PRAZO", "DESCONTO",          "TOTAL_VISTA",
    "COMPRIMENTO", "LARGURA",     "COMPRIMENTO_E", "LARGURA_E", "AMBIENTE",          "MAODEOBRA",
    "GRUPO",      "GL",           "JUNTA",       "ITEM_SERV",   "PR_FRETE",          "PR_ICMS_D",
    "PR_CUSTO_PRODUCAO", "PR_CUSTO_FIXO", "PR_CUSTO_INSUMOS", "PR_GANHO_LIQ", "PR_CUSTO",
};

}  // namespace

ItensCarregados copiaItensParaLista(kit::db::Transaction& tr, int codigo, int usuario, sales::TipoDocumento tipo)
{
    kit::db::Connection* db = tr.database();
    Query itens(db, &tr);
    const QString tabela = tipo == sales::TipoDocumento::Chapas ? QStringLiteral("MOVIMENTO_C1") : QStringLiteral("MOVIMENTO1");
    itens.setSql("select " + kMesmoNome.join(", ") + ", OS, TIPO_ITEM as ITEM_TIPO from " + tabela +
                 " where N_VENDAS = :C order by N_VENDAS, I_VENDAS");
    itens.setParam("C", codigo);
    itens.open();

    QStringList colunas = kMesmoNome;
    colunas << "TIPO_ITEM" << "LINHA" << "USUARIO";
    Query grava(db, &tr);
    grava.setSql(data::textoInsercao("X_MOVITEMP", colunas, "COD1"));

    ItensCarregados out;
    for (itens.first(); !itens.eof(); itens.next()) {
        for (const QString& c : kMesmoNome) {
            kit::db::Field& f = itens.fieldByName(c);
            grava.setParam(c, f.isNull() ? QVariant() : f.value());
        }
        grava.setParam("TIPO_ITEM", itens.fieldByName("OS").isNull() ? QVariant() : itens.fieldByName("OS").value());
        grava.setParam("LINHA",
                       itens.fieldByName("ITEM_TIPO").isNull() ? QVariant() : itens.fieldByName("ITEM_TIPO").value());
        grava.setParam("USUARIO", usuario);
        grava.execSql();
        out.totalItens += itens.fieldByName("TOTAL_VISTA").asDouble();
        ++out.itens;
    }
    itens.close();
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
    d.totalGeral = d.frete + c.maoDeObra - c.desconto + itens.totalItens;
    d.reservado = c.tipo == QLatin1String("1");
    d.nPedido = c.nOrigem.isNull() || !c.nOrigem.isValid() ? QString() : c.nOrigem.toString();
    d.cliente = c.arquiteto;
    return d;
}

}  // namespace orders

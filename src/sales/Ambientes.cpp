/*
 * Changes a user's working items in X_MOVITEMP, either a whole room at a time (count, copy,
 * delete) or by kind of item (percentage, zeroed prices). The room functions share one condition,
 * so that they agree on which rows a room has. All of it runs in the caller's transaction, without
 * committing, and the functions that change rows by room, kind or product return how many were
 * affected.
 */
#include "sales/Ambientes.h"

#include "data/Comandos.h"
#include "kit/text/Text.h"
#include "sales/Documento.h"
#include "sales/Itens.h"

#include <QStringList>

using data::executa;
using kit::db::Query;

namespace sales {

namespace {

// The room as the statements compare it: a row without a room is the empty room.
const char* const kDoAmbiente = "USUARIO = :U and coalesce(AMBIENTE, '') = :A";

// Columns a room copy takes from its source row.
const char* const kColunasCopiadas =
    "N_VENDAS, TIPO, DATA, VENDEDOR, CODCLI, COND_PGTO, N_FABRICANTE, COD_PRODUTO, DESCRICAO, MARCA, QTDE, "
    "QTDE_M2, UM, TOTAL_ICMS, PRECO_UNIT, PRECO_VISTA, PRECO_PRAZO, DESCONTO, TOTAL_VISTA, TOTAL_PRAZO, "
    "COMISSAO_PRAZO, COMPRIMENTO, LARGURA, GRUPO, I_VENDAS, ICMS, MAODEOBRA, DESCRICAO1, LINHA, GL, PR_FRETE, "
    "PR_ICMS_D, PR_CUSTO_FIXO, PR_CUSTO_INSUMOS, PR_GANHO_LIQ, PR_CUSTO, UN, QTDE_E, QTDE_M2_E, COMPRIMENTO_E, "
    "LARGURA_E, ITEM_SERV";

// Decides whether aplicaPercentual touches an item. The marked class goes by COD1 alone, whatever
// the item's line.
bool daClasse(const ItemTrabalho& i, ClasseItens c, const std::set<int>& marcados)
{
    const QString l = i.linha.trimmed();
    switch (c) {
    // This is a text comparison: a blank line sorts before "5" and is included, while "5" and
    // anything after it is left out.
    case ClasseItens::Todos: return l < QLatin1String("5");
    case ClasseItens::MateriaPrima: return l == QLatin1String("1");
    case ClasseItens::Revenda: return l == QLatin1String("2");
    case ClasseItens::Servico: return l == QLatin1String("3");
    case ClasseItens::MaoDeObra: return l == QLatin1String("4");
    case ClasseItens::Marcados: return marcados.count(i.cod1) > 0;
    }
    return false;
}

// Takes p percent off and rounds to cents: 200 with p = 10 gives 180. A negative p raises the
// value, so -10 gives 220.
double reduz(double v, double p) { return kit::text::roundTo(v - p * v / 100, 2); }

}  // namespace

bool ambientesIguais(const QString& origem, const QString& destino)
{
    return origem.trimmed().toUpper() == destino.trimmed().toUpper();
}

// The name is cut to the length copiaAmbiente stores, so that a longer name still finds its rows.
// An empty name counts the rows without a room.
int contaItensDoAmbiente(kit::db::Transaction& tr, int usuario, const QString& ambiente)
{
    return static_cast<int>(data::escalar(tr, QStringLiteral("select count(*) from X_MOVITEMP where ") + kDoAmbiente,
                                          {{"U", usuario}, {"A", ambiente.left(kTamanhoAmbiente)}}));
}

int copiaAmbiente(kit::db::Transaction& tr, int usuario, const QString& origem, const QString& destino, int pedido)
{
    // The column list goes in twice, once for the insert and once for the select, so both sides
    // keep the same order. The key, room and order number are set apart from it: copies get new
    // keys, and a `pedido` of 0 or less is stored as null.
    return executa(tr,
                   QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, AMBIENTE, PEDIDO, %1) "
                                  "select gen_id(GEN_X_MOVITEMP_ID, 1), USUARIO, :DESTINO, :PEDIDO, %1 "
                                  "from X_MOVITEMP where %2 order by COD1")
                       .arg(QLatin1String(kColunasCopiadas), QLatin1String(kDoAmbiente)),
                   {{"U", usuario},
                    {"A", origem.left(kTamanhoAmbiente)},
                    {"DESTINO", data::textoOuNulo(destino.left(kTamanhoAmbiente))},
                    {"PEDIDO", pedido > 0 ? QVariant(pedido) : QVariant()}});
}

int excluiAmbiente(kit::db::Transaction& tr, int usuario, const QString& ambiente)
{
    return executa(tr, QStringLiteral("delete from X_MOVITEMP where ") + kDoAmbiente,
                   {{"U", usuario}, {"A", ambiente.left(kTamanhoAmbiente)}});
}

// Rewrites the unit price, total and TOTAL_PRAZO of the chosen items. It starts from the stored
// values, so repeated calls compound: 10 % twice takes 100 to 90, then to 81. The three values are
// rounded separately, so a total may differ by cents from quantity times price.
int aplicaPercentual(kit::db::Transaction& tr, int usuario, ClasseItens classe, const std::set<int>& marcados,
                     double p)
{
    // Nothing marked means nothing to change, so the items are not even read.
    if (classe == ClasseItens::Marcados && marcados.empty()) return 0;
    Query q(tr.database(), &tr);
    q.setSql("update X_MOVITEMP set PRECO_UNIT = :PRECO, TOTAL_VISTA = :TOTAL, TOTAL_PRAZO = :ACRESCIMO "
             "where COD1 = :C and USUARIO = :U");
    int n = 0;
    for (const ItemTrabalho& i : itensDoUsuario(tr, usuario)) {
        if (!daClasse(i, classe, marcados)) continue;
        q.setParam("PRECO", reduz(i.precoUnit, p));
        q.setParam("TOTAL", reduz(i.totalVista, p));
        q.setParam("ACRESCIMO", reduz(i.totalPrazo, p));
        q.setParam("C", i.cod1);
        q.setParam("U", usuario);
        q.execSql();
        n += q.rowsAffected();
    }
    return n;
}

// An empty product code zeroes the user's whole line "1"; otherwise just that product's rows
// within it. TOTAL_PRAZO is left alone, which zeraAcrescimos clears separately.
int zeraMateriais(kit::db::Transaction& tr, int usuario, const QString& codProduto)
{
    if (codProduto.isEmpty())
        return executa(tr, "update X_MOVITEMP set PRECO_UNIT = 0, TOTAL_VISTA = 0 where USUARIO = :U and LINHA = '1'",
                       {{"U", usuario}});
    return executa(tr,
                   "update X_MOVITEMP set PRECO_UNIT = 0, TOTAL_VISTA = 0 "
                   "where USUARIO = :U and LINHA = '1' and COD_PRODUTO = :P",
                   {{"U", usuario}, {"P", codProduto}});
}

int zeraAcrescimos(kit::db::Transaction& tr, int usuario)
{
    return executa(tr, "update X_MOVITEMP set TOTAL_PRAZO = 0 where USUARIO = :U and LINHA = '1'", {{"U", usuario}});
}

// The user is part of the condition, so a COD1 belonging to someone else changes nothing and gives
// false. The code is cut to two characters.
bool gravaJunta(kit::db::Transaction& tr, int usuario, int cod1, const QString& codigo)
{
    return executa(tr, "update X_MOVITEMP set JUNTA = :J where COD1 = :C and USUARIO = :U",
                   {{"J", data::textoOuNulo(codigo.left(2))}, {"C", cod1}, {"U", usuario}}) > 0;
}

}  // namespace sales

/*
 * Gives the work rows of one user a new product in place of an old one. The new product is read
 * once, since its values serve every row; then each row that matches the old code and the room
 * filter has its service looked up, its price and surcharge worked out again, and is updated. All
 * of it runs on the caller's transaction and nothing is committed here.
 */
#include "sales/Substituicao.h"

#include "data/Comandos.h"
#include "sales/Itens.h"
#include "sales/PrecosProdutos.h"

using kit::db::Query;

namespace sales {

QString descricaoSubstituida(const QString& descricao, const QString& novoMaterial)
{
    const int virgula = descricao.indexOf(QLatin1Char(','));
    // Positions 2 to 41 counted from 1: indices 1 to 40.
    if (virgula < 1 || virgula > 40) return descricao;
    // All text after the first comma goes, later commas included: "Pia, Branco, polido" with
    // "Preto" gives "Pia, Preto". The cut to 60 characters touches only a rebuilt description.
    return (descricao.left(virgula) + QStringLiteral(", ") + novoMaterial).left(60);
}

int substituiMaterial(kit::db::Transaction& tr, const Substituicao& s)
{
    Query p(tr.database(), &tr);
    p.setSql("select DESCRICAO, VL_VENDA, CUSTO, LINHA from PRODUTOS where CODIGO = :C");
    bool ok = false;
    const int codigo = s.codigoNovo.trimmed().toInt(&ok);
    if (!ok) return 0;
    p.setParam("C", codigo);
    p.open();
    if (p.eof()) return 0;
    const QString descricao = p.fieldByName("DESCRICAO").asString();
    const double vlVenda = p.fieldByName("VL_VENDA").asDouble();
    const double custo = p.fieldByName("CUSTO").asDouble();
    const QString linha = p.fieldByName("LINHA").asString();
    p.close();

    Query sv(tr.database(), &tr);
    sv.setSql("select CODIGO, UM, INDICE from SERVICO where CODIGO = :C");
    Query up(tr.database(), &tr);
    up.setSql("update X_MOVITEMP set COD_PRODUTO = :CODIGO, DESCRICAO = :DESCRICAO, PRECO_UNIT = :PRECO, "
              "TOTAL_PRAZO = :ACRESCIMO, PR_CUSTO = :CUSTO where COD1 = :C and USUARIO = :U");
    int n = 0;
    for (const ItemTrabalho& i : itensDoUsuario(tr, s.usuario)) {
        if (i.codProduto != s.codigoAntigo) continue;
        // With no room set every row passes; a room set to an empty text keeps only the rows whose
        // room is empty.
        if (s.ambiente && i.ambiente != *s.ambiente) continue;
        // Declared inside the loop so that a row whose service is not found does not inherit the
        // one before.
        std::optional<ServicoVenda> servico;
        sv.setParam("C", i.itemServ);
        sv.open();
        if (!sv.eof()) {
            servico = ServicoVenda{sv.fieldByName("CODIGO").asInt(), sv.fieldByName("UM").asString(),
                                   sv.fieldByName("INDICE").asDouble()};
        }
        sv.close();
        // The unit price as the search leaves it for this product and service;
        // a material's surcharge as an amount where item entry has one: by
        // area for an "M2" item when the index is not in the price, by length
        // for a linear service when it is.
        const PrecoDaPesquisa preco = precoDaPesquisa(linha, vlVenda, s.indSer, servico.value_or(ServicoVenda{}));
        // The stored surcharge stays unless a case below applies. For an "M2" item of 2 × 1.5, one
        // piece, price 200 and index 10: 3 × 200 × 10 / 100 = 60.
        double acrescimo = i.totalPrazo;
        if (servico && servico->indice > 0 && linha.trimmed() == QLatin1String("1")) {
            if (!s.indSer && i.um.trimmed() == QLatin1String("M2"))
                acrescimo = i.comprimento * i.largura * i.qtde * vlVenda * servico->indice / 100;
            else if (s.indSer && servico->um.trimmed() == QLatin1String("ML"))
                acrescimo = i.comprimento * i.qtde * preco.acrescimo;
        }
        up.setParam("CODIGO", s.codigoNovo.left(10));
        up.setParam("DESCRICAO", data::textoOuNulo(descricaoSubstituida(i.descricao, descricao)));
        up.setParam("PRECO", preco.precoUnit);
        up.setParam("ACRESCIMO", acrescimo);
        up.setParam("CUSTO", custo);
        up.setParam("C", i.cod1);
        up.setParam("U", s.usuario);
        up.execSql();
        n += up.rowsAffected();
    }
    return n;
}

}  // namespace sales

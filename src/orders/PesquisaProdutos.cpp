#include "orders/PesquisaProdutos.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"
#include "stock/Saldos.h"

namespace orders {

void recontaChapas(kit::db::Transaction& tr)
{
    // A slab or a product held at another workstation (a save or a receipt
    // under way) is waited for a moment, as every held row is; a failed try
    // leaves the transaction as it was.
    auto executa = [&](const QString& sql) {
        if (data::tentaAteLiberar([&] { data::executa(tr, sql, {}); })) data::recusa(kRecontagemOcupada);
    };
    // "Distinct from 1" spelt as ranges, which the index on CONT serves: the
    // slabs already counted are not read again.
    executa("update CHAPA set CONT = 1 where CONT is null or CONT < 1 or CONT > 1");
    const QString livres = QStringLiteral(
        "(select count(*) from CHAPA where CHAPA.CODPRO = PRODUTOS.CODIGO and CHAPA.STATUS = '0')");
    executa("update PRODUTOS set SALDO_M2 = " + livres + " where LINHA = '1' and SALDO_M2 is distinct from " + livres);
}

QString sqlServicos(TabelaDePrecos t)
{
    if (!t.divide) return QStringLiteral("Select * from SERVICO Order By Descricao");
    if (t.especial) return QStringLiteral("Select * from SERVICO Where OP = 'X' Order By Descricao");
    return QStringLiteral("Select * from SERVICO WHERE OP <> 'X' OR OP IS NULL Order By Descricao");
}

QString sqlProdutos(TabelaDePrecos t)
{
    if (t.especial) return QStringLiteral("Select * from Produtos Where Linha = '1' and C_FABRICANTE = '999999' Order By Descricao");
    if (t.divide) return QStringLiteral("Select * from Produtos Where Linha = '1' and (C_FABRICANTE <> '999999' OR C_FABRICANTE IS NULL) Order By Descricao");
    return QStringLiteral("Select * from Produtos Where Linha = '1' Order By Descricao");
}

QString sqlPorDescricao(TabelaDePrecos t)
{
    if (!t.divide) return QStringLiteral("SELECT * FROM PRODUTOS WHERE UPPER(DESCRICAO) LIKE :N AND LINHA = '1' Order By Descricao");
    if (t.especial)
        return QStringLiteral(
            "SELECT * FROM PRODUTOS WHERE UPPER(DESCRICAO) LIKE :N AND C_FABRICANTE = '999999' AND LINHA < '5' Order By Descricao");
    return QStringLiteral(
        "SELECT * FROM PRODUTOS WHERE UPPER(DESCRICAO) LIKE :N AND (C_FABRICANTE <> '999999' OR C_FABRICANTE IS NULL) AND LINHA < '5' Order By Descricao");
}

QString sqlPorFabricante()
{
    return QStringLiteral("SELECT * FROM PRODUTOS WHERE UPPER(C_FABRICANTE) LIKE :N and Linha = '1'");
}

QString sqlPedidosDoProduto()
{
    return QStringLiteral("Select * from Movimento1 Where TIPO = '2' And COD_PRODUTO = :P Order By Data");
}

void gravaPreco(kit::db::Transaction& tr, int produto, const PrecoDoPainel& lido, const PrecoDoPainel& digitado)
{
    // Each figure changed is written where it still holds what the panel
    // read (a null showed as 0).
    QStringList sets, condicoes{QStringLiteral("CODIGO = :CODIGO")};
    QVariantMap p{{"CODIGO", produto}};
    auto muda = [&](const QString& coluna, double antes, double agora) {
        if (kit::text::centavos(antes) == kit::text::centavos(agora)) return;
        sets << coluna + " = :" + coluna;
        condicoes << QStringLiteral("coalesce(%1, 0) = :LIDO_%1").arg(coluna);
        p.insert(coluna, agora);
        p.insert("LIDO_" + coluna, antes);
    };
    muda(QStringLiteral("VL_VENDA"), lido.vlVenda, digitado.vlVenda);
    muda(QStringLiteral("GANHO_LIQ"), lido.ganhoLiq, digitado.ganhoLiq);
    if (sets.isEmpty()) return;
    const QString sql = "update PRODUTOS set " + sets.join(", ") + " where " + condicoes.join(" and ");
    // A product another workstation is receiving or saving is waited for.
    int n = 0;
    data::reintenta(
        [&] { n = data::executa(tr, sql, p); },
        [&](const kit::db::Error&) { return QStringLiteral("O produto %1 está sendo alterado em outra estação.").arg(produto); },
        saldos::kProdutoExcluido);
    if (n > 0) return;
    if (data::escalar(tr, "select count(*) from PRODUTOS where CODIGO = :C", {{"C", produto}}) == 0)
        data::recusa(saldos::kProdutoExcluido);
    data::recusa(kit::db::kRowChangedElsewhere);
}

}  // namespace orders

#include "orders/Exclusao.h"

#include "data/Comandos.h"
#include "data/Operacao.h"

#include <vector>

using kit::db::Query;

namespace orders {

namespace {

struct Devolucao {
    int produto = 0;
    double qtde = 0;
    double qtdeM2 = 0;
};

std::vector<Devolucao> itensDoPedido(kit::db::Transaction& tr, int codigo)
{
    std::vector<Devolucao> out;
    Query q(tr.database(), &tr);
    q.setSql("select COD_PRODUTO, QTDE, QTDE_M2 from MOVIMENTO1 where N_VENDAS = :C order by I_VENDAS");
    q.setParam("C", codigo);
    q.open();
    for (; !q.eof(); q.next()) {
        bool ok = false;
        const int produto = q.fieldByName("COD_PRODUTO").asString().trimmed().toInt(&ok);
        if (!ok) continue;   // a code no product can carry
        out.push_back({produto, q.fieldByName("QTDE").asDouble(), q.fieldByName("QTDE_M2").asDouble()});
    }
    return out;
}

}  // namespace

void excluiDocumento(kit::db::Transaction& tr, int codigo)
{
    const QVariantMap c{{"C", codigo}};
    // The header first: it is held from here on, and a slab document or one
    // gone meanwhile stops everything.
    if (data::executa(tr, "update MOVIMENTO set CODIGO = CODIGO where CODIGO = :C and ID is null", c) == 0)
        data::recusa(kDocumentoExcluido);
    const QString tipo =
        data::primeiraColuna(tr, "select TIPO from MOVIMENTO where CODIGO = :C", c).value(0).trimmed();

    // The receivables are held before they are read: a receipt committed at
    // another workstation is seen, one still open there fails the lock.
    data::executa(tr, "update CONTASR set C_VENDA = C_VENDA where C_VENDA = :C", c);
    if (data::escalar(tr, "select count(*) from CONTASR where C_VENDA = :C and VALOR_PG > 0", c) > 0)
        data::recusa(kExistePagamento);
    if (data::escalar(tr, "select count(*) from CONTASR where C_VENDA = :C and (IE_B = '1' or IE_D = '1')", c) > 0)
        data::recusa(kDocumentoCobranca);

    data::executa(tr, "delete from COMIARQ where C_VENDA = :C", c);
    data::executa(tr, "delete from COMISSOES where C_VENDA = :C", c);
    data::executa(tr, "delete from CONTASR where C_VENDA = :C", c);
    const QString n = QString::number(codigo);
    data::executa(tr, "delete from PRODUCAO where N_VENDA in (:N1, :N2, :N3, :N4)",
                  {{"N1", n + "/1"}, {"N2", n + "/2"}, {"N3", n + "/3"}, {"N4", n + "/4"}});

    if (tipo == QLatin1String("2")) {
        for (const Devolucao& d : itensDoPedido(tr, codigo)) {
            data::altera(tr, "PRODUTOS", {}, {{"CODIGO", d.produto}, {"LINHA", "1"}}, {{"SALDO_M2", d.qtdeM2}});
            data::altera(tr, "PRODUTOS", {}, {{"CODIGO", d.produto}, {"LINHA", "2"}}, {{"SALDO_M2", d.qtde}});
        }
    }

    data::executa(tr, "delete from MOVIMENTO1 where N_VENDAS = :C", c);
    data::executa(tr, "delete from MOVIMENTO where CODIGO = :C", c);
}

}  // namespace orders

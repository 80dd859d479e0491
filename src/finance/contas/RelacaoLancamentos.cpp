#include "finance/contas/RelacaoLancamentos.h"

#include "data/Comandos.h"

namespace relan {

namespace {

void le(kit::db::Transaction& tr, bool credito, const Opcoes& o, std::optional<int> codfor, std::vector<Linha>& out)
{
    kit::db::Query q(tr.database(), &tr);
    const QString coluna = credito ? QStringLiteral("CREDI") : QStringLiteral("DEBIT");
    q.setSql(QStringLiteral("SELECT CODIGO, CONTA, DTLAN, HIST, N_CHEQUE, %1 FROM %2 WHERE DTLAN >= :DE AND DTLAN < :ATE%3 "
                            "ORDER BY DTLAN, CODIGO")
                 .arg(coluna, credito ? QStringLiteral("LANCRE") : QStringLiteral("LANDEB"),
                      codfor ? QStringLiteral(" AND CODFOR = :CODFOR") : QString()));
    q.setParam("DE", o.de);
    q.setParam("ATE", o.ate.addDays(1));
    if (codfor) q.setParam("CODFOR", *codfor);
    q.open();
    for (; !q.eof(); q.next()) {
        Linha l;
        l.codigo = q.fieldByName("CODIGO").asInteger();
        l.credito = credito;
        l.conta = q.fieldByName("CONTA").asString();
        l.data = q.fieldByName("DTLAN").value().toDate();
        l.hist = q.fieldByName("HIST").asString();
        l.nCheque = q.fieldByName("N_CHEQUE").asString();
        l.valor = q.fieldByName(coluna).asDouble();
        out.push_back(l);
    }
}

}  // namespace

std::vector<Linha> reune(kit::db::Transaction& tr, const Opcoes& o)
{
    std::vector<Linha> linhas;
    if (o.condicao != Condicao::Debito) le(tr, true, o, o.condicao == Condicao::Credito ? o.cliente : std::nullopt, linhas);
    if (o.condicao != Condicao::Credito) le(tr, false, o, o.condicao == Condicao::Debito ? o.fornecedor : std::nullopt, linhas);
    return linhas;
}

void grava(kit::db::Transaction& tr, int usuario, const std::vector<Linha>& linhas)
{
    data::executa(tr, QStringLiteral("DELETE FROM X_RECTEMP WHERE USUARIO = :U"), {{"U", usuario}});
    for (const Linha& l : linhas) {
        data::executa(tr,
                      QStringLiteral("INSERT INTO X_RECTEMP (COD1, C_VENDA, HIST1, DTVEN, FORNEC, VALOR_PA, VALOR_PG, USUARIO) "
                                     "VALUES (GEN_ID(GEN_X_RECTEMP_ID, 1), :C, :CONTA, :DT, :HIST, :PA, :PG, :U)"),
                      {{"C", l.codigo},
                       {"CONTA", l.conta.isEmpty() ? QVariant() : QVariant(l.conta.left(40))},
                       {"DT", l.data.isValid() ? QVariant(l.data) : QVariant()},
                       {"HIST", l.hist.isEmpty() ? QVariant() : QVariant(l.hist.left(100))},
                       {"PA", l.credito ? QVariant(l.valor) : QVariant()},
                       {"PG", l.credito ? QVariant() : QVariant(l.valor)},
                       {"U", usuario}});
    }
}

QString titulo(Condicao c, const QString& de, const QString& ate)
{
    const QString inicio = c == Condicao::Credito  ? QStringLiteral("Relação de Lançamentos de Créditos no Período de: ")
                           : c == Condicao::Debito ? QStringLiteral("Relação de Lançamentos de Débitos no Período de: ")
                                                   : QStringLiteral("Relação de Lançamentos de Créditos e Débitos no Período de: ");
    return inicio + de + QStringLiteral(" Até ") + ate;
}

}  // namespace relan

// Receivables as the depot's own code writes them: a credit sale's
// instalments by the order save's function, a receipt by the cash desk's.
#pragma once

#include "finance/receber/Baixas.h"
#include "sales/Recebiveis.h"
#include "support/TestDb.h"

#include <utility>
#include <vector>

namespace kit::test {

// A credit sale `venda` of client `cliente` entered on `data`, paid by form
// `forma`, with one instalment per (due date, amount). Returns the
// instalments' keys in order.
inline std::vector<qint64> vendeAPrazo(TestDb& t, int venda, int cliente, const QString& nome, const QDate& data,
                                       const std::vector<std::pair<QDate, double>>& parcelas,
                                       const QString& forma = QStringLiteral("4"))
{
    sales::DadosRecebiveis d;
    d.venda = venda;
    d.codcli = QString::number(cliente);
    d.nomcli = nome;
    d.data = data;
    d.hoje = data;
    d.tipoVenda = sales::kVendaAPrazo;
    d.tipoPagamento = forma;
    for (std::size_t k = 0; k < parcelas.size(); ++k) {
        d.valor += parcelas[k].second;
        d.plano.push_back({QString::number(k + 1), parcelas[k].first, parcelas[k].second});
    }
    kit::db::Transaction tr(&t.db());
    sales::gravaRecebiveis(tr, d);
    tr.commit();
    std::vector<qint64> r;
    for (const QVariantList& l : t.rows("SELECT CODIGO FROM CONTASR WHERE C_VENDA = :V ORDER BY SEQU", {{"V", venda}}))
        r.push_back(l[0].toLongLong());
    return r;
}

// The cash desk receives `valor` of instalment `parcela` into `conta` on `data`.
inline void recebe(TestDb& t, qint64 parcela, const QString& conta, const QDate& data, double valor,
                   double desconto = 0, double tarifa = 0, double multa = 0)
{
    kit::db::Transaction tr(&t.db());
    baixas::Baixa b;
    b.parcela = parcela;
    b.estado = baixas::carrega(tr, parcela).estado;   // as the desk's list shows it
    b.conta = conta;
    b.data = data;
    b.hoje = data;
    b.valor = valor;
    b.desconto = desconto;
    b.tarifa = tarifa;
    b.multa = multa;
    baixas::recebe(tr, b);
    tr.commit();
}

}  // namespace kit::test

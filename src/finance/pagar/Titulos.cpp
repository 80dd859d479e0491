#include "finance/pagar/Titulos.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "finance/pagar/Parcelas.h"

namespace titulos {

namespace {

QVariant primeiro(kit::db::Transaction& tr, const QString& sql, const QString& param, const QVariant& valor)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql(sql);
    if (!param.isEmpty()) q.setParam(param, valor);
    q.open();
    if (q.eof()) return {};
    kit::db::Field& f = q.field(0);
    return f.isNull() ? QVariant(QString()) : QVariant(f.asString());
}

// A supplier code is a whole number; anything else names no supplier.
QVariant codigoNumerico(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? QVariant(n) : QVariant();
}

struct Resolvida {
    QString hist;     // the account's description
    QString nomfor;   // the supplier's name
    QString codfor;   // the supplier's code as the registry writes it
    QVariant recur;
};

Resolvida resolve(kit::db::Transaction& tr, const Entrada& e)
{
    Resolvida r;
    const QVariant hist = descricaoDaDespesa(tr, e.plcon);
    if (!hist.isValid()) data::recusa(kContaNaoLocalizada);
    const QVariant nome = nomeDoFornecedor(tr, e.codfor);
    if (!nome.isValid()) data::recusa(kFornecedorNaoLocalizado);
    r.hist = hist.toString();
    r.nomfor = nome.toString();
    r.codfor = QString::number(codigoNumerico(e.codfor).toLongLong());
    // The fund of the first account by code: a choice that does not change
    // from one run to the next.
    r.recur = primeiro(tr, QStringLiteral("SELECT FIRST 1 RECUR FROM CONTAS ORDER BY CONTA"), {}, {});
    return r;
}

QVariant texto(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

// A title has no payment while what it has paid rounds to 0,00: money is
// compared to the cent, and older data keeps float remainders (5.55e-17)
// where payments were given back.
const QString kSemPagamento = QStringLiteral("ABS(COALESCE(CREDI, 0)) < 0.005");
const QString kComPagamento = QStringLiteral("ABS(COALESCE(CREDI, 0)) >= 0.005");

bool temPagamento(kit::db::Transaction& tr, qint64 codigo)
{
    return data::escalar(tr, QStringLiteral("SELECT COUNT(*) FROM CONTASP WHERE CODIGO = :C AND ") + kComPagamento,
                         {{"C", codigo}}) > 0;
}

QVariantMap comuns(const Entrada& e, const Resolvida& r)
{
    return {{"CODFOR", r.codfor},       {"NOMFOR", texto(r.nomfor)}, {"RECUR", r.recur.toString().isEmpty() ? QVariant() : r.recur},
            {"PLCON", e.plcon},         {"HIST", texto(r.hist)},     {"DTLAN", e.dtlan},
            {"NUMD", texto(e.numd)},    {"DEBIT", e.valor},          {"HIST1", texto(e.hist1)},
            {"PEDIDO", e.pedido},       {"PLCONH", texto(e.forma)}};
}

}  // namespace

QVariant descricaoDaDespesa(kit::db::Transaction& tr, const QString& plcon)
{
    if (plcon.trimmed().isEmpty()) return {};
    return primeiro(tr, QStringLiteral("SELECT FIRST 1 DESCRI FROM TABDES WHERE PLCON = :P ORDER BY CODIGO"),
                    QStringLiteral("P"), plcon.trimmed());
}

QVariant nomeDoFornecedor(kit::db::Transaction& tr, const QString& codfor)
{
    const QVariant n = codigoNumerico(codfor);
    if (!n.isValid()) return {};
    return primeiro(tr, QStringLiteral("SELECT RAZAO FROM FORNECEDORES WHERE CODIGO = :C"), QStringLiteral("C"), n);
}

std::vector<qint64> inclui(kit::db::Transaction& tr, const Entrada& e, double parcelas)
{
    const Resolvida r = resolve(tr, e);
    std::vector<qint64> codigos;
    for (const QDate& venc : parcelas::vencimentos(e.vencimento, parcelas)) {
        QVariantMap p = comuns(e, r);
        p.insert("TITUL", texto(r.nomfor));
        p.insert("PRED", venc);
        codigos.push_back(data::escalar(
            tr,
            QStringLiteral("INSERT INTO CONTASP (CODIGO, CONTA, CODFOR, TITUL, NOMFOR, RECUR, PLCON, HIST, PRED, DTLAN, NUMD, "
                           "DEBIT, HIST1, PEDIDO, CREDI, PC, PLCONH) VALUES (GEN_ID(GEN_CONTASP_ID, 1), ' ', :CODFOR, "
                           ":TITUL, :NOMFOR, :RECUR, :PLCON, :HIST, :PRED, :DTLAN, :NUMD, :DEBIT, :HIST1, :PEDIDO, 0, '0', "
                           ":PLCONH) RETURNING CODIGO"),
            p));
    }
    return codigos;
}

void altera(kit::db::Transaction& tr, qint64 codigo, const Entrada& e, const QVariantMap& lida)
{
    const Resolvida r = resolve(tr, e);
    QVariantMap novos = comuns(e, r);
    novos.insert("PRED", e.vencimento);
    // An emptied "PEDIDO" keeps the stored order.
    if (!e.pedido.isValid()) novos.remove("PEDIDO");
    // A date the box shows as it was read keeps the stored value, time of
    // day included.
    for (const char* c : {"DTLAN", "PRED"})
        if (lida.value(c).toDateTime().date() == novos.value(c).toDate()) novos.insert(c, lida.value(c));
    data::Alteracao a{QStringLiteral("CONTASP"), {{"CODIGO", codigo}}, lida, novos};
    a.condicao = kSemPagamento;
    a.ocupado = QStringLiteral("O título %1 está sendo alterado em outra estação.").arg(codigo);
    try {
        data::altera(tr, a);
    } catch (const kit::db::RowChangedElsewhere&) {
        // Paid meanwhile at another workstation: told as a paid title is.
        if (temPagamento(tr, codigo)) data::recusa(kNaoAltera);
        throw;
    }
    // The payment state is no column the user edits: only postings move it,
    // each checking the title's payment itself. A title without payment is
    // open, whatever a reversal left in CONTA.
    data::escreve(tr,
                  QStringLiteral("UPDATE CONTASP SET CONTA = ' ', CREDI = 0, PC = '0' WHERE CODIGO = :C AND ") +
                      kSemPagamento +
                      QStringLiteral(" AND (CONTA IS DISTINCT FROM ' ' OR CREDI IS DISTINCT FROM 0 OR PC IS DISTINCT FROM '0')"),
                  {{"C", codigo}}, a.ocupado, kTituloExcluido);
}

void exclui(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida)
{
    QVariantMap p{{"C", codigo}};
    const QString comoLida = data::aindaComoLido(lida, p, {{"CODIGO", codigo}});
    const QString sql = QStringLiteral("DELETE FROM CONTASP WHERE CODIGO = :C AND ") + kSemPagamento +
                        (comoLida.isEmpty() ? QString() : QStringLiteral(" AND ") + comoLida);
    if (data::escreve(tr, sql, p, QStringLiteral("O título %1 está sendo alterado em outra estação.").arg(codigo),
                      kTituloExcluido) > 0)
        return;
    const QVariantMap c{{"C", codigo}};
    if (data::escalar(tr, QStringLiteral("SELECT COUNT(*) FROM CONTASP WHERE CODIGO = :C"), c) == 0)
        data::recusa(kTituloExcluido);
    if (temPagamento(tr, codigo)) data::recusa(kNaoExclui);
    // Neither gone nor paid: changed since the window read it.
    throw kit::db::RowChangedElsewhere();
}

}  // namespace titulos

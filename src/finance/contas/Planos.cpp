/*
 * Numbers new chart accounts and changes or deletes existing ones, each inside the caller's
 * transaction. novosCodigos reads the codes held, lets proximoCodigo work out the next one and
 * refuses when there is none. Updates go through escreveConta and deletions through data::exclui,
 * with the same message for a row held elsewhere.
 */
#include "finance/contas/Planos.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "data/Reintento.h"

#include <algorithm>

namespace planos {

namespace {

// The server's codes of a value stored twice under a unique key.
constexpr long kValorDuplicado = 335544349;     // isc_no_dup
constexpr long kChaveDuplicada = 335544665;     // isc_unique_key_violation

constexpr qint64 kMaiorCodigo = 99999;          // five digits

QString tabela(Plano p) { return p == Plano::Receita ? QStringLiteral("TABREC") : QStringLiteral("TABDES"); }

const QString kContaExcluida = QStringLiteral("Esta conta foi excluída por outra estação.");

// One write of the chart's row `codigo`, waiting a moment while another
// workstation holds it; returns the rows touched.
QString ocupada(int codigo)
{
    return QStringLiteral("A conta %1 do plano está sendo alterada em outra estação.").arg(codigo);
}

int escreveConta(kit::db::Transaction& tr, const QString& sql, int codigo, const QVariantMap& p)
{
    return data::escreve(tr, sql, p, ocupada(codigo), kContaExcluida + QStringLiteral(" Nada foi gravado."));
}

}  // namespace

QString primeiroCodigo(Plano p) { return p == Plano::Receita ? QStringLiteral("1010") : QStringLiteral("5010"); }

// Held codes "1010", "9990" and "10000" give "10010"; a text such as "12A" is skipped.
std::optional<QString> proximoCodigo(Plano p, const QStringList& codigos)
{
    // Starts below zero so that a held code "0" still counts as a code and only a chart without
    // numeric codes gets primeiroCodigo.
    qint64 maior = -1;
    for (const QString& texto : codigos) {
        const QString c = texto.trimmed();
        if (c.isEmpty()) continue;
        bool soDigitos = true;
        for (QChar ch : c) soDigitos = soDigitos && ch >= u'0' && ch <= u'9';
        if (!soDigitos) continue;
        maior = std::max(maior, c.toLongLong());
    }
    if (maior < 0) return primeiroCodigo(p);
    // From 99980 the next code is 99990, which still fits; from 99990 it would be 100000, so there
    // is none.
    if (maior + 10 > kMaiorCodigo) return std::nullopt;
    return QString::number(maior + 10);
}

Codigos novosCodigos(kit::db::Transaction& tr, Plano p)
{
    Codigos c;
    // The statement names one of two fixed tables; nothing typed reaches it.
    const auto codigo = proximoCodigo(p, data::primeiraColuna(tr, "select PLCON from " + tabela(p), {}));
    if (!codigo) data::recusa(kSemCodigoLivre);
    c.plcon = *codigo;
    if (p == Plano::Receita) c.codigo = static_cast<int>(data::escalar(tr, "select max(CODIGO) from TABREC", {})) + 1;
    return c;
}

bool codigoDisputado(const kit::db::Error& e)
{
    return e.isUpdateConflict() || e.hasCode(kValorDuplicado) || e.hasCode(kChaveDuplicada);
}

void excluiDespesa(kit::db::Transaction& tr, int codigo, const QVariantMap& lida)
{
    // An account that is gone, or has no code, gives an empty text here: the cash-book check is
    // skipped and data::exclui decides the outcome.
    const QString plcon =
        data::primeiraColuna(tr, "select PLCON from TABDES where CODIGO = :C", {{"C", codigo}}).value(0);
    // RDB$DATABASE holds a single row, so the count is 0 or 1 and the server can stop at the first
    // cash-book row with this code.
    if (!plcon.isEmpty() &&
        data::escalar(tr, "select count(*) from RDB$DATABASE where exists (select 1 from CAIXA where PLCON = :P)",
                      {{"P", plcon}}) > 0)
        data::recusa(kCodigoEmUso);
    data::exclui(tr, {"TABDES", {{"CODIGO", codigo}}, lida, {}, {}, ocupada(codigo)});
}

void excluiReceita(kit::db::Transaction& tr, int codigo, const QVariantMap& lida)
{
    data::exclui(tr, {"TABREC", {{"CODIGO", codigo}}, lida, {}, {}, ocupada(codigo)});
}

void marcaCusto(kit::db::Transaction& tr, int codigo, bool marcar)
{
    // The row is found by its key alone, without comparing the old mark: the last workstation to
    // write wins. A null CL is what clears it.
    const int n = escreveConta(tr, "update TABDES set CL = :CL where CODIGO = :C", codigo,
                               {{"CL", marcar ? QVariant(QStringLiteral("X")) : QVariant()}, {"C", codigo}});
    if (n != 1) data::recusa(kContaExcluida);
}

}  // namespace planos

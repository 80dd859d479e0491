/*
 * Checks a transfer between two accounts, then hands it to lancamentos::transfere, which writes it
 * in the caller's transaction.
 */
#include "finance/contas/Transferencias.h"

#include "data/Operacao.h"
#include "finance/contas/Contas.h"

namespace transferencias {

QString historico(const QString& origem, const QString& destino)
{
    return QStringLiteral("Transf. da C/ ") + origem + QStringLiteral(" P/ C/: ") + destino;
}

void valida(const lancamentos::Transferencia& t)
{
    // The test is on whole cents, so 0.004 is refused as zero although it is above 0.
    if (lancamentos::centavos(t.valor) <= 0) data::recusa(kValorZero);
    lancamentos::validaValor(t.valor);
    if (t.origem.trimmed().isEmpty() || t.destino.trimmed().isEmpty()) data::recusa(lancamentos::kContaInexistente);
    if (t.origem == t.destino) data::recusa(kMesmaConta);
    if (!t.data.isValid()) data::recusa(kDataInvalida);
}

lancamentos::TransferenciaGravada transfere(kit::db::Transaction& tr, const lancamentos::Transferencia& t)
{
    valida(t);
    // The register is read only after valida has passed, so a malformed transfer costs no query.
    if (!contas::existe(tr, t.origem) || !contas::existe(tr, t.destino)) data::recusa(lancamentos::kContaInexistente);
    return lancamentos::transfere(tr, t);
}

}  // namespace transferencias

// Transfers between the depot's accounts: money moved from one bank or
// cash account to another, as two cash-book rows under the chart code
// "0000" (a debit on the origin, a credit on the destination) and both
// balances moved on the server, in the caller's transaction.
#pragma once

#include "finance/contas/Lancamentos.h"
#include "kit/db/Db.h"

#include <QString>

namespace transferencias {

inline const QString kValorZero = QStringLiteral("Informe um valor maior que zero para a transferência.");
inline const QString kMesmaConta = QStringLiteral("A conta de origem e a de destino devem ser diferentes.");
inline const QString kDataInvalida = QStringLiteral("Data da transferência inválida.");
inline const QString kContaNaoExiste = QStringLiteral("Esta Conta Não Existe");

// The history "&Incluir" proposes: "Transf. da C/ 001 P/ C/: 002".
QString historico(const QString& origem, const QString& destino);

// Refuses (data::Recusa) a transfer that may not be written: an amount
// that is not above 0 in whole cents or is beyond what the posting takes
// (lancamentos::validaValor), an empty or equal pair of accounts, an
// invalid date. Reads nothing.
void valida(const lancamentos::Transferencia& t);

// Checks the transfer, then refuses it with "Conta Inexistente..." when
// either account is not in the register as `tr` sees it, and writes it
// (lancamentos::transfere). Never commits.
lancamentos::TransferenciaGravada transfere(kit::db::Transaction& tr, const lancamentos::Transferencia& t);

}  // namespace transferencias

// A seller's (or an architect's) commission account over a period, as the
// statements print it: the balance brought forward, each credit and debit
// of the period with the running balance, and, when the settings release
// commissions on payment, the commissions still waiting for the client's
// payment and those released only after the period. Every balance is
// computed here, for each run; the printouts only lay them out.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

namespace reports {

inline const QString kVendedorNaoLocalizado = QStringLiteral("Vendedor Não Localizado...");
inline const QString kArquitetoNaoLocalizado = QStringLiteral("Arquiteto Não Localizado...");

struct OpcoesExtrato {
    QString livro = QStringLiteral("COMISSOES");   // COMISSOES or COMIARQ
    QString codigo;                                 // CODVEN
    QDate de, ate;
    // CM_VENDEDOR (CM_ARQUITETO) "1": the account runs on the payment date
    // and the future sections print; otherwise on the commission date.
    bool porPagamento = false;
    // The architect's account leaves out rows of no amount, and releases
    // after the period only positive ones.
    bool semValorZero = false;
};

struct MovimentoExtrato {
    QDateTime data;      // the date column the account runs on
    int pedido = 0;      // C_VENDA
    QString cliente;     // NOMCLI
    bool credito = true; // TIPO other than "0"
    double valor = 0;
    double saldo = 0;    // the running balance after the row
};

struct LancamentoFuturo {
    QDateTime data;
    int pedido = 0;
    QString cliente;
    double valor = 0;
    double acumulado = 0;   // the section's running sum after the row
};

struct ExtratoComissao {
    double saldoAnterior = 0;
    std::vector<MovimentoExtrato> movimentos;
    double saldoDisponivel = 0;
    bool futuros = false;                        // the future sections print
    std::vector<LancamentoFuturo> aguardando;    // waiting for the client's payment
    std::vector<LancamentoFuturo> posteriores;   // released after the period
    double saldoTotal = 0;
};

// CM_VENDEDOR (or another one-letter column of PARAM) is "1".
bool parametroLigado(kit::db::Transaction& tr, const QString& coluna);

// The commission account of `o.codigo`, every value bound.
ExtratoComissao reuneExtrato(kit::db::Transaction& tr, const OpcoesExtrato& o);

// What is owed to each architect up to a date (from the first day of
// 1900), one row per CODVEN in code order: TIPO "1" and "2" add, "0"
// subtracts, any other leaves the amount as it is.
struct RtAPagar {
    QString codigo;   // CODVEN
    QString nome;     // VENDEDOR as the rows carry it
    double total = 0;
};
std::vector<RtAPagar> reuneRtAPagar(kit::db::Transaction& tr, const QDate& ate, bool porPagamento);
// Rewrites the user's X_MOVITEMP rows with the list (caller's transaction).
void gravaRtAPagar(kit::db::Transaction& tr, int usuario, const std::vector<RtAPagar>& lista);

// The architect's name by code; empty when none has it.
QString nomeDoArquiteto(kit::db::Transaction& tr, const QString& codigo, bool* achou);

// The employee's name by code (any sector); empty when none has it.
QString nomeDoFuncionario(kit::db::Transaction& tr, const QString& codigo, bool* achou);

}  // namespace reports

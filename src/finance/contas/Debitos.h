// Money out of an account: a debit typed in the debit entries and the
// commission paid to a seller or an architect.
//
// A debit is one posting (cash-book row, LANDEB row, the balance lowered on
// the server) plus the expense entered as an already paid payable, all in
// the caller's transaction. A commission payment appends one row to the
// payee's commission ledger and, unless it is made "Extra Caixa", posts the
// same amount as a debit of the chosen account. Nothing here commits: the
// caller's one commit makes it all stand, its rollback leaves nothing.
#pragma once

#include "finance/contas/Lancamentos.h"
#include "kit/db/Db.h"

#include <QDate>
#include <QString>

#include <optional>

namespace debitos {

inline const QString kConfirma = QStringLiteral("Confirma o Débito?");
inline const QString kInformeConta = QStringLiteral("É necessario informar a conta...");
inline const QString kInformeDespesa = QStringLiteral("É necessario informar a despesa...");
inline const QString kValorZero = QStringLiteral("O Valor deve ser maior que 0.00");
inline const QString kDespesaInexistente = QStringLiteral("Despesa Inexistente...");
// The payable of a debit that pays no supplier (CONTASP.CODFOR is text 5).
inline const QString kCodforSemFornecedor = QStringLiteral("99999");
inline const QString kSemFornecedor = QStringLiteral("Fornecedor Não Informado");
// The width of the history lines of the cash book and the journals.
inline constexpr int kLarguraHistorico = 50;
// CAIXA.HIST and LANDEB.HIST, which hold the history a payment builds.
inline constexpr int kLarguraHistoricoLancado = 100;

struct Debito {
    QString conta;        // CONTAS.CONTA
    QString plcon;        // the expense's TABDES.PLCON
    double valor = 0;
    QDate data;
    QString documento;    // NUMD (and N_CHEQUE)
    QString historico;    // both history lines
};

// Refuses (data::Recusa) a debit without account, without expense or with
// an amount not above 0, naming what is missing.
void valida(const Debito& d);

// The posting (lancamentos::debito) and the paid CONTASP title: supplier
// "99999" "Fornecedor Não Informado", the account's RECUR, the expense's
// code and description, due and paid the amount on the date, PC "1".
// Refuses as valida(), an account or an expense that does not exist.
lancamentos::Gravado lancaDebito(kit::db::Transaction& tr, const Debito& d);

}  // namespace debitos

namespace comissoes {

inline const QString kCamposObrigatorios = QStringLiteral("Ficaram campos obrigatório sem preenchimento...");
inline const QString kUsuarioNaoLocalizado = QStringLiteral("Usuario Não Localizado");
inline const QString kUsuarioNaoAutorizado = QStringLiteral("Usuario Não Autorizado...");

// What tells the seller's payment from the architect's.
struct Favorecido {
    QString legenda;             // the window's caption
    QString rotulo;              // "Vendedor:"
    QString cadastro;            // the payee registry: FUNCIONARIOS
    QString colunaNome;          // its name column: NOME
    QString filtro;              // more of its condition: " AND SETOR = '1'"
    QString naoLocalizado;       // "Vendedor Não Localizado"
    QString livro;               // the ledger: COMISSOES, keys from GEN_COMISSOES_ID
    QString caixaCredito;        // the credit check box's caption
    bool arquiteto = false;      // the cash-book history "PGTO DO ARQUITETO "
    // "&Confirma" stays enabled after an "Extra Caixa" payment.
    bool confirmaAposExtraCaixa = false;
    // The credit check box stays enabled after a payment.
    bool creditoAposPagamento = false;
};
const Favorecido& vendedor();
const Favorecido& arquiteto();

// The payee's name, when `codigo` (as typed) is the code of one.
std::optional<QString> nome(kit::db::Transaction& tr, const Favorecido& f, const QString& codigo);
// The payee's balance over its ledger: the credits (TIPO other than "0")
// less the payments (TIPO "0"), summed by the server.
double saldo(kit::db::Transaction& tr, const Favorecido& f, const QString& codigo);

struct Pagamento {
    QString codigo;           // the payee's code
    bool extraCaixa = false;  // in the ledger alone (released by a master)
    bool credito = false;     // "Extra Caixa" only: a hand credit (TIPO "1")
    QString conta;            // the cash-book path's account
    QString plcon;            // the expense (required on both paths)
    double valor = 0;
    QDate data;
    QString documento, historico;
};

// Writes the payment: the ledger row (CODVEN the payee's code, TIPO "0",
// or "1" for a credit, NOMCLI the history, the payee's name, amount and
// date), and on the cash-book path the debit posting of the account with
// the payee's history, the account's holder and fund, LANDEB keyed from
// GEN_LANDEB_ID. Refuses (data::Recusa) a code that no payee has, missing
// fields and an amount not above 0. Returns the payee's balance after it.
double paga(kit::db::Transaction& tr, const Favorecido& f, const Pagamento& p);

}  // namespace comissoes

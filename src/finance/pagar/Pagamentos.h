// The payment of payable titles from an account, through the posting
// service: each call writes the title(s), the cash-book row, the journal
// rows and the balance in the caller's transaction, or refuses
// (data::Recusa) and the caller rolls back.
//
// Each call writes a title only as the window showed it: every column it
// writes, every column it posts from, and the settlement it undoes (the
// account and date a reversal takes back), as read into Titulo::estado,
// must still hold what was read, checked by the statement that changes
// it. A title paid, reversed, altered or deleted at another workstation
// since refuses the whole posting as kit::db::RowChangedElsewhere, nothing
// written and no balance moved, so a bill is never paid twice from two
// lists nor a payment reversed into an account it has left.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <utility>
#include <vector>

namespace pagamentos {

inline const QString kEstornoZero = QStringLiteral("O Valor do Estorno não pode ser = 0.00");
inline const QString kEstornoAcima = QStringLiteral("O Valor do Estorno não pode ser maior que o valor pago");
inline const QString kHistEstorno = QStringLiteral("ESTORNO DE LANÇAMENTO");
inline const QString kVariosComPagamento =
    QStringLiteral("O título %1 já tem pagamento e não entra na baixa de vários títulos. Nada foi gravado.");

// The columns of a title the three postings write or post from, and the
// settlement a reversal undoes: the settled mark, what was paid and when,
// from which account, the amount, the mark for several titles, and the
// supplier, histories, chart code and document the cash book and journal
// copy.
inline const QStringList kColunasLidas = {"PC",   "CREDI", "DEBIT", "DTPAG", "CONTA",  "BX",
                                          "HIST", "HIST1", "NUMD",  "PLCON", "CODFOR", "NOMFOR"};

// A title as the window read it.
struct Titulo {
    qint64 codigo = 0;
    QString codfor, nomfor, hist, hist1, plcon, numd, conta;
    double debit = 0, credi = 0;
    // kColunasLidas as read (null stays null): the state each posting
    // expects to find the title in.
    std::vector<std::pair<QString, QVariant>> estado;
};
// The current row of a query over CONTASP that reads kColunasLidas.
Titulo le(kit::db::Query& q);

// A received cheque as the window's cheque panel showed it once marked for
// the payment (PRED "X"): every column the panel read, as read (null stays
// null), and what the user knows it by.
struct ChequeRecebido {
    qint64 codigo = 0;
    QString documento, emitente;
    double valor = 0;
    QVariantMap lida;
};
// The cheque of `lida`, a row of CHEQUES as read (data::linhaComoLida of
// the panel, or data::leLinha of the columns the panel reads).
ChequeRecebido chequeRecebido(const QVariantMap& lida);
// The refusal naming the cheque as the panel showed it: "O cheque 000123 de
// JOAO DA SILVA, de R$ 80,00, foi alterado ou excluído em outra estação.
// Nada foi gravado."
QString chequeAlterado(const ChequeRecebido& c);

// Pays `valor` of the title from `conta`: what was paid grows by it, and
// the title is settled (PC "1") once that reaches its amount; more than is
// open is paid as asked (the window asks first). The received cheques given
// are passed on to the supplier with it (PRED "1", DESTINO "Pgto de " and
// the supplier), each only while still marked for this payment and holding
// every column as the panel showed it: one changed or deleted at another
// workstation since refuses the whole payment with chequeAlterado(), so
// another's destination or amount is never overwritten unseen. Refuses an
// amount lancamentos::validaValor() refuses.
void paga(kit::db::Transaction& tr, const Titulo& t, const QString& conta, double valor, const QDate& data,
          const QString& cheque, const std::vector<ChequeRecebido>& chequesRecebidos = {});

// A post-dated cheque issued to the title's supplier from `conta`, to be
// cleared later: one PRED row, open (BAIXA "0").
struct ChequePre {
    QString numero;
    QDate vencimento;
    double valor = 0;
};
void registraChequePre(kit::db::Transaction& tr, const Titulo& t, const QString& conta, const QDate& data,
                       const ChequePre& c);

// Gives back `valor` of what was paid, on `conta`: above 0 and not above
// what the title had paid as read (the statement finds it so).
void estorna(kit::db::Transaction& tr, const Titulo& t, const QString& conta, double valor, const QDate& data,
             const QString& cheque);

// Pays the titles in full with one cheque: one journal row each, one
// cash-book row for the sum under the first title's expense account. Each
// title must still be marked (BX "X") and, as read, have nothing paid
// (kVariosComPagamento): a title is paid in full once.
void pagaVarios(kit::db::Transaction& tr, const std::vector<Titulo>& titulos, const QString& conta, const QDate& data,
                const QString& cheque);

}  // namespace pagamentos

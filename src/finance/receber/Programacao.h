// The instalment tools of the cash desk: splitting a programmed part with a
// due date of its own off an instalment ("Programar Recebimento"), and
// changing the due date, amount and payment form of an instalment on which
// nothing was received ("Alterar Dados"). Each is one operation in the
// caller's transaction; everything typed is checked before anything is
// written. A row the cash desk of another workstation holds at that moment
// is waited for (data::reintenta); an instalment changed meanwhile is
// refused with kParcelaMudou, one deleted with kParcelaInexistente.
//
// The instalment's commission rows (COMISSOES, COMIARQ) go with it: a split
// divides each of them between the part split off and what stays of the
// instalment, in proportion to the two amounts (in cents, the remainder
// staying on the original), the new rows naming the new
// instalment and its due date, so the sale's commission total stays what it
// was and the new part releases its own share when it is received; a change
// moves their due date and amount with the instalment's.
#pragma once

#include "finance/receber/Baixas.h"
#include "kit/db/Db.h"

#include <QDate>
#include <QString>

namespace programacao {

inline const QString kValorErrado = QStringLiteral("Valor errado");
inline const QString kInformarForma = QStringLiteral("Informar a Forma de Pagamento");
inline const QString kSemSaldo = QStringLiteral("Valor da Parcela a ser gerado não possui saldo");
inline const QString kConfirmaProgramada = QStringLiteral("Confirma gerar a parcela programada...?");
inline const QString kNaoAutorizado = QStringLiteral("Usuario não autorizado...");
inline const QString kPossuiRecebimento =
    QStringLiteral("Possui recebimento neste lançamento, não pode ser alterado");
inline const QString kNaoEDuplicata = QStringLiteral("Não se trata de Duplicata");
inline const QString kNaoEBoleto = QStringLiteral("A forma de pagamento desta parcela não é Boleto");
inline const QString kDuplicataEmitida = QStringLiteral("Esta duplicata já foi emitida, vai emitir novamente?");
inline const QString kBoletoEmitido = QStringLiteral("Este boleto já foi emitido, vai emitir novamente?");
inline const QString kClienteNaoLocalizado = QStringLiteral("Cliente não localizado...");
inline const QString kVencimentoInvalido = QStringLiteral("Informe uma data de vencimento válida.");
// The instalment is read through the cash desk's one reader, with its refusal.
inline const QString kParcelaInexistente = baixas::kParcelaInexistente;
inline const QString kParcelaMudou =
    QStringLiteral("Esta parcela foi alterada em outra estação. Nada foi gravado.");
// Rights: "Alterar Dados".
inline constexpr int kPosicaoAlterar = 128;

struct Programa {
    qint64 parcela = 0;       // CONTASR.CODIGO
    double valor = 0;         // the part split off
    QDate vencimento;         // its due date
    int forma = -1;           // TABDESH.CODIGO; -1: none chosen
    QDate hoje;               // DTLAN of the new part
};

// Splits the part off; returns the new instalment's key. Refuses a value
// not above 0, no payment form, a part above what remains, an invalid due
// date, and an instalment gone or changed meanwhile.
qint64 programa(kit::db::Transaction& tr, const Programa& p);

struct Dados {
    qint64 parcela = 0;
    QDate vencimento;
    double valor = 0;
    int forma = -1;           // -1: the payment form is emptied
};

// Changes the instalment's DTVEN, VALOR_PA and FPGTO, and its commission
// rows' DATA_VENCIMENTO and VALOR. Refuses an instalment with anything
// received and an invalid due date.
void alteraDados(kit::db::Transaction& tr, const Dados& d);

// The printed marks: IE_D (duplicate) or IE_B (bank slip) := "1", written
// once the document was printed.
enum class Documento { Duplicata, Boleto };
void marcaImpresso(kit::db::Transaction& tr, qint64 parcela, Documento d);

// The client's billing data a duplicate prints (all empty when there is no
// such client).
struct Cobranca {
    QString endereco, cidade, bairro, uf, cep, cpf;
};
Cobranca cobranca(kit::db::Transaction& tr, int cliente);

// The fine, fee and discount kept on the instalment (MULTA, TARIFA,
// CARTORIO). Refuses what a receipt refuses of them (baixas::validaEncargo,
// baixas::validaDesconto) and an instalment that is gone.
void gravaEncargos(kit::db::Transaction& tr, qint64 parcela, double multa, double tarifa, double desconto);

}  // namespace programacao

// The instalment tools of the cash desk: splitting a programmed part with a
// due date of its own off an instalment ("Programar Recebimento"), and
// changing the due date, amount and payment form of an instalment on which
// nothing was received ("Alterar Dados"). Each is one operation in the
// caller's transaction; everything typed is checked before anything is
// written. A row the cash desk of another workstation holds at that moment
// is waited for (data::reintenta). A split, or the printed mark, takes the
// instalment as the window showed it: another workstation's receipt,
// reversal, split, charges, change or delete since refuses it whole
// (kit::db::RowChangedElsewhere), nothing written. A change of its data, or
// of the fine, fee and discount kept on it, writes through data::altera
// what differs from the instalment as the window showed it, each column
// only where it still holds that: another workstation's change to one of
// them refuses the whole change (kit::db::RowChangedElsewhere), one to any
// other column stays.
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
#include <QStringList>
#include <QVariantMap>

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
// Rights: "Alterar Dados".
inline constexpr int kPosicaoAlterar = 128;

struct Programa {
    qint64 parcela = 0;       // CONTASR.CODIGO
    double valor = 0;         // the part split off
    QDate vencimento;         // its due date
    int forma = -1;           // TABDESH.CODIGO; -1: none chosen
    QDate hoje;               // DTLAN of the new part
    // The instalment as the cashier's panel showed it (comoMostrada of the
    // row the panel was filled from); required.
    baixas::Parcela::Estado mostrada;
};

// What a split expects of the instalment `p` as a window read it: the
// columns a receipt expects (baixas::kColunasBaixa: the amounts the part
// is worked out from, the received amount, settled mark and date it
// writes, the charges the new part takes over) and the due date its
// commission rows are found by.
baixas::Parcela::Estado comoMostrada(const baixas::Parcela& p);

// Splits the part off; returns the new instalment's key. Refuses a value
// not above 0, no payment form and an invalid due date; then an instalment
// gone or no longer as `mostrada` holds it (kit::db::RowChangedElsewhere,
// before anything is written or worked out from it), and a part above
// what remains of it.
qint64 programa(kit::db::Transaction& tr, const Programa& p);

// The columns of the instalment "Alterar Dados" shows and writes, as the
// window keeps them (data::linhaDe of its list) when it opens the panel.
inline const QStringList kColunasDados = {QStringLiteral("DTVEN"), QStringLiteral("VALOR_PA"),
                                          QStringLiteral("FPGTO"), QStringLiteral("VALOR_PG")};

struct Dados {
    qint64 parcela = 0;
    QDate vencimento;
    double valor = 0;
    int forma = -1;           // -1: the payment form is emptied
    QVariantMap lida;         // kColunasDados as the window showed them
};

// Changes the instalment's DTVEN, VALOR_PA and FPGTO, where they differ
// from `lida`, and its commission rows' DATA_VENCIMENTO and VALOR with the
// due date and amount it changed. Refuses an instalment with anything
// received (as shown: kPossuiRecebimento; since: RowChangedElsewhere) and
// an invalid due date.
void alteraDados(kit::db::Transaction& tr, const Dados& d);

// The printed marks: IE_D (duplicate) or IE_B (bank slip) := "1", written
// once the document was printed, over the mark as the window showed it
// (`lida`, null when none): printed meanwhile at another workstation, or
// the instalment gone, is kit::db::RowChangedElsewhere.
enum class Documento { Duplicata, Boleto };
// The mark's column.
QString colunaDaMarca(Documento d);
void marcaImpresso(kit::db::Transaction& tr, qint64 parcela, Documento d, const QVariant& lida);

// The client's billing data a duplicate prints (all empty when there is no
// such client).
struct Cobranca {
    QString endereco, cidade, bairro, uf, cep, cpf;
};
Cobranca cobranca(kit::db::Transaction& tr, int cliente);

// The fine, fee and discount kept on the instalment, as the window shows
// them (data::linhaDe of its list).
inline const QStringList kColunasEncargos = {QStringLiteral("MULTA"), QStringLiteral("TARIFA"),
                                             QStringLiteral("CARTORIO")};

// The fine, fee and discount kept on the instalment (MULTA, TARIFA,
// CARTORIO), where they differ from `lida` (kColunasEncargos as the window
// showed them). Refuses what a receipt refuses of them
// (baixas::validaEncargo, and baixas::validaDesconto on what is open now);
// an instalment gone is RowChangedElsewhere.
void gravaEncargos(kit::db::Transaction& tr, qint64 parcela, double multa, double tarifa, double desconto,
                   const QVariantMap& lida);

}  // namespace programacao

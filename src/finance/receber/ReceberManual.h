// Receivables typed by hand (CONTASR rows that no sale produced): a client
// owes an amount for some other reason, with a due date and a history.
//
// A manual receivable carries C_VENDA 0, or the order number the user
// typed. Writing one checks, in the caller's transaction, that the client
// exists (its name is taken from the registry) and, for a change or a
// deletion, that nothing was received on the row meanwhile (a row another
// workstation holds at that moment is waited for; a deletion refuses one it
// deleted with kLancamentoInexistente). A change writes only the
// columns the window edits, so an instalment of a sale changed by a master
// user keeps its number (SEQU), its kind (TIPO) and its state (HIST_PGTO);
// of those, only the ones that differ from the row as the window read it,
// each where it still holds what was read, so that another workstation's
// change is never written back over.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace receberManual {

inline const QString kClienteNaoInformado = QStringLiteral("Cliente Não Informado");
inline const QString kClienteNaoEncontrado = QStringLiteral("Cliente Não Encontrado");
inline const QString kValorInvalido = QStringLiteral("Valor Invalido");
inline const QString kRelacionado =
    QStringLiteral("Possui outros lançamentos relacionados a este, não pode ser excluido");
inline const QString kRecebidoAlterar =
    QStringLiteral("Já Consta Recebimento Para Este Lançamento, Não Pode Ser Alterado");
inline const QString kRecebidoExcluir =
    QStringLiteral("Já Consta Recebimento Para Este Lançamento, Não Pode Ser Excluido");
inline const QString kErroGravacao = QStringLiteral("Houve erro na Gravação!");
inline const QString kErroExclusao = QStringLiteral("Houve erro na exclusão!");
inline const QString kLancamentoInexistente =
    QStringLiteral("Este lançamento não existe mais (excluído em outra estação). Nada foi gravado.");
// Rights: the window.
inline constexpr int kPosicaoJanela = 116;

struct Lancamento {
    int cliente = 0;              // C_CLIENTE
    QDate dtlan, dtven;
    double valor = 0;             // VALOR_PA
    QString historico;            // CONTABIL; empty: the stored one stays
    std::optional<int> pedido;    // C_VENDA; none: 0
};

// The name of client `numero`; none when no client has that number.
std::optional<QString> nomeDoCliente(kit::db::Transaction& tr, int numero);

// `venda` is the code of a stored sale (MOVIMENTO).
bool eDeVenda(kit::db::Transaction& tr, int venda);

// A new manual receivable (its key from GEN_CONTASR_ID, HIST_PGTO "0",
// nothing received); returns the key. Refuses a missing client or an amount
// of zero.
qint64 inclui(kit::db::Transaction& tr, const Lancamento& l);

// The columns of a receivable a change may write: what the window keeps of
// the row it shows (data::linhaDe of its list).
inline const QStringList kColunasLidas = {"C_VENDA", "C_CLIENTE", "CLIENTE", "DTLAN", "DTVEN", "VALOR_PA", "CONTABIL"};

// Changes row `codigo` against the row as the window read it (`lida`, the
// columns of kColunasLidas): client and name, both dates, order number,
// amount, and the history when one is given; only what differs from `lida`
// is written. Refuses a row received meanwhile (kRecebidoAlterar) and, for
// a user who is not a master, a row of a stored sale (kRelacionado); a row
// changed elsewhere in a column written here, or gone, throws
// kit::db::RowChangedElsewhere with nothing written.
void altera(kit::db::Transaction& tr, qint64 codigo, const Lancamento& l, const QVariantMap& lida, bool master);

// Deletes row `codigo` as the window showed it (`lida`, the columns of
// kColunasLidas as read): refused for a row of a stored sale and for a row
// on which something was received. A row changed at another workstation
// since it was read is left as it is: kit::db::RowChangedElsewhere.
void exclui(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida);

}  // namespace receberManual

// Production orders (MOVIPRO, MOVIPRO1) and the production bookkeeping of
// the sale items (MOVIMENTO1).
//
// A sold order's items are produced in batches: the user marks an item with
// the quantity and size of this batch (OS "X"), and the marked items become
// one production order, numbered 1, 2, 3 ... within the sale (OS "G"). An
// order then goes from not sent to in production (DATA_PRODUCAO) and to
// sent to delivery (FINAL "1").
//
// Eleven columns of the sale item follow every mark, reversal and deletion
// (Contas below); their arithmetic is the pure functions marca, zera,
// estorna and devolve. Each database function works in the caller's
// transaction, locks the row it changes before reading it (another
// workstation's hold is retried briefly, then refused), checks the state it
// expects and never commits.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace producao {

inline const QString kValorNegativo = QStringLiteral("Valor não pode ser menor que 0.00");
inline const QString kZerarItem = QStringLiteral("Confirma zerar os dados deste item?");
inline const QString kPossuiOrdens =
    QStringLiteral("Possui ordem de Produção Geradas em Andamento, estes itens não pode ser zerados ");
inline const QString kJaMarcada = QStringLiteral("Opção já marcada");
inline const QString kSemItens = QStringLiteral("Não possui intens para gerar a Ordem de Serviço");
inline const QString kNaoMarcado = QStringLiteral("Este item não está mais marcado para produção.");
inline const QString kItemInexistente = QStringLiteral("Este item da venda não existe mais.");
inline const QString kOrdemInexistente = QStringLiteral("Esta ordem de produção não existe mais.");
inline const QString kSemPrevisao = QStringLiteral("Não foi informada a data de previsão de entrega...");
inline const QString kNaoEnviada = QStringLiteral("Não foi enviada para produção");
inline const QString kJaEntregue = QStringLiteral("Esta ordem de produção já foi enviada para entrega.");

// A forecast before this date counts as none.
inline const QDate kPrevisaoMinima(1999, 1, 1);

// The production bookkeeping of one sale item.
struct Contas {
    QString os;           // "", "X" marked, "G" in a production order
    double qtdeLan = 0;   // QTDE_LAN, COMP_LAN, LARG_LAN: the current batch
    double compLan = 0;
    double largLan = 0;
    double qtdePr = 0;    // QTDE_PR: the batch's quantity, the production item's QTDE
    double qtdeSaida = 0; // QTDE_SAIDA
    double m2Saida = 0;   // M2_SAIDA: running total of the quantities marked
    double m2Saldo = 0;   // M2_SALDO: left to produce
    double qtdeE = 0;     // QTDE_E: running total of the quantities marked
    double compE = 0;     // COMPRIMENTO_E, LARGURA_E: size of the last batch
    double largE = 0;
    double qtdeM2E = 0;   // QTDE_M2_E: running total of the areas marked
    bool operator==(const Contas&) const = default;
};

// A batch as typed: quantity, length, width.
struct Lote {
    double q = 0, c = 0, w = 0;
};

// The fields of a batch, by the labels the window shows.
enum class Campo { Qtde, Comp, Larg };
QString rotulo(Campo campo);
// The largest batch quantity: what a production item keeps (MOVIPRO1.QTDE,
// 9 digits with 2 decimals).
inline constexpr double kQtdeMaxima = 9999999.99;
// The largest length or width of a batch, in metres, with the three
// decimals the fields take: a ceiling no piece of stone comes near, so that
// no slip of the keyboard reaches the order.
inline constexpr double kMedidaMaxima = 999999.999;
// What is wrong with one field of a batch: kValorNegativo, or the range of
// campos::foraDaFaixa (a quantity from 0,01, a measure from 0,001, or 0);
// empty when it fits.
QString recusaDoCampo(Campo campo, double valor);
// The first field of the batch that does not fit, with its refusal; then
// the batch's area (Qtde. x Comp. x Larg.) beyond the largest area a sale
// item keeps (sales::recusaDaArea's text, the cursor on "Larg.").
struct CampoRecusado {
    Campo campo;
    QString texto;
};
std::optional<CampoRecusado> recusaDoLote(const Lote& lote);

// Marking a batch (q > 0): the item becomes "X", the running totals grow
// and the balance goes down by q, starting again from QTDE_M2 (or QTDE when
// QTDE_M2 is 0) when it was at 0 or below.
Contas marca(const Contas& antes, double qtde, double qtdeM2, const Lote& lote);
// Zeroing (q 0): OS unchanged, the batch and totals replaced by the typed
// values, the balance 0.
Contas zera(const Contas& antes, const Lote& lote);
// Reversing an "X" mark: the item unmarked and the batch taken out of the
// totals; the batch columns keep their values.
Contas estorna(const Contas& antes);
// Deleting a production item of the batch `lote` (its QTDE, COMPRIMENTO,
// LARGURA): gives back exactly what marking it took. An item in a
// production order ("G") is unmarked and its batch cleared; an item already
// marked for a further batch ("X") keeps that mark and batch.
Contas devolve(const Contas& antes, const Lote& lote);

// The sale's discount share in percent: DESCONTO / (VALOR + DESCONTO) ×
// 100, 0 for a sale of no value.
double percentualDesconto(double valor, double desconto);
// An item's value net of the share.
double valorLiquido(double totalVista, double percentual);

// The state of a production order.
enum class Estado { NaoEnviada, EmProducao, Entregue };
Estado estado(const QDate& dataProducao, const QString& final);
// Whether a forecast is given (set and not before kPrevisaoMinima).
bool temPrevisao(const QDate& previsao);

// --- In the caller's transaction ---------------------------------------------

// The bookkeeping of a sale item as stored (kItemInexistente when it is gone).
Contas contas(kit::db::Transaction& tr, qint64 item);
// Whether the sale has production orders.
bool possuiOrdens(kit::db::Transaction& tr, int venda);

// The columns of a sale item that a mark, a zeroing, a reversal and a
// generation write (OS and the eleven of Contas): what the window keeps of
// each item it lists (data::linhaDe), as read, for those acts. Each act
// writes only while every one of them still holds what the window read,
// so that a batch marked, reversed or taken into an order at another
// workstation meanwhile is never written over nor undone unseen: such an
// item, or one deleted there, is kit::db::RowChangedElsewhere, nothing
// written. The window reads its items again after each of its own acts.
const QStringList& colunasDaMarca();

// "Confirma" on a sale item shown as `lido` (colunasDaMarca as read): a
// batch above 0 marks it, 0 zeroes it. Refuses a batch recusaDoLote
// refuses, kJaMarcada on an item marked "X", and, with `zerarSoSemOrdens`,
// kPossuiOrdens when zeroing an item of a sale that has production orders.
void confirma(kit::db::Transaction& tr, qint64 item, const Lote& lote, bool zerarSoSemOrdens, const QVariantMap& lido);
// Reverses the "X" mark of the item shown as `lido` (colunasDaMarca as
// read), taking out the batch the window showed; kNaoMarcado when it showed
// no mark.
void estornaMarca(kit::db::Transaction& tr, qint64 item, const QVariantMap& lido);
// The item's observation (OBS, 150 characters), refused naming "Obs." when
// the database cannot keep it; written only where OBS still holds
// `mostrada`, the observation as the window read it (changed or deleted
// elsewhere: kit::db::RowChangedElsewhere, nothing written).
void gravaObs(kit::db::Transaction& tr, qint64 item, const QString& obs, const QVariant& mostrada);

struct Gerada {
    qint64 codigo = 0;   // MOVIPRO.CODIGO
    int sequencia = 0;
    int itens = 0;
    double valor = 0;
};
// A sale item as the window listed it: its key and colunasDaMarca as read.
struct ItemMostrado {
    qint64 item = 0;
    QVariantMap lido;
};
// Makes the sale's production order of its items marked "X": the header
// with the next SEQUENCIA of the sale (drawn under a lock of the sale), one
// production item per marked item of a type below "4" in I_VENDAS order,
// each turned "G", and the header's VALOR the sum of their net values.
// `marcados` are the items of a type below "4" the window showed marked,
// as it read them: the order takes exactly those batches. One of them
// changed, unmarked or deleted elsewhere since, or another item marked
// there meanwhile, is kit::db::RowChangedElsewhere, nothing written.
// Refuses kSemItens when nothing is marked, and a client or product code
// that is not a whole number, naming it.
Gerada gera(kit::db::Transaction& tr, int venda, const QDate& data, const std::vector<ItemMostrado>& marcados);

// The follow-up of an order. previsao writes a forecast while there is no
// valid one; enviaParaProducao needs a forecast (kSemPrevisao); enviaParaEntrega
// needs a forecast and the sending to production (kNaoEnviada), and refuses
// kJaEntregue where the window showed the order sent. Each writes over the
// column the window showed (`mostrada`/`mostrado`: DATA_PREVISAO,
// DATA_PRODUCAO or FINAL as read): a forecast or a sending made elsewhere
// meanwhile, or the order deleted there, is kit::db::RowChangedElsewhere,
// nothing written.
void previsao(kit::db::Transaction& tr, qint64 ordem, const QDate& data, const QVariant& mostrada);
void enviaParaProducao(kit::db::Transaction& tr, qint64 ordem, const QDate& data, const QVariant& mostrada);
void enviaParaEntrega(kit::db::Transaction& tr, qint64 ordem, const QVariant& mostrado);
// The date of the first print; a later print keeps it. Returns it. It is
// written only where there is none, never over one: the first print's day,
// whichever workstation printed, and no column the window shows.
QDate marcaImpressao(kit::db::Transaction& tr, qint64 ordem, const QDate& hoje);
// A production order's measurer and its sale's, as read (MEDIDOR of each,
// null as null): what the window keeps of the measurer it proposes.
struct Medidores {
    qint64 ordem = 0;
    int venda = 0;
    bool temVenda = false;       // the sale was there when read
    QVariant daOrdem, daVenda;
    QString cliente;             // the sale's client, as the agenda names it
};
// Empty when the order is gone.
std::optional<Medidores> medidores(kit::db::Transaction& tr, qint64 ordem);
// The measurer of the sale and of the production order, from `lidos`: each
// only where it changes and still holds what was read. Either changed or
// deleted elsewhere meanwhile: kit::db::RowChangedElsewhere, nothing
// written; a sale already gone when read is refused naming it.
void gravaMedidor(kit::db::Transaction& tr, const Medidores& lidos, const QString& nome);
// The measurer proposed for production order `ordem`: its own MEDIDOR,
// else its sale's, else the measurer of the sale's measurement, that is of
// the latest agenda order taken from the sale (ORDMED.ORCPED), or, for
// agenda orders tied to no sale, of the latest booked under the sale's
// client name. Empty when there is none.
QString medidorProposto(kit::db::Transaction& tr, qint64 ordem);
// The measurer confirmed when the order is printed: written to the sale and
// the order as gravaMedidor does, when either held another as the window
// read them (`lidos`); an empty name changes nothing.
void confirmaMedidor(kit::db::Transaction& tr, const Medidores& lidos, const QString& nome);

// Deletes a production item, giving its sale item back what the mark took
// (devolve) and lowering the order's VALOR by the item's net value. When
// the sale item no longer exists the production item goes alone. Only as
// the window showed it (`lido`, its columns as read): one changed elsewhere
// since is left as it is (kit::db::RowChangedElsewhere, nothing written).
void excluiItem(kit::db::Transaction& tr, qint64 itemProducao, const QVariantMap& lido);
// Deletes a production order, as the window showed it (`lida`, its columns
// as read; changed elsewhere since: kit::db::RowChangedElsewhere, nothing
// written), with all its items, each as excluiItem.
void excluiOrdem(kit::db::Transaction& tr, qint64 ordem, const QVariantMap& lida);

}  // namespace producao

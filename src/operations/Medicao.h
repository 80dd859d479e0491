// The measurement agenda (ORDMED): one measurement order per visit to a
// job site, typed by hand, and its printed mark (IE "X" once printed in a
// list).
//
// A new order is written whole in the caller's transaction; an alteration
// writes only what the user changed of the order the window showed, each
// column only where it still holds what the window read, so that another
// workstation's change (a measurement rescheduled, say) is never put back.
// Texts longer than their column are cut to it, a character the database
// cannot keep is refused naming the field. A measurer or seller is a code
// and a name together: clearing the choice clears both.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace medicao {

// The agenda's two dates, by their labels.
inline const QString kDataAnotacao = QStringLiteral("Data Anotação");
inline const QString kDataMarcada = QStringLiteral("Data Marcada");
// The refusal of a date field that does not hold a whole date.
QString dataInvalida(const QString& rotulo);
inline const QString kSemDados = QStringLiteral("Não possui dados a serem impressos...");

struct Pessoa {
    int codigo = 0;
    QString nome;
};

struct Ordem {
    // ORCPED: the sale document whose job site the order was taken from
    // (its number; empty when the address was typed or came from the
    // client), which ties the measurement to the sale and its measurer to
    // the sale's production orders.
    QString orcped;
    QString nomcli, endereco, complemento, bairro, cidade, fone, celular, referencia;
    std::optional<Pessoa> medidor, vendedor;
    QDate dtanot, dtmarc;
    QString obs, motmed;
    std::optional<int> codper;
    QString perfil;
};

// The columns an order is stored with, texts cut to their widths, the user
// who saved it (code read as a number, name).
QVariantMap colunas(const Ordem& o, const QString& codigoUsuario, const QString& nomeUsuario);

// The columns of an order the agenda shows and alters: what the window
// keeps of the order it shows (data::linhaDe), as read.
const QStringList& colunasMostradas();

// Appends a new order; returns its key. Refuses dataInvalida of the first
// date that is not a valid date, and a text the database cannot keep,
// naming its field.
qint64 inclui(kit::db::Transaction& tr, const Ordem& o, const QString& codigoUsuario, const QString& nomeUsuario);
// Alters order `codigo`, shown as `lida` (colunasMostradas as read), to
// `o`: only the columns that differ from `lida`, each where it still holds
// that value; the user who saved goes with them. The same refusals as
// inclui(); an order changed in one of those columns or deleted elsewhere
// meanwhile: kit::db::RowChangedElsewhere, nothing written.
void altera(kit::db::Transaction& tr, qint64 codigo, const Ordem& o, const QVariantMap& lida,
            const QString& codigoUsuario, const QString& nomeUsuario);
// Deletes order `codigo` as the window showed it (`lida`, colunasMostradas
// as read): one changed or deleted elsewhere meanwhile is left as it is
// (kit::db::RowChangedElsewhere).
void exclui(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lida);

// --- The list of orders to print ---------------------------------------------

enum class Impressao { NaoImpresso, Impresso, Todos };

struct Selecao {
    QDate de, ate;                        // DTMARC, both included
    std::optional<int> codmed, codven;    // the measurer or seller filtered on
    Impressao impressao = Impressao::NaoImpresso;
};

// The statement and its bound values (":DE", ":ATE", ":MED", ":VEN").
struct Consulta {
    QString sql;
    QVariantMap params;
};
Consulta consulta(const Selecao& s);

// Switches an order's printed mark from `mostrado`, the mark as the list
// showed it (IE as read: "X" or null), to the other state. A mark switched
// at another workstation meanwhile, or an order deleted there:
// kit::db::RowChangedElsewhere, nothing written (two clicks at once never
// cancel each other unseen).
void alternaImpresso(kit::db::Transaction& tr, qint64 codigo, const QVariant& mostrado);
// Marks the orders printed. A mark with no content of its own (no date, no
// user), set after the print whatever anyone changed of the orders since:
// they were printed, and an order already marked elsewhere stays marked.
void marcaImpressos(kit::db::Transaction& tr, const std::vector<qint64>& codigos);

}  // namespace medicao

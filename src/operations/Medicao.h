// The measurement agenda (ORDMED): one measurement order per visit to a
// job site, typed by hand, and its printed mark (IE "X" once printed in a
// list).
//
// Saving writes every column of the order in the caller's transaction;
// texts longer than their column are cut to it, a character the database
// cannot keep is refused naming the field. A measurer or seller is a code
// and a name together: clearing the choice clears both.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>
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

// Appends a new order (codigo empty) or rewrites order `codigo`; returns its
// key. Refuses dataInvalida of the first date that is not a valid date, and
// a text the database cannot keep, naming its field.
qint64 grava(kit::db::Transaction& tr, std::optional<qint64> codigo, const Ordem& o, const QString& codigoUsuario,
             const QString& nomeUsuario);
void exclui(kit::db::Transaction& tr, qint64 codigo);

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

// Switches an order's printed mark ("X" <-> empty).
void alternaImpresso(kit::db::Transaction& tr, qint64 codigo);
// Marks the orders printed.
void marcaImpressos(kit::db::Transaction& tr, const std::vector<qint64>& codigos);

}  // namespace medicao

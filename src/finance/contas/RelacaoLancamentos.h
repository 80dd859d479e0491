// The listing of credit and debit entries: the entries of the credit
// journal (LANCRE) and the debit journal (LANDEB) of a period, optionally
// the credits of one client or the debits of one supplier, copied into the
// user's rows of X_RECTEMP, credits by date first, then debits by date.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace relan {

inline const QString kSemDados = QStringLiteral("Não possui dados a serem impressos");

enum class Condicao { Credito, Debito, CreditoDebito };

struct Opcoes {
    QDate de, ate;   // both days included
    Condicao condicao = Condicao::CreditoDebito;
    std::optional<int> cliente;      // CODFOR of the credits (CLI_NUMERO)
    std::optional<int> fornecedor;   // CODFOR of the debits (supplier CODIGO)
};

// One line: an entry of either journal with its own texts.
struct Linha {
    qint64 codigo = 0;     // the entry's CODIGO
    bool credito = true;
    QString conta;
    QDate data;
    QString hist, nCheque;
    double valor = 0;      // CREDI of a credit, DEBIT of a debit (negative for a reversal)
};

// The entries of the options, credits by date, then debits by date.
std::vector<Linha> reune(kit::db::Transaction& tr, const Opcoes& o);

// Replaces the user's rows of X_RECTEMP by one row per line.
void grava(kit::db::Transaction& tr, int usuario, const std::vector<Linha>& linhas);

// The printout's title after the condition, with the dates as typed.
QString titulo(Condicao c, const QString& de, const QString& ate);

}  // namespace relan

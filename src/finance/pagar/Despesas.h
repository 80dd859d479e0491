// The payables report's gathering: the titles to pay, paid or both of a
// period (or the cash-book movements of a period) with the expense
// accounts they fall under, as plain rows, and the report's headings.
#pragma once

#include "forms/Relatorio.h"
#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace despesas {

enum class Base { Vencimento, Lancamento, Pagamento };   // PRED, DTLAN, DTPAG
enum class Situacao { APagar, Pagas, Todas, Nenhuma };

struct Opcoes {
    Base base = Base::Vencimento;
    Situacao situacao = Situacao::APagar;
    QDate de, ate;
    std::optional<QString> plcon;        // "Somente a Informada"
    std::optional<QString> forma;        // "Por Forma:" ticked
    std::optional<qint64> fornecedor;    // "Relação Por Fornecedor"
    QString razaoFornecedor;
    bool caixa = false;                  // "Movimento de Lançamentos no Caixa"
};

// An expense account with items (a group of the report).
struct Grupo {
    QString plcon, descri;
};

// A title or cash-book row.
struct Item {
    qint64 codigo = 0;
    QString plcon;          // links the item to its group
    QVariant cVenda;        // PLCON as a whole number, null when it is none
    QVariant cCliente;      // CODFOR as a whole number, null when it is none
    QDate dtlan, dtven, dtpgto;
    double devido = 0, pago = 0;
    QString hist1, fornec, tipo;
};

struct Dados {
    std::vector<Grupo> grupos;   // in code order
    std::vector<Item> itens;     // by due date
};

// Selects and gathers by the options; every value bound. The gauge, when
// given, steps once per row read.
Dados reune(kit::db::Transaction& tr, const Opcoes& o, relatorio::Progresso* progresso = nullptr);

// Replaces the user's rows of X_CARTA and X_RECTEMP with `d`.
void grava(kit::db::Transaction& tr, int usuario, const Dados& d);

// The two headings of the report.
QString titulo1(const Opcoes& o);
QString titulo2(const Opcoes& o);

}  // namespace despesas

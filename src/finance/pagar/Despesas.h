// The payables report's gathering: the titles to pay, paid or both of a
// period (or the cash-book movements of a period) with the expense
// accounts they fall under, as plain rows, and the report's headings.
#pragma once

#include "forms/Relatorio.h"
#include "kit/db/Db.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>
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

// The report's items in printing order, read as the printout walks them:
// the rows left behind are not kept, so the memory a report takes does not
// grow with its titles. By due date (then code); grouped, only the items
// of accounts in the chart, account after account (by code, or by
// description), each by due date.
class Leitor {
public:
    enum class Ordem { PorVencimento, PorConta, PorDescricao };
    Leitor(kit::db::Transaction& tr, const Opcoes& o, Ordem ordem = Ordem::PorVencimento);
    ~Leitor();
    Leitor(const Leitor&) = delete;
    Leitor& operator=(const Leitor&) = delete;

    // Back to the first item (the statement runs again).
    void primeiro();
    void proximo();
    bool fim() const;
    // The current item; the previous one is still readable after proximo()
    // through anterior().
    const Item& atual() const { return atual_; }
    const Item& anterior() const { return anterior_; }
    // Grouped: the current item's account as the chart writes it.
    const QString& grupo() const { return grupo_; }

private:
    void le();
    const Opcoes opcoes_;
    std::unique_ptr<kit::db::Query> q_;
    std::map<qint64, QString> fornecedores_;   // names read so far, one look-up each
    std::unique_ptr<kit::db::Query> fornecedor_;
    Item atual_, anterior_;
    QString grupo_;
};

// The expense accounts of the chart that have items, in code order.
std::vector<Grupo> grupos(kit::db::Transaction& tr, const Opcoes& o);

// Replaces the user's rows of X_CARTA (the groups) and X_RECTEMP (the
// items) with the report's, the items copied on the server in one
// statement.
void grava(kit::db::Transaction& tr, int usuario, const Opcoes& o);

// The two headings of the report.
QString titulo1(const Opcoes& o);
QString titulo2(const Opcoes& o);

}  // namespace despesas

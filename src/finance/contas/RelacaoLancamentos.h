// The listing of credit and debit entries: the entries of the credit
// journal (LANCRE) and the debit journal (LANDEB) of a period, optionally
// the credits of one client or the debits of one supplier, copied into the
// user's rows of X_RECTEMP, credits by date first, then debits by date.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Dataset.h"

#include <QDate>
#include <QString>

#include <optional>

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

// The entries of the options, credits by date, then debits by date, read
// from the journals as they are walked: only the current entry and the one
// before it are held, however many the period has. first() reads them
// again. The printout's fields: DTVEN, HIST, N_CHEQUE, HIST1 (the
// account), VALOR_PA (a credit's value), VALOR_PG (a debit's).
class Lancamentos : public kit::report::ForwardDataset {
public:
    Lancamentos(kit::db::Transaction& tr, const Opcoes& o);

    // The current entry (after prior(), the one before it).
    const Linha& atual() const { return onPrevious() ? anterior_ : atual_; }

private:
    void restart() override;
    void advance() override;
    bool atEnd() const override { return diario_ >= 2; }
    QVariant read(const QString& field, bool previous) const override;
    // From journal `diario` on, the first one with an entry (2: none).
    void abreDesde(int diario);

    kit::db::Query creditos_, debitos_;
    bool le_[2];       // whether each journal is read under the options
    int diario_ = 2;   // 0 credits, 1 debits, 2 past the last entry
    Linha atual_, anterior_;
};

// Replaces the user's rows of X_RECTEMP by one row per entry of the
// options; the entries written.
int grava(kit::db::Transaction& tr, int usuario, const Opcoes& o);

// The printout's title after the condition, with the dates as typed.
QString titulo(Condicao c, const QString& de, const QString& ate);

}  // namespace relan

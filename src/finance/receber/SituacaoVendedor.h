// The follow-up of sale instalments by seller: the instalments of a period
// (by due, entry or payment date), open, received or both, for every seller
// or one, copied into the current user's rows of X_RECTEMP for the
// printout. Manual receivables (no sale) never reach it. Open means
// HIST_PGTO not "1" (null included), as at the cash desk.
#pragma once

#include "kit/db/Db.h"

#include <QDate>
#include <QString>

#include <optional>

namespace situacaoVendedor {

inline const QString kSemDados = QStringLiteral("Não há dados à serem impressos...");
inline const QString kInformeVendedor = QStringLiteral("É Obrigatório Informar o Vendedor");
inline constexpr int kPosicaoJanela = 69;

enum class Data { Vencimento, Lancamento, Pagamento };
enum class Condicao { AReceber, Recebidas, Todas };

// The printout's title for the choices (the period follows it).
QString titulo(Data data, Condicao condicao);

struct Selecao {
    QDate de, ate;
    Data data = Data::Vencimento;
    Condicao condicao = Condicao::AReceber;
    std::optional<QString> vendedor;   // the sale's VENDEDOR, compared exactly
    int usuario = 0;
};

// Replaces the user's work rows by the chosen instalments, numbered (COD1)
// in printing order: due date, or payment date for "Pagamento". Returns how
// many were copied. The copy runs on the server in one statement.
int preencheTrabalho(kit::db::Transaction& tr, const Selecao& s);

}  // namespace situacaoVendedor

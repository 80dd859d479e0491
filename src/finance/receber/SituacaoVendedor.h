// The follow-up of sale instalments by seller: the instalments of a period
// (by due, entry or payment date), open, received or both, for every seller
// or one, read for the printout with their client and payment form. Manual
// receivables (no sale) never reach it. Open means HIST_PGTO not "1" (null
// included), as at the cash desk.
//
// The rows go straight from the schedule to the printout: copied into the
// user's work rows first, the next request had to delete them, and deleting
// and collecting 100,000 rows of an earlier "every seller" held the next
// request for seconds, whatever it asked for.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"

#include <QDate>
#include <QString>

#include <array>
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
};

// One instalment as the printout shows it.
struct Linha {
    int codigo = 0;              // CONTASR.CODIGO
    int venda = 0;               // C_VENDA
    QString cliente;             // the client's name, empty when none is registered
    QDate dtlan, dtven, dtpgto;  // invalid when empty
    double parcela = 0, pago = 0;   // an empty amount reads 0
    QString local;               // the payment form's name, empty when none matches
};

// The chosen instalments in printing order: due date, or payment date for
// "Pagamento" (then the instalment's code), in one statement, read as the
// printout walks them (atual()). Every seller over years reaches a million
// rows at a large depot, which held together took more memory than the
// machine should give a printout. One seller's are found through his sales
// (the seller index), not by walking every instalment of the period.
class Parcelas : public kit::report::LinhasLidas<Linha> {
public:
    Parcelas(kit::db::Transaction& tr, const Selecao& s);

private:
    void aoAbrir(kit::db::Query& q) override;
    Linha le(kit::db::Query& q) override;
    // The statement's columns, found once per run of it.
    struct Campos {
        kit::db::Field *codigo = nullptr, *venda = nullptr, *cliente = nullptr;
        std::array<kit::db::Field*, 3> dtlan{}, dtven{}, dtpgto{};   // year, month, day
        kit::db::Field *parcela = nullptr, *pago = nullptr, *local = nullptr;
    } campos_;
};

// How many instalments Parcelas gives for `s`, counted by one statement
// over the same rows.
int conta(kit::db::Transaction& tr, const Selecao& s);

}  // namespace situacaoVendedor

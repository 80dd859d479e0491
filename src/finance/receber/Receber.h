// The receivables report's gathering: the receivables chosen by date kind,
// state and client, their totals and the open amounts by payment form (one
// per form of TABDESH and one "MANUAL" for the receivables of no form); and
// the lines themselves, each with its client, order, location and colours,
// read as the printout lays its pages out (Parcelas), so that a report of
// years holds no more of them than one of a day.
//
// Open is "not settled": HIST_PGTO other than "1", an empty mark included.
// The printed open amount is VALOR_PA − (VALOR_PG + CARTORIO). Amounts add
// up in whole cents.
#pragma once

#include "forms/Relatorio.h"
#include "kit/db/Db.h"
#include "kit/report/QueryDataset.h"

#include <QColor>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace receber {

inline const QString kSemDados = QStringLiteral("Não há dados à serem impressos...");
inline const QString kCodigoManual = QStringLiteral("9999");

enum class Base { Vencimento, Lancamento, Pagamento };   // DTVEN, DTLAN, DTPGTO
enum class Condicao { AReceber, Recebidas, Todas };
enum class Ordem { Vencimento, Lancamento };

struct Opcoes {
    Base base = Base::Vencimento;
    Condicao condicao = Condicao::AReceber;
    Ordem ordem = Ordem::Vencimento;
    QDate de, ate;
    std::optional<qint64> cliente;   // "Por Cliente": CLIENTES.CLI_NUMERO
};

struct Linha {
    qint64 cVenda = 0;
    QString cliente;                 // CLI_NOME, " - " CONTABIL when there is one
    QDate dtlan, dtven, dtpgto;      // dtpgto invalid: not paid (or before 1900)
    double parcela = 0, pago = 0, cartorio = 0, aberto = 0;
    QString localizacao;             // the payment form, or "Manual"
    bool emitido = false;            // "EM": bank document or duplicate issued
    QString vendedor;                // the order's seller; empty without an order
    bool temPedido = false;
    QString tipoPgto;                // the order's TIPO_PGTO
    QColor cor;                      // the line
    QColor corPagoAberto;            // "Vr. Pago" and "Aberto"
    QColor corLocalizacao;
};

struct Forma {
    QString codigo;                  // TABDESH.CODIGO as text; "9999" manual
    QString descricao;               // DESCRI; "MANUAL"
    double total = 0;
};

struct Dados {
    int quantas = 0;                 // the lines (Parcelas lists them)
    double parcela = 0, pago = 0, cartorio = 0, aberto = 0;
    double aVista = 0;               // VALOR_PA − VALOR_PG of the orders paid in none of forms "1" to "5"
    double manual = 0;               // ... of the lines without an order
    std::vector<Forma> formas;       // every form in code order, then "MANUAL"
};

Dados reune(kit::db::Transaction& tr, const Opcoes& o, relatorio::Progresso* progresso = nullptr);

// The lines of the receivables `o` chooses, in its order, read in `tr` as
// the printout walks them (atual()). `formas` are the gathering's,
// "MANUAL" last.
class Parcelas : public kit::report::LinhasLidas<Linha> {
public:
    Parcelas(kit::db::Transaction& tr, const Opcoes& o, const std::vector<Forma>& formas);

private:
    Linha le(kit::db::Query& q) override;
    std::vector<Forma> formas_;      // of TABDESH, without "MANUAL"
};

// Replaces the user's X_MOVDESP1 rows with the payment forms' totals.
void grava(kit::db::Transaction& tr, int usuario, const Dados& d);

// The forms the printout lists: those with a positive total, by code as text.
std::vector<Forma> formasImpressas(const Dados& d);

// The page header's title line.
QString titulo(const Opcoes& o);

}  // namespace receber

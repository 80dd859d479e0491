// The report windows: a period typed in two date fields, checked before
// anything runs; the gathering of the rows, a function of the report that
// returns plain data; the current user's work rows replaced by what was
// gathered, in one transaction; then the band printout previewed.
//
//   const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);   // refuses in Portuguese
//   const Dados d = reune(tr, opcoes);                                       // plain data
//   relatorio::Progresso gauge(Gauge1);      // the gathering steps it per row
//   relatorio::limpaTrabalho(op.transacao(), {"X_CARTA"}, usuario);
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Declaracoes.h"

#include <QDate>
#include <QString>

#include <initializer_list>

namespace relatorio {

inline const QString kPeriodoInvalido = QStringLiteral("Informe um período válido: as duas datas completas.");

struct Periodo {
    QDate de, ate;
};

// Both dates of the period, or a refusal (data::Recusa) naming the field
// that cannot be read, which gets the focus.
Periodo periodo(kit::ui::MaskDateEdit* de, kit::ui::MaskDateEdit* ate);

// Deletes the rows of `usuario` from each work table.
void limpaTrabalho(kit::db::Transaction& tr, std::initializer_list<const char*> tabelas, int usuario);

// The gauge of a gathering: its upper limit the number of rows, one step
// per row, the screen repainted between steps.
class Progresso {
public:
    explicit Progresso(kit::ui::GaugeBar* gauge) : gauge_(gauge) {}
    void inicia(int total);
    void passo();

private:
    kit::ui::GaugeBar* gauge_;
};

}  // namespace relatorio

// The commission printouts laid out per person (the sellers' commission,
// the architects' sales): under the chart of the amount sold per person
// (left out when the report asks so), each person's code and name in bold
// over his rows, his running total starting again; at the end, the grand
// total under a rule. Letter paper. Each printout names its columns and
// lays out its rows; the rest is here. The rows are read from the
// database as the pages are laid out, in the transaction given.
#pragma once

#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "reports/Comissoes.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>
#include <QStringList>

namespace reports {

// The commission rows of the person the persons' dataset stands on, as the
// report walks them, never held together. The fields are the statement's
// columns: CODVEN, DATA (the day), NOMCLI, COMISSAO_ARQ, C_VENDA, ARQUITETO
// and VALOR.
class LinhasDaPessoa : public ComissoesDaPessoa {
public:
    LinhasDaPessoa(kit::db::Transaction& tr, const OpcoesComissao& o, const kit::report::MemoryDataset& pessoas);

private:
    QVariant read(const QString& field, bool previous) const override;
};

class ImpressoPorPessoa : public QObject {
public:
    kit::report::Report QuickRep1;
    double totalGeral = 0;

protected:
    // The persons of `dados` as CODIGO and `colunaNome`; each one's rows
    // (LinhasDaPessoa), read in `tr` as the pages are laid out.
    ImpressoPorPessoa(kit::db::Transaction& tr, const DadosComissao& dados, const QString& titulo,
                      const QString& colunaNome, QWidget* owner);

    // The chart, unless left out; then each person's heading, the name at
    // `xNome`, zeroing `totalDaPessoa` (and, at report start, the grand
    // total); the band of his rows is the section's sub-detail.
    kit::report::DataSection& grupos(double xNome, double& totalDaPessoa);
    // The grand total through `mascara`, captioned "TOTAL....:".
    void resumo(const QString& nomeRotulo, double larguraTotal, const QString& mascara);

    DadosComissao dados_;
    kit::report::MemoryDataset pessoas_;
    LinhasDaPessoa linhas_;
};

// The detail of `r` over `pessoas`: each person's code (CODIGO) and, at
// `xNome`, his name (the second column) in bold, zeroing `totalDaPessoa`.
kit::report::DataSection& cabecaDaPessoa(kit::report::Report& r, kit::report::MemoryDataset& pessoas, double xNome,
                                         double& totalDaPessoa);

// The chart of the amount sold per person across the title band of `r`,
// `largura` wide, its legend at the bottom.
void graficoNoTitulo(kit::report::Report& r, const kit::report::ChartData& g, double largura);

}  // namespace reports

// "Relatório de Despesas": the payables report, by expense account with
// sub-totals, or in one list by due date ("Simples").
#pragma once

#include "finance/pagar/Despesas.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "kit/ui/Declaracoes.h"

#include <QObject>

// The items as the report walks them, read from `despesas::Leitor` and
// never held together; under the account groups, those of the group the
// groups' dataset stands on.
class ItensDoRelatorio : public kit::report::ForwardDataset {
public:
    ItensDoRelatorio(despesas::Leitor& leitor, const kit::report::MemoryDataset* grupos)
        : leitor_(leitor), grupos_(grupos)
    {
    }

private:
    void restart() override;
    void advance() override;
    bool atEnd() const override;
    QVariant read(const QString& field, bool previous) const override;

    bool foraDoGrupo() const;
    despesas::Leitor& leitor_;
    const kit::report::MemoryDataset* grupos_;
};

class TF_Relctap1 : public QObject {
public:
    // The report of `opcoes`, its items read in `tr` as the pages are laid
    // out. `simples`: one list with no account lines; `porDescricao`: the
    // account groups by description instead of by code.
    TF_Relctap1(kit::db::Transaction& tr, const despesas::Opcoes& opcoes, bool simples, bool porDescricao,
                QWidget* owner = nullptr);

    kit::report::Report QuickRep1;

    double totalDevido = 0, totalPago = 0, totalDiferenca = 0, subTotal = 0;

private:
    void QRBand1BeforePrint(kit::report::Band& band);   // page header
    void QRGrupoBeforePrint(kit::report::Band& band);   // an account group
    void QRItemBeforePrint(kit::report::Band& band);    // one title or movement
    void QRResumoBeforePrint(kit::report::Band& band);  // summary

    despesas::Opcoes opcoes_;
    kit::report::MemoryDataset grupos_;
    despesas::Leitor leitor_;
    ItensDoRelatorio itens_;
    kit::report::ReportDataset* item_ = nullptr;
};

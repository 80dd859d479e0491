// Debit entries: an expense paid at once from a bank or cash account. One
// confirmation writes the cash-book row, the debit-journal row, lowers the
// account's balance and enters the expense as an already paid payable, all
// in one transaction (debitos::lancaDebito). The window is the one posting
// window (finance/JanelaLancamento.h) over the expense chart.
#pragma once

#include "finance/contas/JanelaLancamento.h"

class TF_Landeb : public JanelaLancamento {
    Q_OBJECT
public:
    explicit TF_Landeb(QWidget* owner = nullptr);
    ~TF_Landeb() override;

    kit::db::Query& Qy_Despesa = Qy_Plano;   // "Select * from TABDES Order By Descri"

protected:
    void valida(const Tela& t) const override;
    QString confirmacao() const override;
    void lanca(kit::db::Transaction& tr, const Tela& t) override;
};

extern TF_Landeb* F_Landeb;

// Credit postings: money that comes into an account from outside the
// receivables (a deposit, a refund, any other revenue), posted under a
// revenue account of the chart with its cash-book row, its credit-journal
// row and the raise of the account's balance, all in one transaction.
// The window is the one posting window (finance/JanelaLancamento.h) over
// the revenue chart.
#pragma once

#include "finance/contas/JanelaLancamento.h"

#include <QString>

namespace lancre {
inline const QString kConfirma = QStringLiteral("Confirma o Crédito?");
inline const QString kInformeConta = QStringLiteral("É necessario informar a conta...");
inline const QString kInformeReceita = QStringLiteral("É necessario informar a receita...");
inline const QString kValorZero = QStringLiteral("O Valor não pode ser 0.00");
inline const QString kValorNegativo = QStringLiteral("O Valor do crédito não pode ser negativo.");
}  // namespace lancre

class TF_Lancre : public JanelaLancamento {
    Q_OBJECT
public:
    explicit TF_Lancre(QWidget* owner = nullptr);
    ~TF_Lancre() override;

    kit::db::Query& Qy_Receita = Qy_Plano;   // "Select * from Tabrec"

protected:
    void valida(const Tela& t) const override;
    QString confirmacao() const override { return lancre::kConfirma; }
    void lanca(kit::db::Transaction& tr, const Tela& t) override;
};

extern TF_Lancre* F_Lancre;

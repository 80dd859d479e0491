// "Extrato de Conta Corrente": over a typed period, the statement of the
// whole cash book or of one account with the depot's summary (TF_Extcon1),
// or the cash flow day by day (TF_Relfluxo); "&Situação" opens the
// financial situation of the same period.
#pragma once

#include "finance/relatorios/Extrato.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

namespace extcon {
inline constexpr int kPosicaoSituacao = 87;
inline constexpr int kPosicaoControleSaldos = 28;   // of PARAM.CONTROLE
}  // namespace extcon

class TF_Extcon : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Extcon(QWidget* owner = nullptr);
    ~TF_Extcon() override;

    // --- Handlers -----------------------------------------------------------
    void bt_ImprimirClick();
    void bt_SituacaoClick();
    void bt_SairClick();
    void ck_CaixaGeralClick();
    void cb_ContaChange();

    // The statement's options as the controls hold them (dates not read).
    extrato::Opcoes opcoes() const;
    // The account text the list shows (empty when it shows no choice).
    QString textoDaConta() const;

    // What the last "&Imprimir" gathered.
    extrato::Extrato extrato;
    extrato::Fluxo fluxo;

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Contas;           // "Select * from CONTAS"

    kit::ui::MaskDateEdit* MaskEdit1;   // "De"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    QCheckBox* ck_CaixaGeral;           // "Caixa Geral"
    QCheckBox* ck_ChequePre;            // "Considerar Ch. Pré"
    QCheckBox* ck_Fluxo;                // "Fluxo de Caixa"
    QComboBox* cb_Conta;                // " Conta "
    kit::ui::GaugeBar* Gauge1;
    QPushButton* bt_Imprimir;           // "&Imprimir"
    QPushButton* bt_Situacao;           // "&Situação"
    QPushButton* bt_Sair;               // "&Sair"

protected:
    void FormShow() override;
    void FormClose() override;

private:
    // The row the account list stands on: the first at opening, then the
    // last one chosen, also while the list shows no choice.
    QString conta_;
};

extern TF_Extcon* F_Extcon;

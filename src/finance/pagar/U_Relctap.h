// "Relação de Contas Pagas e a Pagar": the options of the payables report
// (date basis, period, status, form, one account or all, one supplier, the
// cash-book movements instead of the titles) and its printout.
#pragma once

#include "finance/pagar/Despesas.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

namespace relctap {
inline const QString kEscolhaConta = QStringLiteral("Escolha a conta no plano de contas.");
inline const QString kEscolhaFornecedor = QStringLiteral("Escolha o fornecedor.");
}  // namespace relctap

class TF_Relctap : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relctap(QWidget* owner = nullptr);
    ~TF_Relctap() override;

    // --- Handlers -----------------------------------------------------------
    void bt_ImprimirClick();
    void bt_SairClick();
    void rb_PagasClick();
    void rb_VencimentoClick();
    void contasClick();
    void ck_FornecedorClick();
    void ck_CaixaClick();
    void ed_PesquisaChange();

    // The options as the controls hold them.
    despesas::Opcoes opcoes();
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Tabdes;          // the expense chart of the grid
    kit::db::Query Qy_Fornecedores;    // "Select * from Fornecedores Order By Razao"

    QRadioButton* rb_Vencimento;       // "Dt. Vencimento:"
    QRadioButton* rb_Lancamento;       // "Dt  Lançamento"
    QRadioButton* rb_Pagamento;        // "Dt. Pagamento"
    kit::ui::MaskDateEdit* MaskEdit1;  // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;  // "Até"
    QRadioButton* rb_APagar;           // "A Pagar"
    QRadioButton* rb_Pagas;            // "Pagas"
    QRadioButton* rb_Todas;            // "Todas"
    QCheckBox* ck_Forma;               // "Por Forma:"
    QComboBox* cb_Forma;
    QRadioButton* rb_TodasContas;      // "Todas as Contas"
    QRadioButton* rb_Informada;        // "Somente a Informada"
    QLineEdit* ed_Pesquisa;
    kit::ui::DataSource* Ds_Tabdes;
    kit::ui::DBGrid* DBGrid1;
    QCheckBox* ck_Simples;             // "Simples"
    QCheckBox* ck_Descricao;           // "Ordenar Plano por Descrição"
    QCheckBox* ck_Fornecedor;          // "Relação Por Fornecedor"
    QComboBox* cb_Fornecedor;
    QCheckBox* ck_Caixa;               // "Movimento de Lançamentos no Caixa"
    kit::ui::GaugeBar* Gauge1;
    QPushButton* bt_Imprimir;
    QPushButton* bt_Sair;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void listaPlano(const QString& texto);
};

extern TF_Relctap* F_Relctap;

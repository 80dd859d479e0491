// "Relatório de Contas a Receber e Recebidas": "Processar" shows the
// receivables' totals of a due-date period and over all receivables, with
// interest, notary costs, fees and fines; "&Imprimir" lists the receivables
// chosen by date kind, state and client (TF_Ctarec1), with their totals and
// the open amounts by payment form.
#pragma once

#include "finance/relatorios/PainelSituacao.h"
#include "finance/receber/Receber.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

namespace ctarec {
inline const QString kEscolhaCliente = QStringLiteral("Escolha o cliente.");
}

class TF_Ctarec : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Ctarec(QWidget* owner = nullptr);
    ~TF_Ctarec() override;

    // --- Handlers -----------------------------------------------------------
    void bt_ProcessarClick();
    void bt_ImprimirClick();
    void bt_SairClick();
    void rb_BaseClick();          // a date kind chosen
    void ck_ClienteClick();
    void ed_ClienteChange();

    // The printout's options as the controls hold them (dates not read).
    receber::Opcoes opcoes();

    // The figures of the last "Processar" and the data of the last print.
    situacao::Receber periodo, geral;
    receber::Dados dados;

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Clientes;

    kit::ui::MaskDateEdit* MaskEdit1;   // " Período ": "De:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    QRadioButton* rb_Vencimento;        // "Vencimento"
    QRadioButton* rb_Lancamento;        // "Lançamento"
    QRadioButton* rb_Pagamento;         // "Pagamento"
    QRadioButton* rb_AReceber;          // "A Receber"
    QRadioButton* rb_Recebidas;         // "Recebidas"
    QRadioButton* rb_Todas;             // "Todas"
    QRadioButton* rb_OrdVencimento;     // "Data de Vencimento"
    QRadioButton* rb_OrdLancamento;     // "Data de Lançamento"
    QCheckBox* ck_Cliente;              // "Por Cliente"
    QLineEdit* ed_Cliente;              // the client search
    kit::ui::DataSource* Ds_Clientes;
    kit::ui::DBGrid* DBGrid1;
    situacao::Painel* pn_Receber;       // the figures and their gauges
    QPushButton* bt_Processar;          // "Processar"
    QPushButton* bt_Imprimir;           // "&Imprimir"
    QPushButton* bt_Sair;               // "&Sair"

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void listaClientes(const QString& texto);
};

extern TF_Ctarec* F_Ctarec;

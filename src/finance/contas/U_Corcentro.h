// The cost-centre correction ("Correção do Centro de Custo"): the expense
// chart above, the cash book or the payables below ("TABELA CONTASP"), and
// "X" giving the row below the expense above (a payables row also its
// name as history), then moving down; "Corrigir Titulos das Contas"
// rewrites the history of every payables row listed from the chart. Each
// change is committed at once (correcoes::atribui, corrigeTitulos); "X" on
// a row another workstation recoded or deleted since the list read it, or
// the correction of a list holding such a row, writes nothing, and the
// user is told and shown the list read again.
#pragma once

#include "finance/contas/Correcoes.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Corcentro : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Corcentro(QWidget* owner = nullptr);
    ~TF_Corcentro() override;

    // --- Handlers -----------------------------------------------------------
    void RadioButton1Click();     // "Ordenar Por Código"
    void RadioButton2Click();     // "Ordenar Por Descrição"
    void CheckBox1Click();        // "TABELA CONTASP"
    void OrdemClick();            // "Ordem Código", "Ordem Historico", "Ordem Historico1"
    void Edit1Change();           // "Historico"
    void MaskEdit2Exit();         // the end of "Período"
    void SpeedButton1Click();     // "X"
    void Button1Click();          // "Corrigir Titulos das Contas"

    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Tabdes;              // the expense chart
    kit::db::Query Qy_Caixa;               // the cash-book list
    kit::db::Query Qy_Contasp;             // the payables list
    kit::db::Query Qy_Amostra;             // how many of the first rows stored hold a searched text

    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    kit::ui::DataSource* Ds_Tabdes;
    kit::ui::DBGrid* DBGrid1;
    QCheckBox* CheckBox1;
    QPushButton* Button1;
    kit::ui::MaskDateEdit* MaskEdit1;
    kit::ui::MaskDateEdit* MaskEdit2;
    QLineEdit* Edit1;
    QPushButton* SpeedButton1;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    kit::ui::DataSource* Ds_Lista;
    kit::ui::DBGrid* DBGrid2;
    QPushButton* BitBtn1;                  // "&Sair"

    // The table of the list shown.
    correcoes::Tabela tabela() const;
    kit::db::Query& listaMostrada();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void abreLista(correcoes::Consulta c);
    // The statement each list was last opened with.
    correcoes::Consulta consultaCaixa_, consultaContasp_;
};

extern TF_Corcentro* F_Corcentro;

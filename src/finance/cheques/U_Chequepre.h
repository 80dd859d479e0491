// Issued post-dated cheques ("Controle de Cheques Pré Datados - EMITIDOS"):
// the cheques due in a period, in a state, of one account; a cheque found
// by its number; "Baixar" clears the current cheque on "Data da Baixa" or
// reverses the clearing, each after its question; the delete button
// removes the current cheque; "&Imprimir" prints the list. Each change is
// committed at once.
#pragma once

#include "finance/cheques/ChequesEmitidos.h"
#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QDate>

class TF_Chequepre : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Chequepre(QWidget* owner = nullptr);
    ~TF_Chequepre() override;

    // --- Handlers -----------------------------------------------------------
    void MaskEdit2Exit();              // period and state
    void EstadoClick();                // a state button
    void DBLookupComboBox1Exit();      // the account
    void Edit1Exit();                  // "Nº Doc.:"
    void BitBtn1Click();               // "Baixar"
    void ExcluiClick();                // the navigator's delete
    void BitBtn6Click();               // "&Imprimir"
    void BitBtn3Click();               // "&Sair"

    kit::db::Transaction IBTransaction1;   // "read_committed", "rec_version", "nowait"
    kit::db::Query Qy_Contas;              // the accounts
    kit::db::Query Qy_Pred;                // the list

    kit::ui::MaskDateEdit* MaskEdit1;      // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;      // "Até"
    QLineEdit* Edit1;                      // "Nº Doc.:"
    QComboBox* DBLookupComboBox1;          // "Conta Nº"
    QRadioButton* RadioButton1;            // "Em Aberto"
    QRadioButton* RadioButton2;            // "Baixados"
    QRadioButton* RadioButton3;            // "Todos"
    kit::ui::DataSource* DataSource1;
    kit::ui::DBNavigator* DBNavigator1;
    QToolButton* DBNavigator1Delete;       // the navigator's delete button
    kit::ui::MaskDateEdit* MaskEdit3;      // "Data da Baixa"
    QPushButton* BitBtn1;                  // "Baixar"
    QPushButton* BitBtn6;                  // "&Imprimir"
    QPushButton* BitBtn3;                  // "&Sair"
    kit::ui::DBGrid* EvDBGrid3D1;

    emitidos::Estado estado() const;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void aplica(const std::optional<QString>& conta);
    void relista(qint64 codigo);
    emitidos::Consulta consulta_;
};

extern TF_Chequepre* F_Chequepre;

// The company data window: a master user corrects the depot's address and
// contacts on the one row of EMPRESA. Names, tax number, logo, banner font
// and the one-character settings are kept outside the program and are never
// written here.
//
// A registry window reduced to alter, save and close. The buttons follow
// their own handlers, not the row's state: typing into a field already edits
// the row, but only "&Grava", enabled by "&Alterar", saves it, and closing
// the window drops what was not saved. The main window keeps the company row
// it read at start: a corrected address reaches its banner and the
// printouts that read it there at the next start of the program.
#pragma once

#include "forms/RegistroDeTabela.h"
#include "kit/ui/Declaracoes.h"

// Shown on "&Alterar" when the table has no company row to correct.
inline const QString kEmpresaSemDados = QStringLiteral("Dados da empresa não cadastrados.");

class TF_Empresa : public registro::ManutencaoDeLinhaUnica {
    Q_OBJECT
public:
    explicit TF_Empresa(QWidget* owner = nullptr);
    ~TF_Empresa() override;

    // --- Handlers -----------------------------------------------------------
    void bt_alterarClick() override;
    void bt_gravaClick() override;
    // The buttons are set by the handlers alone.
    void DataSource1StateChange() override {}
    void Qy_EmpresaAfterPost() { Query1AfterPost(); }

    // --- Datasets (the pattern's query and data source) -----------------------
    kit::db::Query& Qy_Empresa;
    kit::ui::DataSource* Ds_Param;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;   // ENDERECO
    kit::ui::DBEdit* DBEdit2;   // BAIRRO
    kit::ui::DBEdit* DBEdit3;   // CIDADE
    kit::ui::DBEdit* DBEdit4;   // ESTADO
    kit::ui::DBEdit* DBEdit5;   // CEP
    kit::ui::DBEdit* DBEdit6;   // TELEFONE
    kit::ui::DBEdit* DBEdit7;   // EMAIL
    kit::ui::DBEdit* DBEdit8;   // SITE

protected:
    void FormShow() override;
};

extern TF_Empresa* F_Empresa;

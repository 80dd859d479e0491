// The supplier registry: the depot's quarries, slab and product vendors and
// service providers, with their tax number, addresses and contacts. Slab
// purchases and payables name their supplier from this table.
//
// A single-record registry window with a person type ("1" natural person,
// "2" company) that switches the tax-number mask and caption, a warning when
// a new supplier's tax number is already registered, the check digits of the
// number when its field is left, a tax number required on saving, and a
// timer that re-reads the supplier shown every second while nothing is
// being edited, so that changes made on other workstations show.
#pragma once

#include "registries/Cadastro.h"
#include "registries/Documentos.h"
#include "kit/ui/Declaracoes.h"

// Messages of the window.
inline const QString kFornecedorCadastrado = QStringLiteral("Fornecedor cadastrado com o nome de: ");
inline const QString kObrigatorioCNPJ = QStringLiteral("É obrigatório informar o CNPJ");

class TF_Fornecedores : public cadastro::Cadastro {
    Q_OBJECT
public:
    explicit TF_Fornecedores(QWidget* owner = nullptr);
    ~TF_Fornecedores() override;

    // --- Handlers -----------------------------------------------------------
    void bt_incluiClick() override;
    void bt_alterarClick() override;
    void bt_excluirClick() override;
    void bt_gravaClick() override;
    void bt_cancelaClick() override;
    void bt_pesquisaClick() override;   // the search button: BitBtn1Click
    void DBNavigator1Click() override;
    void BitBtn1Click();
    void DBEdit18Exit();   // person type
    void DBEdit4Exit();    // tax number
    void Timer1Timer();

    // --- Datasets -------------------------------------------------------------
    // Only the duplicate test of the tax number opens it.
    kit::db::Query Qy_Cli;

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;    // CODIGO, never enabled
    kit::ui::DBEdit* DBEdit2;    // DTCAD, never enabled
    kit::ui::DBEdit* DBEdit18;   // TIPO
    kit::ui::DBEdit* DBEdit3;    // INSCRICAO
    kit::ui::DBEdit* DBEdit4;    // CGC
    kit::ui::DBEdit* DBEdit5;    // RAZAO
    kit::ui::DBEdit* DBEdit6;    // FANTAZIA
    kit::ui::DBEdit* DBEdit7;    // ENDERECO
    kit::ui::DBEdit* DBEdit8;    // BAIRRO
    kit::ui::DBEdit* DBEdit9;    // CIDADE
    kit::ui::DBEdit* DBEdit11;   // UF
    kit::ui::DBEdit* DBEdit10;   // CEP
    kit::ui::DBEdit* DBEdit13;   // TELEFONE
    kit::ui::DBEdit* DBEdit14;   // FAX
    kit::ui::DBEdit* DBEdit12;   // CONTATO
    kit::ui::DBEdit* DBEdit15;   // EMAIL
    kit::ui::DBEdit* DBEdit16;   // SITE
    kit::ui::DBEdit* DBEdit17;   // OBS
    QLabel* Label4;              // "CNPJ" or "CPF", by the person type
    // The supplier kind, kept hidden: nothing fills it.
    QComboBox* ComboBox1;
    QLabel* LabelFornecedorDe;
    // The search button (the pattern's search button under its own caption).
    QToolButton* BitBtn1;
    QTimer* Timer1;

protected:
    void FormShow() override;
    void FormClose() override;
    void abrePesquisa() override;

private:
    // Caption and mask of the tax number by a person type; a text other
    // than "1" or "2" changes nothing.
    void ajustaDocumento(const QString& tipo);
    void duplicidade();

    QString mascara_;   // the tax number's mask in force
};

extern TF_Fornecedores* F_Fornecedores;

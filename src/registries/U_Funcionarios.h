// The employee registry: the depot's staff with their personal and work
// documents, address, family, previous employment and periodic medical
// exams, and the two codes the rest of the system relies on: the sector
// SETOR ("1" sellers ... "6" measurers, "7" inactive) and the pay type TIPO
// ("1" monthly salary, "2" commission only).
//
// A single-record registry window whose new codes come from the counter
// CODIFICADOR.FUNCIONARIOS. Sector and pay type are chosen with radio
// buttons, marital state and schooling in drop-down lists that also take
// typed text; all four are written into the row on saving. Choosing
// "Comissionado" zeroes and locks the salary. The window also prints the
// employee's record sheet and the list of periodic exams.
#pragma once

#include "registries/Cadastro.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

// Items of the two drop-down lists.
const QStringList& estadosCivis();
const QStringList& grausDeEscolaridade();

class TF_Funcionarios : public cadastro::Cadastro {
    Q_OBJECT
public:
    explicit TF_Funcionarios(QWidget* owner = nullptr);
    ~TF_Funcionarios() override;

    // --- Handlers -----------------------------------------------------------
    void bt_incluiClick() override;
    void bt_gravaClick() override;
    void bt_cancelaClick() override;
    void bt_pesquisaClick() override;
    void DBEdit17Exit();   // CPF
    void DBEdit5Exit();    // job function
    void RadioButton8Click();   // "Mensalista"
    void RadioButton9Click();   // "Comissionado"
    void MonthCalendar1Click(const QDate& dia);
    void SpeedButton3Click();   // record sheet
    void BitBtn1Click();        // list of periodic exams

    // Selects the sector and pay-type buttons of the current row's SETOR and
    // TIPO; a code without a button leaves its group as it was.
    void mostraSetorETipo();
    // The employee search's hand-back: the registry stands on the employee
    // of key `chave`, with its sector and pay-type buttons (nothing changes
    // when there is no such employee).
    void recebeDaPesquisa(const QVariant& chave);

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;    // CODIGO, never enabled
    kit::ui::DBEdit* DBEdit2;    // DTADM
    kit::ui::DBEdit* DBEdit3;    // DTDEM
    kit::ui::DBEdit* DBEdit4;    // NOME
    kit::ui::DBEdit* DBEdit5;    // FUNCAO
    QGroupBox* GroupBox1;        // "Setor de Atuação"
    QRadioButton* RadioButton1;  // "Vendas"      SETOR "1"
    QRadioButton* RadioButton2;  // "Produção"    "2"
    QRadioButton* RadioButton3;  // "Financeiro"  "3"
    QRadioButton* RadioButton4;  // "Gerência"    "4"
    QRadioButton* RadioButton5;  // "Colocação"   "5"
    QRadioButton* RadioButton6;  // "Medição"     "6"
    QRadioButton* RadioButton7;  // "Inativo"     "7"
    QGroupBox* GroupBox2;        // "Tipo"
    QRadioButton* RadioButton8;  // "Mensalista"   TIPO "1"
    QRadioButton* RadioButton9;  // "Comissionado" "2"

    QTabWidget* PageControl1;
    // "Dados Pessoais"
    kit::ui::DBEdit* DBEdit6;    // ENDERECO
    kit::ui::DBEdit* DBEdit7;    // BAIRRO
    kit::ui::DBEdit* DBEdit8;    // CIDADE
    kit::ui::DBEdit* DBEdit9;    // CEP
    kit::ui::DBEdit* DBEdit10;   // UF
    kit::ui::DBEdit* DBEdit11;   // DTNASC
    kit::ui::DBEdit* DBEdit12;   // TELEFONE
    QComboBox* ComboBox1;        // EST_CIVIL
    kit::ui::DBEdit* DBEdit13;   // CONJUGE
    kit::ui::DBEdit* DBEdit14;   // N_DEPEND
    kit::ui::DBMemo* DBMemo1;    // FILHOS
    kit::ui::DBEdit* DBEdit15;   // PAI
    kit::ui::DBEdit* DBEdit16;   // MAE
    kit::ui::DBEdit* DBEdit17;   // CPF
    kit::ui::DBEdit* DBEdit18;   // RG
    kit::ui::DBEdit* DBEdit31;   // DT_RG
    kit::ui::DBEdit* DBEdit19;   // CART_TRAB
    kit::ui::DBEdit* DBEdit20;   // TIT_ELEITOR
    QComboBox* ComboBox2;        // GR_ESC
    kit::ui::DBEdit* DBEdit22;   // SALARIO
    QToolButton* SpeedButton3;   // "&Imprimir"
    // "Complemento"
    kit::ui::DBEdit* DBEdit21;   // CELULAR
    kit::ui::DBEdit* DBEdit23;   // EMAIL
    kit::ui::DBEdit* DBEdit24;   // EMPRESA_ULT_EMPREGO
    kit::ui::DBEdit* DBEdit25;   // TELEFONE_ULT_EMPREGO
    kit::ui::DBEdit* DBEdit26;   // PROPRIETARIO
    kit::ui::DBEdit* DBEdit27;   // DATA_ADM_ULT_EMPREGO
    kit::ui::DBEdit* DBEdit28;   // DATA_DEM_ULT_EMPREGO
    kit::ui::DBEdit* DBEdit32;   // DT_AFASTAMENTO
    kit::ui::DBEdit* DBEdit33;   // DT_PREVRETORNO
    kit::ui::DBEdit* DBEdit34;   // MOTIVO
    kit::ui::DBEdit* DBEdit35;   // VALE_TRANSP
    kit::ui::DBEdit* DBEdit36;   // BANCO
    kit::ui::DBEdit* DBEdit37;   // AGENCIA
    kit::ui::DBEdit* DBEdit38;   // CONTA
    kit::ui::DBEdit* DBEdit39;   // PIS
    kit::ui::DBEdit* DBEdit40;   // RESERVISTA
    // "Exames Médicos Períodicos"
    kit::ui::DBEdit* DBEdit29;   // ULTIMO_EXAME
    kit::ui::DBEdit* DBEdit30;   // PROXIMO_EXAME
    QCalendarWidget* MonthCalendar1;
    // "Empresa"
    kit::ui::DBEdit* DBEdit41;   // END_EMP
    kit::ui::DBEdit* DBEdit42;   // BAIRRO_EMP
    kit::ui::DBEdit* DBEdit45;   // CIDADE_EMP
    kit::ui::DBEdit* DBEdit43;   // CEP_EMP
    kit::ui::DBEdit* DBEdit44;   // TELE_EMP

    QToolButton* BitBtn1;        // "Rel. Exames"

protected:
    void FormShow() override;
    void abrePesquisa() override;
    void aoConfirmarGravacao() override;
    void linhaRelida() override;

private:
    void esvaziaListas();
    // The marital status and schooling lists show the current employee's.
    void mostraListas();
    // Shows the stored salary in the two-decimal form while it is not being
    // typed.
    void mostraSalario();
    std::vector<QRadioButton*> setores() const;
};

extern TF_Funcionarios* F_Funcionarios;

// The registry of the production staff: the people of the depot's workshop
// with their function, chosen from a list of the usual functions or typed.
//
// A single-record registry window without rights tests. The function is
// entered through a list box of its own, not bound to the row: include and
// alter enable it, the save copies its text into the row, and moving through
// the rows (the navigation bar, the search) shows the row's function in it.
#pragma once

#include "registries/Cadastro.h"
#include "kit/ui/Declaracoes.h"

class TF_Comprodu : public cadastro::Cadastro {
    Q_OBJECT
public:
    explicit TF_Comprodu(QWidget* owner = nullptr);
    ~TF_Comprodu() override;

    // The functions the list box offers, in its order.
    static const QStringList& funcoes();

    // --- Handlers -----------------------------------------------------------
    void bt_incluiClick() override;
    void bt_alterarClick() override;
    void bt_gravaClick() override;
    void bt_cancelaClick() override;
    void DBNavigator1Click() override;
    // The search's hand-back: the registry stands on the worker of key
    // `chave` and, when found, shows `funcao` in the list box.
    void recebeDaPesquisa(const QVariant& chave, const QString& funcao);

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;   // CODIGO, never enabled
    kit::ui::DBEdit* DBEdit2;   // NOME
    QComboBox* ComboBox1;       // FUNCAO, enabled only while editing
    kit::ui::DBEdit* DBEdit3;   // ENDERECO
    kit::ui::DBEdit* DBEdit4;   // BAIRRO
    kit::ui::DBEdit* DBEdit5;   // CIDADE
    kit::ui::DBEdit* DBEdit6;   // UF
    kit::ui::DBEdit* DBEdit7;   // TELEFONE
    kit::ui::DBEdit* DBEdit8;   // CELULAR

protected:
    void abrePesquisa() override;
    void aoConfirmarGravacao() override;
    void linhaRelida() override;

private:
    // The list box shows the current worker's function.
    void mostraFuncao();
};

extern TF_Comprodu* F_Comprodu;

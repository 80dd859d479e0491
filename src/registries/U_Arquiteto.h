// The architect registry: the architects and other specifiers who bring
// clients to the depot, with the bank account and payee their commission on
// sales is paid to. Quotes and orders name an architect; the commission
// windows pay and report them.
//
// A single-record registry window with a person type ("1" natural person,
// "2" company) that switches the tax-number mask, and the check digits of
// the number when its field is left. Escape in the tax-number field empties
// it.
#pragma once

#include "registries/Cadastro.h"
#include "kit/ui/Declaracoes.h"

class TF_Arquiteto : public cadastro::Cadastro {
    Q_OBJECT
public:
    explicit TF_Arquiteto(QWidget* owner = nullptr);
    ~TF_Arquiteto() override;

    // --- Handlers -----------------------------------------------------------
    void bt_pesquisaClick() override;
    void DBNavigator1Click() override;
    void DBEdit16Exit();   // person type
    void DBEdit13Exit();   // tax number
    void DBEdit13KeyDown(QKeyEvent* e);

    // --- Controls -------------------------------------------------------------
    kit::ui::DBEdit* DBEdit1;    // CODIGO, never enabled
    kit::ui::DBEdit* DBEdit16;   // TIPO
    kit::ui::DBEdit* DBEdit2;    // DESCRICAO
    kit::ui::DBEdit* DBEdit3;    // ENDERECO
    kit::ui::DBEdit* DBEdit4;    // BAIRRO
    kit::ui::DBEdit* DBEdit5;    // CIDADE
    kit::ui::DBEdit* DBEdit6;    // UF
    kit::ui::DBEdit* DBEdit15;   // CEP
    kit::ui::DBEdit* DBEdit7;    // TELEFONE
    kit::ui::DBEdit* DBEdit8;    // CELULAR
    kit::ui::DBEdit* DBEdit13;   // CPF (CPF or CNPJ)
    kit::ui::DBEdit* DBEdit14;   // DTNAS
    kit::ui::DBEdit* DBEdit9;    // EMAIL
    kit::ui::DBEdit* DBEdit10;   // BANCO
    kit::ui::DBEdit* DBEdit11;   // AGENCIA
    kit::ui::DBEdit* DBEdit12;   // CONTA
    kit::ui::DBEdit* DBEdit17;   // FAVORECIDO

    // The mask of the tax number in force.
    const QString& mascaraDocumento() const { return mascara_; }

protected:
    void FormShow() override;
    void FormKeyDown(QKeyEvent* e) override;
    void abrePesquisa() override;

private:
    // The tax number's mask by a person type; another text changes nothing.
    void ajustaMascara(const QString& tipo);
    // The mask of the row shown, by its stored type.
    void mascaraDaLinha();

    QString mascara_;
};

extern TF_Arquiteto* F_Arquiteto;

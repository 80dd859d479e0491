// The asset registry ("Manutenção do Cadastro de Patrimônio"): the depot's
// fixed assets, one row each, kept through the registry toolbar, with
// three sort orders, "Calcular" (the totals of the list), the asset search
// and the asset list printout.
//
// The date is entered with a picker that always shows the current asset's
// date (or today's for a new one), so a save writes the date of the asset
// being saved.
#pragma once

#include "forms/Registro.h"
#include "kit/ui/Declaracoes.h"

namespace patrimonio {
inline const QString kNaoInformado = QStringLiteral("Não Informado");
inline const QString kDataInvalida = QStringLiteral("Informe uma data válida para o patrimônio.");
// The invoice number as stored: "Não Informado" when left empty.
QString numeroNf(const QString& digitado);
}  // namespace patrimonio

class TF_Patrimonio : public registro::ManutencaoCadastro {
    Q_OBJECT
public:
    explicit TF_Patrimonio(QWidget* owner = nullptr);
    ~TF_Patrimonio() override;

    void bt_incluiClick() override;
    void bt_gravaClick() override;
    void bt_cancelaClick() override;
    void bt_ImpressaoClick();          // "&Impressao"
    void OrdemClick(const QString& ordem);
    void CalcularClick();
    void DBEdit5Exit();                // the invoice number left

    kit::ui::DBEdit* DBEdit1;          // "CÓDIGO"
    kit::ui::DBEdit* DBEdit2;          // "DESCRIÇÃO"
    kit::ui::MaskDateEdit* DateTimePicker1;   // "DATA"
    kit::ui::DBEdit* DBEdit5;          // "NÚMERO NOTA FISCAL"
    kit::ui::DBEdit* DBEdit4;          // "VALOR AQUISIÇÃO"
    kit::ui::DBEdit* DBEdit6;          // "VALOR ATUAL"
    QPushButton* bt_Alfabetica;        // "Ordem Alfabética"
    QPushButton* bt_Data;              // "Ordem de Data"
    QPushButton* bt_Codigo;            // "Ordem de Código"
    QPushButton* bt_Calcular;          // "Calcular"
    QLabel* lb_Aquisicao;              // beside "Vlr. Aquis.:"
    QLabel* lb_Atual;                  // beside "Vlr. Atual:"
    QToolButton* bt_Impressao;

protected:
    void FormShow() override;
    void abrePesquisa() override;
    void aoConfirmarGravacao() override;

private:
    void mostraData();
};

extern TF_Patrimonio* F_Patrimonio;

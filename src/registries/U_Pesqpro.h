// The product search of the product registry, and the one place where
// products are deactivated, reactivated and deleted for good.
//
// A search dialog whose list keeps to the product kind chosen in the
// registry, searched by code, description, brand or manufacturer's number.
// Master users may also list the deactivated products (LINHA "5"), switch a
// product between active and deactivated, and delete a deactivated one.
// The registry follows the row under the cursor, and on closing it takes
// the row's lists, cost, picture, kind and currency.
#pragma once

#include "forms/PesquisaDeProdutos.h"
#include "kit/ui/Declaracoes.h"

inline const QString kConfirmaDesativar = QStringLiteral("Confirma DESATIVAR este Produto/Serviço?");
inline const QString kAbrirReativacao = QStringLiteral("Abrir opção para REATIVAÇÃO do Produto/Serviço?");
inline const QString kNenhumTipoMarcado = QStringLiteral("Não foi marcado nemhuma opção de tipos de produtos");
inline const QString kConfirmaReativacao = QStringLiteral("Confirma a REATIVAÇÃO deste Produto/Serviço?");
inline const QString kConfirmaExclusaoDefinitiva = QStringLiteral("Confirma a exclusão definitiva deste produto?");

using pesquisa::kCodigoComoTexto;

class TF_Pesqpro : public pesquisa::PesquisaPorLinha {
    Q_OBJECT
public:
    explicit TF_Pesqpro(QWidget* owner = nullptr);
    ~TF_Pesqpro() override;

    // --- Handlers -----------------------------------------------------------
    // The typed search keeps to the kind chosen, or to the deactivated
    // products.
    void CheckBox1Click();      // "Listar Produtos Inativos"
    // A click, a key or the focus in the grid: the registry follows.
    void DBGrid1CellClick();
    void BitBtn1Click();        // "Desativar"
    void RadioButton9Click();   // reactivation kinds, 9 to 12
    void BitBtn3Click();        // "Ativar"
    void Button1Click();        // "X"
    void BitBtn4Click();        // "Exclusão Definitiva"
    void BitBtn2Click();        // "&Sair"
    void Query1AfterPost();
    void Query1AfterDelete();

    // The dialog's own transaction: its changes are committed at once.
    kit::db::Transaction& Ib_Query;

    // --- Controls -------------------------------------------------------------
    // Search columns besides code, description and brand.
    QRadioButton* RadioButton8;   // "Por Código do Fabricante"
    // Beside the kinds.
    QCheckBox* CheckBox1;
    QPushButton* BitBtn1;   // "Desativar"
    QGroupBox* Panel3;      // the reactivation
    QRadioButton* RadioButton9;    // "Materia Prima" (1)
    QRadioButton* RadioButton10;   // "Produto Revenda" (2)
    QRadioButton* RadioButton11;   // "Serviços" (3)
    QRadioButton* RadioButton12;   // "Mão de Obra" (4)
    QPushButton* BitBtn3;   // "Ativar"
    QPushButton* Button1;   // "X"
    QPushButton* BitBtn4;   // "Exclusão Definitiva"
    QPushButton* BitBtn2;   // "&Sair"

    // The kind selected ("1" to "4"), or empty.
    QString tipoSelecionado() const;

protected:
    void FormShow() override;
    void FormClose() override;
    void devolve(const QVariant& chave) override;
    QString linhaDoFiltro() const override;

private:
    QString linhaAtual();
    void desmarcaReativacao();
    // Runs `muda` on the current row in editing and posts it; a post the
    // server refuses leaves the row as it was.
    template <class F>
    void grava(F muda);
};

extern TF_Pesqpro* F_Pesqpro;

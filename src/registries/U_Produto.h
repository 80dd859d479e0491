// The product and service registry: the stone materials slabs are made of,
// products bought for resale, services and installation labour, each a row
// of PRODUTOS with its costs, percentages and composed sale price.
//
// A single-record registry window with these differences: the user first
// chooses a product kind, which limits the rows the window works on and the
// fields that take input; the group, brand and supplier are chosen in lists
// and stored by their description; the cost is kept in a field of its own,
// in reais, dollars or euros, and shown converted by the latest quote; the
// sale price is composed from the cost and the percentages (or from a
// target price); a product that sales items refer to cannot be deleted.
#pragma once

#include "forms/Registro.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

// Messages of the window.
inline const QString kProdutoComDependente =
    QStringLiteral("Existe Registro que Depende Deste Produto, Não Pode Ser Excluido");
inline const QString kObrigatorioDescricao = QStringLiteral("É obrigatório informar a descrição do produto/serviço");
inline const QString kObrigatorioUnidade = QStringLiteral("É obrigatório informar a unidade de medida");
inline const QString kSomaDosIndices =
    QStringLiteral("A soma dos indices do Imposto + Ganho + Comissao + Desconto, tem que ser menor que 100");
inline const QString kVendaMenorOuIgualZero = QStringLiteral("O Valor de venda não pode ser menor ou igual a 0.00");
inline const QString kVendaMenorQueCusto = QStringLiteral("O Valor de venda não pode ser menor que o valor de Custo");
inline const QString kSemCotacaoDolar = QStringLiteral("Não há cotação do dólar cadastrada.");
inline const QString kSemCotacaoEuro = QStringLiteral("Não há cotação do euro cadastrada.");

// The unit's two edit marks: "1" including, "2" altering (ModoEdicao), and
// "1" once a save or cancel ended the edit (FimEdicao). Both outlive the
// window.
namespace produto {
extern QString ModoEdicao;
extern QString FimEdicao;

// Whether a sales item carries the product's code, as seen by `t`.
bool temItemDeVenda(kit::db::Transaction& t, qint64 codigo);
}  // namespace produto

class TF_Produto : public registro::ManutencaoCadastro {
    Q_OBJECT
public:
    explicit TF_Produto(QWidget* owner = nullptr);
    ~TF_Produto() override;

    // --- Handlers -----------------------------------------------------------
    void bt_incluiClick() override;
    void bt_alterarClick() override;
    void bt_excluirClick() override;
    void bt_gravaClick() override;
    void bt_cancelaClick() override;
    void bt_pesquisaClick() override;
    void DataSource1StateChange() override;
    void RadioButton1Click();   // "Chapas"
    void RadioButton2Click();   // "Produto de Revenda"
    void RadioButton3Click();   // "Serviços"
    void RadioButton4Click();   // "Mão de Obra (Colocação)"
    void RadioButton5Click();   // "R$"
    void RadioButton6Click();   // "US$" and "€"
    void DBNavigator2Click();
    void DBEdit4Exit();         // description
    void DBEdit5Exit();         // unit
    void DBEdit9Exit();         // cost: never below zero
    void BitBtn1Click();        // "Compor Preço de Venda"
    void Sp1Click();            // "OK": the margin that reaches a target price

    // Shows the current row's picture (empty when it has none or it does
    // not read as a JPEG picture).
    void MostraImagem();
    // The currency label and the cost converted to reais.
    void MostraCusto();
    // Copies the current row into the controls that bind no column: the
    // three lists, the stock place, the cost field and the currency button
    // (all emptied when there is no row). Also used by the search dialog.
    void CarregaDaLinha();

    // The kind selected ("1" to "4"), or empty.
    QString tipoSelecionado() const;
    // The currency selected: "1" reais, "2" dollars, "3" euros.
    QString moedaSelecionada() const;
    // Selects a kind button by its digit; the kind's handler runs as when
    // the user chooses it. Any other text selects nothing.
    void selecionaTipo(const QString& linha);
    void selecionaMoeda(const QString& origem);

    // --- Datasets (on IBTransaction1) -----------------------------------------
    kit::db::Query QRGrupo;
    kit::db::Query QRMarcas;
    kit::db::Query QRFornecedores;
    kit::db::Query Qy_Dolar;
    kit::db::Query Qy_Euro;

    // --- Controls -------------------------------------------------------------
    QGroupBox* GroupBox1;   // the kind box
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    kit::ui::DBNavigator* DBNavigator2;
    QTabWidget* PageControl1;

    kit::ui::DBEdit* DBEdit1;    // CODIGO, never typed into
    kit::ui::DBEdit* DBEdit2;    // DTCAD, never typed into
    kit::ui::DBEdit* DBEdit3;    // C_FABRICANTE
    kit::ui::DBEdit* DBEdit4;    // DESCRICAO
    kit::ui::DBEdit* DBEdit5;    // UN, upper case
    kit::ui::DBEdit* DBEdit6;    // SALDO_M2
    kit::ui::DBEdit* DBEdit7;    // SALDO_MINIMO
    kit::ui::NumericEdit* DBEdit9;   // the cost, bound to no column
    kit::ui::DBEdit* DBEdit10;   // FRETE
    kit::ui::DBEdit* DBEdit11;   // PERDA
    kit::ui::DBEdit* DBEdit12;   // ICMS_D
    kit::ui::DBEdit* DBEdit13;   // GANHO
    kit::ui::DBEdit* DBEdit14;   // COMISSAO1
    kit::ui::DBEdit* DBEdit15;   // AD_DESCONTO
    kit::ui::DBEdit* DBEdit16;   // VL_VENDA
    kit::ui::DBEdit* DBEdit17;   // GANHO_LIQ, hidden
    kit::ui::DBEdit* DBEdit18;   // IPI, hidden
    kit::ui::DBEdit* DBEdit19;   // POLIMENTO, hidden
    kit::ui::DBEdit* DBEdit20;   // CUSTO_FIXO, hidden
    kit::ui::DBEdit* DBEdit21;   // CUSTO_PRODUCAO, hidden
    kit::ui::DBEdit* DBEdit22;   // CUSTO_INSUMOS, hidden
    kit::ui::DBEdit* DBEdit23;   // PESO
    kit::ui::DBEdit* DBEdit24;   // UNM2
    kit::ui::DBEdit* DBEdit25;   // EAN
    kit::ui::DBEdit* DBEdit26;   // NCM

    QComboBox* DBLookupComboBox1;   // group
    QComboBox* DBLookupComboBox2;   // brand
    QComboBox* DBLookupComboBox3;   // supplier
    QComboBox* ComboBox1;           // stock place, shown only with every control

    QGroupBox* GroupBox2;   // "Material"
    QRadioButton* RadioButton5;   // "R$"
    QRadioButton* RadioButton6;   // "US$"
    QRadioButton* RadioButton7;   // "€"

    QLabel* Label10;   // the cost in reais
    QLabel* Label13;   // cost caption
    QLabel* Label23;   // losses caption
    QLabel* Label28;   // the cost's currency
    QLabel* Label30;   // weight caption
    QLabel* Image1;

    QLineEdit* EditDolar;   // the latest quotes, read-only
    QLineEdit* EditEuro;

    kit::ui::NumericEdit* RealEdit2;   // target price
    QPushButton* Sp1;                  // "OK"
    QPushButton* BitBtn1;              // "Compor Preço de Venda"
    // Working fields of the composition, hidden.
    kit::ui::NumericEdit* RealEdit1;
    kit::ui::NumericEdit* RealEdit3;
    kit::ui::NumericEdit* RealEdit4;
    kit::ui::NumericEdit* RealEdit5;
    kit::ui::NumericEdit* RealEdit6;
    kit::ui::NumericEdit* RealEdit7;

protected:
    void FormShow() override;
    void FormClose() override;
    // The search dialog of the products.
    void abrePesquisa() override;
    void aoConfirmarGravacao() override;
    void linhaRelida() override;

private:
    void escolheTipo(const QString& tipo);
    // Enables the inputs the selected kind takes while a row is edited.
    void aplicaCamposDoTipo();
    void zeraNaoUsados(const QString& tipo);
    void habilitaCaixas(bool on);
    void habilitaTipos(bool on);
    void desmarcaTipos();
    void zeraSeNegativo(kit::ui::DBEdit* campo);
    // The edits of the first tab whose input the kind decides.
    std::vector<QWidget*> camposDeDados() const;

    // A quote as shown (two decimals); false when none is stored.
    bool cotacao(const QString& moeda, double& taxa) const;
    // The cost in reais by the selected currency; false (after saying so)
    // when the currency has no quote.
    bool custoConvertido(double& c) const;
    // The cost base of the selected kind; false when there is none.
    bool baseDeCusto(double& base) const;
    // The composition from the typed percentages (clearing the target price
    // once the percentages pass when `zeraAlvo`); false when refused.
    bool compoe(bool zeraAlvo);

    QRadioButton* botaoDoTipo(const QString& tipo) const;
    QButtonGroup* tipos_ = nullptr;
    QButtonGroup* moedas_ = nullptr;
};

extern TF_Produto* F_Produto;

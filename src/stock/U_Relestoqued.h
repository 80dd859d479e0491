// Slab stock query ("Relação do Estoque"): lists the slabs of one stone
// product with filters for status, batch, kind and size; prints the slab
// list of a product (plain or barcoded), the per-product stock summary or
// the free slabs by trestle; lets a master user delete a free slab; and,
// when the slab quote window opened it, hands chosen slabs to that quote.
//
// The printouts (TF_Relchapa, TF_Relchapacb, TF_Relestoque1d, TF_Relcaval)
// are handed this window's datasets and what its boxes say when it opens
// them.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "stock/ListaDeChapas.h"
#include "stock/RecebedorDeChapas.h"
#include "kit/ui/Declaracoes.h"

#include <QString>

namespace kit::report {
class Band;
}

// The summary keeps the euro in X_MOVITEMP.UN as the one character 0x80,
// the euro sign of the Windows-1252 code page: the database's character set
// (ISO8859_1) has no euro sign of its own.
inline const QString kUnEuro = QString(QChar(0x80));

// The currency mark as screen and paper show it: the stored euro character
// (or "Euro") as "€", anything else as it is.
QString marcaMoedaImpressa(const QString& un);

// The page header the slab printouts share: the company name at the top
// left, "Pag.:" with the page number at the top right, the date and the time
// of the printing below it. The company name is filled on every page.
void cabecalhoEstoque(kit::report::Band& header, double larguraUtil);
void preencheCabecalhoEstoque(kit::report::Band& header);

class TF_Relestoqued : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relestoqued(QWidget* owner = nullptr);
    ~TF_Relestoqued() override;

    // --- Handlers -----------------------------------------------------------
    void Edit2Change();
    void CheckBox3Click();
    void CheckBox6Click();
    void CheckBox7Click();
    void CheckBox9Click();
    void CheckBox10Click();
    void BitBtn1Click();    // "&Imprimir"
    void BitBtn3Click();    // "&Mostrar Relação de Chapas do Material Selecionado"
    void SpeedButton1Click();   // "&Fechar" (hides the slab list)
    void BitBtn4Click();    // "Excluir Chapa Selecionada"
    void DBGrid1DblClick();
    void Button1Click();    // "Confirma": hands the first N listed slabs to the quote
    void BitBtn2Click();    // "&Sair"
    void Qy_ChapaAfterDelete();
    void tMovitempAfterPost();

    // Opened by the slab quote window (its owner, with the caller-mode
    // string OrigemPesqPro "1" when the window was shown): slabs are handed
    // to that quote. An opening by the main window never is.
    bool modoReserva() const { return modoReserva_; }

    // --- Query building (also what the printouts list) ----------------------
    // The slabs of the selected product with the window's filters.
    void MontaConsultaMaterial();
    // The slabs of every product with the status, batch, description and
    // kind filters (the summary's input).
    void MontaConsultaGeral();
    // What the slab lists are handed: the slabs Qy_Chapa lists, the product
    // the grid stands on and "Valor de Custo (Inventário)".
    estoque::ChapasDoProduto chapasDoProduto();

    // --- Datasets (all on DM->IBDatabase1) -----------------------------------
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Produtos;
    kit::db::Query Qy_Prd;
    kit::db::Query Qy_Chapa;
    kit::db::Query tMovitemp;
    kit::db::Query Qy_Dolar;
    kit::db::Query Qy_Euro;
    kit::db::Table tCavalete;
    kit::db::Query tChapas;

    // --- Controls -------------------------------------------------------------
    QFrame* Panel1;
    QLineEdit* Edit1;   // "Código": reads nothing
    QLineEdit* Edit2;   // "Descrição": product search text
    QLineEdit* Edit3;   // "LOTE"
    QLineEdit* Edit4;   // hidden: the description pattern of the all-products list
    kit::ui::DBGrid* EvDBGrid3D1;
    QRadioButton* RadioButton3;    // "Diponíveis"
    QRadioButton* RadioButton5;    // "Reservadas"
    QRadioButton* RadioButton10;   // "Todas"
    QRadioButton* RadioButton11;   // "Chapas"
    QRadioButton* RadioButton12;   // "Retalhos"
    QRadioButton* RadioButton13;   // "Chapas/Retalhos"
    QCheckBox* CheckBox3;    // "Somente do Material Selecionado"
    QFrame* Panel4;
    QCheckBox* CheckBox8;    // "Usar estes dados na pesquisa"
    QLineEdit* RealEdit4;    // "De Comprimento"
    QLineEdit* RealEdit2;    // "Até Comprimento"
    QLineEdit* RealEdit5;    // "De Altura"
    QLineEdit* RealEdit3;    // "Até Altura"
    QCheckBox* CheckBox6;    // "Ordem Alfabética"
    QCheckBox* CheckBox7;    // "Ordem de Código" (shown only with every control)
    QCheckBox* CheckBox4;    // "Valor de Custo (Inventário)": masters only
    QCheckBox* CheckBox5;    // "Com Codigo de Barras"
    QCheckBox* CheckBox9;    // "Impressão p/Cavalete"
    QCheckBox* CheckBox10;   // "Impressão - Materiais S/Cavalete" (hidden)
    QProgressBar* ProgressBar1;

    QFrame* Panel2;          // the slab list, over the product grid
    kit::ui::DBGrid* DBGrid1;
    QLineEdit* Edit5;        // "Qtde"
    QPushButton* BitBtn4;
    QPushButton* SpeedButton1;
    QLabel* Label6;          // "Lançar para Reserva:"
    kit::ui::NumericEdit* RealEdit1;
    QPushButton* Button1;    // "Confirma"

    QPushButton* BitBtn1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn2;

    kit::ui::DataSource* Ds_Produtos;
    kit::ui::DataSource* Ds_Chapa;

protected:
    void FormShow() override;
    void FormClose() override;

    // The one place where a slab goes to the quote that opened this window:
    // the number goes to DestinoDaReserva (nothing when none is set). Called
    // only in reservation mode.
    virtual void LancaParaReserva(const QString& numero);

private:
    void buildControls();
    void buildDatasets();
    void abreProdutos(const QString& where);
    void mostraCustoSomenteMaster();
    // The status, batch and kind conditions shared by both slab queries.
    void condicaoStatus(QString& sql);
    void condicaoLote(QString& sql);
    void condicaoTipo(QString& sql);
    double medida(QLineEdit* edit, const QString& rotulo);
    void resumoGeral();
    bool preencheResumo(int usuario);
    void apagaResumo(int usuario);
    void reabreChapas(int linha);
    int codigoUsuario() const;

    bool modoReserva_ = false;
    bool gravandoResumo_ = false;
};

extern TF_Relestoqued* F_Relestoqued;

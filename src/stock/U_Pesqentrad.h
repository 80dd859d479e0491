// The slab purchase search ("Pesquisa de Orçamentos e Pedidos de Compra"):
// purchases by state (quote, approved quote, order), by number, supplier or
// invoice, or by period, with the lines of the purchase under the cursor
// and its invoice data. Closing it loads that purchase into the purchase
// window.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Pesqentrad : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Pesqentrad(QWidget* owner = nullptr);
    ~TF_Pesqentrad() override;

    // --- Handlers -----------------------------------------------------------
    void RadioButtonClick();   // any of the three states
    void Edit1Change();        // "N. PEDIDO"
    void Edit2Change();        // "Fornecedor:"
    void Edit3Change();        // "N. NOTA"
    void MaskEdit2Exit();      // leaving "Até"
    void EvDBGrid3D1DblClick();

    // --- Datasets (a transaction of its own) ------------------------------------
    kit::db::Transaction IBTransaction1;
    kit::db::Query Query1;   // headers
    kit::db::Query Query2;   // lines of the header under the cursor

    // --- Controls -------------------------------------------------------------
    QRadioButton* RadioButton1;   // "Orçamento"
    QRadioButton* RadioButton2;   // "Aprovado"
    QRadioButton* RadioButton3;   // "Pedido"
    QTabWidget* PageControl1;
    kit::ui::MaskDateEdit* MaskEdit1;   // "Período"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    kit::ui::DBGrid* EvDBGrid3D1;
    kit::ui::DBGrid* DBGrid2;
    kit::ui::DataSource* DataSource1;
    kit::ui::DataSource* DataSource2;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildControls();
    void porEstado();
    void porTexto(const QString& coluna, const QString& texto);
};

extern TF_Pesqentrad* F_Pesqentrad;

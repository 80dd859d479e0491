// "Relatório de Entrada (Contábil)": the purchase entry lines of a period,
// all of them or the selected product's, printed for the accountant with
// their invoices' fiscal data. Nothing is written.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kit::ui {
class DataSource;
class DBGrid;
class MaskDateEdit;
}  // namespace kit::ui

inline const QString kProdutoNaoEncontradoRelsai = QStringLiteral("Produto Não Encontrado...");
inline const QString kNenhumProdutoRelsai = QStringLiteral("Selecione o produto a imprimir.");

class TF_Relsai : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Relsai(QWidget* owner = nullptr);
    ~TF_Relsai() override;

    void Edit1Exit();     // "Código": moves the grid to that product
    void Edit2Change();   // "Descrição": searches the slab products
    void BitBtn1Click();  // "Imprimir"
    void BitBtn2Click();  // "&Sair"

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Produtos;   // the product grid; its current row is the selected product
    kit::ui::DataSource* Ds_Produtos;

    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    kit::ui::DBGrid* DBGrid1;
    QLineEdit* Edit1;                   // "Código"
    QLineEdit* Edit2;                   // "Descrição"
    QCheckBox* CheckBox1;               // "Imprimir somente o selecionado"
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void FormShow() override;
    void FormClose() override;
};

extern TF_Relsai* F_Relsai;

// "Relatório de Entrada (Contábil)": the purchase entry lines of a period,
// all of them or the selected product's, printed for the accountant with
// their invoices' fiscal data. Nothing is written.
#pragma once

#include "reports/JanelaRelatorio.h"
#include "kit/ui/Declaracoes.h"

inline const QString kProdutoNaoEncontradoRelsai = QStringLiteral("Produto Não Encontrado...");
inline const QString kNenhumProdutoRelsai = QStringLiteral("Selecione o produto a imprimir.");

class TF_Relsai : public JanelaPeriodo {
    Q_OBJECT
public:
    explicit TF_Relsai(QWidget* owner = nullptr);
    ~TF_Relsai() override;

    void Edit1Exit();     // "Código": moves the grid to that product
    void Edit2Change();   // "Descrição": searches the slab products
    void BitBtn1Click();  // "Imprimir"
    void BitBtn2Click();  // "&Sair"

    kit::db::Query& Qy_Produtos = consultaLista;   // the product grid; its current row is the selected product

    QLineEdit* Edit1;                   // "Código"
    QLineEdit* Edit2;                   // "Descrição"
    QCheckBox* CheckBox1;               // "Imprimir somente o selecionado"

protected:
    void FormShow() override;
};

extern TF_Relsai* F_Relsai;

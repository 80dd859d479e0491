// The product and service search ("Pesquisa de Produtos e Serviços"): the
// depot's products with their balance and sale price, found by code,
// description or maker's code; the orders a product was sold in; its cost
// composition behind a master's password; and, when the product and
// service quote window opened it to add or alter an item, the chosen
// product and service group handed back through sales::RecebedorProduto.
//
// Every opening first recounts the slab products' balances from the free
// slabs (orders/PesquisaProdutos.h).
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

class TF_Pespro : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Pespro(QWidget* owner = nullptr);
    ~TF_Pespro() override;

    void Edit1Exit();     // "Cód. Prod.": stand on the product typed
    void Edit2Change();   // "Descrição:"
    void Edit3Change();   // "Cód. Fab.:"
    void DBGrid1DblClick();
    void PopupMenu1Popup();                 // the orders entry names the product
    void RelacaodePedidos1Click();          // the orders of the product
    void FechaPedidosClick();               // "X" or a double click in that list
    void ComposicaodeCusto1Click();         // asks a master's password
    void EditSenhaExit();
    void FechaCustoClick();                 // "X" of the cost panel

    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Produtos;
    kit::db::Query Qy_Servico;
    kit::db::Query Qy_Pedidos;

    QLineEdit* Edit1;   // "Cód. Prod."
    QLineEdit* Edit2;   // "Descrição:"
    QLineEdit* Edit3;   // "Cód. Fab.:"
    kit::ui::DBGrid* DBGrid1;
    QPushButton* BitBtn1;   // "Retorna"
    QMenu* PopupMenu1;
    QAction* ComposicaodeCusto1;
    QAction* RelacaodePedidos1;

    QFrame* PanelPedidos;
    kit::ui::DBGrid* DBGrid2;
    QPushButton* BitBtnPedidos;   // "X"

    QFrame* PanelSenha;
    QLineEdit* EditSenha;   // "Senha:"
    QLabel* LabelMoeda;     // "R$" or "US$"

    QFrame* PanelCusto;
    QLabel* LabelCusto;      // "Custo Unitário do Produto"
    QLabel* LabelFrete;      // "Frete(R$)"
    QLabel* LabelPerda;      // "Perdas (%)"
    QLabel* LabelGanho;      // "Ganho (Margem %)"
    QLabel* LabelComissao;   // "Comis. Vendedor(%)"
    QLabel* LabelDesconto;   // "Desconto (%)"
    kit::ui::NumericEdit* RealEditVenda;   // "Preço venda:"
    kit::ui::NumericEdit* RealEditGanho;   // "Ganho Liquido:"
    QPushButton* BitBtnCusto;   // "X"

    kit::ui::DataSource* DataSource1;
    kit::ui::DataSource* DataSource2;

    // Whether a product row is drawn in yellow (no balance).
    bool semSaldo(int linhaDaGrade);

protected:
    void FormShow() override;
    void FormClose() override;
    void FormKeyDown(QKeyEvent* e) override;

private:
    void abreProdutos(const QString& sql, const QString& filtro);
    void mostraCusto();
    void gravaCusto();
    // Reads the cost panel's product again into the list, and into the
    // panel while it is the current product.
    void releCusto();
    void Qy_ProdutosAfterScroll();
    int codigoAtual();

    // The product the cost panel shows and the values it showed it with.
    int custoDe_ = 0;
    double vendaLida_ = 0, ganhoLido_ = 0;
    bool movendo_ = false;
    // The service of the item the quote window is altering, as located in
    // the service list when the search opened; 0: none.
    int servicoDoItem_ = 0;
};

extern TF_Pespro* F_Pespro;

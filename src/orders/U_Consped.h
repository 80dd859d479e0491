// The product and service quote and order search ("Pesquisa de Orçamentos e
// Pedidos"): product and service documents by type and delivery state, by
// requester or site, number, origin, contract or period, by seller or
// architect, or those sold at a loss; the items of the document under the
// cursor; the document maintenance of orders/PaineisManutencao.h. However
// it closes, it loads that document into the product and service window
// that opened it (sales/CarregadorDocumento.h).
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "orders/DetalhesPesquisa.h"
#include "orders/ListaRecente.h"

#include <QVariantMap>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kit::ui {
class DataSource;
class DBGrid;
class GaugeBar;
class MaskDateEdit;
}  // namespace kit::ui

namespace sales {
class CarregadorDocumento;
}
namespace orders {
class PaineisManutencao;
}

class TF_Consped : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Consped(QWidget* owner = nullptr);
    ~TF_Consped() override;

    // The window the document goes to; by default the owner, when it is one.
    void setCarregador(sales::CarregadorDocumento* c) { carregador_ = c; }

    // --- Handlers -----------------------------------------------------------
    void Edit1Change();              // requester box ("Cliente/Obra")
    void Edit2Change();              // number box ("Número:")
    void MaskEdit2Exit();            // leaving "Até"
    void TipoClick();                // "Orçamento", "Pedidos", "Todos", "A Entregar", "Entregues"
    void BuscaClick();               // "Cliente", "Número", "Data", "N. Origem", "P/Obra", "Contrato"
    void CheckBox1Click();           // "Prejuízo"
    void CheckBox2Click();           // "Não imprimir marcados"
    void DBLookupComboBox1Click();   // seller box
    void DBLookupComboBox1KeyUp();
    void DBLookupComboBox2Click();   // architect box (a key pressed in it does the same)
    void BitBtn1Click();             // "&Retornar"
    void DBGrid1DblClick();
    void DBGrid2DblClick();
    void DBGrid1CellClick();         // a row clicked, or a key released in the list: its details
    void Imprimir1Click();
    void AlterarPedido1Click();      // the material substitution

    // --- Datasets (a transaction of their own) --------------------------------
    kit::db::Transaction IBTransaction1;
    kit::db::Query Qy_Movimento;    // the document list
    kit::db::Query tMovimento1;     // items of the document under the cursor
    kit::db::Query Qy_Funcionario;  // sellers
    kit::db::Query Qy_Arquiteto;    // architects
    kit::db::Query Qy_Clientes;     // the requester of the document under the cursor
    // The load of the work rows: one transaction, committed once.
    kit::db::Transaction Grava;

    // --- Controls -------------------------------------------------------------
    QRadioButton* RadioButton1;    // "Cliente"
    QRadioButton* RadioButton2;    // "Número"
    QRadioButton* RadioButton3;    // "Data"
    QRadioButton* RadioButton4;    // "N. Origem"
    QRadioButton* RadioButton5;    // "P/Obra"
    QRadioButton* RadioButton11;   // "Contrato"
    QRadioButton* RadioButton6;    // "Orçamento"
    QRadioButton* RadioButton7;    // "Pedidos"
    QRadioButton* RadioButton8;    // "Todos"
    QRadioButton* RadioButton9;    // "A Entregar"
    QRadioButton* RadioButton10;   // "Entregues"
    QCheckBox* CheckBox1;          // "Prejuízo"
    QCheckBox* CheckBox2;          // "Não imprimir marcados"
    QLineEdit* Edit1;              // "Cliente/Obra"
    QLineEdit* Edit2;              // "Número:"
    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    QComboBox* DBLookupComboBox1;       // "Funcionário:"
    QComboBox* DBLookupComboBox2;       // "Arquiteto:"
    QPushButton* BitBtn1;               // "&Retornar"
    QPushButton* SpeedButton1;          // the lost toggle
    QPushButton* BitBtn2;               // "Comentário"
    kit::ui::DBGrid* DBGrid1;           // documents
    kit::ui::DBGrid* DBGrid2;           // items
    QLabel* LabelCliente;
    QLabel* LabelFoneCliente;
    QLabel* LabelCelularCliente;
    QLabel* LabelArquiteto;
    QLabel* LabelFoneArquiteto;
    QLabel* LabelCelularArquiteto;
    QLabel* LabelMarketing;
    QLabel* LabelColocador;
    QWidget* Panel1;                    // progress of the load
    kit::ui::GaugeBar* Gauge1;
    orders::PaineisManutencao* Manutencao;
    // Pop-up entries: defined but not shown, but for "Alterar Pedido" while
    // "Pedidos" is chosen by a master user.
    QAction* Imprimir1;
    QAction* AlterarPedido1;
    QAction* InformarnOrigem1;
    QAction* Acompanhamento1;
    kit::ui::DataSource* DataSource1;
    kit::ui::DataSource* DataSource2;

protected:
    void FormShow() override;
    void FormClose() override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    enum class Tipo { Orcamento, Pedidos, Todos, AEntregar, Entregues };
    void buildControls();
    Tipo tipo() const;
    bool todosDocumentos() const;   // rights position 76
    QString valor() const;          // V
    QString valorPrejuizo() const;  // V≤
    // Replaces the list's statement, opens it and goes to its first or last
    // row; with `recentes`, only the newest page (by number) is read first.
    void lista(const QStringList& condicoes, const QString& ordem, const QVariantMap& params, bool ultima,
               bool recentes = false);
    void porTexto(const QString& alvo, const QString& texto, bool numero);
    bool comPeriodo() const;   // "Data" chosen and both dates typed
    void porVendedor(bool tecla);
    void carrega();
    orders::DetalhesDocumento detalhes() const;   // the labels of the document's details

    orders::ListaRecente documentos_{Qy_Movimento, this};

    sales::CarregadorDocumento* carregador_ = nullptr;
    QButtonGroup* busca_;
    QButtonGroup* tipo_;
    QRadioButton* buscaAtual_ = nullptr;   // the search kind last accepted
};

extern TF_Consped* F_Consped;

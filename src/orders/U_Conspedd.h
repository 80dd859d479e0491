// The slab quote and order search ("Pesquisa de Orçamentos e Pedidos"):
// slab documents by requester, number or period (and, among the controls the
// window keeps hidden, by type, site, customer order, seller, architect and
// discarded mark), with the items of the document under the cursor. However
// it closes, it loads that document into the slab window that opened it
// (see sales/CarregadorDocumento.h).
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
class QPlainTextEdit;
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

class TF_Conspedd : public kit::ui::Form {
    Q_OBJECT
public:
    explicit TF_Conspedd(QWidget* owner = nullptr);
    ~TF_Conspedd() override;

    // The window the document goes to; by default the owner, when it is one.
    void setCarregador(sales::CarregadorDocumento* c) { carregador_ = c; }

    // --- Handlers -----------------------------------------------------------
    void Edit1Change();              // requester box ("Cliente/Obra")
    void Edit2Change();              // number box ("Número:")
    void MaskEdit2Exit();            // leaving "Até"
    void TipoClick();                // "Reserva", "Baixado", "Todos"
    void BuscaClick();               // "Cliente", "Número", "Data", "Por Pedido", "Por Obra"
    void CheckBox1Click();           // "Descarte"
    void CheckBox2Click();           // "Não imprimir marcados"
    void DBLookupComboBox1Click();   // seller box
    void DBLookupComboBox2Click();   // architect box
    void BitBtn1Click();             // "&Retornar"
    void DBGrid1DblClick();
    void DBGrid2DblClick();
    void DBGrid1CellClick();         // a row clicked, or a key released in the list: its details
    void Imprimir1Click();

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
    QRadioButton* RadioButton1;   // "Cliente"
    QRadioButton* RadioButton2;   // "Número"
    QRadioButton* RadioButton3;   // "Data"
    QRadioButton* RadioButton4;   // "Por Pedido" (hidden)
    QRadioButton* RadioButton5;   // "Por Obra" (hidden)
    QRadioButton* RadioButton6;   // "Reserva" (hidden)
    QRadioButton* RadioButton7;   // "Baixado" (hidden)
    QRadioButton* RadioButton8;   // "Todos" (hidden)
    QCheckBox* CheckBox1;         // "Descarte" (hidden)
    QCheckBox* CheckBox2;         // "Não imprimir marcados" (hidden)
    QLineEdit* Edit1;             // "Cliente/Obra"
    QLineEdit* Edit2;             // "Número:"
    kit::ui::MaskDateEdit* MaskEdit1;   // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2;   // "Até"
    QComboBox* DBLookupComboBox1;       // "Funcionário:" (hidden)
    QComboBox* DBLookupComboBox2;       // architect (hidden)
    QPushButton* BitBtn1;               // "&Retornar"
    QWidget* Filtros;                   // the hidden filters
    kit::ui::DBGrid* DBGrid1;           // documents
    kit::ui::DBGrid* DBGrid2;           // items
    // Details of the document under the cursor (not shown as configured).
    QLabel* LabelCliente;
    QLabel* LabelFoneCliente;
    QLabel* LabelCelularCliente;
    QLabel* LabelArquiteto;
    QLabel* LabelFoneArquiteto;
    QLabel* LabelCelularArquiteto;
    QLabel* LabelMarketing;
    QLabel* LabelColocador;
    QPlainTextEdit* Memo1;              // the document's comment
    QWidget* Panel1;                    // progress of the load
    kit::ui::GaugeBar* Gauge1;
    QAction* Imprimir1;
    // Pop-up entries of the document maintenance (not shown as configured).
    QAction* InformarDescarte1;    // "Informar Descarte."
    QAction* InformarnOrigem1;     // "Informar n. de origem"
    QAction* Acompanhamento1;      // "Acompanhamento"
    kit::ui::DataSource* DataSource1;
    kit::ui::DataSource* DataSource2;
    // The document maintenance: its panels, and its buttons this window
    // defines but does not show (the lost toggle, "Comentário", "Descarte").
    orders::PaineisManutencao* Manutencao;
    QPushButton* SpeedButton1;   // lost toggle (hidden)
    QPushButton* BitBtn2;        // "Comentário" (hidden)
    QPushButton* BitBtn3;        // "Descarte" (hidden)

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildControls();
    bool todosDocumentos() const;   // rights position 76
    QString tipoCondicao() const;   // T
    QString valorCondicao() const;  // V
    // Replaces the list's statement, opens it and goes to its first or last
    // row; with `recentes`, only the newest page (by number) is read first.
    void lista(const QString& tabela, const QStringList& condicoes, const QString& ordem, const QVariantMap& params,
               bool ultima, bool recentes = false);
    void porTexto(const QString& coluna, const QString& texto, bool semSlab);
    void porPessoa(const QString& coluna, const QString& nome, bool sempreSlab);
    void carrega();
    orders::DetalhesDocumento detalhes() const;   // the labels of the document's details

    // The list, its whole statement and values (the printout reads them too).
    orders::ListaRecente documentos_{Qy_Movimento, this};

    sales::CarregadorDocumento* carregador_ = nullptr;
    QButtonGroup* busca_;
    QButtonGroup* tipo_;
};

extern TF_Conspedd* F_Conspedd;

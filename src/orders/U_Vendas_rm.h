// The delivery-order window ("Romaneio de Entrega"): finds a delivery order
// through its search, shows its header and items, and for an exceptional
// order lets the user correct the items and save them again.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "orders/CarregadorEntrega.h"
#include "orders/OrdensDeEntrega.h"
#include "orders/U_Impedido_rm.h"
#include "kit/ui/Declaracoes.h"

#include <QPointer>

#include <optional>

class TF_Calculadora;

class TF_Vendas_rm : public kit::ui::Form, public orders::CarregadorEntrega, public orders::FonteEntrega {
    Q_OBJECT
public:
    explicit TF_Vendas_rm(QWidget* owner = nullptr);
    ~TF_Vendas_rm() override;

    // --- Handlers -----------------------------------------------------------
    void bt_consultaClick();      // "&Consultar"
    void bt_gravaClick();         // "&Gravar"
    void bt_imprimeClick();       // "&Imprimir"
    void bt_calculadoraClick();   // "Calculadora"
    void Timer1Timer();           // the unread-message poll, every second
    void bt_excluiItemClick();    // navigator: delete the row
    void bt_editaItemClick();     // navigator: edit the row
    void bt_postaItemClick();     // navigator: post the row

    // The search closed (orders::CarregadorEntrega).
    void carregaEntrega(int codigo) override;
    void semEntrega() override;
    // What the printout reads (orders::FonteEntrega).
    orders::RomaneioImpresso romaneio() const override;

    // The delivery order loaded, if any.
    const std::optional<orders::OrdemDeEntrega>& ordem() const { return ordem_; }
    // Whether the user has unread messages (the last poll).
    bool mensagensNaoLidas() const { return naoLidas_; }

    // --- Datasets -------------------------------------------------------------
    kit::db::Transaction IBTransaction1;   // the header and items: the save
    kit::db::Transaction Trabalho;         // the working copy's own edits
    kit::db::Query Qy_Trabalho;            // the user's working copy (X_MOVITEMP)
    kit::db::Query Qy_Funcionario;         // sellers
    kit::db::Query Qy_Arquiteto;           // architects

    // --- Controls -------------------------------------------------------------
    QLineEdit* EditCodigo;                // "Documento:"
    kit::ui::MaskDateEdit* MaskEdit1;     // "Data:"
    QLineEdit* EditCodcli;                // "Cliente:" code
    QLineEdit* EditNomcli;                // "Cliente:" name
    QComboBox* DBLookupComboBox1;         // "Representante Comercial"
    QComboBox* DBLookupComboBox2;         // "Arquiteto"
    kit::ui::DBGrid* DBGrid1;             // the working copy
    QWidget* Navegador;                   // delete, edit, post (exceptional orders)
    QToolButton* bt_excluiItem;
    QToolButton* bt_editaItem;
    QToolButton* bt_postaItem;
    QPushButton* bt_consulta;
    QPushButton* bt_grava;
    QPushButton* bt_imprime;
    QPushButton* bt_sair;
    QPushButton* bt_calculadora;
    QPushButton* bt_comissao;             // "$", always disabled
    QTimer* Timer1;
    kit::ui::DataSource* DataSource1;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void buildControls();
    void reabreTrabalho();
    void trabalhoGravado();       // a post or delete of the working copy: committed
    void modoExcepcional(bool sim);
    void limpa();
    static void mostraNaLista(QComboBox* lista, const QString& nome);

    std::optional<orders::OrdemDeEntrega> ordem_;
    orders::ItensLidos itensLidos_;   // the order's items as loaded, before anything was typed
    void releEntrega();               // the order as stored now, after a save refused over it
    bool naoLidas_ = false;
    QPointer<TF_Calculadora> calculadora_;
};

extern TF_Vendas_rm* F_Vendas_rm;

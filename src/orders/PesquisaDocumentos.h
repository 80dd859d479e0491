// The base of the two quote and order searches ("Pesquisa de Orçamentos e
// Pedidos"), of slab documents (TF_Conspedd) and of product and service
// documents (TF_Consped): the document list, read a page at a time from the
// newest, with the items of the document under the cursor; the search
// boxes, the type choice and its marks, the seller and architect boxes; the
// details of the document under the cursor; the document maintenance of
// orders/PaineisManutencao.h; the printout of the list. However it closes,
// the window loads the document under the cursor into the window that
// opened it (sales/CarregadorDocumento.h). Each window builds its own
// layout from these pieces and says how its choices filter the list.
#pragma once

#include "orders/DetalhesPesquisa.h"
#include "orders/JanelaPesquisa.h"
#include "orders/ListaRecente.h"
#include "sales/Documento.h"
#include "kit/ui/Declaracoes.h"

namespace sales {
class CarregadorDocumento;
}

namespace orders {

class PaineisManutencao;

class PesquisaDocumentos : public JanelaPesquisa {
    Q_OBJECT
public:
    // The window the document goes to; by default the owner, when it is one.
    void setCarregador(sales::CarregadorDocumento* c) { carregador_ = c; }

    // --- Handlers -----------------------------------------------------------
    virtual void TipoClick() = 0;               // the type choice
    virtual void CheckBox1Click() = 0;          // the loss or discard mark
    void CheckBox2Click();                      // "Não imprimir marcados"
    virtual void DBLookupComboBox1Click() = 0;  // seller box
    virtual void DBLookupComboBox2Click() = 0;  // architect box
    // A row clicked, or a key released in the list: its details.
    virtual void DBGrid1CellClick();
    void Imprimir1Click();

    // --- Datasets (a transaction of their own) --------------------------------
    kit::db::Query Qy_Movimento;    // the document list
    kit::db::Query tMovimento1;     // items of the document under the cursor
    kit::db::Query Qy_Funcionario;  // sellers
    kit::db::Query Qy_Arquiteto;    // architects
    kit::db::Query Qy_Clientes;     // the requester of the document under the cursor
    // The load of the work rows: one transaction, committed once.
    kit::db::Transaction Grava;

    // --- Controls -------------------------------------------------------------
    QRadioButton* RadioButton4 = nullptr;   // search by origin or customer order
    QRadioButton* RadioButton5 = nullptr;   // search by site
    QRadioButton* RadioButton6 = nullptr;   // the first type ("Orçamento", "Reserva")
    QRadioButton* RadioButton7 = nullptr;   // the second ("Pedidos", "Baixado")
    QRadioButton* RadioButton8 = nullptr;   // "Todos"
    QCheckBox* CheckBox1 = nullptr;         // "Prejuízo" / "Descarte"
    QCheckBox* CheckBox2 = nullptr;         // "Não imprimir marcados"
    QComboBox* DBLookupComboBox1 = nullptr; // "Funcionário:"
    QComboBox* DBLookupComboBox2 = nullptr; // architect
    QPushButton* SpeedButton1 = nullptr;    // the lost toggle
    QPushButton* BitBtn2 = nullptr;         // "Comentário"
    QLabel* LabelCliente = nullptr;
    QLabel* LabelFoneCliente = nullptr;
    QLabel* LabelCelularCliente = nullptr;
    QLabel* LabelArquiteto = nullptr;
    QLabel* LabelFoneArquiteto = nullptr;
    QLabel* LabelCelularArquiteto = nullptr;
    QLabel* LabelMarketing = nullptr;
    QLabel* LabelColocador = nullptr;
    QWidget* Panel1 = nullptr;              // progress of the load
    kit::ui::GaugeBar* Gauge1 = nullptr;
    PaineisManutencao* Manutencao = nullptr;
    QAction* Imprimir1 = nullptr;
    QAction* InformarnOrigem1 = nullptr;    // "Informar n. de origem"
    QAction* Acompanhamento1 = nullptr;     // "Acompanhamento"

protected:
    // The search `nome` of documents of kind `tipo`: their list, their items,
    // the sellers, the architects and the requesters.
    PesquisaDocumentos(QWidget* owner, const char* nome, sales::TipoDocumento tipo);

    // Radio buttons, each made, named and captioned as `escolhas` say, in one
    // group, wired to `clique`; the first is chosen.
    struct Escolha {
        QRadioButton** botao;
        const char* nome;
        const char* texto;
    };
    QList<QRadioButton*> montaEscolhas(QWidget* pai, std::initializer_list<Escolha> escolhas,
                                       void (PesquisaDocumentos::*clique)());
    // A grid put in `root`: the search kinds (`escolhas`, wired to
    // BuscaClick) side by side in its first row, the text, number and date
    // boxes under them.
    QGridLayout* montaBuscas(QVBoxLayout* root, std::initializer_list<Escolha> escolhas);
    // A centred column of the list; a `marcada` one in bold red.
    static kit::ui::GridColumn centrada(const char* campo, const char* titulo, int largura, bool marcada);
    // The items in navy (but the delivery order's number), metres and square
    // metres with three decimals, as the printouts write them.
    static void pintaItens(std::vector<kit::ui::GridColumn>& itens);
    // The value condition of the loss or discard mark: "VALOR <= 0" when
    // ticked, "VALOR > 0" when not.
    QString valorMarcado() const;
    // "Prejuízo"/"Descarte" (`marca`) and "Não imprimir marcados" in `pai`, wired.
    void montaMarcas(QWidget* pai, const char* marca);
    // The seller and architect boxes in `pai`, wired to their handlers.
    void montaNomes(QWidget* pai);
    // The labels of the document's details, in `pai`.
    void montaDetalhes(QWidget* pai);
    // The list (in alternate colours, those of the searches) and the items.
    void montaGrades(QVBoxLayout* root, std::vector<kit::ui::GridColumn> lista,
                     std::vector<kit::ui::GridColumn> itens);
    // The document maintenance, put in `root` before `antes`.
    void montaManutencao(QVBoxLayout* root, QWidget* antes);
    // The lost toggle ("X") and "Comentário", in `pai`.
    void montaBotoesManutencao(QWidget* pai);
    // The progress panel of the load (hidden).
    void montaCarga(QVBoxLayout* root);
    // The pop-up entries "Imprimir" (shown when `imprimirVisivel`), the
    // window's own (`texto`, `nome`, handed back, hidden until the window's
    // choices show it), "Informar n. de origem" and "Acompanhamento"
    // (hidden). A workstation that shows every control shows "Imprimir" and
    // the last two as well.
    QAction* montaAcoes(bool imprimirVisivel, const char* texto, const char* nome);
    // The workstation shows the controls the windows otherwise keep hidden.
    static bool completos();
    // The handlers of the entries, the maintenance buttons and the list's
    // clicks and keys; the older documents brought when the top of the
    // newest page is reached.
    void ligaHandlers();

    bool todosDocumentos() const;   // rights position 76
    // The documents of the window's own kind (the slab or product mark).
    const QString& proprios() const { return proprios_; }
    // Replaces the list's statement, opens it and goes to its first or last
    // row; with `recentes`, only the newest page (by number) is read first.
    void lista(const QStringList& condicoes, const QString& ordem, const QVariantMap& params, bool ultima,
               bool recentes = false);
    void listaDe(const QString& tabela, const QStringList& condicoes, const QString& ordem, const QVariantMap& params,
                 bool ultima, bool recentes = false);
    // The list "Não imprimir marcados" prints: the documents of the period
    // `periodo` (":DE", ":ATE") with a loss or discard (`marcados`) or none.
    virtual void listaSemMarcados(const QVariantMap& periodo) = 0;

    // The combos filled; everyone's quotes, or a seller's own only.
    void FormShow() override;
    void FormClose() override;

private:
    void carrega();
    DetalhesDocumento detalhes() const;

    sales::TipoDocumento tipo_;
    QString proprios_;
    ListaRecente documentos_{Qy_Movimento, this};
    sales::CarregadorDocumento* carregador_ = nullptr;
};

}  // namespace orders

// The base of the order searches and deletion windows: a list (DBGrid1) over
// the window's query of documents or delivery orders, the items of the row
// under the cursor below it (DBGrid2), both read through the window's own
// transaction, and the three search kinds every one of them offers: by
// client ("Cliente", Edit1), by number ("Número", Edit2) and by period
// ("Data", MaskEdit1 to MaskEdit2, searched on leaving "Até"). Each window
// names its queries, statements, columns and filters; the rest is here.
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Form.h"
#include "kit/ui/Declaracoes.h"

#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <initializer_list>
#include <memory>
#include <vector>

namespace kit::ui {
class DataSource;
class DBGrid;
class MaskDateEdit;
struct GridColumn;
}  // namespace kit::ui

namespace orders {

class ListaRecente;

class JanelaPesquisa : public kit::ui::Form {
    Q_OBJECT
public:
    // --- Handlers -----------------------------------------------------------
    // "Cliente", "Número", "Data": enables the boxes of the kind chosen and
    // puts the cursor in the first of them.
    virtual void BuscaClick();
    virtual void Edit1Change() = 0;     // the client box
    virtual void Edit2Change() = 0;     // the number box
    virtual void MaskEdit2Exit() = 0;   // leaving "Até"
    // "&Retornar": refused while the list has no row; otherwise the window
    // closes (and hands its row to its opener, where it does).
    void BitBtn1Click();
    void DBGrid1DblClick();             // closes
    virtual void DBGrid2DblClick();     // as "&Retornar"

    kit::db::Transaction IBTransaction1;

    QRadioButton* RadioButton1 = nullptr;   // "Cliente"
    QRadioButton* RadioButton2 = nullptr;   // "Número"
    QRadioButton* RadioButton3 = nullptr;   // "Data"
    QLineEdit* Edit1 = nullptr;             // the client (or site)
    QLineEdit* Edit2 = nullptr;             // "Número:"
    kit::ui::MaskDateEdit* MaskEdit1 = nullptr;   // "Período:"
    kit::ui::MaskDateEdit* MaskEdit2 = nullptr;   // "Até"
    QPushButton* BitBtn1 = nullptr;         // "&Retornar", in the windows that have it
    kit::ui::DBGrid* DBGrid1 = nullptr;     // the list
    kit::ui::DBGrid* DBGrid2 = nullptr;     // the items of its current row
    // Over the list and the items; a query of the window that goes before
    // its source tells it so, and the source lets it go.
    kit::ui::DataSource* DataSource1 = nullptr;
    kit::ui::DataSource* DataSource2 = nullptr;

protected:
    // The window `nome` with caption `legenda`; its transaction rolls back
    // whatever is left open when the window goes; Enter moves to the next
    // control.
    JanelaPesquisa(QWidget* owner, const char* nome, const QString& legenda);

    // `w`, named `nome`.
    template <class W>
    static W* named(W* w, const QString& nome)
    {
        w->setObjectName(nome);
        return w;
    }

    // The window's list, its items and any `outras` queries read the main
    // database through IBTransaction1 and write nothing; the items read
    // `sqlItens`, following the list's row when `itensSeguemLista` (":CODIGO"
    // is the list's code). The two data sources are made over list and items;
    // `tabela` is the one the list reads (see abre()).
    void ligaConsultas(kit::db::Query& lista, kit::db::Query& itens, const QString& tabela, const QString& sqlItens,
                       std::initializer_list<kit::db::Query*> outras = {}, bool itensSeguemLista = true);
    kit::db::Query& lista() const { return *lista_; }
    kit::db::Query& itens() const { return *itens_; }
    const QString& tabela() const { return tabela_; }

    // The window's column, its first row the grid of the "Localizar por...:"
    // rows: "Cliente", "Número" and "Data" (RadioButton1 to 3, the first
    // chosen), then on the same row one more choice of the texts `escolha`
    // (in order, the first chosen, named from RadioButton4 on), and below
    // them the client, number and period boxes (but for the client's,
    // disabled), wired to the handlers.
    struct Corpo {
        QVBoxLayout* raiz;
        QGridLayout* topo;
        QList<QRadioButton*> escolha;
    };
    Corpo montaLocalizar(const QStringList& escolha = {});
    // The boxes of the two quote and order searches, in rows 1 and 2 of
    // `topo`: "Cliente/Obra", "Número:", "Período:" and "Até" (but for the
    // first, disabled).
    void montaCaixas(QGridLayout* topo);
    // "&Retornar" (BitBtn1) at row 2, column `coluna` of `topo`, left out of
    // the focus order.
    void montaRetornar(QGridLayout* topo, int coluna);
    // The list (DBGrid1: read-only, whole rows, rows in alternate colours if
    // `alternadas`) and the items (DBGrid2, read-only) over their sources,
    // added to `root`.
    void montaLista(QVBoxLayout* root, std::vector<kit::ui::GridColumn> colunas, bool alternadas);
    void montaItens(QVBoxLayout* root, std::vector<kit::ui::GridColumn> colunas);
    // Double clicks on the list and the items go to their handlers.
    void ligaGrades();

    // Enables the boxes of one search kind (see BuscaClick).
    void habilitaBusca(bool porTexto, bool porNumero, bool porData) const;

    // Lists the rows of the window's table that meet `condicoes` (the empty
    // ones left out), in code order when `ordena`, and goes to the last row
    // (`ultima`) or the first.
    virtual void abre(const QStringList& condicoes, const QVariantMap& params, bool ordena, bool ultima);
    // From now on a list in code order that goes to its last row reads only
    // its newest page, and the older rows once the top of the list is
    // reached (see ListaRecente); the items, when they follow the list, are
    // read once for the row it lands on. Called once both grids exist.
    void abrePelaPaginaMaisNova();
    // The rows of `condicao` whose client holds the text of the client box,
    // whose code holds the digits of the number box, or dated within the
    // period typed (nothing listed, and the message said, when it is not
    // one; `ordena` and `ultima` as in abre()).
    void porCliente(const QString& condicao);
    void porNumero(const QString& condicao);
    void porPeriodo(const QString& condicao, bool ordena, bool ultima);

    // The items, then the list, close.
    void FormClose() override;

private:
    // The client, number and period boxes (but for the first, disabled),
    // wired to their handlers.
    void criaCaixas();

    kit::db::Query* lista_ = nullptr;
    kit::db::Query* itens_ = nullptr;
    QString tabela_;
    bool itensSeguemLista_ = true;
    std::unique_ptr<ListaRecente> recentes_;
};

}  // namespace orders

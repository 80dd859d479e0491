/*
 * Supplies the shared body of the search windows: controls, query wiring and the three searches. A
 * derived window calls ligaConsultas() first, then the monta functions, and last the optional
 * abrePelaPaginaMaisNova(), since each step uses pointers set by the one before. Typing in a box
 * or leaving the period reaches a virtual handler; porCliente(), porNumero() and porPeriodo() turn
 * the box contents into conditions and parameters. All three end in abre(), which opens the list
 * either directly or through recentes_.
 */
#include "orders/JanelaPesquisa.h"

#include "data/Ligacao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/FiltrosPesquisa.h"
#include "orders/ListaRecente.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orders {

JanelaPesquisa::JanelaPesquisa(QWidget* owner, const char* nome, const QString& legenda) : kit::ui::Form(owner)
{
    setObjectName(nome);
    setCaption(legenda);
    data::liga(IBTransaction1, kit::db::EndAction::Rollback);
    setKeyPreviewMoves(KeyMoves::Enter);
}

void JanelaPesquisa::ligaConsultas(kit::db::Query& lista, kit::db::Query& itens, const QString& tabela,
                                   const QString& sqlItens, std::initializer_list<kit::db::Query*> outras,
                                   bool itensSeguemLista)
{
    // Only the addresses are kept, so both queries must outlive every use of lista() and itens(),
    // FormClose() included.
    lista_ = &lista;
    itens_ = &itens;
    tabela_ = tabela;
    data::somenteLeitura(IBTransaction1, {&lista, &itens});
    data::somenteLeitura(IBTransaction1, outras);
    itens.setSql(sqlItens);
    itensSeguemLista_ = itensSeguemLista;
    if (itensSeguemLista) itens.setMasterSource(&lista);
    DataSource1 = new kit::ui::DataSource(this, &lista);
    DataSource2 = new kit::ui::DataSource(this, &itens);
}

void JanelaPesquisa::criaCaixas()
{
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    MaskEdit1 = named(new kit::ui::MaskDateEdit(this), "MaskEdit1");
    MaskEdit2 = named(new kit::ui::MaskDateEdit(this), "MaskEdit2");
    // This matches RadioButton1, which montaLocalizar() checks at the start; habilitaBusca()
    // switches the boxes afterwards.
    Edit2->setEnabled(false);
    MaskEdit1->setEnabled(false);
    MaskEdit2->setEnabled(false);
    // The handlers are virtual, so these pointers to the base members still reach the override of
    // the derived window.
    kit::ui::onChange(Edit1, this, &JanelaPesquisa::Edit1Change);
    kit::ui::onChange(Edit2, this, &JanelaPesquisa::Edit2Change);
    kit::ui::onExit(MaskEdit2, this, &JanelaPesquisa::MaskEdit2Exit);
}

JanelaPesquisa::Corpo JanelaPesquisa::montaLocalizar(const QStringList& escolha)
{
    auto* root = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    root->addLayout(topo);
    topo->addWidget(new QLabel("Localizar por...:", this), 0, 0);
    auto* busca = new QButtonGroup(this);
    const char* textos[] = {"Cliente", "Número", "Data"};
    QRadioButton** botoes[] = {&RadioButton1, &RadioButton2, &RadioButton3};
    for (int i = 0; i < 3; ++i) {
        *botoes[i] = named(new QRadioButton(textos[i], this), QStringLiteral("RadioButton%1").arg(i + 1));
        busca->addButton(*botoes[i]);
        topo->addWidget(*botoes[i], 0, i + 1);
        kit::ui::onClick(*botoes[i], this, &JanelaPesquisa::BuscaClick);
    }
    RadioButton1->setChecked(true);
    // Column 0 holds the label and columns 1 to 3 the search kinds, so the extra choices start at
    // column 4. Their names also count from 4: the second one is RadioButton5 in column 5.
    int col = 4;
    int n = 4;
    QList<QRadioButton*> escolhas;
    if (!escolha.isEmpty()) {
        // A group of its own is needed because radio buttons with the same parent otherwise
        // exclude one another, and choosing a document kind would uncheck the search kind.
        auto* grupo = new QButtonGroup(this);
        for (const QString& texto : escolha) {
            auto* r = named(new QRadioButton(texto, this), QStringLiteral("RadioButton%1").arg(n++));
            grupo->addButton(r);
            topo->addWidget(r, 0, col++);
            escolhas << r;
        }
        escolhas.first()->setChecked(true);
    }
    criaCaixas();
    topo->addWidget(new QLabel("Cliente:", this), 1, 0);
    topo->addWidget(Edit1, 1, 1, 1, 2);
    topo->addWidget(new QLabel("Número:", this), 1, 3);
    topo->addWidget(Edit2, 1, 4);
    topo->addWidget(new QLabel("Período:", this), 2, 0);
    topo->addWidget(MaskEdit1, 2, 1);
    topo->addWidget(new QLabel("Até", this), 2, 2);
    topo->addWidget(MaskEdit2, 2, 3);
    return {root, topo, escolhas};
}

// An alternative to montaLocalizar(): both call criaCaixas(), so using the two in one window would
// create the boxes twice.
void JanelaPesquisa::montaCaixas(QGridLayout* topo)
{
    criaCaixas();
    int coluna = 0;
    for (QWidget* caixa : std::initializer_list<QWidget*>{Edit1, Edit2, MaskEdit1, MaskEdit2}) {
        // The titles run parallel to the list of boxes above, so the two must keep the same order
        // and length.
        const char* titulos[] = {"Cliente/Obra", "Número:", "Período:", "Até"};
        topo->addWidget(new QLabel(titulos[coluna], this), 1, coluna);
        topo->addWidget(caixa, 2, coluna++);
    }
}

void JanelaPesquisa::montaRetornar(QGridLayout* topo, int coluna)
{
    BitBtn1 = named(new QPushButton("&Retornar", this), "BitBtn1");
    // Without a focus policy, clicking the button does not by itself move the focus out of the box
    // being edited.
    BitBtn1->setFocusPolicy(Qt::NoFocus);
    topo->addWidget(BitBtn1, 2, coluna);
    kit::ui::onClick(BitBtn1, this, &JanelaPesquisa::BitBtn1Click);
}

void JanelaPesquisa::montaLista(QVBoxLayout* root, std::vector<kit::ui::GridColumn> colunas, bool alternadas)
{
    DBGrid1 = named(new kit::ui::DBGrid(this), "DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    if (alternadas) DBGrid1->setAlternatingRowColors(true);
    DBGrid1->setColumns(std::move(colunas));
    DBGrid1->setDataSource(DataSource1);
    root->addWidget(DBGrid1, 2);
}

void JanelaPesquisa::montaItens(QVBoxLayout* root, std::vector<kit::ui::GridColumn> colunas)
{
    DBGrid2 = named(new kit::ui::DBGrid(this), "DBGrid2");
    DBGrid2->setReadOnly(true);
    DBGrid2->setColumns(std::move(colunas));
    DBGrid2->setDataSource(DataSource2);
    root->addWidget(DBGrid2, 1);
}

// Needs both grids, so it goes after montaLista() and montaItens().
void JanelaPesquisa::ligaGrades()
{
    DBGrid1->onDblClick = [this] { kit::ui::guard([this] { DBGrid1DblClick(); }, this); };
    DBGrid2->onDblClick = [this] { kit::ui::guard([this] { DBGrid2DblClick(); }, this); };
}

void JanelaPesquisa::habilitaBusca(bool porTexto, bool porNumero, bool porData) const
{
    Edit1->setEnabled(porTexto);
    Edit2->setEnabled(porNumero);
    MaskEdit1->setEnabled(porData);
    MaskEdit2->setEnabled(porData);
    // Focus is set after enabling, because Qt does not give focus to a disabled widget.
    if (porTexto) Edit1->setFocus();
    else if (porNumero) Edit2->setFocus();
    else MaskEdit1->setFocus();
}

void JanelaPesquisa::BuscaClick()
{
    habilitaBusca(RadioButton1->isChecked(), RadioButton2->isChecked(), RadioButton3->isChecked());
}

void JanelaPesquisa::BitBtn1Click()
{
    if (lista().isEmpty()) {
        kit::ui::prompts().message("É Necessario Ter Pelo Menos um Item Selecionado...");
        return;
    }
    close();
}

void JanelaPesquisa::DBGrid1DblClick() { close(); }
void JanelaPesquisa::DBGrid2DblClick() { BitBtn1Click(); }

void JanelaPesquisa::abre(const QStringList& condicoes, const QVariantMap& params, bool ordena, bool ultima)
{
    const QString ordem = ordena ? QStringLiteral("Codigo") : QString();
    // recentes_ is null until abrePelaPaginaMaisNova() has run. The last argument asks for paging
    // only when the list is in code order and ends on its last row; client and number searches
    // pass false for both and do not qualify.
    if (recentes_) recentes_->abre(tabela_, condicoes, ordem, params, ultima, ordena && ultima);
    else abreLista(lista(), selecao(tabela_, condicoes, ordem), params, ultima);
}

void JanelaPesquisa::abrePelaPaginaMaisNova()
{
    recentes_ = std::make_unique<ListaRecente>(lista(), this);
    // Items that do not follow the list are left out, as their contents do not depend on its
    // current row.
    if (itensSeguemLista_) recentes_->seguidaPor(itens());
    recentes_->vigia(DBGrid1);
}

void JanelaPesquisa::porCliente(const QString& condicao)
{
    // Both sides are put in capitals, so "silva" is bound as "%SILVA%" and finds "Silva". An empty
    // box gives "%%", which matches every client name that is not null.
    abre({condicao, "UPPER(NOMCLI) LIKE :N"}, contendo(kit::text::upper(Edit1->text())), false, false);
}

// Typing 12 lists codes such as 12, 120 and 3125. Eleven characters hold any 32-bit integer, sign
// included, as in -2147483648.
void JanelaPesquisa::porNumero(const QString& condicao)
{
    // A code containing the digits typed.
    abre({condicao, "CAST(CODIGO AS VARCHAR(11)) LIKE :N"}, contendo(Edit2->text().trimmed()), false, false);
}

void JanelaPesquisa::porPeriodo(const QString& condicao, bool ordena, bool ultima)
{
    QVariantMap p;
    // On an invalid period abre() is not reached, so the rows already listed stay in place.
    if (!periodo(MaskEdit1, MaskEdit2, p)) return;
    abre({"Data >= :DE", "Data <= :ATE", condicao}, p, ordena, ultima);
}

void JanelaPesquisa::FormClose()
{
    // The items go first because they may be tied to the list as their master.
    itens().close();
    lista().close();
}

}  // namespace orders

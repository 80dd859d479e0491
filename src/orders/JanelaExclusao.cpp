/*
 * Builds a deletion window on top of the search window and runs its "Excluir" button. The three
 * abstract search handlers of the base are filled in here by passing condicao() to the matching
 * search. A click on "Excluir" takes the code under the cursor, asks the user, gathers what the
 * window shows through mostrado() and hands it to the exclui_ callback inside a data::Operacao.
 * The list is then read again and the cursor put back near where it was.
 */
#include "orders/JanelaExclusao.h"

#include "data/Commit.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Seams.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orders {

// Creates no controls itself: a derived window binds its queries first and then calls monta().
JanelaExclusao::JanelaExclusao(QWidget* owner, const char* nome, const QString& legenda, const QString& pergunta,
                               Exclui exclui)
    : JanelaPesquisa(owner, nome, legenda), pergunta_(pergunta), exclui_(std::move(exclui))
{
}

void JanelaExclusao::monta(const QStringList& escolha, std::vector<kit::ui::GridColumn> colunas, bool alternadas)
{
    // escolha must hold at least three texts, because positions 0 to 2 of the result are read
    // without a check.
    const Corpo c = montaLocalizar(escolha);
    RadioButton4 = c.escolha[0];
    RadioButton5 = c.escolha[1];
    RadioButton6 = c.escolha[2];
    QVBoxLayout* root = c.raiz;
    montaLista(root, std::move(colunas), alternadas);
    montaItens(root, {{"N_VENDAS", "NÚMERO", 75},
                      {"COD_PRODUTO", "CÓD. PRODUTO", 110},
                      {"DESCRICAO", "DESCRIÇÃO", 260},
                      {"COND_PGTO", "COND. PGTO", 90},
                      {"MARCA", "MARCA", 90},
                      {"QTDE", "QTDE", 50},
                      {"QTDE_M2", "M2", 60},
                      {"DATA", "DATA", 90},
                      {"UM", "UM", 40},
                      {"VENDEDOR", "VENDEDOR", 100},
                      {"COMPRIMENTO", "COMPRIMENTO", 105},
                      {"LARGURA", "LARGURA", 80}});
    auto* botoes = new QHBoxLayout;
    root->addLayout(botoes);
    bt_exclui = new QPushButton("Excluir", this);
    bt_exclui->setObjectName("bt_exclui");
    bt_sair = new QPushButton("Sair", this);
    bt_sair->setObjectName("bt_sair");
    botoes->addStretch();
    botoes->addWidget(bt_exclui);
    botoes->addWidget(bt_sair);
    QObject::connect(bt_sair, &QPushButton::clicked, this, [this] { close(); });
    kit::ui::onClick(bt_exclui, this, &JanelaExclusao::bt_excluiClick);
    // Comes after montaLista(), which creates the DBGrid1 that the paging watches. From here on
    // listaEscolha() and the period search, both ordered and ending on the last row, start from
    // the newest page.
    abrePelaPaginaMaisNova();
}

void JanelaExclusao::listaEscolha() { abre({condicao()}, {}, true, true); }

void JanelaExclusao::FormShow()
{
    centerOnScreen();
    listaEscolha();
}

void JanelaExclusao::Edit1Change() { porCliente(condicao()); }
void JanelaExclusao::Edit2Change() { porNumero(condicao()); }
void JanelaExclusao::MaskEdit2Exit() { porPeriodo(condicao(), true, true); }

void JanelaExclusao::bt_excluiClick()
{
    if (lista().isEmpty()) return;
    const int codigo = lista().fieldByName("CODIGO").asInt();
    if (!kit::ui::prompts().confirm(pergunta_)) return;
    // Taken before the deletion, since afterwards the code may no longer be there to locate.
    const int linha = lista().recNo();
    auto relista = [this, linha, codigo] {
        // The list as it stands now: the row still there, changed elsewhere,
        // or the neighbouring one is current.
        lista().close();
        lista().open();
        // If row 5 of 5 was deleted and 4 rows come back, qMin(5, 4) makes row 4 current. If row 2
        // was deleted, position 2 now holds the row that followed it.
        if (!lista().isEmpty() && !lista().locate("CODIGO", codigo))
            lista().setRecNo(qMin(linha, lista().recordCount()));
    };
    const bool excluiu = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {bt_exclui}, data::kErroExclusao);
            // Set before exclui_ runs, so a refusal also rereads the list; the call after
            // gravaOuRele() covers success.
            op.aoFalhar(relista);
            // mostrado() must run while the list is still on the row being deleted, because it
            // copies the current row and its items.
            exclui_(IBTransaction1, codigo, mostrado());
            op.conclui();
        },
        [] {});
    if (excluiu) relista();
}

// recebiveis stays empty here, so a window whose deletion compares receivables has to fill it in
// its override.
DocumentoMostrado JanelaExclusao::mostrado()
{
    DocumentoMostrado m;
    m.cabecalho = data::linhaComoLida(lista());
    // The items the grid shows, walked without moving what it shows.
    if (itens().active()) {
        const kit::db::ControlsDisabled quieto(itens());
        const int atual = itens().recNo();
        for (itens().first(); !itens().eof(); itens().next()) m.itens.push_back(data::linhaComoLida(itens()));
        // A record number of 0 means there was no row to return to.
        if (atual > 0) itens().setRecNo(atual);
    }
    return m;
}

}  // namespace orders

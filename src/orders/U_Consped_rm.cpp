/*
 * Searches delivery orders, shows the items of the selected one and records or reverses its
 * delivery. The filter handlers turn the status buttons and boxes into SQL conditions and hand
 * them to the inherited search methods, which fill Qy_Entrega. Confirming and reversing act on the
 * row under the cursor, and so does closing, which copies that order's items into the user's
 * working copy before notifying the receiving window. The list may be closed or empty at any of
 * these moments, so each path checks it before reading a field.
 */
#include "orders/U_Consped_rm.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/CarregadorEntrega.h"
#include "orders/FiltrosPesquisa.h"
#include "orders/OrdensDeEntrega.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


TF_Consped_rm* F_Consped_rm = nullptr;

namespace {

const QString kDataInvalida = QStringLiteral("Data da entrega inválida: informe-a como dd/mm/aaaa.");

}  // namespace

TF_Consped_rm::TF_Consped_rm(QWidget* owner)
    : orders::JanelaPesquisa(owner, "F_Consped_rm", "Pesquisa de Ordens de Entrega")
{
    // The items belong to an order through N_VENDAS, which is matched with the CODIGO of the list
    // row; the parameter bears that column's name.
    ligaConsultas(Qy_Entrega, Qy_Itens, "Moventrega",
                  "Select * from Moventrega1 Where N_VENDAS = :CODIGO Order By I_VENDAS");
    Qy_Entrega.setSql("Select * from Moventrega Order By Codigo");
    // The order of these captions fixes the indexes read from c.escolha below. Swapping two
    // captions without swapping the assignments would make statusCondicao filter by the wrong
    // state.
    const Corpo c = montaLocalizar({"A Entregar", "Entregues", "Todos"});
    QVBoxLayout* root = c.raiz;
    RadioButton4 = c.escolha[0];
    RadioButton5 = c.escolha[1];
    RadioButton6 = c.escolha[2];
    for (QRadioButton* r : c.escolha) kit::ui::onClick(r, this, &TF_Consped_rm::StatusClick);
    montaRetornar(c.topo, 6);
    root->addWidget(new QLabel("( 1 = A Entregar)     -     ( 2 = Entregue)", this));

    kit::ui::GridColumn ent("TIPO", "ENT", 35);
    ent.alignment = Qt::AlignCenter;
    ent.color = Qt::red;
    ent.bold = true;
    montaLista(root,
               {ent,
                {"ORC_ORIGEM", "NÚMERO", 80},
                {"NOMCLI", "CLIENTE", 230},
                {"DATA", "DATA", 90},
                {"DT_ENTREGA", "DT. ENTREGA", 90},
                {"VALOR", "VALOR", 80},
                {"OBS", "OBS.", 150},
                {"ARQUITETO", "ARQUITETO", 150},
                {"TIPO_ATEND", "TIPO ATEND.", 100},
                {"ENTREGA", "ENTREGA", 90},
                {"DESCONTO", "DESCONTO", 90},
                {"MAODEOBRA", "MÃO DE OBRA", 100},
                {"COMISSAO_ARQ", "COMISSÃO ARQ.", 110},
                {"COMISSAO_VEN", "COMISSÃO VEND.", 115},
                {"DATA_PGTO", "DATA PGTO", 90},
                {"VALOR_PGTO", "VALOR PGTO", 95}},
               true);
    montaItens(root, {{"COD_PRODUTO", "CÓDIGO", 70},
                      {"DESCRICAO", "DESCRIÇÃO", 300},
                      {"QTDE", "QTDE", 50},
                      {"COMPRIMENTO", "COMP.", 60},
                      {"LARGURA", "LARG.", 60},
                      {"QTDE_M2", "M2", 60},
                      {"TOTAL_VISTA", "VALOR", 80},
                      {"AMBIENTE", "AMBIENTE", 120},
                      {"UM", "UM", 40},
                      {"N_VENDAS", "NUMERO", 75},
                      {"DATA", "DATA", 90},
                      {"COND_PGTO", "COND. PGTO", 90},
                      {"MARCA", "MARCA", 100}});

    PanelData = named(new QWidget(this), "PanelData");
    auto* p = new QHBoxLayout(PanelData);
    p->addWidget(new QLabel("Data da Entrega:", PanelData));
    MaskEdit3 = named(new kit::ui::MaskDateEdit(PanelData), "MaskEdit3");
    bt_confirma = named(new QPushButton("&Confirma", PanelData), "bt_confirma");
    bt_sairPainel = named(new QPushButton("&Sair", PanelData), "bt_sairPainel");
    p->addWidget(MaskEdit3);
    p->addWidget(bt_confirma);
    p->addWidget(bt_sairPainel);
    root->addWidget(PanelData);
    // The panel starts hidden. The pop-up entry shows it, and "&Sair" or a finished confirmation
    // hides it again.
    PanelData->setVisible(false);

    InformaraDatadaEntrega1 = new QAction("Informar a Data da Entrega", this);
    InformaraDatadaEntrega1->setObjectName("InformaraDatadaEntrega1");
    addAction(InformaraDatadaEntrega1);
    // Under this policy Qt builds the right-click menu from the window's own actions, so the entry
    // needs both addAction and this line.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    kit::ui::onClick(InformaraDatadaEntrega1, this, &TF_Consped_rm::InformaraDatadaEntrega1Click);
    kit::ui::onClick(bt_confirma, this, &TF_Consped_rm::bt_confirmaClick);
    kit::ui::onClick(bt_sairPainel, this, &TF_Consped_rm::bt_sairPainelClick);
    ligaGrades();
    abrePelaPaginaMaisNova();
}

TF_Consped_rm::~TF_Consped_rm()
{
    // The global is cleared only when it points at this window, so destroying one instance does
    // not lose the pointer to another.
    if (F_Consped_rm == this) F_Consped_rm = nullptr;
}

bool TF_Consped_rm::todos() const { return rights::PosicaoLiberada(76); }

QString TF_Consped_rm::statusCondicao() const
{
    if (RadioButton4->isChecked()) return QStringLiteral("TIPO = '1'");
    if (RadioButton5->isChecked()) return QStringLiteral("TIPO = '2'");
    return {};
}

void TF_Consped_rm::FormShow()
{
    centerOnScreen();
    // Without the right nothing is opened here, so later handlers cannot assume that Qy_Entrega is
    // active.
    if (todos()) abre({"TIPO = '1'"}, {}, true, true);
}

void TF_Consped_rm::StatusClick()
{
    if (todos()) {
        abre({statusCondicao()}, {}, true, true);
        return;
    }
    // A seller without the right sees his own delivery orders only, in
    // number order like everyone's, so the newest is the last.
    abre({statusCondicao(), "Vendedor = :VENDEDOR"}, {{"VENDEDOR", data::sessao().usuario.nome}}, true, true);
}

// Ignores the status buttons: after a confirmation, a reversal or a declined question the list
// goes back to the orders still to deliver.
void TF_Consped_rm::aEntregar()
{
    if (todos()) abre({"TIPO = '1'"}, {}, true, true);
    else abre({"TIPO = '1'", "Vendedor = :VENDEDOR"}, {{"VENDEDOR", data::sessao().usuario.nome}}, true, true);
}

QString TF_Consped_rm::textoCondicao() const
{
    return RadioButton6->isChecked() ? QStringLiteral("VALOR > '0'") : statusCondicao();
}

void TF_Consped_rm::Edit1Change() { porCliente(textoCondicao()); }

void TF_Consped_rm::Edit2Change()
{
    // The number searched is ORC_ORIGEM, the one the grid shows as "NÚMERO", not the key CODIGO.
    // Both sides are put in upper case, so letter case does not matter.
    abre({textoCondicao(), "UPPER(ORC_ORIGEM) LIKE :N"}, orders::contendo(kit::text::upper(Edit2->text())), false,
         false);
}

void TF_Consped_rm::MaskEdit2Exit() { porPeriodo(statusCondicao(), true, false); }

void TF_Consped_rm::InformaraDatadaEntrega1Click()
{
    // Each opening proposes today again, so a date typed earlier and abandoned does not come back.
    MaskEdit3->setDate(kit::ui::clockSeam().today());
    PanelData->setVisible(true);
    MaskEdit3->setFocus();
}

void TF_Consped_rm::bt_sairPainelClick()
{
    if (Qy_Entrega.active()) Qy_Entrega.refresh();
    PanelData->setVisible(false);
}

// The row's TIPO chooses the act: '1' confirms the delivery on the typed date, while another
// value, such as '2', leads to the reversal after a question. The key, the state shown and the
// date are read before the write starts.
void TF_Consped_rm::bt_confirmaClick()
{
    if (!Qy_Entrega.active() || Qy_Entrega.isEmpty()) return;
    const int codigo = Qy_Entrega.fieldByName("CODIGO").asInt();
    // The delivery state as the list shows it: the confirmation, or the
    // reversal of the confirmation of the date shown, goes only over it.
    const QVariantMap mostrada = data::linhaDe(Qy_Entrega, orders::kEstadoDaEntrega);
    const bool confirma = Qy_Entrega.fieldByName("TIPO").asString() == QLatin1String("1");
    const QDate dia = MaskEdit3->date();
    // Only a confirmation needs a date; a reversal ignores the box. The early return leaves the
    // panel open so the date can be corrected.
    if (confirma && !dia.isValid()) {
        kit::ui::prompts().message(kDataInvalida);
        return;
    }
    if (!confirma && !kit::ui::prompts().confirm("Já foi informado baixado esta ordem de entrega, deseja estorná-la?")) {
        aEntregar();
        PanelData->setVisible(false);
        return;
    }
    // Declared outside the lambda because the write sets it and the message after the write reads
    // it.
    bool colocacao = false;
    const bool feito = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {bt_confirma}, data::kErroGravacao);
            // Registered before the write, so a failure in either act rereads the list with this
            // order's key.
            op.aoFalhar([this, codigo] { releLista(codigo); });
            if (confirma) colocacao = orders::confirmaEntrega(IBTransaction1, codigo, mostrada, dia);
            else orders::estornaEntrega(IBTransaction1, codigo, mostrada);
            op.conclui();
        },
        [] {});
    // After a failure the panel stays open and the reread list is kept; aEntregar would replace it
    // with another selection.
    if (!feito) return;
    if (colocacao) kit::ui::prompts().message(orders::kColocacaoPendente);
    aEntregar();
    PanelData->setVisible(false);
}

void TF_Consped_rm::releLista(int codigo)
{
    // The list as it was asked for, read again: the order as stored now
    // (confirmed or reversed there, of another date) under the cursor while
    // the list still holds it.
    const int linha = Qy_Entrega.recNo();
    Qy_Entrega.close();
    Qy_Entrega.open();
    // When the order has left the list, the cursor goes to its old position or the last row. For
    // example, from row 7 in a list that now has 5 rows, qMin(7, 5) gives row 5.
    if (!Qy_Entrega.isEmpty() && !Qy_Entrega.locate("CODIGO", codigo))
        Qy_Entrega.setRecNo(qMin(linha, Qy_Entrega.recordCount()));
}

void TF_Consped_rm::FormClose()
{
    // The loading reads the row under the cursor, so it comes before the base class closes the
    // window.
    carrega();
    orders::JanelaPesquisa::FormClose();
}

void TF_Consped_rm::carrega()
{
    // A receiver given through setCarregador wins over the owner. The cast yields null when the
    // owner is not a CarregadorEntrega, hence the checks on destino below.
    orders::CarregadorEntrega* destino =
        carregador_ ? carregador_ : dynamic_cast<orders::CarregadorEntrega*>(owner());
    if (!Qy_Entrega.active() || Qy_Entrega.isEmpty()) {
        if (destino) destino->semEntrega();
        return;
    }
    const int codigo = Qy_Entrega.fieldByName("CODIGO").asInt();
    // The items become the user's working copy in one unit.
    const bool carregou = kit::ui::guard(
        [&] {
            data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
            const int usuario = data::sessao().copia;
            // The old working rows go first, so items of a previously loaded order do not mix with
            // those copied next.
            orders::esvaziaTrabalho(IBTransaction1, usuario);
            orders::copiaItensParaTrabalho(IBTransaction1, codigo, usuario);
            op.conclui();
        },
        this);
    if (!destino) return;
    // If the copy failed, the receiver is told there is no order, rather than being given one
    // whose items were not copied.
    if (carregou) destino->carregaEntrega(codigo);
    else destino->semEntrega();
}

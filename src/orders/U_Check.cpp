/*
 * Shows the orders (TIPO '2') above the items of the chosen one and saves a delivery mark when an
 * item is double-clicked. The search boxes hand a condition to the base window. The override of
 * abre lets the base open the list first and then reads the items of its current row. The items
 * are not tied to the list's cursor, so a click or a key release brings them through
 * DBGrid1CellClick, which also fills the contact labels. The mark is written in IBTransaction1,
 * and the items are read again afterwards.
 */
#include "orders/U_Check.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "orders/DetalhesPesquisa.h"
#include "orders/OrdensDeEntrega.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TF_Check* F_Check = nullptr;

TF_Check::TF_Check(QWidget* owner) : orders::JanelaPesquisa(owner, "F_Check", "Controle de Entrega")
{
    // The items follow the order chosen, not every move of the list's cursor.
    ligaConsultas(Qy_Movimento, Qy_Itens, "Movimento", "Select * from Movimento1 Where N_VENDAS = :C order by I_VENDAS",
                  {&Qy_Arquiteto, &Qy_Clientes}, false);
    // An order holds its architect as text, so the lookup is by exact description and not by a
    // code.
    Qy_Arquiteto.setSql("Select * from arquiteto Where DESCRICAO = :D");
    Qy_Clientes.setSql("Select * from clientes Where CLI_NUMERO = :N");

    const Corpo c = montaLocalizar();
    QVBoxLayout* root = c.raiz;
    BitBtn1 = named(new QPushButton("&Retornar", this), "BitBtn1");
    c.topo->addWidget(BitBtn1, 2, 5);

    kit::ui::GridColumn valor("VALOR", "VALOR", 80);
    valor.displayFormat = "########,0.00";
    montaLista(root, {{"CODIGO", "NÚMERO", 70}, {"NOMCLI", "CLIENTE", 220}, {"DATA", "DATA", 90},
                      {"VENDEDOR", "VENDEDOR", 110}, valor, {"OBS", "OBS.", 150}, {"ARQUITETO", "ARQUITETO", 150},
                      {"TIPO_ATEND", "TIPO ATEND.", 100}, {"ENTREGA", "ENTREGA", 90}, {"DESCONTO", "DESCONTO", 90},
                      {"MAODEOBRA", "MÃO DE OBRA", 100}, {"COMISSAO_ARQ", "COMISSÃO ARQ.", 110},
                      {"COMISSAO_VEN", "COMISSÃO VEND.", 115}, {"DATA_PGTO", "DATA PGTO", 90},
                      {"VALOR_PGTO", "VALOR PGTO", 95}, {"HIST_PGTO", "HIST. PGTO", 90}},
               false);
    DBNavigator1 = named(new kit::ui::DBNavigator(this), "DBNavigator1");
    DBNavigator1->setDataSource(DataSource1);
    root->addWidget(DBNavigator1);

    auto* contatos = new QGridLayout;
    root->addLayout(contatos);
    LabelArquiteto = named(new QLabel(this), "LabelArquiteto");
    LabelFoneArquiteto = named(new QLabel(this), "LabelFoneArquiteto");
    LabelCelularArquiteto = named(new QLabel(this), "LabelCelularArquiteto");
    LabelCliente = named(new QLabel(this), "LabelCliente");
    LabelFoneCliente = named(new QLabel(this), "LabelFoneCliente");
    LabelCelularCliente = named(new QLabel(this), "LabelCelularCliente");
    contatos->addWidget(new QLabel("Arquiteto:", this), 0, 0);
    contatos->addWidget(LabelArquiteto, 0, 1);
    contatos->addWidget(new QLabel("Fone:", this), 0, 2);
    contatos->addWidget(LabelFoneArquiteto, 0, 3);
    contatos->addWidget(new QLabel("Celular:", this), 0, 4);
    contatos->addWidget(LabelCelularArquiteto, 0, 5);
    contatos->addWidget(new QLabel("Cliente:", this), 1, 0);
    contatos->addWidget(LabelCliente, 1, 1);
    contatos->addWidget(new QLabel("Fone:", this), 1, 2);
    contatos->addWidget(LabelFoneCliente, 1, 3);
    contatos->addWidget(new QLabel("Celular:", this), 1, 4);
    contatos->addWidget(LabelCelularCliente, 1, 5);

    kit::ui::GridColumn marca("ROMANEIO", " ", 25);   // untitled
    marca.color = Qt::red;
    marca.bold = true;
    montaItens(root, {marca, {"COD_PRODUTO", "CÓDIGO", 70}, {"DESCRICAO", "DESCRIÇÃO", 260}, {"QTDE", "QTDE", 50},
                      {"COMPRIMENTO", "COMP.", 60}, {"LARGURA", "LARG.", 60}, {"QTDE_M2", "M2", 60},
                      {"TOTAL_VISTA", "VALOR", 80}, {"AMBIENTE", "AMBIENTE", 110}, {"UM", "UM", 40},
                      {"N_VENDAS", "NUMERO", 75}, {"DATA", "DATA", 90}, {"COND_PGTO", "COND. PGTO", 90},
                      {"MARCA", "MARCA", 90}});

    QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    // The click and the key release share one handler: moving through the orders with the arrow
    // keys must bring the items too, since the cursor alone does not.
    DBGrid1->onCellClick = [this](const QString&) { kit::ui::guard([this] { DBGrid1CellClick(); }, this); };
    DBGrid1->onKeyUp = [this](QKeyEvent*) { kit::ui::guard([this] { DBGrid1CellClick(); }, this); };
    DBGrid2->onDblClick = [this] { kit::ui::guard([this] { DBGrid2DblClick(); }, this); };
    abrePelaPaginaMaisNova();
    // Its grids scroll: the window fits an 800 x 600 screen, title bar and borders included.
    resize(760, 520);
}

// The global is cleared only when it points to this window, so closing a second instance leaves it
// on the first.
TF_Check::~TF_Check()
{
    if (F_Check == this) F_Check = nullptr;
}

// The base call must come first: reabreItens takes the order number from the row the new list
// stands on.
void TF_Check::abre(const QStringList& condicoes, const QVariantMap& params, bool ordena, bool ultima)
{
    orders::JanelaPesquisa::abre(condicoes, params, ordena, ultima);
    reabreItens();
}

// Closes the items before giving the query its new order number. With an empty list the number is
// 0, so the items of the order shown before do not stay on the screen.
void TF_Check::reabreItens()
{
    Qy_Itens.close();
    Qy_Itens.setParam("C", Qy_Movimento.isEmpty() ? 0 : Qy_Movimento.fieldByName("CODIGO").asInt());
    Qy_Itens.open();
}

void TF_Check::FormShow()
{
    // At the corner of an 800 x 600 screen, which it fits; otherwise beside the main window's menu.
    if (data::sessao().resolucao800) placeAt(0, 0);
    else placeAt(120, 139);
    // The last two arguments ask for the list in order and for its last row. The call reaches the
    // override above, so the items are there from the start.
    abre({"TIPO = '2'"}, {}, true, true);
}

// The condition passed by these three handlers keeps each search to orders; the base window adds
// what was typed.
void TF_Check::Edit1Change() { porCliente("TIPO = '2'"); }
void TF_Check::Edit2Change() { porNumero("TIPO = '2'"); }
void TF_Check::MaskEdit2Exit() { porPeriodo("Tipo = '2'", false, false); }

// Brings the items and then the contacts of the current order. The labels are emptied before the
// early return and the lookups, so an empty list or an unknown architect leaves blanks, not the
// contact of the order before.
void TF_Check::DBGrid1CellClick()
{
    reabreItens();
    for (QLabel* l : {LabelArquiteto, LabelFoneArquiteto, LabelCelularArquiteto, LabelCliente, LabelFoneCliente,
                      LabelCelularCliente})
        l->clear();
    if (Qy_Movimento.isEmpty()) return;
    Qy_Arquiteto.close();
    Qy_Arquiteto.setParam("D", Qy_Movimento.fieldByName("ARQUITETO").asString());
    Qy_Arquiteto.open();
    if (!Qy_Arquiteto.isEmpty())
        orders::Contato{LabelArquiteto, LabelFoneArquiteto, LabelCelularArquiteto}.mostraArquiteto(Qy_Arquiteto);
    Qy_Arquiteto.close();
    orders::Contato{LabelCliente, LabelFoneCliente, LabelCelularCliente}.mostraCliente(
        Qy_Clientes, Qy_Movimento.fieldByName("CODCLI").asString());
}

// Turns the delivery mark of the item under the cursor to its other state. It relies on what the
// grid shows, not on a fresh read, and hands that value on for comparison with the row.
void TF_Check::DBGrid2DblClick()
{
    if (!Qy_Itens.active() || Qy_Itens.isEmpty()) return;
    // Kept apart because both paths below reopen the items, which loses the cursor's place; the
    // number finds the row again.
    const int item = Qy_Itens.fieldByName("I_VENDAS").asInt();
    // The mark as the grid shows it: the other one is written over it only,
    // never over a tick given or cleared at another workstation since.
    const QVariant mostrada = Qy_Itens.fieldByName("ROMANEIO").value();
    // The state to be written, not the present one: a cell with "X" gives false and clears the
    // tick, while null or any other text gives true and sets it.
    const bool entregue = Qy_Itens.fieldByName("ROMANEIO").asString() != QLatin1String("X");
    // An item changed or deleted elsewhere since the list showed it is
    // told, and the list shows it as it is now.
    const bool marcou = data::gravaOuRele(
        [&] {
            // conclui is reached only when marcaItemEntregue has not thrown, so a refused mark is
            // never concluded.
            data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
            orders::marcaItemEntregue(IBTransaction1, item, mostrada, entregue);
            op.conclui();
        },
        [&] {
            reabreItens();
            Qy_Itens.locate("I_VENDAS", item);
        });
    // When the mark was not written, the second function above has the reload in hand, so nothing
    // is left to do here.
    if (!marcou) return;
    reabreItens();
    Qy_Itens.locate("I_VENDAS", item);
}

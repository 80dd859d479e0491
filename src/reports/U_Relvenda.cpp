/*
 * Sums the order items of a period per group, charts the sums and prints them with their items.
 * Processing and printing both start from opcoes(), which turns the dates, the radio buttons and
 * the check box into one set of conditions. Processing stores the sums as the user's rows, reads
 * them back and charts them. Printing takes its chart from those stored rows but queries groups
 * and items anew, so the two match only after processing with the same choices.
 */
#include "reports/U_Relvenda.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "reports/U_Relvenda1.h"

#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;

TF_Relvenda* F_Relvenda = nullptr;

TF_Relvenda::TF_Relvenda(QWidget* owner) : JanelaPeriodo(owner, "F_Relvenda", "Vendas Por Grupo")
{
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Somento o Grupo Selecionado");
    RadioButton1 = named<QRadioButton>("RadioButton1", this, "Todos");
    RadioButton2 = named<QRadioButton>("RadioButton2", this, "Materia Prima");
    RadioButton3 = named<QRadioButton>("RadioButton3", this, "Insumos");
    RadioButton4 = named<QRadioButton>("RadioButton4", this, "Serviços");
    RadioButton1->setChecked(true);
    criaBotoes({"&Processar", "&Sair", "Impressão"});
    criaGauge();
    criaGrade({{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "DESCRIÇÃO"}});
    criaGrafico(200);
    Label3 = named<QLabel>("Label3", this, "0,00");

    // One group at a time goes with every item type; another type drops the group.
    QObject::connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        // Checking RadioButton1 unchecks the other types, and their handlers ignore `on` false, so
        // CheckBox1 keeps its tick.
        if (on) RadioButton1->setChecked(true);
    });
    for (QRadioButton* r : {RadioButton2, RadioButton3, RadioButton4})
        QObject::connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) CheckBox1->setChecked(false);
        });

    using namespace kit::ui::layout;
    auto* lbTotal = named<QLabel>("Label2", this, "Total...:");
    auto* lbVendas = named<QLabel>("Label4", this, "Vendas..:");
    QWidget* tipos = new QWidget(this);
    tipos->setObjectName("Panel2");
    kit::ui::layout::set(tipos, row({RadioButton1, RadioButton2, RadioButton3, RadioButton4}));
    tipos->hide();
    QWidget* total = new QWidget(this);
    total->setObjectName("Panel3");
    kit::ui::layout::set(total, row({lbTotal, Label3}));
    total->hide();
    QLayout* progresso = row({lbVendas, grow(Gauge1)});
    QLayout* comandos = buttons({BitBtn1, BitBtn3, BitBtn2});
    kit::ui::layout::set(this,
                         column({linhaPeriodo({CheckBox1}), tipos, grow(DBGrid1), progresso, DBChart1, total, comandos}));

    using kit::ui::onClick;
    onClick(BitBtn1, this, &TF_Relvenda::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relvenda::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Relvenda::BitBtn3Click);
}

TF_Relvenda::~TF_Relvenda()
{
    // Another window may be the one pointed to by now; its pointer must survive this one.
    if (F_Relvenda == this) F_Relvenda = nullptr;
}

void TF_Relvenda::FormShow()
{
    JanelaPeriodo::FormShow();
    abreLista("Select * from Grupos Order By Codigo");
}

reports::OpcoesVendasGrupo TF_Relvenda::opcoes()
{
    // Read first, so that a refused date stops both callers before they open an operation.
    const relatorio::Periodo p = exigePeriodo(kDataInvalidaRelvenda);
    reports::OpcoesVendasGrupo o;
    o.de = p.de;
    o.ate = p.ate;
    if (RadioButton2->isChecked()) o.tipo = reports::TipoItem::MateriaPrima;
    if (RadioButton3->isChecked()) o.tipo = reports::TipoItem::Insumos;
    if (RadioButton4->isChecked()) o.tipo = reports::TipoItem::Servicos;
    // The group is the grid's current row. With no row to take, soGrupo stays unset and the report
    // covers every group, even with the box ticked.
    if (CheckBox1->isChecked() && Qy_Funcionario.active() && !Qy_Funcionario.isEmpty())
        o.soGrupo = Qy_Funcionario.fieldByName("DESCRICAO").asString();
    return o;
}

// Items of 10 and 15 in one group and 5 in another give a count of 3, two sums (25 and 5) and a
// totalGeral of 30.
void TF_Relvenda::BitBtn1Click()
{
    const reports::OpcoesVendasGrupo o = opcoes();
    const int usuario = data::sessao().copia;
    totalGeral = 0;
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn3}, data::kErroGravacao);
    const reports::SomasDoPeriodo periodo = reports::somaDoPeriodo(op.transacao(), o);
    mostraContagem(periodo.itens);
    reports::gravaVendasPorGrupo(op.transacao(), usuario, periodo.somas);
    // Read back inside the same operation, before conclui(): the chart then shows group texts as
    // stored, cut to 30 characters.
    const auto somas = reports::leVendasPorGrupo(op.transacao(), usuario);
    op.conclui();
    totalGeral = reports::totalDeVendas(somas);
    Label3->setText(kit::text::formatFloat("#############,0.00", totalGeral));
    grafico = reports::graficoPorGrupo(somas);
    desenhaGrafico();
}

void TF_Relvenda::BitBtn2Click() { close(); }

void TF_Relvenda::BitBtn3Click()
{
    const reports::OpcoesVendasGrupo o = opcoes();
    std::optional<QString> soCodigo;
    // Same grid row as soGrupo: the description selects the items, the code gives their heading.
    // Code 12 makes the key "C12" for the heading and for each item, which ties them together.
    if (o.soGrupo) soCodigo = Qy_Funcionario.fieldByName("CODIGO").asString();
    const int usuario = data::sessao().copia;
    // The printout reads the items as it lays its pages out (also again
    // while its preview is open): the operation lasts as long.
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn3}, data::kErroGravacao);
    const auto dados = reports::reuneVendasPorGrupo(op.transacao(), usuario, o, soCodigo);
    {
        // The block destroys the printout, and the item query it holds, before conclui() ends the
        // operation they read through.
        TF_Relvenda1 printout(op.transacao(), dados, this);
        previaDoPeriodo(printout.QuickRep1);
    }
    op.conclui();
}

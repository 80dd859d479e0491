/*
 * Runs the sales analysis window for sellers and, through a derived class, for architects; quem_
 * tells the shared code which of the two it serves. Processing gathers the period's orders, stores
 * the sums under the user's number, reads them back and draws the chart. Printing reads the
 * options afresh and builds its own data, so it does not depend on the chart's figures. Both take
 * their database work through an Operacao on the same transaction, which is concluded only once
 * the work has succeeded.
 */
#include "reports/U_Relcomi.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "reports/U_Relarqui1.h"
#include "reports/U_Relcomi1.h"

#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using kit::ui::named;

TF_Relcomi* F_Relcomi = nullptr;
TF_Relarqui* F_Relarqui = nullptr;

TF_Relcomi::TF_Relcomi(QWidget* owner) : TF_Relcomi(owner, reports::Quem::Vendedor) {}

TF_Relcomi::TF_Relcomi(QWidget* owner, reports::Quem quem)
    : JanelaPeriodo(owner, "F_Relcomi", "Comissão Sobre Vendas"), quem_(quem)
{
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Imprimir Somente o Funcionário Informado");
    CheckBox2 = named<QCheckBox>("CheckBox2", this, "Comissão Bruta");
    CheckBox3 = named<QCheckBox>("CheckBox3", this, "Comissão Liquida");
    CheckBox4 = named<QCheckBox>("CheckBox4", this, "Por Valor Vendido");
    // Ticked before the handlers are connected, which leaves CheckBox3 unticked and the pair
    // already in a valid state.
    CheckBox2->setChecked(true);
    criaBotoes({"&Processar", "&Sair", "Imprimir"});
    // Printing opens up only after a first successful processing.
    BitBtn3->setEnabled(false);
    criaGauge();
    criaGrade({{"CODIGO", "CÓDIGO"}, {"NOME", "DESCRIÇÃO"}});
    criaGrafico(200);

    // Gross and net exclude each other: ticking one unticks the other,
    // unticking one ticks the other.
    QObject::connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { CheckBox3->setChecked(!on); });
    // The two handlers do not chase each other forever, since toggled is emitted only on a real
    // change: ticking CheckBox3 unticks CheckBox2, which asks CheckBox3 to be ticked, and there it
    // ends.
    QObject::connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) { CheckBox2->setChecked(!on); });

    using namespace kit::ui::layout;
    auto* somente = named<QLabel>("Label2", this, "Somente Para Impressão");
    QLayout* opcoes = row({somente, CheckBox1, CheckBox2, CheckBox3, CheckBox4, stretch()});
    QLayout* comandos = buttons({BitBtn1, BitBtn3, BitBtn2});
    kit::ui::layout::set(this, column({linhaPeriodo(), opcoes, grow(DBGrid1), Gauge1, DBChart1, comandos}));

    using kit::ui::onClick;
    onClick(BitBtn1, this, &TF_Relcomi::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relcomi::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Relcomi::BitBtn3Click);
}

TF_Relcomi::~TF_Relcomi()
{
    if (F_Relcomi == this) F_Relcomi = nullptr;
}

void TF_Relcomi::FormShow()
{
    JanelaPeriodo::FormShow();
    // The architects' name column is DESCRICAO, not NOME, so the derived window also replaces the
    // grid's columns.
    if (quem_ == reports::Quem::Arquiteto)
        abreLista("Select * from ARQUITETO Order By DESCRICAO");
    else
        abreLista("Select * from Funcionarios Where Setor = :S Order By Nome", {{"S", QStringLiteral("1")}});
}

// Turns the window's state into report options. Both buttons call it before starting their
// operation, so a refused date leaves the database untouched.
reports::OpcoesComissao TF_Relcomi::opcoes()
{
    const relatorio::Periodo p = exigePeriodo(kDataInvalidaRelcomi);
    reports::OpcoesComissao o;
    o.de = p.de;
    o.ate = p.ate;
    // Only CheckBox2 is consulted, which keeps this right in the architects' window, where
    // CheckBox3 is hidden.
    o.liquida = !CheckBox2->isChecked();
    o.quem = quem_;
    // The restriction takes the grid's current row; with the list closed or empty it is left out,
    // even if the box is ticked.
    if (CheckBox1->isChecked() && Qy_Vendedor.active() && !Qy_Vendedor.isEmpty())
        o.soVendedor = Qy_Vendedor.fieldByName("CODIGO").asString();
    return o;
}

void TF_Relcomi::BitBtn1Click()
{
    const reports::OpcoesComissao o = opcoes();
    const int usuario = data::sessao().copia;
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn3}, data::kErroGravacao);
    const auto pedidos = reports::pedidosDoPeriodo(op.transacao(), o.de, o.ate, quem_);
    mostraContagem(static_cast<int>(pedidos.size()));
    reports::gravaVendas(op.transacao(), usuario, reports::vendidoPorVendedor(pedidos), pedidos, quem_);
    // Read back in the same transaction, so the rows just written are seen before they are
    // committed.
    const auto vendidos = reports::leVendidos(op.transacao(), usuario);
    op.conclui();
    // Reached only when the operation concluded: after a failure the earlier chart stays and the
    // print button is not enabled here.
    grafico = reports::graficoDeVendas(vendidos);
    desenhaGrafico();
    BitBtn3->setEnabled(true);
}

void TF_Relcomi::BitBtn2Click() { close(); }

void TF_Relcomi::BitBtn3Click()
{
    const reports::OpcoesComissao o = opcoes();
    const int usuario = data::sessao().copia;
    if (!CheckBox4->isChecked()) {
        // The printout reads the commissions as it lays its pages out (also
        // again while its preview is open): the operation lasts as long.
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn3}, data::kErroGravacao);
        const auto dados = reports::reuneComissoes(op.transacao(), usuario, o);
        if (quem_ == reports::Quem::Arquiteto) {
            // Declared after `op` and inside this block, so the printout is gone before the
            // operation concludes.
            TF_Relarqui1 printout(op.transacao(), dados, this);
            kit::report::PreviewOptions p;
            p.minimizeMaximizeButtons = false;
            previaDoPeriodo(printout.QuickRep1, {}, p);
        } else {
            TF_Relcomi1 printout(op.transacao(), dados, this);
            previaDoPeriodo(printout.QuickRep1);
        }
        op.conclui();
    } else {
        // The printout reads the orders as it lays its pages out (also again
        // while its preview is open): the operation lasts as long.
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn3}, data::kErroGravacao);
        // The gross or net choice is not passed on: it has no effect on the list of orders.
        const auto dados = reports::reunePedidos(op.transacao(), usuario, o.de, o.ate, o.soVendedor, quem_);
        {
            // The extra block ends the printout, which reads through the transaction, before
            // conclui below.
            TF_Relcomi2 printout(op.transacao(), dados, this);
            previaDoPeriodo(printout.QuickRep1, QStringLiteral("Serviços por funcionarios"));
        }
        op.conclui();
    }
}

// The base constructor has already built and connected everything; only names, captions and
// columns are replaced here.
TF_Relarqui::TF_Relarqui(QWidget* owner) : TF_Relcomi(owner, reports::Quem::Arquiteto)
{
    setObjectName("F_Relarqui");
    setCaption("Movimento de R.T.");
    DBGrid1->setColumns({{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "DESCRIÇÃO"}});
    CheckBox1->setText("Somente do Arquiteto Informado");
    CheckBox2->setText("Relação de R.T.");
    // The net choice is reached by unticking "Relação de R.T.".
    CheckBox3->hide();
}

TF_Relarqui::~TF_Relarqui()
{
    if (F_Relarqui == this) F_Relarqui = nullptr;
}

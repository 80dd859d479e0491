/*
 * Gathers the sales of a period per product, stores them as the user's rows, and shows the net
 * total and the best sellers. Printing does not gather again: it reads the product rows and the
 * chart back from the database, and takes the totals and the total's text from the window. Since
 * opening the window clears the user's rows, processing has to come before printing each time.
 */
#include "reports/U_Relvenp.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "reports/U_Relvenp1.h"

#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using kit::ui::named;

TF_Relvenp* F_Relvenp = nullptr;

TF_Relvenp::TF_Relvenp(QWidget* owner) : JanelaPeriodo(owner, "F_Relvenp", "Detalhamento Geral de Vendas")
{
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Ordenar por Vl.Total");
    criaBotoes({"&Processar", "Imprimir", "&Sair"});
    criaGauge();
    Label3 = named<QLabel>("Label3", this, kit::text::formatFloat("#############,0.00", 0));
    criaGrafico(260);

    using namespace kit::ui::layout;
    auto* lbVendas = named<QLabel>("Label4", this, "Vendas..:");
    auto* lbTotal = named<QLabel>("Label2", this, "Total...:");
    QLayout* progresso = row({lbVendas, grow(Gauge1), lbTotal, Label3});
    kit::ui::layout::set(this, column({linhaPeriodo({CheckBox1}), progresso, grow(DBChart1), buttons({BitBtn1, BitBtn2, BitBtn3})}));

    using kit::ui::onClick;
    onClick(BitBtn1, this, &TF_Relvenp::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relvenp::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Relvenp::BitBtn3Click);
    // The other half of the lock in BitBtn1Click: this handler is what enables BitBtn1 again.
    kit::ui::onExit(MaskEdit2, this, &TF_Relvenp::MaskEdit2Exit);
}

TF_Relvenp::~TF_Relvenp()
{
    if (F_Relvenp == this) F_Relvenp = nullptr;
}

// The user's rows (and those nobody owns) go when the window opens and
// when it closes.
void TF_Relvenp::limpa()
{
    data::Operacao op(IBTransaction1, {}, data::kErroExclusao);
    reports::limpaVendasPorProduto(op.transacao(), data::sessao().copia);
    op.conclui();
}

void TF_Relvenp::FormShow()
{
    JanelaPeriodo::FormShow();
    kit::ui::guard([this] { limpa(); });
}

void TF_Relvenp::FormClose()
{
    kit::ui::guard([this] { limpa(); });
}

// Leaving the field is enough, whether or not the date was changed.
void TF_Relvenp::MaskEdit2Exit() { BitBtn1->setEnabled(true); }

void TF_Relvenp::BitBtn1Click()
{
    // Given back only when the focus leaves the second date field.
    BitBtn1->setEnabled(false);
    // Zeroed before the dates are read, so a run that fails on the way leaves no totals of an
    // earlier period for the printout.
    TotaisRelvenp = {};
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    const int usuario = data::sessao().copia;
    data::Operacao op(IBTransaction1, {BitBtn2}, data::kErroGravacao);
    const reports::DadosRelvenp d = reports::reuneVendasPorProduto(op.transacao(), p.de, p.ate);
    mostraContagem(static_cast<int>(d.produtos.size()));
    reports::gravaVendasPorProduto(op.transacao(), usuario, d);
    op.conclui();
    // Kept in the window because BitBtn2Click takes the totals from here, not from the stored
    // rows. Set after conclui(), so they belong to rows that were stored.
    TotaisRelvenp = d.totais;
    Label3->setText(kit::text::formatFloat("#############,0.00", TotaisRelvenp.vendasLiquidas));
    grafico = reports::graficoMaisVendidos(d.top);
    desenhaGrafico();
}

void TF_Relvenp::BitBtn2Click()
{
    const int usuario = data::sessao().copia;
    DadosRelvenp1 d;
    d.titulo = periodo("Detalhamento Geral de Vendas no Período de:  ");
    // Taken as text, so the printed total is exactly the one on screen.
    d.totalTexto = Label3->text();
    d.totais = TotaisRelvenp;
    {
        // The operation can end before the preview, because the products and the chart are in
        // memory by then and the printout reads nothing more.
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
        // CheckBox1 counts only here, so the order can be changed and printed without processing
        // again.
        d.produtos = reports::leVendasPorProduto(op.transacao(), usuario, CheckBox1->isChecked());
        d.grafico = reports::graficoMaisVendidos(reports::leMaisVendidos(op.transacao(), usuario));
        op.conclui();
    }
    TF_Relvenp1 printout(d, this);
    previaDoPeriodo(printout.QuickRep1);
}

void TF_Relvenp::BitBtn3Click() { close(); }

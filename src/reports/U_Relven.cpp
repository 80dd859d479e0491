/*
 * Lists the items sold in a period or for one order, counts them per day and charts the count.
 * Processing opens the grid, stores the daily counts under the session's user number, reads them
 * back and draws the chart from what was stored. It also keeps the filter in processado_, from
 * which printing builds a second query, so the printout follows the last processing and not later
 * edits to the filter fields. The heading and file name are taken from the fields as they stand.
 */
#include "reports/U_Relven.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "reports/U_Relven1.h"

#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using kit::ui::named;

TF_Relven* F_Relven = nullptr;

TF_Relven::TF_Relven(QWidget* owner) : JanelaPeriodo(owner, "F_Relven", "Movimentação de Vendas")
{
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Por Pedido");
    Edit1 = named<QLineEdit>("Edit1", this);
    criaBotoes({"&Processar", "Imprimir", "&Sair"});
    criaGauge();
    Label4 = named<QLabel>("Label4", this);
    auto* vendas = named<QLabel>("Label5", this, "Vendas..:");
    kit::ui::GridColumn data("DATA", "DATA");
    data.color = Qt::darkBlue;
    kit::ui::GridColumn descricao("DESCRICAO", "DESCRIÇÃO");
    descricao.color = Qt::darkBlue;
    criaGrade({data, {"N_VENDAS", "N.Saida"}, {"N_FABRICANTE", "COD. CHAPA"}, descricao, {"COMPRIMENTO", "COMP."},
               {"LARGURA", "ALTURA"}});
    criaGrafico(180);

    using namespace kit::ui::layout;
    QLayout* qtde = row({field("Qtde....:", Label4), vendas, stretch(), Gauge1});
    QLayout* comandos = buttons({BitBtn1, BitBtn2, BitBtn3});
    kit::ui::layout::set(this, column({linhaPeriodo({CheckBox1, Edit1}), grow(DBGrid1), DBChart1, qtde, comandos}));

    using kit::ui::onClick;
    onClick(BitBtn1, this, &TF_Relven::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relven::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Relven::BitBtn3Click);
}

TF_Relven::~TF_Relven()
{
    if (F_Relven == this) F_Relven = nullptr;
}

void TF_Relven::FormShow()
{
    JanelaPeriodo::FormShow();
    totalItens = 0;
}

void TF_Relven::BitBtn1Click()
{
    // The filter holds either an order number or two dates; the branch not taken keeps its
    // defaults.
    reports::FiltroMovimento f;
    if (CheckBox1->isChecked()) {
        bool ok = false;
        // " 120 " is accepted as 120; empty text or "12a" leaves ok false and is refused.
        const int pedido = Edit1->text().trimmed().toInt(&ok);
        if (!ok) data::recusa(kPedidoInvalidoRelven);
        f.pedido = pedido;
    } else {
        f.de = MaskEdit1->date();
        f.ate = MaskEdit2->date();
        if (!f.de.isValid() || !f.ate.isValid()) data::recusa(kDataInvalidaRelven);
    }
    // A processing that fails leaves no chart of an earlier one; one that
    // succeeds draws its chart once, at the end.
    struct LimpaSeFalhar {
        // Runs when the function is left, whatever the way out. It is declared after the input
        // checks, so refused input leaves the earlier chart in place.
        TF_Relven* janela;
        bool feito = false;
        ~LimpaSeFalhar()
        {
            if (feito) return;
            janela->grafico = {};
            // The destructor may be running because of another exception; a second one escaping
            // from it would end the program.
            try {
                janela->desenhaGrafico();
            } catch (...) {
            }
        }
    } limpa{this};

    QVariantMap params;
    // Cleared before the list opens and set only once it has opened, so a failed opening leaves no
    // filter behind for BitBtn2Click to print from.
    processado_.reset();
    abreLista(reports::sqlItensDeSaida(f, params), params);
    processado_ = f;
    // The count per day from the dates alone; the grid reads the rows it
    // shows, the printout its own.
    const std::vector<reports::DiaMovimento> porDia = reports::movimentoPorDia(IBTransaction1, f);
    const int nItens = reports::totalDeItens(porDia);
    // The count is already known here, so the gauge goes straight to full.
    Gauge1->setMaximum(nItens);
    Gauge1->setProgress(nItens);

    const int usuario = data::sessao().copia;
    data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
    reports::gravaMovimento(op.transacao(), usuario, porDia);
    // Read back inside the same transaction, before op.conclui(), so the rows just written are
    // visible; the total and the chart both come from them.
    const auto dias = reports::leMovimento(op.transacao(), usuario);
    op.conclui();

    totalItens = reports::totalDeItens(dias);
    Label4->setText(kit::text::formatFloat("#############,0.00", totalItens));
    grafico = reports::graficoDoMovimento(dias);
    desenhaGrafico();
    // Has to stay last: if drawing throws, the flag is still false and the chart is cleared.
    limpa.feito = true;
}

void TF_Relven::BitBtn2Click()
{
    // The items processed, read again as the pages are laid out: a year's
    // items are not all held at once, in the list or in the printout. Not
    // processed, the list is printed as it stands (empty).
    kit::db::Query linhas(IBTransaction1.database(), &IBTransaction1);
    if (processado_ && Qy_Item.active()) {
        QVariantMap params;
        linhas.setSql(reports::sqlItensDeSaida(*processado_, params));
        // sqlItensDeSaida fills params along with the SQL text, so the values are bound before the
        // query opens.
        for (auto p = params.cbegin(); p != params.cend(); ++p) linhas.setParam(p.key(), p.value());
        linhas.setUnidirectional(true);
        linhas.open();
    }
    // Both choices are existing Query objects, so the expression passes a reference to one of them
    // and copies nothing.
    TF_Relven1 printout(this, linhas.active() ? linhas : Qy_Item,
                        CheckBox1->isChecked()
                            ? "Movimentação de Chapas para o Pedido N. " + Edit1->text()
                            : "Movimentação de Chapas no período de:  " + MaskEdit1->text() + "    Até   " +
                                  MaskEdit2->text());
    // "Salvar PDF" proposes the list's title and what it covers.
    QString titulo = printout.QuickRep1.title;
    // "Relatório de Vendas." loses its full stop, giving for order 120 the file name "Relatório de
    // Vendas Pedido 120"; the caption keeps the title as it is.
    if (titulo.endsWith(QLatin1Char('.'))) titulo.chop(1);
    kit::report::PreviewOptions opcoes;
    opcoes.caption = printout.QuickRep1.title;
    opcoes.pdfFileName = CheckBox1->isChecked() ? titulo + " Pedido " + Edit1->text().trimmed()
                                                : titulo + " " + periodoArquivo();
    kit::report::previewAs(printout, F_Relven1, opcoes);
}

void TF_Relven::BitBtn3Click() { close(); }

/*
 * Holds the steps that report windows share: wiring the transaction and the list's query, making
 * controls on request, reopening the list and previewing. Buttons, grid, gauge and chart are null
 * until their helper has run, so criaGrafico() must precede desenhaGrafico(), and criaGauge() must
 * precede mostraContagem(). The period window adds two date fields, read as dates for the check
 * and as text for titles and file names.
 */
#include "reports/JanelaRelatorio.h"

#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "kit/report/Chart.h"
#include "kit/report/Report.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Named.h"

#include <QChart>
#include <QChartView>
#include <QPushButton>

using kit::ui::named;

JanelaRelatorio::JanelaRelatorio(QWidget* owner, const QString& nome, const QString& legenda, KeyMoves teclas,
                                 kit::db::EndAction fim)
    : kit::ui::Form(owner)
{
    setObjectName(nome);
    setCaption(legenda);
    setKeyPreviewMoves(teclas);
    data::liga(IBTransaction1, fim, {&consultaLista});
}

// The query is a member and dies right after this body, while the grid and its source are child
// objects deleted later by the base. Unlinking them here keeps them from pointing at a dead query
// in between. Windows without a list have both pointers null.
JanelaRelatorio::~JanelaRelatorio()
{
    if (DBGrid1) DBGrid1->setDataSource(nullptr);
    if (fonte_) fonte_->setDataSet(nullptr);
}

void JanelaRelatorio::criaBotoes(std::initializer_list<QString> textos)
{
    // Three slots, so at most three texts may be given; the first text makes BitBtn1, the second
    // BitBtn2, and so on.
    QPushButton** botoes[] = {&BitBtn1, &BitBtn2, &BitBtn3};
    int i = 0;
    for (const QString& t : textos) {
        *botoes[i] = named<QPushButton>(QStringLiteral("BitBtn%1").arg(i + 1), this, t);
        ++i;
    }
}

void JanelaRelatorio::criaGrade(const std::vector<kit::ui::GridColumn>& colunas)
{
    fonte_ = new kit::ui::DataSource(this, &consultaLista);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns(colunas);
    DBGrid1->setDataSource(fonte_);
}

void JanelaRelatorio::abreLista(const QString& sql, const QVariantMap& parametros)
{
    // The order matters: the old rows are closed before the SQL changes, and the values are bound
    // to the new text before it is opened.
    consultaLista.close();
    consultaLista.setSql(sql);
    for (auto p = parametros.cbegin(); p != parametros.cend(); ++p) consultaLista.setParam(p.key(), p.value());
    consultaLista.open();
}

void JanelaRelatorio::FormClose() { consultaLista.close(); }

void JanelaRelatorio::previa(kit::report::Report& r, const QString& arquivo, kit::report::PreviewOptions p)
{
    // Caption and file name replace whatever the caller put in `p`; its other options pass
    // through.
    p.caption = r.title;
    p.pdfFileName = arquivo;
    r.preview(p);
}

JanelaPeriodo::JanelaPeriodo(QWidget* owner, const QString& nome, const QString& legenda, KeyMoves teclas,
                             kit::db::EndAction fim)
    : JanelaRelatorio(owner, nome, legenda, teclas, fim)
{
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
}

void JanelaPeriodo::FormShow() { centerOnScreen(); }

void JanelaPeriodo::criaGauge() { Gauge1 = named<kit::ui::GaugeBar>("Gauge1", this); }

void JanelaPeriodo::criaGrafico(int altura)
{
    DBChart1 = new QChartView(this);
    DBChart1->setObjectName("DBChart1");
    DBChart1->setMinimumHeight(altura);
}

void JanelaPeriodo::desenhaGrafico()
{
    // An empty chart over an empty one is the same picture, and building
    // a chart costs more than the statements of a short processing (the
    // few items of one order).
    const bool vazio = grafico.series.empty() && grafico.categories.isEmpty() && grafico.title.isEmpty();
    if (vazio && vazioDesenhado_) return;
    QChart* antes = DBChart1->chart();
    // setChart() takes ownership of the new chart and gives the old one back to the caller, hence
    // the delete, done once the view has let go of it.
    DBChart1->setChart(kit::report::buildChart(grafico));
    delete antes;
    vazioDesenhado_ = vazio;
}

void JanelaPeriodo::mostraContagem(int n)
{
    // The maximum goes first: after a run of 100 rows, a progress of 250 would otherwise be set
    // against a limit of 100.
    Gauge1->setMaximum(n);
    Gauge1->setProgress(n);
}

QLayout* JanelaPeriodo::linhaPeriodo(const std::vector<kit::ui::layout::Item>& extras)
{
    using namespace kit::ui::layout;
    std::vector<Item> itens{field("Período:", MaskEdit1), MaskEdit2};
    itens.insert(itens.end(), extras.begin(), extras.end());
    itens.push_back(stretch());
    return row(itens);
}

relatorio::Periodo JanelaPeriodo::exigePeriodo(const QString& mensagem, bool soFinal)
{
    for (kit::ui::MaskDateEdit* campo : {MaskEdit1, MaskEdit2}) {
        // With `soFinal` the first date is returned unchecked and may be invalid, so the caller
        // must not rely on it.
        if (soFinal && campo == MaskEdit1) continue;
        if (!campo->date().isValid()) {
            campo->setFocus();
            data::recusa(mensagem);
        }
    }
    return {MaskEdit1->date(), MaskEdit2->date()};
}

QString JanelaPeriodo::periodo(const QString& prefixo) const
{
    return prefixo + MaskEdit1->text() + "    Até   " + MaskEdit2->text();
}

QString JanelaPeriodo::periodoArquivo() const
{
    // Slashes would be taken as folder separators in a file name. The replacement works on a copy
    // of the text, and the fields keep theirs.
    return MaskEdit1->text().replace('/', '-') + " a " + MaskEdit2->text().replace('/', '-');
}

void JanelaPeriodo::previaDoPeriodo(kit::report::Report& r, const QString& nome, kit::report::PreviewOptions p)
{
    // `nome` changes just the proposed file name; the preview's caption is still the report's
    // title.
    previa(r, (nome.isEmpty() ? r.title : nome) + " " + periodoArquivo(), std::move(p));
}

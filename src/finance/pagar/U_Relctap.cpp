/*
 * Holds the options form of the payables report and turns its controls into a printout. Opening
 * the form fills the chart grid and the supplier list; the click handlers then keep the choices
 * consistent with each other by checking, clearing and disabling controls. On printing, opcoes()
 * reads the controls into one options value, which is handed first to despesas::grava and then to
 * TF_Relctap1 for the preview. Lists, write and report share IBTransaction1, so the write has to
 * be concluded before the report reads.
 */
#include "finance/pagar/U_Relctap.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "finance/pagar/U_Relctap1.h"
#include "forms/Pesquisa.h"
#include "forms/Relatorio.h"
#include "kit/report/Preview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;

TF_Relctap* F_Relctap = nullptr;

namespace {

// A radio button of an exclusive group left unchosen.
void desmarca(QRadioButton* rb)
{
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
    // lifted for the change. It is put back at once, or the button would stop excluding its
    // neighbours.
    rb->setAutoExclusive(false);
    rb->setChecked(false);
    rb->setAutoExclusive(true);
}

}  // namespace

TF_Relctap::TF_Relctap(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Relação de Contas Pagas e a Pagar"));
    // Both lists are bound to IBTransaction1, the transaction bt_ImprimirClick() later uses for
    // the write and for the report.
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Tabdes, &Qy_Fornecedores});
    Qy_Fornecedores.setSql(QStringLiteral("Select * from Fornecedores Order By Razao"));

    rb_Vencimento = named<QRadioButton>("rb_Vencimento", this, "Dt. Vencimento:");
    rb_Lancamento = named<QRadioButton>("rb_Lancamento", this, "Dt  Lançamento");
    rb_Pagamento = named<QRadioButton>("rb_Pagamento", this, "Dt. Pagamento");
    auto* gb_Base = new QGroupBox(QStringLiteral("Definição do Período Por"), this);
    rb_Vencimento->setChecked(true);
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    rb_APagar = named<QRadioButton>("rb_APagar", this, "A Pagar");
    rb_Pagas = named<QRadioButton>("rb_Pagas", this, "Pagas");
    rb_Todas = named<QRadioButton>("rb_Todas", this, "Todas");
    auto* gb_Situacao = new QGroupBox(this);
    rb_APagar->setChecked(true);
    ck_Forma = named<QCheckBox>("ck_Forma", this, "Por Forma:");
    cb_Forma = named<QComboBox>("cb_Forma", this);
    cb_Forma->addItems({QStringLiteral("NORMAL"), QStringLiteral("ESPECIAL")});
    rb_TodasContas = named<QRadioButton>("rb_TodasContas", this, "Todas as Contas");
    rb_Informada = named<QRadioButton>("rb_Informada", this, "Somente a Informada");
    auto* gb_Contas = new QGroupBox(this);
    rb_TodasContas->setChecked(true);
    ed_Pesquisa = named<QLineEdit>("ed_Pesquisa", this);
    // Matches the starting choice of all accounts; contasClick() enables the search when one
    // account is asked for.
    ed_Pesquisa->setEnabled(false);
    Ds_Tabdes = new kit::ui::DataSource(this, &Qy_Tabdes);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(Ds_Tabdes);
    kit::ui::GridColumn cx("CL", "CX");
    cx.color = Qt::red;
    cx.bold = true;
    DBGrid1->setColumns({{"DESCRI", "DESCRIÇÃO"}, cx});
    ck_Simples = named<QCheckBox>("ck_Simples", this, "Simples");
    ck_Descricao = named<QCheckBox>("ck_Descricao", this, "Ordenar Plano por Descrição");
    ck_Fornecedor = named<QCheckBox>("ck_Fornecedor", this, "Relação Por Fornecedor");
    cb_Fornecedor = named<QComboBox>("cb_Fornecedor", this);
    cb_Fornecedor->setEnabled(false);
    ck_Caixa = named<QCheckBox>("ck_Caixa", this, "Movimento de Lançamentos no Caixa");
    ck_Caixa->setToolTip(QStringLiteral("(Mesmo os não lançados em contas a pagar.)"));
    Gauge1 = named<kit::ui::GaugeBar>("Gauge1", this);
    bt_Imprimir = named<QPushButton>("bt_Imprimir", this, "Imprimir");
    bt_Sair = named<QPushButton>("bt_Sair", this, "Sair");
    // In a dialog an auto-default button takes the Enter key, which this form uses to move between
    // controls.
    for (QPushButton* b : {bt_Imprimir, bt_Sair}) b->setAutoDefault(false);

    using namespace kit::ui::layout;
    // Radio buttons exclude those under the same parent. Setting these layouts moves the buttons
    // into their group boxes, so basis, status and account choice each become a group of their
    // own.
    gb_Base->setLayout(column({rb_Vencimento, rb_Lancamento, rb_Pagamento}));
    gb_Situacao->setLayout(column({rb_APagar, rb_Pagas, rb_Todas}));
    gb_Contas->setLayout(row({rb_TodasContas, rb_Informada}));
    set(this, column({
                  row({gb_Base, form({field("Período:", MaskEdit1), field("Até", MaskEdit2)}), gb_Situacao,
                       column({row({ck_Forma, cb_Forma}), ck_Simples, ck_Descricao})}),
                  gb_Contas,
                  ed_Pesquisa,
                  grow(DBGrid1),
                  row({ck_Fornecedor, grow(cb_Fornecedor)}),
                  ck_Caixa,
                  Gauge1,
                  buttons({bt_Imprimir, bt_Sair}),
              }));
    resize(620, 560);
    setKeyPreviewMoves(KeyMoves::EnterDownUp);

    kit::ui::onClick(bt_Imprimir, this, &TF_Relctap::bt_ImprimirClick);
    kit::ui::onClick(bt_Sair, this, &TF_Relctap::bt_SairClick);
    kit::ui::onClick(rb_Pagas, this, &TF_Relctap::rb_PagasClick);
    kit::ui::onClick(rb_Vencimento, this, &TF_Relctap::rb_VencimentoClick);
    kit::ui::onClick(rb_TodasContas, this, &TF_Relctap::contasClick);
    kit::ui::onClick(rb_Informada, this, &TF_Relctap::contasClick);
    kit::ui::onClick(ck_Fornecedor, this, &TF_Relctap::ck_FornecedorClick);
    kit::ui::onClick(ck_Caixa, this, &TF_Relctap::ck_CaixaClick);
    kit::ui::onChange(ed_Pesquisa, this, &TF_Relctap::ed_PesquisaChange);
}

// The query members are destroyed before the child widgets, which go with the base class. Grid and
// data source are therefore detached first, or they would be left pointing at a query that no
// longer exists.
TF_Relctap::~TF_Relctap()
{
    DBGrid1->setDataSource(nullptr);
    Ds_Tabdes->setDataSet(nullptr);
    // Another instance may have taken the global pointer; it is cleared only when it still names
    // this form.
    if (F_Relctap == this) F_Relctap = nullptr;
}

// Runs at each showing: the chart is listed whole, the suppliers are read afresh and both ends of
// the period return to today. The other choices stay as they were left.
void TF_Relctap::FormShow()
{
    listaPlano({});
    Qy_Fornecedores.close();
    Qy_Fornecedores.open();
    cb_Fornecedor->clear();
    // The supplier's code travels as the item's data, where opcoes() picks it up; the name is the
    // visible text.
    for (Qy_Fornecedores.first(); !Qy_Fornecedores.eof(); Qy_Fornecedores.next())
        cb_Fornecedor->addItem(Qy_Fornecedores.fieldByName("RAZAO").asString(), Qy_Fornecedores.fieldByName("CODIGO").asInteger());
    MaskEdit1->setDate(kit::ui::today());
    MaskEdit2->setDate(kit::ui::today());
}

void TF_Relctap::FormClose()
{
    // The queries are closed before the transaction they read in is ended.
    Qy_Tabdes.close();
    Qy_Fornecedores.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// Reopens the chart, whole for an empty text, else with the descriptions that contain it. Both
// sides are put in capitals, so "luz" searches for "%LUZ%" and finds "Conta de Luz". The text goes
// in as a parameter, so a quote typed in it stays part of the search.
void TF_Relctap::listaPlano(const QString& texto)
{
    Qy_Tabdes.close();
    if (texto.isEmpty()) {
        Qy_Tabdes.setSql(QStringLiteral("SELECT * FROM TABDES Order By DESCRI"));
    } else {
        Qy_Tabdes.setSql(QStringLiteral("SELECT * FROM TABDES WHERE UPPER(DESCRI) LIKE :N Order By DESCRI"));
        Qy_Tabdes.setParam("N", QStringLiteral("%") + texto.toUpper() + QStringLiteral("%"));
    }
    Qy_Tabdes.open();
}

void TF_Relctap::ed_PesquisaChange()
{
    // A text that matches nothing leaves the grid empty; opcoes() then sets no account and
    // printing one account is refused.
    listaPlano(ed_Pesquisa->text());
    if (Qy_Tabdes.isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

void TF_Relctap::rb_PagasClick()
{
    // Paid titles go by a payment date: the entry date stands for it.
    rb_Lancamento->setChecked(true);
}

// Paid titles are not listed by due date, the counterpart of rb_PagasClick(). Choosing the due
// date drops "Pagas" without choosing another status, which opcoes() reports as Situacao::Nenhuma.
void TF_Relctap::rb_VencimentoClick()
{
    if (rb_Pagas->isChecked()) desmarca(rb_Pagas);
}

void TF_Relctap::contasClick()
{
    // Serves both account buttons. The old search text is dropped either way, so a filter does not
    // outlast the choice it was typed for.
    ed_Pesquisa->clear();
    ed_Pesquisa->setEnabled(rb_Informada->isChecked());
}

// Switches between the supplier report and the ordinary one. Disabling does not clear: the period
// and basis keep their values and are still read when printing.
void TF_Relctap::ck_FornecedorClick()
{
    const bool sim = ck_Fornecedor->isChecked();
    // "Simples" follows the supplier box both ways but stays enabled, so the user can still change
    // it afterwards.
    ck_Simples->setChecked(sim);
    for (QWidget* w : std::initializer_list<QWidget*>{rb_Vencimento, rb_Lancamento, rb_Pagamento, rb_TodasContas,
                                                      rb_Informada, MaskEdit1, MaskEdit2})
        w->setEnabled(!sim);
    // Coming back from the supplier report, the search is enabled only if one account is still the
    // choice.
    ed_Pesquisa->setEnabled(!sim && rb_Informada->isChecked());
    cb_Fornecedor->setEnabled(sim);
}

void TF_Relctap::ck_CaixaClick()
{
    const bool sim = ck_Caixa->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{rb_APagar, rb_Pagas, rb_Todas, rb_Vencimento, rb_Pagamento,
                                                      ck_Fornecedor, ck_Forma, cb_Forma})
        w->setEnabled(!sim);
    if (sim) {
        // Cash-book movements go by entry date: the other two bases are disabled, and this one is
        // checked in their place. Unticking the box goes back to the due date.
        rb_Lancamento->setChecked(true);
        ck_Fornecedor->setChecked(false);
        cb_Fornecedor->setEnabled(false);
    } else {
        rb_Vencimento->setChecked(true);
    }
}

despesas::Opcoes TF_Relctap::opcoes()
{
    despesas::Opcoes o;
    // The due date is also the answer when none of the three buttons is checked.
    o.base = rb_Lancamento->isChecked()   ? despesas::Base::Lancamento
             : rb_Pagamento->isChecked() ? despesas::Base::Pagamento
                                         : despesas::Base::Vencimento;
    o.situacao = rb_APagar->isChecked() ? despesas::Situacao::APagar
                 : rb_Pagas->isChecked() ? despesas::Situacao::Pagas
                 : rb_Todas->isChecked() ? despesas::Situacao::Todas
                                         : despesas::Situacao::Nenhuma;
    // With an empty grid plcon stays unset, which tells the caller that no account was picked.
    if (rb_Informada->isChecked() && Qy_Tabdes.active() && !Qy_Tabdes.isEmpty())
        o.plcon = Qy_Tabdes.fieldByName("PLCON").asString();
    if (ck_Forma->isChecked()) o.forma = cb_Forma->currentText();
    // The index is -1 when the list has no supplier selected; fornecedor then stays unset and the
    // caller refuses.
    if (ck_Fornecedor->isChecked() && cb_Fornecedor->currentIndex() >= 0) {
        o.fornecedor = cb_Fornecedor->currentData().toLongLong();
        o.razaoFornecedor = cb_Fornecedor->currentText();
    }
    o.caixa = ck_Caixa->isChecked();
    return o;
}

// Completes the options with the period, refuses an unfinished choice before anything is written,
// then writes and prints from the same options value.
void TF_Relctap::bt_ImprimirClick()
{
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    despesas::Opcoes o = opcoes();
    o.de = p.de;
    o.ate = p.ate;
    if (rb_Informada->isChecked() && !o.plcon) data::recusa(relctap::kEscolhaConta);
    if (ck_Fornecedor->isChecked() && !o.fornecedor) data::recusa(relctap::kEscolhaFornecedor);
    Gauge1->setMaximum(1);
    Gauge1->setProgress(0);
    {
        // The block makes the operation end before the report starts to read in the same
        // transaction.
        data::Operacao op(IBTransaction1, {bt_Imprimir, bt_Sair}, data::kErroGravacao);
        despesas::grava(op.transacao(), data::sessao().copia, o);
        op.conclui();
    }
    Gauge1->setProgress(1);
    // The printout reads the titles as it lays its pages out.
    TF_Relctap1 relatorio(IBTransaction1, o, ck_Simples->isChecked(), ck_Descricao->isChecked(), this);
    // The report is a local object, so its reader and bands last only until this call returns.
    relatorio.QuickRep1.preview();
}

void TF_Relctap::bt_SairClick() { close(); }

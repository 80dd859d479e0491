/*
 * Gathers a period, the kind of date it applies to, a condition and optionally one seller, and
 * previews the matching instalments. The print handler turns the controls into a Selecao, counts
 * its rows with conta and builds the TF_Ctarec2 report only when there are some. The seller list,
 * the count and the report all read through IBTransaction1, which the print handler rolls back on
 * its way out.
 */
#include "finance/receber/U_Rsitvenda.h"

#include "data/Ligacao.h"
#include "data/U_DM.h"
#include "finance/receber/U_Ctarec2.h"
#include "forms/Relatorio.h"
#include "kit/report/Report.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

using kit::ui::named;

TF_Rsitvenda* F_Rsitvenda = nullptr;

TF_Rsitvenda::TF_Rsitvenda(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Rsitvenda");
    setCaption(QStringLiteral("Relatório Para Acompanhamento da Situação do Recebimento Por Funcionario"));
    data::liga(IBTransaction1, kit::db::EndAction::Rollback);

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    CheckBox1 = named<QCheckBox>("CheckBox1", this, QStringLiteral("Por Funcionário"));
    DBLookupComboBox1 = named<QComboBox>("DBLookupComboBox1", this);
    // Matches the unchecked box beside it; CheckBox1Click keeps the two in step from then on.
    DBLookupComboBox1->setEnabled(false);
    auto* periodo = new QGroupBox(QStringLiteral("Definição do Período Por Data De:"), this);
    auto* cond = new QGroupBox(QStringLiteral("Condição"), this);
    // Qt makes radio buttons with the same parent exclusive, so creating each set inside its own
    // group box gives two independent choices.
    RadioButton1 = named<QRadioButton>("RadioButton1", periodo, "Vencimento");
    RadioButton2 = named<QRadioButton>("RadioButton2", periodo, QStringLiteral("Lançamento"));
    RadioButton3 = named<QRadioButton>("RadioButton3", periodo, "Pagamento");
    RadioButton4 = named<QRadioButton>("RadioButton4", cond, "A Receber");
    RadioButton5 = named<QRadioButton>("RadioButton5", cond, "Recebidas");
    RadioButton6 = named<QRadioButton>("RadioButton6", cond, "Todas");
    RadioButton1->setChecked(true);
    RadioButton4->setChecked(true);
    auto* l1 = new QVBoxLayout(periodo);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) l1->addWidget(r);
    auto* l2 = new QVBoxLayout(cond);
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6}) l2->addWidget(r);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Imprimir");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);
    Gauge1 = named<kit::ui::GaugeBar>("Gauge1", this);

    using namespace kit::ui::layout;
    set(this, column({
                  row({field(QStringLiteral("De:"), MaskEdit1), field(QStringLiteral("Até"), MaskEdit2), stretch()}),
                  row({CheckBox1, grow(DBLookupComboBox1)}),
                  row({periodo, cond}),
                  row({grow(Gauge1)}),
                  buttons({BitBtn1, BitBtn2}),
              }));
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
    kit::ui::onClick(CheckBox1, this, &TF_Rsitvenda::CheckBox1Click);
    kit::ui::onClick(RadioButton3, this, &TF_Rsitvenda::RadioButton3Click);
    kit::ui::onClick(BitBtn1, this, &TF_Rsitvenda::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Rsitvenda::BitBtn2Click);
}

TF_Rsitvenda::~TF_Rsitvenda()
{
    if (F_Rsitvenda == this) F_Rsitvenda = nullptr;
}

void TF_Rsitvenda::FormShow()
{
    centerOnScreen();
    kit::db::Query q(&DM->IBDatabase1, &IBTransaction1);
    q.setSql(QStringLiteral("Select NOME from FUNCIONARIOS Where Setor = '1' Order By Nome"));
    q.open();
    // Emptied first, so showing the window again does not list the sellers twice.
    DBLookupComboBox1->clear();
    for (; !q.eof(); q.next()) DBLookupComboBox1->addItem(q.field(0).asString());
    // Adding the first item to an empty combo selects it. Going back to -1 keeps "no seller
    // chosen" apart from the first name, which is what BitBtn1Click tests.
    DBLookupComboBox1->setCurrentIndex(-1);
    MaskEdit1->setFocus();
}

void TF_Rsitvenda::FormClose()
{
    // Ends what reading the seller list may have left active when no print run has done so.
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

situacaoVendedor::Data TF_Rsitvenda::data() const
{
    if (RadioButton2->isChecked()) return situacaoVendedor::Data::Lancamento;
    if (RadioButton3->isChecked()) return situacaoVendedor::Data::Pagamento;
    // RadioButton1 is not tested: it is what remains when neither of the others is checked.
    return situacaoVendedor::Data::Vencimento;
}

situacaoVendedor::Condicao TF_Rsitvenda::condicao() const
{
    if (RadioButton5->isChecked()) return situacaoVendedor::Condicao::Recebidas;
    if (RadioButton6->isChecked()) return situacaoVendedor::Condicao::Todas;
    return situacaoVendedor::Condicao::AReceber;
}

void TF_Rsitvenda::CheckBox1Click()
{
    DBLookupComboBox1->setEnabled(CheckBox1->isChecked());
    // Unticking drops the choice, so currentText is empty when the report is for every seller.
    if (!CheckBox1->isChecked()) DBLookupComboBox1->setCurrentIndex(-1);
}

void TF_Rsitvenda::RadioButton3Click()
{
    // Acts only at the click: the condition can still be changed afterwards, and choosing another
    // kind of date does not put it back.
    if (RadioButton3->isChecked()) RadioButton5->setChecked(true);
}

void TF_Rsitvenda::BitBtn1Click()
{
    // Both dates and the seller are checked before anything is read.
    const relatorio::Periodo p = relatorio::periodo(MaskEdit1, MaskEdit2);
    situacaoVendedor::Selecao s;
    s.de = p.de;
    s.ate = p.ate;
    s.data = data();
    s.condicao = condicao();
    if (CheckBox1->isChecked()) {
        // A ticked box with no name chosen would otherwise pass an empty seller. This returns
        // before the count, so nothing has been read for the report.
        if (DBLookupComboBox1->currentIndex() < 0) {
            kit::ui::prompts().message(situacaoVendedor::kInformeVendedor);
            DBLookupComboBox1->setFocus();
            return;
        }
        s.vendedor = DBLookupComboBox1->currentText();
    }
    Acompanhamento a;
    a.selecao = s;
    // Empties the bar left full by an earlier run before the new count begins.
    Gauge1->setMaximum(1);
    Gauge1->setProgress(0);
    // Only read: the transaction ends as it started, once the preview is
    // closed, for the printout reads the instalments as it lays its pages
    // out (again while its preview is open).
    struct Fim {
        kit::db::Transaction& t;
        ~Fim()
        {
            // Runs on every way out from here on: after the preview, on the return when there is
            // no data, and when an exception passes through.
            if (t.active()) t.rollback();
        }
    } fim{IBTransaction1};
    const int quantas = situacaoVendedor::conta(IBTransaction1, s);
    // The maximum is kept at 1 or more. A count of 37 shows 37 of 37, a full bar; a count of 0
    // shows 0 of 1, an empty one.
    Gauge1->setMaximum(std::max(quantas, 1));
    Gauge1->setProgress(quantas);
    if (quantas == 0) {
        kit::ui::prompts().message(situacaoVendedor::kSemDados);
        return;
    }
    a.titulo = situacaoVendedor::titulo(data(), condicao()) + MaskEdit1->text() + QStringLiteral("  E  ") + MaskEdit2->text();
    a.mostraVendedor = CheckBox1->isChecked();
    a.vendedor = DBLookupComboBox1->currentText();
    // Declared after fim and so destroyed before it: the report is gone by the time its
    // transaction is rolled back. Swapping the two would end the transaction while the report
    // still exists.
    TF_Ctarec2 relatorio(IBTransaction1, a, this);
    relatorio.QuickRep1.preview();
}

void TF_Rsitvenda::BitBtn2Click() { close(); }

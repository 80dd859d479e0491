#include "reports/U_Relmed.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "reports/ExtratoComissao.h"
#include "reports/ProducaoMedidor.h"
#include "reports/U_Pesqven.h"
#include "reports/U_Relmed1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using kit::ui::named;

TF_Relmed* F_Relmed = nullptr;

TF_Relmed::TF_Relmed(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relmed");
    setCaption("Relatório de Produção por Medidor");
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
    data::liga(IBTransaction1, kit::db::EndAction::Commit, {});

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    Edit1 = named<QLineEdit>("Edit1", this);
    SpeedButton1 = named<QToolButton>("SpeedButton1", this);
    SpeedButton1->setText("...");
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Label4 = named<QLabel>("Label4", this);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Imprimir");
    BitBtn1->setEnabled(false);
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Sair");

    using namespace kit::ui::layout;
    QLayout* periodo = row({field("Período:", MaskEdit1), field("Até", MaskEdit2), stretch()});
    QLayout* medidor = row({field("Medidor", Edit1), SpeedButton1, grow(Label4)});
    kit::ui::layout::set(this, column({periodo, medidor, buttons({BitBtn1, BitBtn2})}));

    using kit::ui::onClick;
    kit::ui::onExit(Edit1, this, &TF_Relmed::Edit1Exit);
    onClick(SpeedButton1, this, &TF_Relmed::SpeedButton1Click);
    onClick(BitBtn1, this, &TF_Relmed::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relmed::BitBtn2Click);
}

TF_Relmed::~TF_Relmed()
{
    if (F_Relmed == this) F_Relmed = nullptr;
}

void TF_Relmed::FormShow()
{
    centerOnScreen();
    MaskEdit1->setDate(kit::ui::today());
    MaskEdit2->setDate(kit::ui::today());
}

void TF_Relmed::Edit1Exit()
{
    const QString codigo = Edit1->text().trimmed();
    if (codigo.isEmpty()) return;
    bool achou = false;
    const QString nome = reports::nomeDoFuncionario(IBTransaction1, codigo, &achou);
    if (!achou) {
        BitBtn1->setEnabled(false);
        Label4->clear();
        Edit1->setFocus();
        kit::ui::prompts().message(reports::kVendedorNaoLocalizado);
        return;
    }
    Label4->setText(nome);
    BitBtn1->setEnabled(true);
    BitBtn1->setFocus();
}

void TF_Relmed::SpeedButton1Click()
{
    OrigemPesqVen = "2";
    kit::ui::runModal<TF_Pesqven>(this, F_Pesqven);
}

void TF_Relmed::recebeDaPesquisa(const QString& codigo, const QString& nome)
{
    Edit1->setText(codigo);
    Label4->setText(nome);
    Edit1->setFocus();
}

void TF_Relmed::BitBtn1Click()
{
    for (auto* campo : {MaskEdit1, MaskEdit2}) {
        if (!campo->date().isValid()) {
            campo->setFocus();
            data::recusa(kDataInvalidaRelmed);
        }
    }
    data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
    const reports::ProducaoDoMedidor dados =
        reports::reuneProducaoDoMedidor(op.transacao(), Label4->text(), MaskEdit1->date(), MaskEdit2->date());
    op.conclui();
    BitBtn1->setEnabled(false);

    TextosMedidor t;
    t.periodo = "Relatório de Ordem de Produção por Medidor no Período de:  " + MaskEdit1->text() + "    Até   "
                + MaskEdit2->text();
    t.medidor = "Medidor:  " + Label4->text();
    TF_Relmed1 printout(dados, t, this);
    kit::report::PreviewOptions p;
    p.caption = printout.QuickRep1.title;
    p.pdfFileName = printout.QuickRep1.title + " " + Label4->text() + " " + MaskEdit1->text().replace('/', '-')
                    + " a " + MaskEdit2->text().replace('/', '-');
    printout.QuickRep1.preview(p);
}

void TF_Relmed::BitBtn2Click() { close(); }

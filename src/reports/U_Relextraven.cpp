#include "reports/U_Relextraven.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "reports/Comissoes.h"
#include "reports/U_Pesqven.h"
#include "reports/U_Relextraven1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using kit::ui::named;

TF_Relextraven* F_Relextraven = nullptr;

TF_Relextraven::TF_Relextraven(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Relextraven");
    setCaption("Extrato de Comissão de Vendedor");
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
    QLayout* vendedor = row({field("Vendedor:", Edit1), SpeedButton1, grow(Label4)});
    kit::ui::layout::set(this, column({periodo, vendedor, buttons({BitBtn1, BitBtn2})}));

    using kit::ui::onClick;
    kit::ui::onExit(Edit1, this, &TF_Relextraven::Edit1Exit);
    onClick(SpeedButton1, this, &TF_Relextraven::SpeedButton1Click);
    onClick(BitBtn1, this, &TF_Relextraven::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Relextraven::BitBtn2Click);
}

TF_Relextraven::~TF_Relextraven()
{
    if (F_Relextraven == this) F_Relextraven = nullptr;
}

void TF_Relextraven::FormShow()
{
    centerOnScreen();
    MaskEdit2->setDate(kit::ui::today());
}

void TF_Relextraven::Edit1Exit()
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

void TF_Relextraven::SpeedButton1Click()
{
    OrigemPesqVen = "1";
    kit::ui::runModal<TF_Pesqven>(this, F_Pesqven);
}

void TF_Relextraven::recebeDaPesquisa(const QString& codigo, const QString& nome)
{
    Edit1->setText(codigo);
    Label4->setText(nome);
    Edit1->setFocus();
}

void TF_Relextraven::BitBtn1Click()
{
    reports::OpcoesExtrato o;
    o.de = MaskEdit1->date();
    o.ate = MaskEdit2->date();
    for (auto* campo : {MaskEdit1, MaskEdit2}) {
        if (!campo->date().isValid()) {
            campo->setFocus();
            data::recusa(kDataInvalidaRelextraven);
        }
    }
    o.codigo = Edit1->text().trimmed();
    data::Operacao op(IBTransaction1, {BitBtn1}, data::kErroGravacao);
    o.porPagamento = reports::parametroLigado(op.transacao(), "CM_VENDEDOR");
    const reports::ExtratoComissao e = reports::reuneExtrato(op.transacao(), o);
    op.conclui();

    TextosExtrato t;
    t.titulo = QStringLiteral("Extrato de Vendedor");
    t.periodo = "Extrato de Movimento do Período de:  " + MaskEdit1->text() + "    Até   " + MaskEdit2->text();
    t.nome = "Vendedor:  " + Label4->text();
    TF_Relextraven1 printout(e, t, this);
    kit::report::PreviewOptions p;
    p.caption = t.titulo;
    p.pdfFileName = t.titulo + " " + Label4->text() + " " + MaskEdit1->text().replace('/', '-') + " a " +
                    MaskEdit2->text().replace('/', '-');
    printout.QuickRep1.preview(p);
    BitBtn1->setEnabled(false);
}

void TF_Relextraven::BitBtn2Click() { close(); }

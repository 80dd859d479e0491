/*
 * Edits the discount and the architect percentage of a document and decides when its save button
 * is enabled. Typed values go into the shared doc_, the sales rules work on its totals, and mostra
 * copies the result back to the fields. Leaving the discount amount or the architect percentage
 * either settles the value or opens a password panel, whose own exit handler finishes the
 * decision. The owner supplies the save button, the next focus, the password lookup and the
 * commission forecast, and calls abre before the fields can be edited.
 */
#include "sales/PainelDesconto.h"

#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "sales/PainelSenha.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

namespace {

kit::ui::NumericEdit* numero(const QString& nome, QWidget* pai)
{
    auto* e = kit::ui::named<kit::ui::NumericEdit>(nome, pai);
    e->setFieldWidth(10);
    e->setDecimals(2);
    return e;
}

}  // namespace

PainelDesconto::PainelDesconto(Documento& doc, QWidget* parent) : QWidget(parent), doc_(doc)
{
    setObjectName("PainelDesconto");
    RealEdit10 = numero("RealEdit10", this);
    RealEdit9 = numero("RealEdit9", this);
    RealEdit13 = numero("RealEdit13", this);
    RealEdit11 = numero("RealEdit11", this);
    RealEdit8 = numero("RealEdit8", this);
    // These three are results of the calculation: they are neither typed into nor reached by Tab.
    for (kit::ui::NumericEdit* e : {RealEdit10, RealEdit11, RealEdit8}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    SpeedButton3 = kit::ui::named<QPushButton>("SpeedButton3", this, "$");
    SpeedButton3->setToolTip("Informar a Comissão do Arquiteto");
    Panel5 = kit::ui::named<QWidget>("Panel5", this);
    RealEdit16 = numero("RealEdit16", Panel5);
    Panel6 = new PainelSenha("Panel6", "Edit7", this);
    Panel19 = new PainelSenha("Panel19", "Edit29", this);
    Label40 = kit::ui::named<QLabel>("Label40", this, "R.T.=");
    Label39 = kit::ui::named<QLabel>("Label39", this);
    Label39->setVisible(false);
    // QLabel has no click signal, so eventFilter watches for the mouse release.
    Label40->installEventFilter(this);

    using namespace kit::ui::layout;
    set(Panel5, form({field("Comissão - Arquiteto (%)", RealEdit16)}));
    set(this, column({form({field("Total de Vendas:", RealEdit10), field("Desconto (%)", RealEdit9),
                            field("Valor do Desc.:", RealEdit13), field("Total Geral:", RealEdit11),
                            field("Comissão", RealEdit8)}),
                      row({SpeedButton3, Label40, Label39, stretch()}), Panel5, Panel6, Panel19}));
    Panel5->hide();

    kit::ui::onExit(RealEdit9, this, &PainelDesconto::RealEdit9Exit);
    kit::ui::onExit(RealEdit13, this, &PainelDesconto::RealEdit13Exit);
    // The exit has a connection helper; the entry is caught as a FocusIn event in eventFilter.
    RealEdit13->installEventFilter(this);
    kit::ui::onExit(RealEdit16, this, &PainelDesconto::RealEdit16Exit);
    kit::ui::onClick(SpeedButton3, this, &PainelDesconto::SpeedButton3Click);
    Panel6->aoSair = [this](const QString&) { Edit7Exit(); };
    Panel19->aoSair = [this](const QString&) { Edit29Exit(); };
    fecha();
    mostra();
}

bool PainelDesconto::eventFilter(QObject* o, QEvent* e)
{
    if (o == RealEdit13 && e->type() == QEvent::FocusIn) kit::ui::guard([this] { RealEdit13Enter(); });
    if (o == Label40 && e->type() == QEvent::MouseButtonRelease) kit::ui::guard([this] { Label40Click(); });
    return QWidget::eventFilter(o, e);
}

void PainelDesconto::mostra()
{
    // The fields are overwritten from doc_, so a typed value must be stored there before this runs
    // or it is lost.
    const Totais& t = doc_.totais;
    RealEdit10->setValue(t.totalVendas);
    RealEdit9->setValue(t.descontoPercentual);
    RealEdit13->setValue(t.desconto);
    RealEdit11->setValue(t.totalGeral);
    RealEdit8->setValue(t.comissao);
    RealEdit16->setValue(doc_.cabecalho.indComissaoArquiteto);
    Label39->setText(kit::text::formatFloat("#########,0.00", t.totalReserva));
}

void PainelDesconto::atualizaComissao()
{
    // Without a forecast function the commission already in the totals stands; with one, it
    // replaces what the discount rules set.
    if (comissaoPrevista) doc_.totais.comissao = comissaoPrevista();
    mostra();
}

void PainelDesconto::abre()
{
    for (QWidget* w : std::initializer_list<QWidget*>{RealEdit9, RealEdit13, SpeedButton3, RealEdit16})
        w->setEnabled(true);
}

void PainelDesconto::fecha()
{
    Panel6->fecha();
    Panel19->fecha();
    Panel5->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{RealEdit9, RealEdit13, SpeedButton3, RealEdit16})
        w->setEnabled(false);
}

void PainelDesconto::limpaArquiteto()
{
    doc_.cabecalho.arquiteto.clear();
    doc_.cabecalho.indComissaoArquiteto = 0;
    // Set here as well because outside an edit atualizaComissao, and with it mostra, does not run.
    RealEdit16->setValue(0);
    if (emEdicao()) atualizaComissao();
}

bool PainelDesconto::emEdicao() const { return doc_.estado.modo != Modo::Nenhum; }

void PainelDesconto::habilitaGravar(bool sim)
{
    if (gravar) gravar->setEnabled(sim);
}

Senha PainelDesconto::senha(const QString& texto) const
{
    // With no lookup supplied, a typed password counts as unknown, which brings an architect
    // percentage to 0.
    return consultaSenha ? consultaSenha(texto) : Senha::NaoLocalizada;
}

void PainelDesconto::RealEdit9Exit()
{
    doc_.totais.descontoPercentual = RealEdit9->value();
    // 10 % of a 2000.00 sale stores 200.00 as the discount; the bands are applied only when
    // RealEdit13, focused next, is left.
    descontoDoPercentual(doc_.totais);
    mostra();
    RealEdit13->setFocus();
}

// The save stays off while the amount is being typed, since the totals follow it only at
// RealEdit13Exit.
void PainelDesconto::RealEdit13Enter() { habilitaGravar(false); }

void PainelDesconto::RealEdit13Exit()
{
    // Leaving for the release's own password field decides nothing again.
    if (Panel6->isVisible()) return;
    const Modo m = doc_.estado.modo;
    const bool podeGravar = m == Modo::Novo || m == Modo::Alteracao;
    habilitaGravar(podeGravar);
    Totais& t = doc_.totais;
    t.desconto = RealEdit13->value();
    const SaidaDesconto s =
        saidaDoDescontoProdutos(t, comissaoBase, faixas, doc_.cabecalho.tipoVenda == kVendaAVista);
    atualizaComissao();
    if (s.pedeSenha) {
        // Turns off again what was enabled above: a discount awaiting a password must not be
        // saved.
        habilitaGravar(false);
        Panel6->pede();
    } else if (podeGravar && gravar) {
        gravar->setFocus();
    }
}

void PainelDesconto::Edit7Exit()
{
    const Senha s = senha(Panel6->campo->text());
    kit::ui::Prompts& p = kit::ui::prompts();
    if (s == Senha::NaoLocalizada) p.message(kUsuarioNaoLocalizado);
    // The question is put only to a non-master, as && stops before confirm otherwise.
    const bool continua = s == Senha::NaoMaster && p.confirm(kContinuaSemDesconto);
    const FimLiberacao fim = liberaDescontoProdutos(doc_.totais, comissaoBase, faixas, s, continua);
    // Closed before the focus moves: while Panel6 is visible RealEdit13Exit returns at once and
    // would not judge a changed amount.
    Panel6->fecha();
    habilitaGravar(fim != FimLiberacao::Pendente);
    atualizaComissao();
    if (fim == FimLiberacao::Pendente) RealEdit13->setFocus();
    else if (gravar && gravar->isEnabled()) gravar->setFocus();
}

void PainelDesconto::SpeedButton3Click()
{
    if (doc_.cabecalho.arquiteto.trimmed().isEmpty()) return kit::ui::prompts().message(kInformeArquiteto);
    Panel5->show();
    RealEdit16->setFocus();
}

void PainelDesconto::fechaArquiteto()
{
    Panel19->fecha();
    Panel5->hide();
    if (proximoFoco) proximoFoco->setFocus();
}

void PainelDesconto::RealEdit16Exit()
{
    // Moving into Panel19's password field also leaves RealEdit16; Edit29Exit handles the rate
    // from there.
    if (Panel19->isVisible()) return;
    const double taxa = RealEdit16->value();
    switch (saidaDoArquiteto(doc_.estado.modo, taxa, limiteArquiteto, reservaForaDoTotal)) {
    case SaidaArquiteto::Nada:
        return;
    case SaidaArquiteto::Recusada:
        kit::ui::prompts().message(kIndiceArquitetoInvalido);
        RealEdit16->setFocus();
        return;
    case SaidaArquiteto::PedeSenha:
        // Stored before the password is known because Edit29Exit takes the rate from the header,
        // not from the field.
        doc_.cabecalho.indComissaoArquiteto = taxa;
        Panel19->pede();
        return;
    case SaidaArquiteto::Aceita:
        doc_.cabecalho.indComissaoArquiteto = taxa;
        atualizaComissao();
        fechaArquiteto();
        return;
    }
}

void PainelDesconto::Edit29Exit()
{
    const Senha s = senha(Panel19->campo->text());
    kit::ui::Prompts& p = kit::ui::prompts();
    if (s == Senha::NaoLocalizada) p.message(kUsuarioNaoLocalizado);
    const bool continua = s == Senha::NaoMaster && p.confirm(kIndiceNaoAutorizado);
    const FimArquiteto fim = liberaArquiteto(doc_.cabecalho.indComissaoArquiteto, s, continua);
    doc_.cabecalho.indComissaoArquiteto = fim.percentual;
    atualizaComissao();
    // Only a non-master who declines index 0 keeps the panels open: a rate of 8 stays 8 and the
    // password is asked again. A master keeps 8; an unknown password gives 0.
    if (fim.fechaPaineis)
        fechaArquiteto();
    else
        Panel19->pede();
}

void PainelDesconto::Label40Click() { Label39->setVisible(!Label39->isVisible()); }

}  // namespace sales

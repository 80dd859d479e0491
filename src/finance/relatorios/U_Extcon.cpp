/*
 * Runs the dialog that prints the account or cash-book statement or the daily cash flow, and opens
 * the financial situation. Showing the form puts today in both dates and loads the account list.
 * Printing turns the controls into options, gathers the figures in an operation on IBTransaction1,
 * keeps them in the extrato or fluxo member, and previews a report built from them. The account
 * list uses the same transaction, and closing the form rolls it back if it is still active.
 */
#include "finance/relatorios/U_Extcon.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "finance/contas/Listas.h"
#include "finance/relatorios/U_Extcon1.h"
#include "finance/relatorios/U_Relfluxo.h"
#include "finance/relatorios/U_Situacao.h"
#include "kit/report/Preview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

using kit::ui::named;

TF_Extcon* F_Extcon = nullptr;

TF_Extcon::TF_Extcon(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Extrato de Conta Corrente"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Contas});
    Qy_Contas.setSql(QStringLiteral("Select * from CONTAS Order By CONTA"));

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    auto* gb_Periodo = new QGroupBox(QStringLiteral("Período"), this);
    ck_CaixaGeral = named<QCheckBox>("ck_CaixaGeral", this, "Caixa Geral");
    ck_CaixaGeral->setChecked(true);
    ck_ChequePre = named<QCheckBox>("ck_ChequePre", this, "Considerar Ch. Pré");
    ck_Fluxo = named<QCheckBox>("ck_Fluxo", this, "Fluxo de Caixa");
    cb_Conta = named<QComboBox>("cb_Conta", this);
    // Set by hand to match the ticked "Caixa Geral": the click handler that normally keeps the two
    // in step is connected only further down.
    cb_Conta->setEnabled(false);
    auto* gb_Conta = new QGroupBox(QStringLiteral(" Conta "), this);
    Gauge1 = named<kit::ui::GaugeBar>("Gauge1", this);
    Gauge1->hide();
    bt_Imprimir = named<QPushButton>("bt_Imprimir", this, "&Imprimir");
    bt_Situacao = named<QPushButton>("bt_Situacao", this, "&Situação");
    bt_Sair = named<QPushButton>("bt_Sair", this, "&Sair");
    // An auto-default button in a dialog is pressed by Enter, and Enter serves here to move
    // between the fields.
    for (QPushButton* b : {bt_Imprimir, bt_Situacao, bt_Sair}) b->setAutoDefault(false);

    using namespace kit::ui::layout;
    gb_Periodo->setLayout(row({field("De", MaskEdit1), field("Até", MaskEdit2)}));
    gb_Conta->setLayout(row({grow(cb_Conta)}));
    set(this, column({
                  gb_Periodo,
                  row({ck_CaixaGeral, ck_ChequePre, ck_Fluxo, stretch()}),
                  gb_Conta,
                  Gauge1,
                  buttons({bt_Imprimir, bt_Situacao, bt_Sair}),
              }));
    resize(460, 230);
    setKeyPreviewMoves(KeyMoves::EnterDownUp);

    kit::ui::onClick(bt_Imprimir, this, &TF_Extcon::bt_ImprimirClick);
    kit::ui::onClick(bt_Situacao, this, &TF_Extcon::bt_SituacaoClick);
    kit::ui::onClick(bt_Sair, this, &TF_Extcon::bt_SairClick);
    kit::ui::onClick(ck_CaixaGeral, this, &TF_Extcon::ck_CaixaGeralClick);
    // QComboBox::activated comes only from a choice by the user, so filling the list or setting
    // its index from code leaves conta_ as it is.
    connect(cb_Conta, &QComboBox::activated, this, [this] { kit::ui::guard([this] { cb_ContaChange(); }); });
}

TF_Extcon::~TF_Extcon()
{
    // The global pointer may already stand for another instance, which must not be cleared here.
    if (F_Extcon == this) F_Extcon = nullptr;
}

void TF_Extcon::FormShow()
{
    MaskEdit1->setDate(kit::ui::today());
    MaskEdit2->setDate(kit::ui::today());
    listas::preencheContas(Qy_Contas, cb_Conta);
    // Taken from the first item whatever the list displays; with no accounts at all conta_ is
    // empty.
    conta_ = cb_Conta->count() > 0 ? cb_Conta->itemData(0).toString() : QString();
    bt_Situacao->setEnabled(rights::PosicaoLiberada(extcon::kPosicaoSituacao));
}

void TF_Extcon::FormClose()
{
    Qy_Contas.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void TF_Extcon::ck_CaixaGeralClick()
{
    const bool geral = ck_CaixaGeral->isChecked();
    // Clearing the shown choice does not clear conta_, so unticking the box again goes on with the
    // account used before.
    if (geral) cb_Conta->setCurrentIndex(-1);
    cb_Conta->setEnabled(!geral);
}

void TF_Extcon::cb_ContaChange()
{
    if (cb_Conta->currentIndex() >= 0) conta_ = cb_Conta->currentData().toString();
}

QString TF_Extcon::textoDaConta() const { return cb_Conta->currentIndex() >= 0 ? cb_Conta->currentText() : QString(); }

extrato::Opcoes TF_Extcon::opcoes() const
{
    extrato::Opcoes o;
    o.caixaGeral = ck_CaixaGeral->isChecked();
    o.conta = conta_;
    o.chequesPre = ck_ChequePre->isChecked();
    // The position counts from 1 and mid() from 0, so position 28 reads index 27. A shorter
    // parameter yields an empty string, which is not "V", and the option is off.
    o.saldosPeloCaixa = data::sessao().parametro("CONTROLE").mid(extcon::kPosicaoControleSaldos - 1, 1) == QLatin1String("V");
    return o;
}

void TF_Extcon::bt_ImprimirClick()
{
    // Read before anything is disabled, so an exception from the dates leaves the buttons as they
    // were.
    const relatorio::Periodo p = extrato::periodo(MaskEdit1, MaskEdit2);
    extrato::Opcoes o = opcoes();
    o.de = p.de;
    o.ate = p.ate;
    // Both buttons come back when the print ends, however it ends;
    // "&Situação" only for a user who holds its right.
    struct Reativa {
        TF_Extcon* f;
        // The guard is declared before either operation and so destroyed after it: the buttons
        // come back once the operation is over.
        ~Reativa()
        {
            f->bt_Imprimir->setEnabled(true);
            f->bt_Situacao->setEnabled(rights::PosicaoLiberada(extcon::kPosicaoSituacao));
            f->Gauge1->hide();
        }
    } reativa{this};
    // Off for the whole run, preview included, because a second print would work on the same
    // transaction and the same extrato and fluxo members.
    bt_Imprimir->setEnabled(false);
    bt_Situacao->setEnabled(false);
    const int usuario = data::sessao().copia;
    relatorio::Progresso progresso(Gauge1);
    if (ck_Fluxo->isChecked()) {
        {
            // The cash flow report takes its data from fluxo and gets no transaction, so this
            // operation is concluded before the preview opens.
            data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
            fluxo = extrato::reuneFluxo(op.transacao(), o.de, o.ate);
            extrato::gravaFluxo(op.transacao(), usuario, fluxo);
            op.conclui();
        }
        TF_Relfluxo relatorio(fluxo, p, this);
        relatorio.QuickRep1.preview();
        return;
    }
    // The printout reads the cash-book rows as it lays its pages out (also
    // again while its preview is open): the operation lasts as long.
    data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
    // The gauge appears only for the whole cash book with balances taken from it; the guard hides
    // it again.
    if (o.saldosPeloCaixa && o.caixaGeral) Gauge1->show();
    extrato = extrato::reuneExtrato(op.transacao(), o, &progresso);
    if (o.caixaGeral) extrato::gravaContas(op.transacao(), usuario, extrato.contas);
    TF_Extcon1 relatorio(op.transacao(), extrato, o, textoDaConta(), this);
    relatorio.QuickRep1.preview();
    // Reached only when the preview has returned without an exception.
    op.conclui();
}

void TF_Extcon::bt_SituacaoClick()
{
    // The right is tested again here, as the handler can be called without going through the
    // button.
    if (!rights::PosicaoLiberada(extcon::kPosicaoSituacao)) return kit::ui::prompts().message(rights::kNaoAutorizado);
    const relatorio::Periodo p = extrato::periodo(MaskEdit1, MaskEdit2);
    kit::ui::runModal<TF_Situacao>(this, F_Situacao, p);
}

void TF_Extcon::bt_SairClick() { close(); }

/*
 * Runs the receivables window: it builds the controls, keeps a searchable client list in the grid,
 * and serves two separate requests. "Processar" reads only the two dates and fills the totals
 * panel, once for the period and once for everything. "Imprimir" adds the radio buttons and the
 * client under the grid's cursor, gathers the data and previews the report. The client list and
 * both requests share IBTransaction1, which closing the window rolls back if it is still active.
 */
#include "finance/receber/U_Ctarec.h"

#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "finance/relatorios/Extrato.h"
#include "finance/receber/U_Ctarec1.h"
#include "forms/Pesquisa.h"
#include "kit/report/Preview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;

TF_Ctarec* F_Ctarec = nullptr;

TF_Ctarec::TF_Ctarec(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Relatório de Contas a Receber e Recebidas"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Clientes});

    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    auto* gb_Periodo = new QGroupBox(QStringLiteral(" Período "), this);
    rb_Vencimento = named<QRadioButton>("rb_Vencimento", this, "Vencimento");
    rb_Lancamento = named<QRadioButton>("rb_Lancamento", this, "Lançamento");
    rb_Pagamento = named<QRadioButton>("rb_Pagamento", this, "Pagamento");
    auto* gb_Base = new QGroupBox(QStringLiteral("Definição do Período Por Data De:"), this);
    rb_Vencimento->setChecked(true);
    rb_AReceber = named<QRadioButton>("rb_AReceber", this, "A Receber");
    rb_Recebidas = named<QRadioButton>("rb_Recebidas", this, "Recebidas");
    rb_Todas = named<QRadioButton>("rb_Todas", this, "Todas");
    auto* gb_Condicao = new QGroupBox(QStringLiteral("Condição"), this);
    rb_AReceber->setChecked(true);
    rb_OrdVencimento = named<QRadioButton>("rb_OrdVencimento", this, "Data de Vencimento");
    rb_OrdLancamento = named<QRadioButton>("rb_OrdLancamento", this, "Data de Lançamento");
    auto* gb_Ordem = new QGroupBox(QStringLiteral("Ordenar Por:"), this);
    rb_OrdVencimento->setChecked(true);
    ck_Cliente = named<QCheckBox>("ck_Cliente", this, "Por Cliente");
    ed_Cliente = named<QLineEdit>("ed_Cliente", this);
    ed_Cliente->setEnabled(false);
    Ds_Clientes = new kit::ui::DataSource(this, &Qy_Clientes);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(Ds_Clientes);
    DBGrid1->setColumns({{"CLI_NOME", "NOME"}});
    pn_Receber = new situacao::Painel(QStringLiteral("Totais"), situacao::figurasReceber(), this);
    pn_Receber->setObjectName("pn_Receber");
    bt_Processar = named<QPushButton>("bt_Processar", this, "Processar");
    bt_Imprimir = named<QPushButton>("bt_Imprimir", this, "&Imprimir");
    bt_Sair = named<QPushButton>("bt_Sair", this, "&Sair");
    // Enter moves between the controls here (setKeyPreviewMoves below); an auto-default button in
    // a dialog would take it as a click.
    for (QPushButton* b : {bt_Processar, bt_Imprimir, bt_Sair}) b->setAutoDefault(false);

    using namespace kit::ui::layout;
    gb_Periodo->setLayout(row({field("De:", MaskEdit1), field("Até", MaskEdit2)}));
    // Each layout makes its box the parent of its radio buttons. Qt lets radio buttons exclude
    // each other only under the same parent, so date kind, state and order can be chosen
    // independently.
    gb_Base->setLayout(row({rb_Vencimento, rb_Lancamento, rb_Pagamento}));
    gb_Condicao->setLayout(row({rb_AReceber, rb_Recebidas, rb_Todas}));
    gb_Ordem->setLayout(row({rb_OrdVencimento, rb_OrdLancamento}));
    set(this, column({
                  row({gb_Periodo, gb_Base}),
                  row({gb_Condicao, gb_Ordem}),
                  row({ck_Cliente, grow(ed_Cliente)}),
                  grow(DBGrid1),
                  pn_Receber,
                  buttons({bt_Processar, bt_Imprimir, bt_Sair}),
              }));
    resize(720, 640);
    setKeyPreviewMoves(KeyMoves::EnterDownUp);

    kit::ui::onClick(bt_Processar, this, &TF_Ctarec::bt_ProcessarClick);
    kit::ui::onClick(bt_Imprimir, this, &TF_Ctarec::bt_ImprimirClick);
    kit::ui::onClick(bt_Sair, this, &TF_Ctarec::bt_SairClick);
    for (QRadioButton* rb : {rb_Vencimento, rb_Lancamento, rb_Pagamento}) kit::ui::onClick(rb, this, &TF_Ctarec::rb_BaseClick);
    kit::ui::onClick(ck_Cliente, this, &TF_Ctarec::ck_ClienteClick);
    kit::ui::onChange(ed_Cliente, this, &TF_Ctarec::ed_ClienteChange);
    // Leaving "Até" goes on to "Processar".
    kit::ui::onExit(MaskEdit2, this, [this] { bt_Processar->setFocus(); });
}

TF_Ctarec::~TF_Ctarec()
{
    // The query and the transaction are members and die before the child widgets, which Qt deletes
    // later in the base destructor. Unhooking grid and source here keeps them from reaching a
    // query that no longer exists.
    DBGrid1->setDataSource(nullptr);
    Ds_Clientes->setDataSet(nullptr);
    // Cleared only when it points to this window, so destroying another instance leaves the
    // pointer alone.
    if (F_Ctarec == this) F_Ctarec = nullptr;
}

// An empty search lists all the clients.
void TF_Ctarec::FormShow() { listaClientes({}); }

void TF_Ctarec::FormClose()
{
    // The query is closed before the transaction it reads in is ended.
    Qy_Clientes.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// Reruns the client query for a search text. The query is closed first because its statement
// changes between the two forms, with and without the :N parameter.
void TF_Ctarec::listaClientes(const QString& texto)
{
    Qy_Clientes.close();
    if (texto.isEmpty()) {
        Qy_Clientes.setSql(QStringLiteral("SELECT * FROM CLIENTES ORDER BY CLI_NOME"));
    } else {
        Qy_Clientes.setSql(QStringLiteral("SELECT * FROM CLIENTES WHERE UPPER(Cli_Nome) LIKE :N Order By CLI_NOME"));
        // Matches anywhere in the name, with both sides in capitals: "sil" is bound as "%SIL%" and
        // finds "Da Silva".
        Qy_Clientes.setParam("N", QStringLiteral("%") + texto.toUpper() + QStringLiteral("%"));
    }
    Qy_Clientes.open();
}

void TF_Ctarec::ed_ClienteChange()
{
    listaClientes(ed_Cliente->text());
    // The list stays empty after the message, and opcoes() then gives no client.
    if (Qy_Clientes.isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

void TF_Ctarec::rb_BaseClick()
{
    // Payment dates belong to received instalments only.
    const bool pagamento = rb_Pagamento->isChecked();
    // "Recebidas" is chosen before the other two are disabled, so the chosen state is never a
    // disabled one. Going back to another date kind enables them again but leaves "Recebidas"
    // chosen.
    if (pagamento) rb_Recebidas->setChecked(true);
    rb_AReceber->setEnabled(!pagamento);
    rb_Todas->setEnabled(!pagamento);
}

void TF_Ctarec::ck_ClienteClick()
{
    const bool sim = ck_Cliente->isChecked();
    // Without the option the search text is dropped, and opcoes() ignores the grid's row.
    if (!sim) ed_Cliente->clear();
    ed_Cliente->setEnabled(sim);
}

receber::Opcoes TF_Ctarec::opcoes()
{
    receber::Opcoes o;
    // "Vencimento" is the fallback when neither of the other two is checked; state and order below
    // fall back to "A Receber" and due date in the same way.
    o.base = rb_Lancamento->isChecked()   ? receber::Base::Lancamento
             : rb_Pagamento->isChecked() ? receber::Base::Pagamento
                                         : receber::Base::Vencimento;
    o.condicao = rb_Recebidas->isChecked() ? receber::Condicao::Recebidas
                 : rb_Todas->isChecked()   ? receber::Condicao::Todas
                                           : receber::Condicao::AReceber;
    o.ordem = rb_OrdLancamento->isChecked() ? receber::Ordem::Lancamento : receber::Ordem::Vencimento;
    // The client is the grid's current row, not the text typed: after a search that leaves three
    // names, the one under the cursor counts. With the list closed or empty the client stays
    // unset, which bt_ImprimirClick refuses.
    if (ck_Cliente->isChecked() && Qy_Clientes.active() && !Qy_Clientes.isEmpty())
        o.cliente = Qy_Clientes.fieldByName("CLI_NUMERO").asInteger();
    return o;
}

void TF_Ctarec::bt_ProcessarClick()
{
    // The date kind, state, order and client do not affect these totals: opcoes() is not called
    // here.
    const relatorio::Periodo p = extrato::periodo(MaskEdit1, MaskEdit2);
    // Old figures go first, so a request that fails midway does not leave them looking like its
    // result.
    pn_Receber->zera();
    const situacao::Progresso progresso = situacao::progressoDe({pn_Receber});
    {
        data::Operacao op(IBTransaction1, {bt_Processar, bt_Imprimir});
        // Read once and used for both calculations, so that the period and the overall figures
        // carry the same interest rate.
        const double taxa = situacao::taxaDeJuros(op.transacao());
        periodo = situacao::receber(op.transacao(), p, kit::ui::today(), taxa, &progresso);
        // No period: all the receivables, for comparison with those of the period.
        geral = situacao::receber(op.transacao(), std::nullopt, kit::ui::today(), taxa, &progresso);
        op.conclui();
    }
    // Shown after the block has ended the operation; the figures are already held in the members.
    pn_Receber->mostra(situacao::valoresReceber(periodo, geral, true));
}

void TF_Ctarec::bt_ImprimirClick()
{
    const relatorio::Periodo p = extrato::periodo(MaskEdit1, MaskEdit2);
    receber::Opcoes o = opcoes();
    // opcoes() leaves the dates out; they come from the period read above.
    o.de = p.de;
    o.ate = p.ate;
    // Refused before the operation starts: a ticked option with no client would otherwise print
    // the receivables of every client.
    if (ck_Cliente->isChecked() && !o.cliente) data::recusa(ctarec::kEscolhaCliente);
    // The printout reads the receivables as it lays its pages out (also
    // again while its preview is open): the operation lasts as long.
    data::Operacao op(IBTransaction1, {bt_Processar, bt_Imprimir, bt_Sair}, data::kErroGravacao);
    dados = receber::reune(op.transacao(), o);
    // Called for an empty result too, as the count is tested only afterwards.
    receber::grava(op.transacao(), data::sessao().copia, dados);
    if (dados.quantas == 0) {
        // Concluded before the message, so that the work does not stay open until the user
        // answers.
        op.conclui();
        return kit::ui::prompts().message(receber::kSemDados);
    }
    // Declared after op, so it is destroyed first, even when an error leaves the function: the
    // report never outlives the operation whose transaction it reads.
    TF_Ctarec1 relatorio(op.transacao(), dados, o, this);
    relatorio.QuickRep1.preview();
    op.conclui();
}

void TF_Ctarec::bt_SairClick() { close(); }

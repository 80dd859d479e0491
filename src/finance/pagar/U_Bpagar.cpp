/*
 * Drives the window that pays bills: it lists the titles of CONTASP by period, document, history
 * or supplier, pays one title or a marked group, reverses payments and marks third-party cheques
 * to pay with. The current row of Qy_Contasp is the title the single-payment handlers act on.
 * Writes run inside a data::Operacao on IBTransaction1, mostly through pagamentos, and the lists
 * are read again afterwards. marcados_ and chequesMarcados_ remember which marks in the database
 * belong to this window, so FormClose can give them back. valorPgto_ remembers where the amount in
 * RealEdit1 came from, so a reread can refresh it without losing what the user typed.
 */
#include "finance/pagar/U_Bpagar.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Exclusao.h"
#include "data/Janelas.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "finance/contas/Lancamentos.h"
#include "finance/contas/Listas.h"
#include "finance/pagar/Pagamentos.h"
#include "finance/pagar/Titulos.h"
#include "finance/pagar/U_Rbpagar.h"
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

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;

TF_Bpagar* F_Bpagar = nullptr;

namespace {

// A search list read whole with at most this many titles (some pages of
// the grid) is narrowed in memory as the person types on.
constexpr int kEstreitaAte = 200;

// Told in two cases: the list shows an X that is not in marcados_, or the marking statement
// touched no row and the title turns out to have no payment.
const QString kMarcadoEmOutra = QStringLiteral("Este título está marcado em outra estação.");

QString naoEData(const QString& texto) { return QStringLiteral("'%1' não é uma data válida").arg(texto); }

// A mark for a payment of several titles (CONTASP.BX) or for a cheque passed
// on (CHEQUES.PRED), set or taken back on row `codigo`, waiting a moment while
// another workstation's payment holds the row; returns the rows touched (0:
// changed meanwhile, or gone).
int marca(kit::db::Transaction& tr, const QString& sql, qint64 codigo, bool cheque)
{
    // Both branches run the statement they are given with the row's key as C; only the messages
    // differ. The WHERE clause written by the caller decides whether a row is touched, so that is
    // where the conditions on the present mark belong.
    if (cheque)
        return data::escreve(tr, sql, {{"C", codigo}}, QStringLiteral("O cheque %1 está sendo alterado em outra estação.").arg(codigo),
                             QStringLiteral("Este cheque foi excluído em outra estação. Nada foi gravado."));
    return data::escreve(tr, sql, {{"C", codigo}}, QStringLiteral("O título %1 está sendo alterado em outra estação.").arg(codigo),
                         titulos::kTituloExcluido);
}

}  // namespace

// Builds the controls, lays them out and connects the handlers. The lists are not opened here but
// in FormShow, which is also where titulo_ is used, and then only in mode "1".
TF_Bpagar::TF_Bpagar(QWidget* owner, std::optional<TituloDoLancamento> titulo)
    : kit::ui::Form(owner), titulo_(std::move(titulo))
{
    setCaption(QStringLiteral("Baixa de Contas a Pagar"));
    // The four queries are tied to the same transaction that the data::Operacao blocks below are
    // given, and the handlers close and open their list again after a write.
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Contasp, &Qy_Contas, &Qy_Cheques, &Qy_Amostra});
    Qy_Contas.setSql(QStringLiteral("Select * from CONTAS Order By CONTA"));

    rb_Periodo = named<QRadioButton>("rb_Periodo", this, "Período de Vencimento");
    rb_Documento = named<QRadioButton>("rb_Documento", this, "Número de Documento");
    rb_Historico = named<QRadioButton>("rb_Historico", this, "Histórico do Documento");
    rb_Fornecedor = named<QRadioButton>("rb_Fornecedor", this, "Fornecedor");
    auto* gb_Selecao = new QGroupBox(QStringLiteral("Selecionar Por:"), this);
    rb_Periodo->setChecked(true);
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    MaskEdit3 = named<kit::ui::MaskDateEdit>("MaskEdit3", this);
    RealEdit1 = named<kit::ui::NumericEdit>("RealEdit1", this);
    RealEdit1->setFieldWidth(12);
    RealEdit1->setDecimals(2);
    cb_Conta = named<QComboBox>("cb_Conta", this);
    ed_Cheque = named<QLineEdit>("ed_Cheque", this);
    ed_Cheque->setMaxLength(10);
    rb_Aberto = named<QRadioButton>("rb_Aberto", this, "Em Aberto");
    rb_Baixados = named<QRadioButton>("rb_Baixados", this, "Baixados");
    rb_Todos = named<QRadioButton>("rb_Todos", this, "Todos");
    auto* gb_Situacao = new QGroupBox(this);
    rb_Aberto->setChecked(true);
    DBNavigator1 = named<kit::ui::DBNavigator>("DBNavigator1", this);
    ed_Documento = named<QLineEdit>("ed_Documento", this);
    lb_Historico = named<QLabel>("lb_Historico", this, "Histórico:");
    ed_Historico = named<QLineEdit>("ed_Historico", this);
    // Both search boxes start disabled; the radio button of each search enables its own box and
    // disables the other.
    ed_Documento->setEnabled(false);
    ed_Historico->setEnabled(false);
    ck_Varios = named<QCheckBox>("ck_Varios", this, "Baixar Varios Titulos");
    RealEdit2 = named<kit::ui::NumericEdit>("RealEdit2", this);
    RealEdit2->setFieldWidth(12);
    RealEdit2->setDecimals(2);
    // The total is worked out from the marked titles, so the box takes neither typing nor focus.
    RealEdit2->setReadOnly(true);
    RealEdit2->setFocusPolicy(Qt::NoFocus);
    bt_Varios = named<QPushButton>("bt_Varios", this, "Baixar Vários Títulos (marcados)");
    bt_Confirma = named<QPushButton>("bt_Confirma", this, "Confirma");
    bt_Imprimir = named<QPushButton>("bt_Imprimir", this, "Imprimir");
    bt_Sair = named<QPushButton>("bt_Sair", this, "Sair");
    bt_Estorno = named<QPushButton>("bt_Estorno", this, "Estorno");
    pn_Estorno = new QGroupBox(this);
    pn_Estorno->setObjectName("pn_Estorno");
    RealEdit3 = named<kit::ui::NumericEdit>("RealEdit3", this);
    RealEdit3->setFieldWidth(12);
    RealEdit3->setDecimals(2);
    bt_ConfEstorno = named<QPushButton>("bt_ConfEstorno", this, "Confirma");
    bt_SairEstorno = named<QPushButton>("bt_SairEstorno", this, "Sair");
    // In a Qt dialog, Enter can press an autoDefault button. Here Enter moves from field to field
    // (KeyMoves::Enter below), and some of these buttons write payments.
    for (QPushButton* b : {bt_Varios, bt_Confirma, bt_Imprimir, bt_Sair, bt_Estorno, bt_ConfEstorno, bt_SairEstorno})
        b->setAutoDefault(false);
    // These three wait for a selection: ck_VariosClick enables bt_Varios, ajustaConfirma enables
    // bt_Confirma and moveuNaLista enables bt_Estorno.
    bt_Varios->setEnabled(false);
    bt_Confirma->setEnabled(false);
    bt_Estorno->setEnabled(false);

    ck_Cheques = named<QCheckBox>("ck_Cheques", this, "Usar cheques de terceiros para pagamento");
    pn_Cheques = new QGroupBox(this);
    pn_Cheques->setObjectName("pn_Cheques");
    MaskEdit4 = named<kit::ui::MaskDateEdit>("MaskEdit4", this);
    MaskEdit5 = named<kit::ui::MaskDateEdit>("MaskEdit5", this);
    Ds_Cheques = new kit::ui::DataSource(this, &Qy_Cheques);
    DBGrid2 = named<kit::ui::DBGrid>("DBGrid2", this);
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    DBGrid2->setDataSource(Ds_Cheques);
    // PRED means different things in the two tables. In CHEQUES it carries the mark: null while
    // the cheque is free, "X" once it is marked. In CONTASP it is the due date, and the mark is
    // kept in BX.
    kit::ui::GridColumn marcaCheque("PRED", "PRED"), valorCheque("VALOR", "VALOR");
    marcaCheque.color = Qt::red;
    marcaCheque.bold = true;
    valorCheque.displayFormat = QStringLiteral("#########,0.00");
    DBGrid2->setColumns({marcaCheque, {"EMITENTE"}, {"DOCUMENTO"}, {"DTVEN"}, valorCheque, {"BANCO"}, {"AGENCIA"},
                         {"CONTA"}, {"DATA"}, {"DESTINO"}, {"PEDIDO"}});
    RealEdit4 = named<kit::ui::NumericEdit>("RealEdit4", this);
    RealEdit5 = named<kit::ui::NumericEdit>("RealEdit5", this);
    for (kit::ui::NumericEdit* e : {RealEdit4, RealEdit5}) {
        e->setFieldWidth(12);
        e->setDecimals(2);
        e->setReadOnly(true);
    }
    bt_Fechar = named<QPushButton>("bt_Fechar", this, "&Fechar");
    ck_ChequePre = named<QCheckBox>("ck_ChequePre", this, "Cheque Pré:");
    ed_NumChequePre = named<QLineEdit>("ed_NumChequePre", this);
    ed_NumChequePre->setMaxLength(10);
    MaskEdit6 = named<kit::ui::MaskDateEdit>("MaskEdit6", this);
    RealEdit6 = named<kit::ui::NumericEdit>("RealEdit6", this);
    RealEdit6->setFieldWidth(12);
    RealEdit6->setDecimals(2);
    RealEdit6->setMinimumWidth(kit::ui::leastSizeFor(*RealEdit6, QStringLiteral("999.999,99")).width());
    bt_OK = named<QPushButton>("bt_OK", this, "OK");
    for (QPushButton* b : {bt_Fechar, bt_OK}) b->setAutoDefault(false);
    ck_ChequePre->setEnabled(false);

    Ds_Contasp = new kit::ui::DataSource(this, &Qy_Contasp);
    DBNavigator1->setDataSource(Ds_Contasp);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(Ds_Contasp);
    kit::ui::GridColumn marca("BX", "BX"), valor("DEBIT", "VALOR"), pago("CREDI", "VL. PAGO");
    marca.color = Qt::red;
    marca.bold = true;
    valor.displayFormat = pago.displayFormat = QStringLiteral("#########,0.00");
    DBGrid1->setColumns({marca, {"PRED", "VENCIMENTO"}, {"NUMD", "DOC."}, {"NOMFOR", "FORNECEDOR"}, valor, pago,
                         {"DTPAG", "DT PGTO"}, {"HIST1", "HISTÓRICO"}, {"DTLAN", "DATA"}});
    act_Altlanc = new QAction(QStringLiteral("Ultimos Lançamentos"), this);
    act_Disponibilidade = new QAction(QStringLiteral("Disponibilidades"), this);
    act_Extcon = new QAction(QStringLiteral("Extratos de Contas/Caixa"), this);
    // With this policy Qt builds the context menu from the actions added to the window, so no menu
    // object is needed.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addActions({act_Altlanc, act_Disponibilidade, act_Extcon});

    using namespace kit::ui::layout;
    // Setting the layout makes the radio buttons children of their group box. Qt keeps radio
    // buttons exclusive among siblings, so the search choice and the state choice stay independent
    // of each other.
    gb_Selecao->setLayout(column({rb_Periodo, rb_Documento, rb_Historico, rb_Fornecedor}));
    gb_Situacao->setLayout(column({rb_Aberto, rb_Baixados, rb_Todos}));
    pn_Estorno->setLayout(row({field("Vlr. Estorno:", RealEdit3), bt_ConfEstorno, bt_SairEstorno}));
    pn_Estorno->hide();
    pn_Cheques->setLayout(column({row({field("Período:", MaskEdit4), field("Até", MaskEdit5), stretch()}), grow(DBGrid2),
                                  row({field("Valor dos Cheques Marcados", RealEdit4), field("Diferença:", RealEdit5),
                                       stretch(), bt_Fechar})}));
    pn_Cheques->hide();
    set(this, column({
                  row({gb_Selecao,
                       form({field("Período:", MaskEdit1), field("Até", MaskEdit2), field("Dt. Pgto:", MaskEdit3),
                             field("Vlr. Pgto:", RealEdit1)}),
                       form({field("Conta Nº", cb_Conta), field("N. Ch.", ed_Cheque), field("Nº Doc.:", ed_Documento),
                             field(lb_Historico, ed_Historico)}),
                       gb_Situacao}),
                  row({DBNavigator1, ck_Varios, field("Total a Baixar", RealEdit2), bt_Varios, stretch()}),
                  grow(DBGrid1),
                  pn_Estorno,
                  row({ck_Cheques, stretch(), ck_ChequePre, field("Nº do Cheque:", ed_NumChequePre),
                       field("Vencimento:", MaskEdit6), field("Valor:", RealEdit6), bt_OK}),
                  pn_Cheques,
                  buttons({bt_Estorno, bt_Confirma, bt_Imprimir, bt_Sair}),
              }));
    resize(900, 600);
    QWidget* ordem[] = {MaskEdit1, MaskEdit2, MaskEdit3, RealEdit1, cb_Conta, ed_Cheque, bt_Confirma};
    // setTabOrder links two widgets at a time, so the chain is built in pairs: MaskEdit1 to
    // MaskEdit2, MaskEdit2 to MaskEdit3, and on to bt_Confirma.
    for (size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onClick(bt_Confirma, this, &TF_Bpagar::bt_ConfirmaClick);
    kit::ui::onClick(bt_Estorno, this, &TF_Bpagar::bt_EstornoClick);
    kit::ui::onClick(bt_ConfEstorno, this, &TF_Bpagar::bt_ConfEstornoClick);
    kit::ui::onClick(bt_SairEstorno, this, &TF_Bpagar::bt_SairEstornoClick);
    kit::ui::onClick(bt_Varios, this, &TF_Bpagar::bt_VariosClick);
    kit::ui::onClick(ck_Varios, this, &TF_Bpagar::ck_VariosClick);
    kit::ui::onClick(bt_Imprimir, this, &TF_Bpagar::bt_ImprimirClick);
    kit::ui::onClick(ck_Cheques, this, &TF_Bpagar::ck_ChequesClick);
    kit::ui::onClick(bt_Fechar, this, &TF_Bpagar::bt_FecharClick);
    kit::ui::onClick(ck_ChequePre, this, &TF_Bpagar::ck_ChequePreClick);
    kit::ui::onClick(bt_OK, this, &TF_Bpagar::bt_OKClick);
    kit::ui::onExit(MaskEdit5, this, &TF_Bpagar::MaskEdit5Exit);
    DBGrid2->onDblClick = [this] { kit::ui::guard([this] { DBGrid2DblClick(); }); };
    kit::ui::onClick(bt_Sair, this, &TF_Bpagar::bt_SairClick);
    for (QRadioButton* rb : {rb_Aberto, rb_Baixados, rb_Todos}) kit::ui::onClick(rb, this, &TF_Bpagar::situacaoClick);
    kit::ui::onExit(MaskEdit2, this, &TF_Bpagar::MaskEdit2Exit);
    // Choosing an account makes a listed title payable.
    connect(cb_Conta, &QComboBox::activated, this, [this](int i) {
        // Qt emits activated only for a choice made by the user, so setting the index in code does
        // not come through here. After depoisDaBaixa has cleared the account and disabled
        // bt_Confirma, the next choice turns the button on again.
        if (i >= 0 && codigoAtual()) ajustaConfirma();
    });
    kit::ui::onClick(rb_Periodo, this, [this] { MaskEdit1->setFocus(); });
    kit::ui::onClick(rb_Documento, this, [this] {
        // Mode "1" makes depoisDaBaixa run the same search again after a payment instead of going
        // back to the period list.
        modo_ = QStringLiteral("1");
        ed_Documento->setEnabled(true);
        ed_Historico->setEnabled(false);
        ed_Documento->setFocus();
    });
    kit::ui::onClick(rb_Historico, this, [this] {
        modo_ = QStringLiteral("1");
        lb_Historico->setText(QStringLiteral("Historico"));
        ed_Historico->setEnabled(true);
        ed_Documento->setEnabled(false);
        ed_Historico->setFocus();
    });
    kit::ui::onClick(rb_Fornecedor, this, [this] {
        modo_ = QStringLiteral("1");
        // One box serves two searches: buscaHistorico looks in TITUL while rb_Fornecedor is
        // checked and in HIST1 otherwise, so the label has to follow the option.
        lb_Historico->setText(QStringLiteral("Fornecedor"));
        ed_Historico->setEnabled(true);
        ed_Documento->setEnabled(false);
        // The supplier search does not use the period, but bt_ConfirmaClick and bt_VariosClick
        // refuse to pay while one of these three boxes is empty.
        for (kit::ui::MaskDateEdit* m : {MaskEdit1, MaskEdit2, MaskEdit3}) m->setDate(kit::ui::today());
        ed_Historico->setFocus();
    });
    kit::ui::onChange(ed_Documento, this, [this] {
        // The document search takes titles in any payment state; the Em Aberto and Baixados
        // options are not looked at here.
        listaPeloVencimento(QStringLiteral("NUMD CONTAINING :N"), QStringLiteral("NUMD"), ed_Documento->text());
    });
    kit::ui::onChange(ed_Historico, this, &TF_Bpagar::buscaHistorico);
    DBGrid1->onDblClick = [this] { kit::ui::guard([this] { DBGrid1DblClick(); }); };
    DBGrid1->onCellClick = [this](const QString&) { kit::ui::guard([this] { moveuNaLista(false); }); };
    DBGrid1->onKeyUp = [this](QKeyEvent*) { kit::ui::guard([this] { moveuNaLista(false); }); };
    DBNavigator1->onClick = [this](kit::ui::DBNavigator::Button) { kit::ui::guard([this] { moveuNaLista(true); }); };
    kit::ui::onClick(act_Altlanc, this, [this] { data::abreJanela(QStringLiteral("TF_Altlanc"), this); });
    kit::ui::onClick(act_Disponibilidade, this, [this] { data::abreJanela(QStringLiteral("TF_Disponibilidade"), this); });
    kit::ui::onClick(act_Extcon, this, [this] {
        // Of the three actions, this is the one checked here against a right before its window is
        // opened.
        if (!rights::PosicaoLiberada(bpagar::kPosicaoExtrato)) return kit::ui::prompts().message(rights::kNaoAtuorizado);
        data::abreJanela(QStringLiteral("TF_Extcon"), this);
    });
}

TF_Bpagar::~TF_Bpagar() = default;

// True when the list came from an entry's title or from a text search. It decides what FormShow
// lists first and whether depoisDaBaixa keeps the list or returns to the period.
bool TF_Bpagar::modoUm() const { return modo_ == QLatin1String("1"); }

QString TF_Bpagar::situacao() const
{
    if (rb_Baixados->isChecked()) return QStringLiteral("Baixados");
    if (rb_Todos->isChecked()) return QStringLiteral("Todos");
    return QStringLiteral("Em Aberto");
}
QString TF_Bpagar::periodoDe() const { return MaskEdit1->text(); }
QString TF_Bpagar::periodoAte() const { return MaskEdit2->text(); }

// Gives the key of the row the list stands on, or 0 when the list is closed or empty. Callers take
// 0 to mean "no title", so this is also the test to make before reading a field of Qy_Contasp.
qint64 TF_Bpagar::codigoAtual()
{
    if (!Qy_Contasp.active() || Qy_Contasp.isEmpty()) return 0;
    return Qy_Contasp.fieldByName("CODIGO").asInteger();
}

void TF_Bpagar::carregaContas()
{
    listas::preencheContas(Qy_Contas, cb_Conta);
}

// Fills accounts and dates before the titles are listed, because listaPeriodo takes its period
// from MaskEdit1 and MaskEdit2 and refuses an invalid date. In mode "1" with a titulo_ it lists
// the titles related to that one and returns early; otherwise it lists the titles due today whose
// PC is below "1".
void TF_Bpagar::FormShow()
{
    // Taken afresh each time the window is shown, because a search by document, history or
    // supplier leaves modo_ at "1".
    modo_ = TipoBaixaPagar;
    carregaContas();
    for (kit::ui::MaskDateEdit* m : {MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, MaskEdit5, MaskEdit6})
        m->setDate(kit::ui::today());
    camposChequePre(false);
    Qy_Cheques.close();
    // Only free cheques are read here. Ticking ck_Cheques reads them again through listaCheques,
    // which lists the marked ones too.
    Qy_Cheques.setSql(QStringLiteral("Select * from Cheques Where PRED IS NULL Order By DTVEN"));
    Qy_Cheques.open();
    // Such a user pays only on today's date.
    if (rights::DataTravada()) MaskEdit3->setEnabled(false);
    rb_Aberto->setChecked(true);
    ed_Cheque->clear();
    if (modoUm() && titulo_) {
        // The titles of the entry's title: its history and document.
        Qy_Contasp.close();
        Qy_Contasp.clearFilter();
        // A comparison with null is never true in SQL, so COALESCE is what keeps titles with a
        // null HIST1 or NUMD in the running. An entry with an empty history gives the pattern
        // "%%", which matches any history and leaves the document to decide.
        Qy_Contasp.setSql(QStringLiteral("SELECT * FROM CONTASP WHERE COALESCE(UPPER(HIST1), '') LIKE :N "
                                         "and COALESCE(NUMD, '') = :D Order By PRED"));
        Qy_Contasp.setParam("N", QStringLiteral("%") + titulo_->hist1.toUpper() + QStringLiteral("%"));
        Qy_Contasp.setParam("D", titulo_->numd);
        Qy_Contasp.open();
        preencheValorPgto(Origem::ValorDoTitulo);
        ajustaConfirma();
        cb_Conta->setFocus();
        return;
    }
    listaPeriodo(QStringLiteral("AND PC < '1' "));
    preencheValorPgto(Origem::SaldoDoTitulo);
    MaskEdit1->setFocus();
}

// Takes back in one Operacao the marks this window still holds on titles and cheques. The two
// collections are emptied only after conclui, so when the write fails the window still knows which
// marks are its own.
void TF_Bpagar::liberaMarcas()
{
    // Only the marks this window made go back; another workstation's stay.
    if (marcados_.empty() && chequesMarcados_.empty()) return;
    data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
    // The condition on BX leaves a row alone when its mark has already gone. The number of rows
    // touched does not matter here, since either way the mark is no longer set.
    for (qint64 c : marcados_)
        marca(op.transacao(), QStringLiteral("UPDATE CONTASP SET BX = NULL WHERE CODIGO = :C AND BX = 'X'"), c, false);
    for (const auto& [c, lido] : chequesMarcados_)
        marca(op.transacao(), QStringLiteral("UPDATE CHEQUES SET PRED = NULL WHERE CODIGO = :C AND PRED = 'X'"), c, true);
    op.conclui();
    marcados_.clear();
    chequesMarcados_.clear();
}

// liberaMarcas comes first because it writes through IBTransaction1 and concludes its work there.
// The rollback at the end closes only what is still active after that.
void TF_Bpagar::FormClose()
{
    liberaMarcas();
    Qy_Cheques.close();
    Qy_Contasp.close();
    Qy_Contas.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// Lists the titles whose Pred lies between MaskEdit1 and MaskEdit2, in due-date order. `condicao`
// is placed in the SQL right before "Order By", so it must bring its own leading AND and a
// trailing blank; without one, titles in any state are listed. The dates are checked before the
// old list is closed, so a refusal leaves that list on screen.
void TF_Bpagar::listaPeriodo(const QString& condicao)
{
    const QDate de = MaskEdit1->date(), ate = MaskEdit2->date();
    if (!de.isValid()) data::recusa(naoEData(MaskEdit1->text()));
    if (!ate.isValid()) data::recusa(naoEData(MaskEdit2->text()));
    Qy_Contasp.close();
    // A filter set by buscaHistorico belongs to the earlier search and must not narrow this list.
    Qy_Contasp.clearFilter();
    Qy_Contasp.setSql(QStringLiteral("Select * from Contasp Where Pred >= :DE and Pred <= :ATE %1Order By Pred").arg(condicao));
    Qy_Contasp.setParam("DE", de);
    Qy_Contasp.setParam("ATE", ate);
    Qy_Contasp.open();
}

// Runs a search whose SQL has the single parameter N. The message about finding nothing comes
// after the query is open, so the window already shows the empty list when the user reads it.
void TF_Bpagar::listaBusca(const QString& sql, const QString& valor)
{
    Qy_Contasp.close();
    Qy_Contasp.clearFilter();
    Qy_Contasp.setSql(sql);
    Qy_Contasp.setParam("N", valor);
    Qy_Contasp.open();
    if (Qy_Contasp.isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

// `onde` is the condition on parameter N and `colunas` names the columns that condition reads,
// which pesquisa::muitosTem needs for its sample. A history search among open titles, for example,
// passes "HIST1, PC".
void TF_Bpagar::listaPeloVencimento(const QString& onde, const QString& colunas, const QString& valor)
{
    // Walking the titles in due-date order fills the grid's first page at
    // once when many hold the text, but looks at every title before it
    // shows one that few hold; those are read in any order and sorted
    // instead (PRED + 0 is the same order, which the due-date index cannot
    // give; titles due the same day keep the order they were entered in,
    // as in the walk). The first titles stored tell which it is.
    const bool comum = pesquisa::muitosTem(Qy_Amostra, QStringLiteral("CONTASP"), colunas, onde, valor);
    listaBusca(QStringLiteral("SELECT * FROM CONTASP WHERE %1 Order By %2").arg(onde, comum ? "PRED" : "PRED + 0, CODIGO"),
               valor);
}

// Runs at each change of the search text. It either reads the list from the server and remembers
// the SQL and the text it was read with, or narrows the rows already in memory with a filter.
void TF_Bpagar::buscaHistorico()
{
    const QString texto = ed_Historico->text();
    const QString coluna = rb_Fornecedor->isChecked() ? QStringLiteral("TITUL") : QStringLiteral("HIST1");
    QString estado;
    if (rb_Aberto->isChecked()) estado = QStringLiteral("AND PC < '1' ");
    else if (rb_Baixados->isChecked()) estado = QStringLiteral("AND PC = '1' ");
    // Typed on: the titles that hold the longer text are among those
    // listed. When those were read whole and are few, they are narrowed
    // here rather than every title walked again (a list still being read
    // may have most of the walk ahead of it); any other change (a letter
    // taken back, another option, another list shown meanwhile) reads the
    // list again.
    // CONTAINING compares without case on the server and takes the text as
    // it is ("%" and "_" included). It comes first: it turns most titles
    // away before their state is looked at.
    const QString onde = QStringLiteral("%1 CONTAINING :N %2").arg(coluna, estado);
    // Say "PAP" listed 40 titles, read whole: typing on to "PAPEL" filters those 40. Going back to
    // "PAPE" reads the server again, since "PAPE" does not contain "PAPEL", and so does a list of
    // 201 rows. This test is case-sensitive, so going from "pap" to "PAPEL" also reads again,
    // which costs time but loses no title.
    const bool estreita = Qy_Contasp.active() && Qy_Contasp.sqlText().contains(onde) &&
                          Qy_Contasp.sqlText() == buscaSql_ && Qy_Contasp.allFetched() &&
                          Qy_Contasp.fetchedCount() <= kEstreitaAte && texto.contains(buscaTexto_);
    // Updated on both paths, so the next change is compared with the text the list is showing by
    // then.
    buscaTexto_ = texto;
    if (!estreita) {
        listaPeloVencimento(onde, rb_Aberto->isChecked() || rb_Baixados->isChecked() ? coluna + QStringLiteral(", PC") : coluna,
                            texto);
        // Taken from the query after the read, because listaPeloVencimento chooses between two
        // orderings and the SQL differs accordingly.
        buscaSql_ = Qy_Contasp.sqlText();
        return;
    }
    // Mirrors the server's CONTAINING: case is ignored and a null column never matches. The lambda
    // captures by value because the query goes on using it after this method has returned.
    Qy_Contasp.setFilter([coluna, texto](kit::db::Query& q) {
        const kit::db::Field& f = q.fieldByName(coluna);
        return !f.isNull() && f.asString().contains(texto, Qt::CaseInsensitive);
    });
    if (Qy_Contasp.isEmpty()) kit::ui::prompts().message(pesquisa::kNenhumRegistro);
}

// Allows the single payment only with a title under the cursor and ck_Varios unticked, since
// marked titles are paid through bt_Varios. The cheque option needs only a title.
void TF_Bpagar::ajustaConfirma()
{
    const bool temTitulos = codigoAtual() != 0;
    bt_Confirma->setEnabled(temTitulos && !ck_Varios->isChecked());
    ck_ChequePre->setEnabled(temTitulos);
}

void TF_Bpagar::MaskEdit2Exit()
{
    listaPeriodo(QStringLiteral("AND PC < '1' "));
    // The list just read holds only titles with PC below "1", so the option is brought into line
    // with it, whichever was checked before.
    rb_Aberto->setChecked(true);
    preencheValorPgto(Origem::SaldoDoTitulo);
}

void TF_Bpagar::situacaoClick()
{
    // Without a start date there is no period to list, so the list stays as it is. A history or
    // supplier search picks up the new option at the next change of its text.
    if (MaskEdit1->isEmpty()) return;
    if (rb_Aberto->isChecked()) listaPeriodo(QStringLiteral("AND PC < '1' "));
    else if (rb_Baixados->isChecked()) listaPeriodo(QStringLiteral("AND PC = '1' "));
    else listaPeriodo(QString());
    preencheValorPgto(Origem::ValorDoTitulo);
    ajustaConfirma();
}

// Brings the amount and the reversal button into line with the row just reached. The navigator
// offers the full value, while a click or key in the grid offers the balance and also sets the
// payment date back to today. With DEBIT 100,00 and CREDI 30,00, the navigator fills in 100,00 and
// the grid 70,00.
void TF_Bpagar::moveuNaLista(bool peloNavegador)
{
    if (!codigoAtual()) return;
    // Compared in whole cents, so a float remainder such as 5.55e-17 in CREDI does not offer a
    // reversal.
    bt_Estorno->setEnabled(lancamentos::centavos(Qy_Contasp.fieldByName("CREDI").asDouble()) != 0);
    preencheValorPgto(peloNavegador ? Origem::ValorDoTitulo : Origem::SaldoDoTitulo);
    if (!peloNavegador) MaskEdit3->setDate(kit::ui::today());
}

// Pays the current title, or reverses it when it is already paid in full. The boxes are checked
// before the user is asked, so incomplete input brings up no question. Answering no still leads to
// depoisDaBaixa, which resets the window with nothing written; only a write that did not go
// through returns before it.
void TF_Bpagar::bt_ConfirmaClick()
{
    auto& prompts = kit::ui::prompts();
    const qint64 codigo = codigoAtual();
    if (!codigo) return;
    if (cb_Conta->currentIndex() < 0) return prompts.message(bpagar::kInformeConta);
    if (MaskEdit3->isEmpty()) return prompts.message(bpagar::kInformeData);
    // The payment itself does not use the period, but depoisDaBaixa may list it again and
    // listaPeriodo refuses an invalid date.
    if (MaskEdit1->isEmpty() || MaskEdit2->isEmpty()) return prompts.message(bpagar::kInformePeriodo);
    const double valor = RealEdit1->value();
    if (lancamentos::centavos(valor) == 0) return prompts.message(bpagar::kValorZero);
    // Negative, or more than the columns hold: refused as typed.
    lancamentos::validaValor(valor, QStringLiteral("Vlr. Pgto"));
    const QDate data = MaskEdit3->date();
    // isEmpty above only rules out a blank box; a filled one may still hold no real date, such as
    // 31/02.
    if (!data.isValid()) return prompts.message(naoEData(MaskEdit3->text()));
    const QString conta = cb_Conta->currentData().toString();
    if (prompts.confirm(bpagar::kConfirmaBaixa)) {
        // PC "1" is a title paid in full, so confirming it means a reversal. Otherwise the amount
        // is compared with the balance in cents: with DEBIT 100,00 and CREDI 30,00 the balance is
        // 7000, so 70,00 goes through at once and 70,01 asks kValorMaiorQueSaldo first.
        if (Qy_Contasp.fieldByName("PC").asString() == QLatin1String("1")) {
            if (prompts.confirm(bpagar::kConfirmaEstornoBaixada)) {
                if (!estorna(valor, conta)) return;
                valorPgto_ = {};
            }
        } else if (lancamentos::centavos(valor) <= lancamentos::centavos(Qy_Contasp.fieldByName("DEBIT").asDouble()) -
                                                        lancamentos::centavos(Qy_Contasp.fieldByName("CREDI").asDouble()) ||
                   prompts.confirm(bpagar::kValorMaiorQueSaldo)) {
            // The marked cheques as the panel showed them.
            std::vector<pagamentos::ChequeRecebido> cheques;
            // Copied out of the map before the write, because releCheques changes chequesMarcados_
            // when the payment is refused. After a success, exactly these cheques are dropped from
            // the map.
            if (ck_Cheques->isChecked())
                for (const auto& [c, lido] : chequesMarcados_) cheques.push_back(lido);
            // The title as the list shows it; paid, reversed or altered
            // elsewhere since, nothing is written and the list shows it as
            // it stands now.
            const pagamentos::Titulo listado = pagamentos::le(Qy_Contasp);
            const bool pago = data::gravaOuRele(
                [&] {
                    data::Operacao op(IBTransaction1, {bt_Confirma, bt_Sair}, data::kErroGravacao);
                    // Refused, the panel shows the cheques as they stand now.
                    op.aoFalhar([this] { releCheques(); });
                    pagamentos::paga(op.transacao(), listado, conta, valor, data, ed_Cheque->text(), cheques);
                    op.conclui();
                },
                [&] { releLista(codigo); });
            // Without a payment the method ends here: depoisDaBaixa would clear the account and
            // hide the cheque panel while the title is still to be paid.
            if (!pago) return;
            // These marks are spent. Left in the map, the cheques would go on being summed by
            // centavosDosCheques and be handed over again with the next payment.
            for (const pagamentos::ChequeRecebido& c : cheques) chequesMarcados_.erase(c.codigo);
            // Paid: what it was filled in from has done its part.
            valorPgto_ = {};
            somaCheques();
            ed_Cheque->clear();
        }
    }
    depoisDaBaixa();
}

// Takes `valor` back from the current title, on the date in MaskEdit3 and to account `conta`, and
// answers true only when that was written. It serves both bt_ConfirmaClick, for a title paid in
// full, and the reversal panel; the panel does not check the date, so it is checked here. After a
// success the caller reads the list again.
bool TF_Bpagar::estorna(double valor, const QString& conta)
{
    const QDate data = MaskEdit3->date();
    if (!data.isValid()) data::recusa(naoEData(MaskEdit3->text()));
    const qint64 codigo = codigoAtual();
    // The payment as the list shows it: its account and date included.
    const pagamentos::Titulo listado = pagamentos::le(Qy_Contasp);
    const bool estornado = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {bt_Confirma, bt_ConfEstorno, bt_Sair}, data::kErroGravacao);
            pagamentos::estorna(op.transacao(), listado, conta, valor, data, ed_Cheque->text());
            op.conclui();
        },
        [&] { releLista(codigo); });
    if (estornado) ed_Cheque->clear();
    return estornado;
}

// Reads the list again with the SQL and parameters it already has, returns to title `codigo`, then
// works out afresh what was derived from the rows. The locate has to come before refazValorPgto,
// which compares the current title with the one the amount came from.
void TF_Bpagar::releLista(qint64 codigo)
{
    Qy_Contasp.close();
    Qy_Contasp.open();
    if (codigo) Qy_Contasp.locate("CODIGO", codigo);
    // What the window filled in from the titles, as they now stand.
    refazValorPgto();
    if (!marcados_.empty()) somaTitulosMarcados();
    // Comes after refazValorPgto because the difference it shows is taken from RealEdit1, which
    // may just have changed.
    somaCheques();
}

// Makes the window ready for the next payment. Outside mode "1" the account and amount are
// cleared, and with rb_Aberto checked the period is listed again without the titles now paid in
// full. In mode "1" the same search is repeated and the cursor goes back to the title, whose key
// is therefore taken before the list is closed.
void TF_Bpagar::depoisDaBaixa()
{
    const qint64 codigo = codigoAtual();
    ck_Cheques->setChecked(false);
    pn_Cheques->hide();
    if (!modoUm()) {
        if (rb_Aberto->isChecked()) {
            listaPeriodo(QStringLiteral("AND PC <> '1' "));
            preencheValorPgto(Origem::ValorDoTitulo);
        } else {
            Qy_Contasp.close();
            Qy_Contasp.open();
        }
        cb_Conta->setCurrentIndex(-1);
        valorPgtoDoUsuario(0);
        // A user held to today's date keeps it; the others type the next one.
        if (MaskEdit3->isEnabled()) MaskEdit3->clear();
        bt_Confirma->setEnabled(false);
        ck_ChequePre->setEnabled(false);
    } else {
        // The same titles, as they stand now.
        Qy_Contasp.close();
        Qy_Contasp.open();
        if (codigo) Qy_Contasp.locate("CODIGO", codigo);
    }
}

void TF_Bpagar::bt_EstornoClick()
{
    pn_Estorno->show();
    RealEdit3->setValue(0);
    RealEdit3->setFocus();
}

void TF_Bpagar::bt_ConfEstornoClick()
{
    // The destructor hides the panel and disables bt_Estorno on each way out of the method from
    // here on: the early returns, a refusal thrown by validaValor or estorna, and success.
    struct Esconde {
        TF_Bpagar* f;
        ~Esconde()
        {
            f->pn_Estorno->hide();
            f->bt_Estorno->setEnabled(false);
        }
    } esconde{this};
    if (!codigoAtual()) return;
    if (!kit::ui::prompts().confirm(bpagar::kConfirmaEstorno)) return;
    const double valor = RealEdit3->value();
    if (lancamentos::centavos(valor) <= 0) return kit::ui::prompts().message(pagamentos::kEstornoZero);
    lancamentos::validaValor(valor, QStringLiteral("Vlr. Estorno"));
    // The reversal goes back to the account that paid the title.
    const QString conta = Qy_Contasp.fieldByName("CONTA").asString();
    // findData gives -1 for an account that is not in the box, which then shows none. The reversal
    // does not depend on it, as estorna is given `conta` itself.
    const int i = cb_Conta->findData(conta);
    cb_Conta->setCurrentIndex(i);
    const qint64 codigo = codigoAtual();
    if (!estorna(valor, conta)) return;
    Qy_Contasp.close();
    Qy_Contasp.open();
    Qy_Contasp.locate("CODIGO", codigo);
}

void TF_Bpagar::bt_SairEstornoClick()
{
    pn_Estorno->hide();
    bt_Estorno->setEnabled(false);
}

// Ticking swaps the single payment for the payment of several titles. Unticking takes this
// window's marks back in the database first and only then reads the list again, so the rows come
// back without their X.
void TF_Bpagar::ck_VariosClick()
{
    if (ck_Varios->isChecked()) {
        bt_Varios->setEnabled(true);
        bt_Confirma->setEnabled(false);
        return;
    }
    bt_Varios->setEnabled(false);
    if (!marcados_.empty()) {
        data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
        for (qint64 c : marcados_)
            marca(op.transacao(), QStringLiteral("UPDATE CONTASP SET BX = NULL WHERE CODIGO = :C AND BX = 'X'"), c, false);
        op.conclui();
        marcados_.clear();
    }
    Qy_Contasp.close();
    Qy_Contasp.open();
    Qy_Contasp.first();
    ajustaConfirma();
}

// Sets or takes back the mark on the current title. The row as listed gives a first answer, but
// the condition in the UPDATE decides, since another workstation may have changed the row after it
// was read; 0 rows touched means that it did. marcados_ follows only once the write is concluded.
void TF_Bpagar::DBGrid1DblClick()
{
    auto& prompts = kit::ui::prompts();
    const qint64 codigo = codigoAtual();
    if (!codigo) return;
    if (!ck_Varios->isChecked()) return prompts.message(bpagar::kVariosDesmarcado);
    kit::db::Query& t = Qy_Contasp;
    const bool marcado = t.fieldByName("BX").asString() == QLatin1String("X");
    // BX holds the same X whoever set it, so marcados_ is what tells this window's marks from
    // those of other workstations.
    if (marcado && !marcados_.count(codigo)) return prompts.message(kMarcadoEmOutra);
    // Only a title with nothing paid is marked; this window's own mark on
    // one paid elsewhere since is taken back all the same.
    if (!marcado && lancamentos::centavos(t.fieldByName("CREDI").asDouble()) != 0)
        return prompts.message(bpagar::kExisteBaixa);
    // Declared outside the block because the block ends the Operacao before the list is closed and
    // opened again, and the result is looked at after that.
    int n = 0;
    {
        data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
        // When two workstations mark the same title, the second finds BX no longer null and gets
        // 0. The limit of half a cent on CREDI is the same rule of nothing paid, checked again at
        // the moment of writing.
        n = marca(op.transacao(),
                  marcado ? QStringLiteral("UPDATE CONTASP SET BX = NULL WHERE CODIGO = :C AND BX = 'X'")
                          : QStringLiteral("UPDATE CONTASP SET BX = 'X' WHERE CODIGO = :C AND BX IS NULL AND "
                                           "ABS(COALESCE(CREDI, 0)) < 0.005"),
                  codigo, false);
        op.conclui();
    }
    Qy_Contasp.close();
    Qy_Contasp.open();
    Qy_Contasp.locate("CODIGO", codigo);
    if (n == 0) {
        // Paid or marked by another workstation since the list was read.
        return prompts.message(lancamentos::centavos(Qy_Contasp.fieldByName("CREDI").asDouble()) != 0 ? bpagar::kExisteBaixa
                                                                                                    : kMarcadoEmOutra);
    }
    if (marcado) marcados_.erase(codigo);
    else marcados_.insert(codigo);
    // The marked titles as they now stand (the list was read again with
    // them), this one's amount included.
    somaTitulosMarcados();
}

// Pays the titles this window marked, handing them to pagamentos::pagaVarios together under one
// Operacao. They are collected only after the user has confirmed, from the rows as the list shows
// them.
void TF_Bpagar::bt_VariosClick()
{
    auto& prompts = kit::ui::prompts();
    if (cb_Conta->currentIndex() < 0) return prompts.message(bpagar::kInformeConta);
    if (MaskEdit3->isEmpty()) return prompts.message(bpagar::kInformeData);
    if (MaskEdit1->isEmpty() || MaskEdit2->isEmpty()) return prompts.message(bpagar::kInformePeriodo);
    if (lancamentos::centavos(RealEdit2->value()) == 0 || marcados_.empty()) return prompts.message(bpagar::kValorZero);
    const QDate data = MaskEdit3->date();
    if (!data.isValid()) return prompts.message(naoEData(MaskEdit3->text()));
    if (!prompts.confirm(bpagar::kConfirmaBaixa)) return;

    std::vector<pagamentos::Titulo> titulos;
    // Remembered because the walk below leaves the list at its end. The cursor goes back to this
    // title before the write, and releLista takes the same key if the write does not go through.
    const qint64 atual = codigoAtual();
    kit::db::Query& t = Qy_Contasp;
    // The titles this window marked, in list order.
    for (t.first(); !t.eof(); t.next())
        if (marcados_.count(t.fieldByName("CODIGO").asInteger())) titulos.push_back(pagamentos::le(t));
    if (atual) t.locate("CODIGO", atual);
    // Reached when marks exist but none of the marked titles is in the list now shown.
    if (titulos.empty()) return prompts.message(bpagar::kValorZero);
    const bool pagos = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {bt_Varios, bt_Sair}, data::kErroGravacao);
            pagamentos::pagaVarios(op.transacao(), titulos, cb_Conta->currentData().toString(), data, ed_Cheque->text());
            op.conclui();
        },
        [&] { releLista(atual); });
    if (!pagos) return;
    // Their marks are spent, so liberaMarcas and somaTitulosMarcados must not deal with them
    // again.
    for (const auto& ti : titulos) marcados_.erase(ti.codigo);
    ed_Cheque->clear();
    depoisDaBaixa();
    RealEdit2->setValue(0);
}

void TF_Bpagar::bt_ImprimirClick()
{
    bt_Confirma->setEnabled(false);
    {
        // Local to the block, so the report is destroyed before the cursor of Qy_Contasp is moved.
        TF_Rbpagar relacao(*this, this);
        relacao.QuickRep1.preview();
    }
    if (Qy_Contasp.active()) Qy_Contasp.first();
}

void TF_Bpagar::bt_SairClick() { close(); }

// Lists the cheques that are free or marked, either all of them or those due in the panel's
// period. A cheque marked earlier and outside the period leaves the grid but stays in
// chequesMarcados_, so it still counts in the total and goes with the payment.
void TF_Bpagar::listaCheques(bool doPeriodo)
{
    // The marks stay listed ("X"), so that a cheque marked here can be
    // unmarked; another workstation's refuse their double click.
    Qy_Cheques.close();
    if (!doPeriodo) {
        Qy_Cheques.setSql(QStringLiteral("Select * from Cheques Where (PRED IS NULL or PRED = 'X') Order By DTVEN"));
        Qy_Cheques.open();
        return;
    }
    Qy_Cheques.setSql(QStringLiteral("Select * from Cheques Where DTVEN >= :DE and DTVEN <= :ATE and "
                                     "(PRED IS NULL or PRED = 'X') Order By DTVEN"));
    const relatorio::Periodo p = relatorio::periodo(MaskEdit4, MaskEdit5);
    // Qt turns a valid date with a null QTime into midnight, so the range runs from the start of
    // the first day to the last millisecond of the last. With "Até" on the 10th, a cheque stored
    // for the 10th at 15:00 is still listed.
    Qy_Cheques.setParam("DE", QDateTime(p.de, QTime()));
    Qy_Cheques.setParam("ATE", QDateTime(p.ate, QTime(23, 59, 59, 999)));
    Qy_Cheques.open();
}

void TF_Bpagar::ck_ChequesClick()
{
    // Unticking hides the panel but leaves the marks set; a double click on the cheque or closing
    // the window takes them back.
    pn_Cheques->setVisible(ck_Cheques->isChecked());
    // Unticked, no cheque goes with the payment: an amount the cheques
    // made is then the user's.
    if (!ck_Cheques->isChecked() && valorPgto_.origem == Origem::Cheques) valorPgto_ = {};
    // Every cheque in hand, whatever its due date; the panel's "Até"
    // narrows it to a period.
    if (ck_Cheques->isChecked()) listaCheques(false);
}

void TF_Bpagar::MaskEdit5Exit() { listaCheques(true); }

// Sets or takes back the mark on a cheque much as DBGrid1DblClick does for a title. It keeps the
// row read back after marking, not just the key, because bt_ConfirmaClick hands these rows to
// pagamentos::paga.
void TF_Bpagar::DBGrid2DblClick()
{
    auto& prompts = kit::ui::prompts();
    if (!Qy_Cheques.active() || Qy_Cheques.isEmpty()) return;
    const qint64 codigo = Qy_Cheques.fieldByName("CODIGO").asInteger();
    const bool marcado = Qy_Cheques.fieldByName("PRED").asString() == QLatin1String("X");
    if (marcado && !chequesMarcados_.count(codigo))
        return prompts.message(QStringLiteral("Este cheque está marcado em outra estação."));
    // The column names are taken while the list stands on the cheque; chequeComoEsta needs them to
    // read the row from the table if the reopened list no longer holds it.
    const QStringList colunas = data::linhaComoLida(Qy_Cheques).keys();
    int n = 0;
    {
        data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
        n = marca(op.transacao(),
                  marcado ? QStringLiteral("UPDATE CHEQUES SET PRED = NULL WHERE CODIGO = :C AND PRED = 'X'")
                          : QStringLiteral("UPDATE CHEQUES SET PRED = 'X' WHERE CODIGO = :C AND PRED IS NULL"),
                  codigo, true);
        op.conclui();
    }
    Qy_Cheques.close();
    Qy_Cheques.open();
    Qy_Cheques.locate("CODIGO", codigo);
    if (n == 0) return prompts.message(QStringLiteral("Este cheque foi usado ou marcado em outra estação."));
    if (marcado) {
        chequesMarcados_.erase(codigo);
    } else if (const std::optional<pagamentos::ChequeRecebido> lido = chequeComoEsta(codigo, colunas)) {
        // Kept as the panel shows it now, marked: what the payment passes on.
        chequesMarcados_[codigo] = *lido;
    }
    somaCheques();
}

// Gives the cheque as it stands now: from the panel's list when it is there, which moves the
// cursor to it, otherwise from the table by key, limited to `colunas`. The result is empty when
// the table has no such row.
std::optional<pagamentos::ChequeRecebido> TF_Bpagar::chequeComoEsta(qint64 codigo, const QStringList& colunas)
{
    if (Qy_Cheques.active() && Qy_Cheques.locate("CODIGO", codigo))
        return pagamentos::chequeRecebido(data::linhaComoLida(Qy_Cheques));
    const QVariantMap lida = data::leLinha(IBTransaction1, QStringLiteral("CHEQUES"), {{"CODIGO", codigo}}, colunas);
    if (lida.isEmpty()) return std::nullopt;
    return pagamentos::chequeRecebido(lida);
}

// Brings the marked cheques up to date after a refused payment. One that is gone or whose PRED is
// no longer "X" is dropped from the map, and the others take their present values, so a second try
// starts from what the database holds. The current row is remembered first because chequeComoEsta
// moves the cursor.
void TF_Bpagar::releCheques()
{
    const qint64 atual =
        Qy_Cheques.active() && !Qy_Cheques.isEmpty() ? Qy_Cheques.fieldByName("CODIGO").asInteger() : 0;
    Qy_Cheques.close();
    Qy_Cheques.open();
    // erase returns the iterator to the next entry, so `it` is advanced only past a cheque that is
    // kept; incrementing an erased iterator would be undefined behaviour.
    for (auto it = chequesMarcados_.begin(); it != chequesMarcados_.end();) {
        const std::optional<pagamentos::ChequeRecebido> agora = chequeComoEsta(it->first, it->second.lida.keys());
        if (!agora || agora->lida.value(QStringLiteral("PRED")).toString() != QLatin1String("X")) {
            it = chequesMarcados_.erase(it);
            continue;
        }
        it->second = *agora;
        ++it;
    }
    if (atual) Qy_Cheques.locate("CODIGO", atual);
    refazValorPgto();
    somaCheques();
}

// Adds whole cents so that the sum is exact: 0,10 and 0,20 make 30, where adding the doubles would
// give 0.30000000000000004.
qint64 TF_Bpagar::centavosDosCheques() const
{
    qint64 centavos = 0;
    for (const auto& [c, lido] : chequesMarcados_) centavos += lancamentos::centavos(lido.valor);
    return centavos;
}

// Shows the total of the marked cheques and what they leave uncovered. Paying 500,00 with cheques
// of 300,00 gives a difference of 200,00; it turns negative when the cheques exceed the payment.
void TF_Bpagar::somaCheques()
{
    RealEdit4->setValue(static_cast<double>(centavosDosCheques()) / 100.0);
    RealEdit5->setValue(static_cast<double>(lancamentos::centavos(RealEdit1->value()) - centavosDosCheques()) / 100.0);
}

void TF_Bpagar::bt_FecharClick()
{
    // With marked cheques their total replaces the amount to pay; with none the amount stays as it
    // was.
    if (centavosDosCheques() > 0) preencheValorPgto(Origem::Cheques);
    pn_Cheques->hide();
}

// Fills RealEdit1 from the given source and records in valorPgto_ the source, the current title
// and the cents filled in, which refazValorPgto compares later. Digitado changes nothing, and a
// source that needs a title puts 0 when the list has none.
void TF_Bpagar::preencheValorPgto(Origem origem)
{
    const qint64 titulo = codigoAtual();
    qint64 centavos = 0;
    switch (origem) {
    case Origem::Digitado:
        return;
    case Origem::SaldoDoTitulo:
    case Origem::ValorDoTitulo:
        if (!titulo) return valorPgtoDoUsuario(0);
        centavos = lancamentos::centavos(Qy_Contasp.fieldByName("DEBIT").asDouble());
        if (origem == Origem::SaldoDoTitulo) centavos -= lancamentos::centavos(Qy_Contasp.fieldByName("CREDI").asDouble());
        break;
    case Origem::Cheques:
        centavos = centavosDosCheques();
        break;
    }
    RealEdit1->setValue(static_cast<double>(centavos) / 100.0);
    // The cents are read back from the box rather than taken from `centavos`, so what is
    // remembered is what the box really holds. Should the box adjust the value, refazValorPgto
    // would otherwise mistake the difference for typing.
    valorPgto_ = {origem, titulo, lancamentos::centavos(RealEdit1->value())};
}

// Sets an amount that has no source. An empty valorPgto_ counts as Digitado, so later rereads
// leave the amount alone.
void TF_Bpagar::valorPgtoDoUsuario(double valor)
{
    RealEdit1->setValue(valor);
    valorPgto_ = {};
}

// Refreshes the amount after a reread, from the source it first came from. Suppose 70,00 was
// filled in as a balance that is now 40,00: a box still at 70,00 becomes 40,00, but if the user
// has typed 50,00 over it, 5000 differs from the remembered 7000 and the 50,00 stays.
void TF_Bpagar::refazValorPgto()
{
    // A copy, because the calls below overwrite valorPgto_.
    const ValorPgto antes = valorPgto_;
    if (antes.origem == Origem::Digitado) return;
    // Typed over since it was filled in: the user's, kept as typed.
    if (lancamentos::centavos(RealEdit1->value()) != antes.centavos) {
        valorPgto_ = {};
        return;
    }
    if (antes.origem == Origem::Cheques) {
        // The cheques still marked, as they now read; none left, nothing
        // to pay with them.
        if (centavosDosCheques() > 0) preencheValorPgto(Origem::Cheques);
        else valorPgtoDoUsuario(0);
        return;
    }
    // The title it came from, where the list stands on it still; gone from
    // the list, its amount is paid to no other title.
    if (codigoAtual() != antes.titulo) return valorPgtoDoUsuario(0);
    preencheValorPgto(antes.origem);
}

// Reads each marked title by its key instead of walking the list, since a title may have been
// marked while another list was shown. One that is gone or no longer holds the X leaves marcados_.
// The others add their full DEBIT, as only a title with nothing paid can be marked.
void TF_Bpagar::somaTitulosMarcados()
{
    qint64 centavos = 0;
    for (auto it = marcados_.begin(); it != marcados_.end();) {
        const QVariantMap t = data::leLinha(IBTransaction1, QStringLiteral("CONTASP"), {{QStringLiteral("CODIGO"), *it}},
                                            {QStringLiteral("DEBIT"), QStringLiteral("BX")});
        if (t.isEmpty() || t.value(QStringLiteral("BX")).toString() != QLatin1String("X")) {
            it = marcados_.erase(it);
            continue;
        }
        centavos += lancamentos::centavos(t.value(QStringLiteral("DEBIT")).toDouble());
        ++it;
    }
    RealEdit2->setValue(static_cast<double>(centavos) / 100.0);
}

// The boxes are reset whether they are being enabled or disabled, so a fresh tick starts with no
// number, today's date and zero; `habilitados` decides only whether they can be used.
void TF_Bpagar::camposChequePre(bool habilitados)
{
    ed_NumChequePre->clear();
    MaskEdit6->setDate(kit::ui::today());
    RealEdit6->setValue(0);
    // The element type is spelled out because a braced list of pointers to different widget
    // classes has no common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{ed_NumChequePre, MaskEdit6, RealEdit6, bt_OK}) w->setEnabled(habilitados);
}

void TF_Bpagar::ck_ChequePreClick() { camposChequePre(ck_ChequePre->isChecked()); }

// Registers the cheque typed beside ck_ChequePre against the current title and the chosen account.
// Two dates go along and both must be valid: the one in MaskEdit3 and the cheque's own due date in
// MaskEdit6.
void TF_Bpagar::bt_OKClick()
{
    auto& prompts = kit::ui::prompts();
    if (!codigoAtual()) return;
    if (cb_Conta->currentIndex() < 0) return prompts.message(bpagar::kInformeConta);
    const QDate data = MaskEdit3->date();
    if (!data.isValid()) return prompts.message(bpagar::kInformeData);
    if (!MaskEdit6->date().isValid()) return prompts.message(naoEData(MaskEdit6->text()));
    if (lancamentos::centavos(RealEdit6->value()) <= 0) return prompts.message(bpagar::kValorZero);
    {
        data::Operacao op(IBTransaction1, {bt_OK}, data::kErroGravacao);
        pagamentos::registraChequePre(op.transacao(), pagamentos::le(Qy_Contasp), cb_Conta->currentData().toString(), data,
                                      {ed_NumChequePre->text(), MaskEdit6->date(), RealEdit6->value()});
        op.conclui();
    }
    // Disabled once the write is concluded, so a second click cannot register the same cheque
    // again. Ticking ck_ChequePre anew clears the fields and enables them.
    for (QWidget* w : std::initializer_list<QWidget*>{ed_NumChequePre, MaskEdit6, RealEdit6, bt_OK}) w->setEnabled(false);
}

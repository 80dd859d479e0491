/*
 * Runs an edit window over one list query: the current row fills the fields, and the fields go
 * back to the database through the titulos functions. The window is idle, entering or altering
 * according to modo_; an edit ends in ocioso(), which resets that state together with the
 * controls. Writes go through data::gravaOuRele, whose second function reloads the list when the
 * title changed elsewhere. A write reopens the list, so the cursor has to be placed again before
 * mostraTitulo() reads from it.
 */
#include "finance/pagar/U_ContasP.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Janelas.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "finance/pagar/Titulos.h"
#include "finance/pagar/U_Bpagar.h"
#include "finance/pagar/U_Pespag.h"
#include "finance/pagar/U_Pesplan.h"
#include "forms/Pesquisa.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using kit::ui::named;

// The search dialogs hand their result back through this pointer and drop it while the pointer is
// null.
TF_ContasP* F_ContasP = nullptr;

TF_ContasP::TF_ContasP(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Lançamentos de Contas a Pagar"));
    data::liga(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_ContasP, &Qy_Amostra});
    // Both queries just read; titles are written by titulos::inclui, titulos::altera and
    // titulos::exclui.
    Qy_ContasP.setReadOnly(true);
    Qy_Amostra.setReadOnly(true);
    Qy_ContasP.setSql(QStringLiteral("select * from CONTASP Order By Codigo"));

    ed_Plcon = named<QLineEdit>("ed_Plcon", this);
    ed_Plcon->setMaxLength(5);
    sb_Plano = named<QToolButton>("sb_Plano", this);
    sb_Plano->setText(QStringLiteral("..."));
    lb_Plano = named<QLabel>("lb_Plano", this, "");
    ed_Fornecedor = named<QLineEdit>("ed_Fornecedor", this);
    ed_Fornecedor->setMaxLength(10);
    sb_Fornecedor = named<QToolButton>("sb_Fornecedor", this);
    sb_Fornecedor->setText(QStringLiteral("..."));
    lb_Fornecedor = named<QLabel>("lb_Fornecedor", this, "");
    ed_Pedido = named<QLineEdit>("ed_Pedido", this);
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    cb_Forma = named<QComboBox>("cb_Forma", this);
    // The text itself is saved and later matched against PLCONH, so rewording an entry would stop
    // stored titles from finding it. The first entry is also the fallback for a text not in the
    // list.
    cb_Forma->addItems({QStringLiteral("NORMAL"), QStringLiteral("ESPECIAL")});
    ed_Documento = named<QLineEdit>("ed_Documento", this);
    ed_Documento->setMaxLength(10);
    RealEdit1 = named<kit::ui::NumericEdit>("RealEdit1", this);
    RealEdit1->setFieldWidth(12);
    RealEdit1->setDecimals(2);
    ed_Historico = named<QLineEdit>("ed_Historico", this);
    ed_Historico->setMaxLength(100);
    RealEdit2 = named<kit::ui::NumericEdit>("RealEdit2", this);
    RealEdit2->setFieldWidth(3);
    RealEdit2->setDecimals(0);
    RealEdit2->setValue(1);
    // Without focus of their own, the search buttons do not pull the focus out of the code field
    // when clicked, which would run its exit handler and disable it.
    for (QToolButton* b : {sb_Plano, sb_Fornecedor}) b->setFocusPolicy(Qt::NoFocus);

    bt_Incluir = named<QPushButton>("bt_Incluir", this, "&Incluir");
    bt_Alterar = named<QPushButton>("bt_Alterar", this, "&Alterar");
    bt_Excluir = named<QPushButton>("bt_Excluir", this, "&Excluir");
    bt_Grava = named<QPushButton>("bt_Grava", this, "&Grava");
    bt_Cancela = named<QPushButton>("bt_Cancela", this, "&Cancela");
    DBNavigator1 = named<kit::ui::DBNavigator>("DBNavigator1", this);
    bt_Sair = named<QPushButton>("bt_Sair", this, "&Sair");
    // In a dialog, an autoDefault button can answer Enter; here Enter is wanted for moving through
    // the fields.
    for (QPushButton* b : {bt_Incluir, bt_Alterar, bt_Excluir, bt_Grava, bt_Cancela, bt_Sair}) b->setAutoDefault(false);

    Ds_ContasP = new kit::ui::DataSource(this, &Qy_ContasP);
    DBNavigator1->setDataSource(Ds_ContasP);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->setDataSource(Ds_ContasP);
    kit::ui::GridColumn valor("DEBIT", "VALOR");
    valor.displayFormat = QStringLiteral("#########,0.00");
    DBGrid1->setColumns({{"DTLAN", "DATA"},
                         valor,
                         {"PRED", "VENCIMENTO"},
                         {"NOMFOR", "FORNECEDOR"},
                         {"DTPAG", "DT. PAGAMENTO"},
                         {"NUMD", "DOCUMENTO"},
                         {"PLCON", "C/CONT."},
                         {"HIST1", "HISTÓRICO"}});
    // The action lives on the grid's context menu, but editando() has to switch it off separately,
    // since it is not one of the widgets in that list.
    act_Baixa = new QAction(QStringLiteral("Baixa de Contas a Pagar"), this);
    act_Baixa->setObjectName("BaixadeContasaPagar1");
    DBGrid1->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGrid1->addAction(act_Baixa);

    bt_PesqHistorico = named<QPushButton>("bt_PesqHistorico", this, "Histórico");
    ed_PesqHistorico = named<QLineEdit>("ed_PesqHistorico", this);
    bt_PesqFornecedor = named<QPushButton>("bt_PesqFornecedor", this, "Fornecedor");
    ed_PesqFornecedor = named<QLineEdit>("ed_PesqFornecedor", this);
    bt_PesqDocumento = named<QPushButton>("bt_PesqDocumento", this, "Documento");
    ed_PesqDocumento = named<QLineEdit>("ed_PesqDocumento", this);
    for (QPushButton* b : {bt_PesqHistorico, bt_PesqFornecedor, bt_PesqDocumento}) b->setAutoDefault(false);
    // These fields start disabled: each search field is opened by its button, and the account and
    // supplier fields by bt_IncluirClick or their own search buttons, with the account also opened
    // by bt_AlterarClick.
    for (QLineEdit* e : {ed_PesqHistorico, ed_PesqFornecedor, ed_PesqDocumento, ed_Plcon, ed_Fornecedor})
        e->setEnabled(false);

    using namespace kit::ui::layout;
    set(this, column({
                  row({bt_Incluir, bt_Alterar, bt_Excluir, bt_Grava, bt_Cancela, DBNavigator1, stretch(), bt_Sair}),
                  grid({{field("PLANO DE CONTAS", ed_Plcon), sb_Plano, grow(lb_Plano)},
                        {field("FORNECEDOR", ed_Fornecedor), sb_Fornecedor, grow(lb_Fornecedor)}}),
                  row({field("PEDIDO", ed_Pedido), field("DATA", MaskEdit1), field("VENCIMENTO", MaskEdit2),
                       field("FORMA", cb_Forma), stretch()}),
                  row({field("DOCUMENTO", ed_Documento), field("VALOR", RealEdit1), field("N.PARC.", RealEdit2),
                       stretch()}),
                  row({field("HISTÓRICOS", ed_Historico)}),
                  grow(DBGrid1),
                  row({bt_PesqHistorico, ed_PesqHistorico, bt_PesqFornecedor, ed_PesqFornecedor, bt_PesqDocumento,
                       ed_PesqDocumento}),
              }));
    resize(760, 560);
    QWidget* ordem[] = {ed_Plcon, ed_Fornecedor, ed_Pedido, MaskEdit1, MaskEdit2, cb_Forma, ed_Documento,
                        RealEdit1, ed_Historico, RealEdit2, bt_Grava, bt_Cancela};
    // Each call links one neighbour to the next, so the 12 entries make 11 links; a new field
    // belongs in the array at its place in the chain.
    for (size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onClick(bt_Incluir, this, &TF_ContasP::bt_IncluirClick);
    kit::ui::onClick(bt_Alterar, this, &TF_ContasP::bt_AlterarClick);
    kit::ui::onClick(bt_Excluir, this, &TF_ContasP::bt_ExcluirClick);
    kit::ui::onClick(bt_Grava, this, &TF_ContasP::bt_GravaClick);
    kit::ui::onClick(bt_Cancela, this, &TF_ContasP::bt_CancelaClick);
    kit::ui::onClick(bt_Sair, this, &TF_ContasP::bt_SairClick);
    kit::ui::onClick(sb_Plano, this, &TF_ContasP::sb_PlanoClick);
    kit::ui::onClick(sb_Fornecedor, this, &TF_ContasP::sb_FornecedorClick);
    kit::ui::onClick(act_Baixa, this, &TF_ContasP::BaixaClick);
    kit::ui::onExit(ed_Plcon, this, &TF_ContasP::ed_PlconExit);
    kit::ui::onExit(ed_Fornecedor, this, &TF_ContasP::ed_FornecedorExit);
    DBGrid1->onDblClick = [this] { kit::ui::guard([this] { BaixaClick(); }); };
    // Click, key and navigator each refill the fields, because moving the list's cursor does not
    // by itself touch them.
    DBGrid1->onCellClick = [this](const QString&) { mostraTitulo(); };
    DBGrid1->onKeyUp = [this](QKeyEvent*) { mostraTitulo(); };
    titulos_.vigia(DBGrid1);
    DBNavigator1->onClick = [this](kit::ui::DBNavigator::Button) { mostraTitulo(); };
    const std::pair<QPushButton*, QLineEdit*> buscas[] = {
        {bt_PesqHistorico, ed_PesqHistorico}, {bt_PesqFornecedor, ed_PesqFornecedor}, {bt_PesqDocumento, ed_PesqDocumento}};
    // Runs parallel to buscas: entry i is the column searched by the button and field of pair i,
    // so both arrays must keep the same order.
    const QString colunas[] = {QStringLiteral("HIST1"), QStringLiteral("NOMFOR"), QStringLiteral("NUMD")};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* campo = buscas[i].second;
        // The handlers run long after the loop has ended, so the field pointer and the column name
        // are captured by value.
        const QString coluna = colunas[i];
        kit::ui::onClick(buscas[i].first, this, [campo] {
            campo->setEnabled(true);
            campo->setFocus();
        });
        kit::ui::onChange(campo, this, [this, campo, coluna] { pesquisa(campo, coluna); });
        kit::ui::onExit(campo, this, [campo] { campo->setEnabled(false); });
    }
}

TF_ContasP::~TF_ContasP() = default;

void TF_ContasP::FormShow()
{
    // The list must be open and the cursor on its last row, the highest Codigo, before the fields
    // are filled. An empty list leaves today's date in both date fields.
    abreLista();
    Qy_ContasP.last();
    MaskEdit1->setDate(kit::ui::today());
    MaskEdit2->setDate(kit::ui::today());
    RealEdit2->setValue(1);
    if (!Qy_ContasP.isEmpty()) mostraTitulo();
    // Comes last because the state of the alter and delete buttons depends on the list's current
    // title.
    ocioso();
}

void TF_ContasP::FormClose()
{
    // The query is closed before the transaction it reads in is ended; the rollback is skipped if
    // no transaction is active.
    Qy_ContasP.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void TF_ContasP::abreLista(qint64 posicionaEm)
{
    // With posicionaEm at 0 the list is just reopened. With a code, the newest page is tried first
    // and the whole list is read if the title is not there. A deleted title is still not found
    // after that, so callers that care compare codigoAtual() with the code they asked for.
    titulos_.ordenadaPor({QStringLiteral("CODIGO")});
    titulos_.abre(QStringLiteral("CONTASP"), {}, QStringLiteral("Codigo"), {}, true, true);
    // A title older than the newest page is found in the whole list.
    if (posicionaEm && !Qy_ContasP.locate("CODIGO", posicionaEm)) {
        titulos_.abre(QStringLiteral("CONTASP"), {}, QStringLiteral("Codigo"), {}, false);
        Qy_ContasP.locate("CODIGO", posicionaEm);
    }
}

qint64 TF_ContasP::codigoAtual()
{
    // Returns 0 for a closed or empty list, and callers test for 0 to mean no title. Checking here
    // first keeps the field from being read without a row.
    if (!Qy_ContasP.active() || Qy_ContasP.isEmpty()) return 0;
    return Qy_ContasP.fieldByName("CODIGO").asInteger();
}

QString TF_ContasP::hist1Atual() { return codigoAtual() ? Qy_ContasP.fieldByName("HIST1").asString() : QString(); }
QString TF_ContasP::numdAtual() { return codigoAtual() ? Qy_ContasP.fieldByName("NUMD").asString() : QString(); }

void TF_ContasP::mostraConta()
{
    // An unknown code comes back as an invalid QVariant, whose toString() is empty, so the label
    // is blanked instead of keeping an old description.
    const QVariant d = titulos::descricaoDaDespesa(IBTransaction1, ed_Plcon->text());
    lb_Plano->setText(d.toString());
}

void TF_ContasP::mostraFornecedor()
{
    const QVariant n = titulos::nomeDoFornecedor(IBTransaction1, ed_Fornecedor->text());
    lb_Fornecedor->setText(n.toString());
}

void TF_ContasP::mostraTitulo(bool completo)
{
    // Without a current title the fields keep what they had; a caller that wants them empty has to
    // clear them first, as the reload after a refused save does with limpaTitulo().
    if (!codigoAtual()) return;
    kit::db::Query& q = Qy_ContasP;
    // The code goes into the field before mostraConta(), which looks up whatever the field holds;
    // the supplier follows the same order.
    ed_Plcon->setText(q.fieldByName("PLCON").asString());
    mostraConta();
    ed_Fornecedor->setText(q.fieldByName("CODFOR").asString());
    mostraFornecedor();
    if (!completo) return;
    MaskEdit1->setDate(q.fieldByName("DTLAN").asDateTime().date());
    MaskEdit2->setDate(q.fieldByName("PRED").asDateTime().date());
    ed_Documento->setText(q.fieldByName("NUMD").asString());
    ed_Historico->setText(q.fieldByName("HIST1").asString());
    ed_Pedido->setText(q.fieldByName("PEDIDO").isNull() ? QString() : q.fieldByName("PEDIDO").asString());
    RealEdit1->setValue(q.fieldByName("DEBIT").asDouble());
    // findText() gives -1 for a text not in the list, which becomes index 0: "ESPECIAL" selects 1,
    // an unknown or empty PLCONH selects 0, "NORMAL".
    const int forma = cb_Forma->findText(q.fieldByName("PLCONH").asString());
    cb_Forma->setCurrentIndex(forma < 0 ? 0 : forma);
}

void TF_ContasP::limpaContaEFornecedor()
{
    ed_Plcon->clear();
    lb_Plano->clear();
    ed_Fornecedor->clear();
    lb_Fornecedor->clear();
}

void TF_ContasP::limpaTitulo()
{
    limpaContaEFornecedor();
    for (QLineEdit* e : {ed_Pedido, ed_Documento, ed_Historico}) e->clear();
    MaskEdit1->clear();
    MaskEdit2->clear();
    RealEdit1->setValue(0);
    cb_Forma->setCurrentIndex(0);
}

void TF_ContasP::botoesDoTitulo()
{
    // Must run after editando(false), which enables both buttons whether or not the list has a
    // title.
    const bool tem = codigoAtual() != 0;
    bt_Alterar->setEnabled(tem);
    bt_Excluir->setEnabled(tem);
}

void TF_ContasP::editando(bool sim)
{
    // The list and its navigator are locked during an edit so that the cursor stays on the title
    // being altered.
    for (QWidget* w : std::initializer_list<QWidget*>{DBNavigator1, DBGrid1, bt_PesqHistorico, bt_PesqFornecedor,
                                                      bt_PesqDocumento, bt_Incluir, bt_Alterar, bt_Excluir})
        w->setEnabled(!sim);
    act_Baixa->setEnabled(!sim);
    bt_Grava->setEnabled(sim);
    bt_Cancela->setEnabled(sim);
}

void TF_ContasP::ocioso()
{
    // Clears the edit state, so whatever still needs emAlteracao_ or lido_ must be done before
    // this call. The fields keep their contents, apart from the instalment count and the form of
    // payment.
    modo_.clear();
    emAlteracao_ = 0;
    lido_.clear();
    editando(false);
    botoesDoTitulo();
    for (QWidget* w : std::initializer_list<QWidget*>{sb_Plano, sb_Fornecedor, ed_Plcon, ed_Fornecedor}) w->setEnabled(false);
    RealEdit2->setValue(1);
    cb_Forma->setCurrentIndex(0);
}

void TF_ContasP::bt_IncluirClick()
{
    modo_ = QStringLiteral("1");
    editando(true);
    for (QWidget* w : std::initializer_list<QWidget*>{sb_Plano, sb_Fornecedor, ed_Plcon, ed_Fornecedor}) w->setEnabled(true);
    limpaContaEFornecedor();
    ed_Documento->clear();
    ed_Historico->clear();
    ed_Pedido->clear();
    MaskEdit1->setDate(kit::ui::today());
    // Left empty on purpose of the check in bt_GravaClick: a due date has to be typed, while the
    // entry date starts at today.
    MaskEdit2->clear();
    cb_Forma->setCurrentIndex(0);
    RealEdit1->setValue(0);
    RealEdit2->setValue(1);
    ed_Plcon->setFocus();
}

void TF_ContasP::bt_AlterarClick()
{
    const qint64 codigo = codigoAtual();
    if (!codigo) return;
    // A title with something in CREDI, the amount paid, is refused. The test goes through
    // centavos() rather than comparing the raw double with zero.
    if (kit::text::centavos(Qy_ContasP.fieldByName("CREDI").asDouble()) != 0) {
        kit::ui::prompts().message(titulos::kNaoAltera);
        return;
    }
    modo_ = QStringLiteral("2");
    // The save uses this stored code and not the list's cursor.
    emAlteracao_ = codigo;
    mostraTitulo();
    // The title as the fields show it: the save writes only what differs.
    lido_ = data::linhaDe(Qy_ContasP, titulos::kColunasLidas);
    editando(true);
    // An alteration leaves the supplier locked; of the two codes, the account alone can be changed
    // here.
    sb_Fornecedor->setEnabled(false);
    ed_Fornecedor->setEnabled(false);
    sb_Plano->setEnabled(true);
    ed_Plcon->setEnabled(true);
    ed_Plcon->setFocus();
}

void TF_ContasP::bt_ExcluirClick()
{
    const qint64 codigo = codigoAtual();
    if (!codigo) return;
    if (kit::text::centavos(Qy_ContasP.fieldByName("CREDI").asDouble()) != 0) {
        kit::ui::prompts().message(titulos::kNaoExclui);
        return;
    }
    if (!kit::ui::prompts().confirm(contasp::kConfirmaExclusao)) return;
    // The title goes as the list shows it; changed elsewhere since, it is
    // told and shown as it stands now.
    const QVariantMap lida = data::linhaDe(Qy_ContasP, titulos::kColunasLidas);
    // The first function does the delete; the second runs when the title no longer matches lida,
    // and the result is then false.
    const bool excluiu = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {bt_Excluir}, data::kErroExclusao);
            titulos::exclui(op.transacao(), codigo, lida);
            // Reached only if titulos::exclui() returned normally; an exception leaves the
            // operation unconcluded.
            op.conclui();
        },
        [&] {
            abreLista(codigo);
            // If the title was deleted elsewhere, the cursor moves to the last one. The two codes
            // are cleared before mostraTitulo() because that call changes nothing on an empty
            // list.
            if (codigoAtual() != codigo) Qy_ContasP.last();
            limpaContaEFornecedor();
            mostraTitulo();
        });
    // The reload function has already refreshed the window, so the steps for a successful delete
    // are skipped.
    if (!excluiu) return;
    limpaContaEFornecedor();
    abreLista();
    Qy_ContasP.last();
    // The deleted title may have been the last one left, in which case both buttons go off.
    botoesDoTitulo();
}

void TF_ContasP::bt_GravaClick()
{
    auto& prompts = kit::ui::prompts();
    // The checks run from the cheapest to those that query the database, and the confirmation is
    // asked once they have passed.
    if (ed_Plcon->text().trimmed().isEmpty()) return prompts.message(contasp::kInformeConta);
    if (ed_Fornecedor->text().trimmed().isEmpty()) return prompts.message(contasp::kInformeFornecedor);
    if (RealEdit1->value() == 0) return prompts.message(contasp::kValorZero);
    // What cannot be read is told before anything is written.
    titulos::Entrada e;
    // Named by its caption, empty or not a day of the calendar.
    for (kit::ui::MaskDateEdit* m : {MaskEdit1, MaskEdit2})
        if (!m->date().isValid()) {
            m->setFocus();
            m->refuse();
        }
    // The order number is optional: when empty, e.pedido keeps its initial value. toInt() also
    // rejects numbers beyond the int range, so "12a" and "3000000000" both stop the save.
    if (!ed_Pedido->text().trimmed().isEmpty()) {
        bool ok = false;
        const int pedido = ed_Pedido->text().trimmed().toInt(&ok);
        if (!ok) {
            prompts.message(QStringLiteral("'%1' não é um valor inteiro válido").arg(ed_Pedido->text()));
            ed_Pedido->setFocus();
            return;
        }
        e.pedido = pedido;
    }
    // The code is looked up again because the label beside the field does not stop an unknown code
    // from getting this far; an invalid result means no such account.
    if (!titulos::descricaoDaDespesa(IBTransaction1, ed_Plcon->text()).isValid())
        return prompts.message(titulos::kContaNaoLocalizada);
    if (!titulos::nomeDoFornecedor(IBTransaction1, ed_Fornecedor->text()).isValid())
        return prompts.message(titulos::kFornecedorNaoLocalizado);
    if (!prompts.confirm(contasp::kConfirmaGravacao)) return;

    e.plcon = ed_Plcon->text().trimmed();
    e.codfor = ed_Fornecedor->text().trimmed();
    e.dtlan = MaskEdit1->date();
    e.vencimento = MaskEdit2->date();
    e.numd = ed_Documento->text();
    e.valor = RealEdit1->value();
    e.hist1 = ed_Historico->text();
    e.forma = cb_Forma->currentText();
    qint64 posiciona = 0;
    // Writes according to modo_ and leaves in posiciona the title the list should stand on
    // afterwards.
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {bt_Grava, bt_Cancela}, data::kErroGravacao);
            if (modo_ == QLatin1String("1")) {
                const auto codigos = titulos::inclui(op.transacao(), e, RealEdit2->value());
                // One entry can create several titles; the list will stand on the last code
                // returned. With no code returned, posiciona stays 0 and the list goes to its last
                // row.
                if (!codigos.empty()) posiciona = codigos.back();
            } else {
                // lido_ holds the values read when the alteration began, against which the new
                // ones are compared. The instalment count is not used in this branch.
                titulos::altera(op.transacao(), emAlteracao_, e, lido_);
                posiciona = emAlteracao_;
            }
            op.conclui();
        },
        [&] {
            // Changed or deleted at another workstation: the title as it
            // stands now, and the alteration over.
            abreLista(emAlteracao_);
            // A deleted title is not found by the reopening, so the last row is taken instead; if
            // the list is empty too, limpaTitulo() blanks the fields.
            if (codigoAtual() != emAlteracao_) Qy_ContasP.last();
            limpaContaEFornecedor();
            if (codigoAtual())
                mostraTitulo();
            else
                limpaTitulo();
            // Must stay last here, as it zeroes emAlteracao_, which the lines above still compare
            // with the cursor.
            ocioso();
        });
    if (!gravou) return;
    // The new or altered title is shown from the reopened list, so the fields hold what was stored
    // and not what was typed.
    abreLista(posiciona);
    if (!posiciona) Qy_ContasP.last();
    mostraTitulo();
    ocioso();
}

void TF_ContasP::bt_CancelaClick()
{
    if (!kit::ui::prompts().confirm(contasp::kCancelar)) return;
    // Nothing is written before bt_GravaClick, so there is nothing to undo in the database.
    limpaContaEFornecedor();
    ocioso();
}

void TF_ContasP::bt_SairClick() { close(); }

void TF_ContasP::sb_PlanoClick()
{
    // The chosen code arrives through recebeConta(), called by the dialog.
    kit::ui::runModal<TF_Pesplan>(this, F_Pesplan);
    // Leaving the field disables it, and a disabled widget cannot take the focus, so it is enabled
    // first.
    ed_Plcon->setEnabled(true);
    ed_Plcon->setFocus();
}

void TF_ContasP::sb_FornecedorClick()
{
    kit::ui::runModal<TF_Pespag>(this, F_Pespag);
    ed_Fornecedor->setEnabled(true);
    ed_Fornecedor->setFocus();
}

void TF_ContasP::recebeFornecedor(const QVariant& codigo, const QString& razao)
{
    // The dialog supplies the name along with the code, so no lookup is made, unlike
    // recebeConta(). A null code empties the field.
    ed_Fornecedor->setText(codigo.isNull() ? QString() : codigo.toString());
    lb_Fornecedor->setText(razao);
}

void TF_ContasP::recebeConta(const QString& plcon)
{
    ed_Plcon->setText(plcon);
    mostraConta();
}

void TF_ContasP::ed_PlconExit()
{
    // The description of the code typed, or none: never a previous one.
    mostraConta();
    // Once left, the field is closed to typing; sb_PlanoClick opens it again during the same edit.
    ed_Plcon->setEnabled(false);
}

void TF_ContasP::ed_FornecedorExit()
{
    mostraFornecedor();
    ed_Fornecedor->setEnabled(false);
}

void TF_ContasP::pesquisa(QLineEdit* campo, const QString& coluna)
{
    // Clearing the field further down changes its text and so calls this method again; the flag
    // stops that second search. Text changed while the field is disabled is ignored too.
    if (limpandoPesquisa_ || !campo->isEnabled()) return;
    // The column is the button's own; only the typed text is a value.
    // The list stands on the last title due; titles due the same day come
    // in the order they were entered.
    titulos_.ordenadaPor({QStringLiteral("PRED"), QStringLiteral("CODIGO")});
    // CONTAINING compares without case on the server, as the payment
    // window's history does, and takes the text as typed ("%" and "_"
    // included).
    titulos_.abreBusca(Qy_Amostra, QStringLiteral("CONTASP"), coluna, {QStringLiteral("%1 CONTAINING :N").arg(coluna)},
                       {{QStringLiteral("N"), campo->text()}});
    if (Qy_ContasP.isEmpty()) {
        kit::ui::prompts().message(pesquisa::kNenhumRegistro);
        limpaContaEFornecedor();
        // Raised just around clear(), so that the next keystroke searches normally.
        limpandoPesquisa_ = true;
        campo->clear();
        limpandoPesquisa_ = false;
        botoesDoTitulo();
        return;
    }
    Qy_ContasP.last();
    // A document search fills the whole form, while a history or supplier search shows just the
    // account and supplier of the title found.
    mostraTitulo(coluna == QLatin1String("NUMD"));
    botoesDoTitulo();
}

void TF_ContasP::BaixaClick()
{
    // Double click calls this method directly, without passing through the action that editando()
    // disables, so the mode is checked here as well.
    if (!modo_.isEmpty()) return;
    if (!rights::PosicaoLiberada(contasp::kPosicaoBaixa)) {
        kit::ui::prompts().message(rights::kNaoAutorizado);
        return;
    }
    // The payment window lists this window's title; the mode goes back to
    // what it was when it closes.
    const QString anterior = TipoBaixaPagar;
    TipoBaixaPagar = QStringLiteral("1");
    // The destructor restores the previous value on leaving the method, even if the payment window
    // throws.
    struct Repoe {
        QString valor;
        ~Repoe() { TipoBaixaPagar = valor; }
    } repoe{anterior};
    // Taken before the window opens, so the list can return to the same title after being reopened
    // with the new payments.
    const qint64 codigo = codigoAtual();
    kit::ui::runModal<TF_Bpagar>(this, F_Bpagar, TituloDoLancamento{hist1Atual(), numdAtual()});
    abreLista(codigo);
    mostraTitulo();
}

/*
 * Pays an installer or deletes one of his rows, working from three views of his account: the rows
 * in Qy_Comicolo, the snapshot conta_ and the amount in RealEdit1. Choosing the installer runs
 * mostraConta, which renews all three; after that a payment, a deletion or a changed amount in the
 * grid alters conta_ by its own row alone. The snapshot goes along with each payment, and
 * colocacao::ContaAlterada brings the window back to mostraConta. Payments and deletions run in a
 * data::Operacao, grid changes are committed from afterPost, and both use IBTransaction1.
 */
#include "finance/contas/U_Pginstal.h"

#include "data/Commit.h"
#include "data/Exclusao.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "finance/contas/Lancamentos.h"
#include "finance/contas/Listas.h"
#include "finance/contas/MaoDeObra.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "operations/Colocacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using kit::ui::named;

TF_Pginstal* F_Pginstal = nullptr;

TF_Pginstal::TF_Pginstal(QWidget* owner) : kit::ui::Form(owner)
{
    setCaption(QStringLiteral("Pagamento de Mão de Obra"));
    // The three lists are only read; Qy_Comicolo is tied in separately because the grid writes
    // through it. All four queries share IBTransaction1.
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Contas, &Qy_Despesa, &Qy_Terc});
    data::liga(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Comicolo});
    // A row changed in the account grid is written alone and committed at
    // once; the installer of a row stays as it is.
    kit::db::TableStatements conta;
    conta.table = QStringLiteral("COMICOLO");
    conta.columns = {"VENDA", "CLIENTE", "HISTORICO", "DATA", "DEBIT", "CREDI", "CODCOL", "COLOCADOR"};
    conta.alterable = {"VENDA", "CLIENTE", "HISTORICO", "DATA", "DEBIT", "CREDI"};
    Qy_Comicolo.setTableStatements(conta);
    // A payment made from an account changes only its history here; a
    // refused change is undone in the grid as it is told.
    Qy_Comicolo.beforePost = [this](kit::db::Query& q) {
        const QStringList alteradas = q.changedColumns();
        try {
            colocacao::confereAlteracao(q.fieldByName("CODCAIXA").value(), alteradas);
        } catch (const data::Recusa&) {
            q.cancel();
            throw;
        }
        // Kept for afterPost, which has to know which amounts this change wrote. The names are
        // stored in upper case because contaAposAlteracao looks them up with a case-sensitive
        // contains.
        dinheiroAlterado_.clear();
        for (const QString& c : alteradas)
            if (c.compare(QLatin1String("CREDI"), Qt::CaseInsensitive) == 0 ||
                c.compare(QLatin1String("DEBIT"), Qt::CaseInsensitive) == 0)
                dinheiroAlterado_ << c.toUpper();
    };
    Qy_Comicolo.afterPost = [this](kit::db::Query& q) {
        // The snapshot and the balance follow the change only when the commit reports success.
        if (data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao)) contaAposAlteracao(q);
    };
    Qy_Contas.setSql(QStringLiteral("Select * from Contas"));
    Qy_Despesa.setSql(QStringLiteral("Select * from Tabdes Order By Descri"));
    Qy_Terc.setSql(QStringLiteral("Select * from Tercerizado Order By Nome"));
    Qy_Comicolo.setSql(QStringLiteral("Select * from COMICOLO Where CODCOL = :C Order By data, codigo"));

    auto* l1 = named<QLabel>("Label1", this, "Conta:");
    DBLookupComboBox1 = named<QComboBox>("DBLookupComboBox1", this);
    auto* l2 = named<QLabel>("Label2", this, "Despesa:");
    DBLookupComboBox2 = named<QComboBox>("DBLookupComboBox2", this);
    auto* l3 = named<QLabel>("Label3", this, "Data:");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    auto* l4 = named<QLabel>("Label4", this, "Valor:");
    RealEdit1 = named<kit::ui::NumericEdit>("RealEdit1", this);
    RealEdit1->setFieldWidth(12);
    RealEdit1->setDecimals(2);
    RealEdit1->setValue(0);
    auto* l5 = named<QLabel>("Label5", this, "Histórico");
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(50);   // HIST1 of the cash book and the journal
    auto* l6 = named<QLabel>("Label6", this, "Doc.:");
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setMaxLength(10);   // NUMD
    auto* l7 = named<QLabel>("Label7", this, "Colocador");
    DBLookupComboBox3 = named<QComboBox>("DBLookupComboBox3", this);
    Ds_Comicolo = new kit::ui::DataSource(this, &Qy_Comicolo);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setDataSource(Ds_Comicolo);
    kit::ui::GridColumn debito("DEBIT", "DÉBITO"), credito("CREDI", "CRÉDITO"), codcol("CODCOL", "CÓD. COL."),
        colocador("COLOCADOR", "COLOCADOR");
    debito.displayFormat = credito.displayFormat = QStringLiteral("#########,0.00");
    codcol.readOnly = colocador.readOnly = true;
    DBGrid1->setColumns({{"DATA", "DATA"}, {"VENDA", "VENDA"}, {"HISTORICO", "HISTÓRICO"}, debito, credito, codcol,
                         colocador, {"CLIENTE", "CLIENTE"}});
    CheckBox1 = named<QCheckBox>("CheckBox1", this, "Extra Caixa");
    CamposLancamento::montaBotoes(this, BitBtn1, BitBtn2);

    using namespace kit::ui::layout;
    set(this, column({
                  form({field(l1, DBLookupComboBox1), field(l2, DBLookupComboBox2)}),
                  row({field(l3, MaskEdit1), field(l4, RealEdit1), field(l6, Edit2), stretch()}),
                  column({l5, Edit1}),
                  row({field(l7, DBLookupComboBox3), CheckBox1, stretch()}),
                  grow(DBGrid1),
                  buttons({BitBtn1, BitBtn2}),
              }));
    resize(760, 520);
    setTabOrder(DBLookupComboBox1, DBLookupComboBox2);
    setTabOrder(DBLookupComboBox2, MaskEdit1);
    setTabOrder(MaskEdit1, RealEdit1);
    setTabOrder(RealEdit1, Edit2);
    setTabOrder(Edit2, Edit1);
    setTabOrder(Edit1, DBLookupComboBox3);
    setTabOrder(DBLookupComboBox3, CheckBox1);
    setTabOrder(CheckBox1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onClick(BitBtn1, this, &TF_Pginstal::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Pginstal::BitBtn2Click);
    kit::ui::onExit(DBLookupComboBox2, this, &TF_Pginstal::DBLookupComboBox2Exit);
    kit::ui::onExit(DBLookupComboBox3, this, &TF_Pginstal::DBLookupComboBox3Exit);
    // Qt emits clicked when the user clicks the box but not on setChecked, so code that sets the
    // box has to call CheckBox1Click itself, as BitBtn1Click does.
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
}

TF_Pginstal::~TF_Pginstal() = default;

// The installer's combo is not in this set, so clearing the fields after a payment leaves the
// installer chosen.
CamposLancamento TF_Pginstal::campos() const
{
    return {DBLookupComboBox1, DBLookupComboBox2, MaskEdit1, RealEdit1, Edit2, Edit1};
}

void TF_Pginstal::FormShow()
{
    carregaListas();
    campos().abre();
}

void TF_Pginstal::FormClose()
{
    // A row still being typed is dropped, not posted, so closing the window writes nothing.
    if (Qy_Comicolo.isEditing()) Qy_Comicolo.cancel();
    for (kit::db::Query* q : {&Qy_Contas, &Qy_Despesa, &Qy_Terc, &Qy_Comicolo}) q->close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

void TF_Pginstal::carregaListas()
{
    listas::preencheContas(Qy_Contas, DBLookupComboBox1);
    listas::preenchePlano(Qy_Despesa, DBLookupComboBox2);
    Qy_Terc.close();
    Qy_Terc.open();
    DBLookupComboBox3->clear();
    for (Qy_Terc.first(); !Qy_Terc.eof(); Qy_Terc.next())
        DBLookupComboBox3->addItem(Qy_Terc.fieldByName("NOME").asString(), Qy_Terc.fieldByName("CODIGO").asInt());
    // Qt selects the first item added to an empty combo. Without this reset an untouched combo
    // would count as filled in, and leaving "Colocador" would show the first installer's account.
    for (QComboBox* c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3}) c->setCurrentIndex(-1);
}

QString TF_Pginstal::plconDaDespesa(const QString& descricao)
{
    return listas::plconPorDescricao(Qy_Despesa, descricao);
}

// Together with ticking "Extra Caixa", this is what turns the confirm button on again after a
// payment has switched it off.
void TF_Pginstal::DBLookupComboBox2Exit() { BitBtn1->setEnabled(true); }

// Rereads the grid rows alone; conta_ and "Valor:" are not renewed from them, which is the work of
// mostraConta.
void TF_Pginstal::abreConta(int codcol)
{
    // A change still being typed is posted before the rows are replaced, so beforePost may refuse
    // it here, and afterPost may alter conta_ and "Valor:".
    if (Qy_Comicolo.isEditing()) Qy_Comicolo.post();
    Qy_Comicolo.close();
    Qy_Comicolo.setParam("C", codcol);
    Qy_Comicolo.open();
    // The rows come in date and code order, so the cursor goes to the latest entry.
    Qy_Comicolo.last();
}

void TF_Pginstal::mostraConta(int codcol)
{
    abreConta(codcol);
    // Taken from the rows just opened, so grid, snapshot and balance agree at this point.
    conta_ = colocacao::contaDe(Qy_Comicolo);
    RealEdit1->setValue(conta_.saldo());
}

void TF_Pginstal::contaAposAlteracao(kit::db::Query& q)
{
    // A change to the history, the date or another column without money leaves the balance alone,
    // and with it any amount the user has typed into "Valor:".
    if (dinheiroAlterado_.isEmpty()) return;
    // Only the amounts this change wrote: one changed elsewhere in the
    // row's other amount, shown by the row read back, is not taken as
    // seen, and the payment finds it.
    const qint64 codigo = q.fieldByName("CODIGO").asInteger();
    colocacao::LinhaDaConta l{codigo, q.fieldByName("CREDI").asDouble(), q.fieldByName("DEBIT").asDouble()};
    const auto era = std::find_if(conta_.linhas.begin(), conta_.linhas.end(),
                                  [codigo](const colocacao::LinhaDaConta& x) { return x.codigo == codigo; });
    if (era != conta_.linhas.end()) {
        // Example: the snapshot has credit 100 and debit 0, the user changes the credit to 120,
        // and meanwhile the debit became 30 elsewhere. The row reads back as 120 and 30, but DEBIT
        // is not in dinheiroAlterado_, so conta_ receives 120 and 0. A row missing from the
        // snapshot goes in as read.
        if (!dinheiroAlterado_.contains(QLatin1String("CREDI"))) l.credi = era->credi;
        if (!dinheiroAlterado_.contains(QLatin1String("DEBIT"))) l.debit = era->debit;
    }
    dinheiroAlterado_.clear();
    conta_.poe(l);
    RealEdit1->setValue(conta_.saldo());
}

void TF_Pginstal::DBLookupComboBox3Exit()
{
    if (DBLookupComboBox3->currentIndex() < 0) return;
    mostraConta(DBLookupComboBox3->currentData().toInt());
}

// Ticked, the account and the expense are cleared and locked, as this payment uses neither, and
// the confirm button is turned on here because the locked expense can no longer do it. Unticked,
// the button goes off until the expense is left.
void TF_Pginstal::CheckBox1Click()
{
    const bool extra = CheckBox1->isChecked();
    if (extra) {
        DBLookupComboBox1->setCurrentIndex(-1);
        DBLookupComboBox2->setCurrentIndex(-1);
    }
    DBLookupComboBox1->setEnabled(!extra);
    DBLookupComboBox2->setEnabled(!extra);
    BitBtn1->setEnabled(extra);
}

// The checks and the question to the user all come before data::Operacao is opened, so an entry
// turned down there has written nothing.
void TF_Pginstal::BitBtn1Click()
{
    auto& prompts = kit::ui::prompts();
    const double valor = RealEdit1->value();
    const qint64 centavos = lancamentos::centavos(valor);
    if (centavos == 0) {
        prompts.message(colocacao::kValorZero);
        return;
    }
    // A negative amount, one below a cent or beyond the columns is told for
    // what it is, whether paid from an account or outside them.
    lancamentos::validaValor(valor, QStringLiteral("Valor"));
    if (Edit1->text().trimmed().isEmpty()) {
        prompts.message(pginstal::kHistoricoEmBranco);
        return;
    }
    if (DBLookupComboBox3->currentIndex() < 0) {
        prompts.message(colocacao::kColocadorObrigatorio);
        return;
    }
    const bool extra = CheckBox1->isChecked();
    if (!extra && (DBLookupComboBox1->currentIndex() < 0 || DBLookupComboBox2->currentIndex() < 0)) {
        prompts.message(pginstal::kCamposObrigatorios);
        return;
    }
    const QDate data = MaskEdit1->date();
    if (!data.isValid()) {
        prompts.message(QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()));
        return;
    }
    if (!valorConfirmado(valor)) {
        RealEdit1->setFocus();
        return;
    }
    const int codcol = DBLookupComboBox3->currentData().toInt();
    const QString nome = DBLookupComboBox3->currentText();
    qint64 codigo = 0;
    try {
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2}, data::kErroGravacao);
        if (extra) {
            codigo = colocacao::pagaForaDoCaixa(op.transacao(), codcol, nome, Edit1->text(), valor, data, conta_);
        } else {
            maodeobra::Pagamento p;
            p.codcol = codcol;
            p.colocador = nome;
            p.historico = Edit1->text();
            p.valor = valor;
            p.data = data;
            p.conta = DBLookupComboBox1->currentData().toString();
            p.plcon = plconDaDespesa(DBLookupComboBox2->currentText());
            p.documento = Edit2->text();
            p.mostrada = conta_;
            codigo = maodeobra::paga(op.transacao(), p);
        }
        // An exception before this call returns skips the code after the try block: conta_ gets no
        // new row and the fields are not cleared.
        op.conclui();
    } catch (const colocacao::ContaAlterada&) {
        // Paid, credited or corrected elsewhere since: the account as it
        // stands, and the balance derived from it again.
        mostraConta(codcol);
        throw;
    }
    // The window's own payment enters the snapshot as a debit, so the next payment to the same
    // installer does not take it for a change made elsewhere. The amount goes in as whole cents:
    // 12345 becomes 123.45.
    conta_.poe({codigo, 0, centavos / 100.0});
    // Keeps a second click from paying again.
    BitBtn1->setEnabled(false);
    if (!extra) {
        CheckBox1->setChecked(false);
        CheckBox1Click();
        BitBtn1->setEnabled(false);
    }
    campos().limpa();
    // The grid gets the new row through abreConta; mostraConta would also fill "Valor:" with the
    // balance again, right after the fields were cleared.
    abreConta(codcol);
}

void TF_Pginstal::FormKeyDown(QKeyEvent* e)
{
    // As in any data grid, Ctrl+Delete deletes the current row; in a cell
    // being typed the key stays the cell's.
    if (e->key() == Qt::Key_Delete && (e->modifiers() & Qt::ControlModifier) &&
        QApplication::focusWidget() == DBGrid1) {
        e->accept();
        DBGrid1ExcluiLinha();
    }
}

void TF_Pginstal::DBGrid1ExcluiLinha()
{
    if (!Qy_Comicolo.active() || Qy_Comicolo.isEmpty()) return;
    // A change typed into the row and not yet written goes with the row.
    if (Qy_Comicolo.isEditing()) Qy_Comicolo.cancel();
    // Filled after the cancel, so it holds the row's stored values and not half-typed ones. The
    // check and the deletion both work from this copy.
    maodeobra::Linha linha;
    linha.codigo = Qy_Comicolo.fieldByName("CODIGO").asInteger();
    linha.venda = Qy_Comicolo.fieldByName("VENDA").value();
    linha.cliente = Qy_Comicolo.fieldByName("CLIENTE").value();
    linha.debit = Qy_Comicolo.fieldByName("DEBIT").value();
    linha.credi = Qy_Comicolo.fieldByName("CREDI").value();
    linha.codcaixa = Qy_Comicolo.fieldByName("CODCAIXA").value();
    linha.lida = data::linhaComoLida(Qy_Comicolo);
    auto& prompts = kit::ui::prompts();
    // A row that may not be deleted is told so before any confirmation is asked.
    if (maodeobra::exclusao(linha) == maodeobra::Exclusao::NaoPermitida) {
        prompts.message(maodeobra::kNaoEPagamento);
        return;
    }
    if (!prompts.confirm(pginstal::kConfirmaExclusao)) return;
    const int codcol = Qy_Comicolo.fieldByName("CODCOL").asInt();
    const int linhaAtual = Qy_Comicolo.recNo();
    try {
        data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2, DBGrid1}, data::kErroExclusao);
        maodeobra::exclui(op.transacao(), linha, kit::ui::today());
        op.conclui();
    } catch (const data::Recusa& r) {
        // Changed or deleted elsewhere: the account is shown as it stands.
        if (r.text() == maodeobra::kAlteradoEmOutraEstacao) abreConta(codcol);
        throw;
    }
    // The account as it stands now, on the row that took the deleted one's
    // place; the balance without the row.
    conta_.tira(linha.codigo);
    RealEdit1->setValue(conta_.saldo());
    abreConta(codcol);
    // Deleting row 5 of 5 leaves 4 rows, and min(5, 4) puts the cursor on the new last one;
    // deleting row 2 of 5 keeps it at 2, where the former row 3 now stands. An emptied account has
    // no row to go to.
    if (!Qy_Comicolo.isEmpty()) Qy_Comicolo.setRecNo(std::min(linhaAtual, Qy_Comicolo.recordCount()));
    DBGrid1->setFocus();
}

void TF_Pginstal::BitBtn2Click() { close(); }

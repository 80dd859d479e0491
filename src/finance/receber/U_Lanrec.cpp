/*
 * Runs the window as a small state machine: at rest, entering a new receivable, or changing one.
 * Leaving the client code or picking a row fills the list and the fields; "&Incluir" and
 * "&Alterar" open the fields, and saving or cancelling brings the window back to rest. The row
 * shown, the row being changed and the values it had at the start are kept apart, so moving in the
 * list does not redirect a save. After a write, or a conflict with another workstation, the list
 * is reopened first, then the row is located, and the buttons are set last.
 */
#include "finance/receber/U_Lanrec.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "finance/receber/ReceberManual.h"
#include "finance/receber/U_Pesqclira.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using kit::ui::named;

TF_Lanrec* F_Lanrec = nullptr;

namespace {

QString naoEInteiro(const QString& texto) { return QStringLiteral("'%1' não é um valor inteiro válido").arg(texto); }
QString naoEData(const QString& texto) { return QStringLiteral("'%1' não é uma data válida").arg(texto); }

}  // namespace

TF_Lanrec::TF_Lanrec(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Lanrec");
    setCaption(QStringLiteral("Lançamento no Contas a Receber"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Contasr});

    Edit1 = named<QLineEdit>("Edit1", this);
    // Eleven characters hold the longest 32-bit number, sign included; a larger value such as
    // 3000000000 still fits here and is refused when it is converted.
    Edit1->setMaxLength(11);
    SpeedButton1 = named<QPushButton>("SpeedButton1", this, "...");
    // Without focus of its own, the button does not take the cursor out of the client code when
    // clicked.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setAutoDefault(false);
    Label3 = named<QLabel>("Label3", this, "");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setMaxLength(11);
    RealEdit1 = named<kit::ui::NumericEdit>("RealEdit1", this);
    RealEdit1->setFieldWidth(10);
    RealEdit1->setDecimals(2);
    RealEdit1->setValue(0);
    Edit3 = named<QLineEdit>("Edit3", this);
    Edit3->setMaxLength(35);

    DataSource1 = new kit::ui::DataSource(this, &Qy_Contasr);
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    kit::ui::GridColumn valor("VALOR_PA", "VALOR");
    valor.displayFormat = QStringLiteral("########,0.00");
    DBGrid1->setColumns({{"CODIGO", QStringLiteral("CÓDIGO")},
                         {"C_VENDA", "CONTROLE"},
                         {"CLIENTE", "CLIENTE", 240},
                         {"DTVEN", "VENCIMENTO"},
                         valor,
                         {"DTPGTO", "DT. PGTO"}});
    DBGrid1->setDataSource(DataSource1);

    // The first member is a reference to the window's own pointer, so the loop below stores each
    // new button in BitBtn1 to BitBtn6.
    struct Botao {
        QPushButton*& b;
        const char* nome;
        const char* texto;
    };
    for (const Botao& d : {Botao{BitBtn1, "BitBtn1", "&Incluir"}, Botao{BitBtn2, "BitBtn2", "&Alterar"},
                           Botao{BitBtn3, "BitBtn3", "&Excluir"}, Botao{BitBtn4, "BitBtn4", "&Cancelar"},
                           Botao{BitBtn5, "BitBtn5", "&Gravar"}, Botao{BitBtn6, "BitBtn6", "&Sair"}}) {
        d.b = named<QPushButton>(d.nome, this, QString::fromUtf8(d.texto));
        // Enter moves between the fields in this window, so it must not press a button as a
        // dialog's default.
        d.b->setAutoDefault(false);
    }

    using namespace kit::ui::layout;
    set(this, column({
                  row({field(QStringLiteral("CLIENTE:"), Edit1), SpeedButton1, grow(Label3)}),
                  row({field(QStringLiteral("DATA LANÇAMENTO"), MaskEdit1), field(QStringLiteral("VENCIMENTO"), MaskEdit2),
                       field(QStringLiteral("N. PEDIDO"), Edit2), field(QStringLiteral("VALOR"), RealEdit1), stretch()}),
                  field(QStringLiteral("HISTÓRICO"), Edit3),
                  grow(DBGrid1),
                  buttons({BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6}),
              }));
    resize(760, 480);
    QWidget* ordem[] = {Edit1, MaskEdit1, MaskEdit2, Edit2, RealEdit1, Edit3, BitBtn5, BitBtn4,
                        BitBtn1, BitBtn2, BitBtn3, BitBtn6, DBGrid1};
    // Chains neighbours in pairs, so the order of the array is the tab order: the save and cancel
    // buttons follow straight after the fields.
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onExit(Edit1, this, &TF_Lanrec::Edit1Exit);
    kit::ui::onClick(SpeedButton1, this, &TF_Lanrec::SpeedButton1Click);
    DBGrid1->onCellClick = [this](const QString&) { kit::ui::guard([this] { DBGrid1Pick(); }, this); };
    // Releasing a key picks the row too, so the fields follow the arrow keys as they do the mouse.
    DBGrid1->onKeyUp = [this](QKeyEvent*) { kit::ui::guard([this] { DBGrid1Pick(); }, this); };
    kit::ui::onClick(BitBtn1, this, &TF_Lanrec::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Lanrec::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Lanrec::BitBtn3Click);
    kit::ui::onClick(BitBtn4, this, &TF_Lanrec::BitBtn4Click);
    kit::ui::onClick(BitBtn5, this, &TF_Lanrec::BitBtn5Click);
    kit::ui::onClick(BitBtn6, this, &TF_Lanrec::BitBtn6Click);

    // At opening only the client, its search, the dates and "&Sair".
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, RealEdit1, Edit3, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5})
        w->setEnabled(false);
}

// The query is a member and is destroyed before the child controls, which go with the base class.
// Grid and source are therefore detached here, or they would still point to a dataset that is
// gone.
TF_Lanrec::~TF_Lanrec()
{
    DBGrid1->setDataSource(nullptr);
    DataSource1->setDataSet(nullptr);
    if (F_Lanrec == this) F_Lanrec = nullptr;
}

void TF_Lanrec::FormShow()
{
    centerOnScreen();
    listaManuais();
    // Read once on showing and kept, because BitBtn5Click needs it again to choose the launch
    // date. While locked, the field holds today's date and cannot be edited.
    dataTravada_ = rights::DataTravada();
    if (dataTravada_) {
        MaskEdit1->setDate(kit::ui::today());
        MaskEdit1->setEnabled(false);
    }
    Edit1->setFocus();
}

void TF_Lanrec::FormClose()
{
    // The query is closed before the transaction it reads in is ended.
    Qy_Contasr.close();
    if (IBTransaction1.active()) IBTransaction1.rollback();
}

// --- The list -------------------------------------------------------------------

void TF_Lanrec::listaManuais()
{
    // Records which list is open, so that reabre can run the same one again.
    clienteDaLista_ = -1;
    Qy_Contasr.close();
    Qy_Contasr.setSql(QStringLiteral("Select * from CONTASR Where C_VENDA = 0 Order By CODIGO"));
    Qy_Contasr.open();
}

void TF_Lanrec::listaDoCliente(int cliente)
{
    clienteDaLista_ = cliente;
    Qy_Contasr.close();
    Qy_Contasr.setSql(QStringLiteral("Select * from CONTASR Where C_CLIENTE = :C Order By CODIGO"));
    Qy_Contasr.setParam("C", cliente);
    Qy_Contasr.open();
    // Rows come in code order, so this leaves the client's highest code as the current row.
    Qy_Contasr.last();
}

// Runs the current list's query afresh. The position is not kept, so callers that need a certain
// row must locate it again by code.
void TF_Lanrec::reabre()
{
    if (clienteDaLista_ < 0)
        listaManuais();
    else
        listaDoCliente(clienteDaLista_);
}

bool TF_Lanrec::temLinhas() { return Qy_Contasr.active() && !Qy_Contasr.isEmpty(); }

// --- States ---------------------------------------------------------------------

void TF_Lanrec::repouso()
{
    modo_.clear();
    emAlteracao_ = 0;
    lido_.clear();
    BitBtn1->setEnabled(true);
    // Altering and deleting need a row of the list.
    BitBtn2->setEnabled(temLinhas());
    BitBtn3->setEnabled(temLinhas());
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn4, BitBtn5, MaskEdit2, Edit2, Edit3, RealEdit1, SpeedButton1})
        w->setEnabled(false);
}

// Opens the fields for typing and blocks starting another operation until save or cancel. The
// launch date is left as it is, since a locked date must stay disabled.
void TF_Lanrec::edita()
{
    for (QWidget* w : {BitBtn1, BitBtn2, BitBtn3}) w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn4, BitBtn5, MaskEdit2, Edit2, Edit3, RealEdit1})
        w->setEnabled(true);
}

// --- Handlers -------------------------------------------------------------------

void TF_Lanrec::Edit1Exit()
{
    const QString texto = Edit1->text().trimmed();
    if (texto.isEmpty()) {
        listaManuais();
        return;
    }
    bool ok = false;
    const int numero = texto.toInt(&ok);
    if (!ok) {
        kit::ui::prompts().message(naoEInteiro(texto));
        return;
    }
    const std::optional<QString> nome = receberManual::nomeDoCliente(IBTransaction1, numero);
    if (!nome) {
        kit::ui::prompts().message(receberManual::kClienteNaoEncontrado);
        return;
    }
    // Writes the number back in plain form, so "007" becomes 7.
    Edit1->setText(QString::number(numero));
    Label3->setText(*nome);
    listaDoCliente(numero);
    // Only at rest: during an insertion or a change these buttons must stay off, even though the
    // list has just been replaced.
    if (modo_.isEmpty()) {
        BitBtn1->setEnabled(true);
        BitBtn2->setEnabled(temLinhas());
        BitBtn3->setEnabled(temLinhas());
    }
}

void TF_Lanrec::SpeedButton1Click() { kit::ui::runModal<TF_Pesqclira>(this, F_Pesqclira); }

void TF_Lanrec::recebeDaPesquisa(const QString& codigo, const QString& nome)
{
    Edit1->setText(codigo);
    Label3->setText(nome);
    Edit1->setFocus();
}

// Copies the current row into the fields and remembers its code and values. It leaves emAlteracao_
// and lido_ alone, so a row picked during a change does not become the row that is saved.
void TF_Lanrec::DBGrid1Pick()
{
    if (!temLinhas()) return;
    auto f = [&](const char* n) -> kit::db::Field& { return Qy_Contasr.fieldByName(n); };
    Edit1->setText(f("C_CLIENTE").asString());
    // The name of the row picked, also from the list of every manual one.
    Label3->setText(f("CLIENTE").asString());
    MaskEdit1->setDate(f("DTLAN").asDate());
    MaskEdit2->setDate(f("DTVEN").asDate());
    Edit2->setText(f("C_VENDA").asString());
    RealEdit1->setValue(f("VALOR_PA").asDouble());
    mostrado_ = f("CODIGO").asInteger();
    linhaMostrada_ = data::linhaDe(Qy_Contasr, receberManual::kColunasLidas);
}

void TF_Lanrec::mostraAtual()
{
    if (temLinhas()) {
        DBGrid1Pick();
        return;
    }
    // The list has none: the client's own boxes stay, the row's are empty.
    MaskEdit1->clear();
    MaskEdit2->clear();
    Edit2->clear();
    RealEdit1->setValue(0);
    // With no row shown, the next "&Alterar" must fill the fields again; zero makes its comparison
    // fail.
    mostrado_ = 0;
    linhaMostrada_.clear();
}

void TF_Lanrec::BitBtn1Click()
{
    modo_ = QStringLiteral("1");
    emAlteracao_ = 0;
    mostrado_ = 0;   // the fields take a new receivable, no row's values
    // repouso switches the search off, so it is switched on again for choosing the new
    // receivable's client.
    SpeedButton1->setEnabled(true);
    edita();
    MaskEdit1->setDate(kit::ui::today());
    MaskEdit2->setDate(kit::ui::today());
    Edit2->clear();
    Edit3->clear();
    RealEdit1->setValue(0);
    // With the launch date locked its field cannot take the cursor, so typing starts at the due
    // date.
    if (MaskEdit1->isEnabled())
        MaskEdit1->setFocus();
    else
        MaskEdit2->setFocus();
}

// Refuses before any state changes, so a refusal leaves the window at rest. A receivable tied to a
// sale is open only to the master user; one with money received is closed to everyone.
void TF_Lanrec::BitBtn2Click()
{
    if (!temLinhas()) return;
    auto& prompts = kit::ui::prompts();
    const int venda = Qy_Contasr.fieldByName("C_VENDA").asInt();
    if (!rights::UsuarioMaster() && receberManual::eDeVenda(IBTransaction1, venda)) {
        prompts.message(receberManual::kRelacionado);
        return;
    }
    if (kit::text::centavos(Qy_Contasr.fieldByName("VALOR_PG").asDouble()) > 0) {
        prompts.message(receberManual::kRecebidoAlterar);
        return;
    }
    modo_ = QStringLiteral("2");
    emAlteracao_ = Qy_Contasr.fieldByName("CODIGO").asInteger();
    // The fields show the row changed: filled from it now unless they
    // already show it, and kept as shown, for the save to write only what
    // the user changed.
    if (mostrado_ != emAlteracao_) DBGrid1Pick();
    // A separate copy, because linhaMostrada_ is replaced at the next pick while the save must
    // still compare with the row as it was when the change began.
    lido_ = linhaMostrada_;
    edita();
    MaskEdit2->setFocus();
}

// A receivable tied to a sale is refused here for the master user too, unlike in BitBtn2Click.
void TF_Lanrec::BitBtn3Click()
{
    if (!temLinhas()) return;
    auto& prompts = kit::ui::prompts();
    // Taken before the list is reopened, as the current row may then be another one.
    const qint64 codigo = Qy_Contasr.fieldByName("CODIGO").asInteger();
    if (receberManual::eDeVenda(IBTransaction1, Qy_Contasr.fieldByName("C_VENDA").asInt())) {
        prompts.message(receberManual::kRelacionado);
        return;
    }
    if (!prompts.confirm(QStringLiteral("Confirma a exclusão?"))) return;
    // The row goes as the list shows it, every column (a boleto printed or
    // charges kept at the cash desk since make it another); changed
    // elsewhere since, it is told and shown as it stands now.
    const QVariantMap lida = data::linhaComoLida(Qy_Contasr);
    const bool excluiu = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn3}, receberManual::kErroExclusao);
            receberManual::exclui(op.transacao(), codigo, lida);
            // Comes last, so an exception from the deletion skips it.
            op.conclui();
        },
        [&] {
            reabre();
            if (Qy_Contasr.locate(QStringLiteral("CODIGO"), codigo)) DBGrid1Pick();
        });
    if (!excluiu) return;
    reabre();
    // The deletion may have removed the last row of the list.
    BitBtn2->setEnabled(temLinhas());
    BitBtn3->setEnabled(temLinhas());
}

// Nothing is written before "&Gravar", so cancelling has only the state to put back.
void TF_Lanrec::BitBtn4Click() { repouso(); }

// Checks, converts, then writes. A missing client or a zero amount ends the operation and returns
// to rest, while a number or date that does not read keeps the typing open.
void TF_Lanrec::BitBtn5Click()
{
    if (modo_.isEmpty()) return;
    auto& prompts = kit::ui::prompts();
    const QString codigo = Edit1->text().trimmed();
    if (codigo.isEmpty()) {
        prompts.message(receberManual::kClienteNaoInformado);
        repouso();
        return;
    }
    if (kit::text::centavos(RealEdit1->value()) == 0) {
        prompts.message(receberManual::kValorInvalido);
        repouso();
        return;
    }
    // Everything typed is read before anything is written; a field that
    // does not read leaves the window editing, to correct or cancel.
    receberManual::Lancamento l;
    bool ok = false;
    l.cliente = codigo.toInt(&ok);
    if (!ok) {
        prompts.message(naoEInteiro(codigo));
        return;
    }
    const QString pedido = Edit2->text().trimmed();
    // The order number is optional: left empty, l.pedido keeps its initial value.
    if (!pedido.isEmpty()) {
        l.pedido = pedido.toInt(&ok);
        if (!ok) {
            prompts.message(naoEInteiro(pedido));
            return;
        }
    }
    // A locked launch date is today's for a new receivable; a change keeps
    // the date the picked row put into the field.
    l.dtlan = dataTravada_ && modo_ != QLatin1String("2") ? kit::ui::today() : MaskEdit1->date();
    l.dtven = MaskEdit2->date();
    // Each date goes with its field, so the message quotes the text the user typed there.
    for (auto [d, campo] : {std::pair{l.dtlan, MaskEdit1}, std::pair{l.dtven, MaskEdit2}}) {
        if (!d.isValid()) {
            prompts.message(naoEData(campo->text()));
            return;
        }
    }
    l.valor = RealEdit1->value();
    l.historico = Edit3->text();
    // Set by either branch of the write, and used afterwards to find the row in the reopened list.
    qint64 gravado = 0;
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn5, BitBtn4}, receberManual::kErroGravacao);
            if (modo_ == QLatin1String("2")) {
                receberManual::altera(op.transacao(), emAlteracao_, l, lido_, rights::UsuarioMaster());
                gravado = emAlteracao_;
            } else {
                gravado = receberManual::inclui(op.transacao(), l);
            }
            op.conclui();
        },
        [&] {
            // Changed or deleted at another workstation: the row as it
            // stands now, or the list's current one when it went, and the
            // change over.
            reabre();
            // emAlteracao_ is still needed here; repouso clears it, which is one reason it runs
            // last.
            Qy_Contasr.locate(QStringLiteral("CODIGO"), emAlteracao_);
            Edit3->clear();
            mostraAtual();
            repouso();
        });
    if (!gravou) return;
    // Shows the name for the code that was saved, even if the label still held another client's.
    if (const std::optional<QString> nome = receberManual::nomeDoCliente(IBTransaction1, l.cliente)) Label3->setText(*nome);
    // Reopens the same kind of list as before, which need not hold the saved row: one saved for a
    // client other than the one listed is not found, and the fields then stay as typed.
    reabre();
    // The row as stored, which a change begun next starts from.
    if (Qy_Contasr.locate(QStringLiteral("CODIGO"), gravado)) DBGrid1Pick();
    repouso();
}

void TF_Lanrec::BitBtn6Click() { close(); }

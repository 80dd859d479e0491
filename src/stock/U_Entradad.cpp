/*
 * Maintains a slab purchase from quote to order. Its lines are kept in the work table
 * X_AMX_Entrada1, under this copy's key, while they are entered, and reach the stored purchase
 * when BitBtn6Click gathers them with the header into one compras::Compra. CarregaCompra goes the
 * other way: it copies a stored purchase into the work rows, fills the boxes, and keeps the header
 * and lines as read in cabecalhoMostrado and linhasMostradas. Changing, approving, converting and
 * deleting hand those two snapshots down, and releCompra reloads the window when the write is
 * turned away. Which buttons are enabled carries the rest of the state, so each handler must leave
 * them consistent.
 */
#include "stock/U_Entradad.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "stock/Chapas.h"
#include "stock/Compras.h"
#include "stock/U_Entrad.h"
#include "stock/U_Pesqentrad.h"
#include "stock/U_Pesqforc.h"
#include "stock/U_Pesqmatfd.h"
#include "stock/U_Relpedfab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>
#include <vector>

using kit::db::EndAction;
using kit::db::Query;
using kit::ui::prompts;

// The destructor sets this back to null when it still points at the window being destroyed.
TF_Entradad* F_Entradad = nullptr;

namespace {

const QString kDataInvalida = QStringLiteral("Data do Orçamento inválida.");

}  // namespace

// Classifies a purchase from three columns, which the caller passes already trimmed. APROVADO
// empty with TIPO "1" is a quote, "OK" with "1" an approved quote, "OK" with "2" an order, and
// "OK", "2" and CONFIRMACAO "1" a settled order. Any other combination, such as "OK", "1", "1",
// gives Outro, so inconsistent data never passes for a known state.
EstadoCompra estadoDaCompra(const QString& aprovado, const QString& tipo, const QString& confirmacao)
{
    const bool ok = aprovado == QLatin1String("OK");
    const bool liquidada = confirmacao == QLatin1String("1");
    if (!ok && aprovado.isEmpty() && tipo == "1" && confirmacao.isEmpty()) return EstadoCompra::Orcamento;
    if (ok && tipo == "1" && confirmacao.isEmpty()) return EstadoCompra::OrcamentoAprovado;
    if (ok && tipo == "2" && confirmacao.isEmpty()) return EstadoCompra::Pedido;
    if (ok && tipo == "2" && liquidada) return EstadoCompra::PedidoLiquidado;
    return EstadoCompra::Outro;
}

// Outro leaves the switch and returns an empty text, which blanks the label. Keeping it as an
// explicit case with no default lets the compiler warn when a new state is added without a
// caption.
QString legendaDoEstado(EstadoCompra estado)
{
    switch (estado) {
    case EstadoCompra::Orcamento: return QStringLiteral("ORÇAMENTO");
    case EstadoCompra::OrcamentoAprovado: return QStringLiteral("ORÇAMENTO APROVADO");
    case EstadoCompra::Pedido: return QStringLiteral("PEDIDO");
    case EstadoCompra::PedidoLiquidado: return QStringLiteral("PEDIDO LIQUIDADO");
    case EstadoCompra::Outro: break;
    }
    return {};
}

// ---------------------------------------------------------------------------

TF_Entradad::TF_Entradad(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Entradad");
    setCaption("Manutenção do Orçamento/Pedido de Compra - [CHAPAS]");
    // The datasets get their SQL and transaction first, because buildControls attaches data
    // sources and grids to them.
    buildDatasets();
    buildControls();
    setKeyPreviewMoves(KeyMoves::EnterDownUp);
}

TF_Entradad::~TF_Entradad()
{
    // The queries are members and are destroyed before the base class deletes its child widgets.
    // Detaching the data sources here keeps those children from reaching a query that no longer
    // exists.
    Ds_MovEntrada1->setDataSet(nullptr);
    Ds_Ocorrencias->setDataSet(nullptr);
    // Cleared only when it still points at this window, so that closing an old instance does not
    // lose a newer one.
    if (F_Entradad == this) F_Entradad = nullptr;
}

int TF_Entradad::codigoUsuario()
{
    // The work rows are this copy's own, not the user's: another copy under
    // the same user keeps its rows.
    return data::sessao().copia;
}

// The name that goes into the purchase on saving and on approval. The work rows are not keyed by
// it but by codigoUsuario.
QString TF_Entradad::nomeUsuario() { return data::sessao().usuario.nome; }

void TF_Entradad::buildDatasets()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    // Every write is committed as it completes; what is left open at closing
    // is given up.
    data::liga(IBTransaction1, EndAction::Rollback);
    // All five datasets share one transaction, so a commit or rollback made for one of them covers
    // whatever the others have pending.
    for (Query* q : {&Qy_MovEntrada, &tMovEntrada1, &Qy_Produtos, &Qy_Frete, &Qy_Ocorrencias}) {
        q->setDatabase(db);
        q->setTransaction(&IBTransaction1);
    }
    // Reads every purchase, because reabreCabecalhos reaches the wanted one by locate instead of
    // by a parameter.
    Qy_MovEntrada.setSql("Select * from Entrada Order By Codigo");
    Qy_MovEntrada.setReadOnly(true);
    Qy_Produtos.setSql("Select * from PRODUTOS Order By Codigo");
    Qy_Produtos.setReadOnly(true);
    Qy_Frete.setSql("Select * from FRETE Order By DESCRICAO");
    Qy_Frete.setReadOnly(true);
    // The open occurrences: those whose STATUS is still empty ("R" resolved).
    Qy_Ocorrencias.setSql(
        "Select * from OCORRENCIAS Where N_ENTRADA = :N and coalesce(trim(STATUS), '') = '' Order By CODIGO");
    Qy_Ocorrencias.setReadOnly(true);

    // USUARIO has no value yet: abreItens sets it before each opening.
    tMovEntrada1.setSql("Select * from X_AMX_Entrada1 Where Usuario = :USUARIO Order By Codigo");
    // In order: reread one row, update, insert, delete. The update and the insert carry the same
    // columns apart from the key, so a new work column has to go into both, and into BitBtn3Click,
    // which fills them. OLD_CODIGO is the key as the row was read.
    tMovEntrada1.setUpdateSql({
        "Select * from X_AMX_ENTRADA1 where CODIGO = :CODIGO",
        "update X_AMX_ENTRADA1 set N_ENTRADA = :N_ENTRADA, COD_FOR = :COD_FOR, FORNECEDOR = :FORNECEDOR, "
        "COD_PRO = :COD_PRO, PRODUTO = :PRODUTO, DATA_ENTRADA = :DATA_ENTRADA, DATA_LANCAMENTO = :DATA_LANCAMENTO, "
        "QTDE = :QTDE, VALOR = :VALOR, STATUS = :STATUS, TIPO = :TIPO, PLCON_H = :PLCON_H, PLCON_D = :PLCON_D, "
        "N_FABRICANTE = :N_FABRICANTE, COMP = :COMP, ALTURA = :ALTURA, QTDE_M2 = :QTDE_M2, USUARIO = :USUARIO, "
        "VL_TOTAL = :VL_TOTAL where CODIGO = :OLD_CODIGO",
        "insert into X_AMX_ENTRADA1 (CODIGO, N_ENTRADA, COD_FOR, FORNECEDOR, COD_PRO, PRODUTO, DATA_ENTRADA, "
        "DATA_LANCAMENTO, QTDE, VALOR, STATUS, TIPO, PLCON_H, PLCON_D, N_FABRICANTE, COMP, ALTURA, QTDE_M2, USUARIO, "
        "VL_TOTAL) values (:CODIGO, :N_ENTRADA, :COD_FOR, :FORNECEDOR, :COD_PRO, :PRODUTO, :DATA_ENTRADA, "
        ":DATA_LANCAMENTO, :QTDE, :VALOR, :STATUS, :TIPO, :PLCON_H, :PLCON_D, :N_FABRICANTE, :COMP, :ALTURA, "
        ":QTDE_M2, :USUARIO, :VL_TOTAL)",
        "delete from X_AMX_ENTRADA1 where CODIGO = :OLD_CODIGO",
    });
    // CODIGO comes from the generator, which is why BitBtn3Click never sets it.
    tMovEntrada1.setGeneratorField("CODIGO", "GEN_AMX_ENTRADA1_ID");
}

void TF_Entradad::buildControls()
{
    using kit::ui::onClick;
    // Gives the widget its object name and hands back the same pointer with its own type, so that
    // creation and assignment fit in one expression.
    auto named = [](auto* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    auto button = [&](const char* name, const QString& text) { return named(new QPushButton(text, this), name); };
    // A max of 0 leaves Qt's own length limit in place; only a positive one is applied.
    auto edit = [&](const char* name, int max = 0) {
        auto* e = named(new QLineEdit(this), name);
        if (max > 0) e->setMaxLength(max);
        return e;
    };
    auto numero = [&](const char* name) {
        auto* e = named(new kit::ui::NumericEdit(this), name);
        e->setDecimals(2);
        e->setValue(0);
        return e;
    };

    auto* root = new QVBoxLayout(this);

    // Header.
    auto* cab = new QGridLayout;
    root->addLayout(cab);
    MaskEdit1 = named(new kit::ui::MaskDateEdit(this), "MaskEdit1");
    Edit1 = edit("Edit1");
    Edit2 = edit("Edit2");
    Edit3 = edit("Edit3");
    // Filled by the window and its searches, never typed.
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->setReadOnly(true);
    Edit3->setMinimumWidth(kit::ui::widthForCapitals(*Edit3, 34));   // the supplier's whole name
    SpeedButton1 = button("SpeedButton1", "...");
    Label3 = named(new QLabel(this), "Label3");
    QFont negrito = Label3->font();
    negrito.setBold(true);
    Label3->setFont(negrito);
    BitBtn9 = button("BitBtn9", "&Aprovar");
    cab->addWidget(new QLabel("Data do Orçamento", this), 0, 0);
    cab->addWidget(new QLabel("Nº", this), 0, 1);
    cab->addWidget(new QLabel("Fornecedor:", this), 0, 2);
    cab->addWidget(MaskEdit1, 1, 0);
    cab->addWidget(Edit1, 1, 1);
    cab->addWidget(Edit2, 1, 2);
    cab->addWidget(Edit3, 1, 3);
    cab->addWidget(SpeedButton1, 1, 4);
    cab->addWidget(Label3, 1, 5);
    cab->addWidget(BitBtn9, 1, 6);
    cab->setColumnStretch(3, 1);

    // The work rows.
    Ds_MovEntrada1 = new kit::ui::DataSource(this, &tMovEntrada1);
    Ds_MovEntrada1->setObjectName("Ds_MovEntrada1");
    DBGrid1 = named(new kit::ui::DBGrid(this), "DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({{"N_ENTRADA", "Nº ENTRADA"},
                         {"COD_FOR", "COD. FORNEC."},
                         {"PRODUTO"},
                         {"QTDE"},
                         {"VALOR"},
                         {"DATA_ENTRADA", "DT.  ORÇAMENTO"},
                         {"DATA_LANCAMENTO", "DATA LANÇAMENTO"},
                         {"STATUS"}});
    DBGrid1->setDataSource(Ds_MovEntrada1);
    root->addWidget(DBGrid1, 1);

    // The purchase's open occurrences, once "&Observações" asks for them.
    PainelOcorrencias = named(new QWidget(this), "PainelOcorrencias");
    auto* oc = new QHBoxLayout(PainelOcorrencias);
    oc->setContentsMargins(0, 0, 0, 0);
    Ds_Ocorrencias = new kit::ui::DataSource(this, &Qy_Ocorrencias);
    Ds_Ocorrencias->setObjectName("Ds_Ocorrencias");
    DBGrid2 = named(new kit::ui::DBGrid(PainelOcorrencias), "DBGrid2");
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    DBGrid2->setColumns({{"CODIGO", "Nº"}, {"NOMFOR", "FORNECEDOR"}});
    DBGrid2->setDataSource(Ds_Ocorrencias);
    DBMemo1 = kit::ui::bound<kit::ui::DBMemo>("DBMemo1", Ds_Ocorrencias, "TEXTO", PainelOcorrencias);
    DBMemo1->setReadOnly(true);
    oc->addWidget(DBGrid2, 1);
    oc->addWidget(DBMemo1, 2);
    PainelOcorrencias->setVisible(false);
    root->addWidget(PainelOcorrencias);

    // The line being entered.
    auto* item = new QGridLayout;
    root->addLayout(item);
    BitBtn1 = button("BitBtn1", "+ Item");
    BitBtn2 = button("BitBtn2", "- Item");
    Edit6 = edit("Edit6");
    Edit6->setReadOnly(true);
    // It shows the product's description: wide enough for one of about 40
    // characters ("GRANITO BRANCO ITAUNAS" whole).
    Edit6->setMinimumWidth(Edit6->fontMetrics().averageCharWidth() * 40);
    RealEdit1 = numero("RealEdit1");
    RealEdit2 = numero("RealEdit2");
    RealEdit9 = numero("RealEdit9");
    RealEdit10 = numero("RealEdit10");
    RealEdit11 = numero("RealEdit11");
    RealEdit11->setReadOnly(true);
    // Each amount shows whole beside the long description.
    for (kit::ui::NumericEdit* e : {RealEdit1, RealEdit2, RealEdit9, RealEdit10, RealEdit11})
        e->setMinimumWidth(kit::ui::leastSizeFor(*e, QStringLiteral("99.999,99")).width());
    Edit7 = edit("Edit7");
    Edit7->setReadOnly(true);
    BitBtn3 = button("BitBtn3", "OK");
    // The order of this array is the order on screen. Columns 0 and 1 hold "+ Item" and "- Item",
    // so the seven boxes take columns 2 to 8, each with its label in row 0, and "OK" lands in
    // column 9.
    const std::pair<const char*, QWidget*> linha[] = {{"Produto", Edit6}, {"Custo", RealEdit1}, {"Qtde:", RealEdit2},
                                                      {"Comp.", RealEdit9}, {"Altura", RealEdit10}, {"Total", RealEdit11},
                                                      {"UN", Edit7}};
    item->addWidget(BitBtn1, 1, 0);
    item->addWidget(BitBtn2, 1, 1);
    int col = 2;
    for (const auto& [rotulo, w] : linha) {
        item->addWidget(new QLabel(rotulo, this), 0, col);
        item->addWidget(w, 1, col++);
    }
    item->addWidget(BitBtn3, 1, col);
    // Column 2 is the product description, the box that takes the spare width.
    item->setColumnStretch(2, 1);

    // Totals, terms, state commands.
    auto* pe = new QGridLayout;
    root->addLayout(pe);
    RealEdit8 = numero("RealEdit8");
    RealEdit7 = numero("RealEdit7");
    RealEdit4 = numero("RealEdit4");
    // These three hold computed totals, written by AtualizaTotais and RealEdit3Exit.
    for (auto* e : {RealEdit8, RealEdit7, RealEdit4}) e->setReadOnly(true);
    Edit4 = edit("Edit4", 100);
    Edit5 = edit("Edit5", 100);
    BitBtn12 = button("BitBtn12", "Con&verter em Pedido");
    BitBtn11 = button("BitBtn11", "&En&trada");
    pe->addWidget(new QLabel("Prazo Pgto:", this), 0, 0);
    pe->addWidget(Edit4, 0, 1);
    pe->addWidget(new QLabel("Total Produtos:", this), 0, 2);
    pe->addWidget(RealEdit8, 0, 3);
    pe->addWidget(new QLabel("Observação:", this), 1, 0);
    pe->addWidget(Edit5, 1, 1);
    pe->addWidget(new QLabel("Total - Frete:", this), 1, 2);
    pe->addWidget(RealEdit7, 1, 3);
    BitBtn13 = button("BitBtn13", "&Observações");
    auto* estado = new QHBoxLayout;
    for (QPushButton* b : {BitBtn12, BitBtn11, BitBtn13}) estado->addWidget(b);
    estado->addStretch();
    pe->addLayout(estado, 2, 0, 1, 2);
    pe->addWidget(new QLabel("Valor Total", this), 2, 2);
    pe->addWidget(RealEdit4, 2, 3);
    pe->setColumnStretch(1, 1);

    // The freight section.
    PainelFrete = named(new QWidget(this), "PainelFrete");
    auto* frete = new QHBoxLayout(PainelFrete);
    frete->setContentsMargins(0, 0, 0, 0);
    CheckBox1 = named(new QCheckBox("C/Frete", PainelFrete), "CheckBox1");
    ComboBox1 = named(new QComboBox(PainelFrete), "ComboBox1");
    RealEdit3 = numero("RealEdit3");
    RealEdit5 = numero("RealEdit5");
    RealEdit6 = numero("RealEdit6");
    frete->addWidget(CheckBox1);
    frete->addWidget(ComboBox1, 1);
    const std::pair<const char*, kit::ui::NumericEdit*> valores[] = {
        {"Valor do Frete:", RealEdit3}, {"Impostos-Frete:", RealEdit5}, {"Outros:", RealEdit6}};
    for (const auto& [rotulo, e] : valores) {
        // The numero helper creates its boxes on the form itself. They are moved into the panel so
        // that hiding the panel hides them too.
        e->setParent(PainelFrete);
        frete->addWidget(new QLabel(rotulo, PainelFrete));
        frete->addWidget(e);
    }
    pe->addWidget(PainelFrete, 3, 0, 1, 4);

    // The freight section and "&Observações" are offered only where the
    // workstation shows every control.
    for (QWidget* w : std::initializer_list<QWidget*>{PainelFrete, BitBtn13})
        w->setVisible(data::sessao().controlesCompletos);

    auto* barra = new QHBoxLayout;
    root->addLayout(barra);
    BitBtn4 = button("BitBtn4", "&Incluir");
    Bt_Alterar = button("Bt_Alterar", "&Alterar");
    BitBtn5 = button("BitBtn5", "&Excluir");
    BitBtn7 = button("BitBtn7", "&Cancelar");
    BitBtn6 = button("BitBtn6", "&Gravar");
    BitBtn8 = button("BitBtn8", "&Pesquisa");
    BitBtn19 = button("BitBtn19", "&Imprimir");
    BitBtn10 = button("BitBtn10", "&Sair");
    for (QPushButton* b : {BitBtn4, Bt_Alterar, BitBtn5, BitBtn7, BitBtn6, BitBtn8, BitBtn19, BitBtn10})
        barra->addWidget(b);

    onClick(BitBtn4, this, &TF_Entradad::BitBtn4Click);
    onClick(BitBtn1, this, &TF_Entradad::BitBtn1Click);
    onClick(BitBtn2, this, &TF_Entradad::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Entradad::BitBtn3Click);
    onClick(BitBtn6, this, &TF_Entradad::BitBtn6Click);
    onClick(BitBtn7, this, &TF_Entradad::BitBtn7Click);
    onClick(BitBtn8, this, &TF_Entradad::BitBtn8Click);
    onClick(Bt_Alterar, this, &TF_Entradad::Bt_AlterarClick);
    onClick(BitBtn9, this, &TF_Entradad::BitBtn9Click);
    onClick(BitBtn12, this, &TF_Entradad::BitBtn12Click);
    onClick(BitBtn11, this, &TF_Entradad::BitBtn11Click);
    onClick(BitBtn5, this, &TF_Entradad::BitBtn5Click);
    onClick(BitBtn19, this, &TF_Entradad::BitBtn19Click);
    onClick(SpeedButton1, this, &TF_Entradad::SpeedButton1Click);
    onClick(CheckBox1, this, &TF_Entradad::CheckBox1Click);
    onClick(BitBtn13, this, &TF_Entradad::BitBtn13Click);
    onClick(BitBtn10, this, [this] { close(); });
    // Leaving the height, the last measure of the line, is what checks the measures and shows the
    // area.
    kit::ui::onExit(RealEdit10, this, &TF_Entradad::RealEdit10Exit);
    kit::ui::onExit(RealEdit3, this, &TF_Entradad::RealEdit3Exit);
    kit::ui::onExit(RealEdit6, this, &TF_Entradad::RealEdit3Exit);
    // The freight taxes count in the totals as well: leaving them refreshes
    // the totals like the other two amounts, or the order would print a
    // "Valor Total" without them.
    kit::ui::onExit(RealEdit5, this, &TF_Entradad::RealEdit3Exit);
    DBGrid1->onCellClick = [this](const QString&) { kit::ui::guard([this] { DBGrid1CellClick(); }, this); };
}

// ---------------------------------------------------------------------------

void TF_Entradad::FormShow()
{
    // Showing starts from a blank state: today's date, the registries read, no work rows, and then
    // every command off except including, searching and leaving.
    MaskEdit1->setDate(kit::ui::today());
    Qy_Produtos.open();
    reabreCabecalhos(0);
    Qy_Frete.open();
    ComboBox1->clear();
    // Index 0 is the blank entry and stands for no freight type. CheckBox1Click, FormKeyDown and
    // CarregaCompra rely on it being first.
    ComboBox1->addItem(QString());
    for (Qy_Frete.first(); !Qy_Frete.eof(); Qy_Frete.next()) ComboBox1->addItem(Qy_Frete.fieldByName("DESCRICAO").asString());
    Qy_Frete.first();
    // Removes whatever rows an earlier use under the same key left behind, so they cannot slip
    // into the next purchase.
    limpaItens();

    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn9, BitBtn1, BitBtn2, BitBtn3, BitBtn12, BitBtn11, Bt_Alterar,
                                                      BitBtn5, BitBtn7, BitBtn6, BitBtn19, SpeedButton1, Edit4, Edit5,
                                                      CheckBox1, ComboBox1, RealEdit3, RealEdit5, RealEdit6, BitBtn13})
        w->setEnabled(false);
    habilitaItem(false);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn4, BitBtn8, BitBtn10}) w->setEnabled(true);
}

void TF_Entradad::FormClose()
{
    for (Query* q : {&Qy_MovEntrada, &tMovEntrada1, &Qy_Produtos, &Qy_Frete, &Qy_Ocorrencias}) q->close();
}

void TF_Entradad::abreItens()
{
    // The work rows are also written behind this dataset's back, by limpaTrabalho and
    // carregaTrabalho, so it is closed and opened again to show them.
    tMovEntrada1.close();
    tMovEntrada1.setParam("USUARIO", codigoUsuario());
    tMovEntrada1.open();
}

void TF_Entradad::limpaItens()
{
    // Closed before its rows are deleted in an operation of their own, then opened again on what
    // is now an empty set.
    tMovEntrada1.close();
    // Only this user's rows: another workstation's lines stay.
    {
        data::Operacao op(IBTransaction1, {}, data::kErroExclusao);
        compras::limpaTrabalho(op.transacao(), codigoUsuario());
        op.conclui();
    }
    abreItens();
}

// Reads the headers again and stands on `codigo`; 0 just rereads. The result of locate is not
// reported, so a caller that depends on the position compares CODIGO itself, as CarregaCompra and
// estadoAtual do.
void TF_Entradad::reabreCabecalhos(int codigo)
{
    Qy_MovEntrada.close();
    Qy_MovEntrada.open();
    if (codigo > 0) Qy_MovEntrada.locate("CODIGO", codigo);
}

// Covers the cost, the quantity, the two measures and "OK". The product, its unit and the area are
// read-only boxes and need no switching.
void TF_Entradad::habilitaItem(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{RealEdit1, RealEdit2, RealEdit9, RealEdit10, BitBtn3})
        w->setEnabled(on);
}

// Returns 0 when the box is empty or holds no number, and 0 means "no stored purchase" to the
// callers that test it.
int TF_Entradad::numeroCompra() const { return Edit1->text().trimmed().toInt(); }

EstadoCompra TF_Entradad::estadoAtual() const
{
    // fieldByName is called on a non-const Query, hence the cast; nothing is changed through it
    // here.
    auto& q = const_cast<Query&>(Qy_MovEntrada);
    if (!q.active() || q.fetchedCount() == 0) return EstadoCompra::Outro;
    // The dataset may stand on a row other than the purchase in the boxes, for instance after a
    // reread without locate or when the purchase is gone. Its state would then belong to another
    // purchase, so Outro is returned.
    if (numeroCompra() == 0 || q.fieldByName("CODIGO").asInt() != numeroCompra()) return EstadoCompra::Outro;
    return estadoDaCompra(q.fieldByName("APROVADO").asString().trimmed(), q.fieldByName("TIPO").asString().trimmed(),
                          q.fieldByName("CONFIRMACAO").asString().trimmed());
}

// The handlers put no return after this call and count on it not coming back. If it ever returned,
// a refused operation would simply go on.
void TF_Entradad::recusa(const QString& mensagem) { data::recusa(mensagem); }

// Offers what the state allows. A quote can be approved, an approved quote converted, and an order
// received; all three, like Outro, can also be altered or deleted. A settled order turns all five
// commands off.
void TF_Entradad::aplicaEstado(EstadoCompra estado)
{
    Label3->setText(legendaDoEstado(estado));
    const bool liquidado = estado == EstadoCompra::PedidoLiquidado;
    BitBtn12->setEnabled(estado == EstadoCompra::OrcamentoAprovado);
    BitBtn9->setEnabled(estado == EstadoCompra::Orcamento);
    Bt_Alterar->setEnabled(!liquidado);
    BitBtn5->setEnabled(!liquidado);
    BitBtn11->setEnabled(estado == EstadoCompra::Pedido);
}

// Ends the edit without touching the work rows or the boxes. "&Incluir" is left as it was, so each
// caller turns it on itself.
void TF_Entradad::terminaEdicao()
{
    ModoGravacao.clear();
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, BitBtn6, BitBtn7, SpeedButton1, Edit4, Edit5})
        w->setEnabled(false);
    habilitaItem(false);
}

// The products' total is asked of the database over this copy's work rows, so a line must be
// posted or deleted before the call. The freight comes from the boxes: with products 1000.00 and
// freight 100.00, 20.00 and 5.00, RealEdit7 shows 125.00 and RealEdit4 shows 1125.00.
void TF_Entradad::AtualizaTotais()
{
    const double produtos = compras::totalDoTrabalho(IBTransaction1, codigoUsuario());
    RealEdit8->setValue(produtos);
    const double frete = RealEdit3->value() + RealEdit5->value() + RealEdit6->value();
    RealEdit7->setValue(frete);
    RealEdit4->setValue(produtos + frete);
}

// ---------------------------------------------------------------------------
// Entering lines

void TF_Entradad::SpeedButton1Click() { kit::ui::runModal<TF_Pesqforc>(this, F_Pesqforc); }

// Starts a new purchase on emptied work rows and boxes.
void TF_Entradad::BitBtn4Click()
{
    // "1" marks a new purchase and "2" an alteration. BitBtn6Click compares with "2" only, so any
    // other value is saved as new.
    ModoGravacao = "1";
    fechaOcorrencias();
    limpaItens();
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, BitBtn1, BitBtn6, BitBtn7, Edit4, Edit5})
        w->setEnabled(true);
    // The state commands belong to a purchase found by the search; a new
    // one has none until it is saved and found again.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn2, BitBtn4, BitBtn5, BitBtn19, BitBtn9, BitBtn12, BitBtn11,
                                                      Bt_Alterar})
        w->setEnabled(false);
    Label3->clear();
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
    for (kit::ui::NumericEdit* e : {RealEdit8, RealEdit7, RealEdit4, RealEdit3, RealEdit5, RealEdit6}) e->setValue(0);
    // The supplier search opens at once, since no line can be entered without a supplier.
    SpeedButton1Click();
}

void TF_Entradad::BitBtn1Click()
{
    // A line names its supplier and the product's last cost is that
    // supplier's: the supplier comes first.
    if (Edit2->text().trimmed().isEmpty()) recusa(kSemFornecedor);
    // The description doubles as the answer of the search: recebeProduto fills it when a product
    // is handed over. Without this clearing, closing the search with nothing chosen would look
    // like choosing the previous product again.
    Edit6->clear();
    kit::ui::runModal<TF_Pesqmatfd>(this, F_Pesqmatfd, Edit2->text().trimmed().toInt());
    // Nothing chosen: nothing to enter.
    if (Edit6->text().isEmpty()) return;
    habilitaItem(true);
    // Starting another purchase would delete the lines being entered, so "&Incluir" goes off.
    BitBtn4->setEnabled(false);
    RealEdit1->setFocus();
}

void TF_Entradad::RealEdit10Exit()
{
    RealEdit10->reformat();
    // Tells about a missing measure and returns to the quantity, leaving the area as it was.
    if (!(RealEdit2->value() > 0) || !(RealEdit9->value() > 0) || !(RealEdit10->value() > 0)) {
        prompts().message(kQuantidadeInvalida);
        RealEdit2->setFocus();
        return;
    }
    // Length by height by quantity: 2.00 x 1.50 x 10 slabs gives 30.00. BitBtn3Click computes the
    // same product again before storing it.
    RealEdit11->setValue(RealEdit9->value() * RealEdit10->value() * RealEdit2->value());
    BitBtn3->setEnabled(true);
}

void TF_Entradad::BitBtn3Click()
{
    const double qtde = RealEdit2->value();
    const double comp = RealEdit9->value();
    const double altura = RealEdit10->value();
    const double custo = RealEdit1->value();
    // "OK" is on as soon as a product is chosen: the measures are checked
    // here as well as on leaving "Altura".
    if (!(qtde > 0) || !(comp > 0) || !(altura > 0)) {
        prompts().message(kQuantidadeInvalida);
        RealEdit2->setFocus();
        return;
    }
    // The line's product data come from the current row of Qy_Produtos, so nothing is added
    // without a chosen product and an open, non-empty registry.
    if (Edit6->text().isEmpty() || !Qy_Produtos.active() || Qy_Produtos.fetchedCount() == 0) return;

    // The area drives the price as well: 30.00 at a cost of 100.00 is stored as VL_TOTAL 3000.00,
    // while VALOR keeps the 100.00 per unit of area.
    const double area = comp * altura * qtde;
    RealEdit11->setValue(area);
    tMovEntrada1.append();
    auto set = [this](const char* campo, const QVariant& v) { tMovEntrada1.fieldByName(campo).setValue(v); };
    // A purchase not saved yet has no number, and its lines are posted with N_ENTRADA unset.
    if (!Edit1->text().trimmed().isEmpty()) set("N_ENTRADA", numeroCompra());
    set("COD_FOR", Edit2->text().trimmed().toInt());
    tMovEntrada1.fieldByName("FORNECEDOR").setString(Edit3->text());
    set("COD_PRO", Qy_Produtos.fieldByName("CODIGO").value());
    set("N_FABRICANTE", data::textoOuNulo(Qy_Produtos.fieldByName("C_FABRICANTE").asString()));
    tMovEntrada1.fieldByName("PRODUTO").setString(Qy_Produtos.fieldByName("DESCRICAO").asString());
    set("PLCON_H", data::textoOuNulo(Qy_Produtos.fieldByName("CODIGO_PC").asString()));
    tMovEntrada1.fieldByName("PLCON_D").setString(Qy_Produtos.fieldByName("DESCRI_PC").asString());
    set("DATA_ENTRADA", data::dataOuNula(MaskEdit1->date()));
    set("DATA_LANCAMENTO", data::dataOuNula(kit::ui::today()));
    set("QTDE", qtde);
    set("VALOR", custo);
    set("TIPO", "1");
    set("COMP", comp);
    set("ALTURA", altura);
    set("QTDE_M2", area);
    set("VL_TOTAL", area * custo);
    set("USUARIO", codigoUsuario());
    // Posted and committed straight away, so the line is already in the work table when
    // AtualizaTotais sums it. The retaining commit keeps the transaction going for the datasets
    // open in it.
    tMovEntrada1.post();
    data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao);

    AtualizaTotais();
    BitBtn4->setEnabled(false);
    // The boxes still hold the line just added; with "OK" off, a second click cannot add it twice.
    // Choosing the next product turns it on again.
    BitBtn3->setEnabled(false);
    // Deleting needs a line picked by a new click in the grid.
    BitBtn2->setEnabled(false);
    BitBtn1->setFocus();
}

// A click on an empty grid must not offer a deletion.
void TF_Entradad::DBGrid1CellClick() { BitBtn2->setEnabled(tMovEntrada1.active() && !tMovEntrada1.isEmpty()); }

// Deletes the current work row alone. The stored purchase keeps the line until the whole is saved.
void TF_Entradad::BitBtn2Click()
{
    if (!tMovEntrada1.active() || tMovEntrada1.isEmpty()) {
        BitBtn2->setEnabled(false);
        return;
    }
    tMovEntrada1.del();
    data::commitRetainingOrWarn(IBTransaction1, data::kErroExclusao);
    AtualizaTotais();
    BitBtn2->setEnabled(false);
    // With the measures still in the boxes, "OK" comes back so that a line deleted by mistake, or
    // corrected, can be added again without another search. If no product is chosen, BitBtn3Click
    // does nothing.
    if (RealEdit2->value() > 0 && RealEdit9->value() > 0 && RealEdit10->value() > 0) BitBtn3->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Saving

void TF_Entradad::BitBtn6Click()
{
    // The two refusals come before any control or row is touched, so a refused save leaves the
    // edit as it was.
    if (Edit2->text().trimmed().isEmpty()) recusa(kSemFornecedor);
    if (!MaskEdit1->date().isValid()) recusa(kDataInvalida);

    // While it saves, and once saved, the window is between purchases.
    const auto gravando = [this] {
        for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, BitBtn6, BitBtn7, Bt_Alterar, ComboBox1,
                                                          Edit4, Edit5})
            w->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{BitBtn4, BitBtn13, BitBtn19}) w->setEnabled(true);
    };
    // Read again from the table, so that what is saved is what is stored in the work rows.
    abreItens();
    if (tMovEntrada1.isEmpty()) {
        gravando();
        prompts().message(kSemItens);
        return;
    }

    compras::Compra c;
    // 0 asks for a new purchase. Only an alteration passes the number shown.
    c.codigo = ModoGravacao == "2" ? numeroCompra() : 0;
    // A number already in the box during a new entry travels apart, in `numero`, so that it does
    // not turn the save into a change of an existing purchase.
    if (c.codigo == 0 && !Edit1->text().trimmed().isEmpty()) c.numero = numeroCompra();
    c.codFor = Edit2->text().trimmed().toInt();
    c.fornecedor = Edit3->text();
    c.data = MaskEdit1->date();
    c.frete = RealEdit3->value();
    c.impostos = RealEdit5->value();
    c.outros = RealEdit6->value();
    c.tipoFrete = ComboBox1->currentText();
    c.prazo = Edit4->text();
    c.condicao = Edit5->text();
    c.usuario = nomeUsuario();
    // The key of the work rows goes along with the user's name; the two are different things and
    // must not be swapped.
    c.trabalhoDoUsuario = codigoUsuario();
    // Every work row becomes one item. The total is taken as BitBtn3Click stored it, not computed
    // again. The supplier of each row is not copied: the purchase carries the one in the boxes.
    for (tMovEntrada1.first(); !tMovEntrada1.eof(); tMovEntrada1.next()) {
        auto v = [this](const char* col) { return tMovEntrada1.fieldByName(col).value(); };
        auto d = [this](const char* col) { return tMovEntrada1.fieldByName(col).asDouble(); };
        compras::Item i;
        i.codpro = tMovEntrada1.fieldByName("COD_PRO").asInt();
        // Taken as a variant, like PLCON_H below, so that a null in the work row is not turned
        // into an empty text.
        i.fabricante = v("N_FABRICANTE");
        i.produto = tMovEntrada1.fieldByName("PRODUTO").asString();
        i.lancamento = tMovEntrada1.fieldByName("DATA_LANCAMENTO").asDate();
        i.plconH = v("PLCON_H");
        i.plconD = tMovEntrada1.fieldByName("PLCON_D").asString();
        i.qtde = d("QTDE");
        i.valor = d("VALOR");
        i.comp = d("COMP");
        i.altura = d("ALTURA");
        i.vlTotal = d("VL_TOTAL");
        c.itens.push_back(i);
    }

    // Only a stored purchase has something to compare with. The snapshots are those of the last
    // load, and a new purchase goes without them.
    if (c.codigo != 0) {
        c.cabecalhoLido = cabecalhoMostrado;
        c.linhasLidas = linhasMostradas;
    }

    // The header and its lines are one operation: all written and
    // committed together, or nothing.
    int codigo = 0;
    // A false result means the purchase was read again and the window already shows it, so the
    // handler must stop there and not run the steps that follow a successful save.
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1,
                              {BitBtn1, BitBtn2, BitBtn6, BitBtn7, Bt_Alterar, ComboBox1, Edit4, Edit5, BitBtn4, BitBtn13,
                               BitBtn19},
                              data::kErroGravacao);
            // Registered before the write, so that a failed save finds the typed lines open again
            // in the grid.
            op.aoFalhar([this] { abreItens(); });
            gravando();
            codigo = compras::grava(op.transacao(), c);
            op.conclui();
        },
        [&] { releCompra(c.codigo); });
    if (!gravou) return;
    // Repeated after success so that the window ends in this state, whatever became of the
    // controls handed to the operation. Those are the same eleven that `gravando` changes; keep
    // both lists in step.
    gravando();

    ModoGravacao.clear();
    // compras::grava returns the number, which for a new purchase is known only now. The reread
    // below needs it to stand on the saved row.
    Edit1->setText(QString::number(codigo));
    // Deletion is offered again by aplicaEstado at the next load, which also renews the snapshots
    // that deletion compares with.
    BitBtn5->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, ComboBox1, RealEdit3, RealEdit5, RealEdit6})
        w->setEnabled(false);
    habilitaItem(false);
    reabreCabecalhos(codigo);
    abreItens();
    AtualizaTotais();
}

void TF_Entradad::BitBtn7Click()
{
    // Giving up the edit costs only the work rows; the stored purchase has not been written to
    // since the edit began.
    limpaItens();
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn1, BitBtn2, BitBtn5, BitBtn6, BitBtn7, Bt_Alterar, CheckBox1,
                                                      ComboBox1, RealEdit3, RealEdit5, RealEdit6, Edit4, Edit5})
        w->setEnabled(false);
    habilitaItem(false);
    BitBtn4->setEnabled(true);
    BitBtn19->setEnabled(true);
    ModoGravacao.clear();
}

// ---------------------------------------------------------------------------
// Finding, altering, approving, converting

void TF_Entradad::BitBtn8Click()
{
    // Whatever was being entered is dropped before the search opens, so closing it with no choice
    // also leaves the work table empty.
    BitBtn19->setEnabled(true);
    limpaItens();
    // A purchase found replaces whatever was being entered: saving it
    // afterwards would write the found lines as a new purchase.
    terminaEdicao();
    BitBtn4->setEnabled(true);
    kit::ui::runModal<TF_Pesqentrad>(this, F_Pesqentrad);
}

// Shows the stored purchase `codigo`, replacing the work rows by its lines. It returns false when
// the purchase no longer exists; the boxes, work rows and snapshots are then untouched, and
// clearing them is up to the caller.
bool TF_Entradad::CarregaCompra(int codigo)
{
    reabreCabecalhos(codigo);
    // After a failed locate the dataset may be on another purchase, so the key is compared as
    // well.
    if (Qy_MovEntrada.isEmpty() || Qy_MovEntrada.fieldByName("CODIGO").asInt() != codigo) return false;
    // The occurrences shown (and printed) were another purchase's.
    fechaOcorrencias();

    // Taken from the same row that fills the boxes below, so the snapshot and the screen agree.
    cabecalhoMostrado = data::linhaDe(Qy_MovEntrada, compras::kCabecalhoMostrado);
    tMovEntrada1.close();
    {
        data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
        // The stored lines are copied to the work table and read as a snapshot in one operation,
        // so the two cannot be left half done. The grid's dataset stays closed meanwhile and is
        // opened on the new rows afterwards.
        compras::carregaTrabalho(op.transacao(), codigo, codigoUsuario());
        linhasMostradas = compras::linhas(op.transacao(), codigo);
        op.conclui();
    }
    abreItens();

    auto texto = [this](const char* c) { return Qy_MovEntrada.fieldByName(c).asString(); };
    // Must precede estadoAtual at the end, which compares this number with the header row.
    Edit1->setText(QString::number(codigo));
    Edit2->setText(texto("COD_FOR"));
    Edit3->setText(texto("FORNECEDOR"));
    Edit4->setText(texto("PRAZO_PGTO"));
    Edit5->setText(texto("CONDI_PGTO"));
    MaskEdit1->setDate(Qy_MovEntrada.fieldByName("DATA_ENTRADA").asDate());
    RealEdit3->setValue(Qy_MovEntrada.fieldByName("VLR_FRETE").asDouble());
    RealEdit5->setValue(Qy_MovEntrada.fieldByName("VLR_IMPOSTOS").asDouble());
    RealEdit6->setValue(Qy_MovEntrada.fieldByName("VLR_OUTROS").asDouble());
    // A type no longer in the registry gives -1 from findText, and max turns it into 0, the blank
    // entry.
    ComboBox1->setCurrentIndex(std::max(0, ComboBox1->findText(texto("TIPO_FRETE"))));
    // Whether there is freight is not read from a column but deduced: one amount other than zero
    // is enough to tick the box.
    CheckBox1->setChecked(RealEdit3->value() != 0 || RealEdit5->value() != 0 || RealEdit6->value() != 0);
    // Needs both the work rows and the three freight boxes already filled.
    AtualizaTotais();
    aplicaEstado(estadoAtual());
    return true;
}

// Call it after a write of this window and before the operation concludes. Otherwise an approval
// followed by a deletion in the same window would compare with the header from before the
// approval, and the user would be told of a change that was their own.
void TF_Entradad::guardaComoGravada(kit::db::Transaction& tr, int codigo)
{
    // Read in the transaction that wrote them, this window's own approval or
    // conversion is what it now shows, a change made elsewhere still is not.
    cabecalhoMostrado = data::leLinha(tr, "ENTRADA", {{"CODIGO", codigo}}, compras::kCabecalhoMostrado);
    linhasMostradas = compras::linhas(tr, codigo);
}

// The answer to a save, approval, conversion or deletion turned away because the purchase changed.
// The edit ends and the purchase is loaded as it now stands; what was typed is lost.
void TF_Entradad::releCompra(int codigo)
{
    terminaEdicao();
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn4, BitBtn19}) w->setEnabled(true);
    if (CarregaCompra(codigo)) return;
    // The purchase no longer exists. The boxes, work rows and snapshots are emptied and the state
    // commands turned off, so nothing can act on a number that leads nowhere.
    fechaOcorrencias();
    limpaItens();
    cabecalhoMostrado.clear();
    linhasMostradas.clear();
    Label3->clear();
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
    for (kit::ui::NumericEdit* e : {RealEdit8, RealEdit7, RealEdit4, RealEdit3, RealEdit5, RealEdit6}) e->setValue(0);
    for (QWidget* w : std::initializer_list<QWidget*>{Bt_Alterar, BitBtn5, BitBtn9, BitBtn11, BitBtn12}) w->setEnabled(false);
}

// Opens the purchase on screen for editing. For an order the message is a notice and the
// alteration goes on; it is received slabs that refuse it. The mode changes only after that
// refusal, so a refused alteration leaves the window as it was.
void TF_Entradad::Bt_AlterarClick()
{
    if (Qy_MovEntrada.active() && !Qy_MovEntrada.isEmpty() && Qy_MovEntrada.fieldByName("TIPO").asString() == "2")
        prompts().message(kAvisoAlteracao);
    // Rewriting the lines of a purchase that has received slabs would lose
    // the received quantities while its batches and slabs stay.
    if (numeroCompra() > 0 && compras::recebida(IBTransaction1, numeroCompra())) recusa(kPedidoComEntrada);
    ModoGravacao = "2";
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, BitBtn1, BitBtn6, BitBtn7, Edit4, Edit5, CheckBox1,
                                                      ComboBox1})
        w->setEnabled(true);
    // The amounts follow "C/Frete".
    for (QWidget* w : std::initializer_list<QWidget*>{RealEdit3, RealEdit5, RealEdit6}) w->setEnabled(CheckBox1->isChecked());
    // The state commands would act on the stored purchase while its edited lines are still in the
    // work rows, so these are off until the edit ends.
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn4, BitBtn5, BitBtn9, BitBtn12, BitBtn19, Bt_Alterar})
        w->setEnabled(false);
}

// Approves the quote on screen. The right is checked before the question, so a user without it is
// never asked to confirm. The freight amounts and type go down as the boxes show them.
void TF_Entradad::BitBtn9Click()
{
    if (!rights::PosicaoLiberada(54)) recusa(rights::kNaoAutorizado);
    if (!prompts().confirm(kConfirmaAprovacao)) return;
    const int codigo = numeroCompra();
    // Built before the operation: guardaComoGravada replaces both snapshots inside it, while the
    // approval has to compare with what was on screen when the user confirmed.
    const compras::Mostrada mostrada{codigo, cabecalhoMostrado, linhasMostradas};
    // A quote changed, approved or deleted at another workstation since the
    // window showed it is not approved: the user is told and sees it as
    // stored.
    const bool aprovou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn9}, data::kErroGravacao);
            compras::aprova(op.transacao(), mostrada, RealEdit3->value(), RealEdit5->value(), RealEdit6->value(),
                            ComboBox1->currentText(), nomeUsuario());
            guardaComoGravada(op.transacao(), codigo);
            op.conclui();
        },
        [&] { releCompra(codigo); });
    if (!aprovou) return;
    BitBtn9->setEnabled(false);
    reabreCabecalhos(codigo);
}

// Follows the same path as the approval, under a right of its own, but takes no amounts from the
// boxes: the conversion works on the stored quote, compared with the snapshots.
void TF_Entradad::BitBtn12Click()
{
    if (!rights::PosicaoLiberada(55)) recusa(kUsuarioNaoAutorizado);
    if (!prompts().confirm(kConfirmaConversao)) return;
    const int codigo = numeroCompra();
    const compras::Mostrada mostrada{codigo, cabecalhoMostrado, linhasMostradas};
    // The header and its lines change together, from the approved quote as
    // shown only.
    const bool converteu = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn12}, data::kErroGravacao);
            compras::converte(op.transacao(), mostrada);
            guardaComoGravada(op.transacao(), codigo);
            op.conclui();
        },
        [&] { releCompra(codigo); });
    if (!converteu) return;
    BitBtn12->setEnabled(false);
    reabreCabecalhos(codigo);
}

// ---------------------------------------------------------------------------
// Receipt, deletion, printing

void TF_Entradad::AbreEntradaDeChapas()
{
    // With no current row, 0 is passed, which the receipt window takes as no purchase.
    const bool temCompra = Qy_MovEntrada.active() && Qy_MovEntrada.fetchedCount() > 0;
    kit::ui::runModal<TF_Entrad>(this, F_Entrad, temCompra ? Qy_MovEntrada.fieldByName("CODIGO").asInt() : 0);
}

// Opens the receipt for an order and refuses a quote, approved or not, with its own message. A
// purchase that cannot be found gives Outro, and nothing opens.
void TF_Entradad::BitBtn11Click()
{
    const int codigo = numeroCompra();
    // The state as it is now: another workstation may have changed it.
    reabreCabecalhos(codigo);
    const EstadoCompra estado = estadoAtual();
    if (estado == EstadoCompra::Orcamento) recusa(kOrcamentoNaoAprovado);
    if (estado == EstadoCompra::OrcamentoAprovado) recusa(kNaoConvertido);
    if (estado == EstadoCompra::Pedido) {
        // The slabs are received in a modal window, so the lines below run after it has closed.
        BitBtn11->setEnabled(false);
        AbreEntradaDeChapas();
        // The slabs received there are this user's own doing, not a change
        // to tell at the next deletion.
        {
            data::Operacao op(IBTransaction1, {}, data::kErroGravacao);
            guardaComoGravada(op.transacao(), codigo);
            op.conclui();
        }
        reabreCabecalhos(codigo);
    }
    // Tested on the row read last, so it covers both an order already settled on arrival and one
    // settled while the receipt window was open.
    if (estadoAtual() == EstadoCompra::PedidoLiquidado) recusa(kPedidoLiquidado);
}

// Deletes the purchase on screen, with its checks ordered so that the question comes last.
void TF_Entradad::BitBtn5Click()
{
    const int codigo = numeroCompra();
    if (codigo == 0) return;
    reabreCabecalhos(codigo);
    // The slabs first, then the right.
    if (chapas::chapasOcupadasDaCompra(IBTransaction1, codigo) > 0) recusa(kChapasOcupadas);
    if (!rights::PosicaoLiberada(125)) recusa(rights::kNaoAutorizado);
    if (!prompts().confirm("Confirma a exclusão?")) return;

    chapas::Exclusao r = chapas::Exclusao::Excluida;
    // A purchase changed at another workstation since the window loaded it
    // stays: the user is told and sees it as stored.
    const bool excluiu = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {BitBtn5}, data::kErroExclusao);
            // Occupied slabs are looked for again here, since one may be reserved or sold while
            // the question is on screen. In that case the operation is not concluded and the
            // refusal is given once it has ended.
            r = chapas::excluiCompra(op.transacao(), codigo, cabecalhoMostrado, linhasMostradas);
            // Nothing was written when the purchase was already gone.
            if (r != chapas::Exclusao::ChapasOcupadas) op.conclui();
        },
        [&] { releCompra(codigo); });
    if (!excluiu) return;
    if (r == chapas::Exclusao::ChapasOcupadas) recusa(kChapasOcupadas);
    // A purchase already deleted elsewhere is told to the user, and the window is then emptied
    // just as after its own deletion.
    if (r == chapas::Exclusao::NaoEncontrada) prompts().message(kCompraMudou);

    limpaItens();
    fechaOcorrencias();
    // The purchase is gone: nothing is left to approve, convert, alter or
    // receive.
    BitBtn5->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtn9, BitBtn12, BitBtn11, Bt_Alterar}) w->setEnabled(false);
    Label3->clear();
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5}) e->clear();
    terminaEdicao();
    BitBtn4->setEnabled(true);
    reabreCabecalhos(0);
    AtualizaTotais();
}

// The report takes the totals as text from the boxes, so it prints what AtualizaTotais or
// RealEdit3Exit last showed and computes nothing of its own from them here.
void TF_Entradad::BitBtn19Click()
{
    BitBtn19->setEnabled(false);
    kit::report::runPreview(this, F_Relpedfab, {},
                            TF_Relpedfab::Pedido{tMovEntrada1, Qy_MovEntrada, Qy_Ocorrencias, Edit1->text(),
                                                 Edit2->text(), Edit3->text(), Edit4->text(), Edit5->text(),
                                                 RealEdit8->text().trimmed(), RealEdit7->text().trimmed(),
                                                 RealEdit4->text().trimmed()});
}

// ---------------------------------------------------------------------------
// Occurrences and freight

void TF_Entradad::BitBtn13Click()
{
    // Closed first so that the new number takes effect; the occurrences of a purchase seen earlier
    // are not kept.
    Qy_Ocorrencias.close();
    Qy_Ocorrencias.setParam("N", numeroCompra());
    Qy_Ocorrencias.open();
    PainelOcorrencias->setVisible(true);
    DBGrid2->setFocus();
}

// Closes the dataset as well as hiding the panel, because the report is given this same dataset.
void TF_Entradad::fechaOcorrencias()
{
    Qy_Ocorrencias.close();
    PainelOcorrencias->setVisible(false);
}

void TF_Entradad::FormKeyDown(QKeyEvent* e)
{
    // Escape in the freight type list clears it.
    if (e->key() == Qt::Key_Escape && focusWidget() == ComboBox1) {
        ComboBox1->setCurrentIndex(0);
        // Accepted so that the key stops here. Escape in any other control is left alone.
        e->accept();
    }
}

// Ticking just frees the three amounts. Unticking also zeroes them, clears the type and brings the
// total down to the products alone: 1125.00 with 125.00 of freight goes back to 1000.00.
void TF_Entradad::CheckBox1Click()
{
    const bool on = CheckBox1->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{RealEdit3, RealEdit5, RealEdit6}) w->setEnabled(on);
    if (!on) {
        for (kit::ui::NumericEdit* e : {RealEdit3, RealEdit5, RealEdit6}) e->setValue(0);
        ComboBox1->setCurrentIndex(0);
        RealEdit7->setValue(0);
        RealEdit4->setValue(RealEdit8->value());
    }
}

// Does the sum of AtualizaTotais without asking the database: the freight does not alter the
// products' total, which is still in RealEdit8.
void TF_Entradad::RealEdit3Exit()
{
    const double frete = RealEdit3->value() + RealEdit5->value() + RealEdit6->value();
    RealEdit7->setValue(frete);
    RealEdit4->setValue(RealEdit8->value() + frete);
}

// Edit2 is what "+ Item" and saving check for a supplier. Lines already entered keep the supplier
// they were posted with, while the purchase is saved with the one set here.
void TF_Entradad::recebeDaPesquisa(const QString& codigo, const QString& razao)
{
    Edit2->setText(codigo);
    Edit3->setText(razao);
}

// Takes the chosen product into the line, with a quantity of 1 to start from. The two measures are
// not touched, so they still show those of the line before. Qy_Produtos has to end on this
// product, because BitBtn3Click reads the code, manufacturer and account from its current row.
void TF_Entradad::recebeProduto(const QVariant& codigo, const QString& descricao, double custo, const QString& un)
{
    Edit6->setText(descricao);
    RealEdit1->setValue(custo);
    RealEdit2->setValue(1);
    Edit7->setText(un);
    // A product registered after the window opened is not in its list yet.
    if (Qy_Produtos.active() && Qy_Produtos.locate("CODIGO", codigo)) return;
    Qy_Produtos.close();
    Qy_Produtos.open();
    // Still not found after the reread: the emptied description tells BitBtn1Click that nothing
    // was chosen, and no line can be added from the wrong row.
    if (!Qy_Produtos.locate("CODIGO", codigo)) Edit6->clear();
}

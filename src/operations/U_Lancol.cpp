/*
 * Window for entering, reversing and correcting labour amounts on the items of an order. Leaving
 * the order box loads the order and its items; after that the current row of Qy_Itens is the state
 * everything works from. Picking a row, a percentage or a quantity refills the boxes and notes in
 * origem_ which of these produced the figures. Confirm and reverse pack the boxes into a Movimento
 * and write it through gravaMovimento, while the correction button writes price and quantity
 * directly. After a write the items are reopened, so the next figures derive from what the
 * database now holds.
 */
#include "operations/U_Lancol.h"

#include "data/Commit.h"
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "kit/report/Report.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "operations/U_Ctrcolo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using kit::ui::named;

TF_Lancol* F_Lancol = nullptr;

namespace {

const QString kFormato = QStringLiteral("###########,0.00");

kit::ui::GridColumn coluna(const QString& campo, const QString& titulo, bool formatado = false)
{
    kit::ui::GridColumn c(campo, titulo);
    if (formatado) c.displayFormat = kFormato;
    return c;
}

}  // namespace

TF_Lancol::TF_Lancol(QWidget* owner) : colocacao::JanelaColocacao(owner, QStringLiteral("Lançamento de Colocação"))
{
    // Only rows of TIPO_ITEM '4' are listed; abreItens binds N. The I_VENDAS order is also the
    // order in which BitBtn1Click steps from item to item.
    Qy_Itens.setSql(QStringLiteral("Select * from Movimento1 Where N_VENDAS = :N and TIPO_ITEM = '4' Order By I_VENDAS"));

    auto* l1 = montaPedido();
    Label2 = named<QLabel>("Label2", this);
    montaItens({coluna("N_VENDAS", "VENDA"), coluna("DATA", "DATA"), coluna("DESCRICAO", "DESCRIÇÃO"),
                coluna("QTDE", "QTDE", true), coluna("METRAGEM", "QTDE L", true), coluna("UM", "UN"),
                coluna("PR_CUSTO", "VL.COLOC.", true), coluna("MAODEOBRA", "VL.LANÇ", true),
                coluna("AMBIENTE", "AMBIENTE"), coluna("CODCLI", "CÓD. CLIENTE"), coluna("DESCRICAO1", "SERVIÇO")});
    DBGrid1->onCellClick = [this](const QString&) { DBGrid1CellClick(); };
    // Moving through the rows with the keyboard refills the boxes just as a click does.
    DBGrid1->onKeyUp = [this](QKeyEvent*) { DBGrid1CellClick(); };
    auto* l3 = montaColocadores("Label3", "PESQUISA");
    auto* l4 = named<QLabel>("Label4", this, "DATA");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    // Locked until preencheDoItem puts today's date in and enables it.
    MaskEdit1->setEnabled(false);
    auto numero = [this](const char* nome) {
        auto* e = named<kit::ui::NumericEdit>(nome, this);
        e->setFieldWidth(12);
        e->setDecimals(2);
        e->setValue(0);
        return e;
    };
    auto* l5 = named<QLabel>("Label5", this, "VALOR");
    RealEdit1 = numero("RealEdit1");
    // The value is not typed: it follows from the item, a percentage or the quantity in RealEdit2.
    RealEdit1->setReadOnly(true);
    auto* l6 = named<QLabel>("Label6", this, "Metragem");
    RealEdit2 = numero("RealEdit2");
    RadioButton1 = named<QRadioButton>("RadioButton1", this, "25%");
    RadioButton2 = named<QRadioButton>("RadioButton2", this, "50%");
    RadioButton3 = named<QRadioButton>("RadioButton3", this, "75%");
    RadioButton4 = named<QRadioButton>("RadioButton4", this, "100%");
    auto* l7 = named<QLabel>("Label7", this, "Vlr.");
    RealEdit3 = numero("RealEdit3");
    auto* l8 = named<QLabel>("Label8", this, "Qtde");
    RealEdit4 = numero("RealEdit4");
    BitBtn5 = named<QPushButton>("BitBtn5", this, "Alterar");
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Confirma");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Extorno");
    BitBtn2->setToolTip(QStringLiteral("Cancelar as Operações em Andamento."));
    BitBtn3 = named<QPushButton>("BitBtn3", this, "Imprimir");
    BitBtn4 = named<QPushButton>("BitBtn4", this, "&Sair");
    // In a dialog an auto-default button is pressed by Enter, which here is meant to move between
    // fields.
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5}) b->setAutoDefault(false);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn5}) b->setEnabled(false);

    using namespace kit::ui::layout;
    set(this, column({
                  row({field(l1, Edit1), grow(Label2)}),
                  grow(DBGrid1, 3),
                  row({grow(column({field(l3, Edit2), grow(DBGrid2)}), 2),
                       column({form({field(l4, MaskEdit1), field(l5, RealEdit1), field(l6, RealEdit2)}),
                               row({RadioButton1, RadioButton2, RadioButton3, RadioButton4}),
                               row({field(l7, RealEdit3), field(l8, RealEdit4), BitBtn5}), stretch()})}),
                  buttons({BitBtn1, BitBtn2, BitBtn3, BitBtn4}),
              }));
    resize(820, 560);
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onExit(Edit1, this, &TF_Lancol::Edit1Exit);
    kit::ui::onExit(RealEdit2, this, &TF_Lancol::RealEdit2Exit);
    const std::pair<QRadioButton*, int> botoes[] = {{RadioButton1, 25}, {RadioButton2, 50}, {RadioButton3, 75}, {RadioButton4, 100}};
    // toggled fires for the button being released as well as the one being marked. Acting only on
    // the marked one means going from 25% to 50% calculates once, and clearing the buttons
    // calculates nothing.
    for (auto [b, p] : botoes)
        connect(b, &QRadioButton::toggled, this, [this, p = p](bool marcado) {
            if (marcado) porcentagemClick(p);
        });
    kit::ui::onClick(BitBtn1, this, &TF_Lancol::BitBtn1Click);
    kit::ui::onClick(BitBtn2, this, &TF_Lancol::BitBtn2Click);
    kit::ui::onClick(BitBtn3, this, &TF_Lancol::BitBtn3Click);
    kit::ui::onClick(BitBtn4, this, &TF_Lancol::BitBtn4Click);
    kit::ui::onClick(BitBtn5, this, &TF_Lancol::BitBtn5Click);
}

TF_Lancol::~TF_Lancol() = default;

// A query that was never opened counts as having no item; the handlers rely on this before reading
// any field.
bool TF_Lancol::temItem() { return Qy_Itens.active() && !Qy_Itens.isEmpty(); }

// Returns 0 when there is no item, the same value abreItens takes as "do not position".
qint64 TF_Lancol::itemAtual() { return temItem() ? Qy_Itens.fieldByName("I_VENDAS").asInteger() : 0; }

// Reopens the items of the order in Qy_Movimento; with no order found it binds 0. Reopening loses
// the current row, so callers that want to stay on an item pass its I_VENDAS.
void TF_Lancol::abreItens(qint64 posicionaEm)
{
    Qy_Itens.close();
    Qy_Itens.setParam("N", Qy_Movimento.isEmpty() ? 0 : Qy_Movimento.fieldByName("CODIGO").asInteger());
    Qy_Itens.open();
    if (posicionaEm) Qy_Itens.locate("I_VENDAS", posicionaEm);
}

// Blank or non-numeric text returns before any query is closed, leaving the order already shown in
// place. A valid number replaces both queries, and the boxes are filled only if the order has
// labour items.
void TF_Lancol::Edit1Exit()
{
    const QString texto = Edit1->text().trimmed();
    if (texto.isEmpty()) return;
    bool ok = false;
    const int codigo = texto.toInt(&ok);
    if (!ok) {
        kit::ui::prompts().message(QStringLiteral("'%1' não é um número de pedido válido").arg(texto));
        return;
    }
    Qy_Movimento.close();
    Qy_Movimento.setParam("C", codigo);
    Qy_Movimento.open();
    abreItens(0);
    if (!temItem()) {
        kit::ui::prompts().message(lancol::kSemItens);
        return;
    }
    DBGrid1->setFocus();
    Label2->setText(Qy_Movimento.fieldByName("NOMCLI").asString());
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn5}) b->setEnabled(true);
    const colocacao::Item item{Qy_Itens.fieldByName("QTDE").asDouble(), Qy_Itens.fieldByName("METRAGEM").asDouble(),
                               Qy_Itens.fieldByName("PR_CUSTO").asDouble(), Qy_Itens.fieldByName("MAODEOBRA").asDouble()};
    RealEdit1->setValue(colocacao::valorRestante(item));
    RealEdit2->setValue(colocacao::quantidadeRestante(item));
    origem_ = colocacao::Origem::Restante;
    RealEdit3->setValue(item.prCusto);
    RealEdit4->setValue(item.qtde);
    MaskEdit1->clear();
    // The date waits for a row to be picked in the grid, which goes through preencheDoItem.
    MaskEdit1->setEnabled(false);
}

// The current row's figures in the form the colocacao calculations take. The four doubles are
// matched by position, so their order must follow Item.
static colocacao::Item itemDa(kit::db::Query& q)
{
    return {q.fieldByName("QTDE").asDouble(), q.fieldByName("METRAGEM").asDouble(), q.fieldByName("PR_CUSTO").asDouble(),
            q.fieldByName("MAODEOBRA").asDouble()};
}

void TF_Lancol::limpaPorcentagens()
{
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) {
        // Qt does not let the marked button of an auto-exclusive group be unchecked, so
        // exclusivity is lifted for the moment it takes to clear it.
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// Reads the current row without checking that there is one; that is up to the caller. It discards
// whatever was typed, date included, and enables again the two buttons that BitBtn2Click turns
// off.
void TF_Lancol::preencheDoItem()
{
    limpaPorcentagens();
    BitBtn1->setEnabled(true);
    BitBtn2->setEnabled(true);
    MaskEdit1->setDate(kit::ui::today());
    MaskEdit1->setEnabled(true);
    const colocacao::Item item = itemDa(Qy_Itens);
    RealEdit1->setValue(colocacao::valorRestante(item));
    RealEdit2->setValue(colocacao::quantidadeRestante(item));
    origem_ = colocacao::Origem::Restante;
    RealEdit2->setEnabled(true);
    RealEdit3->setValue(item.prCusto);
    RealEdit4->setValue(item.qtde);
}

void TF_Lancol::DBGrid1CellClick()
{
    if (!temItem()) return;
    preencheDoItem();
}

void TF_Lancol::porcentagemClick(int porcento)
{
    if (!temItem()) return;
    // Worked out from the item's row and not from the boxes, so marking 50% after 25% gives the
    // 50% share of the item, not half of the previous figure.
    const colocacao::Parte p = colocacao::porcentagem(itemDa(Qy_Itens), porcento);
    RealEdit2->setValue(p.quantidade);
    RealEdit1->setValue(p.valor);
    origem_ = colocacao::Origem::Porcentagem;
}

// Runs on each exit from the box, changed or not. Passing through it after choosing a percentage
// therefore recalculates the value from the quantity and marks the figures as Quantidade.
void TF_Lancol::RealEdit2Exit()
{
    if (!temItem()) return;
    RealEdit1->setValue(colocacao::valorDe(itemDa(Qy_Itens), RealEdit2->value()));
    origem_ = colocacao::Origem::Quantidade;
}

// Returns nothing when the entry cannot go ahead, having told the user about a bad date or a
// missing installer; with no item it returns silently.
std::optional<colocacao::Movimento> TF_Lancol::movimento()
{
    auto& prompts = kit::ui::prompts();
    if (!temItem()) return std::nullopt;
    const QDate data = MaskEdit1->date();
    if (!data.isValid()) {
        prompts.message(QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()));
        return std::nullopt;
    }
    if (!Qy_Terc.active() || Qy_Terc.isEmpty()) {
        prompts.message(colocacao::kColocadorObrigatorio);
        return std::nullopt;
    }
    // Includes the item's columns as this window read them, taken before the user is asked to
    // confirm, along with the boxes and the installer on the current row of Qy_Terc.
    return colocacao::Movimento{itemAtual(),
                                data,
                                RealEdit2->value(),
                                RealEdit1->value(),
                                Qy_Terc.fieldByName("CODIGO").asInt(),
                                Qy_Terc.fieldByName("NOME").asString(),
                                data::linhaDe(Qy_Itens, colocacao::colunasDoLancamento()),
                                origem_};
}

// Runs `grava` inside one operation and returns whether it was written; callers must stop on
// false, since the boxes have by then been refilled by releItem. An ItemAlterado is passed on
// after the same reread, so nothing after the call runs in that case either.
bool TF_Lancol::gravaMovimento(const colocacao::Movimento& m, const std::function<void(kit::db::Transaction&)>& grava)
{
    try {
        return data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2, BitBtn4, BitBtn5}, data::kErroGravacao);
                grava(op.transacao());
                // Reached only if grava returned normally; an exception leaves the block without
                // concluding the operation.
                op.conclui();
            },
            [&] { releItem(m.item); });
    } catch (const colocacao::ItemAlterado&) {
        // The figures came from what the item no longer holds: the item as
        // it is now, its figures derived again, then the refusal told.
        releItem(m.item);
        throw;
    }
}

// Brings the window in line with the database after a refused write. It takes the item's number
// instead of using the current row, because reopening moves the cursor.
void TF_Lancol::releItem(qint64 item)
{
    abreItens(item);
    if (temItem()) {
        preencheDoItem();
        return;
    }
    // The order has no labour item left: nothing to enter or correct.
    limpaPorcentagens();
    MaskEdit1->clear();
    MaskEdit1->setEnabled(false);
    for (kit::ui::NumericEdit* e : {RealEdit1, RealEdit2, RealEdit3, RealEdit4}) e->setValue(0);
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn5}) b->setEnabled(false);
}

void TF_Lancol::BitBtn1Click()
{
    auto& prompts = kit::ui::prompts();
    if (!temItem()) return;
    // Compared in whole cents, so a remainder such as 0.004 counts as zero (0.4 rounds to 0) while
    // 0.006 passes (0.6 rounds to 1).
    if (std::llround(RealEdit1->value() * 100) == 0) {
        prompts.message(colocacao::kValorZero);
        return;
    }
    const auto m = movimento();
    if (!m) return;
    if (!prompts.confirm(lancol::kConfirma)) return;
    // An item changed or deleted elsewhere meanwhile: nothing written, the
    // user told, the item shown as it is now.
    if (!gravaMovimento(*m, [&](kit::db::Transaction& tr) { colocacao::lanca(tr, *m); })) return;
    // On to the next item, ready for its entry.
    abreItens(m->item);
    Qy_Itens.next();
    // Past the last item there is no row to read, so the cursor goes back to it; an order with a
    // single item shows that item again with its new remainder.
    if (Qy_Itens.eof()) Qy_Itens.last();
    preencheDoItem();
}

// Takes the same boxes as an entry but checks them against the item before writing, and stays on
// the item afterwards instead of moving on.
void TF_Lancol::BitBtn2Click()
{
    auto& prompts = kit::ui::prompts();
    if (!temItem()) return;
    const auto m = movimento();
    if (!m) return;
    if (!prompts.confirm(lancol::kConfirmaExtorno)) return;
    const colocacao::Item item = itemDa(Qy_Itens);
    // The test uses the row as this window loaded it; a refusal here writes nothing and leaves the
    // boxes as typed.
    if (!colocacao::estornoCabe(item, m->quantidade, m->valor)) {
        prompts.message(colocacao::kSemSaldo);
        return;
    }
    if (!gravaMovimento(*m, [&](kit::db::Transaction& tr) { colocacao::estorna(tr, *m); })) return;
    abreItens(m->item);
    // With both buttons off, repeating the reversal takes a fresh pick of a row, which fills the
    // boxes from the reread item.
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
    MaskEdit1->clear();
    RealEdit1->setValue(0);
}

void TF_Lancol::BitBtn5Click()
{
    if (!rights::PosicaoLiberada(lancol::kPosicaoAlterar)) {
        kit::ui::prompts().message(lancol::kNaoAutorizado);
        return;
    }
    if (!temItem()) return;
    // Kept in a local because the item must be found again after the query is reopened, on success
    // and on refusal alike.
    const qint64 i = itemAtual();
    // The price and quantity the boxes were filled with, as read.
    const QVariantMap mostrado = data::linhaDe(Qy_Itens, {QStringLiteral("PR_CUSTO"), QStringLiteral("QTDE")});
    if (!data::gravaOuRele(
            [&] {
                data::Operacao op(IBTransaction1, {BitBtn1, BitBtn2, BitBtn4, BitBtn5}, data::kErroGravacao);
                colocacao::corrigeItem(op.transacao(), i, RealEdit3->value(), RealEdit4->value(), mostrado);
                op.conclui();
            },
            [&] {
                // The item as it is now, in every box, or the list without it.
                releItem(i);
            }))
        return;
    // Price and quantity enter into the remainder, so value and quantity left are derived again
    // from the corrected row and replace any percentage or typed figure.
    abreItens(i);
    const colocacao::Item item = itemDa(Qy_Itens);
    RealEdit1->setValue(colocacao::valorRestante(item));
    RealEdit2->setValue(colocacao::quantidadeRestante(item));
    origem_ = colocacao::Origem::Restante;
}

void TF_Lancol::BitBtn3Click()
{
    if (!temItem()) {
        kit::ui::prompts().message(lancol::kSemDados);
        return;
    }
    // Prints the items currently loaded, so an order number typed but not yet loaded has no effect
    // on the preview.
    kit::report::runPreview(this, F_Ctrcolo, {}, Qy_Itens, Qy_Movimento.fieldByName("OBRA").asString());
}


/*
 * Edits the quantity, measures, discount and prices of the document's current item. Most handlers
 * take the same path when a field is left: le copies the fields into the item, a rule function
 * recalculates or refuses, and mostra writes the result back. The fields start closed;
 * BitBtn15Click opens them according to the unit, and leaving the quantity may open more of them
 * as the rules allow. Since the item and the fields are two copies, a handler that skips le would
 * calculate with old values.
 */
#include "sales/PainelPrecos.h"

#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

namespace {

// The decimals affect the calculation as well as the display, because le takes the rounded value
// back: with 3 decimals a length of 1.2346 goes on as 1.235.
kit::ui::NumericEdit* numero(const QString& nome, QWidget* pai, int decimais)
{
    auto* e = kit::ui::named<kit::ui::NumericEdit>(nome, pai);
    e->setFieldWidth(10);
    e->setDecimals(decimais);
    return e;
}

// Runs a handler when a field takes the focus.
class EnterFilter : public QObject {
public:
    // The watched field is the parent and deletes the filter with itself, so nobody needs to keep
    // a pointer to it.
    EnterFilter(QWidget* w, std::function<void()> f) : QObject(w), f_(std::move(f)) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) kit::ui::guard(f_);
        // False lets the field handle the focus event as usual.
        return false;
    }

private:
    std::function<void()> f_;
};

}  // namespace

PainelPrecos::PainelPrecos(Documento& doc, QWidget* parent) : QWidget(parent), doc_(doc)
{
    setObjectName("PainelPrecos");
    RealEdit1 = numero("RealEdit1", this, 2);
    RealEdit2 = numero("RealEdit2", this, 3);
    RealEdit3 = numero("RealEdit3", this, 3);
    Edit4 = kit::ui::named<QLineEdit>("Edit4", this);
    Edit17 = kit::ui::named<QLineEdit>("Edit17", this);
    RealEdit4 = numero("RealEdit4", this, 2);
    SpeedButton9 = kit::ui::named<QPushButton>("SpeedButton9", this, "$");
    RealEdit5 = numero("RealEdit5", this, 2);
    RealEdit6 = numero("RealEdit6", this, 2);
    RealEdit7 = numero("RealEdit7", this, 2);
    v_Re7 = numero("v_Re7", this, 6);
    BitBtn15 = kit::ui::named<QPushButton>("BitBtn15", this, "&Alterar");
    BitBtn13 = kit::ui::named<QPushButton>("BitBtn13", this, "&Confirma");
    // Stays hidden until BitBtn15Click starts an alteration.
    BitBtn13->hide();

    // The measures over the prices: two rows fit a narrow screen with every
    // field whole.
    using namespace kit::ui::layout;
    set(this, column({row({captionsAbove({field("Qtde", RealEdit1), field("Comprimento", RealEdit2),
                                          field("Largura", RealEdit3), field("Und.", Edit4), field("", Edit17),
                                          field("", v_Re7)}),
                           stretch()}),
                      row({captionsAbove({field("Desconto", RealEdit4), field("", SpeedButton9),
                                          field("Preço Unit. ", RealEdit5), field("R.T.", RealEdit6),
                                          field("Total do Item", RealEdit7)}),
                           BitBtn15, BitBtn13, stretch()})}));

    kit::ui::onClick(BitBtn15, this, &PainelPrecos::BitBtn15Click);
    kit::ui::onClick(SpeedButton9, this, &PainelPrecos::SpeedButton9Click);
    kit::ui::onExit(RealEdit1, this, &PainelPrecos::RealEdit1Exit);
    kit::ui::onExit(RealEdit2, this, &PainelPrecos::RealEdit2Exit);
    kit::ui::onExit(RealEdit3, this, &PainelPrecos::RealEdit3Exit);
    kit::ui::onExit(RealEdit4, this, &PainelPrecos::RealEdit4Exit);
    kit::ui::onExit(RealEdit5, this, &PainelPrecos::RealEdit5Exit);
    kit::ui::onExit(RealEdit7, this, &PainelPrecos::RealEdit7Exit);
    new EnterFilter(RealEdit1, [this] { RealEdit1Enter(); });
    fecha();
    mostra();
}

// Changes only what is shown: le never reads this field, so the item's area is not rounded by it.
void PainelPrecos::setDecimaisDaArea(int decimais) { v_Re7->setDecimals(decimais); }

void PainelPrecos::mostra()
{
    const CamposItem& c = doc_.item;
    RealEdit1->setValue(c.qtde);
    RealEdit2->setValue(c.comprimento);
    RealEdit3->setValue(c.largura);
    Edit4->setText(c.um);
    Edit17->setText(c.un);
    RealEdit4->setValue(c.descontoItem);
    SpeedButton9->setText(c.descontoEmPercentual ? "%" : "$");
    RealEdit5->setValue(c.precoUnit);
    RealEdit6->setValue(c.reservaTecnica);
    RealEdit7->setValue(c.total);
    v_Re7->setValue(c.area);
}

// Must run before a rule uses the item. Two values are left out: the area, which goes only from
// the item to its field, and the kind of discount, which SpeedButton9Click changes directly in the
// item.
void PainelPrecos::le()
{
    CamposItem& c = doc_.item;
    // Every value is what its field shows: written into a field, a value
    // reads back rounded to the field's decimals, as the next rule uses it.
    auto l = [](kit::ui::NumericEdit* e, double& v) { v = e->value(); };
    l(RealEdit1, c.qtde);
    l(RealEdit2, c.comprimento);
    l(RealEdit3, c.largura);
    l(RealEdit4, c.descontoItem);
    l(RealEdit5, c.precoUnit);
    l(RealEdit6, c.reservaTecnica);
    l(RealEdit7, c.total);
    c.um = Edit4->text();
    c.un = Edit17->text();
}

void PainelPrecos::fecha()
{
    for (QWidget* w : std::initializer_list<QWidget*>{RealEdit1, RealEdit2, RealEdit3, RealEdit4, RealEdit5,
                                                      RealEdit6, RealEdit7, SpeedButton9})
        w->setEnabled(false);
}

// The callers return without mostra, so the field still shows what was typed and the user can
// correct it.
void PainelPrecos::recusa(const QString& texto, QWidget* campo)
{
    kit::ui::prompts().message(texto);
    campo->setFocus();
}

// Closes fewer controls than fecha: the unit price, the total and the "$" / "%" button keep their
// state.
void PainelPrecos::travaCampos()
{
    for (QWidget* w : std::initializer_list<QWidget*>{RealEdit1, RealEdit2, RealEdit3, RealEdit4})
        w->setEnabled(false);
}

void PainelPrecos::BitBtn15Click()
{
    le();
    CamposItem& c = doc_.item;
    BitBtn13->show();
    BitBtn13->setEnabled(true);
    // The comparison is exact apart from surrounding blanks. Only an item sold by "M2" opens
    // length, width and discount here; for another unit the discount may open later, in
    // RealEdit1Exit.
    const bool porArea = c.um.trimmed() == QLatin1String("M2");
    RealEdit1->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{RealEdit2, RealEdit3, RealEdit4}) w->setEnabled(porArea);
    RealEdit1->setFocus();
    c.descontoEmPercentual = abreEmPercentual(c);
    SpeedButton9->setEnabled(true);
    doc_.estado.alteraItem = "3";
    // The total and commission from before the alteration are kept, as the handlers below
    // overwrite the item. A total of 250.00 with comissaoProduto at 4 remembers 10.00.
    doc_.estado.totalLembrado = c.total;
    doc_.estado.comissaoLembrada = c.total * comissaoProduto / 100;
    doc_.estado.reservaLembrada = c.reservaTecnica;
    BitBtn15->setEnabled(false);
    mostra();
}

// The number typed is not converted: 10 beside "$" becomes 10 beside "%". No rule runs here, so
// price and total do not change yet.
void PainelPrecos::SpeedButton9Click()
{
    doc_.item.descontoEmPercentual = !doc_.item.descontoEmPercentual;
    SpeedButton9->setText(doc_.item.descontoEmPercentual ? "%" : "$");
}

// Item and field are both cleared; if the field kept its value, the next le would bring the old
// one back into the item.
void PainelPrecos::RealEdit1Enter()
{
    doc_.item.reservaTecnica = 0;
    RealEdit6->setValue(0);
}

// The price fields follow precoDigitavel before the rule runs, so they open or close even when the
// quantity is refused.
void PainelPrecos::RealEdit1Exit()
{
    le();
    RealEdit5->setEnabled(regras.precoDigitavel);
    RealEdit7->setEnabled(regras.precoDigitavel);
    const QString r = saidaQuantidade(doc_.item, regras, produto, doc_.cabecalho.indComissaoArquiteto);
    if (!r.isEmpty()) return recusa(r, RealEdit1);
    BitBtn13->setEnabled(true);
    if (regras.habilitaDesconto) RealEdit4->setEnabled(true);
    mostra();
    // A closed length field means there are no measures to enter, so the focus goes straight to
    // "&Confirma", which was enabled above because a disabled button cannot take it.
    if (!RealEdit2->isEnabled()) BitBtn13->setFocus();
}

// An accepted length is not redrawn here; the fields are refreshed when the width is left.
void PainelPrecos::RealEdit2Exit()
{
    le();
    const QString r = saidaComprimento(doc_.item);
    if (!r.isEmpty()) recusa(r, RealEdit1);
}

// For a unit other than "M2" the typed values are still stored, but the width rule and the redraw
// are skipped.
void PainelPrecos::RealEdit3Exit()
{
    le();
    if (doc_.item.um.trimmed() != QLatin1String("M2")) return;
    saidaLargura(doc_.item, regras, doc_.cabecalho.indComissaoArquiteto);
    BitBtn13->setEnabled(true);
    mostra();
}

// The rule may accept the discount and still ask for the measures to be locked; that comes last,
// after the new values are shown.
void PainelPrecos::RealEdit4Exit()
{
    le();
    const SaidaDescontoItem s = saidaDescontoItem(doc_.item, regras, produto, master);
    if (!s.recusa.isEmpty()) return recusa(s.recusa, RealEdit4);
    mostra();
    if (s.travaCampos) travaCampos();
}

void PainelPrecos::RealEdit5Exit()
{
    // The flag that opens the field in RealEdit1Exit is tested again here: when prices may not be
    // typed, the item is not even read back from the rounded fields.
    if (!regras.precoDigitavel) return;
    le();
    saidaPrecoUnitario(doc_.item);
    mostra();
}

// Takes the same path as RealEdit5Exit, but starts from the typed total instead of the unit price.
void PainelPrecos::RealEdit7Exit()
{
    if (!regras.precoDigitavel) return;
    le();
    saidaTotalItem(doc_.item);
    mostra();
}

}  // namespace sales

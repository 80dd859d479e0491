// The slab window's payment-terms entry: "Refazer forma de pagamento" puts a
// saved order back into the payment-only state; "&Gravar" in that state
// replaces the order's receivables in one operation (sales/Gravacao.h).
#include "data/Commit.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "sales/Liberacao.h"
#include "sales/PainelPagamento.h"
#include "sales/Parcelas.h"
#include "sales/U_Vendasd.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

bool marcado(const QString& s, int pos, QChar c) { return s.size() >= pos && s.at(pos - 1) == c; }

}  // namespace

void TF_Vendasd::criaEntradasDePagamento()
{
    PopupMenu1->addSeparator();
    Refazerformadepagamento1 = PopupMenu1->addAction("Refazer forma de pagamento");
    Refazerformadepagamento1->setObjectName("Refazerformadepagamento1");
    kit::ui::onClick(Refazerformadepagamento1, this, &TF_Vendasd::Refazerformadepagamento1Click);
    // The settings may take the entry away (CONTROLE position 10 "V").
    connect(PopupMenu1, &QMenu::aboutToShow, this,
            [this] { Refazerformadepagamento1->setVisible(!marcado(controle(), 10, 'V')); });
}

void TF_Vendasd::Refazerformadepagamento1Click()
{
    if (!sales::comecaRefazer(doc, Consulta)) return;
    for (QPushButton* b : {BitBtn1, BitBtn4, BitBtn5, BitBtn6}) b->setEnabled(false);
    for (QPushButton* b : {BitBtn7, BitBtn2}) b->setEnabled(true);
    if (!valoresNaTela()) return;
    // The kind of sale may change, and a credit sale its plan.
    for (QRadioButton* r : {RadioButton3, RadioButton4}) r->setEnabled(true);
    Button1->setEnabled(RadioButton4->isChecked());
    Edit6->setEnabled(true);
}

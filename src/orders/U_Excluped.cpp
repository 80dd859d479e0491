/*
 * Fits the deletion window of orders::JanelaExclusao to quotes and orders by giving it the texts,
 * the queries, the columns and the function that deletes. condicao() turns the chosen radio button
 * into the SQL condition for the list. Each time the items query opens, a stamp of the document's
 * receivables is read and kept, and mostrado() adds it to the base's data when the cursor is still
 * on that same document.
 */
#include "orders/U_Excluped.h"

#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Seams.h"
#include "orders/Exclusao.h"
#include "sales/DocumentoSalvo.h"

#include <QLineEdit>
#include <QRadioButton>

TF_Excluped* F_Excluped = nullptr;

TF_Excluped::TF_Excluped(QWidget* owner)
    : orders::JanelaExclusao(owner, "F_Excluped", "Exclusão de Orçamento/Pedidos",
                             "Tem certeza que deseja excluir este Orçamento/Pedio?",
                             &orders::excluiDocumento)
{
    ligaConsultas(Qy_Movimento, Qy_Itens, "Movimento", "Select * from Movimento1 Where N_VENDAS = :CODIGO");
    Qy_Movimento.setSql("Select * from Movimento Where ID IS NULL Order By Codigo");
    kit::ui::GridColumn valor("VALOR", "VALOR", 90);
    valor.displayFormat = "########,0.00";
    monta({"Orçamento", "Pedido", "Todos"},
          {{"CODIGO", "NÚMERO", 70},
           {"TIPO", "TIPO", 40},
           {"NOMCLI", "CLIENTE", 260},
           {"DATA", "DATA", 90},
           {"VENDEDOR", "VENDEDOR", 120},
           valor},
          false);
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6})
        kit::ui::onClick(r, this, &TF_Excluped::TipoClick);
    // The items are read whenever the list lands on a document: its
    // receivables with them.
    Qy_Itens.afterOpen = [this](kit::db::Query&) { leRecebiveis(); };
}

TF_Excluped::~TF_Excluped()
{
    if (F_Excluped == this) F_Excluped = nullptr;
}

// Each branch keeps ID IS NULL, the same limit the opening query has, so no choice of kind widens
// the list beyond it.
QString TF_Excluped::condicao() const
{
    if (RadioButton4->isChecked()) return QStringLiteral("TIPO = '1' and ID IS NULL");
    if (RadioButton5->isChecked()) return QStringLiteral("TIPO = '2' and ID IS NULL");
    return QStringLiteral("ID IS NULL");
}

void TF_Excluped::FormShow()
{
    orders::JanelaExclusao::FormShow();
    Edit1->setFocus();
}

void TF_Excluped::TipoClick() { listaEscolha(); }

void TF_Excluped::Edit2Change()
{
    // The check runs before the base searches: "12a" stops at the "a" with a message and leaves
    // the list as it was. An empty field passes the loop and reaches the base.
    for (const QChar c : Edit2->text().trimmed()) {
        if (!c.isDigit()) {
            kit::ui::prompts().message(QStringLiteral("Número inválido: digite apenas algarismos."));
            return;
        }
    }
    orders::JanelaExclusao::Edit2Change();
}

void TF_Excluped::leRecebiveis()
{
    // The old stamp is dropped first and the document number is set last, so an early return or an
    // exception in between leaves 0, which counts as none read.
    recebiveisDe_ = 0;
    recebiveis_.clear();
    if (!Qy_Movimento.active() || Qy_Movimento.isEmpty()) return;
    const int codigo = Qy_Movimento.fieldByName("CODIGO").asInt();
    recebiveis_ = sales::carimboDosRecebiveis(IBTransaction1, codigo);
    recebiveisDe_ = codigo;
}

orders::DocumentoMostrado TF_Excluped::mostrado()
{
    orders::DocumentoMostrado m = orders::JanelaExclusao::mostrado();
    // Receivables read for another document than the one under the cursor
    // are none read: the deletion then refuses rather than go unseen.
    if (!Qy_Movimento.isEmpty() && Qy_Movimento.fieldByName("CODIGO").asInt() == recebiveisDe_)
        m.recebiveis = recebiveis_;
    return m;
}

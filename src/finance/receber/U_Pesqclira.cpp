/*
 * Sends the client found to the receivable window, using the list layout from U_Pesqclir and
 * adding a double click on the text field.
 */
#include "finance/receber/U_Pesqclira.h"

#include "finance/receber/U_Lanrec.h"
#include "finance/receber/U_Pesqclir.h"

#include <QEvent>
#include <QLineEdit>

TF_Pesqclira* F_Pesqclira = nullptr;

TF_Pesqclira::TF_Pesqclira(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoPesquisaDeClientes())
{
    setObjectName("F_Pesqclira");
    // A double click on the text closes the search as one on the grid does.
    Edit1->installEventFilter(this);
}

bool TF_Pesqclira::eventFilter(QObject* o, QEvent* e)
{
    if (o == Edit1 && e->type() == QEvent::MouseButtonDblClick) {
        DBGrid1DblClick();
        // Consumes the event, so the line edit does not also select the word under the mouse.
        return true;
    }
    return pesquisa::PesquisaIncremental::eventFilter(o, e);
}

TF_Pesqclira::~TF_Pesqclira()
{
    if (F_Pesqclira == this) F_Pesqclira = nullptr;
}

void TF_Pesqclira::devolve(const QVariant& chave)
{
    // With no receivable window, nothing is delivered.
    if (F_Lanrec) F_Lanrec->recebeDaPesquisa(chave.toString(), Query1.fieldByName("CLI_NOME").asString());
}

/*
 * The common commission window set up with comissoes::vendedor(); abrePesquisa runs its search
 * modally, and that search answers through F_Pgvende.
 */
#include "finance/contas/U_Pgvende.h"

#include "finance/contas/U_Pesqfun1.h"
#include "kit/ui/Form.h"

TF_Pgvende* F_Pgvende = nullptr;

TF_Pgvende::TF_Pgvende(QWidget* owner) : JanelaComissao(owner, comissoes::vendedor()) { setObjectName("F_Pgvende"); }

TF_Pgvende::~TF_Pgvende()
{
    if (F_Pgvende == this) F_Pgvende = nullptr;
}

void TF_Pgvende::abrePesquisa() { kit::ui::runModal<TF_Pesqfun1>(this, F_Pesqfun1); }

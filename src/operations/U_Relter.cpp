/*
 * Titles the shared list window and gives it a query on TERCERIZADO ordered by NOME, and hands
 * F_Relter1 to `mostra` for printing.
 */
#include "operations/U_Relter.h"

#include "operations/U_Relter1.h"
#include "registries/ImpressoCadastro.h"

TF_Relter* F_Relter = nullptr;

TF_Relter::TF_Relter(QWidget* owner)
    : relacao::JanelaRelacao(owner, cadastro::janelaDeEnderecos("F_Relter", "Relação de Tercerizados", "TERCERIZADO",
                                                                "SELECT * FROM TERCERIZADO Order By NOME"))
{
}

TF_Relter::~TF_Relter()
{
    if (F_Relter == this) F_Relter = nullptr;
}

void TF_Relter::imprime() { mostra(F_Relter1); }

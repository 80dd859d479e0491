/*
 * Sets up the contact list window from the shared address-list helper and prints through
 * F_Relcont1.
 */
#include "registries/U_Relcont.h"

#include "registries/ImpressoCadastro.h"
#include "registries/U_Relcont1.h"

TF_Relcont* F_Relcont = nullptr;

TF_Relcont::TF_Relcont(QWidget* owner)
    : relacao::JanelaRelacao(owner, cadastro::janelaDeEnderecos("F_Relcont", "Relação de Contatos", "CONTATOS",
                                                                "Select * from Contatos Order By NOME"))
{
}

TF_Relcont::~TF_Relcont()
{
    // Clears the global only when it points to this window, so destroying another instance leaves
    // it intact.
    if (F_Relcont == this) F_Relcont = nullptr;
}

void TF_Relcont::imprime() { mostra(F_Relcont1); }

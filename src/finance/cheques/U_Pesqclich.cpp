#include "finance/cheques/U_Pesqclich.h"

#include "finance/cheques/U_Cadcheq.h"

TF_Pesqclich* F_Pesqclich = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoDeClientes();
    d.gradeAlternada = true;
    d.grade = {{"CLI_NUMERO", "CÓDIGO"},
               {"CLI_NOME", "NOME", 300},
               {"CLI_TELEFONE", "TELEFONE"},
               {"CLI_CELULAR", "CELULAR"}};
    return d;
}

}  // namespace

TF_Pesqclich::TF_Pesqclich(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqclich");
}

TF_Pesqclich::~TF_Pesqclich()
{
    if (F_Pesqclich == this) F_Pesqclich = nullptr;
}

void TF_Pesqclich::FormClose()
{
    // Handed back however the search closes, also on an empty list: the
    // registry then keeps the client chosen before.
    const QVariant chave = chaveEscolhida();
    pesquisa::PesquisaIncremental::FormClose();
    if (F_Cadcheq) F_Cadcheq->recebeDaPesquisa(chave);
}

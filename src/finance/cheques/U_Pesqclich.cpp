#include "finance/cheques/U_Pesqclich.h"

#include "finance/cheques/U_Cadcheq.h"

#include <QLineEdit>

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

void TF_Pesqclich::devolve(const QVariant& chave)
{
    if (F_Cadcheq) localiza(&F_Cadcheq->Qy_Clientes, "CLI_NUMERO", chave);
}

void TF_Pesqclich::FormClose()
{
    pesquisa::PesquisaIncremental::FormClose();
    // The chosen client, or the one chosen before when nothing was found.
    if (F_Cadcheq && F_Cadcheq->Qy_Clientes.active() && !F_Cadcheq->Qy_Clientes.isEmpty()) {
        F_Cadcheq->Edit1->setText(F_Cadcheq->Qy_Clientes.fieldByName("CLI_NUMERO").asString());
        F_Cadcheq->Edit3->setText(F_Cadcheq->Qy_Clientes.fieldByName("CLI_NOME").asString());
    }
}

#include "registries/U_Euro.h"

TF_Euro* F_Euro = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

cotacao::Moeda euro()
{
    return {"EURO", "GEN_EURO_ID", "Cotação do Euro",
            "Confirma o Calculo do Valor de Venda dos Produtos Importados em Euro?", "3"};
}

}  // namespace

TF_Euro::TF_Euro(QWidget* owner) : cotacao::JanelaCotacao(owner, euro(), modoEdicaoDaUnidade)
{
    setObjectName("F_Euro");
}

TF_Euro::~TF_Euro()
{
    if (F_Euro == this) F_Euro = nullptr;
}

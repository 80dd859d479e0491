/*
 * Delivers a client's number and name to the settlement window. The base class runs the search
 * with the layout built here, and devolve() passes on the result.
 */
#include "finance/receber/U_Pesclirec.h"

#include "data/Sessao.h"
#include "finance/receber/U_Recebimento.h"

TF_Pesclirec* F_Pesclirec = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoDeClientes();
    d.transacaoPropria = true;
    d.grade = {{"CLI_NUMERO", QStringLiteral("Código")}, {"CLI_NOME", "Nome", 320}};
    return d;
}

}  // namespace

TF_Pesclirec::TF_Pesclirec(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesclirec");
}

TF_Pesclirec::~TF_Pesclirec()
{
    // Another instance may own the pointer, which then must survive.
    if (F_Pesclirec == this) F_Pesclirec = nullptr;
}

void TF_Pesclirec::devolve(const QVariant& chave)
{
    // Without both conditions the choice is dropped silently.
    if (OrigemPesqCliRec != QLatin1String("1") || !F_Recebimento) return;
    F_Recebimento->recebeDaPesquisa(chave.toString(), Query1.fieldByName("CLI_NOME").asString());
}

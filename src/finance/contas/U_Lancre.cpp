/*
 * Fills in the common posting window for credits: the base gets the title, the label and the chart
 * query, valida stops at the first field that does not pass, and lanca builds the credit from the
 * screen and posts it on the transaction it is handed.
 */
#include "finance/contas/U_Lancre.h"

#include "data/Operacao.h"
#include "finance/contas/Lancamentos.h"

TF_Lancre* F_Lancre = nullptr;

TF_Lancre::TF_Lancre(QWidget* owner)
    : JanelaLancamento(owner, {QStringLiteral("Lançamentos de Créditos"), QStringLiteral("Receita:"),
                               QStringLiteral("Select * from Tabrec")})
{
}

TF_Lancre::~TF_Lancre() = default;

void TF_Lancre::valida(const Tela& t) const
{
    if (t.conta.isEmpty()) data::recusa(lancre::kInformeConta);
    if (t.plcon.isEmpty()) data::recusa(lancre::kInformeReceita);
    // A negative amount is told as such, not as a zero.
    if (t.valor < 0) data::recusa(lancre::kValorNegativo);
    // The zero test is made on the cents that lancamentos::centavos returns, not on the double
    // itself.
    if (lancamentos::centavos(t.valor) <= 0) data::recusa(lancre::kValorZero);
    lancamentos::validaValor(t.valor);
}

void TF_Lancre::lanca(kit::db::Transaction& tr, const Tela& t)
{
    lancamentos::lanca(tr, lancamentos::credito(t.conta, t.valor, t.data, t.historico, t.plcon, t.documento));
}

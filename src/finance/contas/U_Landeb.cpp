/*
 * Fills in the common posting window for debits: the base gets the title, the label and the chart
 * query, while the check and the posting both work on the debitos::Debito that debito() makes from
 * the screen.
 */
#include "finance/contas/U_Landeb.h"

#include "finance/contas/Debitos.h"

TF_Landeb* F_Landeb = nullptr;

namespace {

// The values are matched by position, so their order must follow debitos::Debito.
debitos::Debito debito(const JanelaLancamento::Tela& t)
{
    return {t.conta, t.plcon, t.valor, t.data, t.documento, t.historico};
}

}  // namespace

TF_Landeb::TF_Landeb(QWidget* owner)
    : JanelaLancamento(owner, {QStringLiteral("Lançamento de Débitos"), QStringLiteral("Despesa:"),
                               QStringLiteral("Select * from TABDES Order By Descri")})
{
}

TF_Landeb::~TF_Landeb() = default;

void TF_Landeb::valida(const Tela& t) const { debitos::valida(debito(t)); }

QString TF_Landeb::confirmacao() const { return debitos::kConfirma; }

void TF_Landeb::lanca(kit::db::Transaction& tr, const Tela& t) { debitos::lancaDebito(tr, debito(t)); }

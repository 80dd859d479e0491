#include "finance/contas/U_PlconR.h"

#include "kit/ui/DBGrid.h"

TF_PlconR* F_PlconR = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

}  // namespace

TF_PlconR::TF_PlconR(QWidget* owner) : planos::JanelaPlano(owner, planos::Plano::Receita, modoEdicaoDaUnidade)
{
    setObjectName("F_PlconR");
    setCaption("Manutenção do Plano de Contas da Receita");
    Query1.setSql("select * from TABREC Order By Descri");
    DBGrid1->setColumns({{"PLCON", "CÓDIGO"}, {"DESCRI", "DESCRIÇÃO"}});
}

TF_PlconR::~TF_PlconR()
{
    if (F_PlconR == this) F_PlconR = nullptr;
}

void TF_PlconR::exclui(kit::db::Transaction& tr, int codigo, const QVariantMap& lida)
{
    planos::excluiReceita(tr, codigo, lida);
}

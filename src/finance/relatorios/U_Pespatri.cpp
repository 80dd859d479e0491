/*
 * Configures the shared incremental search for the asset table and, when a row is chosen, passes
 * its key on to the registry window's query.
 */
#include "finance/relatorios/U_Pespatri.h"

#include "finance/relatorios/U_Patrimonio.h"

TF_Pespatri* F_Pespatri = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = QStringLiteral("Pesquisa de Patrimônio");
    d.gradeAlternada = true;
    d.transacaoPropria = true;
    d.consultaInicial = QStringLiteral("Select * from PATRIMONIO Order By DESCRICAO");
    d.selecao = QStringLiteral("SELECT * FROM PATRIMONIO ");
    // The code is cast to text so that it can be searched by a part, like the description; 12
    // characters hold any 32-bit integer with its sign.
    d.colunas = {{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição:")},
                 {QStringLiteral("CAST(CODIGO AS VARCHAR(12))"), QStringLiteral("Código:")}};
    d.ordem = QStringLiteral("Order By DESCRICAO");
    d.grade = {{"CODIGO", QStringLiteral("CÓDIGO")},
               {"DESCRICAO", QStringLiteral("DESCRIÇÃO"), 220},
               {"DATA", "DATA"},
               {"VALOR_AQUISICAO", QStringLiteral("VLR. AQUISIÇÃO")},
               {"VALOR_ATUAL", QStringLiteral("VLR. ATUAL")},
               {"NUMERO_NF", QStringLiteral("Nº N.F.")}};
    return d;
}

}  // namespace

TF_Pespatri::TF_Pespatri(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pespatri");
}

TF_Pespatri::~TF_Pespatri()
{
    if (F_Pespatri == this) F_Pespatri = nullptr;
}

void TF_Pespatri::devolve(const QVariant& chave)
{
    // The global is null while no registry window exists, so it is tested before the address of
    // its query is taken.
    localiza(F_Patrimonio ? &F_Patrimonio->Query1 : nullptr, QStringLiteral("CODIGO"), chave);
}

// The slab window's two summary commands: the sale summary of the document
// on screen without the document printout, complete or simple.
#include "sales/U_Vendasd.h"

#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "sales/Composicao.h"

#include <QAction>
#include <QMenu>

QString TF_Vendasd::TipoResumo;

void TF_Vendasd::montaResumo()
{
    // The summary prints the type the last summary command chose, in this
    // window or in one opened before it.
    doc.opcoes.tipoResumo = TipoResumo;
    ImpressodoResumo1 = entrada("ImpressodoResumo1", "Impressão do Resumo Completo", false);
    ImpressodoResumoSimples1 = entrada("ImpressodoResumoSimples1", "Impressão do Resumo Simples", false);
    kit::ui::onClick(ImpressodoResumo1, this, &TF_Vendasd::ImpressodoResumo1Click);
    kit::ui::onClick(ImpressodoResumoSimples1, this, &TF_Vendasd::ImpressodoResumoSimples1Click);
}

void TF_Vendasd::ImpressodoResumo1Click()
{
    imprimeResumo(QStringLiteral("1"), TipoResumo, QStringLiteral("TF_Resumod"));
}

void TF_Vendasd::ImpressodoResumoSimples1Click()
{
    imprimeResumo(QStringLiteral("2"), TipoResumo, QStringLiteral("TF_Resumod"));
}

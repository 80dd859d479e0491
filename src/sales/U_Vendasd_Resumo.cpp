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

namespace {
const QString kSemDocumento = QStringLiteral("Não possui orçamento ou pedido para impressão do resumo...");
const QString kSemDireito = QStringLiteral("Usuário não atuorizado...");
}  // namespace

void TF_Vendasd::montaResumo()
{
    // The summary prints the type the last summary command chose, in this
    // window or in one opened before it.
    doc.opcoes.tipoResumo = TipoResumo;
    ImpressodoResumo1 = PopupMenu1->addAction("Impressão do Resumo Completo");
    ImpressodoResumo1->setObjectName("ImpressodoResumo1");
    ImpressodoResumoSimples1 = PopupMenu1->addAction("Impressão do Resumo Simples");
    ImpressodoResumoSimples1->setObjectName("ImpressodoResumoSimples1");
    for (QAction* a : {ImpressodoResumo1, ImpressodoResumoSimples1}) a->setVisible(false);
    kit::ui::onClick(ImpressodoResumo1, this, &TF_Vendasd::ImpressodoResumo1Click);
    kit::ui::onClick(ImpressodoResumoSimples1, this, &TF_Vendasd::ImpressodoResumoSimples1Click);
}

void TF_Vendasd::ImpressodoResumo1Click() { imprimeResumo(QStringLiteral("1")); }

void TF_Vendasd::ImpressodoResumoSimples1Click() { imprimeResumo(QStringLiteral("2")); }

void TF_Vendasd::imprimeResumo(const QString& tipo)
{
    if (listaVazia()) {
        kit::ui::prompts().message(kSemDocumento);
        return;
    }
    TipoResumo = tipo;
    doc.opcoes.tipoResumo = tipo;
    {
        data::Operacao op(Transtemp, {}, "Houve erro na gravação!");
        sales::compoeResumo(op.transacao(), usuario());
        op.conclui();
    }
    recarregaItens();
    if (tipo == QLatin1String("1")) {
        if (!rights::PosicaoLiberada(107)) {
            kit::ui::prompts().message(kSemDireito);
            return;
        }
    }
    tiraDadosImpressao();
    sales::abreImpresso(QStringLiteral("TF_Resumod"), this, *this);
}

// The slab window's packing-list preparation: the print work rows of the
// order on screen, then the packing list when the settings ask for it.
#include "sales/U_Vendasd.h"

#include "data/Operacao.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "sales/Composicao.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>

namespace {
const QString kNaoEhPedido = QStringLiteral("Não se trada de pedido, romaneio cancelado");
}  // namespace

void TF_Vendasd::montaRomaneio()
{
    ImpressodeRomaneiosemordemdeproduo1 =
        entrada("ImpressodeRomaneiosemordemdeproduo1", "Impressão do Romaneio de Entrega", false);
    kit::ui::onClick(ImpressodeRomaneiosemordemdeproduo1, this, &TF_Vendasd::ImpressodeRomaneiosemordemdeproduo1Click);
}

void TF_Vendasd::ImpressodeRomaneiosemordemdeproduo1Click()
{
    // The order as chosen on screen, saved or not.
    if (!doc.cabecalho.baixado) {
        kit::ui::prompts().message(kNaoEhPedido);
        return;
    }
    compoeSalas(true);
    recarregaItens();
    if (!Qy_Param.active()) Qy_Param.open();
    if (Qy_Param.fieldByName("ROMANEIO").asString() != QLatin1String("1")) return;
    tiraDadosImpressao();
    sales::abreImpresso(QStringLiteral("TF_Romaneiod"), this, *this);
}

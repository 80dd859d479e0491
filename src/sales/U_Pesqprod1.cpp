/*
 * Implements the exchange search shared by two dialogs, which differ in the options they pass to
 * PesquisaProdutoTroca. The constructor sets the line filter and the exit button; FormClose turns
 * the current row into two texts, keeps them and calls the opener's callback before closing the
 * query.
 */
#include "sales/U_Pesqprod1.h"

#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using kit::ui::named;

TF_Pesqprod1* F_Pesqprod1 = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela(bool focaTexto)
{
    pesquisa::Desenho d = pesquisa::desenhoDeProdutos(false);
    d.focaTexto = focaTexto;
    return d;
}

}  // namespace

PesquisaProdutoTroca::PesquisaProdutoTroca(QWidget* owner, DevolveProduto devolve, bool comMaoDeObra,
                                           bool materiaPrimaMarcada)
    : pesquisa::PesquisaPorLinha(owner, desenhoDaJanela(comMaoDeObra), comMaoDeObra), devolve_(std::move(devolve))
{
    {
        // Ticked as the dialog is made, not by the user: nothing is listed yet.
        const QSignalBlocker semLista(RadioButton4);
        // With signals live, this tick would act like the user's and list the whole line.
        RadioButton4->setChecked(materiaPrimaMarcada);
    }
    BitBtn2 = named<QPushButton>("BitBtn2", this, QStringLiteral("&Sair"));
    BitBtn2->setAutoDefault(false);
    static_cast<QVBoxLayout*>(layout())->addWidget(BitBtn2, 0, Qt::AlignRight);
    kit::ui::onClick(BitBtn2, this, &PesquisaProdutoTroca::BitBtn2Click);
}

PesquisaProdutoTroca::~PesquisaProdutoTroca() = default;

void PesquisaProdutoTroca::BitBtn2Click() { close(); }

void PesquisaProdutoTroca::FormClose()
{
    // Without a current row both texts stay empty, so the opener can tell "nothing chosen" from a
    // product: CODIGO 57 gives "57", an empty list gives "" and not "0".
    const bool temLinha = Query1.active() && !Query1.isEmpty() && Query1.recNo() > 0;
    codigoEscolhido = temLinha ? QString::number(Query1.fieldByName("CODIGO").asInteger()) : QString();
    descricaoEscolhida = temLinha ? Query1.fieldByName("DESCRICAO").asString() : QString();
    if (devolve_) devolve_(codigoEscolhido, descricaoEscolhida);
    Query1.close();
}

TF_Pesqprod1::TF_Pesqprod1(QWidget* owner, DevolveProduto devolve)
    : PesquisaProdutoTroca(owner, std::move(devolve), false, false)
{
    setObjectName("F_Pesqprod1");
}

TF_Pesqprod1::~TF_Pesqprod1()
{
    if (F_Pesqprod1 == this) F_Pesqprod1 = nullptr;
}

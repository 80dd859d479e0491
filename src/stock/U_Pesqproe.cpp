#include "stock/U_Pesqproe.h"

#include "forms/PesquisaDeProdutos.h"

#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "stock/U_Impetio.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TF_Pesqproe* F_Pesqproe = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoDeProdutos(true);
    d.transacaoPropria = true;
    d.grade.clear();   // every column of the table
    return d;
}

}  // namespace

TF_Pesqproe::TF_Pesqproe(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqproe");
    RadioButtons.at(1)->setChecked(true);
    textoEmMaiusculas();
    // "&Sair" reads the current product again before it goes back.
    Query1.updateSql().refreshSql = "select * from PRODUTOS where CODIGO = :CODIGO";

    BitBtn2 = kit::ui::named<QPushButton>("BitBtn2", this, "&Sair");
    auto* linha = new QHBoxLayout;
    linha->addStretch();
    linha->addWidget(BitBtn2);
    if (auto* l = qobject_cast<QBoxLayout*>(layout())) l->addLayout(linha);
    kit::ui::onClick(BitBtn2, this, &TF_Pesqproe::BitBtn2Click);
}

TF_Pesqproe::~TF_Pesqproe()
{
    if (F_Pesqproe == this) F_Pesqproe = nullptr;
}

void TF_Pesqproe::BitBtn2Click()
{
    if (Query1.active() && !Query1.isEmpty()) Query1.refresh();
    close();
}

void TF_Pesqproe::FormClose()
{
    // Whatever row is current goes back, also when the list is empty: an
    // empty code and two empty lines then.
    const bool temLinha = Query1.active() && !Query1.isEmpty() && Query1.recNo() >= 1;
    const QString codigo = temLinha ? Query1.fieldByName("CODIGO").asString() : QString();
    const QString descricao = temLinha ? Query1.fieldByName("DESCRICAO").asString() : QString();
    if (F_Impetio) F_Impetio->recebeDaPesquisa(codigo, descricao);
    if (Ib_Query.active()) Ib_Query.rollback();
    Query1.close();
}

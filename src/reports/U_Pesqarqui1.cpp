#include "reports/U_Pesqarqui1.h"

#include "kit/ui/Guard.h"
#include "reports/U_Relexarq.h"

#include <QLayout>
#include <QPushButton>

TF_Pesqarqui1* F_Pesqarqui1 = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Arquiteto";
    d.gradeAlternada = true;
    d.consultaInicial = "Select * from Arquiteto Order By Descricao";
    d.selecao = "SELECT * FROM ARQUITETO ";
    d.colunas = {{"DESCRICAO", {}}};
    d.ordem = "Order By DESCRICAO";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "NOME", 300}};
    return d;
}

}  // namespace

TF_Pesqarqui1::TF_Pesqarqui1(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqarqui1");
    BitBtn1 = new QPushButton("&Pesquisa", this);
    BitBtn1->setObjectName("BitBtn1");
    layout()->addWidget(BitBtn1);
    kit::ui::onClick(BitBtn1, this, &TF_Pesqarqui1::BitBtn1Click);
}

TF_Pesqarqui1::~TF_Pesqarqui1()
{
    if (F_Pesqarqui1 == this) F_Pesqarqui1 = nullptr;
}

void TF_Pesqarqui1::BitBtn1Click()
{
    Edit1Change();
    DBGrid1->setFocus();
}

void TF_Pesqarqui1::FormClose()
{
    const bool temLinha = Query1.active() && !Query1.isEmpty();
    if (F_Relexarqu)
        F_Relexarqu->recebeDaPesquisa(temLinha ? QString::number(Query1.fieldByName("CODIGO").asInteger()) : "0",
                                      temLinha ? Query1.fieldByName("DESCRICAO").asString() : QString());
    Query1.close();
}

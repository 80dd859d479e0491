/*
 * Sets up the shared incremental search for the table ARQUITETO and returns the chosen row when
 * the window closes. The Desenho supplies the base class with its SQL pieces and grid columns;
 * FormClose then passes code and name to F_Pgarqui, if that window exists.
 */
#include "finance/U_Pesqarqui.h"

#include "finance/U_Pgarqui.h"
#include "kit/ui/Guard.h"

#include <QLayout>
#include <QPushButton>

TF_Pesqarqui* F_Pesqarqui = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Arquiteto";
    d.consultaInicial = "Select * from Arquiteto Order By Descricao";
    d.selecao = "SELECT * FROM ARQUITETO ";
    d.colunas = {{"DESCRICAO", {}}};
    d.ordem = "Order By DESCRICAO";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "NOME", 300}};
    return d;
}

}  // namespace

TF_Pesqarqui::TF_Pesqarqui(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqarqui");
    BitBtn1 = new QPushButton("&Pesquisa", this);
    BitBtn1->setObjectName("BitBtn1");
    layout()->addWidget(BitBtn1);
    kit::ui::onClick(BitBtn1, this, &TF_Pesqarqui::BitBtn1Click);
}

TF_Pesqarqui::~TF_Pesqarqui()
{
    // Only the window the global points to clears it, so destroying another instance leaves the
    // pointer intact.
    if (F_Pesqarqui == this) F_Pesqarqui = nullptr;
}

void TF_Pesqarqui::BitBtn1Click()
{
    Edit1Change();
    DBGrid1->setFocus();
}

void TF_Pesqarqui::FormClose()
{
    if (F_Pgarqui) {
        // With no row to hand back the receiver still gets a call, with "0" as code and an empty
        // name. The row is read before Query1 is closed below.
        const bool temLinha = Query1.active() && !Query1.isEmpty();
        F_Pgarqui->recebeDaPesquisa(temLinha ? QString::number(Query1.fieldByName("CODIGO").asInteger()) : "0",
                                    temLinha ? Query1.fieldByName("DESCRICAO").asString() : QString());
    }
    Query1.close();
}

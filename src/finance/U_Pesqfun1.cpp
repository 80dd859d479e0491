/*
 * Sets up the shared incremental search for FUNCIONARIOS rows whose SETOR is '1' and returns the
 * chosen one when the window closes. FormClose passes code and name to F_Pgvende, if that window
 * exists, or "0" and an empty name when there is no row.
 */
#include "finance/U_Pesqfun1.h"

#include "finance/U_Pgvende.h"
#include "kit/ui/Guard.h"

#include <QLayout>
#include <QPushButton>

TF_Pesqfun1* F_Pesqfun1 = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Vendedor";
    d.consultaInicial = "SELECT * FROM FUNCIONARIOS WHERE SETOR = '1'";
    d.selecao = "SELECT * FROM FUNCIONARIOS ";
    d.colunas = {{"NOME", {}}};
    // It begins with "and", so it is valid SQL only after a WHERE condition; selecao has none of
    // its own. The SETOR test repeats the one in consultaInicial, keeping typed searches to the
    // same rows.
    d.ordem = "and SETOR = '1' Order By NOME";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"NOME", "NOME", 300}};
    return d;
}

}  // namespace

TF_Pesqfun1::TF_Pesqfun1(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqfun1");
    BitBtn1 = new QPushButton("&Pesquisa", this);
    BitBtn1->setObjectName("BitBtn1");
    layout()->addWidget(BitBtn1);
    kit::ui::onClick(BitBtn1, this, &TF_Pesqfun1::BitBtn1Click);
}

TF_Pesqfun1::~TF_Pesqfun1()
{
    if (F_Pesqfun1 == this) F_Pesqfun1 = nullptr;
}

void TF_Pesqfun1::BitBtn1Click()
{
    Edit1Change();
    DBGrid1->setFocus();
}

void TF_Pesqfun1::FormClose()
{
    if (F_Pgvende) {
        const bool temLinha = Query1.active() && !Query1.isEmpty();
        F_Pgvende->recebeDaPesquisa(temLinha ? QString::number(Query1.fieldByName("CODIGO").asInteger()) : "0",
                                    temLinha ? Query1.fieldByName("NOME").asString() : QString());
    }
    // Closed last, since the row handed back is read from it.
    Query1.close();
}

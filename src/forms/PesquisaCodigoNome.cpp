/*
 * Adds a search button to the incremental search dialog and turns the grid's current row into a
 * code and a name, both as text. Both getters rely on one row test, so they agree on when nothing
 * is chosen.
 */
#include "forms/PesquisaCodigoNome.h"

#include "kit/ui/Guard.h"

#include <QLayout>
#include <QPushButton>

namespace pesquisa {

PesquisaCodigoNome::PesquisaCodigoNome(QWidget* owner, const Desenho& desenho, const QString& campoNome)
    : PesquisaIncremental(owner, desenho), campoNome_(campoNome)
{
    BitBtn1 = new QPushButton("&Pesquisa", this);
    BitBtn1->setObjectName("BitBtn1");
    layout()->addWidget(BitBtn1);
    kit::ui::onClick(BitBtn1, this, &PesquisaCodigoNome::BitBtn1Click);
}

void PesquisaCodigoNome::BitBtn1Click()
{
    Edit1Change();
    DBGrid1->setFocus();
}

// The open test comes first, so a closed query counts as no row: the code is then "0" and the name
// a null string.
bool PesquisaCodigoNome::temLinha() { return Query1.active() && !Query1.isEmpty(); }

QString PesquisaCodigoNome::codigoEscolhido()
{
    return temLinha() ? QString::number(Query1.fieldByName(desenho().chave).asInteger()) : QStringLiteral("0");
}

QString PesquisaCodigoNome::nomeEscolhido()
{
    return temLinha() ? Query1.fieldByName(campoNome_).asString() : QString();
}

Desenho desenhoPesquisaDeArquiteto()
{
    Desenho d;
    d.legenda = "Pesquisa de Arquiteto";
    d.consultaInicial = "Select * from Arquiteto Order By Descricao";
    d.selecao = "SELECT * FROM ARQUITETO ";
    d.colunas = {{"DESCRICAO", {}}};
    d.ordem = "Order By DESCRICAO";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "NOME", 300}};
    return d;
}

}  // namespace pesquisa

#include "reports/U_Pesqven.h"

#include "data/Sessao.h"
#include "kit/ui/Guard.h"
#include "reports/U_Relextraven.h"
#include "reports/U_Relmed.h"

#include <QLayout>
#include <QPushButton>

TF_Pesqven* F_Pesqven = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Vendedor";
    d.gradeAlternada = true;
    // The sector is a constant of the caller's mode, never typed text.
    d.consultaInicial = OrigemPesqVen == QLatin1String("2")
                            ? "Select * from Funcionarios Where Setor = '6' Order By Nome"
                            : "Select * from Funcionarios Where Setor = '1' Order By Nome";
    d.selecao = "SELECT * FROM FUNCIONARIOS ";
    d.colunas = {{"NOME", {}}};
    d.ordem = "Order By NOME";
    d.grade = {{"CODIGO", "CÓDIGO"}, {"NOME", "NOME", 300}};
    return d;
}

}  // namespace

TF_Pesqven::TF_Pesqven(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqven");
    BitBtn1 = new QPushButton("&Pesquisa", this);
    BitBtn1->setObjectName("BitBtn1");
    layout()->addWidget(BitBtn1);
    kit::ui::onClick(BitBtn1, this, &TF_Pesqven::BitBtn1Click);
}

TF_Pesqven::~TF_Pesqven()
{
    if (F_Pesqven == this) F_Pesqven = nullptr;
}

void TF_Pesqven::BitBtn1Click()
{
    Edit1Change();
    DBGrid1->setFocus();
}

void TF_Pesqven::FormClose()
{
    const bool temLinha = Query1.active() && !Query1.isEmpty();
    const QString codigo = temLinha ? QString::number(Query1.fieldByName("CODIGO").asInteger()) : QStringLiteral("0");
    const QString nome = temLinha ? Query1.fieldByName("NOME").asString() : QString();
    if (OrigemPesqVen == QLatin1String("1") && F_Relextraven) F_Relextraven->recebeDaPesquisa(codigo, nome);
    if (OrigemPesqVen == QLatin1String("2") && F_Relmed) F_Relmed->recebeDaPesquisa(codigo, nome);
    Query1.close();
}

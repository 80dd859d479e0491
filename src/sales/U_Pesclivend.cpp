#include "sales/U_Pesclivend.h"

#include "data/Sessao.h"
#include "kit/ui/Guard.h"
#include "sales/RecebedorParte.h"

#include <QLayout>
#include <QPushButton>

TF_Pesclivend* F_Pesclivend = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = "Pesquisa de Clientes";
    d.transacaoPropria = true;
    d.gradeAlternada = true;
    d.consultaInicial = "Select * from SOLICITANTE Order by NOME";
    d.selecao = "SELECT * FROM SOLICITANTE ";
    d.colunas = {{"Nome", {}}};
    d.ordem = "Order By NOME";
    d.grade = {{"CODIGO", "CODIGO"}, {"DATA_CADASTRO", "DATA_CADASTRO"}, {"NOME", "NOME", 300}};
    return d;
}

}  // namespace

TF_Pesclivend::TF_Pesclivend(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesclivend");
    BitBtn1 = new QPushButton("&Pesquisa", this);
    BitBtn1->setObjectName("BitBtn1");
    layout()->addWidget(BitBtn1);
    kit::ui::onClick(BitBtn1, this, &TF_Pesclivend::BitBtn1Click);
}

TF_Pesclivend::~TF_Pesclivend()
{
    if (F_Pesclivend == this) F_Pesclivend = nullptr;
}

void TF_Pesclivend::FormShow()
{
    pesquisa::PesquisaIncremental::FormShow();
    if (data::sessao().resolucao800) placeAt(0, 0);
    else placeAt(108, 122);
}

void TF_Pesclivend::BitBtn1Click()
{
    Edit1Change();
    DBGrid1->setFocus();
}

void TF_Pesclivend::FormClose()
{
    if (auto* destino = dynamic_cast<sales::RecebedorParte*>(owner())) {
        const bool temLinha = Query1.active() && !Query1.isEmpty();
        destino->recebeSolicitante(temLinha ? QString::number(Query1.fieldByName("CODIGO").asInteger()) : "0",
                                   temLinha ? Query1.fieldByName("NOME").asString() : QString());
    }
    Query1.close();
}

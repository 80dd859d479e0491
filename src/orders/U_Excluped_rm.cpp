/*
 * Fits the deletion window of orders::JanelaExclusao to delivery orders: the constructor hands
 * over the texts, queries, columns and deleting function, and condicao() supplies the status
 * filter whenever a status button has the list read again.
 */
#include "orders/U_Excluped_rm.h"

#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/DBGrid.h"
#include "orders/OrdensDeEntrega.h"

#include <QRadioButton>

TF_Excluped_rm* F_Excluped_rm = nullptr;

TF_Excluped_rm::TF_Excluped_rm(QWidget* owner)
    : orders::JanelaExclusao(owner, "F_Excluped_rm", "Exclusão de Ordem de Produção ",
                             "Tem certeza que deseja excluir esta ordem de entrega?", &orders::excluiOrdem)
{
    ligaConsultas(Qy_Entrega, Qy_Itens, "Moventrega", "Select * from Moventrega1 Where N_VENDAS = :CODIGO");
    Qy_Entrega.setSql("Select * from Moventrega Order By Codigo");
    // The NÚMERO column shows ORC_ORIGEM, while the items are looked up by CODIGO, so the number
    // on screen is not the key that links the two queries.
    monta({"A Entregar", "Entregue", "Todos"},
          {{"ORC_ORIGEM", "NÚMERO", 80},
           {"TIPO", "TIPO", 40},
           {"NOMCLI", "CLIENTE", 240},
           {"DATA", "DATA", 90},
           {"VENDEDOR", "VENDEDOR", 120},
           {"VALOR", "VALOR", 80}},
          true);
    for (QRadioButton* r : {RadioButton4, RadioButton5, RadioButton6})
        kit::ui::onClick(r, this, &TF_Excluped_rm::StatusClick);
}

TF_Excluped_rm::~TF_Excluped_rm()
{
    if (F_Excluped_rm == this) F_Excluped_rm = nullptr;
}

QString TF_Excluped_rm::condicao() const
{
    if (RadioButton4->isChecked()) return QStringLiteral("TIPO = '1'");
    if (RadioButton5->isChecked()) return QStringLiteral("TIPO = '2'");
    return {};
}

void TF_Excluped_rm::StatusClick() { listaEscolha(); }

/*
 * Shows a search window over TERCERIZADO by part of NOME, built on the shared incremental search,
 * and passes the outcome to the statement window. The layout and SQL pieces go to the base class
 * as one description, and devolve carries the result to F_Relcolo.
 */
#include "operations/U_Pescolo.h"

#include "operations/U_Relcolo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TF_Pescolo* F_Pescolo = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = QStringLiteral("Extrato de Movimentação de Colocadores(Mão de Obra).");
    d.consultaInicial = QStringLiteral("Select * from TERCERIZADO Order By NOME");
    d.selecao = QStringLiteral("SELECT * FROM TERCERIZADO ");
    d.colunas = {{"NOME", {}}};
    d.ordem = QStringLiteral("Order By NOME");
    d.grade = {{"CODIGO", "CÓDIGO"}, {"NOME", "NOME"}};
    d.linhaInteira = true;
    return d;
}

}  // namespace

TF_Pescolo::TF_Pescolo(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pescolo");
    BitBtn1 = new QPushButton(QStringLiteral("&Pesquisa"), this);
    BitBtn1->setObjectName("BitBtn1");
    // Placed right after the text box in the column; with any other kind of layout the button
    // stays a child without a slot.
    if (auto* root = qobject_cast<QVBoxLayout*>(layout())) root->insertWidget(root->indexOf(Edit1) + 1, BitBtn1);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Edit1Change(); });
}

TF_Pescolo::~TF_Pescolo()
{
    if (F_Pescolo == this) F_Pescolo = nullptr;
}

void TF_Pescolo::devolve(const QVariant& chave)
{
    if (!F_Relcolo) return;
    // A null key means no row to read, so both texts go out empty and Query1 is left alone.
    const bool vazio = chave.isNull();
    F_Relcolo->recebeDaPesquisa(vazio ? QString() : chave.toString(),
                                vazio ? QString() : Query1.fieldByName("NOME").asString());
}

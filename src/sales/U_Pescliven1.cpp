/*
 * Sets up the client search for billing on the shared incremental search, with its own grid
 * columns and two buttons. On closing, FormClose reads the current row of Query1 into escolhido,
 * passes that to the callback given at construction and then closes the query.
 */
#include "sales/U_Pescliven1.h"

#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using kit::ui::named;

TF_Pescliven1* F_Pescliven1 = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoDeClientesDeVendas();
    d.grade = {{"CLI_NUMERO", "CÓDIGO"},       {"CLI_NOME", "NOME", 260},   {"CLI_END_COB", "ENDEREÇO COBRANÇA"},
               {"CLI_BAIRRO_COB", "BAIRRO"},   {"CLI_CIDADE_COB", "CIDADE"}, {"CLI_UF_COB", "UF"},
               {"CLI_CEP_COB", "CEP"},         {"CLI_TELEFONE", "TELEFONE"}, {"CLI_CPF", "CNPJ/CPF"}};
    return d;
}

}  // namespace

TF_Pescliven1::TF_Pescliven1(QWidget* owner, DevolveCobranca devolve)
    : pesquisa::PesquisaIncremental(owner, desenhoDaJanela()), devolve_(std::move(devolve))
{
    setObjectName("F_Pescliven1");
    auto* botoes = new QHBoxLayout;
    BitBtn1 = named<QPushButton>("BitBtn1", this, QStringLiteral("&Pesquisa"));
    BitBtn2 = named<QPushButton>("BitBtn2", this, QStringLiteral("Sair"));
    for (QPushButton* b : {BitBtn1, BitBtn2}) {
        // A push button in a QDialog is auto-default, so Enter typed in the search text could
        // press it.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    static_cast<QVBoxLayout*>(layout())->addLayout(botoes);
    kit::ui::onClick(BitBtn2, this, &TF_Pescliven1::BitBtn2Click);
}

TF_Pescliven1::~TF_Pescliven1()
{
    if (F_Pescliven1 == this) F_Pescliven1 = nullptr;
}

void TF_Pescliven1::BitBtn2Click() { close(); }

void TF_Pescliven1::FormClose()
{
    // Read before Query1.close(), since the values come from its current row; a dialog built
    // without a callback only keeps them in escolhido.
    escolhido = sales::cobrancaDaLinha(Query1);
    if (devolve_) devolve_(escolhido);
    Query1.close();
}

#include "finance/receber/U_Pesclirec.h"

#include "data/Sessao.h"
#include "finance/receber/U_Recebimento.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

TF_Pesclirec* F_Pesclirec = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = pesquisa::desenhoDeClientes();
    d.transacaoPropria = true;
    d.grade = {{"CLI_NUMERO", QStringLiteral("Código")}, {"CLI_NOME", "Nome", 320}};
    return d;
}

}  // namespace

TF_Pesclirec::TF_Pesclirec(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesclirec");
}

TF_Pesclirec::~TF_Pesclirec()
{
    if (F_Pesclirec == this) F_Pesclirec = nullptr;
}

void TF_Pesclirec::devolve(const QVariant& chave)
{
    if (OrigemPesqCliRec != QLatin1String("1") || !F_Recebimento) return;
    {
        // The number is no name: the desk lists the client's instalments by
        // number itself, without running its name filter on it.
        const QSignalBlocker b(F_Recebimento->Edit1);
        F_Recebimento->Edit1->setText(chave.toString());
    }
    F_Recebimento->Label2->setText(Query1.fieldByName("CLI_NOME").asString());
    F_Recebimento->Edit1->setFocus();
}

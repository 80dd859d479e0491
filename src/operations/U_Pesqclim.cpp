/*
 * Describes a client search over CLIENTES to the shared incremental search and, on closing, copies
 * the current row into the measurement agenda's fields. The copy reads Query1 directly, so it has
 * to happen before the query is closed.
 */
#include "operations/U_Pesqclim.h"

#include "data/Sessao.h"
#include "operations/U_Medicao.h"

#include <QLineEdit>

TF_Pesqclim* F_Pesqclim = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d;
    d.legenda = QStringLiteral("Pesquisa de Clientes");
    d.consultaInicial = QStringLiteral("SELECT * FROM CLIENTES Order By CLI_NOME");
    d.selecao = QStringLiteral("SELECT * FROM CLIENTES ");
    d.colunas = {{"Cli_Nome", {}}};
    d.ordem = QStringLiteral("Order By CLI_NOME");
    d.grade = {{"CLI_NUMERO", "CÓDIGO"},  {"CLI_NOME", "NOME"}, {"CLI_ENDERECO", "ENDEREÇO"}, {"CLI_BAIRRO", "BAIRRO"},
               {"CLI_CIDADE", "CIDADE"}, {"CLI_UF", "UF"},     {"CLI_TELEFONE", "CEP"}};
    d.chave = QStringLiteral("CLI_NUMERO");
    return d;
}

}  // namespace

TF_Pesqclim::TF_Pesqclim(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqclim");
}

TF_Pesqclim::~TF_Pesqclim()
{
    if (F_Pesqclim == this) F_Pesqclim = nullptr;
}

void TF_Pesqclim::FormClose()
{
    if (F_Medicao) {
        const bool tem = Query1.active() && !Query1.isEmpty();
        auto col = [&](const char* c) { return tem ? Query1.fieldByName(c).asString() : QString(); };
        TF_Medicao& m = *F_Medicao;
        m.Edit1->setText(col("CLI_NOME"));
        const QString numero = col("CLI_NUM");
        // With address "Rua A" and number "12" the field gets "Rua A, 12"; without a number it
        // gets "Rua A", with no comma left hanging.
        m.Edit2->setText(numero.isEmpty() ? col("CLI_ENDERECO") : col("CLI_ENDERECO") + ", " + numero);
        // mid counts from 0, so 32 is the 33rd character. A shorter setting gives an empty string,
        // and the two fields below keep what they had.
        if (data::sessao().parametro("CONTROLE").mid(32, 1) == QLatin1String("V")) {
            m.Edit7->setText(col("CLI_CELULAR"));
            m.Edit8->setText(col("CLI_REFERENCIA"));
        }
        m.Edit4->setText(col("CLI_BAIRRO"));
        m.Edit3->setText(col("CLI_COMPLEMENTO"));
        m.Edit5->setText(col("CLI_CIDADE"));
        m.Edit6->setText(col("CLI_TELEFONE"));
    }
    Query1.close();
}

/*
 * Searches COMPRODU by name and hands the production-staff registry two values, the key and the
 * worker's function. It also watches the text box, where a double-click closes the dialog.
 */
#include "registries/U_Pesqcompro.h"

#include "registries/Pesquisas.h"
#include "registries/U_Comprodu.h"

#include <QEvent>
#include <QLineEdit>

TF_Pesqcompro* F_Pesqcompro = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    pesquisa::Desenho d = cadastro::pesquisaEmGradeAlternada("Pesquisa de Funcionários da Produção");
    d.linhaInteira = true;
    pesquisa::sobreTabela(d, "COMPRODU", {{"NOME", {}}}, "Nome");
    d.grade = {{"CODIGO", "CÓDIGO"}, {"NOME"},   {"TELEFONE"}, {"CELULAR"}, {"FUNCAO", "FUNÇÃO"},
               {"ENDERECO", "ENDEREÇO"}, {"BAIRRO"}, {"CIDADE"},   {"UF"}};
    return d;
}

}  // namespace

TF_Pesqcompro::TF_Pesqcompro(QWidget* owner) : pesquisa::PesquisaIncremental(owner, desenhoDaJanela())
{
    setObjectName("F_Pesqcompro");
    Edit1->installEventFilter(this);
}

TF_Pesqcompro::~TF_Pesqcompro()
{
    if (F_Pesqcompro == this) F_Pesqcompro = nullptr;
}

bool TF_Pesqcompro::eventFilter(QObject* watched, QEvent* e)
{
    // A double-click in the text box closes the dialog too.
    if (watched == Edit1 && e->type() == QEvent::MouseButtonDblClick) {
        close();
        // Returning true consumes the double-click, so Edit1 does not go on to select a word while
        // the dialog closes.
        return true;
    }
    return pesquisa::PesquisaIncremental::eventFilter(watched, e);
}

void TF_Pesqcompro::devolve(const QVariant& chave)
{
    // FUNCAO is read from the current row of Query1, so it belongs to chave only while the cursor
    // stands on the chosen worker.
    if (F_Comprodu) F_Comprodu->recebeDaPesquisa(chave, Query1.fieldByName("FUNCAO").asString());
}

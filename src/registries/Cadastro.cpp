/*
 * Builds the common base of the registry windows. Two free functions prepare the design, which has
 * to exist before the window's constructor runs. Cadastro then names the window and connects its
 * table, and derived constructors add their edits through campo and list the guarded ones with
 * guarda. CadastroDeDescricao does this for the code and description pair.
 */
#include "registries/Cadastro.h"

#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"

namespace cadastro {

registro::Desenho comDireitos(registro::Desenho base, int inclui, int altera, int exclui)
{
    base.posInclui = inclui;
    base.posAltera = altera;
    base.posExclui = exclui;
    return base;
}

registro::Desenho listaQueApaga(int inclui, int altera, int exclui)
{
    registro::Desenho d = comDireitos(registro::Desenho::lista(), inclui, altera, exclui);
    d.aoMostrar = registro::Apaga::ChaveEPrimeiro;
    d.aoPesquisar = registro::Apaga::ChaveEPrimeiro;
    d.aoGravar = registro::Apaga::ChaveEPrimeiro;
    d.aoExcluir = registro::Apaga::ChaveEPrimeiro;
    return d;
}

Cadastro::Cadastro(QWidget* owner, const registro::Desenho& desenho, QString& modoEdicao, const QString& nome,
                   const QString& legenda, const Tabela& tabela)
    : registro::ManutencaoCadastro(owner, desenho, modoEdicao)
{
    setObjectName(nome);
    setCaption(legenda);

    // Base constructors run first, so Query1 is already set up when a derived constructor binds
    // its edits.
    registro::ligaTabela(Query1, tabela);
}

kit::ui::DBEdit* Cadastro::edita(const char* nome, const QString& coluna)
{
    return kit::ui::bound<kit::ui::DBEdit>(nome, DataSource1, coluna);
}

kit::ui::DBEdit* Cadastro::campo(const QString& rotulo, const char* nome, const QString& coluna,
                                 QLabel** rotuloCriado, const QString& nomeRotulo)
{
    // edita only binds the edit; adicionaCampo gives it its row. A null rotuloCriado, the default,
    // means the caller has no use for the label.
    kit::ui::DBEdit* e = edita(nome, coluna);
    QLabel* l = adicionaCampo(rotulo, e, nomeRotulo);
    if (rotuloCriado) *rotuloCriado = l;
    return e;
}

void Cadastro::guarda(std::initializer_list<QWidget*> campos)
{
    // A second call replaces the list, and edits dropped from it stay disabled.
    camposGuardados.assign(campos);
    for (QWidget* w : camposGuardados) w->setEnabled(false);
}

CadastroDeDescricao::CadastroDeDescricao(QWidget* owner, const registro::Desenho& desenho, QString& modoEdicao,
                                         const QString& nome, const QString& legenda, const Tabela& tabela)
    : Cadastro(owner, desenho, modoEdicao, nome, legenda, tabela)
{
    DBEdit1 = campo("CÓDIGO", "DBEdit1", "CODIGO", &Label1, "Label1");
    DBEdit1->setEnabled(false);
    DBEdit2 = campo("DESCRIÇÃO", "DBEdit2", "DESCRICAO", &Label2, "Label2");
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
    // Filled directly instead of through guarda, so nothing in this constructor disables DBEdit2.
    camposGuardados = {DBEdit2};
    DBGrid1->setColumns({{"CODIGO", "CÓDIGO"}, {"DESCRICAO", "DESCRIÇÃO"}});
}

}  // namespace cadastro

#include "finance/contas/JanelaPlano.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Seams.h"

using kit::db::DatasetState;
using kit::ui::DBEdit;

namespace planos {

namespace {

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::lista();
    d.guardaCampos = true;
    // Include, alter and delete act on the grid's row whenever none is
    // being edited; save and cancel only while one is.
    d.alteraExcluiSeguemEstado = true;
    d.comPesquisa = false;
    return d;
}

}  // namespace

JanelaPlano::JanelaPlano(QWidget* owner, Plano plano, QString& modoEdicao)
    : registro::ManutencaoCadastro(owner, desenhoDaJanela(), modoEdicao), plano_(plano)
{
    DBEdit1 = kit::ui::bound<DBEdit>("DBEdit1", DataSource1, "CODIGO");
    DBEdit2 = kit::ui::bound<DBEdit>("DBEdit2", DataSource1, "DESCRI");
    DBEdit3 = kit::ui::bound<DBEdit>("DBEdit3", DataSource1, "PLCON");
    adicionaCampo("DESCRIÇÃO", DBEdit2, "Label2");
    adicionaCampo("CÓDIGO", DBEdit3, "Label3");
    adicionaCampo("", DBEdit1, "Label1");
    DBEdit1->setEnabled(false);
    DBEdit3->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
    camposGuardados = {DBEdit2};
    DBEdit2->setEnabled(false);

    Query1.declareField("DESCRI").setRequired(true);
    kit::db::TableStatements tabela;
    tabela.table = plano == Plano::Receita ? "TABREC" : "TABDES";
    tabela.columns = QStringList{"DESCRI", "PLCON"};
    // A change writes the description only: the codes stay, and so does
    // the expense chart's cost mark.
    tabela.alterable = QStringList{"DESCRI"};
    Query1.setTableStatements(tabela);
}

void JanelaPlano::aoConfirmarGravacao()
{
    // Every new row takes its codes, also one that "&Alterar" started on an
    // empty chart: a row without them would never be found by its code.
    if (Query1.state() != DatasetState::Insert) return;
    const Codigos c = novosCodigos(IBTransaction1, plano_);
    Query1.fieldByName("PLCON").setString(c.plcon);
    if (plano_ == Plano::Receita) Query1.fieldByName("CODIGO").setInteger(c.codigo);
}

void JanelaPlano::bt_gravaClick()
{
    try {
        registro::ManutencaoCadastro::bt_gravaClick();
    } catch (const kit::db::Error& e) {
        if (!codigoDisputado(e) || Query1.state() != DatasetState::Insert) throw;
        // The codes were another workstation's: the next save reads them
        // again.
        Query1.fieldByName("PLCON").clear();
        if (plano_ == Plano::Receita) Query1.fieldByName("CODIGO").clear();
        data::recusa(kCodigoDisputado);
    }
}

void JanelaPlano::bt_excluirClick()
{
    if (!Query1.active() || Query1.isEmpty()) return;
    if (!kit::ui::prompts().confirm(registro::kConfirmaExclusao)) return;
    const int codigo = Query1.fieldByName("CODIGO").asInt();
    // The account goes as the list shows it; changed elsewhere since, it
    // is told and shown as it is now.
    const QVariantMap lida = linhaMostrada();
    const bool excluiu = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {bt_excluir}, data::kErroExclusao);
            exclui(op.transacao(), codigo, lida);
            op.conclui();
        },
        [&] {
            Query1.close();
            Query1.open();
            Query1.locate("CODIGO", codigo);
            linhaRelida();
        });
    if (!excluiu) return;
    Query1.close();
    Query1.open();
    focaBarra();
}

}  // namespace planos

#include "finance/contas/U_Conta.h"

#include "data/Commit.h"
#include "data/Operacao.h"
#include "finance/contas/Contas.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Seams.h"

#include <utility>

using kit::db::DatasetState;
using kit::ui::DBEdit;

TF_Conta* F_Conta = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::lista();
    d.chave = QStringLiteral("CONTA");
    d.guardaCampos = true;
    // Alter and delete act on the grid's row whenever none is being edited.
    d.alteraExcluiSeguemEstado = true;
    d.comPesquisa = false;
    return d;
}

}  // namespace

TF_Conta::TF_Conta(QWidget* owner) : registro::ManutencaoCadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade)
{
    setObjectName("F_Conta");
    setCaption("Manutenção do Cadastro de Contas Correntes");

    Query1.setSql("select * from CONTAS");
    Query1.declareField("CONTA").setRequired(true);
    kit::db::TableStatements tabela;
    tabela.table = "CONTAS";
    tabela.keys = QStringList{"CONTA"};
    // SALDO is never written here: an insert leaves it empty and an edit
    // writes only the columns the user changed.
    tabela.columns = QStringList{"BANCO", "DESCRI", "AGENCIA", "TITUL", "RECUR"};
    Query1.setTableStatements(tabela);

    auto campo = [this](const char* nome, const char* coluna) { return kit::ui::bound<DBEdit>(nome, DataSource1, coluna); };
    DBEdit1 = campo("DBEdit1", "CONTA");
    DBEdit2 = campo("DBEdit2", "BANCO");
    DBEdit3 = campo("DBEdit3", "DESCRI");
    DBEdit4 = campo("DBEdit4", "AGENCIA");
    DBEdit5 = campo("DBEdit5", "TITUL");
    DBEdit6 = campo("DBEdit6", "RECUR");
    adicionaCampo("CONTA", DBEdit1, "Label1");
    adicionaCampo("BANCO", DBEdit2, "Label2");
    adicionaCampo("DESCRIÇÃO", DBEdit3, "Label3");
    adicionaCampo("AGÊNCIA", DBEdit4, "Label4");
    adicionaCampo("TITULAR", DBEdit5, "Label5");
    adicionaCampo("RECURSO", DBEdit6, "Label6");
    // Each box as wide as its column's text at full length.
    const QFontMetrics fm(DBEdit3->font());
    const double letra = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")) / 26.0;
    for (auto [caixa, caracteres] : {std::pair{DBEdit1, 10}, {DBEdit2, 5}, {DBEdit3, 20}, {DBEdit4, 10}, {DBEdit5, 30},
                                     {DBEdit6, 20}})
        caixa->setMinimumWidth(static_cast<int>(letra * caracteres) + 12);
    campoChave = DBEdit1;
    campoInicial = DBEdit1;
    camposGuardados = {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6};
    for (QWidget* w : camposGuardados) w->setEnabled(false);

    DBGrid1->setColumns({{"CONTA", "CONTA"},
                         {"BANCO", "BANCO"},
                         {"DESCRI", "DESCRIÇÃO"},
                         {"AGENCIA", "AGÊNCIA"},
                         {"TITUL", "TITULAR"},
                         {"RECUR", "RECURSO"}});
}

void TF_Conta::FormShow()
{
    registro::ManutencaoCadastro::FormShow();
    // The columns took their widths from the rows just read: the grid asks
    // for them side by side and the window grows to hold it (on a screen
    // too small for that, the window's content scrolls).
    DBGrid1->setMinimumWidth(DBGrid1->columnsWidth());
    resize(size().expandedTo(minimumSizeHint()));
    centerOnScreen();
}

TF_Conta::~TF_Conta()
{
    if (F_Conta == this) F_Conta = nullptr;
}

void TF_Conta::bt_incluiClick()
{
    DBEdit1->setReadOnly(false);
    registro::ManutencaoCadastro::bt_incluiClick();
}

void TF_Conta::bt_alterarClick()
{
    registro::ManutencaoCadastro::bt_alterarClick();
    // An alter on an empty list starts a new row, whose code is typed.
    DBEdit1->setReadOnly(Query1.state() == DatasetState::Edit);
}

void TF_Conta::aoConfirmarGravacao()
{
    if (Query1.state() != DatasetState::Insert) return;
    DBEdit1->updateRecord();
    const QString conta = Query1.fieldByName("CONTA").asString();
    if (!conta.isEmpty() && contas::existe(IBTransaction1, conta)) data::recusa(contas::kContaExistente);
}

void TF_Conta::bt_excluirClick()
{
    if (!Query1.active() || Query1.isEmpty()) return;
    const QString conta = Query1.fieldByName("CONTA").asString();
    auto& prompts = kit::ui::prompts();
    // Asked of the database now, in the window's transaction: postings
    // other workstations made since the window opened count.
    if (contas::temMovimento(IBTransaction1, conta)) {
        prompts.message(contas::kContaComMovimento);
        return;
    }
    if (!prompts.confirm(registro::kConfirmaExclusao)) return;
    // The account goes as the list shows it; changed elsewhere since, it
    // is told and shown as it is now.
    const QVariantMap lida = linhaMostrada();
    const bool excluiu = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction1, {bt_excluir}, data::kErroExclusao);
            contas::exclui(op.transacao(), conta, lida);
            op.conclui();
        },
        [&] {
            Query1.close();
            Query1.open();
            Query1.locate("CONTA", conta);
            linhaRelida();
        });
    if (!excluiu) return;
    Query1.close();
    Query1.open();
    focaBarra();
}

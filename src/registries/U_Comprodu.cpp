#include "registries/U_Comprodu.h"

#include "kit/ui/DataControls.h"
#include "registries/U_Pesqcompro.h"

#include <QComboBox>
#include <QLineEdit>

using kit::db::FieldType;
using kit::ui::DBEdit;

TF_Comprodu* F_Comprodu = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

}  // namespace

const QStringList& TF_Comprodu::funcoes()
{
    static const QStringList f{"SERRADOR",
                               "AJUDANTE DE SERRA",
                               "ACABADOR",
                               "MOTORISTA",
                               "POLIDOR",
                               "POLIDOR DE BORDA",
                               "AJUDANTE GERAL",
                               "AJUDANTE DE ENTREGA",
                               "MEDIDOR",
                               "GERENTE DE PRODUÇÃO",
                               "ALMOXARIFE",
                               "OPERADOR DE PONTE ROLANTE",
                               "GERENTE DE OBRA",
                               "TELEFONISTA",
                               "FINANCEIRO",
                               "AUXILIAR DE SERVIÇOS"};
    return f;
}

TF_Comprodu::TF_Comprodu(QWidget* owner)
    : registro::ManutencaoCadastro(owner, registro::Desenho::ficha(), modoEdicaoDaUnidade)
{
    setObjectName("F_Comprodu");
    setCaption("Manutenção do Cadastro  -  Funcionários da Produção");

    Query1.setSql("select * from COMPRODU");
    kit::db::TableStatements tabela;
    tabela.table = "COMPRODU";
    tabela.columns = QStringList{"NOME", "FUNCAO", "ENDERECO", "BAIRRO", "CIDADE", "UF", "TELEFONE", "CELULAR"};
    Query1.setTableStatements(tabela);
    Query1.setGeneratorField("CODIGO", "GEN_COMPRODU_ID");

    auto campo = [this](const char* nome, const char* coluna) { return kit::ui::bound<DBEdit>(nome, DataSource1, coluna); };
    DBEdit1 = campo("DBEdit1", "CODIGO");
    DBEdit2 = campo("DBEdit2", "NOME");
    DBEdit3 = campo("DBEdit3", "ENDERECO");
    DBEdit4 = campo("DBEdit4", "BAIRRO");
    DBEdit5 = campo("DBEdit5", "CIDADE");
    DBEdit6 = campo("DBEdit6", "UF");
    DBEdit7 = campo("DBEdit7", "TELEFONE");
    DBEdit8 = campo("DBEdit8", "CELULAR");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(funcoes());
    // The text is cut to the column's width as it is typed.
    ComboBox1->lineEdit()->setMaxLength(30);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEnabled(false);

    adicionaCampo("CÓDIGO", DBEdit1);
    adicionaCampo("NOME", DBEdit2);
    adicionaCampo("FUNÇÃO", ComboBox1);
    adicionaCampo("ENDEREÇO", DBEdit3);
    adicionaCampo("BAIRRO", DBEdit4);
    adicionaCampo("CIDADE", DBEdit5);
    adicionaCampo("UF", DBEdit6);
    adicionaCampo("TELEFONE", DBEdit7);
    adicionaCampo("CELULAR", DBEdit8);

    DBEdit1->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
}

TF_Comprodu::~TF_Comprodu()
{
    if (F_Comprodu == this) F_Comprodu = nullptr;
}

void TF_Comprodu::bt_incluiClick()
{
    ModoEdicao = QStringLiteral("1");
    abreSeFechada();
    ComboBox1->setEnabled(true);
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText({});
    Manutencao(registro::TagInclui, Query1);
}

void TF_Comprodu::bt_alterarClick()
{
    ModoEdicao = QStringLiteral("2");
    abreSeFechada();
    ComboBox1->setEnabled(true);
    Manutencao(registro::TagAltera, Query1);
}

void TF_Comprodu::bt_gravaClick()
{
    ComboBox1->setEnabled(false);
    registro::ManutencaoCadastro::bt_gravaClick();
    // After a "No" (or a post the server refused) the row is still being
    // edited: its function stays open to change with the rest of it.
    if (Query1.isEditing()) ComboBox1->setEnabled(true);
}

void TF_Comprodu::bt_cancelaClick()
{
    ComboBox1->setEnabled(false);
    registro::ManutencaoCadastro::bt_cancelaClick();
    if (Query1.isEditing()) ComboBox1->setEnabled(true);
}

void TF_Comprodu::aoConfirmarGravacao() { Query1.fieldByName("FUNCAO").setString(ComboBox1->currentText()); }

void TF_Comprodu::DBNavigator1Click()
{
    registro::ManutencaoCadastro::DBNavigator1Click();
    if (Query1.active() && !Query1.isEmpty()) ComboBox1->setEditText(Query1.fieldByName("FUNCAO").asString());
}

void TF_Comprodu::abrePesquisa() { kit::ui::runModal<TF_Pesqcompro>(this, F_Pesqcompro); }

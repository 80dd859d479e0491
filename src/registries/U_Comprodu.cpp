/*
 * Edits the rows of COMPRODU through the shared Cadastro window, adding one control that window
 * does not bind: an editable list box for FUNCAO. Because the box is unbound, its text is carried
 * by hand in both directions. mostraFuncao and recebeDaPesquisa fill it as the current row
 * changes, and aoConfirmarGravacao copies it back into the row. The button handlers wrap the base
 * ones and keep the box enabled only while the row is being edited.
 */
#include "registries/U_Comprodu.h"

#include "kit/ui/DataControls.h"
#include "registries/U_Pesqcompro.h"

#include <QComboBox>
#include <QLineEdit>

TF_Comprodu* F_Comprodu = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

}  // namespace

// Built once, on the first call; the returned reference stays valid for the rest of the program.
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
    : cadastro::Cadastro(owner, registro::Desenho::ficha(), modoEdicaoDaUnidade, "F_Comprodu",
                         "Manutenção do Cadastro  -  Funcionários da Produção",
                         {"select * from COMPRODU", "COMPRODU",
                          {"NOME", "FUNCAO", "ENDERECO", "BAIRRO", "CIDADE", "UF", "TELEFONE", "CELULAR"},
                          "GEN_COMPRODU_ID"})
{
    DBEdit1 = campo("CÓDIGO", "DBEdit1", "CODIGO");
    DBEdit2 = campo("NOME", "DBEdit2", "NOME");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    // The box must be editable before lineEdit() is used below: a list box that is not editable
    // has none and returns null.
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems(funcoes());
    // The text is cut to the column's width as it is typed.
    ComboBox1->lineEdit()->setMaxLength(30);
    // Filling an empty list box selects its first item, so without this the window would open
    // showing SERRADOR.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEnabled(false);
    adicionaCampo("FUNÇÃO", ComboBox1);
    DBEdit3 = campo("ENDEREÇO", "DBEdit3", "ENDERECO");
    DBEdit4 = campo("BAIRRO", "DBEdit4", "BAIRRO");
    DBEdit5 = campo("CIDADE", "DBEdit5", "CIDADE");
    DBEdit6 = campo("UF", "DBEdit6", "UF");
    DBEdit7 = campo("TELEFONE", "DBEdit7", "TELEFONE");
    DBEdit8 = campo("CELULAR", "DBEdit8", "CELULAR");

    DBEdit1->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
}

// The global is cleared only when it points at this window, so destroying another instance leaves
// it alone.
TF_Comprodu::~TF_Comprodu()
{
    if (F_Comprodu == this) F_Comprodu = nullptr;
}

void TF_Comprodu::bt_incluiClick()
{
    ModoEdicao = QStringLiteral("1");
    abreSeFechada();
    ComboBox1->setEnabled(true);
    // The previous worker's function is wiped; left in the box, it would be saved as the new
    // worker's.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText({});
    Manutencao(registro::TagInclui, Query1);
}

// Unlike an include, the box keeps its text: a function the user leaves untouched is written back
// as shown.
void TF_Comprodu::bt_alterarClick()
{
    ModoEdicao = QStringLiteral("2");
    abreSeFechada();
    ComboBox1->setEnabled(true);
    Manutencao(registro::TagAltera, Query1);
}

void TF_Comprodu::bt_gravaClick()
{
    // Disabling the box does not empty it, so its text can still be read during the save.
    ComboBox1->setEnabled(false);
    cadastro::Cadastro::bt_gravaClick();
    // After a "No" (or a post the server refused) the row is still being
    // edited: its function stays open to change with the rest of it.
    if (Query1.isEditing()) ComboBox1->setEnabled(true);
}

void TF_Comprodu::bt_cancelaClick()
{
    ComboBox1->setEnabled(false);
    cadastro::Cadastro::bt_cancelaClick();
    if (Query1.isEditing()) ComboBox1->setEnabled(true);
}

// Takes the text rather than the list index, so a function typed outside the list is stored too.
void TF_Comprodu::aoConfirmarGravacao() { Query1.fieldByName("FUNCAO").setString(ComboBox1->currentText()); }

void TF_Comprodu::DBNavigator1Click()
{
    cadastro::Cadastro::DBNavigator1Click();
    mostraFuncao();
}

void TF_Comprodu::linhaRelida()
{
    cadastro::Cadastro::linhaRelida();
    mostraFuncao();
}

// With the query closed or without rows, the box keeps the text it had.
void TF_Comprodu::mostraFuncao()
{
    if (Query1.active() && !Query1.isEmpty()) ComboBox1->setEditText(Query1.fieldByName("FUNCAO").asString());
}

void TF_Comprodu::abrePesquisa() { kit::ui::runModal<TF_Pesqcompro>(this, F_Pesqcompro); }

// The function shown is the one the caller passes, not one read from the row; when the key is not
// found the box stays as it was.
void TF_Comprodu::recebeDaPesquisa(const QVariant& chave, const QString& funcao)
{
    if (Query1.active() && Query1.locate("CODIGO", chave)) ComboBox1->setEditText(funcao);
}

#include "registries/U_Arquiteto.h"

#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "registries/Documentos.h"
#include "registries/U_Fornecedores.h"
#include "registries/U_Pesqarq.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

using kit::db::FieldType;

TF_Arquiteto* F_Arquiteto = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

constexpr int kPosInclui = 45;
constexpr int kPosAltera = 46;
constexpr int kPosExclui = 47;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::ficha();
    d.posInclui = kPosInclui;
    d.posAltera = kPosAltera;
    d.posExclui = kPosExclui;
    d.guardaCampos = true;
    return d;
}

}  // namespace

TF_Arquiteto::TF_Arquiteto(QWidget* owner)
    : registro::ManutencaoCadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade)
{
    setObjectName("F_Arquiteto");
    setCaption("Manutenção do Cadastro de Arquitetos");

    Query1.setSql("select * from Arquiteto");
    Query1.declareField("DESCRICAO").setRequired(true);
    kit::db::TableStatements tabela;
    tabela.table = "ARQUITETO";
    tabela.columns = QStringList{
        "TIPO", "DESCRICAO", "ENDERECO", "BAIRRO", "CIDADE", "UF", "CEP", "TELEFONE", "CELULAR", "CPF", "DTNAS",
        "EMAIL", "BANCO", "AGENCIA", "CONTA", "FAVORECIDO", "IE"};
    Query1.setTableStatements(tabela);
    Query1.setGeneratorField("CODIGO", "GEN_ARQUITETO_ID");

    using kit::ui::DBEdit;
    auto campo = [this](const char* nome, const char* coluna) { return kit::ui::bound<DBEdit>(nome, DataSource1, coluna); };
    DBEdit1 = campo("DBEdit1", "CODIGO");
    DBEdit16 = campo("DBEdit16", "TIPO");
    DBEdit2 = campo("DBEdit2", "DESCRICAO");
    DBEdit3 = campo("DBEdit3", "ENDERECO");
    DBEdit4 = campo("DBEdit4", "BAIRRO");
    DBEdit5 = campo("DBEdit5", "CIDADE");
    DBEdit6 = campo("DBEdit6", "UF");
    DBEdit15 = campo("DBEdit15", "CEP");
    DBEdit7 = campo("DBEdit7", "TELEFONE");
    DBEdit8 = campo("DBEdit8", "CELULAR");
    DBEdit13 = campo("DBEdit13", "CPF");
    DBEdit14 = campo("DBEdit14", "DTNAS");
    DBEdit9 = campo("DBEdit9", "EMAIL");
    DBEdit10 = campo("DBEdit10", "BANCO");
    DBEdit11 = campo("DBEdit11", "AGENCIA");
    DBEdit12 = campo("DBEdit12", "CONTA");
    DBEdit17 = campo("DBEdit17", "FAVORECIDO");

    // In tab order: from the type through the edits below it.
    adicionaCampo("Código", DBEdit1);
    adicionaCampo("Tipo", DBEdit16);
    gradePainel()->addWidget(kit::ui::named<QLabel>({}, Painel1, QStringLiteral("1=Fisica - 2=Juridica")),
                             gradePainel()->rowCount() - 1, 2);
    adicionaCampo("Nome", DBEdit2);
    adicionaCampo("Endereço", DBEdit3);
    adicionaCampo("Bairro", DBEdit4);
    adicionaCampo("Cidade", DBEdit5);
    adicionaCampo("UF", DBEdit6);
    adicionaCampo("CEP", DBEdit15);
    adicionaCampo("Telefone", DBEdit7);
    adicionaCampo("Celular", DBEdit8);
    adicionaCampo("CPF/CNPJ", DBEdit13);
    adicionaCampo("Dt. Nascimento", DBEdit14);
    adicionaCampo("E-Mail", DBEdit9);
    adicionaCampo("Banco", DBEdit10);
    adicionaCampo("Agência", DBEdit11);
    adicionaCampo("Conta", DBEdit12);
    adicionaCampo("Favorecido", DBEdit17);

    mascara_ = kMascaraCPF;
    DBEdit13->setEditMask(mascara_);

    DBEdit1->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit16;
    camposGuardados = {DBEdit2,  DBEdit3,  DBEdit4,  DBEdit5,  DBEdit6,  DBEdit7,  DBEdit8,  DBEdit9,
                       DBEdit10, DBEdit11, DBEdit12, DBEdit13, DBEdit14, DBEdit15, DBEdit16, DBEdit17};
    for (QWidget* w : camposGuardados) w->setEnabled(false);

    kit::ui::onExit(DBEdit16, this, &TF_Arquiteto::DBEdit16Exit);
    kit::ui::onExit(DBEdit13, this, &TF_Arquiteto::DBEdit13Exit);
}

TF_Arquiteto::~TF_Arquiteto()
{
    if (F_Arquiteto == this) F_Arquiteto = nullptr;
}

void TF_Arquiteto::FormShow()
{
    registro::ManutencaoCadastro::FormShow();
    ajustaMascara(QStringLiteral("1"));
}

void TF_Arquiteto::abrePesquisa() { kit::ui::runModal<TF_Pesqarq>(this, F_Pesqarq); }

void TF_Arquiteto::bt_pesquisaClick()
{
    registro::ManutencaoCadastro::bt_pesquisaClick();
    mascaraDaLinha();
}

void TF_Arquiteto::DBNavigator1Click()
{
    registro::ManutencaoCadastro::DBNavigator1Click();
    mascaraDaLinha();
}

void TF_Arquiteto::mascaraDaLinha()
{
    // A stored number is shown through the mask of its own kind, whatever
    // type was typed last.
    if (!Query1.active() || Query1.isEmpty() || Query1.isEditing()) return;
    ajustaMascara(Query1.fieldByName("TIPO").asString());
}

void TF_Arquiteto::ajustaMascara(const QString& tipo)
{
    QString mascara;
    if (tipo == QLatin1String("1")) mascara = kMascaraCPF;
    else if (tipo == QLatin1String("2")) mascara = kMascaraCNPJ;
    else return;
    // Setting the mask shows the field again: only on a change.
    if (mascara == mascara_) return;
    mascara_ = mascara;
    DBEdit13->setEditMask(mascara);
}

void TF_Arquiteto::DBEdit16Exit()
{
    // The type takes typing only while a row is being edited; holding the
    // focus in a field that takes none would keep the user from leaving it.
    if (!Query1.isEditing()) return;
    const QString tipo = DBEdit16->text();
    if (tipo != QLatin1String("1") && tipo != QLatin1String("2")) {
        kit::ui::prompts().message(kCodificacaoErrada);
        DBEdit16->setFocus(Qt::OtherFocusReason);
        return;
    }
    ajustaMascara(tipo);
}

void TF_Arquiteto::DBEdit13Exit() { ConfereDocumentoNaSaida(*DBEdit13, DBEdit16->text()); }

void TF_Arquiteto::FormKeyDown(QKeyEvent* e)
{
    if (focusWidget() == DBEdit13) DBEdit13KeyDown(e);
}

void TF_Arquiteto::DBEdit13KeyDown(QKeyEvent* e)
{
    // Enter is the window's own move to the next control, made once.
    if (e->key() != Qt::Key_Escape || !Query1.isEditing()) return;
    e->accept();
    // What is saved is what the field shows: an emptied number is stored
    // empty, whether the row is new or altered.
    Query1.fieldByName("CPF").clear();
    DBEdit13->setText({});
}

/*
 * Maintains supplier records one at a time on top of the shared registry window, adding what
 * depends on the person type: the tax number's mask, its caption and its checks. The button
 * handlers leave the database work to the base class or to Manutencao and then adjust the edit
 * mode and the timer. The timer refreshes the row shown; it stops when an insert or a change
 * begins and starts again after a successful save or cancel.
 */
#include "registries/U_Fornecedores.h"

#include "data/Ligacao.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "registries/Documentos.h"
#include "registries/U_Pesqfor.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

using kit::db::FieldType;

TF_Fornecedores* F_Fornecedores = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

// Rights positions of the window.
constexpr int kPosInclui = 7;
constexpr int kPosAltera = 13;
constexpr int kPosExclui = 19;
constexpr int kPosPesquisa = 25;

// The all-zero numbers stand for a number not known yet: no duplicate test.
const QString kCPFZerado = QStringLiteral("000.000.000-00");
const QString kCNPJZerado = QStringLiteral("00.000.000/0000-00");

registro::Desenho desenhoDaJanela()
{
    // The three positions tie insert, change and delete to the user's rights; the search right is
    // tested by the window itself in BitBtn1Click.
    registro::Desenho d = cadastro::comDireitos(registro::Desenho::ficha(), kPosInclui, kPosAltera, kPosExclui);
    d.guardaCampos = true;
    return d;
}

}  // namespace

TF_Fornecedores::TF_Fornecedores(QWidget* owner)
    : cadastro::Cadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade, "F_Fornecedores",
                         "Manutenção do Cadastro de Fornecedores",
                         {"select * from Fornecedores", "FORNECEDORES",
                          {"DTCAD", "TIPO", "INSCRICAO", "CGC", "RAZAO", "FANTAZIA", "ENDERECO", "BAIRRO", "CIDADE", "UF",
                           "CEP", "TELEFONE", "FAX", "CONTATO", "EMAIL", "SITE", "OBS"},
                          "GEN_FORNECEDORES_ID", {"RAZAO"}})
{
    data::somenteLeitura(IBTransaction1, {&Qy_Cli});
    Qy_Cli.setSql("select RAZAO from FORNECEDORES where CGC = :CGC");

    // In tab order: Enter moves from the type through the edits below it.
    DBEdit1 = campo("Código", "DBEdit1", "CODIGO");
    DBEdit2 = campo("Dt. Cadastro", "DBEdit2", "DTCAD");
    DBEdit18 = campo("Tipo", "DBEdit18", "TIPO");
    auto* tipos = kit::ui::named<QLabel>({}, Painel1, QStringLiteral("1=Física:  2=Jurídica:"));
    // The hint goes beside the type field: campo() has just added that row, so it is the last one,
    // rowCount() - 1. Adding another field before this line would put the hint on the wrong row.
    gradePainel()->addWidget(tipos, gradePainel()->rowCount() - 1, 2);
    DBEdit3 = campo("Insc. Estadual", "DBEdit3", "INSCRICAO");
    DBEdit4 = campo("CNPJ", "DBEdit4", "CGC", &Label4, "Label4");
    DBEdit5 = campo("Razão Social", "DBEdit5", "RAZAO");
    DBEdit6 = campo("Nome de Fantasia", "DBEdit6", "FANTAZIA");
    DBEdit7 = campo("Endereço", "DBEdit7", "ENDERECO");
    DBEdit8 = campo("Bairro", "DBEdit8", "BAIRRO");
    DBEdit9 = campo("Cidade", "DBEdit9", "CIDADE");
    DBEdit11 = campo("UF", "DBEdit11", "UF");
    DBEdit10 = campo("CEP", "DBEdit10", "CEP");
    DBEdit13 = campo("Telefone", "DBEdit13", "TELEFONE");
    DBEdit14 = campo("Fax", "DBEdit14", "FAX");
    DBEdit12 = campo("Contato", "DBEdit12", "CONTATO");
    DBEdit15 = campo("E-Mail", "DBEdit15", "EMAIL");
    DBEdit16 = campo("Site", "DBEdit16", "SITE");
    DBEdit17 = campo("Obs", "DBEdit17", "OBS");
    DBEdit2->setDateMask(true);
    // The field's own mask is the CNPJ's; the person type switches it.
    mascara_ = kMascaraCNPJ;
    DBEdit4->setEditMask(mascara_);

    ComboBox1 = kit::ui::named<QComboBox>("ComboBox1", Painel1);
    ComboBox1->addItems({"Granito", "Zevovor", "Silestone", "Outros"});
    ComboBox1->setCurrentIndex(-1);
    LabelFornecedorDe = adicionaCampo("Fornecedor de:", ComboBox1);
    ComboBox1->setVisible(false);
    LabelFornecedorDe->setVisible(false);

    DBEdit1->setEnabled(false);
    DBEdit2->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit18;
    guarda({DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10, DBEdit11, DBEdit12, DBEdit13,
            DBEdit14, DBEdit15, DBEdit16, DBEdit17});

    BitBtn1 = bt_pesquisa;
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setText("Pesquisa");
    bt_sair->setText("Sair");

    kit::ui::onExit(DBEdit18, this, &TF_Fornecedores::DBEdit18Exit);
    kit::ui::onExit(DBEdit4, this, &TF_Fornecedores::DBEdit4Exit);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    kit::ui::onTimeout(Timer1, this, &TF_Fornecedores::Timer1Timer);
    Timer1->start();
}

TF_Fornecedores::~TF_Fornecedores()
{
    Timer1->stop();
    if (F_Fornecedores == this) F_Fornecedores = nullptr;
}

// ---------------------------------------------------------------------------
// Show and close

void TF_Fornecedores::FormShow()
{
    cadastro::Cadastro::FormShow();
    focaBarra();
}

void TF_Fornecedores::FormClose()
{
    // Stopped before the base closes the window, so that no tick tries to refresh a query on its
    // way out.
    Timer1->stop();
    cadastro::Cadastro::FormClose();
}

// ---------------------------------------------------------------------------
// Buttons

void TF_Fornecedores::bt_incluiClick()
{
    // Tested before the combo box is touched, so a user without the right sees nothing change.
    if (!liberado(kPosInclui)) return;
    ComboBox1->setCurrentIndex(-1);
    cadastro::Cadastro::bt_incluiClick();
    // If the base call did not leave a row in edit, there is nothing to date and the timer is left
    // as it was.
    if (!Query1.isEditing()) return;
    Timer1->stop();
    Query1.fieldByName("DTCAD").setDate(kit::ui::today());
}

void TF_Fornecedores::bt_alterarClick()
{
    cadastro::Cadastro::bt_alterarClick();
    // The timer stops only once the row is really in edit; a refused change leaves the refresh
    // running.
    if (Query1.isEditing()) Timer1->stop();
}

void TF_Fornecedores::bt_excluirClick()
{
    if (!liberado(kPosExclui)) return;
    abreSeFechada();
    if (Manutencao(registro::TagExclui, Query1)) ModoEdicao.clear();
}

void TF_Fornecedores::bt_gravaClick()
{
    // An untouched tax-number field reads with a blank in every digit
    // position.
    if (DBEdit4->text().startsWith(QLatin1Char(' '))) {
        kit::ui::prompts().message(kObrigatorioCNPJ);
        return;
    }
    // A save that does not go through returns here with the mode and the timer untouched, so the
    // user can go on editing the same row.
    if (!Manutencao(registro::TagGrava, Query1)) return;
    ModoEdicao.clear();
    Timer1->start();
}

void TF_Fornecedores::bt_cancelaClick()
{
    if (Manutencao(registro::TagCancela, Query1)) Timer1->start();
}

void TF_Fornecedores::bt_pesquisaClick() { BitBtn1Click(); }

void TF_Fornecedores::BitBtn1Click()
{
    if (!liberado(kPosPesquisa)) return;
    cadastro::Cadastro::bt_pesquisaClick();
    // The caption is set from the row found: "CPF" for type "1" and "CNPJ" for anything else,
    // including no row at all. The call after it changes the mask only for a type of "1" or "2".
    const bool pessoa = Query1.active() && !Query1.isEmpty() && Query1.fieldByName("TIPO").asString() == QLatin1String("1");
    Label4->setText(pessoa ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
    ajustaDocumento(DBEdit18->text());
}

void TF_Fornecedores::abrePesquisa() { kit::ui::runModal<TF_Pesqfor>(this, F_Pesqfor); }

void TF_Fornecedores::DBNavigator1Click()
{
    cadastro::Cadastro::DBNavigator1Click();
    // Moving to another row can change the person type, so the mask and caption follow the type
    // now shown.
    ajustaDocumento(DBEdit18->text());
}

// ---------------------------------------------------------------------------
// Fields

void TF_Fornecedores::ajustaDocumento(const QString& tipo)
{
    // The caption changes only when MascaraDoTipo accepts the type, so mask and caption stay in
    // step.
    if (MascaraDoTipo(*DBEdit4, mascara_, tipo))
        Label4->setText(tipo == QLatin1String("1") ? QStringLiteral("CPF") : QStringLiteral("CNPJ"));
}

void TF_Fornecedores::DBEdit18Exit()
{
    const QString tipo = ConfereTipoNaSaida(*DBEdit18, Query1.isEditing());
    if (!tipo.isEmpty()) ajustaDocumento(tipo);
}

void TF_Fornecedores::duplicidade()
{
    const QString tipo = DBEdit18->text();
    const QString numero = DBEdit4->text();
    // The lookup needs a known type with a number other than that type's zeros: type "1" with
    // 000.000.000-00 is skipped, and so is any number under a type such as "3".
    const bool conhecido = (tipo == QLatin1String("1") && numero != kCPFZerado) ||
                           (tipo == QLatin1String("2") && numero != kCNPJZerado);
    if (!conhecido) return;
    Qy_Cli.close();
    Qy_Cli.setParam("CGC", numero);
    Qy_Cli.open();
    const bool achou = !Qy_Cli.eof();
    const QString razao = achou ? Qy_Cli.fieldByName("RAZAO").asString() : QString();
    Qy_Cli.close();
    if (!achou) return;
    // A warning only: the number may still be saved.
    kit::ui::prompts().message(kFornecedorCadastrado + razao);
    DBEdit4->setFocus(Qt::OtherFocusReason);
}

void TF_Fornecedores::DBEdit4Exit()
{
    // In mode "2" the lookup is skipped: it matches on the number alone, so a supplier already
    // stored would be reported as a duplicate of itself. The check of the number below runs in
    // either case.
    if (ModoEdicao != QLatin1String("2")) duplicidade();
    ConfereDocumentoNaSaida(*DBEdit4, DBEdit18->text(), kCNPJInvalido);
}

// ---------------------------------------------------------------------------
// Timer

void TF_Fornecedores::Timer1Timer()
{
    // A refresh during an edit could disturb the values being typed, so ticks are ignored until
    // the edit ends. A closed query has nothing to read again.
    if (!Query1.active() || Query1.isEditing()) return;
    try {
        Query1.refresh();
    } catch (...) {
        // One message, not one a second: the next save or cancel starts it
        // again.
        Timer1->stop();
        throw;
    }
}

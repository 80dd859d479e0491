/*
 * Runs the architect window, where one tax-number edit serves both CPF and CNPJ. The constructor
 * lays out the bound edits and hooks two exit checks. The person type picks the mask: from the
 * stored row after a search or a navigator click, from the typed text while a row is being edited.
 * mascara_ remembers the mask in force and has to match what DBEdit13 really carries, because
 * MascaraDoTipo skips the change when the two masks are equal.
 */
#include "registries/U_Arquiteto.h"

#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "registries/Documentos.h"
#include "registries/U_Pesqarq.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

TF_Arquiteto* F_Arquiteto = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

constexpr int kPosInclui = 45;
constexpr int kPosAltera = 46;
constexpr int kPosExclui = 47;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = cadastro::comDireitos(registro::Desenho::ficha(), kPosInclui, kPosAltera, kPosExclui);
    d.guardaCampos = true;
    return d;
}

}  // namespace

TF_Arquiteto::TF_Arquiteto(QWidget* owner)
    : cadastro::Cadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade, "F_Arquiteto",
                         "Manutenção do Cadastro de Arquitetos",
                         {"select * from Arquiteto", "ARQUITETO",
                          {"TIPO", "DESCRICAO", "ENDERECO", "BAIRRO", "CIDADE", "UF", "CEP", "TELEFONE", "CELULAR",
                           "CPF", "DTNAS", "EMAIL", "BANCO", "AGENCIA", "CONTA", "FAVORECIDO", "IE"},
                          "GEN_ARQUITETO_ID", {"DESCRICAO"}})
{
    // In tab order: from the type through the edits below it.
    DBEdit1 = campo("Código", "DBEdit1", "CODIGO");
    DBEdit16 = campo("Tipo", "DBEdit16", "TIPO");
    // The hint goes into the last row, which is the one campo has just added for TIPO. Adding
    // another field in between would put it beside the wrong edit.
    gradePainel()->addWidget(kit::ui::named<QLabel>({}, Painel1, QStringLiteral("1=Fisica - 2=Juridica")),
                             gradePainel()->rowCount() - 1, 2);
    DBEdit2 = campo("Nome", "DBEdit2", "DESCRICAO");
    DBEdit3 = campo("Endereço", "DBEdit3", "ENDERECO");
    DBEdit4 = campo("Bairro", "DBEdit4", "BAIRRO");
    DBEdit5 = campo("Cidade", "DBEdit5", "CIDADE");
    DBEdit6 = campo("UF", "DBEdit6", "UF");
    DBEdit15 = campo("CEP", "DBEdit15", "CEP");
    DBEdit7 = campo("Telefone", "DBEdit7", "TELEFONE");
    DBEdit8 = campo("Celular", "DBEdit8", "CELULAR");
    DBEdit13 = campo("CPF/CNPJ", "DBEdit13", "CPF");
    DBEdit14 = campo("Dt. Nascimento", "DBEdit14", "DTNAS");
    DBEdit9 = campo("E-Mail", "DBEdit9", "EMAIL");
    DBEdit10 = campo("Banco", "DBEdit10", "BANCO");
    DBEdit11 = campo("Agência", "DBEdit11", "AGENCIA");
    DBEdit12 = campo("Conta", "DBEdit12", "CONTA");
    DBEdit17 = campo("Favorecido", "DBEdit17", "FAVORECIDO");

    // Field and edit start out alike. With the CPF mask in both, type "1" changes nothing and type
    // "2" sets the CNPJ mask.
    mascara_ = kMascaraCPF;
    DBEdit13->setEditMask(mascara_);

    DBEdit1->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit16;
    // DBEdit1 is left out because it stays disabled even during an edit.
    guarda({DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10, DBEdit11, DBEdit12,
            DBEdit13, DBEdit14, DBEdit15, DBEdit16, DBEdit17});

    kit::ui::onExit(DBEdit16, this, &TF_Arquiteto::DBEdit16Exit);
    kit::ui::onExit(DBEdit13, this, &TF_Arquiteto::DBEdit13Exit);
}

TF_Arquiteto::~TF_Arquiteto()
{
    // Another instance may own the global pointer by now; only its own entry is reset.
    if (F_Arquiteto == this) F_Arquiteto = nullptr;
}

void TF_Arquiteto::FormShow()
{
    cadastro::Cadastro::FormShow();
    // Each show goes back to the CPF mask, even when the last row left the CNPJ one.
    ajustaMascara(QStringLiteral("1"));
}

void TF_Arquiteto::abrePesquisa() { kit::ui::runModal<TF_Pesqarq>(this, F_Pesqarq); }

void TF_Arquiteto::bt_pesquisaClick()
{
    // The base handler goes first, so that the mask is read from the row current after the search.
    cadastro::Cadastro::bt_pesquisaClick();
    mascaraDaLinha();
}

void TF_Arquiteto::DBNavigator1Click()
{
    cadastro::Cadastro::DBNavigator1Click();
    mascaraDaLinha();
}

void TF_Arquiteto::mascaraDaLinha()
{
    // A stored number is shown through the mask of its own kind, whatever
    // type was typed last.
    if (!Query1.active() || Query1.isEmpty() || Query1.isEditing()) return;
    // During an edit the check above returns early and the type field's exit decides the mask. A
    // stored type other than "1" or "2" keeps the mask in force.
    ajustaMascara(Query1.fieldByName("TIPO").asString());
}

void TF_Arquiteto::ajustaMascara(const QString& tipo) { MascaraDoTipo(*DBEdit13, mascara_, tipo); }

void TF_Arquiteto::DBEdit16Exit()
{
    // Empty stands for both a refused type and a window not editing; either way the mask stays.
    const QString tipo = ConfereTipoNaSaida(*DBEdit16, Query1.isEditing());
    if (!tipo.isEmpty()) ajustaMascara(tipo);
}

// The type is taken from the edit, so one typed but not yet saved already counts. The result can
// be dropped because the refusal box and the return of the focus happen inside the call.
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
    // Under a mask the separators may remain in the text; the exit check counts them as no number
    // and accepts the field.
    DBEdit13->setText({});
}

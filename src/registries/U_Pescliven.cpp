/*
 * Lets the user search for a client and hands the chosen code and name back to the window that
 * opened the dialog. The search itself comes from the base class; added here are a detail sheet
 * that takes the grid's place and a button leading to the client registry. Grid and sheet show the
 * same current row, so switching between them loads nothing. The result is delivered in
 * FormClose(), so a double-click on the grid has only to close the window.
 */
#include "registries/U_Pescliven.h"

#include "data/Sessao.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "registries/U_Clientes.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TF_Pescliven* F_Pescliven = nullptr;

namespace {

pesquisa::Desenho desenhoDaJanela()
{
    // Starts from the shared design for sales clients and replaces only its columns: seven with
    // captions first, then the rest by column name alone.
    pesquisa::Desenho d = pesquisa::desenhoDeClientesDeVendas();
    d.grade = {{"CLI_NUMERO", "CÓDIGO"},  {"CLI_NOME", "NOME"},         {"CLI_CIDADE", "CIDADE"},
               {"CLI_TELEFONE", "TELEFONE"}, {"CLI_CELULAR", "CELULAR"}, {"CLI_CONTATO", "CONTATO"},
               {"CLI_DATA_CADASTRO", "DATA"}};
    for (const char* c : {"CLI_TIPO",    "CLI_VENDEDOR",  "CLI_SITUACAO",   "CLI_CPF",     "CLI_RG",
                          "CLI_DATA_EXP", "CLI_COMPLEMENTO", "CLI_DATA_NASC", "CLI_LOCAL_NASC", "CLI_NACIONALIDADE",
                          "CLI_ENDERECO", "CLI_BAIRRO",    "CLI_UF",         "CLI_CEP",     "CLI_END_COB",
                          "CLI_CIDADE_COB", "CLI_BAIRRO_COB", "CLI_CEP_COB",  "CLI_UF_COB",  "CLI_FAX",
                          "CLI_EMAIL",   "CLI_REFERENCIA"})
        d.grade.emplace_back(QString::fromLatin1(c));
    return d;
}

// The opener's own plain edit of that name: not one of a window the opener
// holds open meanwhile (this dialog among them).
QLineEdit* campoDoChamador(QWidget* chamador, const char* nome)
{
    for (QLineEdit* e : chamador->findChildren<QLineEdit*>(QLatin1String(nome)))
        if (e->window() == chamador->window()) return e;
    // Null means the opener has no such edit, which FormClose() tests for each field.
    return nullptr;
}

// The detail sheet: captions and columns.
const std::pair<const char*, const char*> kFicha[] = {
    {"CODIGO", "CLI_NUMERO"},     {"NOME", "CLI_NOME"},         {"ENDEREÇO", "CLI_ENDERECO"},
    {"BAIRRO", "CLI_BAIRRO"},     {"CIDADE", "CLI_CIDADE"},     {"TELEFONE", "CLI_TELEFONE"},
    {"CELULAR", "CLI_CELULAR"},   {"CONTATO", "CLI_CONTATO"},   {"E-MAIL", "CLI_EMAIL"},
    {"LOCAL DE NASCIMENTO", "CLI_LOCAL_NASC"}, {"DATA NASC.", "CLI_DATA_NASC"}, {"CPF", "CLI_CPF"},
    {"RG", "CLI_RG"},
};

}  // namespace

TF_Pescliven::TF_Pescliven(QWidget* owner) : pesquisa::PesquisaCodigoNome(owner, desenhoDaJanela(), "CLI_NOME")
{
    setObjectName("F_Pescliven");
    // A second name for the base class's grid, not another grid.
    EvDBGrid3D1 = DBGrid1;

    // The base constructor has already laid the window out; the rearranging below counts on that
    // layout being a box layout.
    auto* root = qobject_cast<QBoxLayout*>(layout());
    // The text box and the buttons lie below the list.
    root->removeWidget(Label1);
    root->removeWidget(Edit1);
    auto* linhaPesquisa = new QHBoxLayout;
    linhaPesquisa->addWidget(Label1);
    linhaPesquisa->addWidget(Edit1, 1);
    root->addLayout(linhaPesquisa);
    auto* botoes = new QHBoxLayout;
    // BitBtn1 comes from the base class too, and is moved into the new row beside the two buttons
    // made here.
    root->removeWidget(BitBtn1);
    BitBtn3 = kit::ui::named<QPushButton>("BitBtn3", this, QStringLiteral("Cadastro de Clientes"));
    BitBtn2 = kit::ui::named<QPushButton>("BitBtn2", this, QStringLiteral("Ficha Detalhada"));
    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn2}) {
        // In a dialog, Qt lets Enter press an auto-default button; with this off, Enter in the
        // text box triggers none of the three.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    root->addLayout(botoes);

    // The detail sheet lies over the grid while it is shown.
    Panel1 = kit::ui::named<QFrame>("Panel1", this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setAutoFillBackground(true);
    auto* g = new QGridLayout(Panel1);
    int linha = 0;
    // The row number also gives the name, so row 0 is DBEdit1 and row 12 is DBEdit13. Each edit is
    // bound to the grid's data source and follows its current row.
    for (const auto& [rotulo, coluna] : kFicha) {
        auto* e = kit::ui::bound<kit::ui::DBEdit>(QStringLiteral("DBEdit%1").arg(linha + 1), DataSource1,
                                                  QString::fromLatin1(coluna), Panel1);
        e->setReadOnly(true);
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), Panel1), linha, 0);
        g->addWidget(e, linha, 1);
        ficha.push_back(e);
        ++linha;
    }
    // Index 10 is the birth date, the eleventh entry of `kFicha`; reordering that table means
    // changing this number.
    ficha[10]->setDateMask(true);
    SpeedButton1 = kit::ui::named<QToolButton>("SpeedButton1", Panel1);
    SpeedButton1->setText("Sair");
    g->addWidget(SpeedButton1, linha, 1, Qt::AlignRight);
    // Placed right after the grid and with stretch, so the sheet fills the space when the grid is
    // hidden.
    root->insertWidget(root->indexOf(EvDBGrid3D1) + 1, Panel1, 1);
    Panel1->setVisible(false);
    // A QFrame has no double-click signal, so eventFilter() catches the event instead.
    Panel1->installEventFilter(this);

    using kit::ui::onClick;
    onClick(BitBtn2, this, &TF_Pescliven::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Pescliven::BitBtn3Click);
    onClick(SpeedButton1, this, &TF_Pescliven::SpeedButton1Click);
    EvDBGrid3D1->onDblClick = [this] { EvDBGrid3D1DblClick(); };
}

TF_Pescliven::~TF_Pescliven()
{
    if (F_Pescliven == this) F_Pescliven = nullptr;
}

void TF_Pescliven::FormShow()
{
    // The dialog may have been closed with the sheet open, so each showing starts again from the
    // list.
    Panel1->setVisible(false);
    EvDBGrid3D1->setVisible(true);
    pesquisa::PesquisaCodigoNome::FormShow();
    const bool tela800 = data::sessao().resolucao800;
    if (tela800) placeAt(0, 0);
    else placeAt(108, 122);
}

// Closing is enough to choose: FormClose() sends back the client under the cursor.
void TF_Pescliven::EvDBGrid3D1DblClick() { close(); }

void TF_Pescliven::BitBtn2Click()
{
    EvDBGrid3D1->setVisible(false);
    Panel1->setVisible(true);
}

void TF_Pescliven::SpeedButton1Click()
{
    Panel1->setVisible(false);
    EvDBGrid3D1->setVisible(true);
}

void TF_Pescliven::Panel1DblClick() { SpeedButton1Click(); }

bool TF_Pescliven::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Panel1 && e->type() == QEvent::MouseButtonDblClick) {
        kit::ui::guard([this] { Panel1DblClick(); }, this);
        // The double-click ends here; other events go on to the base class, which may have filters
        // of its own.
        return true;
    }
    return pesquisa::PesquisaCodigoNome::eventFilter(watched, e);
}

void TF_Pescliven::BitBtn3Click()
{
    // The list is not read again: a client just added shows from the next
    // change of the text on.
    abreCadastroDeClientes(this);
}

void TF_Pescliven::FormClose()
{
    // Whatever closed the dialog, the client under the cursor goes back to
    // the window that opened it; an empty list gives code "0" and no name.
    const QString codigo = codigoEscolhido();
    // Code and name are both taken before the query is closed at the end.
    const QString nome = nomeEscolhido();
    // Without an owner there is nowhere to deliver the choice, and only the query is closed.
    if (QWidget* chamador = owner()) {
        // The quote window of products and services and the delivery window
        // both offer these two plain edits.
        QLineEdit* Edit5 = campoDoChamador(chamador, "Edit5");
        QLineEdit* Edit2 = campoDoChamador(chamador, "Edit2");
        if (Edit5) Edit5->setText(codigo);
        if (Edit2) {
            Edit2->setText(nome);
            // Enabled before it is given the focus, because Qt does not focus a disabled widget.
            Edit2->setEnabled(true);
            Edit2->setFocus(Qt::OtherFocusReason);
        }
    }
    Query1.close();
}

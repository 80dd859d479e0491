/*
 * Lists quotes and orders of products by turning the radio buttons, the loss mark and the search
 * boxes into SQL conditions. Each handler asks tipo() for the current choice, picks the conditions
 * for it and passes them to lista with the parameters they name. A new search replaces the one
 * before; only the seller and architect boxes also take in the period, when comPeriodo says it is
 * complete. Choosing a type looks at the user's rights as well, and shows either everyone's
 * documents or the user's own. The constructor puts the window together from the pieces of the
 * base class.
 */
#include "orders/U_Consped.h"

#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"
#include "orders/FiltrosPesquisa.h"
#include "orders/PaineisManutencao.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TF_Consped* F_Consped = nullptr;

namespace {

// The pieces the filters join.
const QString P = QStringLiteral("ID IS NULL");
// TIPO '1' is a quote and '2' an order. These pieces are joined as they stand, so one with a
// placeholder needs a parameter of the same name in the map given to lista: D1 needs DE, S needs
// VENDEDOR.
const QString T1 = QStringLiteral("TIPO = '1'");
const QString T2 = QStringLiteral("TIPO = '2'");
const QString D1 = QStringLiteral("DATA >= :DE");
const QString D2 = QStringLiteral("DATA <= :ATE");
const QString S = QStringLiteral("VENDEDOR = :VENDEDOR");
const QString A = QStringLiteral("ARQUITETO = :ARQUITETO");
// Tests the same column as S under another parameter: S takes the seller picked in the box, U the
// user of the session.
const QString U = QStringLiteral("VENDEDOR = :USUARIO");
// Delivery is told by two columns: the text and date searches test FINAL, the type choice tests
// ROMANEIO. A change to what counts as delivered has to look at both pairs.
const QString AEntregarFinal = QStringLiteral("FINAL IS NULL");
const QString EntreguesFinal = QStringLiteral("FINAL = '1'");
const QString AEntregarRomaneio = QStringLiteral("ROMANEIO IS NULL");
const QString EntreguesRomaneio = QStringLiteral("ROMANEIO = '1'");
// 65535 is 00FFFF in hexadecimal; read as blue, green, red it gives no blue and full green and
// red, which is yellow.
const QColor kAmarelo = kit::ui::colorFromBgr(65535);

}  // namespace

// The order of the steps matters: the control pointers are null until the montar function that
// creates them has run, so each is placed in a layout only after that. ligaHandlers comes near the
// end, when the controls it wires exist.
TF_Consped::TF_Consped(QWidget* owner) : orders::PesquisaDocumentos(owner, "F_Consped", sales::TipoDocumento::Produtos)
{
    auto* root = new QVBoxLayout(this);

    // The type selector and its two marks.
    auto* tipos = new QHBoxLayout;
    root->addLayout(tipos);
    // The handler is given as a pointer to the base's virtual method, so a click still lands in
    // this class's TipoClick. The first button starts chosen, which agrees with the fallback of
    // tipo().
    for (QRadioButton* r : montaEscolhas(this,
                                         {{&RadioButton6, "RadioButton6", "Orçamento"},
                                          {&RadioButton7, "RadioButton7", "Pedidos"},
                                          {&RadioButton8, "RadioButton8", "Todos"},
                                          {&RadioButton9, "RadioButton9", "A Entregar"},
                                          {&RadioButton10, "RadioButton10", "Entregues"}},
                                         &PesquisaDocumentos::TipoClick))
        tipos->addWidget(r);
    montaMarcas(this, "Prejuízo");
    tipos->addWidget(CheckBox1);
    tipos->addWidget(CheckBox2);
    montaBotoesManutencao(this);
    // Without a focus policy, pressing these two buttons leaves the keyboard focus where it was.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    BitBtn2->setFocusPolicy(Qt::NoFocus);
    tipos->addStretch(1);
    tipos->addWidget(SpeedButton1);
    tipos->addWidget(BitBtn2);

    // The search kinds and their boxes.
    QGridLayout* topo = montaBuscas(root, {{&RadioButton1, "RadioButton1", "Cliente"},
                                           {&RadioButton2, "RadioButton2", "Número"},
                                           {&RadioButton3, "RadioButton3", "Data"},
                                           {&RadioButton4, "RadioButton4", "N. Origem"},
                                           {&RadioButton11, "RadioButton11", "Contrato"},
                                           {&RadioButton5, "RadioButton5", "P/Obra"}});
    // Matches the search kind chosen at the start, so BuscaClick has one to go back to if the
    // first click is refused.
    buscaAtual_ = RadioButton1;
    montaNomes(this);
    topo->addWidget(new QLabel("Funcionário:", this), 1, 4);
    topo->addWidget(DBLookupComboBox1, 2, 4);
    topo->addWidget(new QLabel("Arquiteto:", this), 1, 5);
    topo->addWidget(DBLookupComboBox2, 2, 5);
    montaRetornar(topo, 6);
    topo->setColumnStretch(0, 1);
    // Key releases in the seller box are caught through eventFilter, because they filter a little
    // differently from a click.
    DBLookupComboBox1->installEventFilter(this);

    // Details of the document under the cursor.
    auto* detalhes = new QWidget(this);
    detalhes->setObjectName("Detalhes");
    auto* dl = new QGridLayout(detalhes);
    dl->setContentsMargins(0, 0, 0, 0);
    montaDetalhes(detalhes);
    const char* titulos[] = {"Cliente:", "Fone:", "Celular:", "Arquiteto:", "Fone:", "Celular:"};
    QLabel* labels[] = {LabelCliente,   LabelFoneCliente,   LabelCelularCliente,
                        LabelArquiteto, LabelFoneArquiteto, LabelCelularArquiteto};
    // Three pairs a row, title and value side by side: i = 4 falls in row 1, with its title in
    // column 2 and its value in column 3. The two arrays must keep the same order.
    for (int i = 0; i < 6; ++i) {
        dl->addWidget(new QLabel(titulos[i], detalhes), i / 3, (i % 3) * 2);
        dl->addWidget(labels[i], i / 3, (i % 3) * 2 + 1);
    }
    dl->addWidget(LabelMarketing, 2, 0);
    dl->addWidget(LabelColocador, 2, 1, 1, 5);
    dl->setColumnStretch(1, 1);
    root->addWidget(detalhes);

    std::vector<kit::ui::GridColumn> itens{centrada("OS", "OE", 30, true),
                                           {"COD_PRODUTO", "CÓDIGO", 62},
                                           {"DESCRICAO", "DESCRIÇÃO", 383},
                                           {"QTDE", "QTDE", 46},
                                           {"COMPRIMENTO", "COMP.", 62},
                                           {"LARGURA", "LARG.", 63},
                                           {"QTDE_M2", "M2", 49},
                                           {"TOTAL_VISTA", "VALOR", 82}};
    // Changes the columns in place, so it must run before montaGrades, which takes its own copy.
    pintaItens(itens);
    montaGrades(root,
                {centrada("OP", "PER", 40, true),
                 {"CODIGO", "NÚMERO", 70},
                 {"ORC_ORIGEM", "N. ORIGEM", 80},
                 {"NOMCLI", "CLIENTE", 292},
                 {"VALOR", "VALOR", 95},
                 {"VENDEDOR", "VENDEDOR", 107},
                 centrada("DATA", "DATA", 84, false),
                 centrada("CONTRATO", "CONTRATO", 80, true),
                 {"OBRA", "OBRA", 200},
                 {"OBS", "OBS.", 200},
                 {"ARQUITETO", "ARQUITETO", 200},
                 {"TIPO_ATEND", "TIPO ATEND.", 100},
                 {"ENTREGA", "ENTREGA", 90},
                 {"DESCONTO", "DESCONTO", 90},
                 {"MAODEOBRA", "MÃO DE OBRA", 100},
                 {"COMISSAO_ARQ", "COMISSÃO ARQ.", 110},
                 {"COMISSAO_VEN", "COMISSÃO VEND.", 115},
                 {"DATA_PGTO", "DATA PGTO", 90},
                 {"", "", 20}},
                itens);
    // An order without a delivery note stands out in yellow.
    DBGrid1->setRowMark(
        [](kit::db::Query& q, int linha) {
            // The values are read for the row asked about, not for the cursor's row. TIPO "2" with
            // ROMANEIO null or empty is marked; a quote never is, nor is any row while the list
            // lacks one of the two fields.
            kit::db::Field* tipo = q.findField("TIPO");
            kit::db::Field* romaneio = q.findField("ROMANEIO");
            if (!tipo || !romaneio) return false;
            const QVariant r = q.valueAt(linha, romaneio->index());
            return q.valueAt(linha, tipo->index()).toString() == QLatin1String("2") &&
                   (r.isNull() || r.toString().isEmpty());
        },
        9, kAmarelo);
    // An item already in a delivery order stands out in yellow.
    DBGrid2->setRowMark(
        [](kit::db::Query& q, int linha) {
            kit::db::Field* os = q.findField("OS");
            if (!os) return false;
            const QVariant v = q.valueAt(linha, os->index());
            return !v.isNull() && !v.toString().isEmpty();
        },
        7, kAmarelo);
    // Must follow montaGrades, which creates the DBGrid2 used here as the place to insert before.
    montaManutencao(root, DBGrid2);
    montaCarga(root);

    // The entry starts hidden; TipoClick decides when it shows.
    AlterarPedido1 = montaAcoes(false, "Alterar Pedido", "AlterarPedido1");
    kit::ui::onClick(AlterarPedido1, this, &TF_Consped::AlterarPedido1Click);
    ligaHandlers();
    resize(1000, 680);
}

TF_Consped::~TF_Consped()
{
    if (F_Consped == this) F_Consped = nullptr;
}

// Acts on a key release in the seller box only while the box is enabled, and still passes the
// event on to the base form.
bool TF_Consped::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == DBLookupComboBox1 && e->type() == QEvent::KeyRelease && DBLookupComboBox1->isEnabled())
        kit::ui::guard([this] { DBLookupComboBox1KeyUp(); }, this);
    return kit::ui::Form::eventFilter(watched, e);
}

// RadioButton6 is not tested: when none of the other four is checked, the choice is a quote.
TF_Consped::Tipo TF_Consped::tipo() const
{
    if (RadioButton7->isChecked()) return Tipo::Pedidos;
    if (RadioButton8->isChecked()) return Tipo::Todos;
    if (RadioButton9->isChecked()) return Tipo::AEntregar;
    if (RadioButton10->isChecked()) return Tipo::Entregues;
    return Tipo::Orcamento;
}

QString TF_Consped::valor() const { return valorMarcado(); }

// Differs from valor() when the mark is off: valor() then asks for "VALOR > 0", this one for
// nothing, so a user's own list keeps documents of any value. The empty string takes a place among
// the conditions, and lista has to pass over it.
QString TF_Consped::valorPrejuizo() const
{
    return CheckBox1->isChecked() ? QStringLiteral("VALOR <= 0") : QString();
}

void TF_Consped::porTexto(const QString& alvo, const QString& texto, bool numero)
{
    const QVariantMap n = orders::contendo(kit::text::upper(texto));
    const QString m = alvo + " LIKE :N";
    switch (tipo()) {
    case Tipo::Orcamento: lista({T1, valor(), P, m}, {}, n, false); break;
    case Tipo::Pedidos: lista({T2, valor(), P, m}, {}, n, false); break;
    // "Todos" by number looks among every document, whatever its kind.
    case Tipo::Todos: lista({valor(), numero ? QString() : P, m}, {}, n, false); break;
    // The two delivery choices use neither the value condition nor the ID one, so the loss mark
    // has no effect on a text search here.
    case Tipo::AEntregar: lista({T2, AEntregarFinal, m}, {}, n, false); break;
    case Tipo::Entregues: lista({T2, EntreguesFinal, m}, {}, n, false); break;
    }
}

// One box serves two searches: the site when "P/Obra" is chosen, the client's name otherwise.
void TF_Consped::Edit1Change()
{
    porTexto(RadioButton5->isChecked() ? QStringLiteral("UPPER(OBRA)") : QStringLiteral("UPPER(NOMCLI)"),
             Edit1->text(), false);
}

void TF_Consped::Edit2Change()
{
    // Numbers are matched as the digits they are written with.
    QString alvo = QStringLiteral("CAST(CODIGO AS VARCHAR(11))");
    // The origin is compared as text, without a cast; the document and contract numbers are cast
    // so that LIKE can work on them.
    if (RadioButton4->isChecked()) alvo = QStringLiteral("UPPER(ORC_ORIGEM)");
    else if (RadioButton11->isChecked()) alvo = QStringLiteral("CAST(CONTRATO AS VARCHAR(11))");
    porTexto(alvo, Edit2->text(), true);
}

// True only with the date search chosen and both dates filled; with one date missing, the seller
// and architect boxes search without a period.
bool TF_Consped::comPeriodo() const
{
    return RadioButton3->isChecked() && !MaskEdit1->isEmpty() && !MaskEdit2->isEmpty();
}

// periodo fills DE and ATE in the map; when it returns false the list on the screen stays as it
// was.
void TF_Consped::MaskEdit2Exit()
{
    QVariantMap p;
    if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
    switch (tipo()) {
    case Tipo::Orcamento: lista({D1, D2, T1, valor(), P}, "DATA", p, false); break;
    case Tipo::Pedidos: lista({D1, D2, T2, valor(), P}, "DATA", p, false); break;
    case Tipo::Todos: lista({D1, D2, valor(), P}, "DATA", p, false); break;
    case Tipo::AEntregar: lista({D1, D2, T2, AEntregarFinal, P}, "DATA", p, false); break;
    case Tipo::Entregues: lista({D1, D2, T2, EntreguesFinal, P}, "DATA", p, false); break;
    }
}

void TF_Consped::TipoClick()
{
    // The lists below do not filter by seller, so the box goes back to its first entry and does
    // not show a name that no longer applies.
    DBLookupComboBox1->setCurrentIndex(0);
    const Tipo t = tipo();
    // Changing an order is offered to a master user only, and only while "Pedidos" is chosen.
    AlterarPedido1->setVisible(t == Tipo::Pedidos && data::sessao().usuario.master);
    // A type chosen opens on its newest page, as the window does: the older
    // documents are read when the user reaches the top.
    if (todosDocumentos()) {
        switch (t) {
        case Tipo::Orcamento: lista({T1, valor(), P}, "CODIGO", {}, true, true); break;
        case Tipo::Pedidos: lista({T2, valor(), P}, "CODIGO", {}, true, true); break;
        case Tipo::Todos: lista({valor(), P}, "CODIGO", {}, true, true); break;
        case Tipo::AEntregar: lista({T2, valor(), AEntregarRomaneio, P}, "CODIGO", {}, true, true); break;
        case Tipo::Entregues: lista({T2, valor(), EntreguesRomaneio, P}, "CODIGO", {}, true, true); break;
        }
        return;
    }
    // Without the right to everyone's documents, each list carries U and is held to the session's
    // user. The quotes are the one case here that asks for no order and no newest page.
    const QVariantMap u{{"USUARIO", data::sessao().usuario.nome}};
    switch (t) {
    case Tipo::Orcamento: lista({T1, U, valorPrejuizo(), P}, {}, u, true); break;
    case Tipo::Pedidos: lista({T2, U, valorPrejuizo(), P}, "CODIGO", u, true, true); break;
    case Tipo::Todos: lista({U, valorPrejuizo(), P}, "CODIGO", u, true, true); break;
    case Tipo::AEntregar: lista({T2, U, valorPrejuizo(), AEntregarRomaneio, P}, "CODIGO", u, true, true); break;
    case Tipo::Entregues: lista({T2, U, valorPrejuizo(), EntreguesRomaneio, P}, "CODIGO", u, true, true); break;
    }
}

// Enables the boxes that fit the search kind, or refuses a contract search unless "Pedidos" is
// chosen.
void TF_Consped::BuscaClick()
{
    if (RadioButton11->isChecked() && !RadioButton7->isChecked()) {
        // A contract belongs to an order only.
        kit::ui::prompts().message("Não se trata de pedido");
        // buscaAtual_ has not been changed yet, so it still names the last kind accepted, and the
        // buttons agree again with the boxes enabled.
        if (buscaAtual_) buscaAtual_->setChecked(true);
        return;
    }
    buscaAtual_ = qobject_cast<QRadioButton*>(RadioButton1->group()->checkedButton());
    // Exactly one group is enabled for a kind: client and site share Edit1, the three numbers
    // share Edit2, and the date uses the two masked boxes.
    const bool texto = RadioButton1->isChecked() || RadioButton5->isChecked();
    const bool numero = RadioButton2->isChecked() || RadioButton4->isChecked() || RadioButton11->isChecked();
    const bool data = RadioButton3->isChecked();
    habilitaBusca(texto, numero, data);
}

void TF_Consped::CheckBox1Click()
{
    DBLookupComboBox1->setCurrentIndex(0);
    if (!CheckBox1->isChecked()) {
        RadioButton6->setChecked(true);
        // In Qt, checking a button from code emits no clicked signal, so TipoClick is called
        // directly.
        TipoClick();
        return;
    }
    RadioButton8->setChecked(true);
    TipoClick();
    if (todosDocumentos()) lista({valor(), P}, "CODIGO", {}, true, true);
    else lista({U, valor(), P}, "CODIGO", {{"USUARIO", data::sessao().usuario.nome}}, true, true);
}

// Lists the documents of the seller in the box, within the period when there is one. `tecla` tells
// a key release from a click and counts in one case only: a delivery choice with the loss mark on
// and no period.
void TF_Consped::porVendedor(bool tecla)
{
    QVariantMap p{{"VENDEDOR", DBLookupComboBox1->currentText()}};
    const Tipo t = tipo();
    if (comPeriodo()) {
        // The map already holds VENDEDOR; periodo has to add the dates to it, since the conditions
        // below need all three.
        if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
        switch (t) {
        case Tipo::Orcamento: lista({D1, D2, T1, valor(), S, P}, "DATA", p, false); break;
        case Tipo::Todos: lista({D1, D2, valor(), S, P}, "DATA", p, false); break;
        // "Pedidos" and both delivery choices meet here: the seller's orders of the period,
        // delivered or not.
        default: lista({D1, D2, T2, valor(), S, P}, "DATA", p, false); break;
        }
        return;
    }
    switch (t) {
    case Tipo::Orcamento: lista({T1, valor(), S, P}, "DATA", p, false); break;
    case Tipo::Pedidos: lista({T2, valor(), S, P}, "DATA", p, false); break;
    case Tipo::Todos: lista({valor(), S, P}, "DATA", p, false); break;
    case Tipo::AEntregar:
    case Tipo::Entregues:
        // With the mark ticked, a click lists the seller's losses of both types, while a key
        // release keeps to orders. With it clear, both give orders with VALOR > 0.
        if (CheckBox1->isChecked() && !tecla) lista({valor(), S, P}, "DATA", p, false);
        else lista({T2, valor(), S, P}, "DATA", p, false);
        break;
    }
}

void TF_Consped::DBLookupComboBox1Click() { porVendedor(false); }
void TF_Consped::DBLookupComboBox1KeyUp() { porVendedor(true); }

// Follows the pattern of porVendedor for the architect, but makes no difference between a click
// and a key.
void TF_Consped::DBLookupComboBox2Click()
{
    QVariantMap p{{"ARQUITETO", DBLookupComboBox2->currentText()}};
    const Tipo t = tipo();
    if (comPeriodo()) {
        if (!orders::periodo(MaskEdit1, MaskEdit2, p)) return;
        switch (t) {
        case Tipo::Orcamento: lista({D1, D2, T1, valor(), A, P}, "DATA", p, false); break;
        case Tipo::Todos: lista({D1, D2, valor(), A, P}, "DATA", p, false); break;
        default: lista({D1, D2, T2, valor(), A, P}, "DATA", p, false); break;
        }
        return;
    }
    switch (t) {
    case Tipo::Orcamento: lista({T1, valor(), A, P}, "DATA", p, false); break;
    case Tipo::Pedidos: lista({T2, valor(), A, P}, "DATA", p, false); break;
    case Tipo::Todos: lista({valor(), A, P}, "DATA", p, false); break;
    // For the two delivery choices the value condition is fixed, so the loss mark does not count
    // here, although it does in the search with a period above.
    default: lista({T2, QStringLiteral("VALOR > 0"), A, P}, "DATA", p, false); break;
    }
}

void TF_Consped::AlterarPedido1Click() { Manutencao->abreSubstituicao(); }

// Both lists are bounded by D1 and D2, so the caller's map must hold DE and ATE. The type choice
// is not looked at: quotes and orders come together, by number.
void TF_Consped::listaSemMarcados(const QVariantMap& p)
{
    if (CheckBox1->isChecked()) lista({D1, D2, "VALOR <= 0", "OP <> 'X'", P}, "CODIGO", p, false);
    else lista({D1, D2, "OP IS NULL", P}, "CODIGO", p, false);
}

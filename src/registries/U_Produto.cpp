/*
 * Maintains products and services by kind. Marking one of the four kind buttons reopens Query1 on
 * the rows with that LINHA, and the controls that are not bound to a column, the cost and the
 * picture are then loaded from the current row. Include, alter, delete, save and cancel go through
 * the base window, and aoConfirmarGravacao copies the unbound controls into the row. The price
 * calculation works only on an open edit, either forwards from the cost base to VL_VENDA or
 * backwards from a target price to the margin. ModoEdicao and FimEdicao tell the handlers where an
 * edit stands.
 */
#include "registries/U_Produto.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/image/Jpeg.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "registries/U_Pesqpro.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

using kit::db::FieldType;
using kit::ui::DBEdit;
using kit::ui::NumericEdit;

TF_Produto* F_Produto = nullptr;

namespace produto {
QString ModoEdicao;
// Set to "1" once a save or a cancel has ended the edit, and emptied when an include or alteration
// starts; the exit checks on description and unit stay silent while it is set.
QString FimEdicao;

// Tells whether a row of MOVIMENTO1 refers to the product. One row is enough for the answer, so
// the query asks for the first alone; with no row it is at its end at once and the result is
// false. It runs inside the caller's transaction, so it sees the items as that transaction does.
bool temItemDeVenda(kit::db::Transaction& t, qint64 codigo)
{
    kit::db::Query q(t.database(), &t);
    q.setReadOnly(true);
    q.setSql("select first 1 COD_PRODUTO from MOVIMENTO1 where COD_PRODUTO = :COD_PRODUTO");
    // The items hold the code as text.
    q.setParam("COD_PRODUTO", QString::number(codigo));
    q.open();
    return !q.eof();
}
}  // namespace produto

namespace {

constexpr int kPosInclui = 37;
constexpr int kPosAltera = 38;
constexpr int kPosExclui = 39;

const QString kRotuloCusto = QStringLiteral("Custo Unitário do Produto..........................................................:");
const QString kRotuloColocacao = QStringLiteral("Custo de Colocação.....................................:");
const QString kRotuloPerdas = QStringLiteral("Perdas (%)");
const QString kRotuloAjudante = QStringLiteral("Custo-Ajudante:");
const QString kFormatoCotacao = QStringLiteral("########,0.00");
const QString kFormatoConvertido = QStringLiteral("############,0.00");

// The key a lookup box holds: the item chosen, or the value loaded from a
// row when the list no longer has it (so that saving keeps it).
const char* const kChave = "chave";

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::ficha();
    d.posInclui = kPosInclui;
    d.posAltera = kPosAltera;
    d.posExclui = kPosExclui;
    // The window has its own navigation bar beside the kind buttons.
    d.comNavegador = false;
    // After a delete the next row of the kind shows; after a cancel the
    // kind is chosen again.
    d.fechaAoExcluir = false;
    d.fechaAoCancelar = false;
    return d;
}

// A number typed into an edit; what does not read as one counts as 0.
double numero(const QLineEdit* e) { return kit::text::parseNumber(e->text()); }

// The choice in the list wins over the stored key. A row with MARCA "ABC" that is no longer in the
// list leaves the index at -1, and "ABC" comes back from the property; a later choice in the list
// replaces it without touching the property.
QString chaveDaCaixa(const QComboBox* c)
{
    if (c->currentIndex() >= 0) return c->currentText();
    return c->property(kChave).toString();
}

// findText gives -1 for a value missing from the list, which shows no choice while the property
// still holds the value. An empty value goes straight to -1, so that it cannot match an empty
// item.
void carregaCaixa(QComboBox* c, const QString& valor)
{
    c->setProperty(kChave, valor);
    c->setCurrentIndex(valor.isEmpty() ? -1 : c->findText(valor));
}

// Closing before opening makes the query run again, so each showing of the window lists the rows
// afresh. The box ends with no choice and no stored key, and gets them again only through
// carregaCaixa.
void preencheLista(QComboBox* c, kit::db::Query& q, const QString& coluna)
{
    c->clear();
    q.close();
    q.open();
    for (q.first(); !q.eof(); q.next()) c->addItem(q.fieldByName(coluna).asString());
    q.first();
    c->setCurrentIndex(-1);
    c->setProperty(kChave, QString());
}

NumericEdit* campoNumerico(const char* nome, QWidget* parent)
{
    auto* e = kit::ui::named<NumericEdit>(nome, parent);
    e->setDecimals(2);
    return e;
}

}  // namespace

TF_Produto::TF_Produto(QWidget* owner) : registro::ManutencaoCadastro(owner, desenhoDaJanela(), produto::ModoEdicao)
{
    setObjectName("F_Produto");
    setCaption("Manutenção do Cadastro de Produtos e Serviços");

    // A starting text only: escolheTipo replaces it with a select limited to one kind.
    Query1.setSql("select * from Produtos");
    // The picture and the notes are kept by other windows: the statements
    // below leave them as they are.
    static const char* const colunas[] = {
        "GRUPO",          "GRUPO_FOR",      "C_FABRICANTE",  "DTCAD",      "DESCRICAO", "MARCA",      "UN",
        "SALDO",          "SALDO_M2",       "SALDO_MINIMO",  "SALDO_CONTABIL", "COMISSAO", "COMISSAO1", "GANHO",
        "GANHO_LIQ",      "CUSTO",          "CUSTO_FIXO",    "CUSTO_PRODUCAO", "CUSTO_INSUMOS", "IPI", "AD_DESCONTO",
        "ICMS_C",         "ICMS_D",         "FRETE",         "POLIMENTO",  "PERDA",     "OUTROS",     "VL_VENDA",
        "DIF_PRECO",      "VL_PRAZO",       "LINHA",         "LINHA_PRODUCAO", "APLICACAO", "FORNECEDOR", "LOCAL_ESTOQUE",
        "DESCONTO",       "DESCONTO_MEDIO", "RESTEC",        "ORIGEM",     "CODIGO_PC", "DESCRI_PC",  "PESO",
        "QTDE_ENTRADA",   "EAN",            "NCM",           "CFOP",       "EANTRIB",   "ICMS_ORIG",  "ICMS_CST",
        "ICMS_MODBC",     "PIS_CST",        "COFINS_CST",    "PICMS",      "PPIS",      "PCOFINS",    "PPISST",
        "PCOFINSST",      "UNM2",           "PREV15",        "PREV30",     "PREV60",    "PREV90",     "SALPREV",
        "PR_VENDA1",      "PR_VENDA2",      "PR_VENDA3",     "PR_VENDA4"};
    // An alteration writes back only what the window shows or works out,
    // and of that only what changed in the edit: stock, prices and the
    // other columns kept by other windows may have changed at another
    // workstation since the row was read.
    static const char* const alteradas[] = {
        "GRUPO",     "C_FABRICANTE", "DTCAD",      "DESCRICAO",      "MARCA",          "UN",        "SALDO_M2",
        "SALDO_MINIMO", "COMISSAO1", "GANHO",      "GANHO_LIQ",      "CUSTO",          "CUSTO_FIXO", "CUSTO_PRODUCAO",
        "CUSTO_INSUMOS", "IPI",      "AD_DESCONTO", "ICMS_D",        "FRETE",          "POLIMENTO", "PERDA",
        "VL_VENDA",  "LINHA",        "FORNECEDOR", "LOCAL_ESTOQUE",  "ORIGEM",         "PESO",      "EAN",
        "NCM",       "UNM2"};
    // A column that this window starts to edit has to be in both lists: in the first to be part of
    // the statements, in the second to be written by an alteration. The ones set in
    // aoConfirmarGravacao, such as CUSTO and ORIGEM, are in both.
    kit::db::TableStatements tabela;
    tabela.table = "PRODUTOS";
    for (const char* c : colunas) tabela.columns << c;
    for (const char* c : alteradas) tabela.alterable << c;
    Query1.setTableStatements(tabela);
    Query1.setGeneratorField("CODIGO", "GEN_PRODUTOS_ID");

    auto consulta = [this](kit::db::Query& q, const QString& sql) {
        q.setDatabase(&DM->IBDatabase1);
        q.setTransaction(&IBTransaction1);
        q.setReadOnly(true);
        q.setSql(sql);
    };
    consulta(QRGrupo, "Select * from Grupos order By Descricao");
    consulta(QRMarcas, "Select * from Marcas Order By Descricao");
    consulta(QRFornecedores, "Select * from Fornecedores Order By Razao");
    // Ordered by Data, oldest first, because FormShow takes the last row as the quotation in
    // force.
    consulta(Qy_Dolar, "Select * from DOLAR Order By Data");
    consulta(Qy_Euro, "Select * from EURO Order By Data");

    // --- Layout -----------------------------------------------------------------
    auto* painel = gradePainel();

    GroupBox1 = kit::ui::named<QGroupBox>("GroupBox1", Painel1);
    auto* tiposLayout = new QHBoxLayout(GroupBox1);
    RadioButton1 = kit::ui::named<QRadioButton>("RadioButton1", GroupBox1, QStringLiteral("Chapas"));
    RadioButton2 = kit::ui::named<QRadioButton>("RadioButton2", GroupBox1, QStringLiteral("Produto de Revenda"));
    RadioButton3 = kit::ui::named<QRadioButton>("RadioButton3", GroupBox1, QStringLiteral("Serviços"));
    RadioButton4 = kit::ui::named<QRadioButton>("RadioButton4", GroupBox1, QStringLiteral("Mão de Obra (Colocação)"));
    tipos_ = new QButtonGroup(this);
    int id = 1;
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) {
        // The ids run from 1 to 4 in the order of this list and are the codes kept in LINHA, so
        // reordering the buttons would change the kind saved with a row.
        tipos_->addButton(b, id++);
        tiposLayout->addWidget(b);
    }
    // Services and labour are reached only through a row of that kind,
    // unless the workstation shows every control.
    RadioButton3->setVisible(data::sessao().controlesCompletos);
    RadioButton4->setVisible(data::sessao().controlesCompletos);
    DBNavigator2 = kit::ui::named<kit::ui::DBNavigator>("DBNavigator2", GroupBox1);
    DBNavigator2->setDataSource(DataSource1);
    tiposLayout->addWidget(DBNavigator2);
    painel->addWidget(GroupBox1, 0, 0, 1, 2);

    PageControl1 = kit::ui::named<QTabWidget>("PageControl1", Painel1);
    painel->addWidget(PageControl1, 1, 0, 1, 2);
    auto* aba1 = kit::ui::named<QWidget>("TabSheet1", PageControl1);
    auto* aba2 = kit::ui::named<QWidget>("TabSheet2", PageControl1);
    PageControl1->addTab(aba1, "Dados Basicos");
    PageControl1->addTab(aba2, "Dados NFe");
    auto* g1 = new QGridLayout(aba1);
    auto* g2 = new QGridLayout(aba2);

    auto campo = [this](const char* nome, const char* coluna) { return kit::ui::bound<DBEdit>(nome, DataSource1, coluna); };
    DBEdit1 = campo("DBEdit1", "CODIGO");
    DBEdit2 = campo("DBEdit2", "DTCAD");
    DBEdit3 = campo("DBEdit3", "C_FABRICANTE");
    DBEdit4 = campo("DBEdit4", "DESCRICAO");
    DBEdit5 = campo("DBEdit5", "UN");
    DBEdit6 = campo("DBEdit6", "SALDO_M2");
    DBEdit7 = campo("DBEdit7", "SALDO_MINIMO");
    DBEdit10 = campo("DBEdit10", "FRETE");
    DBEdit11 = campo("DBEdit11", "PERDA");
    DBEdit12 = campo("DBEdit12", "ICMS_D");
    DBEdit13 = campo("DBEdit13", "GANHO");
    DBEdit14 = campo("DBEdit14", "COMISSAO1");
    DBEdit15 = campo("DBEdit15", "AD_DESCONTO");
    DBEdit16 = campo("DBEdit16", "VL_VENDA");
    DBEdit17 = campo("DBEdit17", "GANHO_LIQ");
    DBEdit18 = campo("DBEdit18", "IPI");
    DBEdit19 = campo("DBEdit19", "POLIMENTO");
    DBEdit20 = campo("DBEdit20", "CUSTO_FIXO");
    DBEdit21 = campo("DBEdit21", "CUSTO_PRODUCAO");
    DBEdit22 = campo("DBEdit22", "CUSTO_INSUMOS");
    DBEdit23 = campo("DBEdit23", "PESO");
    DBEdit24 = campo("DBEdit24", "UNM2");
    DBEdit25 = campo("DBEdit25", "EAN");
    DBEdit26 = campo("DBEdit26", "NCM");
    DBEdit2->setDateMask(true);
    DBEdit9 = campoNumerico("DBEdit9", aba1);

    DBLookupComboBox1 = kit::ui::named<QComboBox>("DBLookupComboBox1", aba1);
    DBLookupComboBox2 = kit::ui::named<QComboBox>("DBLookupComboBox2", aba1);
    DBLookupComboBox3 = kit::ui::named<QComboBox>("DBLookupComboBox3", aba1);
    ComboBox1 = kit::ui::named<QComboBox>("ComboBox1", aba1);
    ComboBox1->setEditable(true);
    ComboBox1->addItems({"Prateleiras", "Vitrine", "Balcão", "Expositor", "Depósito", "Almoxarife"});
    ComboBox1->setCurrentIndex(-1);
    // The stock place, shown only with every control.
    ComboBox1->setVisible(data::sessao().controlesCompletos);

    // Puts the caption in column c and the control in c + 1, then returns the caption, so that one
    // whose text changes with the kind can be kept. The caption takes the control's parent, so the
    // control must already have one.
    auto linha = [](QGridLayout* g, int r, int c, const QString& rotulo, QWidget* w, const char* nomeRotulo = nullptr) {
        auto* l = new QLabel(rotulo, w->parentWidget());
        if (nomeRotulo) l->setObjectName(nomeRotulo);
        l->setBuddy(w);
        g->addWidget(l, r, c);
        g->addWidget(w, r, c + 1);
        return l;
    };
    // The bound edits get their tab page here, before linha reads parentWidget() for their
    // captions.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit10,
                                                      DBEdit11, DBEdit12, DBEdit13, DBEdit14, DBEdit15, DBEdit16, DBEdit17,
                                                      DBEdit18, DBEdit19, DBEdit20, DBEdit21, DBEdit22, DBEdit23, DBEdit24})
        w->setParent(aba1);
    DBEdit25->setParent(aba2);
    DBEdit26->setParent(aba2);

    linha(g1, 0, 0, "Código", DBEdit1);
    linha(g1, 0, 2, "Data Cadastro", DBEdit2);
    linha(g1, 0, 4, "Grupo do Produto", DBLookupComboBox1);
    linha(g1, 0, 6, "Número do Fabricante", DBEdit3);
    linha(g1, 1, 0, "Descrição", DBEdit4);
    linha(g1, 2, 0, "Marca", DBLookupComboBox2);
    linha(g1, 2, 2, "Und", DBEdit5);
    linha(g1, 2, 4, "Saldo Estoque", DBEdit6);
    linha(g1, 2, 6, "Saldo Minimo", DBEdit7);
    linha(g1, 3, 0, "Fornecedores", DBLookupComboBox3);
    linha(g1, 3, 2, "M2 / UN", DBEdit24);
    Label30 = linha(g1, 3, 4, "Peso", DBEdit23, "Label30");
    g1->addWidget(ComboBox1, 3, 6);

    Label13 = kit::ui::named<QLabel>("Label13", aba1, kRotuloCusto);
    Label10 = kit::ui::named<QLabel>("Label10", aba1);
    Label28 = kit::ui::named<QLabel>("Label28", aba1, QStringLiteral("R$"));
    g1->addWidget(Label13, 4, 0, 1, 2);
    g1->addWidget(Label10, 4, 2);
    g1->addWidget(Label28, 4, 3);
    g1->addWidget(DBEdit9, 4, 4);
    GroupBox2 = kit::ui::named<QGroupBox>("GroupBox2", aba1, QStringLiteral("Material"));
    auto* moedasLayout = new QHBoxLayout(GroupBox2);
    RadioButton5 = kit::ui::named<QRadioButton>("RadioButton5", GroupBox2, QStringLiteral("R$"));
    RadioButton6 = kit::ui::named<QRadioButton>("RadioButton6", GroupBox2, QStringLiteral("US$"));
    RadioButton7 = kit::ui::named<QRadioButton>("RadioButton7", GroupBox2, QStringLiteral("€"));
    moedas_ = new QButtonGroup(this);
    id = 1;
    // Ids 1, 2 and 3 are the codes kept in ORIGEM for R$, US$ and euro.
    for (QRadioButton* b : {RadioButton5, RadioButton6, RadioButton7}) {
        moedas_->addButton(b, id++);
        moedasLayout->addWidget(b);
    }
    // Marked before the handlers are connected further down, so MostraCusto does not run while the
    // window is being built.
    RadioButton5->setChecked(true);
    g1->addWidget(GroupBox2, 4, 5, 1, 2);
    Image1 = kit::ui::named<QLabel>("Image1", aba1);
    Image1->setScaledContents(true);
    Image1->setMinimumSize(120, 120);
    Image1->setFrameShape(QFrame::Panel);
    Image1->setFrameShadow(QFrame::Sunken);
    g1->addWidget(Image1, 5, 6, 4, 2);

    linha(g1, 5, 0, "Frete(R$)", DBEdit10);
    Label23 = linha(g1, 6, 0, kRotuloPerdas, DBEdit11, "Label23");
    linha(g1, 7, 0, "Imposto(%)", DBEdit12);
    linha(g1, 8, 0, "Ganho (Margem %)", DBEdit13);
    linha(g1, 9, 0, "Comis. Vendedor(%)", DBEdit14);
    linha(g1, 10, 0, "Desconto (%)", DBEdit15);
    linha(g1, 10, 2, "Preço venda:", DBEdit16);
    for (DBEdit* oculto : {DBEdit17, DBEdit18, DBEdit19, DBEdit20, DBEdit21, DBEdit22}) oculto->setVisible(false);

    EditDolar = kit::ui::named<QLineEdit>("EditDolar", aba1);
    EditEuro = kit::ui::named<QLineEdit>("EditEuro", aba1);
    EditDolar->setReadOnly(true);
    EditEuro->setReadOnly(true);
    linha(g1, 11, 0, "Dolar:", EditDolar);
    linha(g1, 11, 2, "Euro", EditEuro);
    RealEdit2 = campoNumerico("RealEdit2", aba1);
    linha(g1, 12, 0, "Vlr.Venda Sugerido - $", RealEdit2);
    Sp1 = kit::ui::named<QPushButton>("Sp1", aba1, QStringLiteral("OK"));
    g1->addWidget(Sp1, 12, 2);
    BitBtn1 = kit::ui::named<QPushButton>("BitBtn1", aba1, QStringLiteral("Compor Preço de Venda"));
    g1->addWidget(BitBtn1, 12, 3, 1, 2);
    // Work values of the price calculation, kept in hidden edits: RealEdit1 takes the composed
    // price, the others the steps of Sp1Click.
    RealEdit1 = campoNumerico("RealEdit1", aba1);
    RealEdit3 = campoNumerico("RealEdit3", aba1);
    RealEdit4 = campoNumerico("RealEdit4", aba1);
    RealEdit5 = campoNumerico("RealEdit5", aba1);
    RealEdit6 = campoNumerico("RealEdit6", aba1);
    RealEdit7 = campoNumerico("RealEdit7", aba1);
    for (NumericEdit* oculto : {RealEdit1, RealEdit3, RealEdit4, RealEdit5, RealEdit6, RealEdit7}) oculto->setVisible(false);

    linha(g2, 0, 0, "EAN", DBEdit25);
    linha(g2, 1, 0, "NCM", DBEdit26);
    g2->setRowStretch(2, 1);

    DBEdit1->setEnabled(false);
    DBEdit2->setEnabled(false);
    // The controls listed in camposDeDados start disabled; DataSource1StateChange and
    // aplicaCamposDoTipo enable them once an edit is open.
    for (QWidget* w : camposDeDados()) w->setEnabled(false);
    habilitaCaixas(false);
    GroupBox2->setEnabled(false);

    // Ordinary buttons along the bottom.
    for (QToolButton* b : {bt_inclui, bt_alterar, bt_excluir, bt_grava, bt_cancela, bt_pesquisa, bt_sair})
        b->setAutoRaise(false);
    bt_pesquisa->setText("Pesquisa");
    bt_sair->setText("Sair");

    // --- Handlers ----------------------------------------------------------------
    // A kind or currency button selected by the program runs its handler as
    // a click does.
    auto aoMarcar = [this](QRadioButton* b, void (TF_Produto::*h)()) {
        // A new choice toggles two buttons, the one left and the one taken, and only the one now
        // marked runs its handler. Marking a button that is already marked emits nothing, which is
        // why bt_cancelaClick unmarks them all before it selects a kind.
        connect(b, &QRadioButton::toggled, this, [this, h](bool marcado) {
            if (marcado) kit::ui::guard([&] { (this->*h)(); }, this);
        });
    };
    aoMarcar(RadioButton1, &TF_Produto::RadioButton1Click);
    aoMarcar(RadioButton2, &TF_Produto::RadioButton2Click);
    aoMarcar(RadioButton3, &TF_Produto::RadioButton3Click);
    aoMarcar(RadioButton4, &TF_Produto::RadioButton4Click);
    aoMarcar(RadioButton5, &TF_Produto::RadioButton5Click);
    aoMarcar(RadioButton6, &TF_Produto::RadioButton6Click);
    // The euro shares the dollar's handler, since MostraCusto finds the currency from the marked
    // button.
    aoMarcar(RadioButton7, &TF_Produto::RadioButton6Click);
    DBNavigator2->onClick = [this](kit::ui::DBNavigator::Button) { kit::ui::guard([this] { DBNavigator2Click(); }, this); };
    kit::ui::onClick(BitBtn1, this, &TF_Produto::BitBtn1Click);
    kit::ui::onClick(Sp1, this, &TF_Produto::Sp1Click);
    kit::ui::onExit(DBEdit4, this, &TF_Produto::DBEdit4Exit);
    kit::ui::onExit(DBEdit9, this, &TF_Produto::DBEdit9Exit);
    kit::ui::onExit(DBEdit5, this, &TF_Produto::DBEdit5Exit);
    for (DBEdit* e : {DBEdit18, DBEdit19, DBEdit10, DBEdit11, DBEdit12, DBEdit21, DBEdit20, DBEdit22, DBEdit13, DBEdit14, DBEdit15})
        kit::ui::onExit(e, this, [this, e] { zeraSeNegativo(e); });
    // The unit is typed in upper case.
    connect(DBEdit5, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString maiusculo = kit::text::upper(t);
        if (maiusculo == t) return;
        const int cursor = DBEdit5->cursorPosition();
        // setText does not emit textEdited, so this handler does not call itself. It does move the
        // cursor to the end and clear the modified flag, so both are put back afterwards.
        DBEdit5->setText(maiusculo);
        DBEdit5->setCursorPosition(cursor);
        DBEdit5->setModified(true);
    });
}

TF_Produto::~TF_Produto()
{
    if (F_Produto == this) F_Produto = nullptr;
}

// ---------------------------------------------------------------------------
// Show and close

void TF_Produto::FormShow()
{
    registro::ManutencaoCadastro::FormShow();
    preencheLista(DBLookupComboBox1, QRGrupo, "DESCRICAO");
    preencheLista(DBLookupComboBox2, QRMarcas, "DESCRICAO");
    preencheLista(DBLookupComboBox3, QRFornecedores, "RAZAO");
    for (auto [q, e] : {std::pair{&Qy_Dolar, EditDolar}, std::pair{&Qy_Euro, EditEuro}}) {
        q->close();
        q->open();
        q->last();
        // With no quotation, or a null one, the edit is left blank, and cotacao takes a blank edit
        // as having no rate, which is not the same as a rate of zero.
        const bool tem = !q->isEmpty() && !q->fieldByName("VALOR").isNull();
        e->setText(tem ? kit::text::formatFloat(kFormatoCotacao, q->fieldByName("VALOR").asDouble()) : QString());
    }
    // Only the exit stays usable until a kind is chosen; escolheTipo then enables include and
    // search.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{bt_inclui, bt_alterar, bt_excluir, bt_grava, bt_cancela,
                                                                       bt_pesquisa, BitBtn1, Sp1})
        b->setEnabled(false);
    bt_sair->setEnabled(true);
    Image1->clear();
}

void TF_Produto::FormClose()
{
    // A leftover "2" would keep escolheTipo from reopening Query1 for the chosen kind at the next
    // showing.
    ModoEdicao.clear();
    for (kit::db::Query* q : {&QRGrupo, &QRMarcas, &QRFornecedores, &Qy_Dolar, &Qy_Euro}) q->close();
    registro::ManutencaoCadastro::FormClose();
}

// ---------------------------------------------------------------------------
// Kind and currency

QRadioButton* TF_Produto::botaoDoTipo(const QString& tipo) const
{
    // Only a single digit that is a button id counts: "2" gives RadioButton2, while an empty text,
    // "02", "x" and "7" give null, which bt_cancelaClick uses as its test for an unknown kind.
    bool ok = false;
    const int n = tipo.toInt(&ok);
    if (!ok || tipo.size() != 1) return nullptr;
    return qobject_cast<QRadioButton*>(tipos_->button(n));
}

QString TF_Produto::tipoSelecionado() const
{
    const int n = tipos_->checkedId();
    return n > 0 ? QString::number(n) : QString();
}

QString TF_Produto::moedaSelecionada() const
{
    // Unlike the kind, a currency with no button marked counts as "1", R$, so ORIGEM gets a code
    // at every save.
    const int n = moedas_->checkedId();
    return QString::number(n > 0 ? n : 1);
}

void TF_Produto::selecionaTipo(const QString& linha)
{
    // An unknown kind leaves the marked button alone. A button already marked does not toggle, so
    // escolheTipo does not run and the current row keeps its place.
    if (QRadioButton* b = botaoDoTipo(linha)) b->setChecked(true);
}

void TF_Produto::selecionaMoeda(const QString& origem)
{
    // A value other than these three, an empty one included, leaves the currency button as it was.
    if (origem == QLatin1String("1")) RadioButton5->setChecked(true);
    else if (origem == QLatin1String("2")) RadioButton6->setChecked(true);
    else if (origem == QLatin1String("3")) RadioButton7->setChecked(true);
}

void TF_Produto::desmarcaTipos()
{
    // An exclusive group refuses to unmark its marked button, so exclusivity is lifted for the
    // loop. The unmarking runs no handler, since aoMarcar reacts only to marking.
    tipos_->setExclusive(false);
    for (QAbstractButton* b : tipos_->buttons()) b->setChecked(false);
    tipos_->setExclusive(true);
}

void TF_Produto::habilitaTipos(bool on)
{
    for (QAbstractButton* b : tipos_->buttons()) b->setEnabled(on);
}

void TF_Produto::RadioButton1Click() { escolheTipo("1"); }
void TF_Produto::RadioButton2Click() { escolheTipo("2"); }
void TF_Produto::RadioButton3Click() { escolheTipo("3"); }
void TF_Produto::RadioButton4Click() { escolheTipo("4"); }

void TF_Produto::escolheTipo(const QString& tipo)
{
    Label30->setText(tipo == QLatin1String("2") ? QStringLiteral("Qtde Peças") : QStringLiteral("Peso"));
    abreSeFechada();
    bt_inclui->setEnabled(true);
    bt_pesquisa->setEnabled(true);
    const bool incluindo = ModoEdicao == QLatin1String("1");
    const bool alterando = ModoEdicao == QLatin1String("2");
    // With an edit open or an alteration under way the query keeps its row. Otherwise it is
    // reopened on the chosen kind and starts at the first row by description, which is how
    // bt_cancelaClick gets back to the top of the list.
    if (!alterando && !Query1.isEditing()) {
        Query1.close();
        Query1.setSql("Select * from Produtos Where Linha = :LINHA Order By Descricao");
        Query1.setParam("LINHA", tipo);
        Query1.open();
    }
    // The kind was changed during an edit: the fields open to typing follow the new kind, and the
    // columns listed for it in zeraNaoUsados go to zero in the open row.
    if ((incluindo || alterando) && Query1.isEditing()) {
        aplicaCamposDoTipo();
        zeraNaoUsados(tipo);
    }
    // The controls show the row first, so that the cost shown converted is
    // the row's.
    CarregaDaLinha();
    if (!Query1.isEmpty()) {
        MostraImagem();
        MostraCusto();
    }
    const bool mao = tipo == QLatin1String("4");
    Label13->setText(mao ? kRotuloColocacao : kRotuloCusto);
    Label23->setText(mao ? kRotuloAjudante : kRotuloPerdas);
}

void TF_Produto::zeraNaoUsados(const QString& tipo)
{
    // Kind 1 zeroes nothing. Kind 2 leaves IPI, FRETE and ICMS_D as they are, and kinds 3 and 4
    // leave COMISSAO1. The fields can be set only in an open edit, which escolheTipo checks before
    // the call.
    QStringList colunas;
    if (tipo == QLatin1String("2"))
        colunas = {"POLIMENTO", "CUSTO_FIXO", "PERDA", "CUSTO_PRODUCAO", "CUSTO_INSUMOS", "GANHO", "COMISSAO1", "AD_DESCONTO"};
    else if (tipo == QLatin1String("3") || tipo == QLatin1String("4"))
        colunas = {"IPI",           "POLIMENTO",  "FRETE",         "PERDA", "ICMS_D",
                   "CUSTO_PRODUCAO", "CUSTO_FIXO", "CUSTO_INSUMOS", "GANHO", "AD_DESCONTO"};
    for (const QString& c : colunas) Query1.fieldByName(c).setDouble(0);
}

std::vector<QWidget*> TF_Produto::camposDeDados() const
{
    return {DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7, DBEdit9, DBEdit10, DBEdit11,
            DBEdit12, DBEdit13, DBEdit14, DBEdit15, DBEdit16, ComboBox1};
}

void TF_Produto::habilitaCaixas(bool on)
{
    for (QComboBox* c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3, ComboBox1}) c->setEnabled(on);
}

void TF_Produto::aplicaCamposDoTipo()
{
    const QString tipo = tipoSelecionado();
    const bool chapa = tipo == QLatin1String("1");
    const bool revenda = tipo == QLatin1String("2");
    const bool mao = tipo == QLatin1String("4");
    if (tipo.isEmpty()) return;
    for (QWidget* w : {static_cast<QWidget*>(DBEdit3), static_cast<QWidget*>(DBEdit4), static_cast<QWidget*>(DBEdit5),
                       static_cast<QWidget*>(DBEdit9), static_cast<QWidget*>(DBEdit12), static_cast<QWidget*>(DBEdit13),
                       static_cast<QWidget*>(DBEdit14), static_cast<QWidget*>(DBEdit15), static_cast<QWidget*>(DBEdit16)})
        w->setEnabled(true);
    habilitaCaixas(true);
    // Freight, balance and minimum balance are for goods, kinds 1 and 2. DBEdit11 holds a loss
    // percentage for kind 1 and the helper's cost, an amount, for kind 4, so it is open for these
    // two and its caption changes between them. Only kind 1 can choose a currency, in step with
    // baseDeCusto, which converts the cost for that kind alone.
    DBEdit10->setEnabled(chapa || revenda);
    DBEdit11->setEnabled(chapa || mao);
    DBEdit6->setEnabled(chapa || revenda);
    DBEdit7->setEnabled(chapa || revenda);
    GroupBox2->setEnabled(chapa);
    Label23->setText(mao ? kRotuloAjudante : kRotuloPerdas);
}

void TF_Produto::RadioButton5Click()
{
    if (!DBEdit9->text().isEmpty()) MostraCusto();
}

void TF_Produto::RadioButton6Click()
{
    if (!DBEdit9->text().isEmpty()) MostraCusto();
}

bool TF_Produto::cotacao(const QString& moeda, double& taxa) const
{
    // The rate comes from the text on screen, not from the query, so it has the two decimals shown
    // there. A code other than "3" reads the dollar; the callers have already ruled out "1".
    const QLineEdit* e = moeda == QLatin1String("3") ? EditEuro : EditDolar;
    if (e->text().trimmed().isEmpty()) return false;
    taxa = numero(e);
    return true;
}

void TF_Produto::MostraCusto()
{
    const QString origem = Query1.active() && !Query1.isEmpty() ? Query1.fieldByName("ORIGEM").asString() : QString();
    const QString moeda = moedaSelecionada();
    double taxa = 0;
    // For a row stored in US$ with that button marked, a cost of 100 at a rate of 5,00 shows as
    // 500,00 in R$. Without a rate the label gets a blank, so that no old amount stays beside the
    // new cost.
    if (origem != QLatin1String("1") && moeda != QLatin1String("1")) {
        Label28->setText(moeda == QLatin1String("2") ? QStringLiteral("US$") : QStringLiteral("€"));
        Label10->setText(cotacao(moeda, taxa)
                             ? QStringLiteral("R$ ") + kit::text::formatFloat(kFormatoConvertido, DBEdit9->value() * taxa)
                             : QStringLiteral(" "));
        return;
    }
    Label28->setText(QStringLiteral("R$"));
    Label10->setText(QStringLiteral(" "));
}

// ---------------------------------------------------------------------------
// The current row

void TF_Produto::MostraImagem()
{
    // Cleared first, so that the picture of the previous row does not stay when this one has none,
    // cannot be decoded or is being edited.
    Image1->clear();
    if (!Query1.active() || Query1.isEditing() || Query1.isEmpty()) return;
    kit::db::Field& f = Query1.fieldByName("IMAGEM");
    if (f.isNull()) return;
    const QImage imagem = kit::image::decodeJpeg(f.asBytes());
    if (!imagem.isNull()) Image1->setPixmap(QPixmap::fromImage(imagem));
}

void TF_Produto::CarregaDaLinha()
{
    // Loads the controls that are not bound to DataSource1. With no row the boxes are emptied and
    // the cost goes to 0, but the currency button stays as it was. Code that moves the current row
    // has to come through here, or the boxes keep the earlier row's values and the next save
    // stores them.
    const bool tem = Query1.active() && !Query1.isEmpty();
    auto coluna = [&](const char* c) { return tem ? Query1.fieldByName(c).asString() : QString(); };
    carregaCaixa(DBLookupComboBox1, coluna("GRUPO"));
    carregaCaixa(DBLookupComboBox2, coluna("MARCA"));
    carregaCaixa(DBLookupComboBox3, coluna("FORNECEDOR"));
    ComboBox1->setEditText(coluna("LOCAL_ESTOQUE"));
    DBEdit9->setValue(tem ? Query1.fieldByName("CUSTO").asDouble() : 0.0);
    if (tem) selecionaMoeda(coluna("ORIGEM"));
}

void TF_Produto::DBNavigator2Click()
{
    MostraImagem();
    // The controls show the row first: the cost shown converted is the
    // row's, even when the currency button stays as it was.
    CarregaDaLinha();
    MostraCusto();
}

// ---------------------------------------------------------------------------
// Buttons

void TF_Produto::bt_incluiClick()
{
    if (!liberado(kPosInclui)) return;
    produto::FimEdicao.clear();
    registro::ManutencaoCadastro::bt_incluiClick();
    if (!Query1.isEditing()) return;
    Query1.fieldByName("DTCAD").setDate(kit::ui::today());
    DBEdit9->setValue(0);
    for (const char* c : {"IPI", "AD_DESCONTO", "ICMS_D", "POLIMENTO", "CUSTO_FIXO", "CUSTO_PRODUCAO", "GANHO", "CUSTO_INSUMOS",
                          "FRETE", "PERDA", "COMISSAO1", "VL_VENDA", "GANHO_LIQ"})
        Query1.fieldByName(c).setDouble(0);
    DBLookupComboBox1->setFocus(Qt::OtherFocusReason);
    Image1->clear();
    aplicaCamposDoTipo();
    ComboBox1->setEditText(QString());
    Label10->setText(QString());
    // Both the choice and the stored key are dropped; otherwise a save would give the new row the
    // group, brand and supplier of the row shown before.
    for (QComboBox* c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3}) carregaCaixa(c, QString());
    // The kind is fixed for the whole include; bt_gravaClick and bt_cancelaClick open the choice
    // again.
    habilitaTipos(false);
    BitBtn1->setEnabled(true);
    Sp1->setEnabled(true);
}

void TF_Produto::bt_alterarClick()
{
    if (!liberado(kPosAltera)) return;
    if (!Query1.active() || Query1.isEmpty()) return;
    produto::FimEdicao.clear();
    registro::ManutencaoCadastro::bt_alterarClick();
    if (!Query1.isEditing()) return;
    bt_grava->setEnabled(true);
    bt_cancela->setEnabled(true);
    BitBtn1->setEnabled(true);
    Sp1->setEnabled(true);
    aplicaCamposDoTipo();
    DBLookupComboBox1->setFocus(Qt::OtherFocusReason);
}

void TF_Produto::bt_excluirClick()
{
    if (!liberado(kPosExclui)) return;
    if (!Query1.active() || Query1.isEmpty()) return;
    // Asked at the moment of the delete, so that items saved on other
    // workstations since the window opened count too.
    if (produto::temItemDeVenda(IBTransaction1, Query1.fieldByName("CODIGO").asInteger())) {
        kit::ui::prompts().message(kProdutoComDependente);
        return;
    }
    abreSeFechada();
    if (!Manutencao(registro::TagExclui, Query1)) return;
    // The lists are saved into whatever row is altered next: they follow the
    // row that is now current.
    DBNavigator2Click();
}

void TF_Produto::aoConfirmarGravacao()
{
    // A row without description or unit is never written; the edit stays
    // open on the field to fill.
    struct Exigido {
        DBEdit* campo;
        const QString& mensagem;
    };
    for (const Exigido& e : {Exigido{DBEdit4, kObrigatorioDescricao}, Exigido{DBEdit5, kObrigatorioUnidade}}) {
        // The text may still be only in the edit when the save starts without leaving it, so it is
        // moved into the field before the test. Blanks alone count as empty.
        e.campo->updateRecord();
        if (!e.campo->field()->asString().trimmed().isEmpty()) continue;
        kit::ui::prompts().message(e.mensagem);
        e.campo->setFocus(Qt::OtherFocusReason);
        throw kit::ui::Abort();
    }
    // None of these controls is bound, so what they hold reaches the row here. chaveDaCaixa
    // returns the stored key when nothing is chosen in the list, which keeps a group, brand or
    // supplier that has since been removed.
    Query1.fieldByName("GRUPO").setString(chaveDaCaixa(DBLookupComboBox1));
    Query1.fieldByName("MARCA").setString(chaveDaCaixa(DBLookupComboBox2));
    Query1.fieldByName("FORNECEDOR").setString(chaveDaCaixa(DBLookupComboBox3));
    Query1.fieldByName("LOCAL_ESTOQUE").setString(ComboBox1->currentText());
    Query1.fieldByName("CUSTO").setDouble(DBEdit9->value());
    DBEdit3->updateRecord();
    // An empty manufacturer number is stored as "0"; the updateRecord before it makes a number
    // just typed count.
    if (Query1.fieldByName("C_FABRICANTE").asString().isEmpty()) Query1.fieldByName("C_FABRICANTE").setString("0");
    const QString tipo = tipoSelecionado();
    if (!tipo.isEmpty()) Query1.fieldByName("LINHA").setString(tipo);
    Query1.fieldByName("ORIGEM").setString(moedaSelecionada());
}

void TF_Produto::bt_gravaClick()
{
    RealEdit2->setValue(0);
    if (!Manutencao(registro::TagGrava, Query1)) return;
    // The edit ends only when the row was written: a refused or failed
    // save leaves the row open with its buttons.
    if (Query1.isEditing()) return;
    produto::FimEdicao = QStringLiteral("1");
    habilitaTipos(true);
    BitBtn1->setEnabled(false);
    Sp1->setEnabled(false);
    GroupBox2->setEnabled(false);
    ModoEdicao.clear();
}

void TF_Produto::linhaRelida()
{
    // The base does its part first; the cost is then loaded before MostraCusto, which multiplies
    // what DBEdit9 holds.
    registro::ManutencaoCadastro::linhaRelida();
    CarregaDaLinha();
    MostraCusto();
    MostraImagem();
}

void TF_Produto::bt_cancelaClick()
{
    RealEdit2->setValue(0);
    if (!Manutencao(registro::TagCancela, Query1)) return;
    GroupBox2->setEnabled(false);
    produto::FimEdicao = QStringLiteral("1");
    ModoEdicao.clear();
    // Read before desmarcaTipos, after which no kind would be found.
    const QString emVigor = tipoSelecionado();
    habilitaTipos(true);
    // Unmarking makes the selecionaTipo at the end a real change: with the button still marked
    // nothing would toggle, and the rows would not be read again.
    desmarcaTipos();
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{bt_inclui, bt_alterar, bt_excluir, bt_grava, bt_cancela,
                                                                       BitBtn1, Sp1})
        b->setEnabled(false);
    bt_pesquisa->setEnabled(true);
    bt_sair->setEnabled(true);
    MostraImagem();
    CarregaDaLinha();
    habilitaCaixas(false);
    // Back to the kind of the row (or the kind in force when the cancelled
    // row was the only one), from its first row.
    QString linha = Query1.active() && !Query1.isEmpty() ? Query1.fieldByName("LINHA").asString() : QString();
    // A LINHA that matches no button, or no row at all, falls back to the kind read before the
    // unmarking. If that is empty too, selecionaTipo does nothing and the window waits for a
    // choice.
    if (!botaoDoTipo(linha)) linha = emVigor;
    selecionaTipo(linha);
}

void TF_Produto::bt_pesquisaClick()
{
    abreSeFechada();
    abrePesquisa();
    habilitaAlteraExclui(true);
    // This runs escolheTipo only when the kind differs from the one in force, so the cost and the
    // picture are shown below for the case where it does not.
    if (Query1.active() && !Query1.isEmpty()) selecionaTipo(Query1.fieldByName("LINHA").asString());
    MostraCusto();
    MostraImagem();
}

void TF_Produto::abrePesquisa() { kit::ui::runModal<TF_Pesqpro>(this, F_Pesqpro); }

// ---------------------------------------------------------------------------
// State and fields

void TF_Produto::DataSource1StateChange()
{
    // Without a kind the buttons keep the state that FormShow or bt_cancelaClick gave them.
    if (tipoSelecionado().isEmpty()) return;
    const bool editando = Query1.isEditing();
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{bt_inclui, bt_alterar, bt_excluir, bt_pesquisa, bt_sair})
        b->setEnabled(!editando);
    bt_grava->setEnabled(editando);
    bt_cancela->setEnabled(editando);
    DBNavigator2->setEnabled(!editando);
    // The data controls are switched together first and narrowed by kind afterwards; in the
    // reverse order a field closed to the kind, such as freight for a service, would open again.
    for (QWidget* w : camposDeDados()) w->setEnabled(editando);
    habilitaCaixas(editando);
    if (editando) aplicaCamposDoTipo();
    else GroupBox2->setEnabled(false);
}

void TF_Produto::DBEdit4Exit()
{
    // Skipped once the edit has ended, so that leaving the field after a save or a cancel asks for
    // nothing. This is an early reminder: aoConfirmarGravacao tests the description again and
    // stops the save.
    if (!produto::FimEdicao.isEmpty() || !Query1.isEditing()) return;
    if (!DBEdit4->text().trimmed().isEmpty()) return;
    kit::ui::prompts().message(kObrigatorioDescricao);
    DBEdit4->setFocus(Qt::OtherFocusReason);
}

void TF_Produto::DBEdit5Exit()
{
    if (!produto::FimEdicao.isEmpty() || !Query1.isEditing()) return;
    if (!DBEdit5->text().trimmed().isEmpty()) return;
    kit::ui::prompts().message(kObrigatorioUnidade);
    DBEdit5->setFocus(Qt::OtherFocusReason);
}

void TF_Produto::DBEdit9Exit()
{
    // A cost below zero would compose a price below zero.
    DBEdit9->setValue(DBEdit9->value() < 0 ? 0.0 : DBEdit9->value());
    MostraCusto();
}

void TF_Produto::zeraSeNegativo(DBEdit* campo)
{
    if (!Query1.isEditing()) return;
    // Compares as text, not as a number: "-5" sorts before "0" and is set to zero, while "12,5"
    // sorts after it and stays. An empty edit also sorts before "0" and becomes "0,00".
    if (campo->text().compare(QLatin1String("0")) >= 0) return;
    kit::ui::setFieldText(*campo->field(), QStringLiteral("0,00"));
    campo->setText(QStringLiteral("0,00"));
    campo->setModified(false);
}

// ---------------------------------------------------------------------------
// Sale price composition

bool TF_Produto::custoConvertido(double& c) const
{
    const QString moeda = moedaSelecionada();
    // c already holds the unconverted cost when the method returns false, so callers must test the
    // result before using it. With US$ marked, 100 at a rate of 5,00 gives 500.
    c = DBEdit9->value();
    if (moeda == QLatin1String("1")) return true;
    double taxa = 0;
    if (!cotacao(moeda, taxa)) {
        kit::ui::prompts().message(moeda == QLatin1String("2") ? kSemCotacaoDolar : kSemCotacaoEuro);
        return false;
    }
    c *= taxa;
    return true;
}

bool TF_Produto::baseDeCusto(double& base) const
{
    const QString tipo = tipoSelecionado();
    const double custo = DBEdit9->value();
    const double frete = numero(DBEdit10);
    const double perda = numero(DBEdit11);
    // For kind 1 the loss is a percentage of cost plus freight: 100 + 20 with 10 gives a loss of
    // 12 and a base of 132. For kind 4 the same edit is an amount, so 50 and 10 give 60. Kinds 2
    // and 3 ignore it. With no kind there is no base, and compoe stops without a price.
    if (tipo == QLatin1String("1")) {
        double c = 0;
        if (!custoConvertido(c)) return false;
        const double perdas = (c + frete) * perda / 100;
        base = c + frete + perdas;
    } else if (tipo == QLatin1String("2")) {
        base = custo + frete;
    } else if (tipo == QLatin1String("3")) {
        base = custo;
    } else if (tipo == QLatin1String("4")) {
        base = custo + perda;
    } else {
        return false;
    }
    return true;
}

bool TF_Produto::compoe(bool zeraAlvo)
{
    if (!Query1.isEditing()) return false;
    const double soma = numero(DBEdit12) + numero(DBEdit13) + numero(DBEdit14) + numero(DBEdit15);
    // The percentages are parts of the sale price, so a sum of 100 would make the divisor zero and
    // a larger one would give a negative price. Rounding to six places keeps a sum of exactly
    // 99.99 from being refused over binary noise.
    if (kit::text::roundTo(soma, 6) > 99.99) {
        kit::ui::prompts().message(kSomaDosIndices);
        return false;
    }
    if (zeraAlvo) RealEdit2->setValue(0);
    double base = 0;
    if (!baseDeCusto(base)) return false;
    // The same grossing-up for every sum below 100: with no percentages the
    // price is the cost base itself, and a negative margin found for a
    // target below the base still leads to that target.
    const double divisor = (100 - soma) / 100;
    // With a base of 132 and percentages that add up to 40, the divisor is 0.6 and the price 220.
    // The base is then 60 percent of the price, the relation that Sp1Click runs backwards.
    RealEdit1->setValue(base / divisor);
    Query1.fieldByName("VL_VENDA").setDouble(RealEdit1->value());
    Query1.fieldByName("GANHO_LIQ").setDouble(numero(DBEdit13));
    return true;
}

void TF_Produto::BitBtn1Click()
{
    compoe(true);
}

void TF_Produto::Sp1Click()
{
    if (!Query1.isEditing()) return;
    for (NumericEdit* e : {RealEdit3, RealEdit4, RealEdit5, RealEdit6, RealEdit7}) e->setValue(0);
    const double alvo = RealEdit2->value();
    // A target of zero would be a division by zero when RealEdit6 is worked out below.
    if (!(alvo > 0)) {
        kit::ui::prompts().message(kVendaMenorOuIgualZero);
        return;
    }
    // The cost and its additions follow the kind, as the composition does,
    // so that composing with the margin found reaches the target.
    const QString tipo = tipoSelecionado();
    const bool chapa = tipo == QLatin1String("1");
    double c = 0;
    if (chapa) {
        if (!custoConvertido(c)) return;
    } else {
        c = DBEdit9->value();
    }
    RealEdit3->setValue(c);
    // Only the cost itself, before freight and additions, bars a target. One between the cost and
    // the full base is accepted and gives a negative margin.
    if (RealEdit3->value() > alvo) {
        kit::ui::prompts().message(kVendaMenorQueCusto);
        return;
    }
    const double frete = numero(DBEdit10);
    const double perda = numero(DBEdit11);
    // RealEdit4 adds the freight for kinds 1 and 2 and the helper's amount for kind 4, and
    // RealEdit5 adds the loss for kind 1. A cost of 100, freight of 20 and loss of 10 percent go
    // through 120 to 132, the same base that baseDeCusto gives.
    if (chapa || tipo == QLatin1String("2")) RealEdit4->setValue(RealEdit3->value() + frete);
    else if (tipo == QLatin1String("4")) RealEdit4->setValue(RealEdit3->value() + perda);
    else RealEdit4->setValue(RealEdit3->value());
    RealEdit5->setValue(chapa ? RealEdit4->value() + RealEdit4->value() * perda / 100 : RealEdit4->value());
    // With a base of 132 and a target of 220 the base takes 60 percent, which leaves 40 for the
    // percentages. Less 12 of tax, 5 of commission and 3 of discount, the margin is 20. For a
    // target of 120 the base takes 110 percent, so the margin is -30; the sum is then -10 and 132
    // / 1.1 gives 120 again.
    RealEdit6->setValue(RealEdit5->value() / alvo * 100);
    RealEdit6->setValue(100 - RealEdit6->value());
    RealEdit7->setValue(RealEdit6->value() - (numero(DBEdit12) + kit::text::roundTo(numero(DBEdit14), 2) + numero(DBEdit15)));
    // compoe reads the margin from DBEdit13, which is bound to this column, so GANHO has to be set
    // before that call.
    Query1.fieldByName("GANHO").setDouble(RealEdit7->value());
    RealEdit2->setValue(0);
    if (bt_grava->isEnabled()) bt_grava->setFocus(Qt::OtherFocusReason);
    compoe(false);
}

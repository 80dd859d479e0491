/*
 * Maintains employee records: it builds a form of bound edits on four tab pages and carries the
 * values without a bound control (sector, pay type, marital status, schooling) by hand between the
 * row and the radio buttons or combo boxes. They are loaded after a search or a re-read and
 * written back in aoConfirmarGravacao. The pay type also governs the salary edit: commission sets
 * it to zero and locks it, monthly pay brings back the stored amount. That edit's modified flag is
 * shared by these steps and decides whether a formatted value may replace the text.
 */
#include "registries/U_Funcionarios.h"

#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "registries/Documentos.h"
#include "registries/U_Pesqfun.h"
#include "registries/U_Printfun.h"
#include "registries/U_Rexame.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using kit::db::FieldType;

TF_Funcionarios* F_Funcionarios = nullptr;

// The list is built on the first call and shared by reference afterwards. The chosen text itself,
// not its position, is stored in EST_CIVIL, so rewording an entry leaves saved rows with the
// former text.
const QStringList& estadosCivis()
{
    static const QStringList itens{"SOLTEIRO", "CASADO", "DIVORCIADO", "VIUVO", "SEPARADO", "AMASIADO", "OUTROS"};
    return itens;
}

const QStringList& grausDeEscolaridade()
{
    static const QStringList itens{"ANALFABETO",         "1º GRAU COMPLETO",  "1º GRAU INCOMPLETO",
                                   "2º GRAU COMPLETO",   "2º GRAU INCOMPLETO", "CURSO SUPERIOR",
                                   "CURSO SUPERIOR INCOMPLETO"};
    return itens;
}

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

constexpr int kPosInclui = 6;
constexpr int kPosAltera = 12;
constexpr int kPosExclui = 18;

const QString kFormatoSalario = QStringLiteral("#########,0.00");

// Every column of FUNCIONARIOS the window reads and writes, key first.
const char* const kColunas[] = {
    "CODIGO",
    "DTADM",
    "DTDEM",
    "NOME",
    "FUNCAO",
    "SETOR",
    "TIPO",
    "ENDERECO",
    "BAIRRO",
    "CIDADE",
    "CEP",
    "UF",
    "DTNASC",
    "TELEFONE",
    "EST_CIVIL",
    "CONJUGE",
    "N_DEPEND",
    "FILHOS",
    "PAI",
    "MAE",
    "CPF",
    "RG",
    "DT_RG",
    "CART_TRAB",
    "TIT_ELEITOR",
    // The column holds the longest schooling the list offers whole.
    "GR_ESC",
    "SALARIO",
    "CELULAR",
    "EMAIL",
    "EMPRESA_ULT_EMPREGO",
    "TELEFONE_ULT_EMPREGO",
    "PROPRIETARIO",
    "DATA_ADM_ULT_EMPREGO",
    "DATA_DEM_ULT_EMPREGO",
    "DT_AFASTAMENTO",
    "DT_PREVRETORNO",
    "MOTIVO",
    "VALE_TRANSP",
    "BANCO",
    "AGENCIA",
    "CONTA",
    "PIS",
    "RESERVISTA",
    "ULTIMO_EXAME",
    "PROXIMO_EXAME",
    "END_EMP",
    "BAIRRO_EMP",
    "CIDADE_EMP",
    "CEP_EMP",
    "TELE_EMP",
    "HABILITACAO",
    "OBS",
    "APELIDO",
    "HS_ENT1",
    "HS_SAI1",
    "HS_ENT2",
    "HS_SAI2",
    "COMISSAO",
    "CELU_EMP",
};

cadastro::Tabela tabela()
{
    // The generator is used only when a new row reaches the post without
    // the counter step.
    cadastro::Tabela t{"select * from Funcionarios", "FUNCIONARIOS", {}, "GEN_FUNCIONARIOS_ID", {"DTADM"}};
    // CODIGO is skipped, leaving the other columns in the order of the array. QLatin1String
    // compares the characters; a plain == on two char pointers would compare addresses.
    for (const char* c : kColunas)
        if (QLatin1String(c) != QLatin1String("CODIGO")) t.colunas << QLatin1String(c);
    return t;
}

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = cadastro::comDireitos(registro::Desenho::ficha(), kPosInclui, kPosAltera, kPosExclui);
    d.contador = QStringLiteral("FUNCIONARIOS");
    d.guardaCampos = true;
    d.comNavegador = false;
    return d;
}

// A page of the page control: caption and control pairs in rows, in one
// column or side by side in two, so that the longest page leaves the
// window inside a laptop screen. The pairs keep the order they are added
// in, and so does the cursor going through them.
class Pagina {
public:
    // The page and its grid belong to the tab control through Qt's parent links, so this helper
    // can go out of scope while the widgets live on.
    Pagina(QTabWidget* abas, const QString& titulo, const char* nome)
    {
        pagina_ = kit::ui::named<QWidget>(nome, abas);
        grade_ = new QGridLayout(pagina_);
        abas->addTab(pagina_, titulo);
    }
    QWidget* widget() const { return pagina_; }
    template <class W>
    W* campo(const QString& rotulo, W* w)
    {
        // The control is returned with its own type, so the caller can create, place and store it
        // in one statement. The caption goes into coluna_ and the control one column to its right.
        auto* l = new QLabel(rotulo, pagina_);
        w->setParent(pagina_);
        l->setBuddy(w);
        grade_->addWidget(l, linha_, coluna_);
        grade_->addWidget(w, linha_, coluna_ + 1);
        // A wider window widens the controls, not the captions.
        grade_->setColumnStretch(coluna_ + 1, 1);
        ++linha_;
        return w;
    }
    void linha(QWidget* w)
    {
        w->setParent(pagina_);
        // Spans the caption and control columns, and takes up a row so that the next pair lands
        // below it.
        grade_->addWidget(w, linha_++, coluna_, 1, 2);
    }
    // The next pairs go into a column beside the ones before.
    void proximaColuna()
    {
        // Each pair uses two grid columns, so the first set fills 0 and 1 and the next fills 2 and
        // 3, starting again at row 0.
        coluna_ += 2;
        linha_ = 0;
    }

private:
    QWidget* pagina_;
    QGridLayout* grade_;
    int linha_ = 0;
    int coluna_ = 0;
};

}  // namespace

TF_Funcionarios::TF_Funcionarios(QWidget* owner)
    : cadastro::Cadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade, "F_Funcionarios",
                         "Manutenção do Cadastro de Funcionários", tabela())
{
    using kit::ui::DBEdit;
    auto data = [this](const char* nome, const char* coluna) {
        DBEdit* e = edita(nome, coluna);
        e->setDateMask(true);
        return e;
    };

    // --- The top: code, dates, name, function, sector and pay type ---------
    DBEdit1 = campo("Código:", "DBEdit1", "CODIGO");
    DBEdit2 = campo("Data Admissão:", "DBEdit2", "DTADM");
    DBEdit2->setDateMask(true);
    DBEdit3 = campo("Data Demissão:", "DBEdit3", "DTDEM");
    DBEdit3->setDateMask(true);
    DBEdit4 = campo("Nome:", "DBEdit4", "NOME");
    DBEdit4->setMinimumWidth(kit::ui::widthForCapitals(*DBEdit4, 34));   // a whole name
    DBEdit5 = campo("Funcão de Trabalho:", "DBEdit5", "FUNCAO");

    auto* grupos = new QWidget(Painel1);
    auto* gruposLayout = new QHBoxLayout(grupos);
    gruposLayout->setContentsMargins(0, 0, 0, 0);
    GroupBox1 = kit::ui::named<QGroupBox>("GroupBox1", grupos, QStringLiteral("Setor de Atuação"));
    // The group needs its layout before radio() runs, since radio() adds each button through
    // grupo->layout(), which is null until then.
    auto* setorLayout = new QVBoxLayout(GroupBox1);
    auto radio = [](const char* nome, QGroupBox* grupo, const char* texto) {
        auto* r = kit::ui::named<QRadioButton>(nome, grupo, QString::fromUtf8(texto));
        grupo->layout()->addWidget(r);
        return r;
    };
    RadioButton1 = radio("RadioButton1", GroupBox1, "Vendas");
    RadioButton2 = radio("RadioButton2", GroupBox1, "Produção");
    RadioButton3 = radio("RadioButton3", GroupBox1, "Financeiro");
    RadioButton4 = radio("RadioButton4", GroupBox1, "Gerência");
    RadioButton5 = radio("RadioButton5", GroupBox1, "Colocação");
    RadioButton6 = radio("RadioButton6", GroupBox1, "Medição");
    RadioButton7 = radio("RadioButton7", GroupBox1, "Inativo");
    (void)setorLayout;
    GroupBox2 = kit::ui::named<QGroupBox>("GroupBox2", grupos, QStringLiteral("Tipo"));
    new QVBoxLayout(GroupBox2);
    RadioButton8 = radio("RadioButton8", GroupBox2, "Mensalista");
    RadioButton9 = radio("RadioButton9", GroupBox2, "Comissionado");
    gruposLayout->addWidget(GroupBox1);
    gruposLayout->addWidget(GroupBox2, 0, Qt::AlignTop);
    // The groups stand in column 2 and span the rows added so far. The fields above must be in the
    // grid by now, or rowCount() would give too short a span.
    gradePainel()->addWidget(grupos, 0, 2, gradePainel()->rowCount(), 1);

    // --- The four pages ------------------------------------------------------
    PageControl1 = kit::ui::named<QTabWidget>("PageControl1", Painel1);
    gradePainel()->addWidget(PageControl1, gradePainel()->rowCount(), 0, 1, 3);

    Pagina pessoais(PageControl1, "Dados Pessoais", "TabSheet1");
    DBEdit6 = pessoais.campo("Endereço", edita("DBEdit6", "ENDERECO"));
    DBEdit7 = pessoais.campo("Bairro", edita("DBEdit7", "BAIRRO"));
    DBEdit8 = pessoais.campo("Cidade", edita("DBEdit8", "CIDADE"));
    DBEdit9 = pessoais.campo("CEP", edita("DBEdit9", "CEP"));
    DBEdit10 = pessoais.campo("UF", edita("DBEdit10", "UF"));
    DBEdit11 = pessoais.campo("Dt. Nasc.", data("DBEdit11", "DTNASC"));
    DBEdit12 = pessoais.campo("Telefone", edita("DBEdit12", "TELEFONE"));
    ComboBox1 = pessoais.campo("Est. Civil", kit::ui::named<QComboBox>("ComboBox1", nullptr));
    DBEdit13 = pessoais.campo("Cônjuge", edita("DBEdit13", "CONJUGE"));
    DBEdit14 = pessoais.campo("N. Depend.", edita("DBEdit14", "N_DEPEND"));
    DBMemo1 = pessoais.campo("Filhos", kit::ui::bound<kit::ui::DBMemo>("DBMemo1", DataSource1, "FILHOS"));
    pessoais.proximaColuna();
    DBEdit15 = pessoais.campo("Pai", edita("DBEdit15", "PAI"));
    DBEdit16 = pessoais.campo("Mãe", edita("DBEdit16", "MAE"));
    DBEdit17 = pessoais.campo("CPF", edita("DBEdit17", "CPF"));
    DBEdit18 = pessoais.campo("RG", edita("DBEdit18", "RG"));
    DBEdit31 = pessoais.campo("Data de Emissão", data("DBEdit31", "DT_RG"));
    DBEdit19 = pessoais.campo("Carteira de Trabalho", edita("DBEdit19", "CART_TRAB"));
    DBEdit20 = pessoais.campo("Titulo de Eleitor", edita("DBEdit20", "TIT_ELEITOR"));
    ComboBox2 = pessoais.campo("Grau de Escolaridade", kit::ui::named<QComboBox>("ComboBox2", nullptr));
    DBEdit22 = pessoais.campo("Salário", edita("DBEdit22", "SALARIO"));
    SpeedButton3 = kit::ui::named<QToolButton>("SpeedButton3", nullptr);
    SpeedButton3->setText("&Imprimir");
    pessoais.linha(SpeedButton3);

    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        // The lists also take typed text.
        c->setEditable(true);
        // Typed text that is not in the list is kept in the edit line but not added as an entry,
        // so the lists stay as defined.
        c->setInsertPolicy(QComboBox::NoInsert);
    }
    ComboBox1->addItems(estadosCivis());
    ComboBox2->addItems(grausDeEscolaridade());

    Pagina complemento(PageControl1, "Complemento", "TabSheet2");
    DBEdit21 = complemento.campo("Celular", edita("DBEdit21", "CELULAR"));
    DBEdit23 = complemento.campo("E-Mail", edita("DBEdit23", "EMAIL"));
    DBEdit24 = complemento.campo("Ultima Empresa Em que Trabalhou", edita("DBEdit24", "EMPRESA_ULT_EMPREGO"));
    DBEdit25 = complemento.campo("Telefone da Empresa", edita("DBEdit25", "TELEFONE_ULT_EMPREGO"));
    DBEdit26 = complemento.campo("Proprietário da Empresa", edita("DBEdit26", "PROPRIETARIO"));
    DBEdit27 = complemento.campo("Data de Admissão no Ultimo Emprego", data("DBEdit27", "DATA_ADM_ULT_EMPREGO"));
    DBEdit28 = complemento.campo("Data de Demissão no Ultimo Emprego", data("DBEdit28", "DATA_DEM_ULT_EMPREGO"));
    DBEdit32 = complemento.campo("Data do Afastamento", edita("DBEdit32", "DT_AFASTAMENTO"));
    complemento.proximaColuna();
    DBEdit33 = complemento.campo("Previsão de Retorno", edita("DBEdit33", "DT_PREVRETORNO"));
    DBEdit34 = complemento.campo("Motivo", edita("DBEdit34", "MOTIVO"));
    DBEdit35 = complemento.campo("Vale Transporte", edita("DBEdit35", "VALE_TRANSP"));
    DBEdit36 = complemento.campo("Banco", edita("DBEdit36", "BANCO"));
    DBEdit37 = complemento.campo("Agencia", edita("DBEdit37", "AGENCIA"));
    DBEdit38 = complemento.campo("Conta", edita("DBEdit38", "CONTA"));
    DBEdit39 = complemento.campo("PIS", edita("DBEdit39", "PIS"));
    DBEdit40 = complemento.campo("Reservista", edita("DBEdit40", "RESERVISTA"));

    Pagina exames(PageControl1, "Exames Médicos Períodicos", "TabSheet3");
    DBEdit29 = exames.campo("DATA DO ÚLTIMO EXAME", data("DBEdit29", "ULTIMO_EXAME"));
    DBEdit30 = exames.campo("DATA DO PRÓXIMO EXAME", data("DBEdit30", "PROXIMO_EXAME"));
    MonthCalendar1 = kit::ui::named<QCalendarWidget>("MonthCalendar1", nullptr);
    exames.linha(MonthCalendar1);

    Pagina empresa(PageControl1, "Empresa", "TabSheet4");
    DBEdit41 = empresa.campo("ENDEREÇO", edita("DBEdit41", "END_EMP"));
    DBEdit42 = empresa.campo("BAIRRO", edita("DBEdit42", "BAIRRO_EMP"));
    DBEdit45 = empresa.campo("CIDADE", edita("DBEdit45", "CIDADE_EMP"));
    DBEdit43 = empresa.campo("CEP", edita("DBEdit43", "CEP_EMP"));
    DBEdit44 = empresa.campo("TELEFONES", edita("DBEdit44", "TELE_EMP"));

    DBEdit17->setEditMask(kMascaraCPF);

    // --- Buttons ---------------------------------------------------------------
    bt_pesquisa->setText("Pesquisa");
    bt_sair->setText("Sair");
    BitBtn1 = kit::ui::named<QToolButton>("BitBtn1", ToolBar1);
    BitBtn1->setText("Rel. Exames");
    BitBtn1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BitBtn1->setAutoRaise(true);
    // The button goes just before the exit button. If the toolbar had another kind of layout, the
    // cast would give null and the button would not be placed in it.
    if (auto* barra = qobject_cast<QHBoxLayout*>(ToolBar1->layout()))
        barra->insertWidget(barra->indexOf(bt_sair), BitBtn1);
    BitBtn1->setEnabled(false);
    SpeedButton3->setEnabled(false);
    // The buttons stand in a column on the right of the edits.
    if (auto* raiz = qobject_cast<QBoxLayout*>(layout())) {
        // The root layout's first item must itself be a box layout; otherwise the cast gives null
        // and the toolbar stays where it was.
        auto* corpo = raiz->count() > 0 ? qobject_cast<QBoxLayout*>(raiz->itemAt(0)->layout()) : nullptr;
        if (corpo) {
            raiz->removeWidget(ToolBar1);
            corpo->addWidget(ToolBar1, 0, Qt::AlignTop);
            if (auto* barra = qobject_cast<QBoxLayout*>(ToolBar1->layout())) barra->setDirection(QBoxLayout::TopToBottom);
            // Separators between buttons in a row stand upright; with the buttons stacked in a
            // column they must lie flat. Only direct children are touched, so frames nested deeper
            // are left alone.
            for (QFrame* f : ToolBar1->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
                if (f->frameShape() == QFrame::VLine) f->setFrameShape(QFrame::HLine);
        }
    }

    // --- States ------------------------------------------------------------------
    DBEdit1->setEnabled(false);
    campoChave = DBEdit1;
    campoInicial = DBEdit2;
    camposGuardados = {DBEdit2,  DBEdit3,  DBEdit4,  DBEdit5,  DBEdit6,  DBEdit7,  DBEdit8,  DBEdit9,
                       DBEdit10, DBEdit11, DBEdit12, DBEdit13, DBEdit14, DBEdit15, DBEdit16, DBEdit17,
                       DBEdit18, DBEdit19, DBEdit20, DBEdit21, DBEdit22, DBEdit23, DBEdit24, DBEdit25,
                       DBEdit26, DBEdit27, DBEdit28, DBEdit29, DBEdit30, DBMemo1,  ComboBox1, ComboBox2};
    for (QRadioButton* r : setores()) camposGuardados.push_back(r);
    camposGuardados.push_back(RadioButton8);
    camposGuardados.push_back(RadioButton9);
    for (QWidget* w : camposGuardados) w->setEnabled(false);

    using kit::ui::guard;
    kit::ui::onExit(DBEdit17, this, &TF_Funcionarios::DBEdit17Exit);
    kit::ui::onExit(DBEdit5, this, &TF_Funcionarios::DBEdit5Exit);
    // The toggled signal also fires when code checks a button, so showing a row applies the salary
    // rule as a click would. It fires for the button being unchecked as well, and the test on
    // marcado drops that one.
    connect(RadioButton8, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) guard([this] { RadioButton8Click(); }, this);
    });
    connect(RadioButton9, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) guard([this] { RadioButton9Click(); }, this);
    });
    connect(MonthCalendar1, &QCalendarWidget::clicked, this,
            [this](QDate dia) { guard([&] { MonthCalendar1Click(dia); }, this); });
    kit::ui::onClick(SpeedButton3, this, &TF_Funcionarios::SpeedButton3Click);
    kit::ui::onClick(BitBtn1, this, &TF_Funcionarios::BitBtn1Click);
    // A null field is taken as a change of the whole row, a named one as a change of that column;
    // other columns leave the salary text alone.
    DataSource1->onDataChange = [this](kit::db::Field* f) {
        if (!f || f->name() == QLatin1String("SALARIO")) mostraSalario();
    };
}

TF_Funcionarios::~TF_Funcionarios()
{
    // The callback captures this window, so it is detached before the members it uses go away.
    DataSource1->onDataChange = nullptr;
    if (F_Funcionarios == this) F_Funcionarios = nullptr;
}

// The order is the stored code: position 0 is sector "1", so Financeiro, the third, is "3".
// Reordering the buttons would change the meaning of saved rows.
std::vector<QRadioButton*> TF_Funcionarios::setores() const
{
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6, RadioButton7};
}

// ---------------------------------------------------------------------------
// Show

void TF_Funcionarios::FormShow()
{
    cadastro::Cadastro::FormShow();
    MonthCalendar1->setSelectedDate(kit::ui::today());
    DBEdit17->setEditMask(kMascaraCPF);
}

// ---------------------------------------------------------------------------
// Buttons

void TF_Funcionarios::esvaziaListas()
{
    // Both calls are needed: with no entry selected, typed text can still stand in the edit line,
    // and setting the index to -1 again would not remove it.
    for (QComboBox* c : {ComboBox1, ComboBox2}) {
        c->setCurrentIndex(-1);
        c->setEditText({});
    }
}

void TF_Funcionarios::bt_incluiClick()
{
    if (!liberado(kPosInclui)) return;
    // A new employee starts as a seller on commission.
    RadioButton1->setChecked(true);
    // Checking this button, when it was not checked already, runs RadioButton9Click through the
    // toggled signal, which zeroes and locks the salary.
    RadioButton9->setChecked(true);
    esvaziaListas();
    cadastro::Cadastro::bt_incluiClick();
}

// The combo boxes and radio buttons are not bound to the query, so their values are copied into
// the row here for the save.
void TF_Funcionarios::aoConfirmarGravacao()
{
    Query1.fieldByName("EST_CIVIL").setString(ComboBox1->currentText());
    Query1.fieldByName("GR_ESC").setString(ComboBox2->currentText());
    const auto ss = setores();
    // With no button checked the loop writes nothing and SETOR keeps its value; the same holds for
    // TIPO below.
    for (size_t i = 0; i < ss.size(); ++i)
        if (ss[i]->isChecked()) Query1.fieldByName("SETOR").setString(QString::number(i + 1));
    if (RadioButton8->isChecked()) Query1.fieldByName("TIPO").setString("1");
    if (RadioButton9->isChecked()) Query1.fieldByName("TIPO").setString("2");
}

void TF_Funcionarios::bt_gravaClick()
{
    if (Manutencao(registro::TagGrava, Query1)) ModoEdicao.clear();
}

void TF_Funcionarios::bt_cancelaClick()
{
    // The mode holds until the cancel is confirmed: a row still being
    // included after a "No" takes its code from the counter when saved.
    if (!Manutencao(registro::TagCancela, Query1)) return;
    ModoEdicao.clear();
    esvaziaListas();
}

void TF_Funcionarios::abrePesquisa() { kit::ui::runModal<TF_Pesqfun>(this, F_Pesqfun); }

void TF_Funcionarios::bt_pesquisaClick()
{
    // The search comes first, since the lists are filled from the row it leaves current. The two
    // printout buttons stay disabled until the first search.
    cadastro::Cadastro::bt_pesquisaClick();
    BitBtn1->setEnabled(true);
    SpeedButton3->setEnabled(true);
    mostraListas();
}

void TF_Funcionarios::mostraListas()
{
    if (!Query1.active() || Query1.isEmpty()) return;
    // The stored text is shown even when the list has no such entry, so a hand-typed value
    // survives the next save, which writes the text back.
    ComboBox1->setEditText(Query1.fieldByName("EST_CIVIL").asString());
    ComboBox2->setEditText(Query1.fieldByName("GR_ESC").asString());
}

void TF_Funcionarios::linhaRelida()
{
    // The unbound controls must be loaded again after a re-read, or they would keep values left
    // from before and a later save would write those into the row.
    cadastro::Cadastro::linhaRelida();
    mostraListas();
    mostraSetorETipo();
}

void TF_Funcionarios::recebeDaPesquisa(const QVariant& chave)
{
    if (Query1.active() && Query1.locate("CODIGO", chave)) mostraSetorETipo();
}

void TF_Funcionarios::mostraSetorETipo()
{
    if (!Query1.active() || Query1.isEmpty()) return;
    bool ok = false;
    // An empty or non-numeric code leaves ok false, and a code outside 1 to 7 is skipped too; in
    // both cases the sector button already checked stays. A stored "5" gives index 4, Colocação.
    const int setor = Query1.fieldByName("SETOR").asString().toInt(&ok);
    const auto ss = setores();
    if (ok && setor >= 1 && setor <= static_cast<int>(ss.size())) ss[static_cast<size_t>(setor - 1)]->setChecked(true);
    const QString tipo = Query1.fieldByName("TIPO").asString();
    // Checking either button runs its toggled handler if the state changes, so the salary edit is
    // locked or unlocked along with the pay type.
    if (tipo == QLatin1String("1")) RadioButton8->setChecked(true);
    else if (tipo == QLatin1String("2")) RadioButton9->setChecked(true);
}

// ---------------------------------------------------------------------------
// Fields

void TF_Funcionarios::mostraSalario()
{
    // A modified edit holds a value not yet in the row, typed or set to zero for commission, so it
    // must not be overwritten with the stored one.
    if (!Query1.active() || Query1.isEmpty() || DBEdit22->isModified()) return;
    const kit::db::Field& f = Query1.fieldByName("SALARIO");
    // A null salary leaves the edit's text alone rather than formatting a number that is not
    // there.
    if (f.isNull()) return;
    DBEdit22->setText(kit::text::formatFloat(kFormatoSalario, f.asDouble()));
}

void TF_Funcionarios::RadioButton9Click()
{
    if (!RadioButton9->isChecked()) return;
    // Commission only: no salary. The zero goes into the row with the save
    // (while a row is being edited); until then the stored salary stays, and
    // "Mensalista" shows it again.
    DBEdit22->setText(QStringLiteral("0,00"));
    // The flag marks the zero as a pending change and keeps mostraSalario() from putting the
    // stored salary back over it.
    DBEdit22->setModified(true);
    DBEdit22->setEnabled(false);
}

void TF_Funcionarios::RadioButton8Click()
{
    // If commission is still the checked type, the call is passed on so that the salary stays zero
    // and locked.
    if (RadioButton9->isChecked()) {
        RadioButton9Click();
        return;
    }
    const bool temLinha = Query1.active() && !Query1.isEmpty();
    // Without a row the amount is 0. The stored value is read again because the edit may still
    // show the zero put there for commission.
    const double salario = temLinha ? Query1.fieldByName("SALARIO").asDouble() : 0.0;
    DBEdit22->setText(kit::text::formatFloat(kFormatoSalario, salario));
    DBEdit22->setModified(false);
    DBEdit22->setEnabled(true);
}

// Leaving the function moves the cursor straight to the tab pages, past the sector and pay type
// buttons.
void TF_Funcionarios::DBEdit5Exit() { PageControl1->setFocus(Qt::OtherFocusReason); }

void TF_Funcionarios::DBEdit17Exit() { ConfereCPFNaSaida(*DBEdit17); }

void TF_Funcionarios::MonthCalendar1Click(const QDate& dia)
{
    // Only a row being edited takes the date; otherwise the click just changes the text shown in
    // the edit.
    if (Query1.isEditing()) Query1.fieldByName("PROXIMO_EXAME").setDate(dia);
    DBEdit30->setText(kit::text::formatDate(dia));
}

// ---------------------------------------------------------------------------
// Printouts

void TF_Funcionarios::SpeedButton3Click() { kit::report::runPreview(this, F_Printfun, {}, Query1); }

// This report is given the transaction and the SQL text of the window's query, where the other
// printout is given the query itself.
void TF_Funcionarios::BitBtn1Click() { kit::report::runPreview(this, F_Rexame, {}, IBTransaction1, Query1.sqlText()); }

/*
 * Runs the product and service quote window through new, alter, consult and cancel. Its shared
 * state is `doc`: edits in the controls are written into it by the connections of ligaCabecalho,
 * mostraCabecalho copies it back to the controls, and the discount and payment panels work on the
 * same object. The command buttons set doc.estado.modo and open or close controls to match. The
 * items live apart in a working list, which is emptied and read again around a search.
 */
#include "sales/U_Vendas.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Janelas.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "sales/DocumentoSalvo.h"
#include "sales/GravacaoProdutos.h"
#include "sales/Itens.h"
#include "sales/Liberacao.h"
#include "sales/Liberacoes.h"
#include "sales/Parcelas.h"
#include "sales/Impressao.h"
#include "sales/Transicoes.h"
#include "sales/U_Sitfin.h"
#include "sales/U_Calculadora.h"
#include "sales/U_Vendasd.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using kit::db::EndAction;
using kit::db::Query;
using kit::ui::named;
using kit::ui::NumericEdit;

TF_Vendas* F_Vendas = nullptr;
// The searches are opened through replaceable functions, so another opener can be put in their
// place; the click handlers test for an empty one before calling.
std::function<void(QWidget*)> AbrePesquisaClientesProdutos = [](QWidget* dono) {
    data::abreJanela("TF_Pescliven", dono);
};
std::function<void(QWidget*)> AbrePesquisaPedidos = [](QWidget* dono) { data::abreJanela("TF_Consped", dono); };
std::function<void(QWidget*)> AbrePesquisaProdutos = [](QWidget* dono) { data::abreJanela("TF_Pespro", dono); };
// Starts empty, and calling an empty std::function throws std::bad_function_call, so it has to be
// assigned or tested before use.
std::function<void(kit::db::Transaction&, int, int, sales::CarregadorDocumento&)> RecarregaDocumentoDeProdutos;

namespace {

// The CPF that marks the walk-in client in CLIENTES; clienteAvulso compares the trimmed column
// with this exact text, punctuation included.
const QString kClienteAvulso = QStringLiteral("000.000.000-00");
const QString kConfirmaCancelamentoVendas = QStringLiteral("Confirma o cancelamento?");

// The work site's fields: the control, its name, its column's size, the
// document's value it shows and the printouts' copy of it.
struct CampoDaObra {
    // Pointers to members let one constant table serve building, showing, writing back and
    // printing, whatever the window instance. A new field needs its row here and also a place in
    // the layout of Panel12.
    QLineEdit* TF_Vendas::*controle;
    const char* nome;
    int tamanho;
    QString sales::Obra::*valor;
    QString sales::DadosImpressao::*impresso;
};
// For example, the row of Edit13 limits the control to 2 characters, writes what is typed to
// obra.uf and copies that to the printout's uf.
const CampoDaObra kObra[] = {
    {&TF_Vendas::Edit18, "Edit18", 60, &sales::Obra::nome, &sales::DadosImpressao::obra},
    {&TF_Vendas::Edit10, "Edit10", 70, &sales::Obra::endereco, &sales::DadosImpressao::endereco},
    {&TF_Vendas::Edit32, "Edit32", 60, &sales::Obra::complemento, &sales::DadosImpressao::complemento},
    {&TF_Vendas::Edit11, "Edit11", 30, &sales::Obra::bairro, &sales::DadosImpressao::bairro},
    {&TF_Vendas::Edit12, "Edit12", 30, &sales::Obra::cidade, &sales::DadosImpressao::cidade},
    {&TF_Vendas::Edit13, "Edit13", 2, &sales::Obra::uf, &sales::DadosImpressao::uf},
    {&TF_Vendas::Edit14, "Edit14", 30, &sales::Obra::telefone, &sales::DadosImpressao::telefone},
    {&TF_Vendas::Edit31, "Edit31", 10, &sales::Obra::cep, &sales::DadosImpressao::cep},
    {&TF_Vendas::Edit19, "Edit19", 40, &sales::Obra::contato, &sales::DadosImpressao::contato},
    {&TF_Vendas::Edit20, "Edit20", 40, &sales::Obra::engenheiro, &sales::DadosImpressao::engenheiro}};

}  // namespace

TF_Vendas::TF_Vendas(QWidget* owner)
    : JanelaDeVenda(owner, QStringLiteral("F_Vendas"), QStringLiteral("Não foi possível abrir o programa de e-mail."))
{
    // The controls have to be built before ligaCabecalho, which connects their signals, and before
    // the menu handlers can act on them.
    buildControls();
    buildItemControls();
    buildMenu();
    buildGravacao();
    montaImpressao();
    ligaCabecalho();
    montaPeriferia();
    iniciaAvisoDeMensagens();
}

TF_Vendas::~TF_Vendas()
{
    if (F_Vendas == this) F_Vendas = nullptr;
}

QString TF_Vendas::ModoEdicao() const
{
    // No default branch, so a compiler that checks enum switches can point out a new mode without
    // a case. Nenhum leaves the switch and gives an empty text.
    switch (doc.estado.modo) {
    case sales::Modo::Novo: return QStringLiteral("1");
    case sales::Modo::Alteracao: return QStringLiteral("2");
    case sales::Modo::Pagamento: return QStringLiteral("3");
    case sales::Modo::Nenhum: break;
    }
    return {};
}

void TF_Vendas::buildControls()
{
    // Without a given parent the control belongs to the window; the work site fields pass Panel12,
    // so they show and hide together with it.
    auto edit = [this](const char* nome, QWidget* pai = nullptr) { return named<QLineEdit>(nome, pai ? pai : this); };
    auto botao = [this](const char* nome, const QString& texto) { return named<QPushButton>(nome, this, texto); };
    auto numero = [this](const char* nome, int casas = 2) {
        auto* n = named<NumericEdit>(nome, this);
        n->setDecimals(casas);
        return n;
    };

    montaBarraLateral();
    montaTipoDeDocumento("Orçamento", "Pedido");
    auto* painelVenda = named<QFrame>("Panel3", this);
    RadioButton3 = named<QRadioButton>("RadioButton3", painelVenda, "A Vista");
    RadioButton4 = named<QRadioButton>("RadioButton4", painelVenda, "A Prazo");
    // The payment kind is a choice of its own, apart from the document kind.
    for (QRadioButton* r : {RadioButton3, RadioButton4}) r->setAutoExclusive(false);
    Button1 = botao("Button1", "Parcelas");
    // The payment kind and its instalments stay closed until a document is turned into an order or
    // its payment is redone.
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton3, RadioButton4, Button1}) w->setEnabled(false);

    montaParte(sales::kTamanhoCliente);
    DBLookupComboBox2 = named<QComboBox>("DBLookupComboBox2", this);
    DBLookupComboBox3 = named<QComboBox>("DBLookupComboBox3", this);
    Memo1 = edit("Memo1");
    Memo1->setMaxLength(sales::kTamanhoObs);
    Edit16 = edit("Edit16");
    Edit16->setMaxLength(sales::kTamanhoPrazoEntrega);
    // The panel shows "Comissão" beside its own field.
    Label8 = named<QLabel>("Label8", this, "Comissão");
    Label8->hide();
    desconto = new sales::PainelDesconto(doc, this);
    desconto->proximoFoco = DBLookupComboBox3;
    // The panel asks the window through these two functions, because the password lookup needs the
    // Consulta transaction and the commission needs the item list, and both belong to the window.
    desconto->consultaSenha = [this](const QString& s) { return sales::consultaSenha(Consulta, s); };
    desconto->comissaoPrevista = [this] { return comissaoPrevista(); };
    // These members point at the panel's own controls, they are not copies. Enabling, hiding or
    // setting one of them from this window therefore acts directly on the discount panel.
    RealEdit8 = desconto->RealEdit8;
    Label40 = desconto->Label40;
    Label39 = desconto->Label39;
    RealEdit9 = desconto->RealEdit9;
    RealEdit13 = desconto->RealEdit13;
    RealEdit10 = desconto->RealEdit10;
    RealEdit11 = desconto->RealEdit11;
    RealEdit16 = desconto->RealEdit16;
    SpeedButton3 = desconto->SpeedButton3;
    // The discount fields are in the keyboard order (Tab and Enter reach
    // them after the header); leaving one applies it.
    for (QWidget* w : std::initializer_list<QWidget*>{RealEdit9, RealEdit13, RealEdit16}) w->setFocusPolicy(Qt::StrongFocus);
    Label96 = named<QLabel>("Label96", this, "IPI");
    RealEdit23 = numero("RealEdit23");
    RealEdit12 = numero("RealEdit12");
    RealEdit12->setVisible(false);
    // The window opens without a document, so the header and discount fields start closed;
    // BitBtn1Click and BitBtn4Click open them for typing.
    for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox2, SpeedButton3, RealEdit16, DBLookupComboBox3,
                                                      Memo1, Edit16, RealEdit8, RealEdit9, RealEdit13, RealEdit10,
                                                      RealEdit23, RealEdit11})
        w->setEnabled(false);

    // The work site, shown when the client name is left while a document is
    // typed.
    Panel12 = named<QFrame>("Panel12", this);
    Panel12->setFrameShape(QFrame::StyledPanel);
    // Held to the header's column sizes.
    for (const CampoDaObra& c : kObra) {
        QLineEdit* e = edit(c.nome, Panel12);
        e->setMaxLength(c.tamanho);
        // Stores the control through the member pointer, so Edit18, Edit10 and the others are set
        // here and can be used by name in the layout below.
        this->*c.controle = e;
    }
    BitBtn17 = named<QPushButton>("BitBtn17", Panel12, "Fechar");
    BitBtn25 = named<QPushButton>("BitBtn25", Panel12, "? End.Cliente:");
    {
        using namespace kit::ui::layout;
        // Beside the header when it opens: few rows, read in the order the
        // keyboard walks them.
        set(Panel12, column({row({new QLabel("Endereço da Obra:", Panel12), stretch(), BitBtn25, BitBtn17}),
                             grid({{field("Nome Obra:", Edit18), field("Endereço:", Edit10)},
                                   {field("Complemto:", Edit32), field("Bairro:", Edit11)},
                                   {field("Cidade:", Edit12), field("UF:", Edit13), field("Telef.", Edit14)},
                                   {field("CEP:", Edit31), field("Resp.Obra:", Edit19), field("E-Mail:", Edit20)}})}));
        Panel12->layout()->setContentsMargins(4, 4, 4, 4);
    }
    // Stays hidden until Edit2Exit opens it; cancelling and returning to the display state hide it
    // again.
    Panel12->setVisible(false);

    montaComandos();

    // The panels get the window's own buttons, so that they can open or close saving as a discount
    // or a payment goes on.
    desconto->gravar = BitBtn2;
    pagamento = new sales::PainelPagamento(doc, Transtemp, usuario(), this);
    pagamento->gravar = BitBtn2;
    pagamento->cancelar = BitBtn7;
    pagamento->parcelas = Button1;
    pagamento->consultaSenha = [this](const QString& s) { return sales::consultaSenha(Consulta, s); };
    // Once the payment is confirmed the client is fixed: neither the search button nor the name
    // field may change it any more.
    pagamento->aoConfirmar = [this] {
        SpeedButton1->setEnabled(false);
        Edit2->setEnabled(false);
    };
    // Giving up the payment opens the cash option again, so that a kind can be chosen anew.
    pagamento->aoAbortar = [this] { RadioButton3->setEnabled(true); };

    using kit::ui::onClick;
    // The payment kinds and the instalments button are handled by the payment panel, not by the
    // window; ligaCabecalho adds handlers of its own for the same radio buttons.
    onClick(RadioButton3, pagamento, &sales::PainelPagamento::RadioButton3Click);
    onClick(RadioButton4, pagamento, &sales::PainelPagamento::RadioButton4Click);
    onClick(Button1, pagamento, &sales::PainelPagamento::Button1Click);
    onClick(SpeedButton1, this, &TF_Vendas::SpeedButton1Click);
    onClick(BitBtn1, this, &TF_Vendas::BitBtn1Click);
    onClick(BitBtn4, this, &TF_Vendas::BitBtn4Click);
    onClick(BitBtn7, this, &TF_Vendas::BitBtn7Click);
    onClick(BitBtn5, this, &TF_Vendas::BitBtn5Click);
    onClick(BitBtn3, this, &TF_Vendas::BitBtn3Click);
    onClick(RadioButton1, this, &TF_Vendas::RadioButton1Click);
    onClick(RadioButton2, this, &TF_Vendas::RadioButton2Click);
    kit::ui::onExit(Edit2, this, &TF_Vendas::Edit2Exit);
}

void TF_Vendas::buildMenu()
{
    montaMenu();
    // The pop-up entries in their order; those listed hidden stay hidden.
    const std::pair<const char*, const char*> entradas[] = {
        {"GerarRomaneiodeEntrega1", "Gerar Romaneio de Entrega"},
        {"GerarumOramentoaPartirDeste1", "Gerar um Orçamento a Partir Deste"},
        {"GerarumOramentoaPartirDesteComValoresAtualizados1",
         "Gerar um Orçamento a Partir Deste, Com Valores Atualizados"},
        {"EfetuarDescontoAcrscimo1", "Efetuar (Desconto/Acréscimo)  para Todos o  Itens do Orçamento"},
        {"CadastrodeClientes1", "Cadastro de Clientes"},
        {"ManutenodoCadastrodeServios1", "Cadastro de Serviços"},
        {"MensagemInterna1", "Mensagem Interna"},
        {"Alterarpara000todososmateriais1", "Alterar para 0.00 todos os materiais"},
        {"Alterarpara000SomenteoMaterialSelecionado1", "Alterar para 0.00 Somente o Material Selecionado"},
        {"Alterarpara000osacrscimos1", "Alterar para 0.00 os acréscimos dos serviços nos materiais"},
        {"CopiarAmbiente1", "Copiar Ambiente"},
        {"ExcluirAmbiente1", "Excluir Ambiente"},
        {"SubstituirMaterial1", "Substituir Material"},
        {"Normasparaexecuodopedido1", "Normas para execução do pedido"},
        {"PlanilhaparaMedio1", "Planilha para Medição"},
        {"SituaoFinanceira1", "Situação Financeira"},
        {"Refazerformadepagamento1", "Refazer forma de pagamento"},
        {"GerarEndereodeCobrana1", "Gerar/Consultar Endereço de Cobrança"},
        {"ImpressodoResumo1", "Impressão do Resumo Completo"},
        {"ImpressodoResumoSimples1", "Impressão do Resumo Simples"},
        {"ImpressodeRomaneiosemordemdeproduo1", "Impressão de Romaneio [sem ordem de produção]"},
    };
    // The names must match those of the table above letter for letter, since an unmatched one
    // hides nothing. "CopiarAmbiente1" stands in both lists and shows only with
    // controlesCompletos; "MensagemInterna1" stands in the first alone and shows in either case.
    const QStringList ocultas{"ManutenodoCadastrodeServios1",
                              "Alterarpara000todososmateriais1",
                              "Alterarpara000SomenteoMaterialSelecionado1",
                              "Alterarpara000osacrscimos1",
                              "CopiarAmbiente1",
                              "ExcluirAmbiente1",
                              "SubstituirMaterial1",
                              "PlanilhaparaMedio1",
                              "GerarEndereodeCobrana1",
                              "ImpressodoResumoSimples1",
                              "ImpressodeRomaneiosemordemdeproduo1"};
    // A workstation that asked for every control shows them too; each
    // still refuses as its command says (rights, edit state, settings).
    const bool todas = data::sessao().controlesCompletos;
    for (const auto& [nome, texto] : entradas)
        entrada(nome, QString::fromUtf8(texto), todas || !ocultas.contains(QString::fromLatin1(nome)));
    // findChild looks by object name and gives null for an unknown one, so the names asked for
    // below have to exist in the table and the entries have to be made first.
    auto acao = [this](const char* nome) { return PopupMenu1->findChild<QAction*>(nome); };
    MensagemInterna1 = acao("MensagemInterna1");
    CadastrodeClientes1 = acao("CadastrodeClientes1");
    ManutenodoCadastrodeServios1 = acao("ManutenodoCadastrodeServios1");
    SituaoFinanceira1 = acao("SituaoFinanceira1");
    Refazerformadepagamento1 = acao("Refazerformadepagamento1");
    ligaMenu();
    using kit::ui::onClick;
    onClick(Refazerformadepagamento1, this, &TF_Vendas::Refazerformadepagamento1Click);
    onClick(ManutenodoCadastrodeServios1, this, &TF_Vendas::ManutenodoCadastrodeServios1Click);
    onClick(SituaoFinanceira1, this, &TF_Vendas::SituaoFinanceira1Click);
}

void TF_Vendas::ligaCabecalho()
{
    ligaParte();
    // The connections keep references into doc.cabecalho. The header may be assigned over as a
    // whole, but it has to remain the same object for as long as the window lives.
    sales::Cabecalho& c = doc.cabecalho;
    sales::Obra& o = c.obra;
    connect(DBLookupComboBox2, &QComboBox::currentTextChanged, this, [&c](const QString& t) { c.arquiteto = t; });
    connect(DBLookupComboBox3, &QComboBox::currentTextChanged, this, [&c](const QString& t) { c.modalidade = t; });
    connect(Memo1, &QLineEdit::textChanged, this, [&c](const QString& t) { c.obs = t; });
    connect(Edit16, &QLineEdit::textChanged, this, [&c](const QString& t) { c.prazoEntrega = t; });
    // Auto-exclusion is off, so the handlers keep the two kinds apart. Ticking cash while credit
    // is set unticks RadioButton4, whose own handler empties tipoVenda, and then kVendaAVista is
    // stored. The comparison in the last branch lets a button clear its own kind but not the
    // other's.
    connect(RadioButton3, &QRadioButton::toggled, this, [this, &c](bool m) {
        if (m) RadioButton4->setChecked(false);
        if (m) c.tipoVenda = sales::kVendaAVista;
        else if (c.tipoVenda == sales::kVendaAVista) c.tipoVenda.clear();
    });
    connect(RadioButton4, &QRadioButton::toggled, this, [this, &c](bool m) {
        if (m) RadioButton3->setChecked(false);
        if (m) c.tipoVenda = sales::kVendaAPrazo;
        else if (c.tipoVenda == sales::kVendaAPrazo) c.tipoVenda.clear();
    });
    // A cash sale may keep its commission whole (OSI): the one shown follows
    // the kind chosen while the document is typed.
    for (QRadioButton* r : {RadioButton3, RadioButton4})
        kit::ui::onClick(r, this, [this] {
            // Qt emits toggled before clicked, so tipoVenda already holds the new kind when the
            // commission is worked out again.
            if (doc.estado.modo == sales::Modo::Novo || doc.estado.modo == sales::Modo::Alteracao)
                desconto->atualizaComissao();
        });
    for (const CampoDaObra& campo : kObra) {
        // Points at the field inside the document, so the short lambda can write to it without
        // going through the table again.
        QString* destino = &(o.*campo.valor);
        connect(this->*campo.controle, &QLineEdit::textChanged, this, [destino](const QString& t) { *destino = t; });
    }
}

// ---------------------------------------------------------------------------
// Opening and closing

QString TF_Vendas::parametro(const char* campo) const { return parametros({campo}).constFirst(); }

// The setting is a text of flags read by position; callers pick single characters from it with
// posicao, such as 10 and 30 in this window.
QString TF_Vendas::controle() const { return parametro("CONTROLE"); }

QStringList TF_Vendas::parametros(std::initializer_list<const char*> campos) const
{
    // Column names cannot be bound as query parameters, so they are joined into the statement;
    // this window passes names fixed in its own code.
    QStringList nomes;
    for (const char* c : campos) nomes << QLatin1String(c);
    // The query takes a transaction that is not const, while reading a setting leaves the window
    // as it was; the cast lets const methods ask for settings.
    auto& tr = const_cast<kit::db::Transaction&>(Consulta);
    kit::db::Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("select %1 from PARAM").arg(nomes.join(QStringLiteral(", "))));
    q.open();
    QStringList valores;
    // One value comes back for each name even when PARAM has no row, the value then being empty.
    // parametro relies on this when it takes the first element.
    for (int i = 0; i < nomes.size(); ++i) valores << (q.eof() ? QString() : q.field(i).asString());
    return valores;
}

void TF_Vendas::FormShow()
{
    comecaExibicao();

    auto enche = [this](QComboBox* caixa, const QString& sql) {
        caixa->clear();
        caixa->addItems(data::primeiraColuna(Consulta, sql, {}));
        // Qt selects the first item added to an empty combo box, and the connections would write
        // that name into the document. Index -1 leaves the list without a choice.
        caixa->setCurrentIndex(-1);
    };
    enche(DBLookupComboBox1, "select NOME from FUNCIONARIOS where SETOR = '1' order by NOME");
    enche(DBLookupComboBox2, "select DESCRICAO from ARQUITETO order by DESCRICAO");
    enche(DBLookupComboBox3, "select DESCRICAO from AMBIENTES order by DESCRICAO");

    // Both currency tables are read in date order, so that ultimaCotacao can take the latest rate
    // from the query.
    auto cotacao = [this](const char* tabela) {
        Query q(&DM->IBDatabase1, &Consulta);
        q.setSql(QStringLiteral("Select * from %1 Order By Data").arg(QLatin1String(tabela)));
        return data::ultimaCotacao(q);
    };
    mostraCotacoes(cotacao("DOLAR"), cotacao("EURO"));

    const QString c = controle();
    leOpcoesDoControle(c);
    mostraCaixas();

    // The discount bands, the architect's limit and the interest of the
    // plan, as the settings give them when the window opens.
    sales::FaixasComissao& f = desconto->faixas;
    for (int i = 0; i < 5; ++i) {
        f.limite[i] = parametro(QStringLiteral("LIMITE_C%1").arg(i + 1).toLatin1().constData()).toDouble();
        f.redutor[i] = parametro(QStringLiteral("REDUTOR_%1").arg(i + 1).toLatin1().constData()).toDouble();
    }
    f.semReducao = parametro("OSI").trimmed() == QLatin1String("1");
    desconto->limiteArquiteto = parametro("LIMIRT").toDouble();
    desconto->reservaForaDoTotal = parametro("CL").trimmed() == QLatin1String("1");
    pagamento->jurosDia = parametro("PAR1").toDouble();
    pagamento->diasSemJuros = parametro("PAR2").toDouble();
    // Read here and not in the constructor, so the window picks up the payment forms as they stand
    // each time it is shown.
    pagamento->carregaFormas(Consulta);

    // Only the text "1" shows the field; an empty or different setting keeps it hidden.
    const bool verComissao = parametro("VERCOMISSAO").trimmed() == QLatin1String("1");
    RealEdit8->setVisible(verComissao);
    const bool verRt = parametro("VERRT").trimmed() == QLatin1String("1");
    for (QWidget* w : std::initializer_list<QWidget*>{Label40, Label39, RealEdit6}) w->setVisible(verRt);
    // A tax setting above 0 shows the field and its label together; 0 or an empty setting hides
    // both.
    const bool ipi = parametro("IPI").toDouble() > 0;
    Label96->setVisible(ipi);
    RealEdit23->setVisible(ipi);

    mostraSemDocumento();
    Memo1->clear();
    casasArea_ = sales::casasDaArea(c);
    // The letter V in position 10 of the control text takes the payment redo out of the menu.
    Refazerformadepagamento1->setVisible(posicao(c, 10) != QLatin1Char('V'));
    mostraTotais();
    aguardaPrimeiroComando();
    // The header's fields open with "&Novo" or "&Consultar": the window
    // starts on the first of them.
    BitBtn1->setFocus();
}

// Escape in the header takes the architect off; in the marketing list, the
// modality.
bool TF_Vendas::escapaNoCampo(QWidget* f)
{
    // The architect is taken off in two places: the list loses its choice and the discount panel
    // drops what it holds for him. True tells the caller that the key was used here.
    if (campoDoCabecalho(f) || f == DBLookupComboBox2) {
        DBLookupComboBox2->setCurrentIndex(-1);
        desconto->limpaArquiteto();
        return true;
    }
    if (f != DBLookupComboBox3) return false;
    DBLookupComboBox3->setCurrentIndex(-1);
    return true;
}

// ---------------------------------------------------------------------------
// Showing the document

namespace {
// Chooses `texto` in a list; a name the list lacks (a seller or an architect
// since removed) is added so that the document keeps it.
void escolhe(QComboBox* caixa, const QString& texto)
{
    if (texto.isEmpty()) {
        caixa->setCurrentIndex(-1);
        return;
    }
    // findText compares the whole text and minds upper and lower case, so a stored "ANA" is added
    // again when the list has "Ana".
    int i = caixa->findText(texto);
    if (i < 0) {
        caixa->addItem(texto);
        // addItem appends at the end, so the last index is the new name.
        i = caixa->count() - 1;
    }
    caixa->setCurrentIndex(i);
}
}  // namespace

void TF_Vendas::mostraCabecalho()
{
    // A copy: each control writes back into the document as it is set.
    const sales::Cabecalho c = doc.cabecalho;
    Edit1->setText(sales::numeroNaTela(doc));
    // An invalid date is shown as an empty field.
    MaskEdit1->setText(c.data.isValid() ? kit::text::formatDate(c.data) : QString());
    Edit5->setText(c.codcli);
    Edit2->setText(c.nomcli);
    escolhe(DBLookupComboBox1, c.vendedor);
    escolhe(DBLookupComboBox2, c.arquiteto);
    escolhe(DBLookupComboBox3, c.modalidade);
    RealEdit16->setValue(c.indComissaoArquiteto);
    Memo1->setText(c.obs);
    Edit16->setText(c.prazoEntrega);
    for (const CampoDaObra& campo : kObra) (this->*campo.controle)->setText(c.obra.*campo.valor);
    // The two kinds come from one flag, so exactly one of them should be asked for: quote when
    // baixado is false, order when it is true.
    RadioButton1->setChecked(!c.baixado);
    RadioButton2->setChecked(c.baixado);
    // An empty tipoVenda leaves both buttons unticked, which is possible because their
    // auto-exclusion is off.
    RadioButton3->setChecked(c.tipoVenda == sales::kVendaAVista);
    RadioButton4->setChecked(c.tipoVenda == sales::kVendaAPrazo);
    mostraTotais();
}

void TF_Vendas::mostraTotais()
{
    desconto->mostra();
    // The tax and the surcharge live in the header, outside the discount panel, so they are
    // refreshed separately.
    RealEdit23->setValue(doc.cabecalho.ipi);
    RealEdit12->setValue(doc.cabecalho.maoDeObra);
}

bool TF_Vendas::clienteAvulso()
{
    bool ok = false;
    const int codigo = doc.cabecalho.codcli.trimmed().toInt(&ok);
    // A code that is empty or not a number cannot be looked up and counts as an ordinary client;
    // so does a code without a row in CLIENTES.
    if (!ok) return false;
    const QStringList cpf =
        data::primeiraColuna(Consulta, "select CLI_CPF from CLIENTES where CLI_NUMERO = :C", {{"C", codigo}});
    return !cpf.isEmpty() && cpf.first().trimmed() == kClienteAvulso;
}

void TF_Vendas::tiraDadosImpressao()
{
    sales::Contexto ctx;
    ctx.usuario = usuario();
    ctx.nomeUsuario = data::sessao().usuario.nome;
    ctx.hoje = kit::ui::today();
    ctx.tipo = sales::TipoDocumento::Produtos;
    // The stored data are read first and the typed values laid over them afterwards; in the
    // reverse order the stored header would win.
    impressao_ = sales::dadosImpressao(Consulta, doc, ctx);
    // This window keeps the work site and the tax as typed; the stored
    // header may lag behind them.
    for (const CampoDaObra& campo : kObra) impressao_.*campo.impresso = doc.cabecalho.obra.*campo.valor;
    impressao_.ipi = doc.cabecalho.ipi;
    impressao_.acrescimo = doc.cabecalho.maoDeObra;
}

void TF_Vendas::recalculaTotais(const std::vector<sales::ItemTrabalho>& lista)
{
    // The item totals go into doc first, because comissaoPrevista hands doc to the preview right
    // after.
    sales::totaisDosItens(doc.totais, lista);
    // The commission shown is the one the save would store now.
    doc.totais.comissao = comissaoPrevista(lista);
    desconto->mostra();
    mostraTotais();
}

double TF_Vendas::comissaoPrevista() { return comissaoPrevista(itens()); }

double TF_Vendas::comissaoPrevista(const std::vector<sales::ItemTrabalho>& lista)
{
    // The preview works on the list it is given and on the current document, so it has to be asked
    // again after a discount, a payment kind or an item changes.
    const sales::ResultadoProdutos r = sales::previaDeProdutos(Transtemp, doc, lista);
    // The items' commission before any discount, as the save takes it.
    desconto->comissaoBase = r.comissaoItens;
    return r.comissao;
}

// ---------------------------------------------------------------------------
// The document life cycle

void TF_Vendas::estadoMostrando()
{
    // Returns the window to viewing: the commands that start something are open, while cancelling,
    // saving and the item commands are closed, as are the header fields.
    for (QPushButton* b : {BitBtn1, BitBtn4, BitBtn6, BitBtn3, BitBtn5}) b->setEnabled(true);
    for (QPushButton* b : {BitBtn7, BitBtn2, BitBtn15, BitBtn13, cmdNovo, cmdExcluir}) b->setEnabled(false);
    Panel12->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, SpeedButton1, DBLookupComboBox1, DBLookupComboBox2,
                                                      SpeedButton3, RealEdit16, DBLookupComboBox3, Memo1, Edit16,
                                                      RealEdit9, RealEdit13, Edit6})
        w->setEnabled(false);
    desconto->fecha();
    // A payment redo given up gives the quote copy back.
    if (auto* copia = PopupMenu1->findChild<QAction*>("GerarumOramentoaPartirDeste1")) copia->setEnabled(true);
    pagamento->hide();
    pagamento->Panel17->hide();
    abreEntrada(false, false, false);
    // Through the handlers of ligaCabecalho, unticking also empties the document's payment kind; a
    // caller that still needs it has to keep it beforehand.
    RadioButton3->setChecked(false);
    RadioButton4->setChecked(false);
}

void TF_Vendas::limpaCampos()
{
    sales::limpa(doc, kit::ui::today());
    // The work site, tax and surcharges are reset here besides what sales::limpa does, so nothing
    // of the previous document reaches the next one.
    doc.cabecalho.obra = {};
    doc.cabecalho.ipi = doc.cabecalho.maoDeObra = doc.cabecalho.maoDeObras = 0;
    zeraEntrada();
    mostraCabecalho();
}

void TF_Vendas::BitBtn1Click()
{
    esvaziaLista();
    doc.estado.geraEntrega.clear();
    doc.estado.copiaAtualizada.clear();
    doc.estado.documentoOrigem.clear();
    // Position 49 is the right to start a document. A refusal leaves before sales::novo and before
    // the buttons below change.
    if (!rights::PosicaoLiberada(49)) {
        kit::ui::prompts().message(kNaoAtuorizado);
        return;
    }
    doc.estado.reservaCalculada.clear();
    limpaCampos();
    // "Documento:" stays empty until the save: the document's number is
    // drawn then, and no number shown now could be promised to it.
    sales::novo(doc, kit::ui::today(), 0);
    const QStringList cond = data::primeiraColuna(Consulta, "select COND_PGTO from TEXTOS", {});
    // The payment terms kept in TEXTOS become the first remark, cut to the size of the remark
    // field; without a row the remark starts empty.
    doc.cabecalho.obs = cond.isEmpty() ? QString() : cond.first().left(sales::kTamanhoObs);
    // A user without position 76 sells only in his own name.
    if (!rights::PosicaoLiberada(76)) doc.cabecalho.vendedor = data::sessao().usuario.nome;
    // Shown once the number, the remark and the seller are in the document, so the controls
    // receive all of them together.
    mostraCabecalho();

    for (QPushButton* b : {BitBtn1, BitBtn3, BitBtn4, BitBtn5, BitBtn6}) b->setEnabled(false);
    BitBtn7->setEnabled(true);
    cmdNovo->setEnabled(true);
    RadioButton1->setEnabled(true);
    for (QRadioButton* r : {RadioButton2, RadioButton3, RadioButton4}) {
        r->setChecked(false);
        r->setEnabled(false);
    }
    // A new document starts as a quote; the order and payment kinds were just closed above.
    RadioButton1->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton3, Edit2, Edit6, DBLookupComboBox1,
                                                      DBLookupComboBox2, RealEdit16, DBLookupComboBox3, Memo1, Edit16,
                                                      RealEdit9, RealEdit13})
        w->setEnabled(true);
    desconto->abre();

    // The client search comes before the test below, because recebeSolicitante fills codcli and
    // clienteAvulso reads it.
    SpeedButton1Click();
    Edit2->setReadOnly(!clienteAvulso());
    // A walk-in client's name is typed; for any other the seller comes next.
    if (!Edit2->isReadOnly()) Edit2->setFocus();
    else DBLookupComboBox1->setFocus();
}

void TF_Vendas::BitBtn4Click()
{
    // An order is not altered here: the user is told so, and the mode goes back to Nenhum.
    if (RadioButton2->isChecked()) {
        kit::ui::prompts().message(kTrataSeDePedido);
        doc.estado.modo = sales::Modo::Nenhum;
        return;
    }
    doc.estado.geraEntrega.clear();
    doc.totais.totalParcelas = 0;
    doc.estado.somenteEndereco.clear();
    doc.estado.copiaAtualizada.clear();
    doc.estado.documentoOrigem.clear();
    // Without items there is nothing to alter, so the total is zeroed and the button closes until
    // a document is loaded.
    if (itens().empty()) {
        kit::ui::prompts().message(kNadaAAlterar);
        doc.totais.totalGeral = 0;
        mostraTotais();
        BitBtn4->setEnabled(false);
        return;
    }
    doc.estado.reservaCalculada.clear();
    DBGrid1->setEnabled(true);
    // Position 50 is the right to alter a document.
    if (!rights::PosicaoLiberada(50)) {
        kit::ui::prompts().message(kNaoAtuorizado);
        return;
    }
    if (RadioButton1->isChecked()) {
        sales::alterando(doc, kit::ui::today());
        doc.estado.modo = sales::Modo::Alteracao;
        // The name can be typed over for the walk-in client alone; for others it follows the code.
        Edit2->setReadOnly(!clienteAvulso());
        for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton1, SpeedButton3, DBLookupComboBox1,
                                                          DBLookupComboBox2, DBLookupComboBox3, Edit2, Edit6,
                                                          RadioButton2, RealEdit9, RealEdit13, Edit16, Memo1, RealEdit16})
            w->setEnabled(true);
        desconto->abre();
        cmdNovo->setEnabled(true);
        for (QPushButton* b : {BitBtn1, BitBtn4, BitBtn3, BitBtn5, BitBtn6}) b->setEnabled(false);
        BitBtn7->setEnabled(true);
        // Saving opens at once, as the list was found to hold items above.
        BitBtn2->setEnabled(true);
        RadioButton4->setEnabled(false);
        mostraCabecalho();
        return;
    }
    // Neither kind: only the work site may change, unless an item already
    // went into production.
    const QStringList os = data::primeiraColuna(Consulta, "select OS from MOVIMENTO1 where N_VENDAS = :C",
                                                {{"C", doc.cabecalho.codigo}});
    // A single item marked "G" is enough to refuse: the marks "", "G", "" stop the change for the
    // whole document.
    if (os.contains(QStringLiteral("G"))) {
        kit::ui::prompts().message("Possui lançamentos que não podem ser modificados");
        return;
    }
    if (!kit::ui::prompts().confirm("Somente para alteração do endereço da obra, confirma a alteração?")) return;
    // The payment plan and the down payment are emptied before the address change starts.
    pagamento->mudaPlano({});
    doc.totais.entrada = 0;
    doc.estado.modo = sales::Modo::Alteracao;
    // The state flags of this window are texts: "1" means set, empty means not set.
    doc.estado.somenteEndereco = QStringLiteral("1");
    Edit6->setEnabled(true);
    Edit2->setReadOnly(!clienteAvulso());
    for (QPushButton* b : {BitBtn1, BitBtn4, BitBtn5, BitBtn6}) b->setEnabled(false);
    BitBtn7->setEnabled(true);
    BitBtn2->setEnabled(true);
}

void TF_Vendas::BitBtn7Click()
{
    // Hidden before the question, so the work site panel is closed even when the user decides to
    // go on typing.
    Panel12->setVisible(false);
    if (!kit::ui::prompts().confirm(kConfirmaCancelamentoVendas)) return;
    sales::EstadoJanela& e = doc.estado;
    // These marks belong to the command being given up. One left behind would make the next save
    // act as a copy, a payment redo or an address change.
    e.copiaOrcamento.clear();
    e.copiaAtualizada.clear();
    e.documentoOrigem.clear();
    e.refazPagamento.clear();
    e.somenteEndereco.clear();
    e.geraEntrega.clear();
    e.reservaCalculada.clear();
    e.comissaoLembrada = e.reservaLembrada = e.totalLembrado = 0;
    doc.totais.totalParcelas = 0;
    doc.totais.totalComissao = 0;
    doc.totais.totalReserva = 0;
    DBGrid1->setEnabled(true);
    sales::cancelado(doc);
    // The kind is shown again from the document, since the user may have switched it while typing.
    RadioButton1->setChecked(!doc.cabecalho.baixado);
    RadioButton2->setChecked(doc.cabecalho.baixado);
    estadoMostrando();
    // With items in the list the window goes back to no document at all; with an empty list the
    // header stays as it is.
    if (!itens().empty()) {
        limpaLista(BitBtn7);
        recarregaItens();
        e.modo = sales::Modo::Nenhum;
        e.contadorItens = 0;
        e.alteraItem.clear();
        limpaCampos();
        // Code 0 stands for no document, and the expected number goes with it.
        doc.cabecalho.codigo = 0;
        doc.cabecalho.numeroPrevisto = 0;
        if (!rights::PosicaoLiberada(76)) doc.cabecalho.vendedor = data::sessao().usuario.nome;
        mostraCabecalho();
        // estadoMostrando opened these two, but with the document gone there is nothing left for
        // them to work on.
        BitBtn4->setEnabled(false);
        BitBtn6->setEnabled(false);
    }
}

void TF_Vendas::BitBtn5Click()
{
    doc.totais.totalComissao = 0;
    doc.totais.totalReserva = 0;
    doc.estado.comissaoLembrada = doc.estado.reservaLembrada = doc.estado.totalLembrado = 0;
    doc.estado.modo = sales::Modo::Nenhum;
    BitBtn2->setEnabled(false);
    SpeedButton1->setEnabled(false);
    // The rows of the previous document are removed and the empty list read before the search
    // opens, so giving the search up leaves no old items on screen.
    limpaLista(BitBtn5);
    recarregaItens();
    sales::consultando(doc);
    doc.totais.descontoPercentual = doc.totais.totalVendas = doc.totais.desconto = doc.totais.totalGeral = 0;
    doc.cabecalho.maoDeObra = 0;
    mostraTotais();
    if (AbrePesquisaPedidos) AbrePesquisaPedidos(this);
    // Reads the rows the search has put in the working list for the chosen document.
    recarregaItens();
    // The list just reopened holds the user's rows: no second read of them.
    if (!tMovitemp.isEmpty()) {
        BitBtn4->setEnabled(true);
        BitBtn6->setEnabled(true);
    }
    setCaption("Manutenção de Orçamentos/Pedidos");
}

void TF_Vendas::carregaDocumento(const sales::DocumentoCarregado& d)
{
    // The values brought by the search go in first; the stored header then replaces them where one
    // is found.
    sales::carregadoDaPesquisa(doc, d);
    // The header read back among the product and service documents, and
    // the receivables of the sale as the user's plan rows (the row numbered
    // 0 is the down payment).
    std::optional<sales::DocumentoSalvo> salvo;
    sales::ParcelasCarregadas p;
    {
        data::Operacao op(Transtemp, {BitBtn5}, QStringLiteral("Houve erro na gravação!"));
        // An empty result means that no stored header was found; the instalments are then not
        // read, and p keeps its initial values.
        salvo = sales::leDocumento(op.transacao(), d.codigo, usuario(), sales::TipoDocumento::Produtos);
        if (salvo) p = sales::carregaParcelas(op.transacao(), d.codigo, usuario());
        op.conclui();
    }
    if (salvo) {
        sales::carregado(doc, *salvo, p, p.plano);
        // This window's seller box shows the stored representative.
        doc.cabecalho.vendedor = salvo->repCom;
    }
    // Set after sales::carregado, so that the values of the search prevail for these two. The tax
    // of this window comes from the loaded field `frete`.
    doc.cabecalho.maoDeObra = d.maoDeObra;
    doc.cabecalho.ipi = d.frete;
    // A document without instalments gets today as its first due date.
    primeiroVencimento = p.quantidade > 0 ? p.primeiroVencimento : kit::ui::today();
    pagamento->MaskEdit2->setDate(primeiroVencimento);
    pagamento->recarregaPlano();
    mostraCabecalho();
    // A document just loaded is for viewing, so its kind and payment cannot be switched until a
    // command opens them.
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) r->setEnabled(false);
    BitBtn4->setEnabled(true);
    BitBtn6->setEnabled(true);
}

// The search said so itself; the window stays with no document.
void TF_Vendas::semDocumento() {}

void TF_Vendas::recebeSolicitante(const QString& codigo, const QString& nome)
{
    // The document is filled before the controls, and the name is cut to the size of its field.
    doc.cabecalho.codcli = codigo;
    doc.cabecalho.nomcli = nome.left(sales::kTamanhoCliente);
    Edit5->setText(doc.cabecalho.codcli);
    Edit2->setText(doc.cabecalho.nomcli);
    Edit2->setEnabled(true);
}

// Required by the interface but unused here: this window takes its party from recebeSolicitante.
void TF_Vendas::recebeCliente(const QString&) {}

void TF_Vendas::BitBtn3Click() { close(); }

// "Refazer forma de pagamento": an order's payment terms are typed again,
// nothing else of it changes.
void TF_Vendas::Refazerformadepagamento1Click()
{
    // When the redo is refused, nothing in the window has changed yet.
    if (!sales::comecaRefazer(doc, Consulta)) return;
    // The save keeps the order's contract number.
    doc.estado.refazPagamento = QStringLiteral("1");
    // Set together with refazPagamento, so that the save leaves the items as they are.
    doc.estado.somenteEndereco = QStringLiteral("1");
    // Instalments exist for credit sales; for a cash sale the button stays as it was.
    if (RadioButton4->isChecked()) Button1->setEnabled(true);
    // Copying the quote is closed during the redo; estadoMostrando opens it again.
    if (auto* copia = PopupMenu1->findChild<QAction*>("GerarumOramentoaPartirDeste1")) copia->setEnabled(false);
    for (QPushButton* b : {BitBtn1, BitBtn4, BitBtn5, BitBtn6}) b->setEnabled(false);
    BitBtn7->setEnabled(true);
    Edit6->setEnabled(true);
    for (QRadioButton* r : {RadioButton3, RadioButton4}) r->setEnabled(true);
}

void TF_Vendas::RadioButton2Click()
{
    if (RadioButton2->isChecked()) {
        for (QRadioButton* r : {RadioButton3, RadioButton4}) {
            // Turning the quote into an order asks for a new choice of payment kind, so both are
            // opened and unticked.
            r->setEnabled(true);
            r->setChecked(false);
        }
        // Saving closes here because the payment comes first; the payment panel holds this button
        // as `gravar`. Discounts and new items are closed too, so the total does not move while it
        // is being paid.
        for (QWidget* w : std::initializer_list<QWidget*>{BitBtn2, SpeedButton3, RealEdit9, RealEdit11, RealEdit23,
                                                          RealEdit13, cmdNovo})
            w->setEnabled(false);
    } else {
        RadioButton3->setEnabled(false);
        RadioButton4->setEnabled(false);
        SpeedButton3->setEnabled(true);
    }
}

void TF_Vendas::RadioButton1Click()
{
    if (RadioButton1->isChecked()) {
        RadioButton4->setEnabled(false);
        // With RadioButton2 unticked this runs its else branch, which closes both payment kinds
        // and opens SpeedButton3 again.
        RadioButton2Click();
    }
}

void TF_Vendas::Edit2Exit()
{
    // The letter V in position 30 of the control text turns off the automatic opening of the work
    // site panel.
    if (posicao(controle(), 30) == QLatin1Char('V')) return;
    // Leaving the name field while merely viewing a document must not open the panel or move the
    // focus.
    if (doc.estado.modo != sales::Modo::Novo && doc.estado.modo != sales::Modo::Alteracao) return;
    Panel12->setVisible(true);
    Edit18->setFocus();
}

// ---------------------------------------------------------------------------
// Small services

void TF_Vendas::SpeedButton1Click()
{
    if (AbrePesquisaClientesProdutos) AbrePesquisaClientesProdutos(this);
}

void TF_Vendas::ManutenodoCadastrodeServios1Click()
{
    // Position 27 is the right to the service registry.
    if (!rights::PosicaoLiberada(27)) {
        kit::ui::prompts().message(kNaoAutorizado);
        return;
    }
    data::abreJanela("TF_Servico", this);
}

// The client code is passed as the text in the header, and F_Sitfin points at the dialog that is
// run.
void TF_Vendas::SituaoFinanceira1Click() { kit::ui::runModal<TF_Sitfin>(this, F_Sitfin, doc.cabecalho.codcli); }

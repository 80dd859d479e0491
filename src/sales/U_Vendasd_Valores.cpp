// The slab window's money on screen, for a workstation that asks for every
// control: the item price fields with "&Alterar", "&Confirma" and
// "&Excluir", the totals with the discount, commission and architect rate
// and their release panels, the freight, the kind of sale with its payment
// forms and instalment plan; and the pop-up entries, print options and
// billing panel the window otherwise keeps hidden. The panels are those of
// the product and service window (sales/PainelPrecos.h, PainelDesconto.h,
// PainelPagamento.h), working on the window's document; the save reads the
// document as it does without them.
#include "sales/U_Vendasd.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "sales/Ambientes.h"
#include "sales/CorpoRolavel.h"
#include "sales/Gravacao.h"
#include "sales/Liberacoes.h"
#include "sales/PainelCobranca.h"
#include "sales/PainelDesconto.h"
#include "sales/PainelPagamento.h"
#include "sales/PainelPrecos.h"
#include "sales/PainelSenha.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using kit::ui::named;

void TF_Vendasd::montaValores()
{
    Panel1 = named<QFrame>("Panel1", this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    RadioButton3 = named<QRadioButton>("RadioButton3", Panel1, "A Vista");
    RadioButton4 = named<QRadioButton>("RadioButton4", Panel1, "A Prazo");
    // The kind of sale is a choice of its own, which may also be none.
    for (QRadioButton* r : {RadioButton3, RadioButton4}) {
        r->setAutoExclusive(false);
        r->setEnabled(false);
    }
    Button1 = named<QPushButton>("Button1", this, "Parcelas");
    Button1->setEnabled(false);
    DBLookupComboBox2 = named<QComboBox>("DBLookupComboBox2", this);
    Edit6 = kit::ui::namedText("Edit6", this, sales::kTamanhoDescricao1);
    cmdExcluir = named<QPushButton>("cmdExcluir", this, "&Excluir");
    precos = new sales::PainelPrecos(doc, this);
    desconto = new sales::PainelDesconto(doc, this);
    Label40 = desconto->Label40;
    Label39 = desconto->Label39;
    RealEdit23 = named<kit::ui::NumericEdit>("RealEdit23", this);
    RealEdit23->setFieldWidth(10);
    RealEdit23->setDecimals(2);
    pagamento = new sales::PainelPagamento(doc, Transtemp, usuario(), this);
    for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox2, Edit6, cmdExcluir, RealEdit23})
        w->setEnabled(false);

    auto senha = [this](const QString& s) { return sales::consultaSenha(Consulta, s); };
    desconto->consultaSenha = senha;
    pagamento->consultaSenha = senha;
    pagamento->aoConfirmar = [this] {
        SpeedButton1->setEnabled(false);
        Edit2->setEnabled(false);
    };
    pagamento->aoAbortar = [this] { RadioButton3->setEnabled(true); };

    ligaTipoDeVenda(RadioButton3, RadioButton4);
    sales::Cabecalho& c = doc.cabecalho;
    connect(DBLookupComboBox2, &QComboBox::currentTextChanged, this, [&c](const QString& t) { c.arquiteto = t; });
    connect(Edit6, &QLineEdit::textChanged, this, [this](const QString& t) { doc.item.descricao1 = t; });

    using kit::ui::onClick;
    onClick(RadioButton1, this, &TF_Vendasd::RadioButton1Click);
    onClick(RadioButton2, this, &TF_Vendasd::RadioButton2Click);
    onClick(RadioButton3, pagamento, &sales::PainelPagamento::RadioButton3Click);
    onClick(RadioButton4, pagamento, &sales::PainelPagamento::RadioButton4Click);
    onClick(Button1, pagamento, &sales::PainelPagamento::Button1Click);
    onClick(precos->BitBtn13, this, &TF_Vendasd::BitBtn13ConfirmaClick);
    onClick(cmdExcluir, this, &TF_Vendasd::cmdExcluirBotaoClick);
    kit::ui::onExit(RealEdit23, this, &TF_Vendasd::RealEdit23Exit);
    // The discount is taken from the commission of the rows as they are
    // when it is typed (the architect rate may have changed it).
    for (QWidget* w : std::initializer_list<QWidget*>{desconto->RealEdit9, desconto->RealEdit13})
        w->installEventFilter(this);
}

void TF_Vendasd::dispoeValores()
{
    // The panels enable "&Gravar" as their values allow, and the plan's
    // release is for a document being typed.
    desconto->gravar = BitBtn2;
    pagamento->gravar = BitBtn2;
    pagamento->cancelar = BitBtn7;
    pagamento->parcelas = Button1;
    // After the architect rate, the slab number.
    desconto->proximoFoco = Edit10;

    using namespace kit::ui::layout;
    Panel2->setLayout(row({new QLabel("Tipo de Documento", Panel2), RadioButton1, RadioButton2, SpeedButton4}));
    Panel1->setLayout(row({RadioButton3, RadioButton4}));
    for (QFrame* f : {Panel2, Panel1}) f->layout()->setContentsMargins(4, 2, 4, 2);

    // The body scrolls when the panels open at once need more than the
    // screen gives; the command buttons stay below it, in view. The payment
    // panels open beside the totals, so that opening them adds little height.
    rolagem_ = new sales::CorpoRolavel(this);
    PanelOpcoes = named<QFrame>("PanelOpcoes", this);
    set(rolagem_->corpo(),
        column({
            row({Panel2, Panel1, Button1, stretch(), Label92, SpeedButton2, gap(12), Label26, Label24, BitBtn18}),
            grid({{field("Documento:", Edit1), field("Data:", MaskEdit1)},
                  {field("Solicitante", Edit5), Edit2, SpeedButton1},
                  {field("Funcionário - Responsável", DBLookupComboBox1)},
                  {field("Arquiteto", DBLookupComboBox2)}}),
            grow(row({column({cmdExcluir, stretch()}), grow(DBGrid1)})),
            grid({{field("Chapa:", Edit10), field("Descriçao....:", Edit3), BitBtn14},
                  {field("N. Pedido:", Edit11), field("Cliente:", Edit12), BitBtn17}}),
            row({field("Historico......", Edit6), stretch(), PanelOpcoes}),
            row({precos, stretch()}),
            row({column({desconto, row({field("Frete", RealEdit23), stretch()}), pagamento->Panel17, stretch()}),
                 pagamento, stretch()}),
        }));
    rolagem_->corpo()->layout()->setContentsMargins(0, 0, 0, 0);

    set(this, column({grow(rolagem_), buttons({BitBtn1, BitBtn4, BitBtn7, BitBtn2, BitBtn5, BitBtn6, BitBtn3})}));
    // A panel comes into view as it opens; the discount's and the
    // architect's with the totals they release.
    for (QWidget* p : std::initializer_list<QWidget*>{pagamento, pagamento->Panel17, pagamento->Panel11})
        rolagem_->mostraAoAbrir(p);
    for (QWidget* p : std::initializer_list<QWidget*>{desconto->Panel5, desconto->Panel6, desconto->Panel19})
        rolagem_->mostraAoAbrir(p, desconto);

    // Enter walks the header, the slab number, then the money.
    ordemDoTeclado({SpeedButton1, SpeedButton2, SpeedButton4, desconto->SpeedButton3, precos->SpeedButton9},
                   {RadioButton1, RadioButton2, Edit2, DBLookupComboBox1, DBLookupComboBox2, Edit10, DBGrid1,
                    cmdExcluir, Edit6, precos->RealEdit1, precos->RealEdit2, precos->RealEdit3, precos->RealEdit4,
                    precos->RealEdit5, precos->RealEdit7, precos->BitBtn15, precos->BitBtn13, desconto->RealEdit9,
                    desconto->RealEdit13, RealEdit23, BitBtn1, BitBtn2, BitBtn7, BitBtn3, BitBtn4, BitBtn5, BitBtn6,
                    BitBtn18, BitBtn14, Edit11, BitBtn17});
}

void TF_Vendasd::mostraControlesCompletos()
{
    for (QAction* a : {CadastrodeClientes1, GerarEndereodeCobrana1, SituaoFinanceira1, Normasparaentregadomaterial1,
                       ImpressodoResumo1, ImpressodoResumoSimples1, ImpressodeRomaneiosemordemdeproduo1,
                       EfetuarDescontoAcrscimo1})
        a->setVisible(true);

    // The model boxes in a row of their own, under a caption.
    using namespace kit::ui::layout;
    auto* rotulo = named<QLabel>("LabelModelos", PanelOpcoes, "Modelos:");
    PanelOpcoes->setLayout(row({rotulo, CheckBox13, CheckBox14, CheckBox16, CheckBox17, CheckBox28, CheckBox1,
                                CheckBox23}));
    for (QCheckBox* c : {CheckBox13, CheckBox14, CheckBox16, CheckBox17, CheckBox28, CheckBox1, CheckBox23})
        c->setVisible(true);

    // The billing panel at the foot of the body.
    if (auto* l = qobject_cast<QBoxLayout*>(rolagem_->corpo()->layout())) l->addWidget(Panel16);
    rolagem_->mostraAoAbrir(Panel16);
}

void TF_Vendasd::leParametrosDosValores()
{
    auto texto = [this](const char* c) { return Qy_Param.fieldByName(c).asString().trimmed(); };
    auto numero = [this](const char* c) { return Qy_Param.fieldByName(c).asDouble(); };
    desconto->faixas = faixas();
    desconto->limiteArquiteto = numero("LIMIRT");
    desconto->reservaForaDoTotal = texto("CL") == QLatin1String("1");
    pagamento->jurosDia = numero("PAR1");
    pagamento->diasSemJuros = numero("PAR2");
    pagamento->carregaFormas(Consulta);
    const QString c = controle();
    precos->regras = sales::RegrasPreco::dosParametros(c, texto("CL"), texto("RT"), texto("IND_SER"), texto("ACRESCIMO"));
    precos->master = data::sessao().usuario.master;
    precos->setDecimaisDaArea(posicao(c, 9) == QLatin1Char('V') ? 2 : 6);
    // "Comissão" only where the settings show it.
    const bool verComissao = texto("VERCOMISSAO") == QLatin1String("1");
    desconto->RealEdit8->setVisible(verComissao);
    if (QLabel* l = kit::ui::layout::captionOf(desconto->RealEdit8)) l->setVisible(verComissao);

    DBLookupComboBox2->clear();
    DBLookupComboBox2->addItems(data::primeiraColuna(Consulta, "select DESCRICAO from ARQUITETO order by DESCRICAO", {}));
    DBLookupComboBox2->setCurrentIndex(-1);
}

// ---------------------------------------------------------------------------
// Showing the document

void TF_Vendasd::estadoDosValores(Estado e)
{
    const bool edicao = e == Estado::Novo || e == Estado::Alterando;
    if (edicao) desconto->abre();
    else desconto->fecha();
    for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox2, Edit6, RealEdit23}) w->setEnabled(edicao);
    // The item fields open by "&Alterar" on a row; the kind of sale by
    // "Baixado".
    precos->fecha();
    precos->BitBtn13->setEnabled(false);
    precos->BitBtn13->hide();
    precos->BitBtn15->setEnabled(false);
    cmdExcluir->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{RadioButton3, RadioButton4, Button1}) w->setEnabled(false);
    pagamento->hide();
    pagamento->Panel17->hide();
    mostraValores();
}

namespace {
// Chooses `texto` in a list; a name the list lacks (an architect since
// removed) is added, so that the document keeps it.
void escolhe(QComboBox* caixa, const QString& texto)
{
    int i = texto.isEmpty() ? -1 : caixa->findText(texto);
    if (!texto.isEmpty() && i < 0) {
        caixa->addItem(texto);
        i = caixa->count() - 1;
    }
    caixa->setCurrentIndex(i);
}
}  // namespace

void TF_Vendasd::mostraValores()
{
    if (!valoresNaTela()) return;
    // Each control writes back into the document as it is set: the values
    // are taken first.
    const QString tipoVenda = doc.cabecalho.tipoVenda, arquiteto = doc.cabecalho.arquiteto;
    const QString descricao1 = doc.item.descricao1;
    RadioButton3->setChecked(tipoVenda == sales::kVendaAVista);
    RadioButton4->setChecked(tipoVenda == sales::kVendaAPrazo);
    escolhe(DBLookupComboBox2, arquiteto);
    Edit6->setText(descricao1);
    desconto->mostra();
    RealEdit23->setValue(doc.totais.frete);
    precos->mostra();
    pagamento->MaskEdit2->setDate(primeiroVencimento);
    pagamento->RealEdit15->setValue(doc.totais.entrada);
    pagamento->recarregaPlano();
}

void TF_Vendasd::totaisDasLinhas()
{
    if (!valoresNaTela()) return;
    if (doc.estado.modo != sales::Modo::Novo && doc.estado.modo != sales::Modo::Alteracao) return;
    const std::optional<sales::ResultadoRecalculo> r = sales::previaSemDesconto(Transtemp, doc, usuario());
    if (!r) return;
    // What the save recomputes, shown as it will be stored: the discount
    // and its band are those of the commission the rows give now.
    sales::Totais& t = doc.totais;
    t.totalVendas = r->totalVendas;
    t.totalReserva = r->totalReserva;
    desconto->comissaoBase = r->comissao;
    sales::saidaDoDescontoProdutos(t, r->comissao, desconto->faixas, doc.cabecalho.tipoVenda == sales::kVendaAVista);
    t.totalGeral = t.totalVendas - t.desconto + t.frete;
    mostraValores();
}

void TF_Vendasd::precoDaLinha()
{
    const bool temLinha = tMovitemp.active() && !tMovitemp.eof();
    const bool edicao = (doc.estado.modo == sales::Modo::Novo || doc.estado.modo == sales::Modo::Alteracao) &&
                        !doc.cabecalho.baixado;
    precos->BitBtn15->setEnabled(edicao && temLinha);
    cmdExcluir->setEnabled(edicao && temLinha);
    // The row's product: its line, the surcharge a non-master may give and
    // its commission rate.
    sales::ProdutoPreco produto;
    double comissao = 0;
    if (temLinha) {
        bool ok = false;
        const int codigo = tMovitemp.fieldByName("COD_PRODUTO").asString().trimmed().toInt(&ok);
        kit::db::Query q(Consulta.database(), &Consulta);
        q.setSql("select LINHA, AD_DESCONTO, COMISSAO1 from PRODUTOS where CODIGO = :C");
        q.setParam("C", codigo);
        q.open();
        if (ok && !q.eof()) {
            produto.linha = q.fieldByName("LINHA").asString();
            produto.limiteDesconto = q.fieldByName("AD_DESCONTO").asDouble();
            comissao = q.fieldByName("COMISSAO1").asDouble();
        }
    }
    precos->produto = produto;
    precos->comissaoProduto = comissao;
    precos->fecha();
    mostraValores();
}

// ---------------------------------------------------------------------------
// Handlers

void TF_Vendasd::BitBtn13ConfirmaClick()
{
    precos->le();
    doc.item.area = precos->v_Re7->value();
    BitBtn13Click();
    precos->BitBtn13->setEnabled(false);
    precos->BitBtn13->hide();
    precos->fecha();
    totaisDasLinhas();
    if (DBGrid1->isEnabled()) DBGrid1->setFocus();
}

void TF_Vendasd::cmdExcluirBotaoClick()
{
    // The row the grid stands on, whatever the item fields last showed.
    DBGrid1CellClick();
    cmdExcluirClick();
    totaisDasLinhas();
    precoDaLinha();
}

void TF_Vendasd::RealEdit23Exit()
{
    sales::Totais& t = doc.totais;
    t.frete = RealEdit23->value();
    t.totalGeral = t.totalVendas - t.desconto + t.frete;
    desconto->mostra();
}

void TF_Vendasd::RadioButton1Click()
{
    if (!RadioButton1->isChecked()) return;
    // A quote is not paid any way yet.
    for (QRadioButton* r : {RadioButton3, RadioButton4}) {
        r->setChecked(false);
        r->setEnabled(false);
    }
    Button1->setEnabled(false);
    pagamento->hide();
    pagamento->Panel17->hide();
    if (doc.estado.modo == sales::Modo::Alteracao) BitBtn2->setEnabled(true);
}

void TF_Vendasd::RadioButton2Click()
{
    if (!RadioButton2->isChecked()) return;
    // An order may say how it is paid; saved without, it owes nothing.
    for (QRadioButton* r : {RadioButton3, RadioButton4}) {
        r->setChecked(false);
        r->setEnabled(true);
    }
    Button1->setEnabled(false);
    precos->BitBtn15->setEnabled(false);
    cmdExcluir->setEnabled(false);
}

void TF_Vendasd::EfetuarDescontoparaTotosoItensdoOramento1Click()
{
    kit::ui::Prompts& p = kit::ui::prompts();
    // The right itself: being a master does not stand in for it here.
    if (!rights::PosicaoLiberada(129)) return p.message(sales::kOpcaoNaoAutorizada);
    if (doc.cabecalho.maoDeObras > 0 && !p.confirm(sales::kJaHouveDesconto)) return;
    if (doc.estado.modo != sales::Modo::Novo && doc.estado.modo != sales::Modo::Alteracao)
        return p.message(sales::kForaDeEdicao);
    // The slab window changes no price of its items from here.
}

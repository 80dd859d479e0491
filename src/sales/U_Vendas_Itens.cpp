// Item entry of the product and service quote window: the product and
// service search, the price fields and the work rows.
#include "sales/U_Vendas.h"

#include "data/Commit.h"
#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "sales/CorpoRolavel.h"
#include "sales/Itens.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>


using kit::db::Query;
using kit::ui::named;
using kit::ui::NumericEdit;

namespace {

// Shown when writing an item to the work rows fails; a failed deletion uses data::kErroExclusao
// instead.
const QString kErroGravacao = QStringLiteral("Houve erro na gravação!");

}  // namespace

// Creates the item fields, then lays out the whole window and connects the handlers. The layout
// also uses controls made elsewhere: pagamento is dereferenced and Panel3 is looked up by name, so
// both must exist before this runs.
void TF_Vendas::buildItemControls()
{
    // Makes a numeric field with a fixed number of decimals: 2 for the quantity and the amounts, 3
    // for the length and the width.
    auto numero = [this](const char* nome, int casas) {
        auto* n = named<NumericEdit>(nome, this);
        n->setDecimals(casas);
        return n;
    };
    Edit3 = named<QLineEdit>("Edit3", this);
    // Display only: mostraItem fills it from the item's description. Without a focus policy,
    // neither Tab nor a click can stop on it. Edit4, the unit, is set up the same way.
    Edit3->setReadOnly(true);
    Edit3->setFocusPolicy(Qt::NoFocus);
    Edit3->setMinimumWidth(kit::ui::widthForCapitals(*Edit3, 30));   // a service's whole description
    Edit6 = named<QLineEdit>("Edit6", this);
    Edit6->setMaxLength(sales::kTamanhoDescricao1);
    SpeedButton8 = named<QPushButton>("SpeedButton8", this, "...");
    SpeedButton8->setToolTip("Pesquisa de Serviços e Produtos");
    RealEdit1 = numero("RealEdit1", 2);
    RealEdit2 = numero("RealEdit2", 3);
    RealEdit3 = numero("RealEdit3", 3);
    Edit4 = named<QLineEdit>("Edit4", this);
    Edit4->setReadOnly(true);
    Edit4->setFocusPolicy(Qt::NoFocus);
    RealEdit4 = numero("RealEdit4", 2);
    SpeedButton9 = named<QPushButton>("SpeedButton9", this, "$");
    RealEdit5 = numero("RealEdit5", 2);
    RealEdit6 = numero("RealEdit6", 2);
    RealEdit6->setEnabled(false);
    RealEdit7 = numero("RealEdit7", 2);
    BitBtn13 = named<QPushButton>("BitBtn13", this, "&Confirma");
    cmdNovo = named<QPushButton>("cmdNovo", this, "Inc&luir");
    cmdExcluir = named<QPushButton>("cmdExcluir", this, "&Excluir");
    BitBtn15 = named<QPushButton>("BitBtn15", this, "&Alterar");
    // Nothing can be entered until a step allows it: recebeProduto frees SpeedButton9,
    // RealEdit1Exit frees BitBtn13, and choosing a row in the grid frees BitBtn15 and cmdExcluir.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit6, SpeedButton8, SpeedButton9, BitBtn13, cmdNovo, cmdExcluir,
                                                      BitBtn15})
        w->setEnabled(false);
    abreEntrada(false, false, false);

    // A column with its own number format, for the figures; the code and the description use the
    // plain three-value form below.
    auto coluna = [](const char* campo, const char* titulo, int largura, const char* formato) {
        kit::ui::GridColumn c(campo, titulo, largura);
        c.displayFormat = formato;
        return c;
    };
    montaGrade({{"COD_PRODUTO", "CÓDIGO", 60},
                {"DESCRICAO", "DESCRIÇÃO", 260},
                coluna("QTDE", "QTDE", 50, "#,##0.00"),
                coluna("COMPRIMENTO", "COMP.", 60, "#,##0.000"),
                coluna("LARGURA", "LARG.", 60, "#,##0.000"),
                coluna("QTDE_M2", "M2", 70, "#,##0.00####"),
                coluna("PRECO_UNIT", "VL. VENDA", 80, "#,##0.00"),
                coluna("TOTAL_VISTA", "VL. TOTAL", 90, "#,##0.00")});

    using namespace kit::ui::layout;
    // The body, in a scroll area that asks for the whole body (only a screen
    // too small for it makes it scroll); the print options and the command
    // buttons below it. The work site opens beside the header, the payment
    // panels beside the totals, so that opening them adds little height.
    QGridLayout* cabecalho = grid({{field("Documento:", Edit1), field("Data:", MaskEdit1)},
                                   {},
                                   {field("Representante Comercial", DBLookupComboBox1),
                                    field("Arquiteto", DBLookupComboBox2)},
                                   {field("Modalidade de Marketing", DBLookupComboBox3)},
                                   {field("Obs/Cond. Pgto.:", Memo1), field("Prazo entr.:", Edit16)}});
    {
        // The client: its caption, its code, its name over two columns (it
        // stays readable while the work site shares the row) and the search.
        auto* rotulo = new QLabel("Cliente:", this);
        rotulo->setBuddy(Edit2);
        // Placed by hand in row 1, which the empty braces in the grid above keep free. Adding or
        // removing a grid row above it means changing these row numbers too.
        cabecalho->addWidget(rotulo, 1, 0);
        cabecalho->addWidget(Edit5, 1, 1);
        cabecalho->addWidget(Edit2, 1, 2, 1, 2);
        cabecalho->addWidget(SpeedButton1, 1, 4);
    }
    // The delivery choice opens beside the items (montaPeriferia).
    QHBoxLayout* linhaDosItens = row({column({cmdNovo, cmdExcluir, BitBtn15, stretch()}), grow(DBGrid1)});
    linhaDosItens->setObjectName("LinhaDosItens");
    rolagem_ = new sales::CorpoRolavel(this);
    set(rolagem_->corpo(), column({
                    row({Panel2, findChild<QFrame*>("Panel3"), Button1, stretch(), Label92, SpeedButton2, gap(12),
                         Label26, Label24, BitBtn18}),
                    row({grow(cabecalho), grow(Panel12)}),
                    grow(linhaDosItens),
                    grid({{field("Descriçao....:", Edit3), SpeedButton8, field("Historico......", Edit6)},
                          {field("Qtde", RealEdit1), field("Comprimento", RealEdit2), field("Largura", RealEdit3),
                           field("Und.", Edit4)},
                          {field("Acres.Serviço", RealEdit4), SpeedButton9, field("Preço Unit.", RealEdit5),
                           field("R.T.", RealEdit6), field("Total do Item", RealEdit7), BitBtn13}}),
                    // The discount panel with the totals; the payment panels
                    // show beside it when asked for.
                    row({desconto, column({row({Label96, RealEdit23}), RealEdit12, stretch()}), pagamento,
                         pagamento->Panel17, stretch()}),
                }));
    // The layout exists only once set() has given the body its column, so the margins are cleared
    // after it.
    rolagem_->corpo()->layout()->setContentsMargins(0, 0, 0, 0);
    set(this, column({grow(rolagem_), buttons({BitBtn1, BitBtn4, BitBtn7, BitBtn2, BitBtn5, BitBtn6, BitBtn3})}));
    {
        // Panel3 is found by its object name and not through a member, so renaming that object
        // would leave this pointer null.
        auto* p3 = findChild<QFrame*>("Panel3");
        set(p3, row({RadioButton3, RadioButton4}));
        set(Panel2, row({new QLabel("Tipo de Documento", Panel2), RadioButton1, RadioButton2, SpeedButton4}));
        for (QFrame* f : {Panel2, p3}) f->layout()->setContentsMargins(4, 2, 4, 2);
    }
    // The panels of the body come into view as they open (the control that
    // takes the focus does by itself).
    for (QWidget* p : std::initializer_list<QWidget*>{Panel12, pagamento, pagamento->Panel17}) rolagem_->mostraAoAbrir(p);
    // Enter walks the item fields in this order.
    ordemDoTeclado({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton8, SpeedButton9},
                   {Edit2, DBLookupComboBox1, DBLookupComboBox2, RealEdit16, DBLookupComboBox3, Memo1, Edit16,
                    RealEdit9, RealEdit13, cmdNovo, Edit6, RealEdit1, RealEdit2, RealEdit3, RealEdit4, RealEdit5,
                    RealEdit7, BitBtn13, DBGrid1});

    using kit::ui::onClick;
    using kit::ui::onExit;
    onClick(cmdNovo, this, &TF_Vendas::cmdNovoClick);
    onClick(SpeedButton8, this, &TF_Vendas::SpeedButton8Click);
    onClick(SpeedButton9, this, &TF_Vendas::SpeedButton9Click);
    onClick(BitBtn13, this, &TF_Vendas::BitBtn13Click);
    onClick(BitBtn15, this, &TF_Vendas::BitBtn15Click);
    onClick(cmdExcluir, this, &TF_Vendas::cmdExcluirClick);
    onExit(RealEdit1, this, &TF_Vendas::RealEdit1Exit);
    onExit(RealEdit2, this, &TF_Vendas::RealEdit2Exit);
    onExit(RealEdit3, this, &TF_Vendas::RealEdit3Exit);
    onExit(RealEdit4, this, &TF_Vendas::RealEdit4Exit);
    onExit(RealEdit5, this, &TF_Vendas::RealEdit5Exit);
    onExit(RealEdit7, this, &TF_Vendas::RealEdit7Exit);
    // Entering the quantity starts the reserve again; and a field's exit
    // counts only for a field the focus really entered (a field the focus
    // passes over while an exit sends it elsewhere has nothing to leave).
    for (QWidget* w : std::initializer_list<QWidget*>{RealEdit1, RealEdit2, RealEdit3, RealEdit4, RealEdit5, RealEdit7})
        w->installEventFilter(this);
    // Keeps the document's text current at each keystroke, because Edit6 has no exit handler. It
    // also fires when mostraItem sets the text, and then writes back the same value.
    connect(Edit6, &QLineEdit::textChanged, this, [this](const QString& t) { doc.item.descricao1 = t; });
}

// Opens or closes the entry fields as one group. The unit price and the item total are closed
// whatever is asked; RealEdit1Exit opens them again when the rules allow typed prices. A caller
// that wants them open must therefore do so after this call.
void TF_Vendas::abreEntrada(bool quantidade, bool medidas, bool acrescimo)
{
    RealEdit1->setEnabled(quantidade);
    RealEdit2->setEnabled(medidas);
    RealEdit3->setEnabled(medidas);
    RealEdit4->setEnabled(acrescimo);
    RealEdit5->setEnabled(false);
    RealEdit7->setEnabled(false);
}

// Remembers in emFoco_ which field the focus entered. Each exit handler compares itself with it
// and clears it, so one entry gives at most one run of the rules. The event is then passed on to
// the base class and never swallowed here.
bool TF_Vendas::eventFilter(QObject* watched, QEvent* e)
{
    // The widget test is what makes the cast below valid, since a filter may be handed any
    // QObject.
    if (e->type() == QEvent::FocusIn && watched->isWidgetType()) {
        emFoco_ = static_cast<QWidget*>(watched);
        if (watched == RealEdit1) {
            doc.item.reservaTecnica = 0;
            RealEdit6->setValue(0);
        }
    }
    return kit::ui::Form::eventFilter(watched, e);
}

// The item fields as typed, into the document.
namespace {
// Copies only what a person can type or the numeric fields show. The description, unit, index and
// product code have no editable field and keep the values already in the item. The handlers call
// this before a pricing rule, because the rules work on doc.item and not on the widgets.
void leEntrada(sales::CamposItem& c, const TF_Vendas& w)
{
    c.qtde = w.RealEdit1->value();
    c.comprimento = w.RealEdit2->value();
    c.largura = w.RealEdit3->value();
    c.descontoItem = w.RealEdit4->value();
    c.precoUnit = w.RealEdit5->value();
    c.reservaTecnica = w.RealEdit6->value();
    c.total = w.RealEdit7->value();
    c.descricao1 = w.Edit6->text();
}
}  // namespace

void TF_Vendas::mostraItem()
{
    // A copy, not a reference: setting Edit6 fires its textChanged handler, which writes into
    // doc.item while the fields are still being filled.
    const sales::CamposItem c = doc.item;
    Edit3->setText(c.descricao);
    Edit6->setText(c.descricao1);
    RealEdit1->setValue(c.qtde);
    RealEdit2->setValue(c.comprimento);
    RealEdit3->setValue(c.largura);
    Edit4->setText(c.um);
    RealEdit4->setValue(c.descontoItem);
    SpeedButton9->setText(c.descontoEmPercentual ? "%" : "$");
    RealEdit5->setValue(c.precoUnit);
    RealEdit6->setValue(c.reservaTecnica);
    RealEdit7->setValue(c.total);
}

// Empties the item and the fields together, so that a later leEntrada cannot bring old figures
// back from the screen.
void TF_Vendas::zeraEntrada()
{
    sales::CamposItem& c = doc.item;
    c.descricao.clear();
    c.descricao1.clear();
    // A new item starts with a quantity of one, not zero.
    c.qtde = 1;
    c.comprimento = c.largura = c.descontoItem = c.precoUnit = c.reservaTecnica = c.total = c.area = 0;
    c.descontoEmPercentual = false;
    // The next item starts without a service: only one the item was given
    // brings its unit and index (the search keeps an altered item's).
    c.indice = 0;
    c.un.clear();
    mostraItem();
}

// Builds the pricing rules from five parameters. The values are taken by position, so the names in
// the list must stay in the order dosParametros expects. The handlers call this at each exit
// instead of keeping a copy of the rules.
sales::RegrasPreco TF_Vendas::regras() const
{
    const QStringList p = parametros({"CONTROLE", "CL", "RT", "IND_SER", "ACRESCIMO"});
    return sales::RegrasPreco::dosParametros(p[0], p[1], p[2], p[3], p[4]);
}

// Reads a product by its code and gives nothing when the text is not a whole number that fits an
// int, or when no row has that code. Callers test the result before replacing produto_.
std::optional<sales::ProdutoVenda> TF_Vendas::produto(const QString& codigo)
{
    bool ok = false;
    const int numero = codigo.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    Query q(&DM->IBDatabase1, &Consulta);
    q.setSql("select * from PRODUTOS where CODIGO = :C");
    q.setParam("C", numero);
    q.open();
    if (q.eof()) return std::nullopt;
    auto d = [&q](const char* campo) { return q.fieldByName(campo).asDouble(); };
    auto s = [&q](const char* campo) { return q.fieldByName(campo).asString(); };
    sales::ProdutoVenda p;
    // Stored from the parsed number and not from the text received, so " 0012 " becomes "12".
    p.produto.codigo = QString::number(numero);
    p.produto.marca = s("MARCA");
    p.produto.grupo = s("GRUPO");
    p.produto.linha = s("LINHA").trimmed();
    p.produto.ganhoLiq = d("GANHO_LIQ");
    p.produto.frete = d("FRETE");
    p.produto.perda = d("PERDA");
    p.produto.custoProducao = d("CUSTO_PRODUCAO");
    p.produto.custoFixo = d("CUSTO_FIXO");
    p.produto.custoInsumos = d("CUSTO_INSUMOS");
    p.produto.custo = d("CUSTO");
    p.produto.comissao = d("COMISSAO1");
    p.descricao = s("DESCRICAO");
    p.un = s("UN").trimmed();
    p.fabricante = s("C_FABRICANTE");
    p.vlVenda = d("VL_VENDA");
    p.saldoM2 = d("SALDO_M2");
    p.unm2 = d("UNM2");
    p.adDesconto = d("AD_DESCONTO");
    return p;
}

// Unlike produto, a code without a row is not reported: the caller gets a default ServicoVenda,
// which recebeProduto hands on as it is.
sales::ServicoVenda TF_Vendas::servico(int codigo)
{
    sales::ServicoVenda s;
    Query q(&DM->IBDatabase1, &Consulta);
    q.setSql("select CODIGO, UM, INDICE from SERVICO where CODIGO = :C");
    q.setParam("C", codigo);
    q.open();
    if (q.eof()) return s;
    s.codigo = q.fieldByName("CODIGO").asInt();
    s.um = q.fieldByName("UM").asString().trimmed();
    s.indice = q.fieldByName("INDICE").asDouble();
    return s;
}

// ---------------------------------------------------------------------------
// The search

bool TF_Vendas::clienteEVendedor()
{
    // Spaces alone count as missing. The client is tested first, so when both are missing only the
    // client's message appears.
    if (doc.cabecalho.codcli.trimmed().isEmpty()) {
        kit::ui::prompts().message(sales::kSemCliente);
        return false;
    }
    if (doc.cabecalho.vendedor.trimmed().isEmpty()) {
        kit::ui::prompts().message(sales::kSemRepresentante);
        return false;
    }
    return true;
}

// Starts a new item. The fields are emptied before the search opens, because recebeProduto begins
// by reading them and would carry the previous item's figures along. The grid stays disabled until
// BitBtn13Click enables it again.
void TF_Vendas::cmdNovoClick()
{
    if (!clienteEVendedor()) return;
    DBGrid1->setEnabled(false);
    OrigemPesqPro = "1";
    zeraEntrada();
    RealEdit1->setEnabled(true);
    if (AbrePesquisaProdutos) AbrePesquisaProdutos(this);
    // The mode is tested after the search has returned; outside a new document or an alteration
    // the focus is left where it is.
    if (doc.estado.modo == sales::Modo::Novo || doc.estado.modo == sales::Modo::Alteracao) RealEdit1->setFocus();
}

// Searches again for the current item. Unlike cmdNovoClick it does not empty the fields, so what
// was typed stays. The button disables itself, and BitBtn15Click enables it for the next
// alteration.
void TF_Vendas::SpeedButton8Click()
{
    SpeedButton8->setEnabled(false);
    OrigemPesqPro = "1";
    if (AbrePesquisaProdutos) AbrePesquisaProdutos(this);
    // An amount already given is taken as money from here on: with 10 in the field the button goes
    // to "$" and the 10 is not converted.
    if (doc.item.descontoItem > 0) {
        doc.item.descontoEmPercentual = false;
        SpeedButton9->setText("$");
    }
    if (doc.estado.modo == sales::Modo::Novo || doc.estado.modo == sales::Modo::Alteracao) RealEdit1->setFocus();
}

// Takes over the product chosen in the search. The typed fields are read first, so that
// preencheDaPesquisa works on the present quantity and measures, and the result is shown
// afterwards. An unknown code changes nothing.
void TF_Vendas::recebeProduto(const QString& codigo, int codigoServico)
{
    if (ConsultaProdutos == QLatin1String("1")) return;
    const auto p = produto(codigo);
    if (!p) return;
    produto_ = *p;
    leEntrada(doc.item, *this);
    const bool alterando = doc.estado.alteraItem == QLatin1String("3");
    const QStringList ajustes = parametros({"IND_SER", "CONTROLE"});
    const sales::CamposAbertos a = sales::preencheDaPesquisa(doc.item, *p, servico(codigoServico),
                                                             ajustes[0].trimmed() == QLatin1String("1"), alterando,
                                                             ajustes[1]);
    mostraItem();
    // During an alteration the fields stay as BitBtn15Click opened them; for a new item the search
    // result decides which ones open.
    if (!alterando) abreEntrada(true, a.comprimentoLargura, a.acrescimo);
    SpeedButton9->setEnabled(true);
}

// ---------------------------------------------------------------------------
// The price fields

void TF_Vendas::RealEdit1Exit()
{
    if (emFoco_ != RealEdit1) return;
    // Cleared before any message or focus change below, so those cannot run this handler twice.
    // Sending the focus back to the field sets it again through eventFilter.
    emFoco_ = nullptr;
    leEntrada(doc.item, *this);
    // Read again so that the stock weighed is the present one, not that of the moment of the
    // search. If the row is gone, the copy already held is used.
    if (!produto_.produto.codigo.isEmpty()) {
        if (auto p = produto(produto_.produto.codigo)) produto_ = *p;
    }
    const sales::RegrasPreco r = regras();
    // Only a refusal stops the exit. Too little stock gives a message and the item goes on.
    const sales::SaidaQuantidadeProduto s =
        sales::saidaQuantidadeProduto(doc.item, r, produto_, doc.cabecalho.indComissaoArquiteto);
    // A quantity refused is no quantity to weigh against the stock.
    if (s.saldoInsuficiente && s.recusa.isEmpty()) kit::ui::prompts().message(sales::kSaldoInsuficiente);
    RealEdit5->setEnabled(r.precoDigitavel);
    RealEdit7->setEnabled(r.precoDigitavel);
    if (!s.recusa.isEmpty()) {
        kit::ui::prompts().message(s.recusa);
        RealEdit1->setFocus();
        return;
    }
    BitBtn13->setEnabled(true);
    if (r.habilitaDesconto) RealEdit4->setEnabled(true);
    mostraItem();
    // With the measures closed there is nothing more to fill in, so the focus goes straight to the
    // confirmation.
    if (!RealEdit2->isEnabled()) BitBtn13->setFocus();
}

void TF_Vendas::RealEdit2Exit()
{
    if (emFoco_ != RealEdit2) return;
    emFoco_ = nullptr;
    leEntrada(doc.item, *this);
    // This refusal sends the focus back to the quantity, while a length out of range, checked
    // next, returns to the length itself.
    const QString recusa = sales::saidaComprimento(doc.item);
    if (!recusa.isEmpty()) {
        kit::ui::prompts().message(recusa);
        RealEdit1->setFocus();
        return;
    }
    const QString medida =
        sales::recusaDoCampo(sales::kRotuloComprimento, doc.item.comprimento, sales::kMaiorArea, 3);
    if (!medida.isEmpty()) {
        kit::ui::prompts().message(medida);
        RealEdit2->setFocus();
    }
}

void TF_Vendas::RealEdit3Exit()
{
    if (emFoco_ != RealEdit3) return;
    emFoco_ = nullptr;
    leEntrada(doc.item, *this);
    const sales::CamposItem& c = doc.item;
    QString medida = sales::recusaDoCampo(sales::kRotuloLargura, c.largura, sales::kMaiorArea, 3);
    // The whole area is checked, not just each measure: 2.5 by 1.2 with a quantity of 4 gives 12.
    // Measures that pass one by one can still be refused together.
    if (medida.isEmpty()) medida = sales::recusaDaArea(c.comprimento * c.largura * c.qtde);
    if (!medida.isEmpty()) {
        kit::ui::prompts().message(medida);
        RealEdit3->setFocus();
        return;
    }
    // Only items sold by M2 are priced again from their measures; for other units the exit ends
    // here with the checks done.
    if (doc.item.um.trimmed() != QLatin1String("M2")) return;
    sales::saidaLarguraProduto(doc.item, regras(), doc.cabecalho.indComissaoArquiteto, casasArea_);
    BitBtn13->setEnabled(true);
    mostraItem();
}

void TF_Vendas::RealEdit4Exit()
{
    if (emFoco_ != RealEdit4) return;
    emFoco_ = nullptr;
    leEntrada(doc.item, *this);
    // The product's own limit and the master right go into the check, so produto_ must be the
    // product of the item on screen.
    const sales::SaidaDescontoItem s =
        sales::saidaAcrescimo(doc.item, regras(), produto_.adDesconto, rights::UsuarioMaster());
    if (!s.recusa.isEmpty()) {
        kit::ui::prompts().message(s.recusa);
        RealEdit4->setFocus();
        return;
    }
    mostraItem();
    if (s.travaCampos) abreEntrada(false, false, false);
}

void TF_Vendas::RealEdit5Exit()
{
    if (emFoco_ != RealEdit5) return;
    emFoco_ = nullptr;
    leEntrada(doc.item, *this);
    sales::saidaPrecoUnitario(doc.item);
    mostraItem();
}

void TF_Vendas::RealEdit7Exit()
{
    if (emFoco_ != RealEdit7) return;
    emFoco_ = nullptr;
    leEntrada(doc.item, *this);
    if (!regras().precoDigitavel) return;
    sales::saidaTotalItem(doc.item);
    mostraItem();
}

void TF_Vendas::SpeedButton9Click()
{
    // The caption is the state that gets switched: "%" becomes "$" and any other text becomes "%".
    // Code that changes descontoEmPercentual must therefore set the caption too. The number typed
    // is left as it is.
    doc.item.descontoEmPercentual = SpeedButton9->text() != QLatin1String("%");
    SpeedButton9->setText(doc.item.descontoEmPercentual ? "%" : "$");
}

// ---------------------------------------------------------------------------
// The work rows

void TF_Vendas::BitBtn13Click()
{
    // Confirms the item: check, write in one operation, reread the list, recompute the totals and
    // empty the fields. The same button adds or alters, depending on alteraItem.
    leEntrada(doc.item, *this);
    doc.item.area = 0;
    RealEdit5->setEnabled(false);
    RealEdit7->setEnabled(false);
    DBGrid1->setEnabled(true);
    const QString recusa = sales::recusaConfirmacao(doc.item, RadioButton2->isChecked());
    if (!recusa.isEmpty()) {
        kit::ui::prompts().message(recusa);
        // Without a product there is nothing to correct in the fields, so the button closes; after
        // other refusals it stays open for another try.
        if (recusa == sales::kSemProduto) BitBtn13->setEnabled(false);
        return;
    }
    BitBtn13->setEnabled(false);
    const bool alterado = doc.estado.alteraItem == QLatin1String("3");
    // The key of the row being altered, taken before the list is reread and the grid's position is
    // lost. It is 0 for a new item.
    const int atual = alterado && tMovitemp.active() && !tMovitemp.eof() ? tMovitemp.fieldByName("COD1").asInt() : 0;

    sales::ItemTrabalho item = sales::itemDoProduto(doc, produto_.produto, casasArea_);
    item.usuario = usuario();
    item.nFabricante = produto_.fabricante;
    if (!alterado) ++doc.estado.contadorItens;
    int cod1 = atual;
    {
        data::Operacao op(Transtemp, {DBGrid1}, kErroGravacao);
        if (alterado) {
            // The entry fields do not hold these four values, and regravaItem is given the whole
            // item. They are copied from the stored row so that an alteration keeps them.
            const auto linhas = sales::itensDoUsuario(op.transacao(), usuario());
            for (const sales::ItemTrabalho& i : linhas)
                if (i.cod1 == atual) {
                    item.iVendas = i.iVendas;
                    item.tipoItem = i.tipoItem;
                    item.junta = i.junta;
                    item.ambiente = i.ambiente;
                }
            sales::regravaItem(op.transacao(), atual, item);
        } else {
            cod1 = sales::gravaItem(op.transacao(), item);
        }
        op.conclui();
    }
    // Cleared only after the operation, so a write that throws leaves the window still altering
    // the same row.
    doc.estado.alteraItem.clear();
    const std::vector<sales::ItemTrabalho> lista = recarregaItensLidos();
    // Puts the grid on the row just written: the key gravaItem returned for a new item, or the
    // altered row's own.
    tMovitemp.locate("COD1", cod1);
    recalculaTotais(lista);
    zeraEntrada();
    abreEntrada(false, false, false);
    SpeedButton9->setText("$");
    // A new document can be saved from its first item on.
    if (doc.estado.modo == sales::Modo::Novo) BitBtn2->setEnabled(true);
    if (RadioButton1->isChecked()) cmdNovo->setFocus();
}

// Shows the current row in the entry fields, closed for typing. BitBtn15Click and DBGrid1KeyDown
// call it too and open the fields afterwards, since it ends by closing them.
void TF_Vendas::DBGrid1CellClick()
{
    if (!tMovitemp.active() || tMovitemp.eof()) return;
    const bool temLinhas = !itens().empty();
    if (RadioButton1->isChecked() &&
        (doc.estado.modo == sales::Modo::Novo || doc.estado.modo == sales::Modo::Alteracao)) {
        BitBtn15->setEnabled(temLinhas);
        cmdExcluir->setEnabled(temLinhas);
    }
    auto s = [this](const char* c) { return tMovitemp.fieldByName(c).asString(); };
    auto d = [this](const char* c) { return tMovitemp.fieldByName(c).asDouble(); };
    sales::CamposItem& c = doc.item;
    c.descricao = s("DESCRICAO");
    c.descricao1 = s("DESCRICAO1");
    c.qtde = d("QTDE");
    c.um = s("UM").trimmed();
    c.un = s("UN").trimmed();
    c.comprimento = d("COMPRIMENTO");
    c.largura = d("LARGURA");
    c.descontoItem = d("TOTAL_PRAZO");
    c.precoUnit = d("PRECO_UNIT");
    // Must be set before the reserve, which is worked out from it: a TOTAL_VISTA of 110 with a
    // PRECO_VISTA of 100 gives a reserve of 10.
    c.total = d("TOTAL_VISTA");
    // The row's own reserve: its total less its cash price.
    c.reservaTecnica = c.total - d("PRECO_VISTA");
    c.indice = tMovitemp.fieldByName("ITEM_SERV").asInt();
    c.codigoProduto = s("COD_PRODUTO").trimmed();
    // Kept apart because entering the quantity field sets the item's reserve to zero.
    doc.estado.reservaLembrada = c.reservaTecnica;
    mostraItem();
    abreEntrada(false, false, false);
}

void TF_Vendas::BitBtn15Click()
{
    if (!tMovitemp.active() || tMovitemp.eof()) return;
    DBGrid1CellClick();
    if (auto p = produto(doc.item.codigoProduto)) produto_ = *p;
    SpeedButton8->setEnabled(true);
    // The measures and the surcharge open only for items sold by M2.
    const bool m2 = doc.item.um == QLatin1String("M2");
    abreEntrada(true, m2, m2);
    // A stored amount above zero is shown as money, an empty one starts as a percentage: 15 gives
    // "$" and 0 gives "%".
    doc.item.descontoEmPercentual = !(doc.item.descontoItem > 0);
    SpeedButton9->setText(doc.item.descontoEmPercentual ? "%" : "$");
    SpeedButton9->setEnabled(true);
    // This mark makes recebeProduto keep the open fields and BitBtn13Click rewrite the row instead
    // of adding one.
    doc.estado.alteraItem = QStringLiteral("3");
    doc.estado.totalLembrado = doc.item.total;
    // The grid must stay on this row, because BitBtn13Click takes the key to rewrite from the
    // current row.
    DBGrid1->setEnabled(false);
    BitBtn15->setEnabled(false);
    RealEdit1->setFocus();
}

void TF_Vendas::cmdExcluirClick()
{
    if (!tMovitemp.active() || tMovitemp.eof()) return;
    // Disabled before the question, so it stays so after a "no" until a row is chosen again.
    cmdExcluir->setEnabled(false);
    if (!kit::ui::prompts().confirm("Confirma a exclusão?")) return;
    const int cod1 = tMovitemp.fieldByName("COD1").asInt();
    {
        data::Operacao op(Transtemp, {DBGrid1}, data::kErroExclusao);
        sales::excluiItem(op.transacao(), usuario(), cod1);
        op.conclui();
    }
    // The discount given no longer fits the list: it is entered again.
    doc.totais.desconto = 0;
    recalculaTotais(recarregaItensLidos());
    Panel12->setVisible(false);
    // The client's name can be typed only while clienteAvulso() holds.
    Edit2->setReadOnly(!clienteAvulso());
}

void TF_Vendas::DBGrid1KeyDown()
{
    if (!clienteEVendedor()) return;
    if (!tMovitemp.active() || tMovitemp.eof()) return;
    // The row's values into the entry fields: confirming appends a copy.
    DBGrid1CellClick();
    if (auto p = produto(doc.item.codigoProduto)) produto_ = *p;
    // Any alteration under way is dropped here; with the mark still set, confirming would
    // overwrite the row instead of adding one.
    doc.estado.alteraItem.clear();
    abreEntrada(true, true, true);
    BitBtn13->setEnabled(true);
    RealEdit1->setFocus();
}

/*
 * Runs a sales window in which slabs are entered by number or sent over from the stock window,
 * listed in a grid and totalled on a document held in memory. The constructor binds the queries
 * and builds the controls; FormShow then opens the queries and fills the screen from the
 * parameters and the latest rates. Item changes go through a data::Operacao on Transtemp, and once
 * it concludes the handlers update the in-memory document, reload the grid and look up the row
 * again where they need it. The handlers share doc, the position in tMovitemp and the open
 * parameter row. Two layouts exist, one with the money controls and one without, so code touching
 * the discount panel first asks valoresNaTela().
 */
#include "sales/U_Vendasd.h"

#include "data/Janelas.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/text/Text.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Named.h"
#include "sales/PainelDesconto.h"
#include "sales/Itens.h"
#include "sales/Totais.h"
#include "sales/U_Calculadora.h"
#include "sales/U_Pesclivend.h"
#include "sales/U_Pesclivenf.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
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

// Null until a window is registered here; the destructor sets it back to null if it still points
// at the window being destroyed.
TF_Vendasd* F_Vendasd = nullptr;
// Both windows live above this folder; they are reached by class name.
std::function<void(QWidget*)> AbrePesquisaDocumentos = [](QWidget* dono) { data::abreJanela("TF_Conspedd", dono); };
// Starts empty, and calling an empty std::function throws std::bad_function_call, so it must be
// assigned before use.
std::function<void(kit::db::Transaction&, int, int, sales::CarregadorDocumento&)> RecarregaDocumento;

// The queries are bound and the controls built before the remaining steps. No query is opened
// here: that waits for FormShow, so the window can be constructed without reading these tables.
TF_Vendasd::TF_Vendasd(QWidget* owner)
    : JanelaDeVenda(owner, QStringLiteral("F_Vendasd"),
                    QStringLiteral("Não há programa de e-mail configurado neste computador."))
{
    buildDatasets();
    buildControls();
    ligaCabecalho();
    criaEntradasDePagamento();
    montaPeriferia();
    montaResumo();
    montaRomaneio();
    if (valoresNaTela()) mostraControlesCompletos();
    iniciaAvisoDeMensagens();
}

// Each global is cleared only if it still points at this window. A receiver or window registered
// by another instance is left alone, and no dangling pointer to this one stays behind.
TF_Vendasd::~TF_Vendasd()
{
    if (DestinoDaReserva == this) DestinoDaReserva = nullptr;
    if (F_Vendasd == this) F_Vendasd = nullptr;
}

// Gives the four queries the same connection and the Consulta transaction, apart from the item
// writes, which use Transtemp.
void TF_Vendasd::buildDatasets()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    for (Query* q : {&Qy_Dolar, &Qy_Euro, &Qy_Param, &Qy_Funciona}) {
        q->setDatabase(db);
        q->setTransaction(&Consulta);
    }
    Qy_Dolar.setSql("Select * from DOLAR Order By Data");
    Qy_Euro.setSql("Select * from EURO Order By Data");
    Qy_Param.setSql("Select * from Param");
    // Only employees of sector '1' reach the seller list, already in the order in which FormShow
    // adds them to the combo box.
    Qy_Funciona.setSql("Select * from Funcionarios Where Setor = '1'\nOrder By Nome");
}

// Creates the controls, lays them out and connects their handlers, in that order, because the
// layout and the connections need the pointers assigned earlier. The full and the reduced screen
// share most of the controls and differ in who creates the R.T. labels and in the layout.
void TF_Vendasd::buildControls()
{
    auto edit = [this](const char* nome) { return named<QLineEdit>(nome, this); };
    auto botao = [this](const char* nome, const QString& texto) { return named<QPushButton>(nome, this, texto); };

    montaBarraLateral();
    montaTipoDeDocumento("Reservado", "Baixado");
    montaParte(60);

    // The item list.
    kit::ui::GridColumn marca("EXCLUIR", "0", 24);
    marca.color = Qt::red;
    marca.bold = true;
    // Measures as the printouts write them: metres with three decimals,
    // areas with two.
    auto medida = [](const char* campo, const char* titulo, const char* formato) {
        kit::ui::GridColumn c(campo, titulo, 60);
        c.displayFormat = formato;
        return c;
    };
    montaGrade({marca,
                {"N_FABRICANTE", "NÚMERO", 90},
                {"DESCRICAO", "DESCRIÇÃO", 300},
                {"QTDE", "QTDE", 50},
                medida("COMPRIMENTO", "COMP.", "#,##0.000"),
                medida("LARGURA", "LARG.", "#,##0.000"),
                medida("QTDE_M2", "M2", "#,##0.00")});
    // Has to follow montaGrade, because the minimum width is taken from the columns set there.
    DBGrid1->setMinimumWidth(DBGrid1->columnsWidth());
    DBGrid1->onDblClick = [this] { kit::ui::guard([this] { DBGrid1DblClick(); }, this); };

    // With the money on screen, "R.T.=" and its total are the discount
    // panel's.
    const bool completo = data::sessao().controlesCompletos;
    // After either branch Label40 and Label39 must exist, since setCursor below and FormShow use
    // both without checking which screen was built.
    if (completo) {
        montaValores();
    } else {
        Label40 = named<QLabel>("Label40", this, "R.T.=");
        Label39 = named<QLabel>("Label39", this);
        Label39->setVisible(false);
    }
    // Slab number field, disabled from the start; entraChapa therefore tests isEnabled() before it
    // hands the focus back.
    Edit10 = edit("Edit10");
    Edit10->setEnabled(false);
    Edit3 = edit("Edit3");
    Edit3->setEnabled(false);
    BitBtn14 = botao("BitBtn14", "C.Estoque");
    Edit11 = edit("Edit11");
    Edit12 = edit("Edit12");
    Edit12->setEnabled(false);
    // The same limit that Edit11Exit applies when it copies a customer name from an order.
    Edit12->setMaxLength(sales::kTamanhoCliente);
    BitBtn17 = botao("BitBtn17", "Pesquisar");

    // Commands. Their document life cycle is the save's and the search's.
    montaComandos();

    using namespace kit::ui::layout;
    if (completo) {
        dispoeValores();
    } else {
        Panel2->setLayout(row({new QLabel("Tipo de Documento", Panel2), RadioButton1, RadioButton2, SpeedButton4}));
        set(this, column({
                      row({Label92, SpeedButton2, stretch(), Label26, Label24, BitBtn18}),
                      Panel2,
                      grid({{field("Documento:", Edit1), field("Data:", MaskEdit1)},
                            {field("Solicitante", Edit5), Edit2, SpeedButton1},
                            {field("Funcionário - Responsável", DBLookupComboBox1)}}),
                      grow(DBGrid1),
                      row({Label40, Label39, stretch()}),
                      grid({{field("Chapa:", Edit10), field("Descriçao....:", Edit3), BitBtn14},
                            {field("N. Pedido:", Edit11), field("Cliente:", Edit12), BitBtn17}}),
                      buttons({BitBtn1, BitBtn4, BitBtn7, BitBtn2, BitBtn5, BitBtn6, BitBtn3}),
                  }));

        // The focus goes as the keys move it: Enter in the requester name goes
        // on to the seller, and the small buttons (requester search, calculator,
        // messages) take no focus, so Enter never clicks one of them by chance.
        ordemDoTeclado({SpeedButton1, SpeedButton2, SpeedButton4},
                       {RadioButton1, RadioButton2, Edit2, DBLookupComboBox1, Edit10, DBGrid1, BitBtn1, BitBtn2,
                        BitBtn7, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn18, BitBtn14, Edit11, BitBtn17});
    }

    // Separator lines between the entries the menu shows; the hidden entries
    // added later go after them and stay hidden.
    montaMenu();
    MensagemInterna1 = entrada("MensagemInterna1", "Mensagem Interna");
    CadastrodeClientes1 = entrada("CadastrodeClientes1", "Cadastro de Clientes", false);
    PopupMenu1->addSeparator();
    CancelarReserva1 = entrada("CancelarReserva1", "Cancelar Reserva");
    PopupMenu1->addSeparator();
    RetornarumPedidoparaReserva1 = entrada("RetornarumPedidoparaReserva1", "Retornar um Pedido para Reserva");
    ligaMenu();

    using kit::ui::onClick;
    onClick(BitBtn14, this, &TF_Vendasd::BitBtn14Click);
    onClick(BitBtn3, this, &TF_Vendasd::BitBtn3Click);
    onClick(SpeedButton1, this, &TF_Vendasd::SpeedButton1Click);
    onClick(BitBtn6, this, &TF_Vendasd::BitBtn6Click);
    onClick(BitBtn17, this, &TF_Vendasd::BitBtn17Click);
    onClick(BitBtn1, this, &TF_Vendasd::BitBtn1Click);
    onClick(BitBtn4, this, &TF_Vendasd::BitBtn4Click);
    onClick(BitBtn7, this, &TF_Vendasd::BitBtn7Click);
    onClick(BitBtn5, this, &TF_Vendasd::BitBtn5Click);
    onClick(BitBtn2, this, &TF_Vendasd::BitBtn2Click);
    onClick(CancelarReserva1, this, &TF_Vendasd::CancelarReserva1Click);
    onClick(RetornarumPedidoparaReserva1, this, &TF_Vendasd::RetornarumPedidoparaReserva1Click);
    // Leaving the slab field is what launches a typed number; leaving the order field is what
    // looks the order up.
    kit::ui::onExit(Edit10, this, &TF_Vendasd::Edit10Exit);
    kit::ui::onExit(Edit11, this, &TF_Vendasd::Edit11Exit);
    // The discount panel's "R.T.=" answers its click itself.
    if (!completo) Label40->installEventFilter(this);
    Label40->setCursor(Qt::PointingHandCursor);
}

// ---------------------------------------------------------------------------
// Opening and closing

QString TF_Vendasd::controle() const
{
    // The cast is there because fieldByName is not callable on a const query; the value is only
    // read. While Qy_Param is closed the result is an empty string, so callers that need the real
    // value must open it first.
    return Qy_Param.active() ? const_cast<Query&>(Qy_Param).fieldByName("CONTROLE").asString() : QString();
}

// Puts the window in its starting state. Qy_Param has to be open before leParametrosDosValores,
// controle() and the VERRT test, and the rate queries are read through ultimaCotacao. The document
// is cleared after that, and the reserve total is displayed once the clearing is done.
void TF_Vendasd::FormShow()
{
    comecaExibicao();

    Qy_Funciona.open();
    Qy_Param.open();
    if (valoresNaTela()) leParametrosDosValores();
    DBLookupComboBox1->clear();
    for (Qy_Funciona.first(); !Qy_Funciona.eof(); Qy_Funciona.next())
        DBLookupComboBox1->addItem(Qy_Funciona.fieldByName("NOME").asString());
    // Adding items to an empty combo box selects the first one; index -1 undoes that, so no seller
    // is chosen by default.
    DBLookupComboBox1->setCurrentIndex(-1);

    // The latest rates: the rows of the latest date.
    mostraCotacoes(data::ultimaCotacao(Qy_Dolar), data::ultimaCotacao(Qy_Euro));

    const QString c = controle();
    leOpcoesDoControle(c);
    // A 'V' at position 3 of the control string starts the item discount as a percentage; any
    // other character leaves it as an amount. BitBtn13Click sets the flag back to false after each
    // confirmed item.
    doc.item.descontoEmPercentual = posicao(c, 3) == QLatin1Char('V');

    // Only the value "1" in VERRT shows the caption and its total; anything else, an empty field
    // included, hides both.
    const bool verRt = Qy_Param.fieldByName("VERRT").asString() == QLatin1String("1");
    Label40->setVisible(verRt);
    Label39->setVisible(verRt);
    mostraSemDocumento();
    doc.cabecalho.obs.clear();
    doc.item.area = 0;
    mostraReserva();
    aguardaPrimeiroComando();
}

// Escape in the header fields takes the architect off the document.
bool TF_Vendasd::escapaNoCampo(QWidget* f)
{
    // The extra test on f matters when DBLookupComboBox2 is null: without it a null f would
    // compare equal and pass as a match. Any other field returns false and leaves the document
    // untouched.
    if (!campoDoCabecalho(f) && !(f && f == DBLookupComboBox2)) return false;
    doc.cabecalho.arquiteto.clear();
    // With the index at zero DBGrid1CellClick also stops recomputing the technical reserve from
    // the selected row.
    doc.cabecalho.indComissaoArquiteto = 0;
    mostraValores();
    return true;
}

// Refreshes the reserve total from doc.totais, so it must be called after the totals have changed,
// as BitBtn13Click and cmdExcluirClick do.
void TF_Vendasd::mostraReserva()
{
    Label39->setText(kit::text::formatFloat("#########,0.00", doc.totais.totalReserva));
    mostraValores();
}

// ---------------------------------------------------------------------------
// Side buttons

void TF_Vendasd::BitBtn14Click()
{
    if (!rights::PosicaoLiberada(88)) {
        kit::ui::prompts().message(kNaoAutorizado);
        return;
    }
    // The former receiver is put back by the destructor of volta, so it returns on every way out
    // of the function, including an exception from abreJanela.
    RecebedorDeChapas* anterior = DestinoDaReserva;
    DestinoDaReserva = this;
    struct Volta {
        RecebedorDeChapas* a;
        ~Volta() { DestinoDaReserva = a; }
    } volta{anterior};
    data::abreJanela("TF_Relestoqued", this);
}

// Flips the total between shown and hidden. In the reduced layout the click arrives through
// eventFilter, because a QLabel has no click signal.
void TF_Vendasd::Label40Click() { Label39->setVisible(!Label39->isVisible()); }

void TF_Vendasd::BitBtn3Click() { close(); }

// ---------------------------------------------------------------------------
// Item list

void TF_Vendasd::recarregaItens()
{
    JanelaDeVenda::recarregaItens();
    // The cursor ends on the first row after each reload. A handler that wants to stay on its row
    // must save COD1 beforehand and call locate afterwards.
    tMovitemp.first();
}

void TF_Vendasd::DBGrid1DblClick()
{
    // Nothing can be marked on a document already flagged baixado, nor when the list is closed or
    // has no current row.
    if (doc.cabecalho.baixado || !tMovitemp.active() || tMovitemp.eof()) return;
    // Read now because recarregaItens moves the cursor away from this row.
    const int cod1 = tMovitemp.fieldByName("COD1").asInt();
    data::Operacao op(Transtemp, {DBGrid1}, "Houve erro na gravação!");
    sales::alternaExclusao(op.transacao(), usuario(), cod1);
    op.conclui();
    totaisDasLinhas();   // a marked row leaves the totals
    recarregaItens();
    tMovitemp.locate("COD1", cod1);
}

// Copies the current row into doc.item, the working fields from which BitBtn13Click builds the
// confirmed item. With no current row those fields keep their earlier values.
void TF_Vendasd::DBGrid1CellClick()
{
    if (!tMovitemp.active() || tMovitemp.eof()) return;
    auto f = [&](const char* c) { return tMovitemp.fieldByName(c).asDouble(); };
    sales::CamposItem& i = doc.item;
    i.descricao = tMovitemp.fieldByName("DESCRICAO").asString();
    i.descricao1 = tMovitemp.fieldByName("DESCRICAO1").asString();
    i.qtde = f("QTDE");
    i.um = tMovitemp.fieldByName("UM").asString();
    i.un = tMovitemp.fieldByName("UN").asString();
    i.comprimento = f("COMPRIMENTO");
    i.largura = f("LARGURA");
    i.descontoItem = f("TOTAL_PRAZO");
    i.precoUnit = f("PRECO_UNIT");
    i.total = f("TOTAL_VISTA");
    // The reserve is what the row total holds above the plain price. For M2, a total of 660 with
    // 2.0 x 1.5 at 100 and quantity 2 gives 660 - 600 = 60; for other units, 220 at 100 and
    // quantity 2 gives 20. During a save, or without an architect index, the earlier reserve
    // stays.
    if (doc.estado.gravacaoEmAndamento != QLatin1String("1") && doc.cabecalho.indComissaoArquiteto > 0)
        i.reservaTecnica = i.um == QLatin1String("M2") ? i.total - i.comprimento * i.largura * i.precoUnit * i.qtde
                                                       : i.total - i.precoUnit * i.qtde;
    // Copied whether or not the reserve was recomputed above, so the remembered value matches
    // doc.item at this point.
    doc.estado.reservaLembrada = i.reservaTecnica;
    i.indice = tMovitemp.fieldByName("ITEM_SERV").asInt();
    Edit3->setText(i.descricao);
    if (valoresNaTela()) precoDaLinha();
}

// The customer is checked before the seller and each gap gives its own message. The item index is
// taken over only when both are filled and a row is current.
void TF_Vendasd::DBGrid1KeyDown()
{
    if (doc.cabecalho.codcli.isEmpty()) {
        kit::ui::prompts().message("É Obrigatório Pesquisar um Cliente que Faça Parte do Cadastro...");
        return;
    }
    if (doc.cabecalho.vendedor.isEmpty()) {
        kit::ui::prompts().message("É Obrigatório O Representante Comercial...");
        return;
    }
    if (tMovitemp.active() && !tMovitemp.eof()) doc.item.indice = tMovitemp.fieldByName("ITEM_SERV").asInt();
}

// Reads the five commission bands from the parameter row. The columns count from 1 and the arrays
// from 0, so i = 0 takes LIMITE_C1 and REDUTOR_1, and i = 4 takes LIMITE_C5 and REDUTOR_5. Opens
// Qy_Param if it is closed, so it can be called at any time.
sales::FaixasComissao TF_Vendasd::faixas()
{
    sales::FaixasComissao f;
    if (!Qy_Param.active()) Qy_Param.open();
    for (int i = 0; i < 5; ++i) {
        f.limite[i] = Qy_Param.fieldByName(QStringLiteral("LIMITE_C%1").arg(i + 1)).asDouble();
        f.redutor[i] = Qy_Param.fieldByName(QStringLiteral("REDUTOR_%1").arg(i + 1)).asDouble();
    }
    f.semReducao = Qy_Param.fieldByName("OSI").asString() == QLatin1String("1");
    return f;
}

// Confirms the item in doc.item, either as a new row or over the current one. It writes to the
// database first, then updates the totals, the grid and finally the entry fields.
void TF_Vendasd::BitBtn13Click()
{
    // Cleared before the checks, so a refused confirmation leaves the area at 0; an accepted one
    // sets it from the stored item further down.
    doc.item.area = 0;
    if (doc.item.descricao.isEmpty()) {
        kit::ui::prompts().message("É Necessario Ter Produto...");
        return;
    }
    // A total of zero or less is refused, except on a document flagged baixado.
    if (doc.item.total <= 0 && !doc.cabecalho.baixado) {
        kit::ui::prompts().message("Não Pode Ter Lançamento Com Valor 0.00");
        return;
    }
    // The value "3" means that an existing row is being changed. Then COD1 and the product code
    // come from the current row; otherwise atual is 0 and the code comes from doc.item.
    const bool alterado = doc.estado.alteraItem == QLatin1String("3");
    const int atual = alterado && tMovitemp.active() && !tMovitemp.eof() ? tMovitemp.fieldByName("COD1").asInt() : 0;
    const QString codigo = atual ? tMovitemp.fieldByName("COD_PRODUTO").asString() : doc.item.codigoProduto;

    data::Operacao op(Transtemp, {DBGrid1}, "Houve erro na gravação!");
    // An unknown product code does not stop the confirmation: the item is then built from a
    // default Produto.
    const sales::Produto p = sales::produtoDoCodigo(op.transacao(), codigo).value_or(sales::Produto{});
    sales::ItemTrabalho item = sales::itemConfirmado(doc, p);
    item.usuario = usuario();
    int cod1 = atual;
    if (alterado) {
        // The row keeps what the confirm does not write: its slab above all.
        for (const sales::ItemTrabalho& linha : sales::itensDoUsuario(op.transacao(), usuario()))
            if (linha.cod1 == atual) item = sales::itemRegravado(linha, item);
        sales::regravaItem(op.transacao(), atual, item);
    } else {
        // A new row only gets its COD1 here; it is kept so that locate can find the row after the
        // reload.
        cod1 = sales::gravaItem(op.transacao(), item);
    }
    op.conclui();

    // Runs only after conclui has returned, so an exception during the write skips it and the
    // totals in memory do not count an item that failed to be stored.
    sales::aplicaConfirmacao(doc, item, alterado);
    doc.item.area = item.qtdeM2;
    mostraReserva();
    recarregaItens();
    tMovitemp.locate("COD1", cod1);
    // Empties the entry fields for the next item. With the description empty, a second
    // confirmation in a row stops at the first check instead of storing the item twice.
    doc.item.descricao.clear();
    doc.item.descricao1.clear();
    doc.item.qtde = 1;
    doc.item.comprimento = doc.item.largura = doc.item.descontoItem = doc.item.precoUnit = 0;
    doc.item.reservaTecnica = doc.item.total = 0;
    doc.item.descontoEmPercentual = false;
    BitBtn2->setEnabled(true);
}

void TF_Vendasd::cmdExcluirClick()
{
    if (!tMovitemp.active() || tMovitemp.eof()) return;
    if (!kit::ui::prompts().confirm("Confirma a exclusão?")) return;
    // Copies the row before it is deleted, because the total and the product code are still needed
    // once the row is gone.
    const sales::ItemTrabalho linha = [&] {
        sales::ItemTrabalho it;
        it.cod1 = tMovitemp.fieldByName("COD1").asInt();
        it.codProduto = tMovitemp.fieldByName("COD_PRODUTO").asString();
        it.totalVista = tMovitemp.fieldByName("TOTAL_VISTA").asDouble();
        return it;
    }();
    data::Operacao op(Transtemp, {DBGrid1, Edit2}, "Houve erro na exclusão!");
    const auto p = sales::produtoDoCodigo(op.transacao(), linha.codProduto);
    sales::excluiItem(op.transacao(), usuario(), linha.cod1);
    op.conclui();
    // Takes the deleted row out of the totals in memory, after the deletion has concluded. If the
    // product was not found its commission counts as 0.
    sales::aplicaExclusao(doc, linha, p ? p->comissao : 0);
    mostraReserva();
    recarregaItens();
}

// Decides whether saving is allowed after the discount was edited. The mode sets the button first
// and the password rule comes last, so a discount that needs a password keeps BitBtn2 disabled
// even in Novo or Alteracao.
void TF_Vendasd::RealEdit13Exit()
{
    BitBtn2->setEnabled(doc.estado.modo == sales::Modo::Novo || doc.estado.modo == sales::Modo::Alteracao);
    const sales::SaidaDesconto s = sales::saidaDoDesconto(doc.totais, faixas(), doc.cabecalho.tipoVenda == sales::kVendaAVista);
    // Remembered in the window because the button state alone does not tell a pending password
    // from a mode without saving.
    descontoAguardaSenha = s.pedeSenha;
    if (s.pedeSenha) BitBtn2->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Slab entry

void TF_Vendasd::Edit10Exit() { entraChapa(false); }

// Takes the same path as leaving the field, but the slab is recorded with the stock list as its
// origin.
void TF_Vendasd::AtalhoClick() { entraChapa(true); }

// Entry point for a slab chosen in another window: the number goes through Edit10, because
// entraChapa reads its input from that field.
void TF_Vendasd::recebeChapa(const QString& numero)
{
    Edit10->setText(numero);
    AtalhoClick();
}

// Launches the slab whose number is in Edit10. An invalid number keeps the text for correction; an
// accepted slab, or one refused for another reason, clears the field for the next one.
void TF_Vendasd::entraChapa(bool peloEstoque)
{
    const QString texto = Edit10->text();
    if (texto.isEmpty()) {
        // Leaving the field empty means the entry is finished: if the list has rows, the focus
        // moves on to BitBtn2. With an empty list nothing happens.
        if (tMovitemp.active() && !tMovitemp.isEmpty()) {
            BitBtn2->setEnabled(true);
            BitBtn2->setFocus();
        }
        return;
    }
    // Everything lancaChapa takes from the window is gathered here, before the operation starts:
    // who is entering, the origin, the discounts, the reserve and the latest rates.
    sales::EntradaChapa e;
    e.texto = texto;
    e.origem = peloEstoque ? sales::Origem::ListaDeEstoque : sales::Origem::Digitada;
    e.controle = controle();
    e.usuario = usuario();
    e.contadorItens = doc.estado.contadorItens;
    e.data = doc.cabecalho.data;
    e.ambiente = doc.item.ambiente;
    e.descontoDocumento = doc.totais.desconto;
    e.descontoItem = doc.item.descontoItem;
    e.reservaTecnica = doc.item.reservaTecnica;
    e.cotacoes = {data::ultimaCotacao(Qy_Dolar), data::ultimaCotacao(Qy_Euro)};

    data::Operacao op(Transtemp, {Edit10}, "Houve erro na gravação!");
    const sales::ResultadoEntrada r = sales::lancaChapa(op.transacao(), e);
    // Concluded before any message or focus change, so the transaction is not held open while the
    // user reads a prompt.
    op.conclui();

    using T = sales::ResultadoEntrada::Tipo;
    if (r.tipo == T::NumeroInvalido) {   // the field keeps what was typed, to be mended
        kit::ui::prompts().message(r.mensagem);
        if (Edit10->isEnabled()) Edit10->setFocus();
        return;
    }
    if (r.tipo == T::Aceita) {
        sales::CamposItem& i = doc.item;
        i.descricao = r.item.descricao;
        // One number stands for one slab, so the quantity is 1.
        i.qtde = 1;
        i.comprimento = r.item.comprimento;
        i.largura = r.item.largura;
        i.precoUnit = r.item.precoUnit;
        i.total = r.item.totalVista;
        Edit3->setText(i.descricao);
        // The new slab is added to the document totals first; totaisDasLinhas and the reload then
        // bring the line totals and the grid up to date.
        sales::somaChapa(doc.totais, r.item.totalVista);
        totaisDasLinhas();
        recarregaItens();
    } else if (!r.mensagem.isEmpty()) {
        kit::ui::prompts().message(r.mensagem);
    }
    // The operation gave the field back: ready for the next number.
    Edit10->clear();
    if (Edit10->isEnabled()) Edit10->setFocus();
}

// ---------------------------------------------------------------------------
// Parties

void TF_Vendasd::SpeedButton1Click() { kit::ui::runModal<TF_Pesclivend>(this, F_Pesclivend); }

void TF_Vendasd::BitBtn17Click() { kit::ui::runModal<TF_Pesclivenf>(this, F_Pesclivenf); }

// Checks the origin order held in the document header and fills in its customer. An empty number
// is accepted without a search.
void TF_Vendasd::Edit11Exit()
{
    const QString texto = doc.cabecalho.pedidoOrigem.trimmed();
    if (texto.isEmpty()) return;
    // Only a whole number can name an order.
    bool ok = false;
    // Fails for text such as "12A" and for numbers too large for an int. In both cases the query
    // is skipped and the user gets the same message as for an order that does not exist.
    const int numero = texto.toInt(&ok);
    QList<QVariantList> achado;
    if (ok) {
        Query q(&DM->IBDatabase1, &Consulta);
        // Only movements with TIPO '2' count as orders; a matching CODIGO of another type is
        // reported as not found.
        q.setSql("select CODIGO, NOMCLI from MOVIMENTO where CODIGO = :C and TIPO = '2'");
        q.setParam("C", numero);
        q.open();
        if (!q.eof()) achado << QVariantList{q.fieldByName("CODIGO").asString(), q.fieldByName("NOMCLI").asString()};
    }
    if (achado.isEmpty()) {
        kit::ui::prompts().message(kPedidoNaoLocalizado);
        // The number and the customer are cleared together, so no customer stays next to an order
        // that was not found.
        doc.cabecalho.pedidoOrigem.clear();
        doc.cabecalho.cliente.clear();
        mostraCabecalho();
        return;
    }
    doc.cabecalho.pedidoOrigem = achado[0][0].toString();
    // Cut to the length that Edit12 accepts, since the stored name may be longer.
    doc.cabecalho.cliente = achado[0][1].toString().left(sales::kTamanhoCliente);
    mostraCabecalho();
}

bool TF_Vendasd::eventFilter(QObject* watched, QEvent* e)
{
    // valoresNaTela() is tested first because the fields of desconto may only be read when the
    // money controls exist. The focus event is not consumed: the totals are refreshed and the
    // event goes on to the base class.
    if (valoresNaTela() && e->type() == QEvent::FocusIn &&
        (watched == desconto->RealEdit9 || watched == desconto->RealEdit13))
        kit::ui::guard([this] { totaisDasLinhas(); }, this);
    // Acts on the release of any mouse button and returns true, so the label itself does not
    // receive the event.
    if (watched == Label40 && e->type() == QEvent::MouseButtonRelease) {
        kit::ui::guard([this] { Label40Click(); }, this);
        return true;
    }
    return kit::ui::Form::eventFilter(watched, e);
}

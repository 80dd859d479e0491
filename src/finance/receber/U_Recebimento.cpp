#include "finance/receber/U_Recebimento.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Operacao.h"
#include "data/Rights.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "finance/contas/JanelaLancamento.h"
#include "finance/contas/Lancamentos.h"
#include "finance/contas/Listas.h"
#include "finance/receber/Programacao.h"
#include "finance/receber/Recibos.h"
#include "finance/cheques/U_Cheques.h"
#include "finance/receber/U_Icb.h"
#include "finance/receber/U_Idupli.h"
#include "finance/receber/U_Pesclirec.h"
#include "finance/receber/U_Recibos.h"
#include "kit/report/Report.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Layout.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using kit::ui::named;
namespace R = recebimentos;

TF_Recebimento* F_Recebimento = nullptr;

namespace {

// Open: HIST_PGTO not "1", null included. Written as ranges so that the
// state's index serves it: the list walks the due dates reading only the
// open rows, and their sum reads nothing else.
const QString kAbertas = QStringLiteral("(HIST_PGTO IS NULL OR HIST_PGTO < '1' OR HIST_PGTO > '1')");
const QString kRecebidas = QStringLiteral("HIST_PGTO = '1'");

kit::ui::NumericEdit* valor(const char* nome, QWidget* pai)
{
    auto* e = named<kit::ui::NumericEdit>(nome, pai);
    e->setFieldWidth(10);
    e->setDecimals(2);
    e->setValue(0);
    return e;
}

}  // namespace

TF_Recebimento::TF_Recebimento(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Recebimento");
    setCaption(QStringLiteral("Recebimento de Contas"));
    data::ligaSomenteLeitura(IBTransaction1, kit::db::EndAction::Rollback, {&Qy_Parcelas, &Qy_Contas, &Qy_Fpgto});
    data::liga(IBTransaction2, kit::db::EndAction::Rollback);
    Qy_Contas.setSql(QStringLiteral("Select * from CONTAS Order By Conta"));
    Qy_Fpgto.setSql(QStringLiteral("Select * from TABDESH Order By Codigo"));
    Ds_Parcelas = new kit::ui::DataSource(this, &Qy_Parcelas);

    Label1 = named<QLabel>("Label1", this, "Cliente");
    Edit1 = named<QLineEdit>("Edit1", this);
    Edit1->setMaxLength(60);
    Label2 = named<QLabel>("Label2", this, "");
    // The client's whole name, a firm's too.
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QString(34, QLatin1Char('N'))));
    Label3 = named<QLabel>("Label3", this, "Conta:");
    DBLookupComboBox1 = named<QComboBox>("DBLookupComboBox1", this);
    SpeedButton7 = named<QPushButton>("SpeedButton7", this, "OK");
    SpeedButton7->setToolTip(QStringLiteral("Alterar a Forma de Pagamento"));
    Label4 = named<QLabel>("Label4", this, "Nº Pedido");
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setMaxLength(11);
    RadioButton1 = named<QRadioButton>("RadioButton1", this, "Todas");
    RadioButton2 = named<QRadioButton>("RadioButton2", this, "Abertas");
    RadioButton3 = named<QRadioButton>("RadioButton3", this, "Recebidas");
    RadioButton2->setChecked(true);
    ComboBox1 = named<QComboBox>("ComboBox1", this);
    SpeedButton6 = named<QPushButton>("SpeedButton6", this, "OK");
    SpeedButton6->setToolTip(QStringLiteral("Alterar a Forma de Pagamento"));
    Label15 = named<QLabel>("Label15", this, "Impresso");
    Label15->hide();

    EvDBGrid3D2 = named<kit::ui::DBGrid>("EvDBGrid3D2", this);
    EvDBGrid3D2->setReadOnly(true);
    EvDBGrid3D2->setRowSelect(true);
    auto dinheiro = [](const char* campo, const char* titulo) {
        kit::ui::GridColumn c(campo, titulo);
        c.displayFormat = QStringLiteral("##########,0.00");
        return c;
    };
    EvDBGrid3D2->setColumns({{"C_VENDA", "Nº PED."},
                             {"SEQU", "PARC"},
                             {"CLIENTE", "CLIENTE", 220},
                             {"DTLAN", "DATA"},
                             {"DTVEN", "VENCIMENTO"},
                             dinheiro("VALOR_PA", "VLR. PARC."),
                             dinheiro("VALOR_PG", "VLR. PAGO"),
                             dinheiro("CARTORIO", "DESC."),
                             {"DTPGTO", "DT. PGTO"},
                             {"C_CLIENTE", "CLIENTE"}});
    EvDBGrid3D2->setDataSource(Ds_Parcelas);

    Label5 = named<QLabel>("Label5", this, "Data:");
    MaskEdit1 = named<kit::ui::MaskDateEdit>("MaskEdit1", this);
    Label6 = named<QLabel>("Label6", this, "Vl. Baixa:");
    RealEdit3 = valor("RealEdit3", this);
    Label7 = named<QLabel>("Label7", this, "Desconto");
    RealEdit7 = valor("RealEdit7", this);
    Label9 = named<QLabel>("Label9", this, "Valor Total");
    RealEdit8 = valor("RealEdit8", this);
    RealEdit8->setReadOnly(true);
    RealEdit8->setFocusPolicy(Qt::NoFocus);
    RealEdit1 = valor("RealEdit1", this);
    RealEdit2 = valor("RealEdit2", this);
    RealEdit4 = valor("RealEdit4", this);
    for (QWidget* w : {RealEdit1, RealEdit2, RealEdit4}) w->hide();
    Label10 = named<QLabel>("Label10", this, "Total:");
    Label8 = named<QLabel>("Label8", this, "0,00");

    // Hidden as the window is configured, shown where the workstation shows
    // every control: the client search beside the client field, the receipt
    // button, and the fine and fee with the buttons that edit them.
    SpeedButton1 = named<QPushButton>("SpeedButton1", this, "?");
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setFixedWidth(SpeedButton1->sizeHint().height());
    BitBtn7 = named<QPushButton>("BitBtn7", this, "RECIBO");
    Encargos = named<QWidget>("Encargos", this);
    RealEdit5 = valor("RealEdit5", Encargos);
    RealEdit6 = valor("RealEdit6", Encargos);
    RealEdit5->setEnabled(false);
    RealEdit6->setEnabled(false);
    BitBtn8 = named<QPushButton>("BitBtn8", Encargos, "&Alterar");
    BitBtn9 = named<QPushButton>("BitBtn9", Encargos, "&Confirmar");
    BitBtn10 = named<QPushButton>("BitBtn10", Encargos, "&Cancelar");
    BitBtn9->setEnabled(false);
    BitBtn10->setEnabled(false);
    const bool completos = data::sessao().controlesCompletos;
    for (QWidget* w : {static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(BitBtn7), Encargos})
        w->setVisible(completos);

    BitBtn6 = named<QPushButton>("BitBtn6", this, "Estorno");
    BitBtn4 = named<QPushButton>("BitBtn4", this, "Cheques");
    BitBtn2 = named<QPushButton>("BitBtn2", this, "&Baixar");
    BitBtn3 = named<QPushButton>("BitBtn3", this, "&Sair");
    for (QPushButton* b : {SpeedButton7, SpeedButton6, BitBtn6, BitBtn4, BitBtn2, BitBtn3, SpeedButton1, BitBtn7, BitBtn8,
                           BitBtn9, BitBtn10})
        b->setAutoDefault(false);
    for (QPushButton* b : {SpeedButton7, SpeedButton6, BitBtn6, BitBtn4, BitBtn2}) b->setEnabled(false);

    using namespace kit::ui::layout;
    set(Encargos, row({field(QStringLiteral("Multa:"), RealEdit5), field(QStringLiteral("Tarifa"), RealEdit6), BitBtn8,
                       BitBtn9, BitBtn10, stretch()}));
    Encargos->layout()->setContentsMargins(0, 0, 0, 0);
    set(this, column({
                  row({field(Label1, Edit1), SpeedButton1, Label2, field(Label3, DBLookupComboBox1), SpeedButton7}),
                  row({field(Label4, Edit2), RadioButton1, RadioButton2, RadioButton3, ComboBox1, SpeedButton6, Label15,
                       stretch()}),
                  grow(EvDBGrid3D2),
                  row({field(Label5, MaskEdit1), field(Label6, RealEdit3), field(Label7, RealEdit7),
                       field(Label9, RealEdit8), stretch(), Label10, Label8}),
                  Encargos,
                  buttons({BitBtn7, BitBtn6, BitBtn4, BitBtn2, BitBtn3}),
              }));
    resize(900, 520);
    // The fine and fee, once "&Alterar" opens them, come after the discount
    // and go on to "&Confirmar"; closed (or hidden), Enter skips them.
    QWidget* ordem[] = {Edit1, DBLookupComboBox1, Edit2, EvDBGrid3D2, MaskEdit1, RealEdit3,
                        RealEdit7, RealEdit5, RealEdit6, BitBtn9, BitBtn2};
    for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
    // Enter moves on in the client, order and amount fields.
    setKeyPreviewMoves(KeyMoves::Enter);

    kit::ui::onChange(Edit1, this, &TF_Recebimento::Edit1Change);
    kit::ui::onExit(Edit1, this, &TF_Recebimento::Edit1Exit);
    kit::ui::onExit(Edit2, this, &TF_Recebimento::Edit2Exit);
    kit::ui::onExit(MaskEdit1, this, &TF_Recebimento::MaskEdit1Exit);
    kit::ui::onExit(RealEdit3, this, &TF_Recebimento::RealEdit3Exit);
    kit::ui::onExit(RealEdit7, this, &TF_Recebimento::RealEdit7Exit);
    for (kit::ui::NumericEdit* e : {RealEdit2, RealEdit5, RealEdit6}) kit::ui::onExit(e, this, &TF_Recebimento::EncargoExit);
    Edit1->installEventFilter(this);
    // A key pressed in the grid fills the panel before the row moves.
    EvDBGrid3D2->installEventFilter(this);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) kit::ui::onClick(r, this, &TF_Recebimento::RadioClick);
    EvDBGrid3D2->onCellClick = [this](const QString&) { kit::ui::guard([this] { GridClick(); }, this); };
    EvDBGrid3D2->onKeyUp = [this](QKeyEvent*) { kit::ui::guard([this] { GridKeyUp(); }, this); };
    kit::ui::onClick(BitBtn2, this, &TF_Recebimento::BitBtn2Click);
    kit::ui::onClick(BitBtn6, this, &TF_Recebimento::BitBtn6Click);
    kit::ui::onClick(BitBtn4, this, &TF_Recebimento::BitBtn4Click);
    kit::ui::onClick(SpeedButton7, this, &TF_Recebimento::SpeedButton7Click);
    kit::ui::onClick(SpeedButton6, this, &TF_Recebimento::SpeedButton6Click);
    kit::ui::onClick(BitBtn3, this, &TF_Recebimento::BitBtn3Click);
    montaFerramentas();
}

void TF_Recebimento::montaFerramentas()
{
    // The instalment tools' pop-up menu: a right click anywhere on the window.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    ImprimirBoleto1 = PopupMenu1->addAction(QStringLiteral("Imprimir Boleto"));
    ImprimirDuplicata1 = PopupMenu1->addAction(QStringLiteral("Imprimir Duplicata"));
    QAction* separador = PopupMenu1->addSeparator();
    Programar1 = PopupMenu1->addAction(QStringLiteral("Programar Recebimento"));
    PopupMenu1->addSeparator();
    AlterarDados1 = PopupMenu1->addAction(QStringLiteral("Alterar Dados"));
    ImprimirBoleto1->setObjectName("ImprimirBoleto1");
    ImprimirDuplicata1->setObjectName("ImprimirDuplicata1");
    Programar1->setObjectName("Programar1");
    AlterarDados1->setObjectName("AlterarDados1");
    // The two printouts: hidden as configured, shown with every control.
    for (QAction* a : {ImprimirBoleto1, ImprimirDuplicata1, separador}) a->setVisible(data::sessao().controlesCompletos);
    kit::ui::onClick(Programar1, this, &TF_Recebimento::Programar1Click);
    kit::ui::onClick(AlterarDados1, this, &TF_Recebimento::AlterarDados1Click);
    for (QWidget* w : std::initializer_list<QWidget*>{this, EvDBGrid3D2}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint& p) { PopupMenu1->popup(w->mapToGlobal(p)); });
    }

    auto valor = [this](const char* nome) {
        auto* e = named<kit::ui::NumericEdit>(nome, this);
        e->setFieldWidth(10);
        e->setDecimals(2);
        e->setValue(0);
        return e;
    };
    Panel5 = named<QFrame>("Panel5", this);
    Panel5->setFrameShape(QFrame::StyledPanel);
    RealEdit9 = valor("RealEdit9");
    MaskEdit2 = named<kit::ui::MaskDateEdit>("MaskEdit2", this);
    BitBtn1 = named<QPushButton>("BitBtn1", this, "&Confirma");
    SpeedButton8 = named<QPushButton>("SpeedButton8", this, "X");
    Panel6 = named<QFrame>("Panel6", this);
    Panel6->setFrameShape(QFrame::StyledPanel);
    MaskEdit3 = named<kit::ui::MaskDateEdit>("MaskEdit3", this);
    RealEdit10 = valor("RealEdit10");
    ComboBox2 = named<QComboBox>("ComboBox2", this);
    BitBtn5 = named<QPushButton>("BitBtn5", this, "&Confirma");
    SpeedButton9 = named<QPushButton>("SpeedButton9", this, "X");
    for (QPushButton* b : {BitBtn1, SpeedButton8, BitBtn5, SpeedButton9}) b->setAutoDefault(false);
    {
        using namespace kit::ui::layout;
        set(Panel5, row({field(QStringLiteral("Valor:"), RealEdit9), field(QStringLiteral("Vencimento:"), MaskEdit2),
                         BitBtn1, SpeedButton8, stretch()}));
        set(Panel6, row({field(QStringLiteral("Vencimento:"), MaskEdit3), field(QStringLiteral("Valor"), RealEdit10),
                         field(QStringLiteral("Forma Pgto:"), ComboBox2), BitBtn5, SpeedButton9, stretch()}));
    }
    if (auto* raiz = qobject_cast<QBoxLayout*>(layout())) {
        raiz->addWidget(Panel5);
        raiz->addWidget(Panel6);
    }
    Panel5->hide();
    Panel6->hide();
    kit::ui::onClick(BitBtn1, this, &TF_Recebimento::BitBtn1Click);
    kit::ui::onClick(BitBtn5, this, &TF_Recebimento::BitBtn5Click);
    kit::ui::onClick(BitBtn7, this, &TF_Recebimento::BitBtn7Click);
    kit::ui::onClick(SpeedButton1, this, &TF_Recebimento::SpeedButton1Click);
    kit::ui::onClick(BitBtn8, this, &TF_Recebimento::BitBtn8Click);
    kit::ui::onClick(BitBtn9, this, &TF_Recebimento::BitBtn9Click);
    kit::ui::onClick(BitBtn10, this, &TF_Recebimento::BitBtn10Click);
    kit::ui::onClick(ImprimirDuplicata1, this, &TF_Recebimento::ImprimirDuplicata1Click);
    kit::ui::onClick(ImprimirBoleto1, this, &TF_Recebimento::ImprimirBoleto1Click);
    kit::ui::onClick(SpeedButton8, this, [this] { Panel5->hide(); });
    kit::ui::onClick(SpeedButton9, this, [this] { Panel6->hide(); });
}

TF_Recebimento::~TF_Recebimento()
{
    EvDBGrid3D2->setDataSource(nullptr);
    Ds_Parcelas->setDataSet(nullptr);
    if (F_Recebimento == this) F_Recebimento = nullptr;
}

bool TF_Recebimento::eventFilter(QObject* o, QEvent* e)
{
    if (o == Edit1 && e->type() == QEvent::FocusIn) kit::ui::guard([this] { Edit1Enter(); }, this);
    if (o == EvDBGrid3D2 && e->type() == QEvent::KeyPress)
        kit::ui::guard([this] { atualiza(baixas::Via::TeclaPressionada); }, this);
    return kit::ui::Form::eventFilter(o, e);
}

void TF_Recebimento::FormShow()
{
    centerOnScreen();
    listas::preencheContas(Qy_Contas, DBLookupComboBox1);
    Qy_Fpgto.close();
    Qy_Fpgto.open();
    ComboBox1->clear();
    for (Qy_Fpgto.first(); !Qy_Fpgto.eof(); Qy_Fpgto.next())
        ComboBox1->addItem(Qy_Fpgto.fieldByName("DESCRI").asString(), Qy_Fpgto.fieldByName("CODIGO").asInt());
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->clear();
    for (int i = 0; i < ComboBox1->count(); ++i) ComboBox2->addItem(ComboBox1->itemText(i), ComboBox1->itemData(i));
    ComboBox2->setCurrentIndex(-1);
    const data::Sessao& s = data::sessao();
    ajustes_.taxa = s.parametros.value(QStringLiteral("JUROS")).toDouble();
    ajustes_.cobraJuros = s.parametro(QStringLiteral("C_JUROS")) == QLatin1String("1");
    MaskEdit1->setDate(kit::ui::today());
    // Such a user receives only on the date the window puts there.
    if (rights::DataTravada()) MaskEdit1->setEnabled(false);
    lista(kAbertas, {});
    Edit1->setFocus();
}

void TF_Recebimento::FormClose()
{
    Qy_Parcelas.close();
    Qy_Contas.close();
    Qy_Fpgto.close();
    for (kit::db::Transaction* t : {&IBTransaction1, &IBTransaction2})
        if (t->active()) t->rollback();
}

// --- The list --------------------------------------------------------------------

void TF_Recebimento::lista(const QString& where, const QVariantMap& params)
{
    where_ = where;
    params_ = params;
    // The grid reads the rows it shows; the sum is a statement of its own
    // over the same rows. The grid is told once, with the new list: passing
    // through an empty one would lay it out and paint its scroll bar twice.
    {
        const kit::db::ControlsDisabled umaVez(Qy_Parcelas);
        Qy_Parcelas.close();
        Qy_Parcelas.setSql(QStringLiteral("SELECT * FROM CONTASR WHERE %1 ORDER BY DTVEN").arg(where));
        for (auto it = params.begin(); it != params.end(); ++it) Qy_Parcelas.setParam(it.key(), it.value());
        Qy_Parcelas.open();
    }
    mostraSoma();
}

void TF_Recebimento::mostraSoma()
{
    kit::db::Query soma(&DM->IBDatabase1, &IBTransaction1);
    soma.setSql(QStringLiteral("SELECT SUM(VALOR_PA) FROM CONTASR WHERE %1").arg(where_));
    for (auto it = params_.begin(); it != params_.end(); ++it) soma.setParam(it.key(), it.value());
    soma.open();
    Label8->setText(kit::text::formatFloat(QStringLiteral("##########,0.00"), soma.field(0).asDouble()));
}

void TF_Recebimento::filtroDoCliente()
{
    QString where = QStringLiteral("UPPER(CLIENTE) LIKE :N");
    if (RadioButton2->isChecked()) where += QStringLiteral(" AND ") + kAbertas;
    if (RadioButton3->isChecked()) where += QStringLiteral(" AND ") + kRecebidas;
    lista(where, {{"N", QStringLiteral("%") + Edit1->text().toUpper() + QStringLiteral("%")}});
    if (Qy_Parcelas.isEmpty()) kit::ui::prompts().message(R::kNenhumRegistro);
}

void TF_Recebimento::primeiraAberta()
{
    if (Qy_Parcelas.isEmpty()) return;
    if (!Qy_Parcelas.locate(QStringLiteral("VALOR_PG"), 0.0)) Qy_Parcelas.first();
}

baixas::Parcela TF_Recebimento::parcelaAtual()
{
    if (!Qy_Parcelas.active() || Qy_Parcelas.isEmpty()) return {};
    return baixas::daLinha(Qy_Parcelas);
}

baixas::Parcela TF_Recebimento::parcelaDoPainel()
{
    const baixas::Parcela p = parcelaAtual();
    return p.codigo != 0 && p.codigo == mostrada_.codigo ? mostrada_ : p;
}

// --- The panel -------------------------------------------------------------------

baixas::Painel TF_Recebimento::painel() const
{
    baixas::Painel p;
    p.data = MaskEdit1->date();
    p.valor = RealEdit3->value();
    p.taxa = RealEdit4->value();
    p.juros = RealEdit2->value();
    p.multa = RealEdit5->value();
    p.tarifa = RealEdit6->value();
    p.desconto = RealEdit7->value();
    p.total = RealEdit8->value();
    p.valorParcela = RealEdit1->value();
    return p;
}

void TF_Recebimento::mostra(const baixas::Painel& p)
{
    MaskEdit1->setDate(p.data);
    RealEdit3->setValue(p.valor);
    RealEdit4->setValue(p.taxa);
    RealEdit2->setValue(p.juros);
    RealEdit5->setValue(p.multa);
    RealEdit6->setValue(p.tarifa);
    RealEdit7->setValue(p.desconto);
    RealEdit8->setValue(p.total);
    RealEdit1->setValue(p.valorParcela);
}

void TF_Recebimento::atualiza(baixas::Via via)
{
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    if (via != baixas::Via::SaidaData && via != baixas::Via::SaidaValor) {
        escolhida_ = {p.cliente, p.nomeCliente};
        guardaFormaDaVenda(p.venda);
        mostrada_ = p;
    }
    mostra(baixas::atualiza(p, via, ajustes_, painel(), kit::ui::today()));
}

bool TF_Recebimento::guardaFormaDaVenda(int venda)
{
    const std::optional<QVariant> forma = baixas::formaDaVenda(IBTransaction1, venda);
    formaDaVenda_ = {venda, forma ? *forma : QVariant()};
    return forma.has_value();
}

void TF_Recebimento::mostraForma(const QString& codigo)
{
    bool ok = false;
    const int c = codigo.toInt(&ok);
    ComboBox1->setCurrentIndex(ok ? ComboBox1->findData(c) : -1);
}

// Leaving the client or the order number shows the payment form of the
// current instalment's sale, or none for an instalment of no sale.
void TF_Recebimento::mostraFormaDaVenda()
{
    if (guardaFormaDaVenda(parcelaAtual().venda))
        mostraForma(formaDaVenda_.lida.toString());
    else
        ComboBox1->setCurrentIndex(-1);
}

// --- Handlers ----------------------------------------------------------------------

void TF_Recebimento::Edit1Change() { filtroDoCliente(); }

void TF_Recebimento::Edit1Enter()
{
    BitBtn2->setEnabled(false);
    BitBtn4->setEnabled(false);
}

void TF_Recebimento::Edit1Exit()
{
    if (!Edit1->text().isEmpty() && !Qy_Parcelas.isEmpty()) {
        primeiraAberta();
        mostraFormaDaVenda();
        atualiza(baixas::Via::Cliente);
    }
    MaskEdit1->clear();
}

void TF_Recebimento::Edit2Exit()
{
    const QString texto = Edit2->text().trimmed();
    if (texto.isEmpty()) {
        BitBtn2->setEnabled(false);
        return;
    }
    BitBtn2->setEnabled(true);
    bool ok = false;
    const int pedido = texto.toInt(&ok);
    if (!ok) {
        kit::ui::prompts().message(R::kNaoLocalizado);
        return;
    }
    lista(QStringLiteral("C_VENDA = :V"), {{"V", pedido}});
    if (Qy_Parcelas.isEmpty()) {
        kit::ui::prompts().message(R::kNaoLocalizado);
        return;
    }
    primeiraAberta();
    mostraFormaDaVenda();
    atualiza(baixas::Via::Pedido);
}

void TF_Recebimento::RadioClick()
{
    filtroDoCliente();
    if (!Edit1->text().isEmpty() && !Qy_Parcelas.isEmpty()) {
        primeiraAberta();
        atualiza(baixas::Via::Estado);
    }
}

void TF_Recebimento::GridClick()
{
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    atualiza(baixas::Via::Clique);
    for (QPushButton* b : {SpeedButton7, SpeedButton6, BitBtn4, BitBtn2}) b->setEnabled(true);
    Label15->setVisible(p.impresso);
    mostraForma(p.fpgto);
    BitBtn6->setEnabled(lancamentos::centavos(p.valorPg) > 0);
}

void TF_Recebimento::GridKeyUp()
{
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    atualiza(baixas::Via::TeclaSolta);
    for (QPushButton* b : {SpeedButton7, SpeedButton6}) b->setEnabled(true);
    Label15->setVisible(p.impresso);
    mostraForma(p.fpgto);
    BitBtn6->setEnabled(lancamentos::centavos(p.valorPg) > 0);
}

void TF_Recebimento::MaskEdit1Exit()
{
    if (!MaskEdit1->isEmpty() && !MaskEdit1->date().isValid()) {
        kit::ui::prompts().message(QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()));
        return;
    }
    atualiza(baixas::Via::SaidaData);
}

void TF_Recebimento::RealEdit3Exit()
{
    RealEdit3->reformat();
    atualiza(baixas::Via::SaidaValor);
}

void TF_Recebimento::EncargoExit()
{
    // Leaving the interest, fine or fee: the total is the amount with the
    // charges, less the discount.
    const qint64 total = lancamentos::centavos(RealEdit3->value()) + lancamentos::centavos(RealEdit2->value()) +
                         lancamentos::centavos(RealEdit5->value()) + lancamentos::centavos(RealEdit6->value()) -
                         lancamentos::centavos(RealEdit7->value());
    RealEdit8->setValue(static_cast<double>(total) / 100.0);
}

void TF_Recebimento::RealEdit7Exit()
{
    RealEdit7->reformat();
    // Each time the discount is left, the amount goes down by it again.
    RealEdit3->setValue(RealEdit3->value() - RealEdit7->value());
}

QString TF_Recebimento::contaEscolhida() const
{
    return DBLookupComboBox1->currentIndex() < 0 ? QString() : DBLookupComboBox1->currentData().toString();
}

void TF_Recebimento::relista(qint64 codigo)
{
    lista(where_, params_);
    if (!Qy_Parcelas.locate(QStringLiteral("CODIGO"), codigo)) Qy_Parcelas.first();
}

void TF_Recebimento::BitBtn2Click()
{
    auto& prompts = kit::ui::prompts();
    const baixas::Parcela p = parcelaDoPainel();
    if (p.codigo == 0) return;
    baixas::recusaSeImpresso(p, rights::PosicaoLiberada(R::kPosicaoImpresso), baixas::kJaEmitidoRecebimento);
    if (MaskEdit1->isEmpty()) {
        prompts.message(baixas::kDataNaoInformada);
        return;
    }
    if (!painelEhDaParcela(p)) return;
    if (p.quitada()) {
        if (prompts.confirm(baixas::kParcelaBaixada)) estorno();
        return;
    }
    if (contaEscolhida().isEmpty() || lancamentos::centavos(RealEdit3->value()) == 0) {
        prompts.message(baixas::kCampoEmBranco);
        return;
    }
    const QDate data = MaskEdit1->date();
    if (!data.isValid()) {
        prompts.message(QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()));
        return;
    }
    // An amount, fine or fee beyond what the columns keep, or a discount
    // beyond what is open, is refused before anything is asked; above the
    // ceiling of the postings typed by hand an amount, fine or fee is asked,
    // as there. Either way the cursor goes to the box to be mended. An amount
    // of 0 or less is the receipt's own refusal.
    const auto aceito = [&](kit::ui::NumericEdit* caixa, const std::function<void()>& valida) {
        try {
            valida();
            return true;
        } catch (const data::Recusa& r) {
            prompts.message(r.text());
            corrige(caixa);
            return false;
        }
    };
    if (RealEdit3->value() > 0 &&
        !aceito(RealEdit3, [&] { lancamentos::validaValor(RealEdit3->value(), QStringLiteral("Vl. Baixa")); }))
        return;
    if (!aceito(RealEdit7, [&] { baixas::validaDesconto(p, RealEdit7->value()); })) return;
    if (!aceito(RealEdit5, [&] { baixas::validaEncargo(RealEdit5->value(), baixas::kCampoMulta); })) return;
    if (!aceito(RealEdit6, [&] { baixas::validaEncargo(RealEdit6->value(), baixas::kCampoTarifa); })) return;
    for (kit::ui::NumericEdit* caixa : {RealEdit3, RealEdit5, RealEdit6}) {
        if (!valorConfirmado(caixa->value())) {
            corrige(caixa);
            return;
        }
    }
    baixas::Baixa b;
    b.parcela = p.codigo;
    b.estado = p.estado;
    b.conta = contaEscolhida();
    b.data = data;
    b.valor = RealEdit3->value();
    b.desconto = RealEdit7->value();
    b.juros = RealEdit2->value();
    b.multa = RealEdit5->value();
    b.tarifa = RealEdit6->value();
    b.hoje = kit::ui::today();
    b.bloqueiaImpressos = rights::PosicaoLiberada(R::kPosicaoImpresso);
    const bool recebido = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction2, {BitBtn2, BitBtn6}, data::kErroGravacao);
            op.aoFalhar([this, p] { seMudou(p); });
            baixas::recebe(op.transacao(), b);
            op.conclui();
        },
        [&] { releLancamento(p.codigo); });
    if (recebido) depoisDoLancamento(p.codigo);
}

void TF_Recebimento::corrige(kit::ui::NumericEdit* caixa)
{
    // The fine and fee take typing only under "&Alterar": a refusal of one
    // opens them, where the workstation shows them.
    if (caixa->parentWidget() == Encargos && !Encargos->isHidden()) encargos(true);
    caixa->setFocus();
}

void TF_Recebimento::depoisDoLancamento(qint64 codigo)
{
    mostrada_ = {};
    relista(codigo);
    MaskEdit1->clear();
    // The list is read again and no instalment is the cashier's choice any
    // more: the next one is received after a click on it.
    BitBtn2->setEnabled(false);
}

void TF_Recebimento::seMudou(const baixas::Parcela& listada)
{
    // Refused because another workstation changed the instalment: the list
    // shows it as it stands, and the panel's figures, worked out from what
    // the list showed before, are taken again by a click on it. Any other
    // refusal leaves the list and the panel as they were.
    if (baixas::mudou(IBTransaction1, listada)) depoisDoLancamento(listada.codigo);
}

void TF_Recebimento::releLancamento(qint64 codigo)
{
    releParcela(codigo);
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo != codigo) {
        mostrada_ = {};
        MaskEdit1->clear();
        BitBtn2->setEnabled(false);
        return;
    }
    for (QPushButton* b : {SpeedButton7, SpeedButton6, BitBtn4, BitBtn2}) b->setEnabled(true);
    BitBtn6->setEnabled(lancamentos::centavos(p.valorPg) > 0);
}

void TF_Recebimento::BitBtn6Click()
{
    if (kit::ui::prompts().confirm(R::kDesejaEstorno)) estorno();
}

void TF_Recebimento::estorno()
{
    auto& prompts = kit::ui::prompts();
    const baixas::Parcela p = parcelaDoPainel();
    if (p.codigo == 0) return;
    if (!painelEhDaParcela(p)) return;
    if (contaEscolhida().isEmpty()) {
        prompts.message(baixas::kEstornoSemConta);
        return;
    }
    if (lancamentos::centavos(RealEdit3->value()) <= 0) {
        prompts.message(baixas::kEstornoZero);
        RealEdit3->setFocus();
        return;
    }
    const QDate data = MaskEdit1->date();
    if (!data.isValid()) {
        prompts.message(MaskEdit1->isEmpty() ? baixas::kDataNaoInformada
                                             : QStringLiteral("'%1' não é uma data válida").arg(MaskEdit1->text()));
        return;
    }
    const bool estornado = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction2, {BitBtn2, BitBtn6}, data::kErroGravacao);
            op.aoFalhar([this, p] { seMudou(p); });
            baixas::estorna(op.transacao(), {p.codigo, contaEscolhida(), data, RealEdit3->value(), p.estado});
            op.conclui();
        },
        [&] { releLancamento(p.codigo); });
    if (estornado) depoisDoLancamento(p.codigo);
}

void TF_Recebimento::BitBtn4Click()
{
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    kit::ui::runModal<TF_Cheques>(this, F_Cheques,
                                  chequesDoCliente::Parcela{p.cliente, p.nomeCliente, p.lancamento, p.vencimento, p.valorPa, p.venda});
}

void TF_Recebimento::releParcela(qint64 codigo)
{
    relista(codigo);
    // Gone: the list shows what is left of it, and nothing typed for the
    // instalment that went stays in the panel.
    if (parcelaAtual().codigo != codigo) {
        limpaPainel();
        return;
    }
    // The panel as a click on the instalment fills it, from the row as it
    // now stands: figures worked out from the old one would be wrong.
    atualiza(baixas::Via::Clique);
    const baixas::Parcela p = parcelaAtual();
    Label15->setVisible(p.impresso);
    mostraForma(p.fpgto);
}

bool TF_Recebimento::painelEhDaParcela(const baixas::Parcela& p)
{
    if (p.codigo == mostrada_.codigo) return true;
    // The list was read again without a click: its current instalment is
    // not the one whose figures the panel holds. Those figures would settle
    // the wrong amount on it; the panel takes the instalment's own, as a
    // click gives them, for the cashier to check.
    GridClick();
    kit::ui::prompts().message(baixas::kPainelDeOutraParcela);
    return false;
}

void TF_Recebimento::limpaPainel()
{
    mostrada_ = {};
    mostra(baixas::Painel{});
    MaskEdit1->clear();
    ComboBox1->setCurrentIndex(-1);
    Label15->hide();
    // Nothing is the cashier's choice until a click on an instalment.
    for (QPushButton* b : {SpeedButton7, SpeedButton6, BitBtn4, BitBtn2, BitBtn6}) b->setEnabled(false);
}

void TF_Recebimento::SpeedButton7Click()
{
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    // The account as the list showed it, written over only as such.
    const QVariantMap lida = data::linhaDe(Qy_Parcelas, baixas::kColunasConta);
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction2, {SpeedButton7}, data::kErroGravacao);
            baixas::atribuiConta(op.transacao(), p.codigo, contaEscolhida(), lida);
            op.conclui();
        },
        [&] { releParcela(p.codigo); });
    if (gravou) relista(p.codigo);
}

void TF_Recebimento::SpeedButton6Click()
{
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0 || ComboBox1->currentIndex() < 0) return;
    // The list moved under the cursor since the cashier reached an
    // instalment: its sale's form is read as it is shown now.
    if (formaDaVenda_.venda != p.venda) guardaFormaDaVenda(p.venda);
    const baixas::FormaLida lida{Qy_Parcelas.fieldByName("FPGTO").value(), formaDaVenda_.lida};
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction2, {SpeedButton6}, data::kErroGravacao);
            baixas::mudaFormaDePagamento(op.transacao(), p.codigo, ComboBox1->currentData().toInt(),
                                         rights::PosicaoLiberada(R::kPosicaoImpresso), lida);
            op.conclui();
        },
        [&] { releParcela(p.codigo); });
    if (!gravou) return;
    relista(p.codigo);
    guardaFormaDaVenda(p.venda);
}

void TF_Recebimento::BitBtn3Click() { close(); }

// --- The instalment tools ------------------------------------------------------------

void TF_Recebimento::Programar1Click()
{
    Panel5->show();
    ComboBox1->setCurrentIndex(-1);
    RealEdit9->setFocus();
    RealEdit9->selectAll();
}

void TF_Recebimento::BitBtn1Click()
{
    auto& prompts = kit::ui::prompts();
    // The part is split off the instalment as the panel showed it, whose
    // figures the cashier split on.
    const baixas::Parcela p = parcelaDoPainel();
    if (p.codigo == 0) return;
    if (!painelEhDaParcela(p)) return;
    const double valor = RealEdit9->value();
    if (lancamentos::centavos(valor) <= 0) {
        prompts.message(programacao::kValorErrado);
        return;
    }
    if (ComboBox1->currentIndex() < 0) {
        prompts.message(programacao::kInformarForma);
        return;
    }
    if (lancamentos::centavos(p.valorPa) < lancamentos::centavos(valor) + lancamentos::centavos(p.valorPg)) {
        prompts.message(programacao::kSemSaldo);
        return;
    }
    const QDate vencimento = MaskEdit2->date();
    if (!vencimento.isValid()) {
        prompts.message(QStringLiteral("'%1' não é uma data válida").arg(MaskEdit2->text()));
        MaskEdit2->setFocus();
        return;
    }
    if (!prompts.confirm(programacao::kConfirmaProgramada)) {
        relista(p.codigo);
        return;
    }
    const bool programado = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction2, {BitBtn1}, data::kErroGravacao);
            // Refused for another workstation's change to the instalment
            // (deleted under the write, say): shown as it stands.
            op.aoFalhar([this, p] {
                if (baixas::mudou(IBTransaction1, p)) releParcela(p.codigo);
            });
            programacao::programa(op.transacao(), {p.codigo, valor, vencimento, ComboBox1->currentData().toInt(),
                                                   kit::ui::today(), programacao::comoMostrada(p)});
            op.conclui();
        },
        [&] { releParcela(p.codigo); });
    if (!programado) return;
    // The client field emptied: its filter lists every instalment.
    Edit1->clear();
    Edit1->setFocus();
    // The panel shows the instalment as this split left it, as a click on
    // it would: the next receipt or split from it finds it as shown.
    releParcela(p.codigo);
}

void TF_Recebimento::AlterarDados1Click()
{
    auto& prompts = kit::ui::prompts();
    if (!rights::PosicaoLiberada(programacao::kPosicaoAlterar)) {
        prompts.message(programacao::kNaoAutorizado);
        return;
    }
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    if (lancamentos::centavos(p.valorPg) != 0) {
        prompts.message(programacao::kPossuiRecebimento);
        return;
    }
    alterada_ = {p.codigo, data::linhaDe(Qy_Parcelas, programacao::kColunasDados)};
    Panel6->show();
    mostraAlterada();
    MaskEdit3->setFocus();
}

void TF_Recebimento::mostraAlterada()
{
    const QVariantMap& l = alterada_.lida;
    MaskEdit3->setDate(l.value(QStringLiteral("DTVEN")).toDate());
    RealEdit10->setValue(l.value(QStringLiteral("VALOR_PA")).toDouble());
    bool ok = false;
    const int forma = l.value(QStringLiteral("FPGTO")).toString().toInt(&ok);
    ComboBox2->setCurrentIndex(ok ? ComboBox2->findData(forma) : -1);
}

void TF_Recebimento::BitBtn5Click()
{
    const qint64 codigo = alterada_.codigo;
    if (codigo == 0) return;
    const QDate vencimento = MaskEdit3->date();
    if (!vencimento.isValid()) {
        kit::ui::prompts().message(QStringLiteral("'%1' não é uma data válida").arg(MaskEdit3->text()));
        MaskEdit3->setFocus();
        return;
    }
    // The panel's instalment, shown as stored again: after the write, or
    // after another workstation's change refused it.
    const auto mostraDeNovo = [this, codigo] {
        if (parcelaAtual().codigo == codigo &&
            lancamentos::centavos(Qy_Parcelas.fieldByName("VALOR_PG").asDouble()) == 0) {
            alterada_.lida = data::linhaDe(Qy_Parcelas, programacao::kColunasDados);
            mostraAlterada();
        } else {
            // Gone or received meanwhile: nothing typed for it stays.
            alterada_ = {};
            mostraAlterada();
            Panel6->hide();
        }
    };
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction2, {BitBtn5}, data::kErroGravacao);
            programacao::alteraDados(op.transacao(),
                                     {codigo, vencimento, RealEdit10->value(),
                                      ComboBox2->currentIndex() < 0 ? -1 : ComboBox2->currentData().toInt(),
                                      alterada_.lida});
            op.conclui();
        },
        [&] {
            releParcela(codigo);
            mostraDeNovo();
        });
    if (!gravou) return;
    // The entry panel's figures came from the instalment before the change:
    // it shows it as stored now, as a click on it would.
    releParcela(codigo);
    mostraDeNovo();
}

void TF_Recebimento::BitBtn7Click()
{
    if (!rights::PosicaoLiberada(recibos::kPosicaoConsultar)) {
        kit::ui::prompts().message(rights::kNaoAutorizado);
        return;
    }
    kit::ui::runModal<TF_Recibos>(this, F_Recibos, clienteDoRecibo());
}

ClienteDoCaixa TF_Recebimento::clienteDoRecibo()
{
    // The receipt is for the client of the instalment last chosen, the one
    // just received included (a settled one leaves the list of the open
    // ones). Before any, the client the client search put in the client
    // field; typed there, the field holds a piece of a name, no client code.
    if (escolhida_.cliente >= 0)
        return {escolhida_.cliente > 0 ? QString::number(escolhida_.cliente) : QString(), escolhida_.nome};
    const QString numero = Edit1->text().trimmed();
    bool ok = false;
    numero.toInt(&ok);
    if (ok) return {numero, Label2->text()};
    return {};
}

// --- Hidden tools ----------------------------------------------------------------------

namespace {

// Shows the printout; true once the preview sent it to paper (or a PDF).
bool imprimiu(kit::report::Report& r)
{
    bool impresso = false;
    kit::report::PreviewOptions o;
    o.printed = [&] { impresso = true; };
    r.preview(o);
    return impresso;
}

}  // namespace

void TF_Recebimento::emite(programacao::Documento d)
{
    namespace P = programacao;
    const bool duplicata = d == P::Documento::Duplicata;
    auto& prompts = kit::ui::prompts();
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    if (ComboBox1->currentText().compare(duplicata ? QStringLiteral("Duplicata") : QStringLiteral("Boleto"),
                                         Qt::CaseInsensitive) != 0) {
        prompts.message(duplicata ? P::kNaoEDuplicata : P::kNaoEBoleto);
        return;
    }
    // The mark as the list shows it: the question below, and the mark
    // written once printed, go by it.
    const QVariant marca = Qy_Parcelas.fieldByName(P::colunaDaMarca(d)).value();
    if (marca.toString() == QLatin1String("1") && !prompts.confirm(duplicata ? P::kDuplicataEmitida : P::kBoletoEmitido))
        return;
    if (duplicata) {
        TF_Idupli impresso({p, P::cobranca(IBTransaction1, p.cliente)}, this);
        if (!imprimiu(impresso.QuickRep1)) return;
    } else {
        TF_Icb impresso(this);
        if (!imprimiu(impresso.QuickRep1)) return;
    }
    // Printed meanwhile at another workstation, unasked here: the cashier
    // is told, and the list shows the mark as it stands.
    const bool marcado = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction2, {}, data::kErroGravacao);
            P::marcaImpresso(op.transacao(), p.codigo, d, marca);
            op.conclui();
        },
        [&] { releParcela(p.codigo); });
    if (marcado) relista(p.codigo);
}

void TF_Recebimento::ImprimirDuplicata1Click() { emite(programacao::Documento::Duplicata); }

void TF_Recebimento::ImprimirBoleto1Click() { emite(programacao::Documento::Boleto); }

void TF_Recebimento::SpeedButton1Click()
{
    kit::ui::runModal<TF_Pesclirec>(this, F_Pesclirec);
    const QString texto = Edit1->text().trimmed();
    if (texto.isEmpty()) {
        BitBtn2->setEnabled(false);
        return;
    }
    BitBtn2->setEnabled(true);
    bool ok = false;
    const int numero = texto.toInt(&ok);
    kit::db::Query c(&DM->IBDatabase1, &IBTransaction1);
    c.setSql(QStringLiteral("SELECT CLI_NOME FROM CLIENTES WHERE CLI_NUMERO = :N"));
    c.setParam("N", numero);
    if (ok) c.open();
    if (!ok || c.eof()) {
        kit::ui::prompts().message(programacao::kClienteNaoLocalizado);
        return;
    }
    Label2->setText(c.field(0).asString());
    lista(QStringLiteral("C_CLIENTE = :C"), {{"C", numero}});
    if (Qy_Parcelas.isEmpty()) {
        kit::ui::prompts().message(R::kNenhumRegistro);
        BitBtn2->setEnabled(false);
        return;
    }
    primeiraAberta();
    atualiza(baixas::Via::Pedido);
}

void TF_Recebimento::encargos(bool editando)
{
    BitBtn8->setEnabled(!editando);
    BitBtn2->setEnabled(!editando);
    BitBtn9->setEnabled(editando);
    BitBtn10->setEnabled(editando);
    RealEdit5->setEnabled(editando);
    RealEdit6->setEnabled(editando);
    // The discount is the cashier's field at every receipt: it stays usable.
    RealEdit7->setEnabled(true);
}

void TF_Recebimento::BitBtn8Click() { encargos(true); }

void TF_Recebimento::BitBtn10Click() { encargos(false); }

void TF_Recebimento::BitBtn9Click()
{
    encargos(false);
    const baixas::Parcela p = parcelaAtual();
    if (p.codigo == 0) return;
    if (!painelEhDaParcela(p)) return;
    // The figures as the panel was filled with them, written over only as
    // such: the list may have been read again since, with another
    // workstation's charges the panel does not show.
    QVariantMap lida;
    for (const auto& [coluna, valor] : mostrada_.estado)
        if (programacao::kColunasEncargos.contains(coluna)) lida.insert(coluna, valor);
    const bool gravou = data::gravaOuRele(
        [&] {
            data::Operacao op(IBTransaction2, {BitBtn9}, data::kErroGravacao);
            programacao::gravaEncargos(op.transacao(), p.codigo, RealEdit5->value(), RealEdit6->value(),
                                       RealEdit7->value(), lida);
            op.conclui();
        },
        [&] { releParcela(p.codigo); });
    if (!gravou) return;
    relista(p.codigo);
    // The panel's fine, fee and discount are the instalment's now, as this
    // window kept them: a receipt from the panel finds them as it shows them.
    if (mostrada_.codigo != p.codigo) return;
    const QVariantMap guardados{{QStringLiteral("MULTA"), lancamentos::centavos(RealEdit5->value()) / 100.0},
                                {QStringLiteral("TARIFA"), lancamentos::centavos(RealEdit6->value()) / 100.0},
                                {QStringLiteral("CARTORIO"), lancamentos::centavos(RealEdit7->value()) / 100.0}};
    for (auto& [coluna, valor] : mostrada_.estado)
        if (guardados.contains(coluna)) valor = guardados.value(coluna);
}

void TF_Recebimento::recebeDaPesquisa(const QString& codigo, const QString& nome)
{
    {
        // The number is no name: the desk lists the client's instalments by
        // number itself, without running its name filter on it.
        const QSignalBlocker b(Edit1);
        Edit1->setText(codigo);
    }
    Label2->setText(nome);
    Edit1->setFocus();
}

#include "app/U_Abertura.h"

#include "app/Janelas.h"
#include "app/Openers.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Ligacao.h"
#include "data/Registro.h"
#include "data/U_DM.h"
#include "kit/image/Jpeg.h"
#include "kit/ui/Named.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Guard.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QHash>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using kit::db::EndAction;
using kit::db::FieldType;
using kit::db::Query;

TF_Abertura* F_Abertura = nullptr;


using kit::ui::named;

namespace {

// The work tables that have a query on the main window; all but the last
// (X_FICPROTEMP, kept by its own window) are purged at start-up.
const QStringList kWorkTableQueries{
    "X_Movitemp",    "X_Ambiente",    "X_Ambiente1",  "X_Amx_entrada", "X_Amx_entrada1", "X_Carta",     "X_Conthrtemp",
    "X_Histemp",     "X_Movcompra",   "X_Movdesp1",   "X_Movdesp2",    "X_Movdesp3",     "X_Movdesp4",  "X_Movitemp1",
    "X_Movitemp2",   "X_Movprazo1",   "X_Movprazo2",  "X_Movprazo3",   "X_Movprazo4",    "X_Movprazo5", "X_Movservtemp",
    "X_NFe_Tmp",     "X_Parcetemp",   "X_Rectemp",    "X_Ficprotemp"};

// The access-log row of the login that the server refuses is told like a
// failed commit and the login goes on, the dataset back as it was.
void postOuAvisa(Query& q)
{
    try {
        q.post();
    } catch (const std::exception&) {
        if (q.isEditing()) q.cancel();
        kit::ui::prompts().message(data::kErroGravacao);
    }
}

// A status-bar panel: as wide as the window's design gives it when there is
// room, narrower (never below its text) on a screen too narrow for all the
// panels, so that the status bar never makes the window wider than the
// screen.
class PainelDeStatus : public QLabel {
public:
    explicit PainelDeStatus(QWidget* parent) : QLabel(parent) {}
    void defineLargura(int largura)
    {
        largura_ = largura;
        setMaximumWidth(largura);
        updateGeometry();
    }
    QSize sizeHint() const override { return {largura_, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override
    {
        const QSize texto = QLabel::minimumSizeHint();
        return {std::min(texto.width(), largura_), texto.height()};
    }

private:
    int largura_ = 0;
};

QAction* entry(QMenu* menu, const QString& name, const QString& text)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    return a;
}

}  // namespace

const QStringList& TF_Abertura::purgedWorkTables()
{
    static const QStringList tables = kWorkTableQueries.mid(0, 24);
    return tables;
}

const QStringList& TF_Abertura::workTablesByCopy()
{
    static const QStringList tables{"X_MOVITEMP",  "X_MOVITEMP1", "X_MOVITEMP2", "X_MOVITEMP3",    "X_AMBIENTE", "X_PARCETEMP",
                                    "X_MOVPRAZO1", "X_MOVDESP1",  "X_RECTEMP",   "X_AMX_ENTRADA1", "X_CARTA"};
    return tables;
}

TF_Abertura::TF_Abertura(QWidget* owner) : kit::ui::Form(owner)
{
    setObjectName("F_Abertura");
    setCaption(kTituloBase);
    // Its openers open windows by class name; a main window made without
    // the program's start (tests, benchmarks) registers them here (once).
    app::registraTodasAsJanelas();
    setKeyPreviewMoves(KeyMoves::Enter);
    buildControls();
    buildDatasets();
    // The newest main window is the session's: its transaction, its
    // resolution box; company, settings and user follow at show and login.
    // Taken before the openers are bound, which note there whether line 3
    // of CONFIG.INI asked for every control.
    data::Sessao& s = data::sessao();
    s = data::Sessao{};
    s.transacaoPrincipal = &IBTransaction1;
    s.janelaPrincipal = this;
    ligaAbridores();
    s.resolucao800 = CheckBox1->isChecked();
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (daSessao()) data::sessao().resolucao800 = on;
    });
}

TF_Abertura::~TF_Abertura()
{
    if (F_Abertura == this) F_Abertura = nullptr;
    // Nothing of a closed main window stays behind: no user, no rows, no
    // transaction that is about to go.
    if (daSessao()) data::sessao() = data::Sessao{};
}

bool TF_Abertura::daSessao() const { return data::sessao().transacaoPrincipal == &IBTransaction1; }

void TF_Abertura::buildControls()
{
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Menus: the hidden ones exist with their entries' handlers; they are
    // never shown during a run.
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    root->setMenuBar(MainMenu1);
    Cadastros = MainMenu1->addMenu("Cadastros");
    Cadastros->setObjectName("Cadastros");
    RotinaDiaria1 = MainMenu1->addMenu("Rotina Diária");
    RotinaDiaria1->setObjectName("RotinaDiria1");
    Relatorios1 = MainMenu1->addMenu("Relatórios");
    Relatorios1->setObjectName("Relatrios1");
    Financeiro1 = MainMenu1->addMenu("Financeiro");
    Financeiro1->setObjectName("Financeiro1");
    Utilitarios1 = MainMenu1->addMenu("Utilitários");
    Utilitarios1->setObjectName("Utilitrios1");
    Eventuais1 = MainMenu1->addMenu("Manutenção do Sistema");
    Eventuais1->setObjectName("Eventuais1");
    CadastrodeUsurios1 = MainMenu1->addMenu("Cadastro de Usuários");
    CadastrodeUsurios1->setObjectName("CadastrodeUsurios1");
    Sair1 = MainMenu1->addAction("Sair");
    Sair1->setObjectName("Sair1");
    for (QMenu* hidden : {Cadastros, Financeiro1, Eventuais1, CadastrodeUsurios1}) hidden->menuAction()->setVisible(false);

    CadastrodeCavaletes1 = entry(RotinaDiaria1, "CadastrodeCavaletes1", "Cadastro de Cavaletes");
    LanamentodeCompras1 = entry(RotinaDiaria1, "LanamentodeCompras1", "Transferência/Correção de Cavalete");
    PedidodeComprasChapas1 = entry(RotinaDiaria1, "PedidodeComprasChapas1", "Compra/Entrada de Chapas");
    GerarNotaFiscalContribuinte1 = entry(RotinaDiaria1, "GerarNotaFiscalContribuinte1", "Saida de Chapas");
    VendasporPerodo1 = entry(Relatorios1, "VendasporPerodo1", "Movimento de Saidas");
    RelaodeChapas1 = entry(Relatorios1, "RelaodeChapas1", "Relação de Chapas");
    // "Relatório de Entrada (Contábil)" and the separator before it close
    // the menu, after the entries declared hidden (ligaAbridores).
    ParametrosdoSistema1 = entry(Utilitarios1, "ParametrosdoSistema1", "Parametros do Sistema");
    for (QMenu* m : {Cadastros, RotinaDiaria1, Relatorios1, Financeiro1, Utilitarios1, Eventuais1, CadastrodeUsurios1}) m->setEnabled(false);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    sp1 = entry(PopupMenu1, "sp1", "SQL");

    // Tool panel.
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    auto* tools = new QHBoxLayout(Panel1);
    SpeedButton1 = named<QPushButton>("SpeedButton1", Panel1, "&Vendas Produtos");
    SpeedButton2 = named<QPushButton>("SpeedButton2", Panel1, "&Produtos");
    SpeedButton3 = named<QPushButton>("SpeedButton3", Panel1, "&Clientes");
    SpeedButton5 = named<QPushButton>("SpeedButton5", Panel1, "&Arquitetos");
    SpeedButton8 = named<QPushButton>("SpeedButton8", Panel1, "&Retirada");
    SpeedButton6 = named<QPushButton>("SpeedButton6", Panel1, "&Solicitante");
    SpeedButton9 = named<QPushButton>("SpeedButton9", Panel1, "&Saida de Chapas");
    SpeedButton4 = named<QPushButton>("SpeedButton4", Panel1, "&Sair");
    BitBtn1 = named<QPushButton>("BitBtn1", Panel1, "Mensagem");
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton5, SpeedButton8}) {
        b->setVisible(false);
        b->setEnabled(false);
    }
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton5, SpeedButton8, SpeedButton6, SpeedButton9})
        tools->addWidget(b);
    tools->addStretch();
    tools->addWidget(SpeedButton4);
    tools->addWidget(BitBtn1);
    // Tool buttons take no focus: a click must not leave the password field
    // first, which would run the login lookup before the button acts.
    for (QPushButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton8,
                           SpeedButton9})
        b->setFocusPolicy(Qt::NoFocus);
    SpeedButton6->setEnabled(false);
    SpeedButton9->setEnabled(false);
    BitBtn1->setEnabled(false);
    root->addWidget(Panel1);

    // Client panel: logo over the whole panel, banner, indicator and login.
    Panel6 = new QFrame(this);
    Panel6->setObjectName("Panel6");
    auto* client = new QVBoxLayout(Panel6);
    Image1 = named<QLabel>("Image1", Panel6);
    Image1->setScaledContents(true);
    Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto* top = new QHBoxLayout;
    top->addStretch();
    Panel5 = new QFrame(Panel6);
    Panel5->setObjectName("Panel5");
    Panel5->setVisible(false);
    auto* p5 = new QHBoxLayout(Panel5);
    Image2 = named<QLabel>("Image2", Panel5, QStringLiteral("✉"));
    p5->addWidget(Image2);
    SpeedButton7 = named<QPushButton>("SpeedButton7", Panel6, "Mensagem");
    SpeedButton7->setVisible(false);
    top->addWidget(Panel5);
    top->addWidget(SpeedButton7);
    client->addLayout(top);

    Panel4 = new QFrame(Panel6);
    Panel4->setObjectName("Panel4");
    Panel4->setFrameShape(QFrame::StyledPanel);
    auto* login = new QVBoxLayout(Panel4);
    auto* pw = new QHBoxLayout;
    pw->addWidget(named<QLabel>({}, Panel4, "Senha de Acesso:"));
    Edit2 = new QLineEdit(Panel4);
    Edit2->setObjectName("Edit2");
    Edit2->setEchoMode(QLineEdit::Password);
    // Each typed character shows as "*", whatever the platform's own mark.
    Edit2->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    // The password field keeps what is typed in upper case.
    connect(Edit2, &QLineEdit::textEdited, Edit2, [this](const QString& t) {
        const QString up = t.toUpper();
        if (up != t) {
            const int pos = Edit2->cursorPosition();
            Edit2->setText(up);
            Edit2->setCursorPosition(pos);
        }
    });
    pw->addWidget(Edit2);
    login->addLayout(pw);
    auto* user = new QHBoxLayout;
    LabelUsuario = named<QLabel>("Label2", Panel4, "Usuário...........:");
    LabelUsuario->setVisible(false);
    Edit1 = new QLineEdit(Panel4);
    Edit1->setObjectName("Edit1");
    Edit1->setReadOnly(true);
    user->addWidget(LabelUsuario);
    user->addWidget(Edit1);
    login->addLayout(user);
    CheckBox1 = new QCheckBox("Resolução 800 X 600", Panel4);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox2 = new QCheckBox("Outras resoluções", Panel4);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox1->setVisible(false);
    CheckBox2->setVisible(false);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { if (on) CheckBox2->setChecked(false); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { if (on) CheckBox1->setChecked(false); });
    login->addWidget(CheckBox1);
    login->addWidget(CheckBox2);

    Panel2 = new QFrame(Panel4);
    Panel2->setObjectName("Panel2");
    auto* dateCheck = new QVBoxLayout(Panel2);
    auto* dateRow = new QHBoxLayout;
    Label6 = named<QLabel>("Label6", Panel2);
    Label7 = named<QLabel>("Label7", Panel2);
    dateRow->addWidget(named<QLabel>({}, Panel2, "Data:"));
    dateRow->addWidget(Label6);
    dateRow->addWidget(named<QLabel>({}, Panel2, "Hora:"));
    dateRow->addWidget(Label7);
    dateCheck->addLayout(dateRow);
    dateCheck->addWidget(named<QLabel>({}, Panel2, "Favor conferir data e hora de seu equipamento..."));
    auto* dateButtons = new QHBoxLayout;
    BitBtn2 = named<QPushButton>("BitBtn2", Panel2, "&Data e Hora OK");
    BitBtn3 = named<QPushButton>("BitBtn3", Panel2, "&Fechar e Corrigir");
    // Nor do the date check buttons: the password field has the focus at
    // start, and a click that took it away would run the login on what was
    // typed so far (nothing, at first); its "Usuario não localizado" would
    // swallow the click and the keys typed after it, and leave the focus on
    // the button instead of in the field.
    for (QPushButton* b : {BitBtn2, BitBtn3}) b->setFocusPolicy(Qt::NoFocus);
    dateButtons->addWidget(BitBtn2);
    dateButtons->addWidget(BitBtn3);
    dateCheck->addLayout(dateButtons);
    login->addWidget(Panel2);

    auto* middle = new QHBoxLayout;
    middle->addStretch();
    middle->addWidget(Panel4);
    middle->addStretch();
    client->addStretch();
    client->addLayout(middle);
    client->addStretch();
    EvLabel3D1 = new kit::ui::Label3D(Panel6);
    EvLabel3D1->setObjectName("EvLabel3D1");
    EvLabel3D1->setShadowColor(kit::ui::colorFromBgr(8208128));
    client->addWidget(EvLabel3D1, 0, Qt::AlignLeft | Qt::AlignBottom);
    Image1->setParent(Panel6);
    Image1->lower();
    root->addWidget(Panel6, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    const int widths[] = {350, 150, 90, 90, 80};
    for (int i = 0; i < 5; ++i) {
        auto* p = new PainelDeStatus(StatusBar1);
        p->defineLargura(widths[i]);
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        if (i > 0) p->setAlignment(Qt::AlignCenter);
        StatusBar1->addWidget(p);
        statusPanels.push_back(p);
    }
    statusPanels[0]->setText("Zuv Sistemas - Marmorarias e Depósitos de Pedras");
    root->addWidget(StatusBar1);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    Timer3 = new QTimer(this);
    Timer3->setInterval(1000);
    Timer4 = new QTimer(this);
    Timer4->setInterval(500);

    using kit::ui::onClick;
    onClick(BitBtn2, this, &TF_Abertura::BitBtn2Click);
    onClick(BitBtn3, this, &TF_Abertura::BitBtn3Click);
    onClick(SpeedButton4, this, &TF_Abertura::SpeedButton4Click);
    onClick(Sair1, this, &TF_Abertura::Sair1Click);
    kit::ui::onExit(Edit2, this, &TF_Abertura::Edit2Exit);
    kit::ui::onTimeout(Timer1, this, &TF_Abertura::Timer1Timer);
    kit::ui::onTimeout(Timer2, this, &TF_Abertura::Timer2Timer);
    kit::ui::onTimeout(Timer3, this, &TF_Abertura::Timer3Timer);
    kit::ui::onTimeout(Timer4, this, &TF_Abertura::Timer4Timer);
}

void TF_Abertura::buildDatasets()
{
    kit::db::Connection* db = &DM->IBDatabase1;
    data::liga(IBTransaction1, EndAction::Commit);
    // Read committed, not a snapshot: a snapshot taken at start-up would
    // refuse the exit's flag write whenever another workstation had saved
    // this user's row meanwhile (a password or rights change).
    data::liga(IB_Abertura, EndAction::Commit);

    Qy_Usuario.setDatabase(db);
    Qy_Usuario.setTransaction(&IBTransaction1);
    Qy_Usuario.setSql("Select * from Usuarios");
    Qy_UsuarioCODIGO = &Qy_Usuario.declareField("CODIGO", FieldType::Text, 5);
    Qy_UsuarioNOME = &Qy_Usuario.declareField("NOME", FieldType::Text, 30);
    Qy_UsuarioSENHA = &Qy_Usuario.declareField("SENHA", FieldType::Text, 6);
    Qy_UsuarioLIBERA = &Qy_Usuario.declareField("LIBERA", FieldType::Text, 202);
    Qy_UsuarioMASTER = &Qy_Usuario.declareField("MASTER", FieldType::Text, 1);
    Qy_UsuarioALIAS_REMOTO = &Qy_Usuario.declareField("ALIAS_REMOTO", FieldType::Text, 10);

    // The in-use flag is written alone, by the row's code: a password or
    // rights change saved meanwhile at another workstation is never undone.
    Qy_Abertura.setDatabase(db);
    Qy_Abertura.setTransaction(&IB_Abertura);
    Qy_Abertura.setSql("select * from USUARIOS");
    Qy_AberturaALIAS_REMOTO = &Qy_Abertura.declareField("ALIAS_REMOTO", FieldType::Text, 10);
    kit::db::TableStatements usuarios;
    usuarios.table = "USUARIOS";
    usuarios.alterable = {"ALIAS_REMOTO"};
    Qy_Abertura.setTableStatements(usuarios);
    Qy_Abertura.afterPost = [this](Query&) { Qy_AberturaAfterPost(); };

    Qy_Quegal.setDatabase(db);
    Qy_Quegal.setTransaction(&IBTransaction1);
    Qy_Quegal.setSql("Select * from Quegal");
    // An alteration writes only the columns it changed: the balances are
    // moved by other workstations meanwhile.
    kit::db::TableStatements quegal;
    quegal.table = "QUEGAL";
    quegal.columns = {"N_VENDA", "SEQUENCIA", "DESCRICAO", "QTDE", "M2_SAIDA", "M2_SALDO", "M2_LANC",
                      "DATA_DESENHO", "DATA", "N_ITEM", "OE", "AMBIENTE"};
    // The code is the key, drawn once; it is never rewritten.
    quegal.alterable = quegal.columns;
    Qy_Quegal.setTableStatements(quegal);
    Qy_Quegal.setGeneratorField("CODIGO", "GEN_QUEGAL_ID");
    Qy_Quegal.afterPost = [this](Query&) { Qy_QuegalAfterPost(); };

    tEmpresa.setDatabase(db);
    tEmpresa.setTransaction(&IBTransaction1);
    tEmpresa.setTableName("EMPRESA");
    tEmpresa.setOrderBy("CODIGO");   // the order of EMPRESA_IDX1

    Qy_Param.setDatabase(db);
    Qy_Param.setTransaction(&IBTransaction1);
    Qy_Param.setSql("Select * from PARAM");

    Qy_Agenda.setDatabase(db);
    Qy_Agenda.setTransaction(&IBTransaction1);
    Qy_Agenda.setSql("Select * from Agenda_I");
    Qy_Agenda1.setDatabase(db);
    Qy_Agenda1.setTransaction(&IBTransaction1);
    Qy_Agenda1.setSql("Select * from Agenda_i");

    for (const QString& table : kWorkTableQueries) {
        auto q = std::make_unique<Query>(db, &IBTransaction1);
        q->setSql("Select * from " + table.toUpper());
        q->afterDelete = [this](Query&) { WorkTableAfterDelete(); };
        workTableQueries.push_back(std::move(q));
    }
}

void TF_Abertura::ligaAbridores()
{
    // Top-level menus by their title.
    QHash<QString, QMenu*> menus;
    for (QAction* a : MainMenu1->actions())
        if (a->menu()) menus.insert(a->text(), a->menu());

    for (const openers::Abridor& row : openers::tabela()) {
        const QString name = row.controle();
        const QString handler = row.handler;
        auto run = [this, handler] { executaAbridor(handler); };
        if (auto* b = findChild<QPushButton*>(name)) {
            kit::ui::onClick(b, this, run);
            continue;
        }
        QAction* action = findChild<QAction*>(name);
        if (!action && row.menu.isEmpty()) {
            // An opening routine bound to no control: a hidden pop-up entry.
            action = entry(PopupMenu1, name, row.rotulo.isEmpty() ? name : row.rotulo);
            action->setVisible(false);
        }
        if (!action) {
            // An entry the window declares but does not show. Inside a menu
            // that is shown, the entry (or its sub-menu) is hidden itself;
            // inside a hidden menu it is an ordinary entry, so that showing
            // the menu is all it takes to reach it.
            Q_ASSERT(!row.visivel && row.menu.size() >= 2);
            QMenu* menu = menus.value(row.menu.first());
            Q_ASSERT(menu);
            bool mostrado = menu->menuAction()->isVisible();
            for (int i = 1; i + 1 < row.menu.size(); ++i) {
                QMenu* sub = nullptr;
                for (QAction* a : menu->actions())
                    if (a->menu() && a->text() == row.menu[i]) sub = a->menu();
                if (!sub) {
                    sub = menu->addMenu(row.menu[i]);
                    sub->menuAction()->setVisible(!mostrado);
                }
                mostrado = mostrado && sub->menuAction()->isVisible();
                menu = sub;
            }
            QAction* separador = row.separadorAntes ? menu->addSeparator() : nullptr;
            action = entry(menu, name, row.menu.last());
            action->setVisible(!mostrado);
            if (separador) separador->setVisible(!mostrado);
            if (name == QLatin1String("RelatriodeSaidaContbil1")) {
                RelatriodeSaidaContbil1 = action;
                SeparadorEntradaContabil = separador;
            }
        }
        kit::ui::onClick(action, this, run);
    }
    Q_ASSERT(RelatriodeSaidaContbil1 && SeparadorEntradaContabil);
    data::sessao().controlesCompletos = DM && DM->menus() == TDM::Menus::Completo;
    if (data::sessao().controlesCompletos) mostraMenusCompletos();
}

void TF_Abertura::mostraMenusCompletos()
{
    // Every menu, sub-menu, entry and button the window declares, each one
    // still behind its own rights test. The entries that only test a right
    // and open nothing stay hidden: choosing them would do nothing a person
    // could see.
    for (QMenu* hidden : {Cadastros, Financeiro1, Eventuais1, CadastrodeUsurios1}) hidden->menuAction()->setVisible(true);
    for (const openers::Abridor& row : openers::tabela()) {
        const QString name = row.controle();
        if (auto* b = findChild<QPushButton*>(name)) {
            // The indicator's button shows only while unread messages exist.
            if (b != SpeedButton7) b->setVisible(true);
            continue;
        }
        QAction* action = findChild<QAction*>(name);
        Q_ASSERT(action);
        if (!action) continue;
        action->setVisible(row.abreAlgo());
        if (!row.abreAlgo()) continue;
        for (auto* m = qobject_cast<QMenu*>(action->parent()); m && m != PopupMenu1; m = qobject_cast<QMenu*>(m->parent()))
            m->menuAction()->setVisible(true);
    }
    SeparadorEntradaContabil->setVisible(RelatriodeSaidaContbil1->isVisible());
}

void TF_Abertura::executaAbridor(const QString& handler)
{
    const openers::Abridor* row = openers::abridor(handler);
    Q_ASSERT(row);
    if (row) openers::executa(*row, *this);
}

void TF_Abertura::CadastrodeCavaletes1Click() { executaAbridor("CadastrodeCavaletes1Click"); }
void TF_Abertura::LanamentodeCompras1Click() { executaAbridor("LanamentodeCompras1Click"); }
void TF_Abertura::PedidodeComprasChapas1Click() { executaAbridor("PedidodeComprasChapas1Click"); }
void TF_Abertura::GerarNotaFiscalContribuinte1Click() { executaAbridor("GerarNotaFiscalContribuinte1Click"); }
void TF_Abertura::VendasporPerodo1Click() { executaAbridor("VendasporPerodo1Click"); }
void TF_Abertura::RelaodeChapas1Click() { executaAbridor("RelaodeChapas1Click"); }
void TF_Abertura::ParametrosdoSistema1Click() { executaAbridor("ParametrosdoSistema1Click"); }
void TF_Abertura::SpeedButton6Click() { executaAbridor("SpeedButton6Click"); }
void TF_Abertura::SpeedButton9Click() { executaAbridor("SpeedButton9Click"); }
void TF_Abertura::BitBtn1Click() { executaAbridor("BitBtn1Click"); }
void TF_Abertura::SpeedButton7Click() { executaAbridor("SpeedButton7Click"); }
void TF_Abertura::sp1Click() { executaAbridor("sp1Click"); }
void TF_Abertura::AgendaInterna1Click() { executaAbridor("AgendaInterna1Click"); }
void TF_Abertura::GerarBackup1Click() { executaAbridor("GerarBackup1Click"); }

void TF_Abertura::FormCreate()
{
    // Every date shown or parsed in the program is day/month/year; kit/text
    // formats them so, whatever the machine's locale.
}

void TF_Abertura::FormShow()
{
    versao_ = kVersao;
    setCaption(kTituloBase + versao_);
    SpeedButton1->setEnabled(false);
    SpeedButton9->setEnabled(false);
    const QDateTime now = kit::ui::now();
    Label6->setText(now.date().toString("dd/MM/yyyy"));
    Label7->setText(now.time().toString("HH:mm:ss"));

    Qy_Usuario.open();
    tEmpresa.openTable();
    Qy_Param.open();
    Qy_Abertura.open();
    // The rows as read now stay the session's until the next start, as the
    // main window keeps them.
    if (daSessao()) {
        data::sessao().empresa = data::linhaAtual(tEmpresa);
        data::sessao().parametros = data::linhaAtual(Qy_Param);
    }

    // The logo comes from the current folder, not the executable's.
    if (QFileInfo::exists("logo.jpg")) {
        const QImage logo = kit::image::loadJpeg("logo.jpg");
        if (!logo.isNull()) Image1->setPixmap(QPixmap::fromImage(logo));
    }

    EvLabel3D1->setText(tEmpresa.fieldByName("NOME1").asString());
    const int fonte = tEmpresa.fieldByName("FONTE").asInt();
    if (fonte > 0) {
        QFont f = EvLabel3D1->font();
        f.setPointSize(fonte);
        EvLabel3D1->setFont(f);
    }

    purgeWorkTables();
    Edit2->setFocus();
}

void TF_Abertura::purgeWorkTables()
{
    // The deletes run in the main transaction and become permanent with its
    // next commit (the access-log row at login) or when the program closes.
    for (int i = 0; i < static_cast<int>(purgedWorkTables().size()); ++i) {
        Query& q = *workTableQueries[static_cast<size_t>(i)];
        q.close();
        q.setSql("Delete from " + purgedWorkTables()[i] + " Where Usuario IS NULL");
        q.open();
    }
    purgeEndedCopies();
}

// A copy keys its work rows by its main connection's attachment, a number
// the server never gives again: the rows of a copy that has ended (closed,
// or fallen with its computer) would stay for good. They go here, in a
// transaction of their own, committed at once. Only keys up to this copy's
// own are taken: a copy attached before this one and still running is among
// the attachments the server lists now, and one attached since has a
// higher number, so no running copy loses a row. Rows under this copy's own
// number can only be left by an older version of the program, which keyed
// them by the user's code; they go too, or this copy would show them as its
// own. A failure (another copy starting at the same moment and deleting the
// same rows) leaves them for the next start and is only logged.
void TF_Abertura::purgeEndedCopies()
{
    kit::db::Transaction tr(&DM->IBDatabase1);
    tr.setParams(data::parametrosTransacao());
    try {
        for (const QString& table : workTablesByCopy())
            data::executa(tr,
                          "delete from " + table +
                              " X where X.USUARIO <= CURRENT_CONNECTION and not exists (select 1 from MON$ATTACHMENTS A "
                              "where A.MON$ATTACHMENT_ID = X.USUARIO and A.MON$ATTACHMENT_ID <> CURRENT_CONNECTION)",
                          {});
        tr.commit();
    } catch (const std::exception& e) {
        if (tr.active()) tr.rollback();
        data::registra(QStringLiteral("Não foi possível apagar as linhas de trabalho de cópias encerradas"),
                       QString::fromUtf8(e.what()));
    }
}

void TF_Abertura::FormActivate()
{
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TF_Abertura::changeEvent(QEvent* e)
{
    kit::ui::Form::changeEvent(e);
    // Every activation (the start, the return from a window it opened)
    // fills the screen's work area again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TF_Abertura::contextMenuEvent(QContextMenuEvent* e)
{
    PopupMenu1->popup(e->globalPos());
}

void TF_Abertura::BitBtn2Click()
{
    Panel2->setVisible(false);
    Edit2->setFocus();
}

void TF_Abertura::BitBtn3Click() { close(); }

void TF_Abertura::SpeedButton4Click() { close(); }

void TF_Abertura::Sair1Click()
{
    if (kit::ui::prompts().confirm("Tem certeza que deseja sair do sistema?")) close();
}

void TF_Abertura::Edit2Exit()
{
    static_cast<PainelDeStatus*>(statusPanels[1])->defineLargura(CheckBox1->isChecked() ? 150 : 400);
    const QString typed = Edit2->text();
    if (typed.toUpper() == kCodigoSetup) {
        // The menu is hidden in normal use; an enabled but hidden menu would
        // leave a new database with no way to create its first user.
        CadastrodeUsurios1->menuAction()->setVisible(true);
        CadastrodeUsurios1->setEnabled(true);
        Panel4->setVisible(false);
        return;
    }
    // The users as stored now, read again at each attempt: one added or
    // changed at another workstation (the user registry, the server's demo
    // script) since the program started is found, and an old password no
    // longer is. The in-use flags stay as read at the start, but for a user
    // added since then.
    Qy_Usuario.close();
    Qy_Usuario.open();
    const bool achou = Qy_Usuario.locate("SENHA", typed);
    if (achou && !Qy_Abertura.locate("CODIGO", Qy_UsuarioCODIGO->asString())) {
        Qy_Abertura.close();
        Qy_Abertura.open();
    }
    // The password alone names the user: exact match, first row in order.
    if (Qy_Abertura.locate("SENHA", typed) && Qy_AberturaALIAS_REMOTO->asString() == "2")
        kit::ui::prompts().message("O sistema já esta em uso para o usuario: " + Qy_Abertura.fieldByName("NOME").asString() + ", " +
                                   "ou foi encerrado de forma inesperada");
    if (!achou) {
        kit::ui::prompts().message("Usuario não localizado");
        throw kit::ui::Abort();
    }
    for (QMenu* m : {Cadastros, RotinaDiaria1, Relatorios1, Financeiro1, Utilitarios1, Eventuais1}) m->setEnabled(true);
    for (QPushButton* b : {SpeedButton1, SpeedButton9, SpeedButton2, SpeedButton3, SpeedButton5, SpeedButton6, SpeedButton8})
        b->setEnabled(true);
    Edit1->setText(Qy_UsuarioNOME->asString());
    Panel4->setVisible(false);
    Timer1->start();
    Timer3->start();
    if (Qy_UsuarioMASTER->asString() == "S") {
        CadastrodeUsurios1->setEnabled(true);
    } else {
        RelatriodeSaidaContbil1->setVisible(false);
        SeparadorEntradaContabil->setVisible(false);
    }
    loggedIn_ = true;
    if (daSessao()) {
        data::Usuario& u = data::sessao().usuario;
        u.codigo = Qy_UsuarioCODIGO->asString();
        u.numero = u.codigo.trimmed().toInt();
        u.nome = Qy_UsuarioNOME->asString();
        u.libera = Qy_UsuarioLIBERA->asString();
        u.master = Qy_UsuarioMASTER->asString() == "S";
        data::sessao().copia = data::copiaDaConexao(DM->IBDatabase1);
        data::sessao().logado = true;
    }

    // The log is only ever added to: a new row needs none of the old ones
    // fetched (append would read the whole log, which grows at every login).
    Qy_Quegal.open();
    Qy_Quegal.insert();
    const QDateTime now = kit::ui::now();
    Qy_Quegal.fieldByName("DESCRICAO").setString(Qy_UsuarioNOME->asString());
    Qy_Quegal.fieldByName("DATA").setDate(now.date());
    Qy_Quegal.fieldByName("AMBIENTE").setString(now.time().toString("HH:mm:ss"));
    postOuAvisa(Qy_Quegal);
    Qy_Quegal.close();

    Qy_Agenda.close();
    Qy_Agenda.setSql("Select * from Agenda_i Where Destino = :DESTINO");
    Qy_Agenda.setParam("DESTINO", Qy_UsuarioCODIGO->asString());
    Qy_Agenda.open();

    // The flag goes on the logged user's own row, whatever the password
    // lookup above left current.
    if (Qy_Abertura.locate("CODIGO", Qy_UsuarioCODIGO->asString())) marcaUso("2");

    BitBtn1->setEnabled(true);
    if (!Qy_Agenda.isEmpty()) BitBtn1->setFocus();
}

// The flag is written alone, where it still holds what this window read.
// Another copy of the program logged in as the same user (allowed after the
// warning) may have put the value there already: its login set "2", or its
// exit "1". That is no failure, and nothing is told. A write that did not
// go through (the row held or deleted at another workstation, the server's
// refusal) is told in Portuguese, saying what was not registered, with the
// server's words in the log; the login or the exit goes on, the dataset
// back as the database holds it.
void TF_Abertura::marcaUso(const QString& valor)
{
    const QString codigo = Qy_UsuarioCODIGO->asString();
    const bool entrada = valor == "2";
    const QString oQue = QStringLiteral("Não foi possível registrar %1 do usuário %2 no cadastro de usuários")
                             .arg(entrada ? QStringLiteral("a entrada") : QStringLiteral("a saída"), Qy_UsuarioNOME->asString().trimmed());
    QString motivo;
    try {
        Qy_Abertura.edit();
        Qy_AberturaALIAS_REMOTO->setString(valor);
        Qy_Abertura.post();
        return;
    } catch (const kit::db::RowChangedElsewhere& e) {
        // The dataset has read the row again, or let it go.
        const bool presente = Qy_Abertura.active() && !Qy_Abertura.isEmpty() && Qy_Abertura.fieldByName("CODIGO").asString() == codigo;
        if (presente && Qy_AberturaALIAS_REMOTO->asString() == valor) return;
        data::registra(oQue, QString::fromUtf8(e.what()));
        motivo = presente ? QStringLiteral(": o cadastro dele foi alterado em outra estação.")
                          : QStringLiteral(": ele foi excluído em outra estação.");
    } catch (const kit::db::Error& e) {
        if (Qy_Abertura.isEditing()) Qy_Abertura.cancel();
        data::registra(oQue, QString::fromUtf8(e.what()));
        motivo = e.isRecordDeleted()     ? QStringLiteral(": ele foi excluído em outra estação.")
                 : e.isUpdateConflict() ? QStringLiteral(": o cadastro dele está sendo alterado em outra estação.")
                                        : QStringLiteral(". O motivo dado pelo servidor foi gravado no arquivo %1.").arg(data::kArquivoDeLog);
    } catch (const std::exception& e) {
        if (Qy_Abertura.isEditing()) Qy_Abertura.cancel();
        data::registra(oQue, QString::fromUtf8(e.what()));
        motivo = QStringLiteral(". O motivo foi gravado no arquivo %1.").arg(data::kArquivoDeLog);
    }
    kit::ui::prompts().message(oQue + motivo);
}

void TF_Abertura::Timer1Timer()
{
    const QDateTime now = kit::ui::now();
    statusPanels[1]->setText(Qy_UsuarioNOME->asString());
    statusPanels[2]->setText(now.date().toString("dd/MM/yyyy"));
    statusPanels[3]->setText(now.time().toString("HH:mm:ss"));
    statusPanels[4]->setText("V.001.08");
}

void TF_Abertura::Timer2Timer()
{
    Qy_Agenda1.close();
    Qy_Agenda1.setSql("Select * from Agenda_i Where Destino = :DESTINO");
    Qy_Agenda1.setParam("DESTINO", Qy_UsuarioCODIGO->asString());
    Qy_Agenda1.open();
    if (!Qy_Agenda1.isEmpty()) BitBtn1->setFocus();
    Qy_Agenda1.close();
}

void TF_Abertura::Timer3Timer()
{
    Qy_Agenda.close();
    Qy_Agenda.setSql("Select * from Agenda_i Where Destino = :DESTINO and Lido IS NULL");
    Qy_Agenda.setParam("DESTINO", Qy_UsuarioCODIGO->asString());
    Qy_Agenda.open();
    if (Qy_Agenda.isEmpty()) {
        Timer4->stop();
        Panel5->setVisible(false);
        SpeedButton7->setVisible(false);
    } else {
        SpeedButton7->setVisible(true);
        if (!Timer4->isActive()) Timer4->start();
    }
}

void TF_Abertura::Timer4Timer() { Panel5->setVisible(!Panel5->isVisible()); }

void TF_Abertura::Qy_AberturaAfterPost() { data::commitRetainingOrWarn(IB_Abertura, data::kErroGravacao); }

void TF_Abertura::Qy_QuegalAfterPost() { data::commitRetainingOrWarn(IBTransaction1, data::kErroGravacao); }

void TF_Abertura::WorkTableAfterDelete() { data::commitRetainingOrWarn(IBTransaction1, data::kErroExclusao); }

void TF_Abertura::FormClose()
{
    OrigemPesqPro.clear();
    Timer1->stop();
    // A flag that cannot be put back is told; the exit still closes the
    // database.
    if (loggedIn_ && Qy_Abertura.active() && Qy_AberturaALIAS_REMOTO->asString() == "2") marcaUso("1");
    DM->IBDatabase1.close();
    for (Query* q : {&Qy_Usuario, &Qy_Param, &Qy_Quegal, &Qy_Agenda, &Qy_Agenda1, &Qy_Abertura, static_cast<Query*>(&tEmpresa)}) q->close();
}

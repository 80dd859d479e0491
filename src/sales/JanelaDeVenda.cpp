/*
 * Gives the sale windows derived from this class their common controls, their reading of the work
 * rows and their summary printout. The constructor prepares two transactions but makes no
 * controls; the derived window calls the monta builders, and a liga method may run once the
 * controls it connects exist. From then on the header controls write into the document through
 * their signals, while the grid shows tMovitemp, which abreItens reopens whenever the list is read
 * again. Row changes and the grid's query share Transtemp; the e-mail lookup and the message poll
 * read through Consulta, apart from that work.
 */
#include "sales/JanelaDeVenda.h"

#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Janelas.h"
#include "data/Operacao.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Named.h"
#include "kit/ui/Seams.h"
#include "kit/text/Text.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "data/Rights.h"
#include "sales/Composicao.h"
#include "sales/Itens.h"
#include "sales/Transicoes.h"
#include "sales/U_Calculadora.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using kit::ui::named;

// A replaceable function, which may also be empty: MensagemInterna1Click tests it before the call.
std::function<void(QWidget*)> AbreAgendaInterna = [](QWidget* dono) { data::abreJanela("TF_Agenda_IN", dono); };

namespace {

const QString kErroGravacao = QStringLiteral("Houve erro na gravação!");
const QString kSemDocumento = QStringLiteral("Não possui orçamento ou pedido para impressão do resumo...");
const QString kSemDireito = QStringLiteral("Usuário não atuorizado...");

}  // namespace

JanelaDeVenda::JanelaDeVenda(QWidget* owner, const QString& nome, const QString& semProgramaDeEmail)
    : kit::ui::Form(owner), semProgramaDeEmail_(semProgramaDeEmail)
{
    setObjectName(nome);
    setCaption("Manutenção de Orçamentos/Pedidos");
    setKeyPreviewMoves(KeyMoves::Enter);
    // The header, the items and the totals side by side need the screen's
    // width: both sale windows open maximised, never at the part of the
    // screen a window is given by default, where their body would scroll
    // sideways and their labels and totals be cut.
    setWindowState(windowState() | Qt::WindowMaximized);
    kit::db::Connection* db = &DM->IBDatabase1;
    for (kit::db::Transaction* t : {&Transtemp, &Consulta}) {
        t->setDatabase(db);
        // With rec_version a read takes the last committed version of a row that another
        // transaction is changing, and with nowait a lock conflict fails at once instead of
        // freezing the window until the other side ends.
        t->setParams({"read_committed", "rec_version", "nowait"});
        t->setDefaultAction(kit::db::EndAction::Rollback);
    }
    // The grid's query runs in the transaction that also writes the work rows. It is read-only
    // because the rows are changed by the sales functions, after which the list is read again.
    tMovitemp.setDatabase(db);
    tMovitemp.setTransaction(&Transtemp);
    tMovitemp.setReadOnly(true);
}

void JanelaDeVenda::montaBarraLateral()
{
    Label92 = named<QLabel>("Label92", this);
    SpeedButton2 = named<QPushButton>("SpeedButton2", this, "Mensagem");
    // Hidden until Timer1Timer finds unread messages.
    SpeedButton2->setVisible(false);
    Label26 = named<QLabel>("Label26", this);
    Label24 = named<QLabel>("Label24", this);
    BitBtn18 = named<QPushButton>("BitBtn18", this, "@");
    BitBtn18->setToolTip("Enviar E-Mail");
    kit::ui::onClick(BitBtn18, this, &JanelaDeVenda::BitBtn18Click);
    kit::ui::onClick(SpeedButton2, this, &JanelaDeVenda::SpeedButton2Click);
}

void JanelaDeVenda::montaTipoDeDocumento(const QString& primeiro, const QString& segundo)
{
    Panel2 = named<QFrame>("Panel2", this);
    Panel2->setFrameShape(QFrame::StyledPanel);
    RadioButton1 = named<QRadioButton>("RadioButton1", Panel2, primeiro);
    RadioButton2 = named<QRadioButton>("RadioButton2", Panel2, segundo);
    RadioButton1->setChecked(true);
    RadioButton1->setEnabled(false);
    RadioButton2->setEnabled(false);
    SpeedButton4 = named<QPushButton>("SpeedButton4", Panel2, "Calc");
    SpeedButton4->setToolTip("Calculadora");
    kit::ui::onClick(SpeedButton4, this, &JanelaDeVenda::SpeedButton4Click);
}

void JanelaDeVenda::montaParte(int tamanhoNome)
{
    Edit1 = named<QLineEdit>("Edit1", this);
    MaskEdit1 = named<QLineEdit>("MaskEdit1", this);
    Edit5 = named<QLineEdit>("Edit5", this);
    Edit2 = named<QLineEdit>("Edit2", this);
    Edit2->setMaxLength(tamanhoNome);
    SpeedButton1 = named<QPushButton>("SpeedButton1", this, "...");
    DBLookupComboBox1 = named<QComboBox>("DBLookupComboBox1", this);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, MaskEdit1, Edit5, Edit2, SpeedButton1, DBLookupComboBox1})
        w->setEnabled(false);
}

// Needs montaTipoDeDocumento and montaParte to have run, since it connects their controls.
// textChanged also fires when code sets the text, so filling a field from a loaded document
// updates the header as typing does.
void JanelaDeVenda::ligaParte()
{
    // The lambdas hold a reference to the header inside the doc member, not to this local name, so
    // it stays valid after the method returns.
    sales::Cabecalho& c = doc.cabecalho;
    connect(Edit5, &QLineEdit::textChanged, this, [&c](const QString& t) { c.codcli = t; });
    connect(Edit2, &QLineEdit::textChanged, this, [&c](const QString& t) { c.nomcli = t; });
    connect(DBLookupComboBox1, &QComboBox::currentTextChanged, this, [&c](const QString& t) { c.vendedor = t; });
    // One button is enough: the two share Panel2 and exclude each other, so a change of kind
    // toggles RadioButton2 in either direction.
    connect(RadioButton2, &QRadioButton::toggled, this, [&c](bool marcado) { c.baixado = marcado; });
}

// Keeps at most one of the two ticked and lets both be off, which an exclusive pair of radio
// buttons would not. Going from "A Vista" to "A Prazo", the second handler unticks the first,
// whose own handler clears tipoVenda; control then returns and tipoVenda becomes kVendaAPrazo. An
// untick clears the value just when it is still that button's own kind, so it cannot erase the
// other's.
void JanelaDeVenda::ligaTipoDeVenda(QRadioButton* aVista, QRadioButton* aPrazo)
{
    sales::Cabecalho& c = doc.cabecalho;
    connect(aVista, &QRadioButton::toggled, this, [aPrazo, &c](bool m) {
        if (m) aPrazo->setChecked(false);
        if (m) c.tipoVenda = sales::kVendaAVista;
        else if (c.tipoVenda == sales::kVendaAVista) c.tipoVenda.clear();
    });
    connect(aPrazo, &QRadioButton::toggled, this, [aVista, &c](bool m) {
        if (m) aVista->setChecked(false);
        if (m) c.tipoVenda = sales::kVendaAPrazo;
        else if (c.tipoVenda == sales::kVendaAPrazo) c.tipoVenda.clear();
    });
}

void JanelaDeVenda::montaGrade(const std::vector<kit::ui::GridColumn>& colunas)
{
    Ds_Movitemp = new kit::ui::DataSource(this, &tMovitemp);
    Ds_Movitemp->setObjectName("Ds_Movitemp");
    DBGrid1 = named<kit::ui::DBGrid>("DBGrid1", this);
    DBGrid1->setDataSource(Ds_Movitemp);
    DBGrid1->setColumns(colunas);
    DBGrid1->setReadOnly(true);
    DBGrid1->onCellClick = [this](const QString&) { kit::ui::guard([this] { DBGrid1CellClick(); }, this); };
    // Key release rather than key press: by then an arrow key has already moved the grid to its
    // new row, and that row is the one to load.
    DBGrid1->onKeyUp = [this](QKeyEvent*) { kit::ui::guard([this] { DBGrid1KeyUp(); }, this); };
}

void JanelaDeVenda::montaComandos()
{
    // Pairs a button member with its object name and caption, so one loop creates the row in the
    // order listed. Clicks are not connected here.
    struct Comando {
        QPushButton* JanelaDeVenda::*membro;
        const char* nome;
        const char* texto;
    };
    const Comando comandos[] = {{&JanelaDeVenda::BitBtn1, "BitBtn1", "&Novo"},
                                {&JanelaDeVenda::BitBtn4, "BitBtn4", "Al&terar"},
                                {&JanelaDeVenda::BitBtn7, "BitBtn7", "&Cancelar"},
                                {&JanelaDeVenda::BitBtn2, "BitBtn2", "&Gravar"},
                                {&JanelaDeVenda::BitBtn5, "BitBtn5", "&Consultar"},
                                {&JanelaDeVenda::BitBtn6, "BitBtn6", "&Imprimir"},
                                {&JanelaDeVenda::BitBtn3, "BitBtn3", "&Sair"}};
    for (const Comando& c : comandos) this->*c.membro = named<QPushButton>(c.nome, this, c.texto);
    // "Novo", "Consultar" and "Sair" stay enabled, being the commands that make sense with no
    // document.
    for (QPushButton* b : {BitBtn4, BitBtn7, BitBtn2, BitBtn6}) b->setEnabled(false);
}

void JanelaDeVenda::montaMenu()
{
    PopupMenu1 = named<QMenu>("PopupMenu1", this);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the window's own coordinates, but popup expects screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });
}

// Call after montaMenu, which creates the menu this adds to.
QAction* JanelaDeVenda::entrada(const char* nome, const QString& texto, bool visivel)
{
    QAction* a = PopupMenu1->addAction(texto);
    a->setObjectName(nome);
    a->setVisible(visivel);
    return a;
}

// The window must have stored both actions, made with entrada, in their members before this call.
void JanelaDeVenda::ligaMenu()
{
    kit::ui::onClick(MensagemInterna1, this, &JanelaDeVenda::MensagemInterna1Click);
    kit::ui::onClick(CadastrodeClientes1, this, &JanelaDeVenda::CadastrodeClientes1Click);
}

void JanelaDeVenda::montaCaixasDeModelo(QWidget* pai)
{
    struct Modelo {
        QCheckBox* JanelaDeVenda::*membro;
        const char* nome;
        const char* texto;
        void (JanelaDeVenda::*clique)();
    };
    const Modelo modelos[] = {
        {&JanelaDeVenda::CheckBox13, "CheckBox13", "2", &JanelaDeVenda::CheckBox13Click},
        {&JanelaDeVenda::CheckBox14, "CheckBox14", "3", &JanelaDeVenda::CheckBox14Click},
        {&JanelaDeVenda::CheckBox16, "CheckBox16", "4", &JanelaDeVenda::CheckBox16Click},
        {&JanelaDeVenda::CheckBox17, "CheckBox17", "5", &JanelaDeVenda::CheckBox17Click},
        {&JanelaDeVenda::CheckBox28, "CheckBox28", "6", &JanelaDeVenda::CheckBox28Click},
        {&JanelaDeVenda::CheckBox1, "CheckBox1", "Imagem Padrão", &JanelaDeVenda::CheckBox1Click},
        {&JanelaDeVenda::CheckBox23, "CheckBox23", "Imagem Ampliada", &JanelaDeVenda::CheckBox23Click}};
    for (const Modelo& m : modelos) {
        // The captions are UTF-8 bytes with accented letters, hence the explicit conversion.
        QCheckBox* caixa = named<QCheckBox>(m.nome, pai, QString::fromUtf8(m.texto));
        this->*m.membro = caixa;
        kit::ui::onClick(caixa, this, m.clique);
    }
}

// These handlers carry no rule of their own: they pass the box and its state after the click to
// mudaCaixa, where the window decides what happens to the other boxes and the options.
void JanelaDeVenda::CheckBox13Click() { mudaCaixa(sales::Caixa::Dois, CheckBox13->isChecked()); }
void JanelaDeVenda::CheckBox14Click() { mudaCaixa(sales::Caixa::Tres, CheckBox14->isChecked()); }
void JanelaDeVenda::CheckBox16Click() { mudaCaixa(sales::Caixa::Quatro, CheckBox16->isChecked()); }
void JanelaDeVenda::CheckBox17Click() { mudaCaixa(sales::Caixa::Cinco, CheckBox17->isChecked()); }
void JanelaDeVenda::CheckBox28Click() { mudaCaixa(sales::Caixa::Seis, CheckBox28->isChecked()); }
void JanelaDeVenda::CheckBox1Click() { mudaCaixa(sales::Caixa::ImagemPadrao, CheckBox1->isChecked()); }
void JanelaDeVenda::CheckBox23Click() { mudaCaixa(sales::Caixa::ImagemAmpliada, CheckBox23->isChecked()); }

void JanelaDeVenda::ordemDoTeclado(std::initializer_list<QPushButton*> semFoco, const QList<QWidget*>& ordem)
{
    for (QPushButton* b : semFoco) b->setFocusPolicy(Qt::NoFocus);
    // Links neighbours in pairs: for A, B, C it sets A to B, then B to C. Starting at 1 means a
    // list of none or one makes no call.
    for (qsizetype i = 1; i < ordem.size(); ++i) setTabOrder(ordem[i - 1], ordem[i]);
}

// The first tick comes a full second after the start; aguardaPrimeiroComando polls by hand so that
// the button is right before then.
void JanelaDeVenda::iniciaAvisoDeMensagens()
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    kit::ui::onTimeout(Timer1, this, &JanelaDeVenda::Timer1Timer);
    Timer1->start();
}

void JanelaDeVenda::mostraUsuario()
{
    const data::Usuario& u = data::sessao().usuario;
    Label92->setText(u.codigo + " - " + u.nome);
}

void JanelaDeVenda::comecaExibicao()
{
    mostraUsuario();
    doc.estado.contadorItens = 0;
    doc.totais.totalComissao = 0;
    doc.totais.totalReserva = 0;
}

void JanelaDeVenda::mostraCotacoes(double dolar, double euro)
{
    Label26->setText("US$  " + kit::text::formatFloat("########,0.00", dolar));
    Label24->setText(QStringLiteral("€  ") + kit::text::formatFloat("########,0.00", euro));
}

// Only a capital "V" switches an option on; another letter, or a string that ends before the
// position, switches it off. With a 20-character string, medidas, totalPorItem and unidade follow
// positions 18 to 20, and the options from m2 onward become false.
void JanelaDeVenda::leOpcoesDoControle(const QString& controle)
{
    auto v = [&](int pos) { return posicao(controle, pos) == QLatin1Char('V'); };
    sales::OpcoesImpressao& o = doc.opcoes;
    o.medidas = v(18);
    o.totalPorItem = v(19);
    o.unidade = v(20);
    o.m2 = v(21);
    o.quantidades = v(22);
    o.valorUnitario = v(23);
    o.texto = v(24);
    o.semLogomarca = v(31);
    // This can turn the summary off but never on: for a user with the right, imprimirResumo keeps
    // the value it had.
    if (!rights::PosicaoLiberada(107)) o.imprimirResumo = false;   // the option is not even shown
}

bool JanelaDeVenda::campoDoCabecalho(QWidget* f) const
{
    return f == Edit1 || f == MaskEdit1 || f == Edit2 || f == Edit5 || f == DBLookupComboBox1;
}

void JanelaDeVenda::FormKeyDown(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F5 && focusWidget() == DBGrid1) {
        kit::ui::guard([this] { DBGrid1KeyDown(); }, this);
        e->accept();
        return;
    }
    // focusWidget is null when no control has the focus, so escapaNoCampo must accept a null
    // field. When it returns false the event is not accepted here.
    if (e->key() == Qt::Key_Escape && escapaNoCampo(focusWidget())) e->accept();
}

void JanelaDeVenda::DBGrid1KeyUp()
{
    if (doc.estado.modo == sales::Modo::Alteracao) DBGrid1CellClick();
}

void JanelaDeVenda::CadastrodeClientes1Click()
{
    OrigemPesqFun = "2";
    if (!rights::PosicaoLiberada(23)) {
        kit::ui::prompts().message(rights::kNaoAtuorizado);
        return;
    }
    data::abreJanela("TF_Clientes", this);
}

// Not interchangeable with the session's usuario.codigo, which identifies the person and is what
// the message poll uses. Using that here would look for work rows under the wrong key.
int JanelaDeVenda::usuario() const { return data::sessao().copia; }

// The interface declares this const, while reading needs a transaction that can be changed, hence
// the cast. It reads through Transtemp, as the grid does.
std::vector<sales::ItemTrabalho> JanelaDeVenda::itens() const
{
    return sales::itensDoUsuario(const_cast<kit::db::Transaction&>(Transtemp), usuario());
}

void JanelaDeVenda::Timer1Timer()
{
    SpeedButton2->setVisible(data::haMensagensNaoLidas(Consulta, data::sessao().usuario.codigo));
}

void JanelaDeVenda::SpeedButton2Click() { MensagemInterna1Click(); }

void JanelaDeVenda::MensagemInterna1Click()
{
    Timer1->stop();
    // Restarts the poll from a destructor, so it resumes even if opening the message window
    // throws. While that call runs, no tick queries the database.
    struct Religa {
        QTimer* t;
        ~Religa() { t->start(); }
    } religa{Timer1};
    if (AbreAgendaInterna) AbreAgendaInterna(this);
}

void JanelaDeVenda::SpeedButton4Click() { mostraCalculadora(this, calculadora); }

void JanelaDeVenda::BitBtn18Click()
{
    // Writes to the client's address as the client registry holds it.
    bool ok = false;
    // The code is kept as text: " 42 " gives 42, while an empty or non-numeric code leaves ok
    // false. No query is then made, and the user gets the same message as for a client without an
    // address.
    const int codigo = doc.cabecalho.codcli.trimmed().toInt(&ok);
    const QStringList emails =
        ok ? data::primeiraColuna(Consulta, "select CLI_EMAIL from CLIENTES where CLI_NUMERO = :C", {{"C", codigo}})
           : QStringList();
    const QString email = emails.isEmpty() ? QString() : emails.first().trimmed();
    if (email.isEmpty()) {
        kit::ui::prompts().message("Cliente sem e-mail cadastrado.");
        return;
    }
    if (!kit::ui::launcher().openUrl("mailto:" + email)) kit::ui::prompts().message(semProgramaDeEmail_);
}

// The statement must contain :USUARIO, because the parameter is bound after the text is set and
// before the query opens. The old result is closed first.
void JanelaDeVenda::abreItens(const QString& sql)
{
    // The grid is told once, with the list read again: passing through an
    // empty one would lay it out and paint it twice on every confirm.
    const kit::db::ControlsDisabled umaVez(tMovitemp);
    tMovitemp.close();
    tMovitemp.setSql(sql);
    tMovitemp.setParam("USUARIO", usuario());
    tMovitemp.open();
}

void JanelaDeVenda::recarregaItens() { abreItens(sales::sqlItensDoUsuario()); }

std::vector<sales::ItemTrabalho> JanelaDeVenda::recarregaItensLidos()
{
    // Walked with the grid still not told, so that it is laid out once.
    const kit::db::ControlsDisabled umaVez(tMovitemp);
    // Calls abreItens directly because recarregaItens is virtual and a window's override would run
    // instead. The hold inside abreItens ends first, but the outer one still keeps the grid
    // waiting.
    abreItens(sales::sqlItensDoUsuario());
    std::vector<sales::ItemTrabalho> lista = sales::itensDaConsulta(tMovitemp);
    // Reading the rows left the query past its last one; go back before the grid is told, or it
    // would show no current row.
    tMovitemp.first();
    return lista;
}

void JanelaDeVenda::reabreItens(const QString& ordem)
{
    // ordem is SQL text, such as kOrdemAmbienteJunta. The line break keeps it from running into
    // the parameter name.
    abreItens("Select * from X_Movitemp Where Usuario = :USUARIO\n" + ordem);
    tMovitemp.first();
}

void JanelaDeVenda::compoeResumo()
{
    data::Operacao op(Transtemp, {}, kErroGravacao);
    sales::compoeResumo(op.transacao(), usuario());
    op.conclui();
}

// Both steps share one operation, so conclui is reached only when neither has thrown, and rooms
// are not kept without their lines.
void JanelaDeVenda::compoeSalas(bool comLinhas)
{
    data::Operacao op(Transtemp, {}, kErroGravacao);
    sales::compoeSalas(op.transacao(), usuario());
    if (comLinhas) sales::compoeLinhas(op.transacao(), usuario());
    op.conclui();
}

// The summary rows are composed first and the list reopened afterwards, so that the query includes
// them. Only the complete style, "1", needs position 107; "2" goes straight on.
void JanelaDeVenda::imprimeResumo(const QString& tipo, QString& lembrado, const QString& impresso)
{
    if (itens().empty()) {
        kit::ui::prompts().message(kSemDocumento);
        return;
    }
    lembrado = tipo;
    doc.opcoes.tipoResumo = tipo;
    compoeResumo();
    reabreItens(sales::kOrdemAmbienteJunta);
    if (tipo == QLatin1String("1") && !rights::PosicaoLiberada(107)) {
        kit::ui::prompts().message(kSemDireito);
        return;
    }
    // Must come before the printout opens, because the printout receives this window as its source
    // and reads the snapshot through dadosImpressao.
    tiraDadosImpressao();
    sales::abreImpresso(impresso, this, *this);
}

void JanelaDeVenda::limpaLista(QWidget* comando)
{
    data::Operacao op(Transtemp, {comando}, data::kErroExclusao);
    sales::limpaItens(op.transacao(), usuario());
    // limpaItens never commits, so the deletion is finished here.
    op.conclui();
}

// The order matters: if the deletion throws, neither the grid nor the document is reset, and both
// still match the rows that remain. The reload goes through the virtual recarregaItens, so a
// window's own version runs.
void JanelaDeVenda::esvaziaLista()
{
    limpaLista(BitBtn1);
    recarregaItens();
    DBGrid1->setEnabled(true);
    sales::listaEsvaziada(doc);
}

void JanelaDeVenda::FormClose()
{
    // Stopped first, so that no later tick uses Consulta after its rollback below.
    Timer1->stop();
    // The pointer becomes null by itself when the calculator is destroyed, so this test also
    // covers one already gone.
    if (calculadora) calculadora->close();
    tMovitemp.close();
    Consulta.rollback();
}

void JanelaDeVenda::mostraSemDocumento()
{
    BitBtn6->setEnabled(false);
    BitBtn4->setEnabled(false);
    // ligaParte does not connect the date field, so the header and the field are both set here,
    // the text being formatted from the stored date.
    doc.cabecalho.data = kit::ui::today();
    MaskEdit1->setText(kit::text::formatDate(doc.cabecalho.data));
}

void JanelaDeVenda::aguardaPrimeiroComando()
{
    tMovitemp.close();
    Timer1Timer();
}

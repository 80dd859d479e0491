#include "app/U_Usuario.h"

#include "app/U_Remoto.h"
#include "data/Comandos.h"
#include "data/Commit.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "forms/RegistroDeTabela.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "kit/ui/Seams.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

using kit::db::FieldType;
using kit::db::Query;

TF_Usuario* F_Usuario = nullptr;

namespace {

// The unit's ModoEdicao: it keeps its value from one opening to the next.
QString modoEdicaoDaUnidade;

// Codes run from "00001" to "99999".
constexpr int kMaiorCodigo = 99999;
constexpr int kDigitosCodigo = 5;

registro::Desenho desenhoDaJanela()
{
    registro::Desenho d = registro::Desenho::lista();
    // No button tests a right: the menu that opens the window is enabled
    // only for a master user or after the setup code.
    d.alteraExcluiSeguemEstado = true;
    d.comPesquisa = false;
    d.comNavegador = false;
    d.teclas = kit::ui::Form::KeyMoves::EnterDownUp;
    d.erroExclusao = data::kErroGravacao;
    return d;
}

// The number of a box named "CheckBox<n>".
int numeroDoQuadro(const QString& nome) { return nome.mid(QStringLiteral("CheckBox").size()).toInt(); }

// Runs a handler when the focus enters a control from another control of
// the window (its "enter").
class AoEntrar : public QObject {
public:
    AoEntrar(QWidget* watched, std::function<void()> handler) : QObject(watched), handler_(std::move(handler))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                kit::ui::guard(handler_, static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    std::function<void()> handler_;
};

}  // namespace

TF_Usuario::TF_Usuario(QWidget* owner) : registro::ManutencaoCadastro(owner, desenhoDaJanela(), modoEdicaoDaUnidade)
{
    setObjectName("F_Usuario");
    setCaption("Manutenção do Cadastro de Usuários");

    // An alteration writes only the columns it changed: a password or rights
    // change saved meanwhile at another workstation is not undone by values
    // this window read before it.
    registro::ligaTabela(Query1, {"Select * from usuarios", "USUARIOS", {"NOME", "SENHA", "LIBERA", "MASTER", "ALIAS_REMOTO"},
                                  {}, {}, {"NOME", "SENHA", "LIBERA", "MASTER"}});
    Query1CODIGO = &Query1.declareField("CODIGO", FieldType::Text, 5);
    Query1NOME = &Query1.declareField("NOME", FieldType::Text, 30);
    Query1SENHA = &Query1.declareField("SENHA", FieldType::Text, 6);
    Query1LIBERA = &Query1.declareField("LIBERA", FieldType::Text, rights::kTamanhoLibera);
    Query1MASTER = &Query1.declareField("MASTER", FieldType::Text, 1);
    Query1ALIAS_REMOTO = &Query1.declareField("ALIAS_REMOTO", FieldType::Text, 10);
    // A user is written only by a confirmed save, which gives it its code
    // and rights. Moving off a row being edited would post it without them.
    Query1.beforePost = [this](Query& q) {
        if (gravacaoConfirmada_) {
            gravacaoConfirmada_ = false;
            if (q.state() == kit::db::DatasetState::Edit && q.changedColumns().contains(QLatin1String("ALIAS_REMOTO")))
                gravaAliasPadrao();
            return;
        }
        kit::ui::prompts().message(kGraveOuCancele);
        throw kit::ui::Abort();
    };

    Query2.setDatabase(&DM->IBDatabase1);
    Query2.setTransaction(&IBTransaction1);
    Query2.setSql("select * from Usuarios Order By Codigo");

    DBEdit1 = kit::ui::bound<kit::ui::DBEdit>("DBEdit1", DataSource1, "NOME");
    DBEdit2 = kit::ui::bound<kit::ui::DBEdit>("DBEdit2", DataSource1, "SENHA");
    DBEdit2->setEchoMode(QLineEdit::Password);
    // Login compares the typed password, upper-cased, with the stored one.
    connect(DBEdit2, &QLineEdit::textEdited, DBEdit2, [this](const QString& t) {
        const QString maiusculo = t.toUpper();
        if (maiusculo == t) return;
        const int pos = DBEdit2->cursorPosition();
        DBEdit2->setText(maiusculo);
        DBEdit2->setModified(true);
        DBEdit2->setCursorPosition(pos);
    });
    adicionaCampo("NOME", DBEdit1, "Label1");
    adicionaCampo("SENHA", DBEdit2, "Label2");
    campoInicial = DBEdit1;

    DBGrid1->setColumns({{"CODIGO"}, {"NOME"}});
    DBGrid1->onCellClick = [this](const QString&) { DBGrid1CellClick(); };
    DBGrid1->onKeyUp = [this](QKeyEvent*) { DBGrid1KeyUp(); };
    new AoEntrar(DBGrid1, [this] { DBGrid1Enter(); });

    montaQuadros();

    // The toolbar on top, "&Cancela" before "&Grava", and the boxes that
    // stand beside it.
    if (auto* root = qobject_cast<QBoxLayout*>(layout())) {
        root->removeWidget(ToolBar1);
        root->insertWidget(0, ToolBar1);
        root->addWidget(PageControl1, 2);
    }
    if (auto* barra = qobject_cast<QBoxLayout*>(ToolBar1->layout())) {
        barra->removeWidget(bt_cancela);
        barra->insertWidget(barra->indexOf(bt_grava), bt_cancela);
        const int fim = barra->count() - 1;   // before the closing stretch
        barra->insertWidget(fim, CheckBox116);
        barra->insertWidget(fim, CheckBox103);
        barra->insertWidget(fim, CheckBox99);
    }
}

TF_Usuario::~TF_Usuario()
{
    Query1.beforePost = nullptr;
    if (F_Usuario == this) F_Usuario = nullptr;
}

// ---------------------------------------------------------------------------
// The boxes

void TF_Usuario::montaQuadros()
{
    for (int n = 1; n <= kQuadros; ++n) {
        auto* b = new QCheckBox(this);
        b->setObjectName(QStringLiteral("CheckBox%1").arg(n));
        quadros_[static_cast<size_t>(n)] = b;
    }
    for (const rights::Posicao& p : rights::PosicoesLibera()) {
        QCheckBox* b = quadroDaPosicao(p.posicao);
        b->setText(p.legenda);
        // Shown only where the workstation shows every control (its hidden
        // menus test these positions too); loaded, ticked by "MASTER",
        // cleared and written like the others either way.
        if (p.oculta) b->setVisible(data::sessao().controlesCompletos);
    }
    CheckBox99 = CheckBox(numeroDoQuadro(rights::kQuadroMaster));
    CheckBox99->setText("MASTER");
    CheckBox103 = CheckBox(numeroDoQuadro(rights::kQuadroLimpar));
    CheckBox103->setText("Limpar todas as opções");
    CheckBox116 = quadroDaPosicao(114);

    connect(CheckBox99, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado) kit::ui::guard([this] { CheckBox99Click(); }, this);
    });
    connect(CheckBox103, &QCheckBox::toggled, this, [this](bool marcado) {
        if (marcado) kit::ui::guard([this] { CheckBox103Click(); }, this);
    });

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    for (const QString& aba : rights::Abas()) PageControl1->addTab(montaAba(aba), aba);
}

QWidget* TF_Usuario::montaAba(const QString& aba)
{
    auto* pagina = new QWidget(PageControl1);
    auto* v = new QVBoxLayout(pagina);
    const bool completos = data::sessao().controlesCompletos;

    // The registries and routines, one row each with its I/A/E/C (R) boxes,
    // and beside them, on the first tab, what the letters mean.
    auto* topo = new QHBoxLayout;
    auto* grade = new QGridLayout;
    int linha = 0;
    for (const rights::LinhaGrade& l : rights::LinhasGrade()) {
        if (l.aba != aba) continue;
        auto* rotulo = new QLabel(l.rotulo, pagina);
        if (l.oculta) rotulo->setVisible(completos);
        grade->addWidget(rotulo, linha, 0);
        int coluna = 1;
        for (int pos : {l.I, l.A, l.E, l.C, l.R}) {
            if (pos > 0) grade->addWidget(quadroDaPosicao(pos), linha, coluna);
            ++coluna;
        }
        ++linha;
    }
    if (linha > 0) topo->addLayout(grade, 1);

    if (aba == rights::Abas().front()) {
        auto* legenda = new QFrame(pagina);
        legenda->setObjectName("Panel2");
        legenda->setFrameShape(QFrame::StyledPanel);
        auto* l = new QVBoxLayout(legenda);
        for (const char* texto : {"R = Relação (Impressão)", "I = Incluir", "A = Alterar", "E = Excluir", "C = Consultar",
                                  "Obs.: Se for marcada qualquer das opções, deverá  ser", "marcada a opção C"})
            l->addWidget(new QLabel(QString::fromUtf8(texto), legenda));
        topo->addWidget(legenda, 0, Qt::AlignTop);
    }
    if (!topo->isEmpty()) v->addLayout(topo);
    else delete topo;

    // The single boxes, each with any box that stands beside it, in columns
    // side by side when they are many, so that the longest tab leaves the
    // window inside a laptop screen. They keep their order down each column.
    // A row the window does not show takes no place among them.
    constexpr int kLinhasPorColuna = 10;
    std::vector<QHBoxLayout*> mostradas;
    for (const rights::Posicao& p : rights::PosicoesLibera()) {
        if (p.aba != aba || p.linha != rights::Linha::Nenhuma || p.aoLadoDe != 0) continue;
        auto* h = new QHBoxLayout;
        h->addWidget(quadroDaPosicao(p.posicao));
        bool mostrada = !p.oculta || completos;
        for (const rights::Posicao& ao : rights::PosicoesLibera())
            if (ao.aoLadoDe == p.posicao) {
                h->addWidget(quadroDaPosicao(ao.posicao));
                mostrada = mostrada || !ao.oculta;
            }
        h->addStretch();
        if (mostrada) mostradas.push_back(h);
        else v->addLayout(h);   // its boxes hidden: the row is empty
    }
    if (!mostradas.empty()) {
        const int n = static_cast<int>(mostradas.size());
        const int colunas = (n + kLinhasPorColuna - 1) / kLinhasPorColuna;
        const int porColuna = (n + colunas - 1) / colunas;
        auto* quadros = new QGridLayout;
        for (int i = 0; i < n; ++i) quadros->addLayout(mostradas[static_cast<size_t>(i)], i % porColuna, i / porColuna);
        v->addLayout(quadros);
    }
    v->addStretch();
    return pagina;
}

QCheckBox* TF_Usuario::CheckBox(int n) const
{
    if (n < 1 || n > kQuadros) return nullptr;
    return quadros_[static_cast<size_t>(n)];
}

QCheckBox* TF_Usuario::quadroDaPosicao(int posicao) const
{
    const rights::Posicao* p = rights::posicao(posicao);
    return p ? CheckBox(numeroDoQuadro(p->quadro)) : nullptr;
}

rights::Quadros TF_Usuario::quadros() const
{
    rights::Quadros q;
    for (int p = 1; p <= rights::kPosicoesGravadas; ++p) q.marca(p, quadroDaPosicao(p)->isChecked());
    return q;
}

void TF_Usuario::mostraQuadros(const rights::Quadros& q)
{
    for (int p = 1; p <= rights::kPosicoesGravadas; ++p) quadroDaPosicao(p)->setChecked(q.marcado(p));
}

void TF_Usuario::habilitaQuadros(bool on)
{
    for (int n = 1; n <= kQuadros; ++n) CheckBox(n)->setEnabled(on);
}

void TF_Usuario::mostraUsuario()
{
    QString libera;
    QString master;
    if (Query1.active() && !Query1.isEmpty()) {
        libera = Query1LIBERA->asString();
        master = Query1MASTER->asString();
    }
    mostraQuadros(rights::quadrosDaLibera(libera));
    // Ticking "MASTER" here runs its click, after the row's own ticks.
    CheckBox99->setChecked(master == QLatin1String("S"));
}

void TF_Usuario::CheckBox99Click()
{
    if (!CheckBox99->isChecked()) return;
    rights::Quadros q = quadros();
    rights::marcaMaster(q);
    mostraQuadros(q);
}

void TF_Usuario::CheckBox103Click()
{
    if (!CheckBox103->isChecked()) return;
    mostraQuadros(rights::Quadros{});
}

// ---------------------------------------------------------------------------
// Show and the list

void TF_Usuario::FormShow()
{
    registro::ManutencaoCadastro::FormShow();
    habilitaQuadros(false);
    mostraUsuario();
}

// While a user is being edited the boxes hold its edit: the list shows the
// selected user only while browsing.
void TF_Usuario::DBGrid1CellClick()
{
    if (!Query1.isEditing()) mostraUsuario();
}

void TF_Usuario::DBGrid1Enter()
{
    if (!Query1.isEditing()) mostraUsuario();
}

void TF_Usuario::DBGrid1KeyUp()
{
    if (!Query1.isEditing()) mostraUsuario();
}

void TF_Usuario::DataSource1StateChange()
{
    registro::ManutencaoCadastro::DataSource1StateChange();
    // The list stays usable while a user is edited, so that a click on
    // another user is answered (save or cancel first) instead of ignored.
    DBGrid1->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Buttons

void TF_Usuario::bt_incluiClick()
{
    registro::ManutencaoCadastro::bt_incluiClick();
    // The boxes keep the ticks of the user shown: a new user starts with
    // those rights.
    if (Query1.isEditing()) habilitaQuadros(true);
}

void TF_Usuario::bt_alterarClick()
{
    // Altering an empty list would start a user without a code.
    if (!Query1.active() || Query1.isEmpty()) return;
    registro::ManutencaoCadastro::bt_alterarClick();
    if (Query1.isEditing()) habilitaQuadros(true);
}

void TF_Usuario::bt_excluirClick()
{
    if (!Query1.active() || Query1.isEmpty()) return;
    if (Manutencao(registro::TagExclui, Query1)) mostraUsuario();
}

void TF_Usuario::bt_gravaClick()
{
    habilitaQuadros(false);
    // Whatever happens to this save, no later post passes as confirmed.
    struct AoFim {
        bool& confirmada;
        ~AoFim() { confirmada = false; }
    } aoFim{gravacaoConfirmada_};
    registro::ManutencaoCadastro::bt_gravaClick();
}

void TF_Usuario::linhaRelida()
{
    registro::ManutencaoCadastro::linhaRelida();
    mostraUsuario();
}

void TF_Usuario::bt_cancelaClick()
{
    // The boxes keep what was ticked until the next user is shown.
    habilitaQuadros(false);
    registro::ManutencaoCadastro::bt_cancelaClick();
}

// ---------------------------------------------------------------------------
// Save

QString TF_Usuario::proximoCodigo()
{
    struct Fecha {
        Query& q;
        ~Fecha() { q.close(); }
    } fecha{Query2};
    Query2.open();
    Query2.last();
    int numero = 1;
    if (!Query2.isEmpty()) {
        // Codes sort as text: the last one is the highest while all have
        // five digits.
        const QString maior = Query2.fieldByName("CODIGO").asString();
        bool ok = false;
        const int n = maior.trimmed().toInt(&ok);
        if (!ok || n < 0) {
            kit::ui::prompts().message(kCodigoNaoNumerico.arg(maior));
            throw kit::ui::Abort();
        }
        numero = n + 1;
    }
    if (numero > kMaiorCodigo) {
        kit::ui::prompts().message(kSemCodigoLivre);
        throw kit::ui::Abort();
    }
    return QString::number(numero).rightJustified(kDigitosCodigo, QLatin1Char('0'));
}

// The alias column is also the in-use flag that login and exit write at any
// workstation, and the alias a master sets in the remote-alias window: an
// alias stored meanwhile stays; only a row without one gets the standard
// alias. Written in the window's transaction, committed with the row.
void TF_Usuario::gravaAliasPadrao()
{
    data::executa(IBTransaction1,
                  "update USUARIOS set ALIAS_REMOTO = coalesce(nullif(ALIAS_REMOTO, ''), cast(:ALIAS_REMOTO as varchar(10))) "
                  "where CODIGO = :CODIGO",
                  {{"ALIAS_REMOTO", Query1ALIAS_REMOTO->asString()}, {"CODIGO", Query1CODIGO->asString()}});
}

void TF_Usuario::aoConfirmarGravacao()
{
    const bool novo = ModoEdicao == QLatin1String("1");
    // A new user's code is drawn now, from what is stored at this moment.
    Query1CODIGO->setString(novo ? proximoCodigo() : Query1CODIGO->asString());
    // Built afresh from the boxes at every save: 140 characters.
    Query1LIBERA->setString(rights::liberaDosQuadros(quadros()));
    Query1MASTER->setString(CheckBox99->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    if (novo || Query1ALIAS_REMOTO->asString().isEmpty()) Query1ALIAS_REMOTO->setString(kAliasPadrao);
    gravacaoConfirmada_ = true;
}

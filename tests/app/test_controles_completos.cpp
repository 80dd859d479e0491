// The controls windows keep hidden and line 3 of CONFIG.INI shows: with
// "MENUS=COMPLETO" each window reached from the main window shows them, and
// pressing one opens its window or preview, or refuses for a user without
// its right; without the line the same windows keep them hidden. One table
// drives both.
#include "app/Openers.h"
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSize>
#include <QWidget>

#include <vector>

using kit::test::AppEnv;

namespace {

// What a control does when pressed, as the test sees it: each window it
// opened (by class), "prévia" for a preview, and each message shown, in that
// order. `kSoMostrado` for a field, box or panel that is only shown (typed
// into, not pressed); `kDesabilitado` for a control shown disabled.
const QString kSoMostrado = QStringLiteral("<mostrado>");
const QString kDesabilitado = QStringLiteral("<desabilitado>");
const QString kPrevia = QStringLiteral("prévia");

struct Controle {
    const char* nome;   // the object name
    // What pressing it does for a master, on the window as it opens.
    QStringList mestre;
    // What it does for a user with the window's right and none of the
    // control's; empty: the same as for the master.
    QStringList semDireito = {};
};

struct Janela {
    const char* classe;
    // The main window's opener (its menu entry or button).
    const char* abridor;
    // For a window opened from another one: the class the opener opens and
    // its control that opens this one; empty when the opener opens it.
    const char* pai = "";
    const char* viaControle = "";
    // Whether a user without the master's rights can open it at all.
    bool soMestre = false;
    std::vector<Controle> controles;
};

// The windows and the controls they keep hidden unless the workstation
// shows every control, each with what pressing it does.
const std::vector<Janela>& tabela()
{
    static const std::vector<Janela> t{
        {"TF_Vendas",
         "SpeedButton1Click",
         "",
         "",
         false,
         {{"CopiarAmbiente1", {"Este orçamento não esta em edição"}},
          {"ExcluirAmbiente1", {"O orçamento não esta em edição..."}},
          {"Alterarpara000todososmateriais1", {"Este item não esta em modo de edição."}},
          {"Alterarpara000SomenteoMaterialSelecionado1", {"Este item não esta em modo de edição."}},
          {"Alterarpara000osacrscimos1", {"Este item não esta em modo de edição."}},
          {"SubstituirMaterial1", {"O arquivo não esta em edição"}},
          {"ImpressodoResumoSimples1", {"Não possui orçamento ou pedido para impressão do resumo..."}},
          {"PlanilhaparaMedio1", {kPrevia}},
          // Opens the billing panel inside the window.
          {"GerarEndereodeCobrana1", {}},
          {"ImpressodeRomaneiosemordemdeproduo1", {"Não se trada de pedido, romaneio cancelado"}},
          {"LabelModelos", {kSoMostrado}},
          {"CheckBox13", {kSoMostrado}},
          {"LabelOcultar", {kSoMostrado}},
          {"CheckBox9", {kSoMostrado}}}},
        {"TF_Vendasd",
         "GerarNotaFiscalContribuinte1Click",
         "",
         "",
         false,
         {{"ImpressodoResumo1", {"Não possui orçamento ou pedido para impressão do resumo..."}},
          {"ImpressodoResumoSimples1", {"Não possui orçamento ou pedido para impressão do resumo..."}},
          {"ImpressodeRomaneiosemordemdeproduo1", {"Não se trada de pedido, romaneio cancelado"}},
          {"GerarEndereodeCobrana1", {}},
          {"Normasparaentregadomaterial1", {kPrevia}},
          {"SituaoFinanceira1", {"TF_Sitfind"}},
          {"CadastrodeClientes1", {"TF_Clientes"}},
          {"EfetuarDescontoAcrscimo1", {"Este orçamento não esta em edição"}, {"Opção não autorizada..."}},
          {"CheckBox13", {kSoMostrado}},
          {"RadioButton3", {kSoMostrado}},
          {"RadioButton4", {kSoMostrado}},
          {"Button1", {kSoMostrado}},
          {"RealEdit23", {kSoMostrado}},
          {"cmdExcluir", {kSoMostrado}}}},
        // From here on each control is checked as shown; what pressing it does
        // is checked by each window's own tests.
        // Controls shown only under conditions of their own (orders listed by
        // a master, a row chosen: "Alterar Pedido", "Informar Descarte.",
        // "&Desenho") are pressed there too.
        {"TF_Consped",
         "SpeedButton1Click",
         "TF_Vendas",
         "BitBtn5",
         false,
         {{"Imprimir1", {kSoMostrado}},
          {"InformarnOrigem1", {kSoMostrado}},
          {"Acompanhamento1", {kSoMostrado}}}},
        {"TF_Conspedd",
         "GerarNotaFiscalContribuinte1Click",
         "TF_Vendasd",
         "BitBtn5",
         false,
         {{"InformarnOrigem1", {kSoMostrado}},
          {"Acompanhamento1", {kSoMostrado}},
          {"SpeedButton1", {kSoMostrado}},
          {"BitBtn2", {kSoMostrado}},
          {"BitBtn3", {kSoMostrado}}}},
        {"TF_Recebimento",
         "Recebimento1Click",
         "",
         "",
         false,
         {{"SpeedButton1", {kSoMostrado}},
          {"BitBtn7", {kSoMostrado}},
          {"BitBtn8", {kSoMostrado}},
          {"BitBtn9", {kSoMostrado}},
          {"BitBtn10", {kSoMostrado}},
          {"ImprimirBoleto1", {kSoMostrado}},
          {"ImprimirDuplicata1", {kSoMostrado}}}},
        {"TF_Parametro", "ParametrosdoSistema1Click", "", "", true, {{"BitBtn1", {kSoMostrado}}}},
        {"TF_Agenda_IN",
         "AgendaInterna1Click",
         "",
         "",
         false,
         {{"BitBtn2", {kSoMostrado}}, {"BitBtn3", {kSoMostrado}}, {"RadioButton1", {kSoMostrado}}, {"RadioButton2", {kSoMostrado}}}},
        {"TF_Clientes",
         "SpeedButton3Click",
         "",
         "",
         false,
         {{"Label4", {kSoMostrado}}, {"Edit1", {kSoMostrado}}, {"SpeedButton1", {kSoMostrado}}}},
        {"TF_Entradad",
         "PedidodeComprasChapas1Click",
         "",
         "",
         false,
         {{"BitBtn13", {kSoMostrado}},
          {"CheckBox1", {kSoMostrado}},
          {"ComboBox1", {kSoMostrado}},
          {"RealEdit3", {kSoMostrado}},
          {"RealEdit5", {kSoMostrado}},
          {"RealEdit6", {kSoMostrado}}}},
    };
    return t;
}

// The program started on a CONFIG.INI whose third line is `linha3` (none
// when null), with a master and a user who holds only the rights that open
// the windows of the table.
class Estacao {
public:
    explicit Estacao(const QString& linha3)
    {
        QString config = QStringLiteral("%1\r\nmasterkey\r\n").arg(env.t.path());
        if (!linha3.isNull()) config += linha3 + "\r\n";
        env.writeConfigIni(config);
        env.startDataModule();
        env.addUser("00001", "MESTRE", "MESTRE", "S", QString(202, 'S'));
        // The rights of the windows' openers: slabs out and in, products,
        // clients, receipts, production orders.
        env.addUser("00002", "BALCAO", "BALCAO", "N", kit::test::comS(202, {23, 52, 68, 120, 174, 175}));
        // The production order entry opens the production order window.
        env.t.exec("update PARAM set ENTREGA = '0'");
    }
    TF_Abertura& entra(const QString& senha)
    {
        env.restartMainWindow();
        env.login(senha);
        EXPECT_TRUE(env.main().loggedIn());
        return env.main();
    }
    AppEnv env{AppEnv::Start::Nothing};
};

// The main window's control of an opener row, as a person reaches it:
// among what the main window shows and lets be chosen, or null.
QObject* controleDoAbridor(TF_Abertura& w, const QString& handler)
{
    const openers::Abridor* row = openers::abridor(handler);
    if (!row) return nullptr;
    if (!row->menu.isEmpty()) {
        QList<QAction*> nivel = w.MainMenu1->actions();
        QAction* achada = nullptr;
        for (const QString& passo : row->menu) {
            achada = nullptr;
            for (QAction* a : nivel)
                if (a->isVisible() && a->isEnabled() && a->text() == passo) achada = a;
            if (!achada) return nullptr;
            if (achada->menu()) {
                if (!achada->menu()->isEnabled()) return nullptr;
                nivel = achada->menu()->actions();
            }
        }
        return achada && !achada->menu() ? achada : nullptr;
    }
    auto* b = w.findChild<QPushButton*>(row->controle());
    return b && !b->isHidden() && b->isEnabled() ? b : nullptr;
}

void pressiona(QObject* c)
{
    if (auto* b = qobject_cast<QAbstractButton*>(c)) b->click();
    else if (auto* a = qobject_cast<QAction*>(c)) a->trigger();
}

bool mostrado(QObject* c, QWidget* janela)
{
    if (auto* a = qobject_cast<QAction*>(c)) return a->isVisible();
    if (auto* w = qobject_cast<QWidget*>(c)) return w->isVisibleTo(janela);
    return false;
}

bool habilitado(QObject* c)
{
    if (auto* a = qobject_cast<QAction*>(c)) return a->isEnabled();
    return static_cast<QWidget*>(c)->isEnabled();
}

// The window's control by its object name: a child widget, or an action of
// the window or of one of its menus.
QObject* controle(QWidget* janela, const char* nome)
{
    if (auto* a = janela->findChild<QAction*>(QString::fromLatin1(nome))) return a;
    return janela->findChild<QWidget*>(QString::fromLatin1(nome));
}

// Runs `dentro` inside window `j` opened as a person opens it: through the
// main window's opener (and the parent window's control), or, when `direto`,
// through the opener's row itself (for windows whose menu entry the usual
// menus do not show).
void abre(Estacao& e, const Janela& j, bool direto, const std::function<void(kit::ui::Form&)>& dentro)
{
    TF_Abertura& w = e.env.main();
    const QString classe = QString::fromLatin1(j.classe);
    if (QString::fromLatin1(j.pai).isEmpty()) {
        e.env.seams.modals.once(classe, [&](kit::ui::Form& f) {
            dentro(f);
            return kit::ui::mrCancel;
        });
    } else {
        e.env.seams.modals.once(QString::fromLatin1(j.pai), [&](kit::ui::Form& pai) {
            QObject* via = controle(&pai, j.viaControle);
            if (!via) {
                ADD_FAILURE() << "no control " << j.viaControle;
                return kit::ui::mrCancel;
            }
            e.env.seams.modals.once(classe, [&](kit::ui::Form& f) {
                dentro(f);
                return kit::ui::mrCancel;
            });
            pressiona(via);
            return kit::ui::mrCancel;
        });
    }
    const qsizetype antes = e.env.seams.modals.opened().size();
    if (direto) {
        w.executaAbridor(QString::fromLatin1(j.abridor));
    } else {
        QObject* c = controleDoAbridor(w, QString::fromLatin1(j.abridor));
        ASSERT_NE(c, nullptr) << "the main window does not show " << j.abridor;
        pressiona(c);
    }
    ASSERT_TRUE(e.env.seams.modals.opened().mid(antes).contains(classe)) << j.classe << " did not open";
}

// Every window a control of the tables may open closes at once.
void fechaAbertas(Estacao& e)
{
    for (const Janela& j : tabela())
        for (const Controle& c : j.controles)
            for (const QStringList* r : {&c.mestre, &c.semDireito})
                for (const QString& s : *r)
                    if (s.startsWith("TF_"))
                        e.env.seams.modals.always(s, [](kit::ui::Form&) { return kit::ui::mrCancel; });
}

}  // namespace

TEST(ControlesCompletos, WithEveryControlEachWindowShowsItsHiddenControlsAndEachOpensOrRefuses)
{
    Estacao e("MENUS=COMPLETO");
    kit::report::TestPreviewHost previas;
    fechaAbertas(e);
    struct Usuario {
        const char* senha;
        bool master;
    };
    for (const Usuario u : {Usuario{"MESTRE", true}, Usuario{"BALCAO", false}}) {
        SCOPED_TRACE(u.senha);
        e.entra(u.senha);
        EXPECT_TRUE(data::sessao().controlesCompletos);
        for (const Janela& j : tabela()) {
            if (j.soMestre && !u.master) continue;
            SCOPED_TRACE(j.classe);
            e.env.seams.prompts.clearShown();
            abre(e, j, false, [&](kit::ui::Form& f) {
                for (const Controle& c : j.controles) {
                    SCOPED_TRACE(c.nome);
                    QObject* o = controle(&f, c.nome);
                    ASSERT_NE(o, nullptr) << "no control";
                    EXPECT_TRUE(mostrado(o, &f));
                    const QStringList esperado = u.master || c.semDireito.isEmpty() ? c.mestre : c.semDireito;
                    if (esperado == QStringList{kSoMostrado}) continue;
                    QStringList visto;
                    if (!habilitado(o)) {
                        visto << kDesabilitado;
                    } else {
                        const qsizetype abertas = e.env.seams.modals.opened().size();
                        const int mostradas = previas.count();
                        e.env.seams.prompts.clearShown();
                        pressiona(o);
                        visto << e.env.seams.modals.opened().mid(abertas);
                        if (previas.count() > mostradas) visto << kPrevia;
                        visto << e.env.seams.prompts.texts();
                    }
                    EXPECT_EQ(visto, esperado);
                    // Each control acts on the window as it opened.
                    e.env.seams.prompts.clearShown();
                }
            });
        }
    }
}

TEST(ControlesCompletos, WithoutLineThreeTheSameWindowsKeepThoseControlsHidden)
{
    for (const QString& linha3 : {QString(), QStringLiteral("")}) {
        SCOPED_TRACE(linha3.isNull() ? "absent" : "empty");
        Estacao e(linha3);
        e.entra("MESTRE");
        EXPECT_FALSE(data::sessao().controlesCompletos);
        for (const Janela& j : tabela()) {
            SCOPED_TRACE(j.classe);
            e.env.seams.prompts.clearShown();
            abre(e, j, true, [&](kit::ui::Form& f) {
                for (const Controle& c : j.controles) {
                    SCOPED_TRACE(c.nome);
                    // The slab window does not even build its money panels.
                    if (QObject* o = controle(&f, c.nome)) {
                        EXPECT_FALSE(mostrado(o, &f));
                    }
                }
            });
        }
    }
}

// With every control shown, each window of the table still fits the screens
// the depot uses: nothing cut short, and every listed control inside the
// window.
TEST(ControlesCompletos, WithEveryControlEachWindowFitsTheDepotsScreens)
{
    Estacao e("MENUS=COMPLETO");
    e.entra("MESTRE");
    for (const Janela& j : tabela()) {
        SCOPED_TRACE(j.classe);
        abre(e, j, false, [&](kit::ui::Form& f) {
            // Shown at a size the test screen holds, then given each
            // screen's size as the window manager gives a maximised window.
            f.resize(640, 480);
            f.show();
            QApplication::processEvents();
            for (const QSize tela : {QSize(1024, 768), QSize(1366, 768)}) {
                SCOPED_TRACE(tela.width());
                const QSize minimo = f.minimumSizeHint().expandedTo(f.minimumSize());
                EXPECT_LE(minimo.width(), tela.width());
                EXPECT_LE(minimo.height(), tela.height());
                f.resize(tela.boundedTo(f.maximumSize()));
                QApplication::processEvents();
                for (const Controle& c : j.controles) {
                    auto* w = qobject_cast<QWidget*>(controle(&f, c.nome));
                    if (!w) continue;   // a pop-up entry
                    const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
                    EXPECT_TRUE(f.rect().contains(r)) << c.nome;
                    EXPECT_FALSE(r.isEmpty()) << c.nome;
                }
                EXPECT_EQ(kit::ui::test::cortados(&f), QStringList());
            }
            f.hide();
        });
    }
}

// Every window the program opens, opened as the program opens it: shown
// modally over the main window with its own event loop, over the demo data
// and a few documents, the workstation showing every menu. Each one starts
// on its first field (not on "Cancelar", "Sair" or the e-mail button), shows
// its captions, boxes, grid columns and title whole, and titles no grid
// column with a bare column name. The searches are opened from the windows
// that open them and a record is chosen in each, so that the boxes it fills
// show it whole too. And each one fits the depot's laptop screen.
#include "app/Openers.h"
#include "app/U_Abertura.h"
#include "data/Janelas.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Seams.h"
#include "orders/U_Pespro.h"
#include "registries/U_Pescliven.h"
#include "sales/NaTelaDaVenda.h"
#include "sales/U_Vendas.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using kit::test::AppEnv;
namespace ui = kit::ui::test;
namespace linhas = kit::test::linhas;

namespace {

const QDate kHoje(2024, 3, 18);

QString descreve(QWidget* w)
{
    if (!w) return QStringLiteral("nada");
    QString texto;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) texto = " \"" + b->text() + "\"";
    return w->objectName() + " (" + w->metaObject()->className() + ")" + texto;
}

// The program's own modal host, with a look at each window once it is the
// active one: `olha` runs, then what the test left for that class (once),
// and the window closes by its close box if it is still open.
class NaTelaDoPrograma : public kit::ui::ModalHost {
public:
    NaTelaDoPrograma() : antes_(kit::ui::setModalHost(this)) {}
    ~NaTelaDoPrograma() override { kit::ui::setModalHost(antes_); }

    std::function<void(kit::ui::Form&)> olha;
    std::map<QString, std::function<void(kit::ui::Form&)>> depois;
    QStringList abertas;

    int exec(kit::ui::Form& form) override
    {
        const QString classe = QString::fromLatin1(form.metaObject()->className());
        abertas << classe;
        form.beginModal(true);
        QTimer::singleShot(0, &form, [this, &form, classe] {
            for (int i = 0; i < 100 && QApplication::activeWindow() != &form; ++i) QCoreApplication::processEvents();
            if (olha) olha(form);
            if (auto it = depois.find(classe); it != depois.end()) {
                const auto acao = it->second;
                depois.erase(it);
                acao(form);
            }
            if (!form.modalEnded()) form.close();
        });
        form.QDialog::exec();
        if (!form.modalEnded()) form.endModal(kit::ui::mrCancel);
        return form.modalResult();
    }

private:
    kit::ui::ModalHost* antes_;
};

// A control a person types into or chooses in: an entry box, a list, a tick,
// an option, a grid with rows, or the tool bar of a registry window (where
// a registry starts).
bool campo(QWidget* w)
{
    if (!w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus) return false;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* g = qobject_cast<QAbstractItemView*>(w)) return g->model() && g->model()->rowCount() > 0;
    return qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QCheckBox*>(w) ||
           qobject_cast<QRadioButton*>(w) || w->objectName() == QLatin1String("ToolBar1");
}

// Windows that start on purpose on a control other than a field.
const std::map<QString, QString> kFocoDeProposito{
    {"TF_Agenda_IN", "BitBtn1"},     // "Incluir": the recipient's field opens with it
    {"TF_Cheques", "bt_inclui"},     // the tool bar, "&Incluir" first
    {"TF_Estoque", "DBNavigator1"},  // the navigator over the products
};

// Where a window starts before its fields: its lists only show, or its
// fields wait for its first action.
const std::map<QString, QString> kPrimeiraAcao{
    {"TF_Corconta", "BitBtn1"},  // "&Processar": its lists only show the accounts
    {"TF_Impetio", "BitBtn1"},   // "Pesquisa de Produtos": the product fills the label's text
    {"TF_Vendas", "BitBtn1"},    // "&Novo": the header's fields open with it
    {"TF_Vendasd", "DBGrid1"},   // the item list: the document's fields open with "&Novo"
};

// What is wrong with where the focus starts, or nothing.
QString focoErrado(kit::ui::Form& f, QWidget* foco)
{
    if (!foco || foco->window() != &f) return QStringLiteral("nothing has the focus");
    const QString classe = QString::fromLatin1(f.metaObject()->className());
    for (const auto* excecoes : {&kFocoDeProposito, &kPrimeiraAcao})
        if (auto it = excecoes->find(classe); it != excecoes->end())
            return foco->objectName() == it->second ? QString() : "on " + descreve(foco) + ", not " + it->second;
    for (QWidget* w = foco; w && w != &f; w = w->parentWidget())
        if (campo(w)) return {};
    QWidget* primeiro = nullptr;
    for (QWidget* w = f.nextInFocusChain(); w && w != &f && !primeiro; w = w->nextInFocusChain())
        if (campo(w)) primeiro = w;
    if (primeiro) return "on " + descreve(foco) + ", not on the field " + descreve(primeiro);
    // Nothing to type in yet: the first action, but never one that leaves,
    // or an empty list.
    if (qobject_cast<QAbstractScrollArea*>(foco) && !qobject_cast<QAbstractItemView*>(foco) &&
        !qobject_cast<QPlainTextEdit*>(foco) && !qobject_cast<QTextEdit*>(foco))
        return "on " + descreve(foco);
    static const QStringList saidas{"Sair", "Cancelar", "Cancela", "Fechar", "Retorna", "@"};
    if (auto* b = qobject_cast<QAbstractButton*>(foco)) {
        QString texto = b->text();
        texto.remove(QLatin1Char('&'));
        if (saidas.contains(texto)) return "on " + descreve(foco);
    }
    return {};
}

// What a look at the windows found, one line each.
struct Achados {
    QStringList foco, cortados, titulos, crus, erros;
};

void examina(kit::ui::Form& f, Achados& a)
{
    const QString classe = QString::fromLatin1(f.metaObject()->className());
    if (const QString erro = focoErrado(f, QApplication::focusWidget()); !erro.isEmpty()) a.foco << classe + ": " + erro;
    for (const QString& c : ui::cortados(&f)) a.cortados << classe + " " + c;
    if (!ui::tituloInteiro(&f)) a.titulos << classe + " " + QString::number(f.width()) + ": " + f.windowTitle();
    for (const QString& c : ui::titulosCrus(&f)) a.crus << classe + " " + c;
}

// What keeps the window from fitting a screen whose room for a window is
// `tela`, one line each, or nothing. A window that opens maximised takes
// the whole room; any other the size it opened at, or what its content
// needs at least, kept inside the room as the window keeps itself, and
// what its content needs at least must lie inside the room. At that size
// no scroll area of the window has anything to scroll to (the one a window
// moves its content into where the screen is too small included) and no
// text is cut. The test screen may be smaller than `tela`: what the window
// did about that is undone by giving it the size it would have.
QStringList foraDaTela(kit::ui::Form& f, const QSize& tela)
{
    QStringList r;
    auto medida = [](QSize s) { return QString::number(s.width()) + "x" + QString::number(s.height()); };
    QSize janela = tela;
    if (!(f.windowState() & Qt::WindowMaximized)) {
        QWidget* conteudo = f.findChild<QWidget*>(QStringLiteral("_conteudoDaJanela"));
        if (!conteudo) conteudo = &f;
        const QSize minimo = conteudo->minimumSizeHint().expandedTo(conteudo->minimumSize());
        if (minimo.width() > tela.width() || minimo.height() > tela.height())
            r << "precisa de " + medida(minimo) + " ao menos";
        janela = f.size().expandedTo(minimo).boundedTo(tela);
    }
    f.resize(janela);
    QApplication::processEvents();
    if (f.size() != janela) r << "não toma " + medida(janela) + ", fica com " + medida(f.size());
    for (QScrollArea* s : f.findChildren<QScrollArea*>()) {
        if (!s->isVisibleTo(&f)) continue;
        const int lado = s->horizontalScrollBar()->maximum(), abaixo = s->verticalScrollBar()->maximum();
        if (lado > 0 || abaixo > 0)
            r << s->objectName() + " rola " + QString::number(lado) + " para o lado e " + QString::number(abaixo) +
                     " para baixo a " + medida(f.size());
    }
    r << ui::cortados(&f);
    return r;
}

// Types into the control that has the focus, as the keyboard does.
void digita(const QString& texto)
{
    for (const QChar c : texto) {
        QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
        QCoreApplication::processEvents();
    }
}

// Chooses a record in a search: `texto` typed into its search field and
// Enter pressed; a search still open takes its first row with a double click.
void escolhe(kit::ui::Form& busca, const QString& texto)
{
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        digita(texto);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    if (busca.modalEnded()) return;
    for (kit::ui::DBGrid* g : busca.findChildren<kit::ui::DBGrid*>()) {
        if (!g->isVisible() || g->rowCount() == 0) continue;
        const QRect r = g->visualRect(g->model()->index(0, 0));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        return;
    }
}

// The dialogs the windows open by a button of their own, and what is typed
// in each to find a record.
struct Aninhada {
    const char* dono;
    const char* controle;
    const char* classe;
    const char* texto;
    // Whether the boxes the record fills in the window are looked at too
    // (the slab window's own layout is not looked at here).
    bool caixasDoDono = true;
};
const Aninhada kAninhadas[] = {
    {"TF_Ambientes", "bt_pesquisa", "TF_Pesqamb", "show"},
    {"TF_Arquiteto", "bt_pesquisa", "TF_Pesqarq", "ana"},
    {"TF_Clientes", "bt_pesquisa", "TF_Pesqcli", "horizonte"},
    {"TF_Clientes", "SpeedButton1", "TF_Pesqfun", "carlos"},
    {"TF_Comprodu", "bt_pesquisa", "TF_Pesqcompro", "a"},
    {"TF_Contatos", "bt_pesquisa", "TF_Pesqconta", "a"},
    {"TF_Fornecedores", "BitBtn1", "TF_Pesqfor", "granitos"},
    {"TF_Funcionarios", "bt_pesquisa", "TF_Pesqfun", "joao"},
    {"TF_Grupos", "bt_pesquisa", "TF_Pesqgru", "granito"},
    {"TF_Marcas", "bt_pesquisa", "TF_Pesqmarc", "a"},
    {"TF_Pedreiro", "bt_pesquisa", "TF_Pesqped", "a"},
    {"TF_Produto", "bt_pesquisa", "TF_Pesqpro", "meia esquadria"},
    {"TF_Servico", "bt_pesquisa", "TF_Pesqserv", "acabamento"},
    {"TF_Terceiros", "bt_pesquisa", "TF_Pesqterc", "pedro"},
    {"TF_Pgarqui", "SpeedButton1", "TF_Pesqarqui", "a"},
    {"TF_Pgvende", "SpeedButton1", "TF_Pesqfun1", "carlos"},
    {"TF_Cadcheq", "SpeedButton1", "TF_Pesqclich", "horizonte"},
    {"TF_Medicao", "BitBtn9", "TF_Pesqclim", "horizonte"},
    {"TF_Medicao", "BitBtn8", "TF_Pesqmed", "horizonte"},
    {"TF_Medicao", "SpeedButton1", "TF_Perfil", "meia"},
    {"TF_Recibos", "SpeedButton1", "TF_Pesqclir", "horizonte"},
    {"TF_Recibos", "BitBtn5", "TF_Pesqrec", "horizonte"},
    {"TF_Lanrec", "SpeedButton1", "TF_Pesqclira", "horizonte"},
    {"TF_Recebimento", "SpeedButton1", "TF_Pesclirec", "horizonte"},
    {"TF_ContasP", "sb_Plano", "TF_Pesplan", "compra"},
    {"TF_ContasP", "sb_Fornecedor", "TF_Pespag", "granitos"},
    {"TF_Entradad", "SpeedButton1", "TF_Pesqforc", "granitos"},
    {"TF_Entradad", "BitBtn8", "TF_Pesqentrad", ""},
    {"TF_Impetio", "BitBtn1", "TF_Pesqproe", "granito"},
    {"TF_Relcolo", "SpeedButton1", "TF_Pescolo", "pedro"},
    {"TF_Boletim", "BitBtn7", "TF_Consbol", ""},
    {"TF_Vendas", "SpeedButton6", "TF_Pestroca", "meia esquadria"},
    {"TF_Vendas", "SpeedButton7", "TF_Pescliven1", "horizonte"},
    {"TF_Vendasd", "SpeedButton1", "TF_Pesclivend", "horizonte", false},
    {"TF_Vendasd", "BitBtn17", "TF_Pesclivenf", "horizonte", false},
};

class JanelasLegiveis : public ::testing::Test {
protected:
    JanelasLegiveis()
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(8, 30)));
        env.writeConfigIni(env.t.path() + "\r\nmasterkey\r\nMENUS=COMPLETO\r\n");
        kit::test::carregaDemo(env.t);
        documentos();
        env.startDataModule();
        env.startMainWindow();
        env.login("ADMIN");
    }

    // A sale of the client with the longest name, with what follows it: its
    // delivery, receivables, a cheque, a measurement and a bill.
    void documentos()
    {
        const QString cliente = "CONSTRUTORA HORIZONTE LTDA";
        linhas::documentoDeProdutos(1001, "2", "2", cliente).com("DATA", kHoje).com("VENDEDOR", "CARLOS").com("VALOR", 12345.67)
            .grava(env.t);
        linhas::itemDeDocumento(1, 1001, "4", "ACABAMENTO MEIA ESQUADRIA", 3).com("ID", QVariant()).com("DATA", kHoje)
            .grava(env.t);
        linhas::ordemDeEntrega(1, 1001, 1, "2", cliente, kHoje).grava(env.t);
        linhas::itemDeEntrega(1, 1, "4", "ACABAMENTO MEIA ESQUADRIA", 3, 180).grava(env.t);
        linhas::contaAReceber(1, 1001, 1, kHoje, 12345.67).com("CLIENTE", cliente).com("C_CLIENTE", 2).grava(env.t);
        linhas::cheque(1, 2, kHoje, 12345.67).com("EMITENTE", cliente).com("N_BANCO", "CAIXA ECONOMICA FEDERAL").grava(env.t);
        linhas::ordemDeMedicao(1, cliente, kHoje).grava(env.t);
        linhas::contaAPagar(1, "1", "GRANITOS DO ESPIRITO SANTO LTDA", kHoje, 23456.78).grava(env.t);
    }

    // Opens every window the registry opens, and every dialog of the table
    // from its window with a record chosen in it, and looks at each.
    Achados percorre()
    {
        Achados a;
        NaTelaDoPrograma tela;
        tela.olha = [&](kit::ui::Form& f) {
            examina(f, a);
            for (const auto& s : env.seams.prompts.shown())
                if (s.kind == ui::TestPrompts::Kind::ErrorBox || s.kind == ui::TestPrompts::Kind::Error)
                    a.erros << QString::fromLatin1(f.metaObject()->className()) + ": " + s.text;
            env.seams.prompts.clearShown();
        };
        for (const QString& classe : data::janelasRegistradas()) kit::test::abreComoOMenu(classe, &env.main());
        for (const Aninhada& n : kAninhadas) {
            SCOPED_TRACE(n.classe);
            tela.depois[n.dono] = [&](kit::ui::Form& dono) {
                tela.depois[n.classe] = [&](kit::ui::Form& busca) { escolhe(busca, QString::fromLatin1(n.texto)); };
                QObject* controle = dono.findChild<QObject*>(n.controle);
                // A button the window enables only in some state opens the
                // same dialog: the test goes straight to it.
                if (auto* b = qobject_cast<QAbstractButton*>(controle)) {
                    b->setEnabled(true);
                    b->click();
                } else {
                    ADD_FAILURE() << n.dono << " has no " << n.controle;
                }
                // The boxes the chosen record filled.
                if (n.caixasDoDono)
                    for (const QString& c : ui::cortados(&dono)) a.cortados << QString(n.dono) + " (" + n.classe + ") " + c;
            };
            kit::test::abreComoOMenu(n.dono, &env.main());
            EXPECT_TRUE(tela.abertas.contains(n.classe));
            tela.depois.clear();
        }
        for (const QString& classe : data::janelasRegistradas()) EXPECT_TRUE(tela.abertas.contains(classe)) << classe.toStdString();
        return a;
    }

    AppEnv env{AppEnv::Start::Nothing};
};

}  // namespace

TEST_F(JanelasLegiveis, EveryWindowStartsOnItsFirstFieldShowsItsTextsWholeAndTitlesItsColumnsInWords)
{
    const Achados a = percorre();
    EXPECT_TRUE(a.foco.isEmpty()) << a.foco.join("\n").toStdString();
    EXPECT_TRUE(a.cortados.isEmpty()) << a.cortados.join("\n").toStdString();
    EXPECT_TRUE(a.titulos.isEmpty()) << a.titulos.join("\n").toStdString();
    EXPECT_TRUE(a.crus.isEmpty()) << a.crus.join("\n").toStdString();
    EXPECT_TRUE(a.erros.isEmpty()) << a.erros.join("\n").toStdString();
}

// Every window the menus open fits the depot's laptop screen, 1366x768 less
// the title bar, borders and desktop panel: maximised, or at a size inside
// it, with all of its content in view and nothing cut.
TEST_F(JanelasLegiveis, EveryWindowTheMenusOpenFitsTheLaptopScreenWithNothingScrolledOffOrCut)
{
    const QSize tela = QSize(1366, 768) - kit::test::kMolduraEPainel;
    QStringList fora;
    NaTelaDoPrograma programa;
    programa.olha = [&](kit::ui::Form& f) {
        const QString classe = QString::fromLatin1(f.metaObject()->className());
        for (const QString& m : foraDaTela(f, tela)) fora << classe + ": " + m;
        env.seams.prompts.clearShown();
    };
    for (const QString& classe : data::janelasRegistradas()) kit::test::abreComoOMenu(classe, &env.main());
    for (const QString& classe : data::janelasRegistradas())
        EXPECT_TRUE(programa.abertas.contains(classe)) << classe.toStdString();
    EXPECT_TRUE(fora.isEmpty()) << fora.join("\n").toStdString();
}

// The quote window's item box holds the longest service's description, and
// the client's name box the longest client's name.
TEST_F(JanelasLegiveis, TheQuoteWindowShowsTheClientAndTheItemWhole)
{
    env.seams.modals.once<TF_Vendas>([&](TF_Vendas& v) {
        ui::NaTela tela(&v);
        env.seams.modals.once<TF_Pescliven>([&](TF_Pescliven& p) {
            ui::NaTela busca(&p);
            busca.digita("horizonte\r");
            return kit::ui::mrOk;
        });
        QTest::mouseClick(v.BitBtn1, Qt::LeftButton);   // "&Novo"
        EXPECT_EQ(v.Edit2->text(), "CONSTRUTORA HORIZONTE LTDA");
        if (v.Panel12->isVisible()) QTest::mouseClick(v.BitBtn17, Qt::LeftButton);   // the work site: "Fechar"
        tela.digita("carlos\r");   // the seller
        env.seams.modals.once<TF_Pespro>([&](TF_Pespro& s) {
            ui::NaTela busca(&s);
            busca.digita("\rmeia esquadria");
            const QRect r = s.DBGrid1->visualRect(s.DBGrid1->model()->index(0, 1));
            QTest::mouseDClick(s.DBGrid1->viewport(), Qt::LeftButton, {}, r.center());
            return kit::ui::mrOk;
        });
        QTest::mouseClick(v.cmdNovo, Qt::LeftButton);   // "Inc&luir"
        EXPECT_EQ(v.Edit3->text(), "ACABAMENTO MEIA ESQUADRIA");
        EXPECT_EQ(ui::cortados(&v), QStringList());
        return kit::ui::mrCancel;
    });
    QTest::mouseClick(env.main().SpeedButton1, Qt::LeftButton);   // "&Vendas Produtos"
}

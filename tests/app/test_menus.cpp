// The menus a workstation shows: line 3 of CONFIG.INI, the entries each
// choice makes reachable through the shown menus and buttons, what they open
// for a user with and without the rights, and the main window laid out on
// the screens the depot uses.
#include "app/Openers.h"
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

using kit::test::AppEnv;

namespace {

const QString kPrimeirasLinhas = QStringLiteral("%1\r\nmasterkey\r\n");

// The program's data module started on a CONFIG.INI whose third line is
// `linha3` (none when null); `entra` starts the main window on it and logs
// a user in.
class Estacao {
public:
    explicit Estacao(const QString& linha3 = QString())
    {
        QString config = kPrimeirasLinhas.arg(env.t.path());
        if (!linha3.isNull()) config += linha3 + "\r\n";
        env.writeConfigIni(config);
        env.startDataModule();
    }
    TF_Abertura& entra(const QString& senha)
    {
        env.restartMainWindow();
        env.login(senha);
        EXPECT_TRUE(w().loggedIn());
        return w();
    }
    AppEnv env{AppEnv::Start::Nothing};
    TF_Abertura& w() { return env.main(); }
};

// The entries a person reaches from the menu bar: each shown entry of each
// shown menu, as "Menu > Sub-menu > Entry", in menu order. With
// `habilitados`, only through menus and entries that can be chosen.
void junta(QMenu* menu, const QString& caminho, bool habilitados, QMap<QString, QAction*>& achadas, QStringList& ordem)
{
    for (QAction* a : menu->actions()) {
        if (!a->isVisible() || a->isSeparator() || (habilitados && !a->isEnabled())) continue;
        const QString aqui = caminho.isEmpty() ? a->text() : caminho + " > " + a->text();
        if (a->menu()) {
            if (!habilitados || a->menu()->isEnabled()) junta(a->menu(), aqui, habilitados, achadas, ordem);
        } else {
            achadas.insert(aqui, a);
            ordem << aqui;
        }
    }
}

QMap<QString, QAction*> entradasMostradas(TF_Abertura& w, bool habilitados = false, QStringList* ordem = nullptr)
{
    QMap<QString, QAction*> achadas;
    QStringList o;
    for (QAction* a : w.MainMenu1->actions()) {
        if (!a->isVisible() || (habilitados && !a->isEnabled())) continue;
        if (!a->menu()) {
            achadas.insert(a->text(), a);
            o << a->text();
        } else if (!habilitados || a->menu()->isEnabled()) {
            junta(a->menu(), a->text(), habilitados, achadas, o);
        }
    }
    if (ordem) *ordem = o;
    return achadas;
}

QStringList menusDaBarra(TF_Abertura& w)
{
    QStringList r;
    for (QAction* a : w.MainMenu1->actions())
        if (a->isVisible()) r << a->text();
    return r;
}

// The tool buttons shown, by name, in their order on the window.
QStringList botoesMostrados(TF_Abertura& w)
{
    QStringList r;
    for (QPushButton* b : {w.SpeedButton1, w.SpeedButton2, w.SpeedButton3, w.SpeedButton5, w.SpeedButton8, w.SpeedButton6,
                           w.SpeedButton9, w.SpeedButton4, w.BitBtn1, w.SpeedButton7})
        if (!b->isHidden()) r << b->text();
    return r;
}

QStringList popupMostrado(TF_Abertura& w)
{
    QStringList r;
    for (QAction* a : w.PopupMenu1->actions())
        if (a->isVisible()) r << a->text();
    return r;
}

// The control through which a person chooses the row, found only among
// what the window shows: its menu path, its button, or its pop-up entry.
// Null when it is not shown.
QObject* alcance(TF_Abertura& w, const openers::Abridor& row, const QMap<QString, QAction*>& entradas)
{
    if (!row.menu.isEmpty()) return entradas.value(row.menu.join(" > "));
    if (auto* b = w.findChild<QPushButton*>(row.controle())) return b->isHidden() ? nullptr : b;
    for (QAction* a : w.PopupMenu1->actions())
        if (a->isVisible() && a->objectName() == row.controle()) return a;
    return nullptr;
}

void escolhe(QObject* controle)
{
    if (auto* b = qobject_cast<QPushButton*>(controle)) b->click();
    else static_cast<QAction*>(controle)->trigger();
}

// The window a row opens, as its table gives it.
QString janelaDe(const openers::Abridor& row)
{
    // "Ordem de Produção(Serviço)": the settings choose (ENTREGA "0", as a
    // new database has it, is the production order window).
    if (row.handler == "OrdemdeProduoServio1Click")
        return data::sessao().parametro("ENTREGA") == "0" ? "TF_Ordprod" : "TF_Vendas_rm";
    return row.janela;
}

}  // namespace

TEST(MenusDaEstacao, LineThreeOfConfigIniChoosesTheMenusAndAnyOtherTextIsTold)
{
    struct Caso {
        const char* nome;
        QString linha3;   // null: the file has two lines
        TDM::Menus menus;
        bool aviso;
    };
    const Caso casos[] = {
        {"absent", QString(), TDM::Menus::Padrao, false},
        {"empty", "", TDM::Menus::Padrao, false},
        {"blanks", "   ", TDM::Menus::Padrao, false},
        {"complete", "MENUS=COMPLETO", TDM::Menus::Completo, false},
        {"complete, typed loosely", "  menus = Completo ", TDM::Menus::Completo, false},
        {"unknown value", "MENUS=TODOS", TDM::Menus::Padrao, true},
        {"value alone", "COMPLETO", TDM::Menus::Padrao, true},
        {"key alone", "MENUS=", TDM::Menus::Padrao, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AppEnv env(AppEnv::Start::Nothing);
        QString config = kPrimeirasLinhas.arg(env.t.path());
        // Lines after the third are not read.
        if (!c.linha3.isNull()) config += c.linha3 + "\r\nMENUS=QUALQUER\r\n";
        env.writeConfigIni(config);
        env.startDataModule();
        EXPECT_TRUE(DM->IBDatabase1.connected());
        EXPECT_EQ(DM->menus(), c.menus);
        if (c.aviso) {
            EXPECT_EQ(env.seams.prompts.texts(),
                      QStringList{QString::fromUtf8("A linha 3 do arquivo CONFIG.INI (\"%1\") não é um valor aceito.\n"
                                                    "Valores aceitos na linha 3: MENUS=COMPLETO, para mostrar todos os menus, "
                                                    "ou a linha vazia, para os menus padrão.\n"
                                                    "O sistema abre com os menus padrão.")
                                      .arg(c.linha3.trimmed())});
        } else {
            env.seams.prompts.expectNothingShown();
        }
    }
}

TEST(MenusDaEstacao, WithoutLineThreeOrWithAnUnknownOneExactlyTheUsualEntriesShow)
{
    for (const QString& linha3 : {QString(), QStringLiteral("MENUS=TODOS")}) {
        SCOPED_TRACE(linha3.toStdString());
        Estacao e(linha3);
        e.env.seams.prompts.clearShown();
        e.env.addUser("00001", "MESTRE", "MESTRE", "S", QString(202, 'S'));
        e.entra("MESTRE");
        EXPECT_FALSE(data::sessao().controlesCompletos) << "the windows keep their hidden controls";
        // A message waiting: the indicator's button shows as it always does.
        kit::test::Linha("AGENDA_I").com("CODIGO", 1).com("ORIGEM", "00002").com("DESTINO", "00001").com("MENSAGEM", "Oi").grava(e.env.t);
        e.w().Timer3Timer();

        EXPECT_EQ(menusDaBarra(e.w()), (QStringList{"Rotina Diária", "Relatórios", "Utilitários", "Sair"}));
        QStringList ordem;
        entradasMostradas(e.w(), false, &ordem);
        EXPECT_EQ(ordem, (QStringList{"Rotina Diária > Cadastro de Cavaletes", "Rotina Diária > Transferência/Correção de Cavalete",
                                      "Rotina Diária > Compra/Entrada de Chapas", "Rotina Diária > Saida de Chapas",
                                      "Relatórios > Movimento de Saidas", "Relatórios > Relação de Chapas",
                                      "Utilitários > Parametros do Sistema", "Sair"}));
        EXPECT_EQ(botoesMostrados(e.w()), (QStringList{"&Solicitante", "&Saida de Chapas", "&Sair", "Mensagem", "Mensagem"}));
        EXPECT_EQ(popupMostrado(e.w()), QStringList{"SQL"});
    }
}

TEST(MenusDaEstacao, CompleteMenusReachEveryOpenerWhichOpensItsWindowForTheRightAndRefusesWithoutIt)
{
    Estacao e("MENUS=COMPLETO");
    e.env.addUser("00001", "MESTRE", "MESTRE", "S", QString(202, 'S'));
    e.env.addUser("00002", "NOVATO", "NOVATO", "N", "");
    kit::test::Linha("AGENDA_I").com("CODIGO", 1).com("ORIGEM", "00002").com("DESTINO", "00001").com("MENSAGEM", "Oi").grava(e.env.t);
    kit::test::Linha("AGENDA_I").com("CODIGO", 2).com("ORIGEM", "00001").com("DESTINO", "00002").com("MENSAGEM", "Oi").grava(e.env.t);
    // Every window an entry opens closes at once (its own show has run).
    for (const openers::Abridor& row : openers::tabela())
        if (!row.janela.isEmpty()) e.env.seams.modals.always(row.janela, [](kit::ui::Form&) { return kit::ui::mrCancel; });
    e.env.seams.modals.always("TF_Vendas_rm", [](kit::ui::Form&) { return kit::ui::mrCancel; });

    struct Usuario {
        const char* senha;
        bool master;
    };
    for (const Usuario u : {Usuario{"MESTRE", true}, Usuario{"NOVATO", false}}) {
        SCOPED_TRACE(u.senha);
        TF_Abertura& w = e.entra(u.senha);
        w.Timer3Timer();
        e.env.seams.prompts.clearShown();
        // Logged in, the session still says so: every window shows its
        // hidden controls too.
        EXPECT_TRUE(data::sessao().controlesCompletos);

        EXPECT_EQ(menusDaBarra(w), (QStringList{"Cadastros", "Rotina Diária", "Relatórios", "Financeiro", "Utilitários",
                                                "Manutenção do Sistema", "Cadastro de Usuários", "Sair"}));
        EXPECT_EQ(botoesMostrados(w), (QStringList{"&Vendas Produtos", "&Produtos", "&Clientes", "&Arquitetos", "&Retirada",
                                                   "&Solicitante", "&Saida de Chapas", "&Sair", "Mensagem", "Mensagem"}));
        EXPECT_EQ(popupMostrado(w), (QStringList{"SQL", QString::fromUtf8("Exclusão de Ordem de Produção"), "Controle de Entrega"}));
        // The Part's order within a menu: the usual entries first, and the
        // accounting report last, after its separator (masters only).
        QStringList ordem;
        const QMap<QString, QAction*> mostradas = entradasMostradas(w, false, &ordem);
        EXPECT_EQ(ordem.mid(ordem.indexOf("Rotina Diária > Cadastro de Cavaletes"), 4),
                  (QStringList{"Rotina Diária > Cadastro de Cavaletes", "Rotina Diária > Transferência/Correção de Cavalete",
                               "Rotina Diária > Compra/Entrada de Chapas", "Rotina Diária > Saida de Chapas"}));
        const QList<QAction*> relatorios = w.Relatorios1->actions();
        ASSERT_GE(relatorios.size(), 2);
        EXPECT_EQ(relatorios.last(), w.RelatriodeSaidaContbil1);
        EXPECT_EQ(relatorios[relatorios.size() - 2], w.SeparadorEntradaContabil);
        EXPECT_TRUE(w.SeparadorEntradaContabil->isSeparator());
        EXPECT_EQ(w.RelatriodeSaidaContbil1->isVisible(), u.master);
        EXPECT_EQ(w.SeparadorEntradaContabil->isVisible(), u.master);

        // Only through menus and entries that can be chosen.
        const QMap<QString, QAction*> escolhiveis = entradasMostradas(w, true);
        int janelasAbertas = 0, janelasDaTabela = 0;
        for (const openers::Abridor& row : openers::tabela()) {
            if (!row.janela.isEmpty()) ++janelasDaTabela;
            const QString nome = row.menu.isEmpty() ? row.controle() : row.menu.join(" > ");
            SCOPED_TRACE(nome.toStdString());
            if (!row.abreAlgo()) {
                // Rights-only entries stay as the window declares them.
                EXPECT_EQ(alcance(w, row, mostradas), nullptr);
                continue;
            }
            if (!u.master && row.menu.value(0) == QString::fromUtf8("Cadastro de Usuários")) {
                // Shown, but its menu opens for masters (and the setup code) only.
                EXPECT_NE(alcance(w, row, mostradas), nullptr);
                EXPECT_EQ(alcance(w, row, escolhiveis), nullptr);
                continue;
            }
            if (!u.master && row.controle() == "RelatriodeSaidaContbil1") {
                EXPECT_EQ(alcance(w, row, mostradas), nullptr);
                continue;
            }
            QObject* controle = alcance(w, row, escolhiveis);
            ASSERT_NE(controle, nullptr) << "not reachable";
            if (auto* b = qobject_cast<QPushButton*>(controle)) {
                EXPECT_TRUE(b->isEnabled());
            }

            const bool permitido = rights::atende(row.direito);
            EXPECT_EQ(permitido, u.master || row.direito.teste == rights::Teste::Nenhum);
            const qsizetype abertasAntes = e.env.seams.modals.opened().size();
            const size_t iniciosAntes = e.env.seams.launcher.starts().size();
            escolhe(controle);
            const QStringList abertas = e.env.seams.modals.opened().mid(abertasAntes);
            if (!permitido) {
                EXPECT_TRUE(abertas.isEmpty());
                EXPECT_EQ(e.env.seams.prompts.texts(), QStringList{row.recusa});
            } else if (row.janela.isEmpty()) {
                // "Gerar Backup" starts the backup program.
                EXPECT_EQ(e.env.seams.launcher.starts().size(), iniciosAntes + 1);
            } else {
                EXPECT_EQ(abertas.value(0), janelaDe(row));
                ++janelasAbertas;
                for (const auto& s : e.env.seams.prompts.shown())
                    EXPECT_NE(s.kind, kit::ui::test::TestPrompts::Kind::ErrorBox) << s.text.toStdString();
            }
            e.env.seams.prompts.clearShown();
        }
        // Every row that opens a window opened it for the master.
        if (u.master) {
            EXPECT_EQ(janelasAbertas, janelasDaTabela);
        }
    }
}

TEST(MenusDaEstacao, WithEveryMenuAndButtonTheMainWindowFitsTheDepotsScreens)
{
    Estacao e("MENUS=COMPLETO");
    e.env.addUser("00001", "ADMINISTRADOR DO DEPOSITO", "MESTRE", "S", QString(202, 'S'));
    TF_Abertura& w = e.entra("MESTRE");
    w.Timer1Timer();
    kit::test::Linha("AGENDA_I").com("CODIGO", 1).com("ORIGEM", "00002").com("DESTINO", "00001").com("MENSAGEM", "Oi").grava(e.env.t);
    w.Timer3Timer();

    // Shown at a size the test screen holds, then given each screen's size
    // as the window manager gives a maximised window.
    w.resize(640, 480);
    w.show();
    QApplication::processEvents();
    for (const QSize tela : {QSize(1024, 768), QSize(1366, 768)}) {
        SCOPED_TRACE(tela.width());
        const QSize minimo = w.minimumSizeHint().expandedTo(w.minimumSize());
        EXPECT_LE(minimo.width(), tela.width());
        EXPECT_LE(minimo.height(), tela.height());
        w.setWindowState(Qt::WindowNoState);
        w.resize(tela);
        QApplication::processEvents();
        ASSERT_EQ(w.size(), tela);

        // The menu bar on one line: every menu in it, none put away behind
        // the bar's extension button.
        const QRect barra = w.MainMenu1->rect();
        EXPECT_EQ(w.MainMenu1->width(), tela.width());
        for (QAction* a : w.MainMenu1->actions()) {
            if (!a->isVisible()) continue;
            const QRect r = w.MainMenu1->actionGeometry(a);
            EXPECT_FALSE(r.isEmpty()) << a->text().toStdString();
            EXPECT_TRUE(barra.contains(r)) << a->text().toStdString();
        }
        if (auto* extensao = w.MainMenu1->findChild<QToolButton*>()) {
            EXPECT_FALSE(extensao->isVisible());
        }
        // Every tool button whole, inside the window, none over another.
        QList<QRect> ocupados;
        for (QPushButton* b : w.findChildren<QPushButton*>()) {
            if (!b->isVisible()) continue;
            const QRect r(b->mapTo(&w, QPoint(0, 0)), b->size());
            EXPECT_TRUE(w.rect().contains(r)) << b->text().toStdString();
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            for (const QRect& o : ocupados) EXPECT_FALSE(o.intersects(r)) << b->text().toStdString();
            ocupados << r;
        }
        // The status bar's panels inside it.
        for (QLabel* p : w.statusPanels) {
            const QRect r(p->mapTo(w.StatusBar1, QPoint(0, 0)), p->size());
            EXPECT_TRUE(w.StatusBar1->rect().contains(r)) << p->text().toStdString();
        }
        EXPECT_EQ(kit::ui::test::cortados(&w), QStringList());
    }
    w.hide();
}

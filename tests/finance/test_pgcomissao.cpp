// Commission payments: one table of cases run against the seller's and the
// architect's window, told apart by their design. The payee's credits are
// written by the order save's receivables writer.
#include "data/Commit.h"
#include "finance/contas/Debitos.h"
#include "finance/contas/JanelaComissao.h"
#include "finance/contas/U_Pesqarqui.h"
#include "finance/contas/U_Pesqfun1.h"
#include "finance/contas/U_Pgarqui.h"
#include "finance/contas/U_Pgvende.h"
#include "kit/ui/Controls.h"
#include "sales/Recebiveis.h"
#include "support/AppEnv.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

// What the cases need to know of each window.
struct Janela {
    const char* nome;
    QString abridor;
    int posicao;
    const comissoes::Favorecido* favorecido;
    QString codigo, nome_;   // the payee paid
    QString naoPayee;        // a code no payee of this window has
    QString hist;            // HIST of its cash-book rows
    QString pesquisa;        // the search dialog's class
    QString digitado;        // typed in the search, finding only the payee
};

const Janela kJanelas[] = {
    {"vendedor", "PagamentodeComisso1Click", 80, &comissoes::vendedor(), "12", "ANA", "13",
     "PAGAMENTO DO VENDEDOR  ANA", "TF_Pesqfun1", "an"},
    {"arquiteto", "PagamentodeArquiteto1Click", 81, &comissoes::arquiteto(), "7", "BRUNO", "99",
     "PGTO DO ARQUITETO BRUNO", "TF_Pesqarqui", "bru"},
};

struct Comissoes : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
        insere(linhas::conta("001", "BANCO DO BRASIL")
                   .com("BANCO", "001")
                   .com("SALDO", 1000.0)
                   .com("TITUL", "MARMORARIA SA")
                   .com("RECUR", "PROPRIO"));
        insere(linhas::despesa(1, "5030", "COMISSOES"));
        insere(linhas::funcionario(12, "ANA").com("SETOR", "1"));
        insere(linhas::funcionario(13, "ANDRE").com("SETOR", "2"));   // not a seller
        insere(linhas::arquiteto(7, "BRUNO"));
        insere(linhas::arquiteto(8, "CLARA"));
        // The order save's commission credits: 300 to the seller, 400 to
        // the architect; earlier payments of 50 and 150.
        sales::DadosRecebiveis d;
        d.venda = 1;
        d.codcli = "5";
        d.nomcli = "CONSTRUTORA ALFA";
        d.data = d.hoje = QDate(2024, 3, 1);
        d.tipoVenda = "1";
        d.valor = 5000;
        d.comissaoVendedor = 300;
        d.comissaoArquiteto = 400;
        d.vendedor = {"12", "ANA"};
        d.arquiteto = {"7", "BRUNO"};
        kit::db::Transaction tr(&env.t.db());
        tr.start();
        sales::gravaRecebiveis(tr, d);
        tr.commit();
        insere(linhas::comissao(900, 0, "0", "12", 50));
        insere(linhas::comissaoArquiteto(900, 0, "0", "7", 150));
        env.addUser("00091", "MESTRE", "M1", "S", comS({}));
        env.addUser("00092", "JOAO", "N1", "N", comS({}));
        env.loginWithRights({80, 81});
    }

    static void mostra(JanelaComissao& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }
    static void digitaEnter(const QString& texto)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (!texto.isEmpty()) ui::test::type(w, texto);
        ui::test::pressKey(w, Qt::Key_Return);
    }
    // The payee's code typed and left.
    static void favorecido(JanelaComissao& f, const QString& codigo)
    {
        f.Edit1->setFocus();
        f.Edit1->clear();
        digitaEnter(codigo);
    }
    // A click on "Extra Caixa" and the password typed into the release.
    void liberacao(JanelaComissao& f, const QString& senha)
    {
        ui::test::pressKey(f.CheckBox1, Qt::Key_Space);
        EXPECT_TRUE(f.Panel1->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f.Edit5);
        digitaEnter(senha);
    }

    int linhasDe(const QString& tabela) { return env.t.scalar("SELECT COUNT(*) FROM " + tabela).toInt(); }
    double saldoConta() { return env.t.scalar("SELECT SALDO FROM CONTAS WHERE CONTA = '001'").toDouble(); }
    QString saldoMostrado(JanelaComissao& f) { return f.Label10->text(); }
};

}  // namespace

TEST_F(Comissoes, APaymentThroughTheCashBookTypedByKeys)
{
    for (const Janela& j : kJanelas) {
        SCOPED_TRACE(j.nome);
        const QString livro = j.favorecido->livro;
        const int linhasAntes = linhasDe(livro);
        const qint64 caixaAntes = env.t.scalar("SELECT GEN_ID(GEN_CAIXA_ID, 0) FROM RDB$DATABASE").toLongLong();
        env.abre<JanelaComissao>(j.abridor, [&](JanelaComissao& f) {
            mostra(f);
            EXPECT_EQ(f.caption(), j.favorecido->legenda);
            EXPECT_EQ(f.Label1->text(), j.favorecido->rotulo);
            EXPECT_FALSE(f.BitBtn1->isEnabled());
            EXPECT_FALSE(f.CheckBox2->isEnabled());
            EXPECT_TRUE(f.Panel1->isHidden());
            EXPECT_EQ(QApplication::focusWidget(), f.Edit1);
            digitaEnter(j.codigo);
            EXPECT_EQ(f.Label9->text(), j.nome_);
            EXPECT_EQ(saldoMostrado(f), "Saldo: 250,00");
            EXPECT_EQ(QApplication::focusWidget(), f.DBLookupComboBox1);
            digitaEnter("001");
            digitaEnter("COM");
            EXPECT_TRUE(f.BitBtn1->isEnabled());
            digitaEnter("");
            digitaEnter("200");
            digitaEnter("55");
            digitaEnter("COMISSAO DE MARCO");
            f.BitBtn1->click();
            EXPECT_TRUE(env.seams.prompts.texts().isEmpty()) << env.seams.prompts.texts().join("|").toStdString();

            const QVariantList cols{"001", "001", 200.0, "5030", j.hist, "COMISSAO DE MARCO", "55", "55",
                                    "MARMORARIA SA", "PROPRIO"};
            const QString sel = "SELECT CONTA, BANCO, DEBIT, PLCON, HIST, HIST1, NUMD, N_CHEQUE, TITUL, RECUR FROM ";
            EXPECT_EQ(env.t.rows(sel + "CAIXA"), QList<QVariantList>{cols});
            EXPECT_EQ(env.t.rows(sel + "LANDEB WHERE CODFOR = 0"), QList<QVariantList>{cols});
            EXPECT_EQ(saldoConta(), 800.0);
            // The journal's key from its own generator, the cash book's one row.
            EXPECT_EQ(env.t.scalar("SELECT CODIGO FROM LANDEB").toLongLong(),
                      env.t.scalar("SELECT GEN_ID(GEN_LANDEB_ID, 0) FROM RDB$DATABASE").toLongLong());
            EXPECT_EQ(env.t.scalar("SELECT GEN_ID(GEN_CAIXA_ID, 0) FROM RDB$DATABASE").toLongLong(), caixaAntes + 1);
            EXPECT_EQ(linhasDe(livro), linhasAntes + 1);
            EXPECT_EQ(env.t.rows("SELECT CODVEN, TIPO, NOMCLI, VENDEDOR, COMISSAO_ARQ, VALOR_PGTO, C_VENDA, DATA, "
                                 "DATA_PGTO FROM " + livro + " WHERE CODIGO = (SELECT GEN_ID(GEN_" + livro + "_ID, 0) FROM RDB$DATABASE)"),
                      (QList<QVariantList>{{j.codigo, "0", "COMISSAO DE MARCO", j.nome_, 200.0, 200.0, QVariant(),
                                            QDateTime(QDate(2024, 3, 15), QTime()),
                                            QDateTime(QDate(2024, 3, 15), QTime())}}));

            // Afresh: no payee, no choices; the button waits for the expense.
            EXPECT_EQ(f.Edit1->text(), "");
            EXPECT_EQ(f.Label9->text(), "");
            EXPECT_EQ(f.DBLookupComboBox1->currentIndex(), -1);
            EXPECT_EQ(f.RealEdit1->value(), 0.0);
            EXPECT_FALSE(f.BitBtn1->isEnabled());
            EXPECT_EQ(f.CheckBox2->isEnabled(), j.favorecido->creditoAposPagamento);
            favorecido(f, j.codigo);
            EXPECT_EQ(saldoMostrado(f), "Saldo: 50,00");
            f.BitBtn2->click();
        });
        env.t.exec("DELETE FROM CAIXA");
        env.t.exec("DELETE FROM LANDEB");
        env.t.exec("UPDATE CONTAS SET SALDO = 1000");
    }
}

// The password release of "Extra Caixa": only a master's ticks it.
TEST_F(Comissoes, TheReleaseOfExtraCaixaAndItsThreeOutcomes)
{
    struct Caso {
        const char* nome;
        const char* senha;
        int resposta;           // to "Usuario Não Autorizado...": 1 Yes, 0 No, -1 not asked
        QString mensagem;       // "" none
        bool liberado;
    };
    const Caso casos[] = {
        {"senha de ninguem", "XX", -1, comissoes::kUsuarioNaoLocalizado, false},
        {"nao master, sim", "N1", 1, "", false},
        {"nao master, nao", "N1", 0, "", false},
        {"master", "M1", -1, "", true},
    };
    for (const Janela& j : kJanelas) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(j.nome) + " " + c.nome);
            env.abre<JanelaComissao>(j.abridor, [&](JanelaComissao& f) {
                mostra(f);
                ui::test::pressKey(f.DBLookupComboBox1, Qt::Key_Down);   // an account chosen
                ASSERT_EQ(f.DBLookupComboBox1->currentIndex(), 0);
                if (c.resposta == 1) env.seams.prompts.answerYes(comissoes::kUsuarioNaoAutorizado);
                if (c.resposta == 0) env.seams.prompts.answerNo(comissoes::kUsuarioNaoAutorizado);
                liberacao(f, c.senha);
                if (!c.mensagem.isEmpty()) env.seams.prompts.expectShown(c.mensagem);
                env.seams.prompts.clearShown();
                EXPECT_TRUE(f.Panel1->isHidden());
                EXPECT_EQ(f.Edit5->text(), "");
                EXPECT_EQ(f.CheckBox1->isChecked(), c.liberado);
                EXPECT_EQ(f.CheckBox2->isEnabled(), c.liberado);
                EXPECT_EQ(f.DBLookupComboBox1->isEnabled(), !c.liberado);
                EXPECT_EQ(f.DBLookupComboBox1->currentIndex(), c.liberado ? -1 : 0);
                if (c.liberado) {
                    // Unticked by the user: the account list is back, the
                    // credit box unticked, no password asked.
                    ui::test::pressKey(f.CheckBox2, Qt::Key_Space);
                    EXPECT_TRUE(f.CheckBox2->isChecked());
                    ui::test::pressKey(f.CheckBox1, Qt::Key_Space);
                    EXPECT_FALSE(f.CheckBox1->isChecked());
                    EXPECT_FALSE(f.CheckBox2->isChecked());
                    EXPECT_TRUE(f.Panel1->isHidden());
                    EXPECT_TRUE(f.DBLookupComboBox1->isEnabled());
                    EXPECT_EQ(f.CheckBox2->isEnabled(), j.favorecido->creditoAposPagamento);
                }
                f.BitBtn2->click();
            });
        }
    }
}

// Released "Extra Caixa": a payment and a hand credit reach the ledger
// alone; the balance follows both.
TEST_F(Comissoes, ExtraCaixaPaymentsAndCreditsReachTheLedgerAlone)
{
    for (const Janela& j : kJanelas) {
        SCOPED_TRACE(j.nome);
        const QString livro = j.favorecido->livro;
        env.abre<JanelaComissao>(j.abridor, [&](JanelaComissao& f) {
            mostra(f);
            struct Caso {
                bool credito;
                const char* valor;
                QString tipo;
                QString saldo;
            };
            for (const Caso& c : {Caso{false, "100", "0", "Saldo: 150,00"}, Caso{true, "30,5", "1", "Saldo: 180,50"}}) {
                favorecido(f, j.codigo);
                liberacao(f, "M1");
                ASSERT_TRUE(f.CheckBox1->isChecked());
                if (c.credito) ui::test::pressKey(f.CheckBox2, Qt::Key_Space);
                EXPECT_TRUE(f.Panel1->isHidden()) << "a released credit box asks nothing";
                // The list's own search would take a second "COM" typed this
                // soon as "COMCOM": the arrow chooses the one expense.
                ui::test::pressKey(f.DBLookupComboBox2, Qt::Key_Down);
                ui::test::leave(f.DBLookupComboBox2);
                ui::test::type(f.RealEdit1, c.valor);
                ui::test::type(f.Edit3, "ACERTO");
                f.BitBtn1->click();
                EXPECT_TRUE(env.seams.prompts.texts().isEmpty()) << env.seams.prompts.texts().join("|").toStdString();
                EXPECT_EQ(env.t.scalar("SELECT TIPO FROM " + livro + " WHERE CODIGO = (SELECT GEN_ID(GEN_" + livro +
                                       "_ID, 0) FROM RDB$DATABASE)")
                              .toString(),
                          c.tipo);
                EXPECT_FALSE(f.CheckBox1->isChecked());
                EXPECT_FALSE(f.CheckBox2->isChecked());
                EXPECT_TRUE(f.DBLookupComboBox1->isEnabled());
                EXPECT_EQ(f.CheckBox2->isEnabled(), j.favorecido->creditoAposPagamento);
                EXPECT_EQ(f.BitBtn1->isEnabled(), j.favorecido->confirmaAposExtraCaixa);
                favorecido(f, j.codigo);
                EXPECT_EQ(saldoMostrado(f), c.saldo);
            }
            EXPECT_EQ(linhasDe("CAIXA") + linhasDe("LANDEB"), 0);
            EXPECT_EQ(saldoConta(), 1000.0);
            f.BitBtn2->click();
        });
    }
}

// What is refused, and a failure at each write: nothing written, the
// screen as it was.
TEST_F(Comissoes, RefusalsAndAFailureAtEachWriteLeaveNothing)
{
    QList<kit::test::PontoDeFalha> pontos = {{"CAIXA", "before insert"}, {"LANDEB", "before insert"},
                                             {"CONTAS", "before update"}};
    for (const Janela& j : kJanelas) {
        kit::test::PontoDeFalha livro("", "before insert");   // each window's ledger
        livro.tabela = j.favorecido->livro;
        pontos.append(livro);
    }
    kit::test::FalhaProvocada falhas(env.t, pontos);
    struct Caso {
        const char* nome;
        const char* codigo;     // "P" the payee, "X" a code no payee has, "" none
        bool extra;
        bool conta;
        bool despesa;
        const char* valor;
        const char* falhaEm;    // "LIVRO" the ledger; "" none
        QString mensagem;       // "" the window's own "not found"
    };
    const Caso casos[] = {
        {"sem favorecido", "", false, true, true, "10", "", ""},
        {"codigo de ninguem", "X", false, true, true, "10", "", ""},
        {"sem conta", "P", false, false, true, "10", "", comissoes::kCamposObrigatorios},
        {"sem despesa", "P", false, true, false, "10", "", comissoes::kCamposObrigatorios},
        {"valor zero", "P", false, true, true, "0", "", comissoes::kCamposObrigatorios},
        {"valor negativo", "P", false, true, true, "-50", "", comissoes::kCamposObrigatorios},
        {"extra caixa, valor zero", "P", true, false, true, "0", "", comissoes::kCamposObrigatorios},
        {"extra caixa, valor negativo", "P", true, false, true, "-50", "", comissoes::kCamposObrigatorios},
        {"falha no caixa", "P", false, true, true, "10", "CAIXA", data::kErroGravacao},
        {"falha no diario", "P", false, true, true, "10", "LANDEB", data::kErroGravacao},
        {"falha no saldo", "P", false, true, true, "10", "CONTAS", data::kErroGravacao},
        {"falha no livro", "P", false, true, true, "10", "LIVRO", data::kErroGravacao},
        {"extra caixa, falha no livro", "P", true, false, true, "10", "LIVRO", data::kErroGravacao},
    };
    for (const Janela& j : kJanelas) {
        const QString livro = j.favorecido->livro;
        const int linhasAntes = linhasDe(livro);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(j.nome) + " " + c.nome);
            const QString falha = QString(c.falhaEm) == "LIVRO" ? livro : QString(c.falhaEm);
            falhas.em(falha);
            env.abre<JanelaComissao>(j.abridor, [&](JanelaComissao& f) {
                mostra(f);
                const QString codigo = QString(c.codigo) == "P" ? j.codigo : QString(c.codigo) == "X" ? j.naoPayee : "";
                if (!codigo.isEmpty()) {
                    favorecido(f, codigo);
                    if (QString(c.codigo) == "X") env.seams.prompts.expectShown(j.favorecido->naoLocalizado);
                    env.seams.prompts.clearShown();
                }
                if (c.extra) liberacao(f, "M1");
                if (c.conta) ui::test::type(f.DBLookupComboBox1, "001");
                if (c.despesa) ui::test::type(f.DBLookupComboBox2, "COM");
                ui::test::leave(f.DBLookupComboBox2);
                ui::test::type(f.RealEdit1, c.valor);
                ui::test::type(f.Edit3, "TESTE");
                f.BitBtn1->click();
                const QStringList vistos = env.seams.prompts.texts();
                ASSERT_FALSE(vistos.isEmpty());
                const QString esperada = c.mensagem.isEmpty() ? j.favorecido->naoLocalizado : c.mensagem;
                EXPECT_TRUE(vistos.last().startsWith(esperada)) << vistos.last().toStdString();
                if (!falha.isEmpty()) {
                    EXPECT_NE(vistos.last().indexOf("falha provocada"), -1) << "the server's message";
                }
                env.seams.prompts.clearShown();
                EXPECT_EQ(linhasDe("CAIXA") + linhasDe("LANDEB"), 0);
                EXPECT_EQ(linhasDe(livro), linhasAntes);
                EXPECT_EQ(saldoConta(), 1000.0);
                EXPECT_EQ(f.Edit1->text(), codigo);
                EXPECT_EQ(f.CheckBox1->isChecked(), c.extra);
                EXPECT_EQ(f.RealEdit1->value(), QString(c.valor).toDouble());
                EXPECT_EQ(f.Edit3->text(), "TESTE");
                EXPECT_TRUE(f.BitBtn1->isEnabled());
                f.BitBtn2->click();
            });
        }
    }
}

// The payee searches: typed text narrows the list to the payees of the
// window; closing hands the code and name back and the code's exit finds
// the payee.
TEST_F(Comissoes, TheSearchHandsThePayeeBack)
{
    for (const Janela& j : kJanelas) {
        SCOPED_TRACE(j.nome);
        env.abre<JanelaComissao>(j.abridor, [&](JanelaComissao& f) {
            mostra(f);
            env.seams.modals.once(j.pesquisa, [&](ui::Form& form) {
                auto& d = static_cast<pesquisa::PesquisaIncremental&>(form);
                EXPECT_EQ(d.caption(), j.pesquisa == "TF_Pesqfun1" ? "Pesquisa de Vendedor" : "Pesquisa de Arquiteto");
                ui::test::type(d.Edit1, j.digitado);
                EXPECT_EQ(d.Query1.recordCount(), 1);
                return ui::mrOk;
            });
            f.SpeedButton1->click();
            EXPECT_EQ(f.Edit1->text(), j.codigo);
            EXPECT_EQ(f.Label9->text(), j.nome_);
            EXPECT_EQ(QApplication::focusWidget(), f.Edit1);
            digitaEnter("");
            EXPECT_EQ(f.codigoEncontrado(), j.codigo);
            EXPECT_EQ(saldoMostrado(f), "Saldo: 250,00");

            // Nothing found: "0" and no name.
            env.seams.modals.once(j.pesquisa, [&](ui::Form& form) {
                auto& d = static_cast<pesquisa::PesquisaIncremental&>(form);
                ui::test::type(d.Edit1, "zzz");
                env.seams.prompts.expectShown(pesquisa::kNenhumRegistro);
                return ui::mrOk;
            });
            f.SpeedButton1->click();
            EXPECT_EQ(f.Edit1->text(), "0");
            EXPECT_EQ(f.Label9->text(), "");
            EXPECT_EQ(f.codigoEncontrado(), "");
            env.seams.prompts.clearShown();
            f.BitBtn2->click();
        });
    }
}

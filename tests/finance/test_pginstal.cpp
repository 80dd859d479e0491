// Labour payments typed by a user: the installer's balance, the normal
// payment with its cash-book and journal rows, "Extra Caixa", the
// refusals, the failures at each write and the date lock.
#include "app/U_Abertura.h"
#include "data/Commit.h"
#include "finance/U_Pginstal.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "operations/Colocacao.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QString kAbridor = QStringLiteral("PagamentodeModeObra1Click");
const QDate kHoje(2024, 3, 15);

struct Pginstal : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(kHoje, QTime(9, 30)));
        insere(linhas::conta("001", "BANCO DO BRASIL").com("BANCO", "001").com("TITUL", "MARMORES").com("RECUR", "PROPRIO"));
        insere(linhas::conta("002", "CAIXA").com("BANCO", "000").com("SALDO", 1000.0));
        insere(linhas::despesa(1, "5010", "MAO DE OBRA"));
        insere(linhas::despesa(2, "5020", "ALUGUEL"));
        insere(linhas::colocador(7, "JOAO"));
        insere(linhas::colocador(8, "ANTONIO"));
        insere(linhas::movimentoDeColocador(1, 7, QDate(2024, 1, 5), 500).com("VENDA", 100));
        insere(linhas::movimentoDeColocador(2, 7, QDate(2024, 2, 5), 200).com("VENDA", 101));
        insere(linhas::movimentoDeColocador(3, 7, QDate(2024, 2, 20), -300));
        insere(linhas::movimentoDeColocador(4, 8, QDate(2024, 2, 20), 90));
        insere(linhas::pedido(100, "1", "CLIENTE").com("MAODEOBRA", 50.0));
        gerador(env.t, "GEN_COMICOLO_ID", 10);
    }

    static void mostra(TF_Pginstal& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }

    // Types into the focused control, then Enter.
    static void digitaEnter(const QString& texto)
    {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        if (!texto.isEmpty()) ui::test::type(w, texto);
        ui::test::pressKey(w, Qt::Key_Return);
    }

    int linhasDe(const QString& tabela) { return env.t.scalar("SELECT COUNT(*) FROM " + tabela).toInt(); }
    double saldo(const QString& conta)
    {
        return env.t.scalar("SELECT COALESCE(SALDO, 0) FROM CONTAS WHERE CONTA = :C", {{"C", conta}}).toDouble();
    }
    QList<QVariantList> pagamentos()
    {
        return env.t.rows("SELECT VENDA, CLIENTE, CODCOL, COLOCADOR, HISTORICO, DEBIT, CREDI, DATA FROM COMICOLO "
                          "WHERE CODIGO > 10 ORDER BY CODIGO");
    }
};

}  // namespace

TEST_F(Pginstal, ANormalPaymentTypedByKeysPostsEverythingOnce)
{
    env.loginWithRights({81});
    env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        mostra(f);
        EXPECT_EQ(f.caption(), QString::fromUtf8("Pagamento de Mão de Obra"));
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        EXPECT_EQ(f.MaskEdit1->text(), "15/03/2024");
        digitaEnter("002");
        digitaEnter("MAO");
        EXPECT_TRUE(f.BitBtn1->isEnabled()) << "once the expense is left";
        digitaEnter("");           // the date as it is
        EXPECT_EQ(QApplication::focusWidget(), f.RealEdit1);
        digitaEnter("");
        digitaEnter("123");        // "Doc.:"
        digitaEnter("PAGAMENTO DE MARCO");
        EXPECT_EQ(QApplication::focusWidget(), f.DBLookupComboBox3);
        digitaEnter("JOAO");
        // Credits 500 and 200, a debit of 300.
        EXPECT_EQ(f.RealEdit1->value(), 400.0);
        EXPECT_EQ(f.DBGrid1->rowCount(), 3);
        f.BitBtn1->click();

        const QDateTime dia(kHoje, QTime(0, 0));
        EXPECT_EQ(pagamentos(), (QList<QVariantList>{{0, "Pagamento", 7, "JOAO", "PAGAMENTO DE MARCO", 400.0, QVariant(), dia}}));
        const QVariantList cols{"002", "000", 400.0, "5010", QString::fromUtf8("Pgto mão de obra, conf. pedido n. "),
                                "PAGAMENTO DE MARCO", "123", "123", dia};
        EXPECT_EQ(env.t.rows("SELECT CONTA, BANCO, DEBIT, PLCON, HIST, HIST1, NUMD, N_CHEQUE, DTLAN FROM CAIXA"),
                  QList<QVariantList>{cols});
        EXPECT_EQ(env.t.rows("SELECT CONTA, BANCO, DEBIT, PLCON, HIST, HIST1, NUMD, N_CHEQUE, DTLAN FROM LANDEB WHERE CODFOR = 0"),
                  QList<QVariantList>{cols});
        EXPECT_EQ(saldo("002"), 600.0);
        EXPECT_EQ(env.t.scalar("SELECT MAODEOBRA FROM MOVIMENTO WHERE CODIGO = 100").toDouble(), 50.0) << "no sale changes";
        {
            kit::db::Transaction tr(&env.t.db());
            EXPECT_EQ(colocacao::saldo(tr, 7), 0.0);
        }
        // Cleared for the next one; the account shows the payment.
        EXPECT_EQ(f.DBLookupComboBox1->currentIndex(), -1);
        EXPECT_EQ(f.DBLookupComboBox2->currentIndex(), -1);
        EXPECT_EQ(f.RealEdit1->value(), 0.0);
        EXPECT_EQ(f.Edit1->text(), "");
        EXPECT_EQ(f.Edit2->text(), "");
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        EXPECT_EQ(f.DBGrid1->rowCount(), 4);
        f.BitBtn2->click();
    });
}

// "Extra Caixa": the installer's debit row alone, the box stays ticked.
TEST_F(Pginstal, ExtraCaixaWritesOnlyTheInstallersDebit)
{
    env.loginWithRights({81});
    env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        mostra(f);
        ui::test::type(f.DBLookupComboBox1, "002");
        f.CheckBox1->click();
        EXPECT_EQ(f.DBLookupComboBox1->currentIndex(), -1);
        EXPECT_FALSE(f.DBLookupComboBox1->isEnabled());
        EXPECT_FALSE(f.DBLookupComboBox2->isEnabled());
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        ui::test::type(f.DBLookupComboBox3, "ANTONIO");
        ui::test::leave(f.DBLookupComboBox3);
        EXPECT_EQ(f.RealEdit1->value(), 90.0);
        ui::test::type(f.RealEdit1, "60");
        ui::test::type(f.Edit1, "POR FORA");
        f.BitBtn1->click();
        EXPECT_EQ(pagamentos(), (QList<QVariantList>{{0, "Pagamento", 8, "ANTONIO", "POR FORA", 60.0, QVariant(),
                                                      QDateTime(kHoje, QTime(0, 0))}}));
        EXPECT_EQ(linhasDe("CAIXA") + linhasDe("LANDEB"), 0);
        EXPECT_EQ(saldo("002"), 1000.0);
        EXPECT_TRUE(f.CheckBox1->isChecked());
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        kit::db::Transaction tr(&env.t.db());
        EXPECT_EQ(colocacao::saldo(tr, 8), 30.0);
        f.CheckBox1->click();
        EXPECT_TRUE(f.DBLookupComboBox1->isEnabled());
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        f.BitBtn2->click();
    });
}

// Refused payments write nothing and keep what was typed; a failure at any
// write leaves nothing either.
TEST_F(Pginstal, RefusedOrFailedPaymentsWriteNothing)
{
    env.loginWithRights({81});
    struct Caso {
        const char* nome;
        bool extra;
        const char* conta;
        const char* valor;
        const char* historico;
        const char* data;       // "" today
        const char* falhaEm;    // table whose insert or update the server refuses
        QString mensagem;
    };
    const Caso casos[] = {
        {"valor zero", false, "001", "0", "H", "", "", colocacao::kValorZero},
        {"historico em branco", false, "001", "10", "", "", "", pginstal::kHistoricoEmBranco},
        {"sem conta", false, "", "10", "H", "", "", pginstal::kCamposObrigatorios},
        {"valor negativo", true, "", "-10", "H", "", "", pginstal::kCamposObrigatorios},
        {"data incompleta", false, "001", "10", "H", "1203", "", QString::fromUtf8("'12/03/    ' não é uma data válida")},
        {"falha no caixa", false, "001", "10", "H", "", "CAIXA", data::kErroGravacao},
        {"falha no diario", false, "001", "10", "H", "", "LANDEB", data::kErroGravacao},
        {"falha no saldo", false, "001", "10", "H", "", "CONTAS", data::kErroGravacao},
        {"falha na conta do colocador", false, "001", "10", "H", "", "COMICOLO", data::kErroGravacao},
        {"falha extra caixa", true, "", "10", "H", "", "COMICOLO", data::kErroGravacao},
    };
    env.t.db().executeImmediate("CREATE EXCEPTION TESTE_FALHA 'falha de teste'");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.falhaEm)
            env.t.db().executeImmediate(
                QStringLiteral("CREATE TRIGGER TESTE_T FOR %1 BEFORE %2 AS BEGIN EXCEPTION TESTE_FALHA; END")
                    .arg(c.falhaEm, QString(c.falhaEm) == "CONTAS" ? "UPDATE" : "INSERT"));
        env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
            mostra(f);
            if (c.extra) f.CheckBox1->click();
            if (*c.conta) ui::test::type(f.DBLookupComboBox1, c.conta);
            if (!c.extra) ui::test::type(f.DBLookupComboBox2, "MAO");
            ui::test::leave(f.DBLookupComboBox2);
            ui::test::type(f.DBLookupComboBox3, "JOAO");
            ui::test::leave(f.DBLookupComboBox3);
            if (*c.data) {
                f.MaskEdit1->clear();
                ui::test::type(f.MaskEdit1, c.data);
            }
            ui::test::type(f.RealEdit1, c.valor);
            ui::test::type(f.Edit1, c.historico);
            f.BitBtn1->click();
            const QStringList vistos = env.seams.prompts.texts();
            ASSERT_FALSE(vistos.isEmpty());
            EXPECT_TRUE(vistos.last().startsWith(c.mensagem)) << vistos.last().toStdString();
            if (*c.falhaEm) {
                EXPECT_TRUE(vistos.last().contains("falha de teste"));
            }
            env.seams.prompts.clearShown();
            EXPECT_EQ(linhasDe("CAIXA") + linhasDe("LANDEB"), 0);
            EXPECT_TRUE(pagamentos().isEmpty());
            EXPECT_EQ(saldo("001"), 0.0);
            EXPECT_EQ(f.RealEdit1->value(), QString(c.valor).toDouble());
            EXPECT_EQ(f.Edit1->text(), c.historico);
            f.BitBtn2->click();
        });
        if (*c.falhaEm) env.t.db().executeImmediate("DROP TRIGGER TESTE_T");
    }
}

// Position 134 keeps a user who is not a master on today's date.
TEST_F(Pginstal, TheDateIsLockedForNonMastersHoldingPosition134)
{
    struct Caso {
        const char* master;
        bool posicao134;
        bool dataLivre;
    };
    const Caso casos[] = {{"N", true, false}, {"S", true, true}, {"N", false, true}};
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.master) + (c.posicao134 ? " 134" : ""));
        const QString codigo = QStringLiteral("%1").arg(++n, 5, 10, QChar('0'));
        const QString senha = "S" + QString::number(n);
        env.addUser(codigo, "ANA", senha, c.master, c.posicao134 ? comS({81, 134}) : comS({81}));
        env.restartMainWindow();
        env.login(senha);
        env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
            EXPECT_EQ(f.MaskEdit1->isEnabled(), c.dataLivre);
            EXPECT_EQ(f.MaskEdit1->text(), "15/03/2024");
            f.BitBtn2->click();
        });
    }
}

// A row changed in the installer's account grid is written and committed
// when the user leaves it; a failure writes nothing and is told.
TEST_F(Pginstal, ARowChangedInTheAccountGridIsCommittedWhenLeft)
{
    env.loginWithRights({81});
    env.abre(kAbridor, F_Pginstal, [&](TF_Pginstal& f) {
        mostra(f);
        ui::test::type(f.DBLookupComboBox3, "JOAO");
        ui::test::leave(f.DBLookupComboBox3);
        ASSERT_EQ(f.DBGrid1->rowCount(), 3);
        auto* m = f.DBGrid1->gridModel();
        f.Qy_Comicolo.first();
        ASSERT_EQ(f.Qy_Comicolo.fieldByName("CODIGO").asInt(), 1);
        EXPECT_FALSE(m->flags(m->index(0, 5)) & Qt::ItemIsEditable) << "the installer's code stays";
        EXPECT_TRUE(m->setData(m->index(0, 2), "CORRIGIDO", Qt::EditRole));
        EXPECT_TRUE(m->setData(m->index(0, 4), "450", Qt::EditRole));
        ui::test::pressKey(f.DBGrid1, Qt::Key_Down);
        EXPECT_EQ(env.t.rows("SELECT HISTORICO, CREDI, CODCOL FROM COMICOLO WHERE CODIGO = 1"),
                  (QList<QVariantList>{{"CORRIGIDO", 450.0, 7}}));

        env.t.db().executeImmediate("CREATE EXCEPTION TESTE_FALHA 'falha de teste'");
        env.t.db().executeImmediate("CREATE TRIGGER TESTE_T FOR COMICOLO BEFORE UPDATE AS BEGIN EXCEPTION TESTE_FALHA; END");
        EXPECT_TRUE(m->setData(m->index(1, 4), "1", Qt::EditRole));
        ui::test::pressKey(f.DBGrid1, Qt::Key_Down);
        const QStringList vistos = env.seams.prompts.texts();
        ASSERT_FALSE(vistos.isEmpty());
        EXPECT_TRUE(vistos.last().contains("falha de teste")) << vistos.last().toStdString();
        env.seams.prompts.clearShown();
        EXPECT_EQ(env.t.scalar("SELECT CREDI FROM COMICOLO WHERE CODIGO = 2").toDouble(), 200.0);
        f.Qy_Comicolo.cancel();
        f.BitBtn2->click();
    });
}

// Credit postings typed by a user: the posting, its refusals and the
// clearing after it.
#include "app/U_Abertura.h"
#include "data/Commit.h"
#include "finance/contas/Lancamentos.h"
#include "finance/contas/U_Lancre.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/FalhaProvocada.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QString kAbridor = QStringLiteral("LanamentosdeCrdito1Click");

struct Creditos : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
        insere(linhas::conta("001", "BANCO DO BRASIL").com("BANCO", "001"));
        insere(linhas::conta("002", "CAIXA").com("BANCO", "000").com("SALDO", 500.0));
        insere(linhas::receita(1, "1010", "RECEBIMENTOS"));
        insere(linhas::receita(2, "1020", "DEPOSITOS"));
        // Two revenue accounts of one description: the list is keyed by it.
        insere(linhas::receita(3, "1030", "DEPOSITOS"));
    }

    // The window on screen and active, as the user sees it: keys go to the
    // focused control and leaving a control runs its exit handler.
    static void mostra(TF_Lancre& f)
    {
        f.show();
        f.activateWindow();
        QApplication::processEvents();
    }

    // Types into the focused control, then Enter.
    static void digitaEnter(TF_Lancre& f, const QString& texto)
    {
        QWidget* w = QApplication::focusWidget();
        EXPECT_NE(w, nullptr);
        if (!w) return;
        if (!texto.isEmpty()) ui::test::type(w, texto);
        ui::test::pressKey(w, Qt::Key_Return);
        (void)f;
    }

    int linhasDe(const QString& tabela) { return env.t.scalar("SELECT COUNT(*) FROM " + tabela).toInt(); }
    double saldo(const QString& conta)
    {
        return env.t.scalar("SELECT COALESCE(SALDO, 0) FROM CONTAS WHERE CONTA = :C", {{"C", conta}}).toDouble();
    }
};

}  // namespace

TEST_F(Creditos, ACreditTypedByKeysIsPostedWholeAndTheWindowStartsAfresh)
{
    env.loginWithRights({115});
    env.abre(kAbridor, F_Lancre, [&](TF_Lancre& f) {
        mostra(f);
        EXPECT_EQ(f.caption(), QString::fromUtf8("Lançamentos de Créditos"));
        EXPECT_EQ(f.DBLookupComboBox1->currentText(), "");
        EXPECT_EQ(f.DBLookupComboBox2->currentText(), "");
        EXPECT_EQ(f.MaskEdit1->text(), "15/03/2024");
        EXPECT_TRUE(f.MaskEdit1->isEnabled());
        EXPECT_FALSE(f.BitBtn1->isEnabled()) << "until the account list is left";
        EXPECT_EQ(QApplication::focusWidget(), f.DBLookupComboBox1);

        digitaEnter(f, "002");
        EXPECT_EQ(f.DBLookupComboBox1->currentText(), "002  CAIXA");
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), f.DBLookupComboBox2);
        // The second "DEPOSITOS": keyed by description, it posts under the
        // code of the first.
        ui::test::type(f.DBLookupComboBox2, "DEP");
        ui::test::pressKey(f.DBLookupComboBox2, Qt::Key_Down);
        EXPECT_EQ(f.DBLookupComboBox2->currentIndex(), 2);
        ui::test::pressKey(f.DBLookupComboBox2, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.MaskEdit1);
        digitaEnter(f, "");
        EXPECT_EQ(QApplication::focusWidget(), f.RealEdit1);
        digitaEnter(f, "150");   // Enter leaves the amount too
        EXPECT_EQ(QApplication::focusWidget(), f.Edit1);
        digitaEnter(f, "55");
        digitaEnter(f, "DEPOSITO EM DINHEIRO");
        EXPECT_EQ(QApplication::focusWidget(), f.BitBtn1);

        env.seams.prompts.answerYes(lancre::kConfirma);
        ui::test::pressKey(f.BitBtn1, Qt::Key_Space);

        const QVariantList cols{"002", "000", 150.0, "1020", "DEPOSITO EM DINHEIRO", "DEPOSITO EM DINHEIRO", "55"};
        EXPECT_EQ(env.t.rows("SELECT CONTA, BANCO, CREDI, PLCON, HIST, HIST1, NUMD FROM CAIXA WHERE DEBIT IS NULL"),
                  QList<QVariantList>{cols});
        EXPECT_EQ(env.t.rows("SELECT CONTA, BANCO, CREDI, PLCON, HIST, HIST1, NUMD FROM LANCRE WHERE CODFOR = 0"),
                  QList<QVariantList>{cols});
        EXPECT_EQ(env.t.scalar("SELECT DTLAN FROM CAIXA").toDate(), QDate(2024, 3, 15));
        EXPECT_EQ(saldo("002"), 650.0);

        // Ready for the next one, with both choices to make again.
        EXPECT_EQ(f.DBLookupComboBox1->currentText(), "");
        EXPECT_EQ(f.DBLookupComboBox2->currentText(), "");
        EXPECT_EQ(f.RealEdit1->value(), 0.0);
        EXPECT_EQ(f.MaskEdit1->text(), "15/03/2024");
        EXPECT_EQ(f.Edit1->text(), "");
        EXPECT_EQ(f.Edit2->text(), "");
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        ui::test::type(f.RealEdit1, "20");
        f.BitBtn1->click();
        env.seams.prompts.expectShown(lancre::kInformeConta);
        EXPECT_EQ(linhasDe("CAIXA"), 1);
        f.BitBtn2->click();
    });
}

// What the screen does not show is not posted; a refused or failed posting
// writes nothing and leaves on screen what the user typed.
TEST_F(Creditos, RefusedPostingsWriteNothingAndKeepWhatWasTyped)
{
    env.loginWithRights({115});
    struct Caso {
        const char* nome;
        const char* conta;     // typed in the account list; "" none
        const char* receita;
        const char* valor;
        const char* data;      // typed over the date; "" as it opened; "-" emptied
        bool pergunta;         // "Confirma o Crédito?" asked (answered No unless `falha`)
        bool falha;            // the journal refuses the row on the server
        QString mensagem;      // "" none
    };
    const Caso casos[] = {
        {"sem conta", "", "REC", "10", "", false, false, lancre::kInformeConta},
        {"sem receita", "001", "", "10", "", false, false, lancre::kInformeReceita},
        {"valor zero", "001", "REC", "0", "", false, false, lancre::kValorZero},
        {"abaixo de um centavo", "001", "REC", "0,004", "", false, false, lancre::kValorZero},
        {"valor negativo", "001", "REC", "-50", "", false, false, lancre::kValorNegativo},
        {"alem da coluna", "001", "REC", "99999999999999", "", false, false, lancamentos::valorAlemDoCampo("Valor")},
        {"sem data", "001", "REC", "10", "-", false, false, JanelaLancamento::kInformeData},
        {"data incompleta", "001", "REC", "10", "1203", false, false, QString::fromUtf8("'12/03/    ' não é uma data válida")},
        {"nao confirmado", "001", "REC", "10", "", true, false, ""},
        {"falha no servidor", "001", "REC", "10", "", true, true, data::kErroGravacao},
    };
    kit::test::FalhaProvocada falha(env.t, {{"LANCRE", "before insert"}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        falha.em(c.falha ? "LANCRE" : "");
        env.abre(kAbridor, F_Lancre, [&](TF_Lancre& f) {
            mostra(f);
            if (*c.conta) ui::test::type(f.DBLookupComboBox1, c.conta);
            ui::test::leave(f.DBLookupComboBox1);
            if (*c.receita) ui::test::type(f.DBLookupComboBox2, c.receita);
            if (*c.data) {
                f.MaskEdit1->clear();
                if (QString(c.data) != "-") ui::test::type(f.MaskEdit1, c.data);
            }
            ui::test::type(f.RealEdit1, c.valor);
            ui::test::type(f.Edit1, "9");
            ui::test::type(f.Edit2, "TESTE");
            const QString data = f.MaskEdit1->text();
            if (c.pergunta) {
                if (c.falha)
                    env.seams.prompts.answerYes(lancre::kConfirma);
                else
                    env.seams.prompts.answerNo(lancre::kConfirma);
            }
            ui::test::pressKey(f.BitBtn1, Qt::Key_Space);
            if (c.mensagem.isEmpty()) {
                EXPECT_EQ(env.seams.prompts.texts(), QStringList{lancre::kConfirma});
            } else {
                const QStringList vistos = env.seams.prompts.texts();
                ASSERT_FALSE(vistos.isEmpty());
                EXPECT_TRUE(vistos.last().startsWith(c.mensagem)) << vistos.last().toStdString();
                if (c.falha) {
                    EXPECT_NE(vistos.last().indexOf("falha provocada"), -1) << "the server's message";
                }
            }
            env.seams.prompts.clearShown();
            EXPECT_EQ(linhasDe("CAIXA") + linhasDe("LANCRE"), 0);
            EXPECT_EQ(saldo("001"), 0.0);
            EXPECT_EQ(f.DBLookupComboBox1->currentText(), *c.conta ? "001  BANCO DO BRASIL" : "");
            EXPECT_EQ(f.DBLookupComboBox2->currentText(), *c.receita ? "RECEBIMENTOS" : "");
            // As the field shows it once left: at two decimals.
            EXPECT_EQ(f.RealEdit1->value(), kit::text::roundTo(kit::text::numericFieldValue(c.valor), 2));
            EXPECT_EQ(f.MaskEdit1->text(), data);
            EXPECT_EQ(f.Edit1->text(), "9");
            EXPECT_EQ(f.Edit2->text(), "TESTE");
            EXPECT_TRUE(f.BitBtn1->isEnabled());
            f.BitBtn2->click();
        });
    }
}

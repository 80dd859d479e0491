// Occurrence bulletins: a new one from the sales lookup, its checks, a
// saved one found, changed and deleted, the lookups' hand-back (an empty
// list included) and the printout.
#include "app/U_Abertura.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "operations/Boletins.h"
#include "operations/U_Boletim.h"
#include "operations/U_Consbol.h"
#include "orders/U_Consvenda.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

// Drives the bulletin window from a sales lookup to a saved, printed, changed and deleted record,
// with the lookups opened as dialogs on top of it. A lookup hands back the row it stands on when
// it closes, and the bulletin's fields are filled from that row and the client's registration.
// Tests act on the controls and then compare both the fields and the BOLETIM table, read through
// boletins(). The last test fills the sales lookup with many orders to check that it reads them in
// parts.
const QString kAbridor = QStringLiteral("BoletimdeOcorrncia1Click");
const QString kLongo = QStringLiteral("ANTONIO DE SOUZA LIMA FILHO COLOCACOES");   // 38 characters

// Order 100 has a registered client and order 101 does not, as no client 77 is inserted; 102 is a
// quote, which the sales lookup must leave out.
struct Boletim : SalesFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(QDate(2024, 7, 1), QTime(10, 0)));
        altera(env.t, "EMPRESA", {{"NOME", "MARMORES ZUV"}});
        insere(linhas::colocador(1, kLongo));
        insere(linhas::colocador(2, "BENTO"));
        insere(linhas::funcionario(5, "MARIA VISTORIA"));
        insere(linhas::cliente(55, "ANA SOUZA")
                   .com("CLI_ENDERECO", "RUA A, 1")
                   .com("CLI_BAIRRO", "CENTRO")
                   .com("CLI_CIDADE", "SERRA")
                   .com("CLI_UF", "ES"));
        insere(linhas::pedido(100, "55", "ANA SOUZA").com("VENDEDOR", "CARLOS"));
        insere(linhas::pedido(101, "77", "PEDRO SEM CADASTRO").com("VENDEDOR", "JOSE"));
        insere(linhas::orcamento(102, "55", "ANA SOUZA"));
        // This row, with CPD 9, is the follow-up record that the bulletin lookup must not show. It
        // shares order 100 with the bulletin created later, and should outlive its deletion.
        insere(Linha("BOLETIM").com("CODIGO", 1).com("PEDIDO", 100).com("CPD", 9).com("CLIENTE", "ANA SOUZA")
                   .com("TEXTO", "ACOMPANHAMENTO"));
        // Leaves the generator at 10, so the first bulletin saved by a test gets code 11.
        gerador(env.t, "GEN_BOLETIM_ID", 10);
    }

    // Ordered by code, so the fixture's row 1 comes first and a new bulletin 11 is value(1). A
    // size of 1 therefore means that nothing has been saved.
    QList<QVariantList> boletins()
    {
        return env.t.rows("SELECT CODIGO, PEDIDO, CODCLI, CLIENTE, ENDERECO, VENDEDOR, OCORRENCIA, TEXTO, CODCOL, COLOCADOR, "
                          "CODVEN, VISTORIADOR, CPD FROM BOLETIM ORDER BY CODIGO");
    }
};

}  // namespace

TEST_F(Boletim, ANewBulletinFromTheSalesLookupThenChangedAndDeleted)
{
    env.loginWithRights({96});
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Boletim, [&](TF_Boletim& f) {
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        EXPECT_FALSE(f.BitBtn5->isEnabled());
        EXPECT_FALSE(f.Memo1->isEnabled());
        // The lookup lists orders only, stands on the latest, and hands
        // back the one it stands on however it closes.
        abreDialogo(env.seams, f.BitBtn1, F_Consvenda, [&](TF_Consvenda& c) {
            EXPECT_EQ(ui::test::gridColumn(*c.DBGrid1, 0), QStringList({"100", "101"}));
            EXPECT_EQ(c.Qy_Movimento.fieldByName("CODIGO").asInt(), 101);
            // Lower case finds "ANA SOUZA", and the filter moves the lookup from order 101 to 100,
            // which is the one handed back below.
            ui::test::type(c.Edit1, "ana");
            EXPECT_EQ(ui::test::gridColumn(*c.DBGrid1, 0), QStringList({"100"}));
        });
        EXPECT_EQ(f.Edit2->text(), "100");
        EXPECT_EQ(f.MaskEdit1->text(), "01/07/2024");
        EXPECT_EQ(f.Edit3->text(), "55");
        EXPECT_EQ(f.Edit4->text(), "ANA SOUZA");
        // Put together from four client fields: address, district and city joined by " - ", then
        // the state after a plain hyphen.
        EXPECT_EQ(f.Edit5->text(), "RUA A, 1 - CENTRO - SERRA-ES");
        EXPECT_EQ(f.Edit6->text(), "CARLOS");
        EXPECT_FALSE(f.Edit2->isEnabled());
        EXPECT_TRUE(f.ComboBox1->isEnabled());

        // The three checks, in order.
        const QString checks[] = {boletins::kInformeOcorrencia, boletins::kInformeProfissional, boletins::kInformeVistoriador};
        ui::test::type(f.Memo1, "");
        f.BitBtn5->click();
        ui::test::type(f.Memo1, "PEDRA TRINCADA NA BANCADA");
        f.BitBtn5->click();
        f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(kLongo));
        f.BitBtn5->click();
        EXPECT_EQ(env.seams.prompts.texts(), QStringList(std::begin(checks), std::end(checks)));
        env.seams.prompts.clearShown();
        EXPECT_EQ(boletins().size(), 1);
        f.ComboBox2->setCurrentIndex(0);
        // A character the database cannot keep is refused naming the field.
        ui::test::pressKey(f.Memo1, Qt::Key_A, Qt::ControlModifier);
        ui::test::type(f.Memo1, QString::fromUtf8("PEDRA TRINCADA \u2192 BANCADA"));
        f.BitBtn5->click();
        EXPECT_EQ(env.seams.prompts.texts(),
                  QStringList({QString::fromUtf8("O campo \"Ocorrência na Obra\" não aceita o caractere \"\u2192\": o banco "
                                                 "de dados guarda apenas letras, números e sinais do alfabeto latino.")}));
        env.seams.prompts.clearShown();
        EXPECT_EQ(boletins().size(), 1);
        ui::test::pressKey(f.Memo1, Qt::Key_A, Qt::ControlModifier);
        ui::test::type(f.Memo1, "PEDRA TRINCADA NA BANCADA");
        f.BitBtn5->click();
        EXPECT_EQ(f.Edit1->text(), "11");
        // The bulletin gets CPD 0 and an empty follow-up text, unlike the fixture's row with its 9
        // and "ACOMPANHAMENTO".
        EXPECT_EQ(boletins().value(1), (QVariantList{11, 100, 55, "ANA SOUZA", "RUA A, 1 - CENTRO - SERRA-ES", "CARLOS",
                                                     "PEDRA TRINCADA NA BANCADA", "", 1, kLongo, 5,
                                                     "MARIA VISTORIA", 0}));
        EXPECT_FALSE(f.BitBtn5->isEnabled());
        EXPECT_TRUE(f.BitBtn2->isEnabled());

        f.BitBtn6->click();
        // An ASSERT inside this handler leaves only the handler, so a failure here skips the
        // remaining steps in the window, not the rest of the test function.
        ASSERT_EQ(previews.count(), 1);
        const QString t = kit::report::pageTexts(previews.last(), 0).join("|");
        for (const char* s : {"MARMORES ZUV", "Boletim de Ocorrência:", "Pedido.......: 100", "Cliente......: 55 - ANA SOUZA",
                              "PEDRA TRINCADA NA BANCADA", "Vistoriador..: MARIA VISTORIA", "RESPONSÁVEL PELA EMPRESA"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();

        // Found again, changed: the follow-up text is written empty.
        env.t.exec("UPDATE BOLETIM SET TEXTO = 'ANTIGO', CPD = NULL WHERE CODIGO = 11");
        // A bulletin whose kind was never set is listed too.
        abreDialogo(env.seams, f.BitBtn7, F_Consbol, [&](TF_Consbol& c) {
            // Both rows belong to order 100, so a single entry proves that one was left out. In
            // SQL a plain "CPD <> 9" would drop the null row as well, because comparing with null
            // is never true.
            EXPECT_EQ(ui::test::gridColumn(*c.DBGrid1, 0), QStringList({"100"})) << "never the follow-up row";
            ui::test::type(c.Edit2, "souza");
            EXPECT_EQ(c.DBGrid1->rowCount(), 1);
        });
        EXPECT_EQ(f.Edit1->text(), "11");
        EXPECT_EQ(f.Edit4->text(), "ANA SOUZA");
        EXPECT_EQ(f.ComboBox2->currentText(), "MARIA VISTORIA");
        EXPECT_EQ(f.ComboBox1->currentText(), kLongo) << "found by code";
        f.BitBtn2->click();
        f.Memo1->clear();
        ui::test::type(f.Memo1, "TROCADA A PEDRA");
        f.BitBtn5->click();
        const QVariantList mudado = env.t.rows("SELECT OCORRENCIA, TEXTO, CPD FROM BOLETIM WHERE CODIGO = 11").value(0);
        // value(0) gives an empty list if the row is gone; checking the size first keeps the
        // indexing below within bounds.
        ASSERT_EQ(mudado.size(), 3);
        EXPECT_EQ(mudado[0].toString(), "TROCADA A PEDRA");
        EXPECT_EQ(mudado[1].toString(), "") << "the follow-up text rewritten empty";
        EXPECT_EQ(mudado[2], QVariant(0));

        // The answer must be queued before the click, as the question is asked while the click is
        // being handled.
        env.seams.prompts.answerYes(boletim::kConfirmaExclusao);
        f.BitBtn3->click();
        EXPECT_EQ(boletins().size(), 1) << "only the follow-up row is left";
        f.BitBtn8->click();
    });
}

// Lookups closed on an empty list hand back the empty row; a client that
// is not registered leaves the address empty.
TEST_F(Boletim, EmptyListsAndUnregisteredClientsHandBackEmptyValues)
{
    env.loginWithRights({96});
    env.abre(kAbridor, F_Boletim, [&](TF_Boletim& f) {
        abreDialogo(env.seams, f.BitBtn1, F_Consvenda, [&](TF_Consvenda& c) {
            ui::test::type(c.Edit1, "ninguem");
            EXPECT_EQ(c.DBGrid2->rowCount(), 0);
        });
        // With no row to stand on, the order's code reads as 0 and the client's name as empty.
        EXPECT_EQ(f.Edit2->text(), "0");
        EXPECT_EQ(f.Edit4->text(), "");
        f.BitBtn4->click();
        // Nothing is typed in the lookup this time, so it hands back the order it opened on, 101.
        // The client's name comes from the order itself, as client 77 has no registration to give
        // an address.
        abreDialogo(env.seams, f.BitBtn1, F_Consvenda, [&](TF_Consvenda&) {});
        EXPECT_EQ(f.Edit2->text(), "101");
        EXPECT_EQ(f.Edit4->text(), "PEDRO SEM CADASTRO");
        EXPECT_EQ(f.Edit5->text(), "");
        f.BitBtn4->click();
        abreDialogo(env.seams, f.BitBtn7, F_Consbol, [&](TF_Consbol& c) {
            // The only bulletin for ANA SOUZA is the follow-up row, so even her name finds
            // nothing.
            ui::test::type(c.Edit1, "ANA");
            env.seams.prompts.expectShown("Nenhum registro encontrado!");
            env.seams.prompts.clearShown();
        });
        EXPECT_EQ(f.Edit1->text(), "0");
        EXPECT_EQ(f.Edit2->text(), "0");
        f.BitBtn8->click();
    });
}

TEST_F(Boletim, ABusyDepotsSalesLookupOpensOnTheNewestOrdersAndReadsTheOlderOnesAtTheTop)
{
    // 250 orders, 1000 to 1249, join 100 and 101 from the fixture, which makes the 252 expected
    // once the list is complete; the quote 102 does not count.
    for (int c = 1000; c < 1250; ++c) insere(linhas::pedido(c, "55", "ANA SOUZA").com("VENDEDOR", "CARLOS"));
    env.loginWithRights({96});
    env.abre(kAbridor, F_Boletim, [&](TF_Boletim& f) {
        abreDialogo(env.seams, f.BitBtn1, F_Consvenda, [&](TF_Consvenda& c) {
            EXPECT_EQ(c.Qy_Movimento.fieldByName("CODIGO").asInt(), 1249) << "the newest order is current";
            EXPECT_EQ(c.Qy_Movimento.fetchedCount(), orders::ListaRecente::kPagina) << "only the newest page is read";
            c.Qy_Movimento.first();
            // The events are processed before counting, so that reading triggered by reaching the
            // top can finish.
            QCoreApplication::processEvents();
            EXPECT_EQ(c.Qy_Movimento.recordCount(), 252) << "the top brings the older orders";
            ui::test::type(c.Edit1, "pedro");
            c.Qy_Movimento.first();
            QCoreApplication::processEvents();
            // Order 101 is among the oldest, outside the newest page, so finding it shows that the
            // filter is not limited to the rows read at opening.
            EXPECT_EQ(ui::test::gridColumn(*c.DBGrid1, 0), QStringList({"101"})) << "a filter reads every match";
        });
        EXPECT_EQ(f.Edit2->text(), "101");
        f.BitBtn4->click();
    });
}

// The document texts editor: the one row of TEXTOS, viewed and edited.
#include "printouts/U_Textoorc.h"
#include "support/DataEnv.h"
#include "support/NoServidor.h"

#include "kit/db/Db.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <QTest>

#include <gtest/gtest.h>

namespace {

QString coluna(kit::test::DataEnv& env, const char* c)
{
    return env.t.scalar(QStringLiteral("select %1 from TEXTOS").arg(c)).toString();
}

TEST(Textoorc, TheFirstSaveInsertsTheRowAndLaterSavesUpdateIt)
{
    kit::test::DataEnv env(kit::test::Start::DataModule);
    env.t.exec("delete from TEXTOS");
    {
        TF_Textoorc w;
        w.runShow();
        EXPECT_TRUE(w.Memo2->toPlainText().isEmpty());
        EXPECT_TRUE(w.Memo2->isReadOnly());
        EXPECT_FALSE(w.bt_grava->isEnabled());
        w.bt_alterarClick();
        EXPECT_FALSE(w.Memo2->isReadOnly());
        EXPECT_FALSE(w.bt_alterar->isEnabled());
        w.Memo2->setPlainText("Notas do orçamento\nsegunda linha");
        w.Memo6->setPlainText("30/60/90");
        w.bt_gravaClick();
        EXPECT_TRUE(w.Memo2->isReadOnly());
        EXPECT_TRUE(w.bt_alterar->isEnabled());
    }
    EXPECT_EQ(env.t.scalar("select count(*) from TEXTOS").toInt(), 1);
    EXPECT_EQ(coluna(env, "ORCAMENTO"), "Notas do orçamento\nsegunda linha");
    EXPECT_EQ(coluna(env, "COND_PGTO"), "30/60/90");

    env.t.exec("update TEXTOS set PRODUCAO = 'guardado'");
    {
        TF_Textoorc w;
        w.runShow();
        EXPECT_EQ(w.Memo6->toPlainText(), "30/60/90");
        w.bt_alterarClick();
        w.Memo6->setPlainText("");
        w.Memo1->setPlainText("digitado e abandonado");
        w.bt_gravaClick();
        w.bt_alterarClick();
        w.Memo3->setPlainText("não gravado");
        w.bt_sairClick();
    }
    EXPECT_EQ(env.t.scalar("select count(*) from TEXTOS").toInt(), 1);
    EXPECT_EQ(coluna(env, "COND_PGTO"), "");
    EXPECT_EQ(coluna(env, "PEDIDO"), "digitado e abandonado");
    EXPECT_EQ(coluna(env, "NORMAS"), "");
    EXPECT_EQ(coluna(env, "PRODUCAO"), "guardado");
}

// Two workstations edit the texts at once; the other saves first. A text
// both changed keeps the other's and this save writes nothing; a text only
// this one changed is written beside the other's. Then the window shows
// the texts as stored and takes them as read.
TEST(Textoorc, ASaveNeverPutsBackATextAnotherWorkstationSavedMeanwhile)
{
    kit::test::NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    struct Caso {
        const char* nome;
        QPlainTextEdit* TF_Textoorc::*memo;   // the text typed here
        bool recusa;
        const char* orcamento;                // ORCAMENTO afterwards
        const char* condicoes;                // COND_PGTO afterwards
    };
    const Caso casos[] = {
        {"o mesmo texto", &TF_Textoorc::Memo2, true, "de la", "30 dias"},
        {"outro texto", &TF_Textoorc::Memo6, false, "de la", "a vista"},
    };
    kit::test::DataEnv env(kit::test::Start::Nothing);
    servidor.recebe(env);
    env.startDataModule();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        servidor.executa("update TEXTOS set ORCAMENTO = 'antes', COND_PGTO = '30 dias'");
        TF_Textoorc w;
        w.runShow();
        kit::ui::test::NaTela tela(&w);
        QTest::mouseClick(w.bt_alterar, Qt::LeftButton);
        servidor.executa("update TEXTOS set ORCAMENTO = 'de la'");
        QPlainTextEdit* memo = w.*c.memo;
        tela.clica(memo);
        memo->selectAll();
        tela.digita(c.recusa ? "daqui" : "a vista");
        QTest::mouseClick(w.bt_grava, Qt::LeftButton);
        if (c.recusa)
            env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
        else
            env.seams.prompts.expectNothingShown();
        // Either way the window shows the row as stored, the other's text too.
        EXPECT_EQ(w.Memo2->toPlainText(), "de la");
        EXPECT_TRUE(w.Memo2->isReadOnly());
        EXPECT_TRUE(w.bt_alterar->isEnabled());
        EXPECT_EQ(servidor.linha("select ORCAMENTO, COND_PGTO from TEXTOS"),
                  QStringLiteral("%1 | %2").arg(c.orcamento, c.condicoes));
        env.seams.prompts.clearShown();
        // ...and keeps it as read: the text it now shows is changed at once.
        QTest::mouseClick(w.bt_alterar, Qt::LeftButton);
        tela.clica(w.Memo2);
        w.Memo2->selectAll();
        tela.digita("depois");
        QTest::mouseClick(w.bt_grava, Qt::LeftButton);
        env.seams.prompts.expectNothingShown();
        EXPECT_EQ(servidor.linha("select ORCAMENTO from TEXTOS"), "depois");
    }
}

}  // namespace

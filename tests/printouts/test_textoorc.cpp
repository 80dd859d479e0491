// The document texts editor: the one row of TEXTOS, viewed and edited.
#include "printouts/U_Textoorc.h"
#include "support/DataEnv.h"

#include <QPlainTextEdit>
#include <QPushButton>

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

}  // namespace

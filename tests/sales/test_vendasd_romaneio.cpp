// The slab window's packing-list preparation: only for an order, the rooms
// and print lines rewritten, the packing list opened when the settings say.
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "sales/U_Vendasd.h"
#include "support/AppEnv.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using kit::test::AppEnv;

namespace {

class RomaneioChapas : public ::testing::Test {
protected:
    AppEnv env{AppEnv::Start::DataModule};
    std::vector<int> abertos;   // print lines seen by each packing list opened
    std::map<QString, sales::AbreImpresso> antes;

    RomaneioChapas()
    {
        env.t.exec("insert into PRODUTOS (CODIGO, DESCRICAO, LINHA) values (7, 'GRANITO PRETO', '1')");
        for (int c = 1; c <= 2; ++c)
            env.t.exec("insert into CHAPA (CODIGO, NUMERO, STATUS, MOEDA, VL_VENDA, QTDE_M2, DESCRICAO, COMP, ALTURA, "
                       "CODPRO, NLOTE) values (:C, :N, '0', 'Real', 100, 2, 'GRANITO', 2, 1, 7, 10)",
                       {{"C", c}, {"N", kit::text::padLeft(QString::number(c), 9, '0')}});
        data::Sessao& s = data::sessao();
        s.logado = true;
        s.usuario.codigo = "00003";
        s.usuario.numero = 3;
        s.usuario.master = true;
        s.usuario.libera = kit::test::comS({});
        antes = sales::impressos();
        sales::impressos()["TF_Romaneiod"] = [this](QWidget*, const sales::FonteDocumento&) {
            abertos.push_back(linhas());
        };
    }
    ~RomaneioChapas() override
    {
        sales::impressos() = antes;
        data::encerraSessao();
    }

    int linhas() { return env.t.scalar("select count(*) from X_MOVITEMP2 where USUARIO = 3").toInt(); }
    int salas() { return env.t.scalar("select count(*) from X_AMBIENTE where USUARIO = 3").toInt(); }
};

TEST_F(RomaneioChapas, AQuoteIsRefusedAndAnOrderIsComposedThenShownWhenTheSettingsSay)
{
    env.t.exec("update PARAM set ROMANEIO = '0'");
    TF_Vendasd w;
    w.runShow();
    for (const char* n : {"1", "2"}) {
        w.Edit10->setEnabled(true);
        w.Edit10->setText(n);
        w.Edit10Exit();
    }
    EXPECT_FALSE(w.ImpressodeRomaneiosemordemdeproduo1->isVisible());

    w.ImpressodeRomaneiosemordemdeproduo1Click();
    env.seams.prompts.expectShown("Não se trada de pedido, romaneio cancelado");
    env.seams.prompts.clearShown();
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(salas(), 0);

    // An order: the rows are written, and nothing opens without the setting.
    w.RadioButton2->setChecked(true);
    w.ImpressodeRomaneiosemordemdeproduo1Click();
    env.seams.prompts.expectNothingShown();
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(salas(), 1);
    EXPECT_TRUE(abertos.empty());
    env.t.exec("delete from X_MOVITEMP2 where USUARIO = 3");

    env.t.exec("update PARAM set ROMANEIO = '1'");
    TF_Vendasd outra;   // settings are read when a window opens
    outra.runShow();   // the user's work rows are still the two slabs
    outra.RadioButton2->setChecked(true);
    outra.ImpressodeRomaneiosemordemdeproduo1Click();
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0], 2);   // composed before the packing list opened
}

}  // namespace

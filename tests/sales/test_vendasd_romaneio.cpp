// The slab window's packing-list preparation: only for an order, the rooms
// and print lines rewritten, the packing list opened when the settings say.
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "sales/U_Vendasd.h"
#include "support/Fixtures.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

class RomaneioChapas : public kit::test::SalesFixture<> {
protected:
    std::vector<int> abertos;   // print lines seen by each packing list opened
    std::map<QString, sales::AbreImpresso> antes;

    RomaneioChapas()
    {
        insere(kit::test::linhas::produto(7, "GRANITO PRETO").com("LINHA", "1"));
        for (int c = 1; c <= 2; ++c)
            insere(kit::test::linhas::chapa(c, 7, "GRANITO")
                       .com("VL_VENDA", 100)
                       .com("QTDE_M2", 2)
                       .com("COMP", 2)
                       .com("ALTURA", 1)
                       .com("NLOTE", 10));
        entraComoMaster("00003");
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

    int linhas() { return env.t.scalar("select count(*) from X_MOVITEMP2 where USUARIO = :U", {{"U", data::sessao().copia}}).toInt(); }
    int salas() { return env.t.scalar("select count(*) from X_AMBIENTE where USUARIO = :U", {{"U", data::sessao().copia}}).toInt(); }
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
    env.t.exec("delete from X_MOVITEMP2 where USUARIO = :U", {{"U", data::sessao().copia}});

    env.t.exec("update PARAM set ROMANEIO = '1'");
    TF_Vendasd outra;   // settings are read when a window opens
    outra.runShow();   // the user's work rows are still the two slabs
    outra.RadioButton2->setChecked(true);
    outra.ImpressodeRomaneiosemordemdeproduo1Click();
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0], 2);   // composed before the packing list opened
}

}  // namespace

// The slab window's two summary commands: what they compose, the summary
// type they leave for the print command, and the right the complete form
// needs.
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "sales/U_Vendasd.h"
#include "support/Fixtures.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Runs the two summary commands and records what each printout finds when it opens: the summary
// type, the group names and the number of summary lines. The type is a static member of the window
// class, so it passes from one window to the next and would also pass from one test to the next.
// For that reason it is cleared on both sides of a test, along with restoring the opener registry
// and ending the session.
class ResumoChapas : public kit::test::SalesFixture<> {
protected:
    struct Aberto {
        QString classe;
        // Taken from the document handed to the printout, not from the static member, so it shows
        // what the printout itself would read.
        QString tipo;
        QStringList grupos;
        // Lines in X_MOVITEMP1, the table the summary commands fill.
        int linhas;
    };
    std::vector<Aberto> abertos;
    std::map<QString, sales::AbreImpresso> antes;

    ResumoChapas()
    {
        insere(kit::test::linhas::produto(7, "GRANITO PRETO").com("LINHA", "1"));
        for (int c = 1; c <= 2; ++c)
            insere(kit::test::linhas::chapa(c, 7, "GRANITO")
                       .com("VL_VENDA", 100)
                       .com("QTDE_M2", 2)
                       .com("COMP", 2)
                       .com("ALTURA", 1)
                       .com("NLOTE", 10));
        // With pedido '0' the print command opens no sheet, so the summary is its single printout.
        env.t.exec("update PARAM set PEDIDO = '0', RESUMO = '1', CONTROLE = :C", {{"C", QString(40, 'F')}});
        entraComoMaster("00003");
        TF_Vendasd::TipoResumo.clear();
        antes = sales::impressos();
        // The sheet gets a recorder as well, so one opened by mistake would show up in the size
        // checks.
        for (const char* classe : {"TF_Resumod", "TF_Impedido_dd", "TF_Normasd"})
            sales::impressos()[classe] = [this, classe](QWidget*, const sales::FonteDocumento& f) {
                QStringList g;
                for (const auto& r : env.t.rows("select NOME from X_AMBIENTE where USUARIO = :U order by NOME", {{"U", data::sessao().copia}}))
                    g << r[0].toString();
                abertos.push_back({classe, f.documento().opcoes.tipoResumo, g,
                                   env.t.scalar("select count(*) from X_MOVITEMP1 where USUARIO = :U", {{"U", data::sessao().copia}}).toInt()});
            };
    }
    ~ResumoChapas() override
    {
        sales::impressos() = antes;
        TF_Vendasd::TipoResumo.clear();
        data::encerraSessao();
    }

    // Calls the exit handler by hand for slabs 1 and 2, which belong to the same product and end
    // up in one summary line.
    void entraChapas(TF_Vendasd& w)
    {
        for (const char* n : {"1", "2"}) {
            w.Edit10->setEnabled(true);
            w.Edit10->setText(n);
            w.Edit10Exit();
        }
    }
};

TEST_F(ResumoChapas, BothFormsComposeTheSameRowsAndOnlyTheCompleteOneNeedsTheRight)
{
    data::sessao().usuario.libera = kit::test::comS({});
    TF_Vendasd w;
    w.runShow();
    // Both menu entries are hidden, so the test calls their handlers directly.
    EXPECT_FALSE(w.ImpressodoResumo1->isVisible());
    EXPECT_FALSE(w.ImpressodoResumoSimples1->isVisible());

    // Nothing to summarise: a message, no rows, the type untouched.
    w.ImpressodoResumoSimples1Click();
    env.seams.prompts.expectShown("Não possui orçamento ou pedido para impressão do resumo...");
    EXPECT_TRUE(abertos.empty());
    // An empty list is refused before the type is set; otherwise a later print would follow a
    // command that did nothing.
    EXPECT_EQ(TF_Vendasd::TipoResumo, "");
    env.seams.prompts.clearShown();

    entraChapas(w);
    w.ImpressodoResumoSimples1Click();
    env.seams.prompts.expectNothingShown();
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].classe, "TF_Resumod");
    // The simple form is type "2" and the complete one type "1".
    EXPECT_EQ(abertos[0].tipo, "2");
    EXPECT_EQ(abertos[0].grupos, QStringList({"1"}));
    EXPECT_EQ(abertos[0].linhas, 1);   // two slabs of one product
    EXPECT_EQ(TF_Vendasd::TipoResumo, "2");

    // Without the right the complete form is refused after the rows and
    // the type are written.
    env.t.exec("delete from X_MOVITEMP1 where USUARIO = :U", {{"U", data::sessao().copia}});
    w.ImpressodoResumo1Click();
    env.seams.prompts.expectShown("Usuário não atuorizado...");
    // Still the single opening from the simple form: the refusal opened nothing.
    EXPECT_EQ(abertos.size(), 1u);
    // The type changed to "1" despite the refusal, so it records the last command given and not
    // the last form shown.
    EXPECT_EQ(TF_Vendasd::TipoResumo, "1");
    env.seams.prompts.clearShown();
    // The line was deleted just before the command, so finding one again shows that the refused
    // command composed it.
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP1 where USUARIO = :U", {{"U", data::sessao().copia}}).toInt(), 1);

    data::sessao().usuario.libera = kit::test::comS({107});
    w.ImpressodoResumo1Click();
    env.seams.prompts.expectNothingShown();
    ASSERT_EQ(abertos.size(), 2u);
    EXPECT_EQ(abertos[1].tipo, "1");
    EXPECT_EQ(abertos[1].grupos, abertos[0].grupos);
    // Both forms work from the same groups and lines; the type alone tells them apart.
    EXPECT_EQ(abertos[1].linhas, abertos[0].linhas);
}

TEST_F(ResumoChapas, ThePrintCommandsSummaryFollowsTheLastSummaryCommand)
{
    data::sessao().usuario.libera = kit::test::comS({107});
    TF_Vendasd w;
    w.runShow();
    entraChapas(w);
    w.ImpressodoResumoSimples1Click();
    // Drops the opening made by the summary command, so that the next one can come only from the
    // print command.
    abertos.clear();
    w.BitBtn6Click();
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].classe, "TF_Resumod");
    EXPECT_EQ(abertos[0].tipo, "2");

    // The type outlives the window: a new window prints the same form.
    TF_Vendasd outra;
    outra.runShow();
    // The new window has had no summary command; its type comes from the static member during
    // opening.
    EXPECT_EQ(outra.documento().opcoes.tipoResumo, "2");
}

}  // namespace

TEST_F(ResumoChapas, DeliveryRulesEntryOpensTheSlabRulesPrintoutDirectly)
{
    TF_Vendasd w;
    w.runShow();
    EXPECT_FALSE(w.Normasparaentregadomaterial1->isVisible());
    // Triggers the menu entry itself, so its connection to the handler is covered too. No slab has
    // been entered, and unlike the summaries this printout does not ask for one.
    w.Normasparaentregadomaterial1->trigger();
    env.seams.prompts.expectNothingShown();
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].classe, "TF_Normasd");
}

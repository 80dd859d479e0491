// The slab window's print command: work rows composed, the printouts the
// settings and the rights choose opened in order, each reading the document
// as it was when the command started.
#include "data/Sessao.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "sales/Parcelas.h"
#include "sales/U_Vendasd.h"
#include "support/Fixtures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Runs the print command of a quote window built directly, with the printout openers replaced by
// recorders. Each recorder notes the document's name and the work rows at the moment its printout
// opens, because the command composes rows for one printout after another and a later look would
// show just the last state. Tests set the parameters and the session's rights, enter slabs and
// then compare the recorded openings in order. The opener registry and the session are global, so
// the destructor puts both back.
class ImprimirChapas : public kit::test::SalesFixture<> {
protected:

    struct Aberto {
        QString classe;
        QString nome;
        // Counts taken at opening time: rooms from X_AMBIENTE and item lines from X_MOVITEMP2, for
        // this session's copy number.
        int salas, linhas;
        QStringList grupos;
    };
    std::vector<Aberto> abertos;
    std::map<QString, sales::AbreImpresso> antes;

    ImprimirChapas()
    {
        insere(kit::test::linhas::produto(7, "GRANITO PRETO").com("LINHA", "1"));
        for (int c = 1; c <= 3; ++c)
            insere(kit::test::linhas::chapa(c, 7, "GRANITO")
                       .com("VL_VENDA", 100)
                       .com("QTDE_M2", 2)
                       .com("COMP", 2)
                       .com("ALTURA", 1)
                       .com("NLOTE", 10));
        entraComoMaster("00003");
        // The copy has to be taken before the loop below replaces entries, or the destructor would
        // restore the recorders.
        antes = sales::impressos();
        // The class name is captured by value, since the loop variable is gone by the time a
        // printout opens.
        for (const char* classe : {"TF_Impedido_dd", "TF_Impedido_im", "TF_Resumod", "TF_Check_L"})
            sales::impressos()[classe] = [this, classe](QWidget*, const sales::FonteDocumento& f) {
                abertos.push_back({classe, f.dadosImpressao().nome,
                                   env.t.scalar("select count(*) from X_AMBIENTE where USUARIO = :U", {{"U", data::sessao().copia}}).toInt(),
                                   env.t.scalar("select count(*) from X_MOVITEMP2 where USUARIO = :U", {{"U", data::sessao().copia}}).toInt(),
                                   grupos()});
            };
    }
    ~ImprimirChapas() override
    {
        // The recorders hold a pointer to this fixture, so they must not stay in the registry
        // after it is destroyed.
        sales::impressos() = antes;
        data::encerraSessao();
    }

    // Reads the table as it is now: called from a recorder it gives the rows of that printout,
    // called after the command the rows left at the end.
    QStringList grupos()
    {
        QStringList g;
        for (const auto& r : env.t.rows("select NOME from X_AMBIENTE where USUARIO = :U order by NOME", {{"U", data::sessao().copia}})) g << r[0].toString();
        return g;
    }

    // The sheet model is stored in N_DIAS_LIM; with model 1 and pedido "1" the sheet that opens is
    // TF_Impedido_dd.
    void parametros(const QString& pedido, int modelo, const QString& resumo)
    {
        env.t.exec("update PARAM set PEDIDO = :P, N_DIAS_LIM = :M, RESUMO = :R, CONTROLE = :C",
                   {{"P", pedido}, {"M", modelo}, {"R", resumo}, {"C", QString(40, 'F')}});
    }
};

TEST_F(ImprimirChapas, PrintsTheChosenSheetThenTheSummaryEachOverItsOwnRows)
{
    parametros("1", 1, "1");
    data::sessao().usuario.libera = kit::test::comS({107});
    TF_Vendasd w;
    w.runShow();
    for (const char* n : {"1", "2"}) {
        w.Edit10->setEnabled(true);
        w.Edit10->setText(n);
        // The exit handler is called directly, since setText moves no focus and would not process
        // the number.
        w.Edit10Exit();
    }
    w.Edit2->setText("MARIA");
    w.doc.totais.mesesFinanciamento = 3;
    w.BitBtn6Click();

    // The sheet comes first and the summary second; the size is asserted before the entries are
    // indexed.
    ASSERT_EQ(abertos.size(), 2u);
    EXPECT_EQ(abertos[0].classe, "TF_Impedido_dd");
    EXPECT_EQ(abertos[0].nome, "MARIA");
    EXPECT_EQ(abertos[0].salas, 1);    // one room: the items have none
    EXPECT_EQ(abertos[0].linhas, 2);
    EXPECT_EQ(abertos[1].classe, "TF_Resumod");
    EXPECT_EQ(abertos[1].grupos, QStringList({"1"}));
    EXPECT_TRUE(w.BitBtn6->isEnabled());
    // The command sets the financing months back to zero, so a second print does not start from
    // the 3 set above.
    EXPECT_EQ(w.doc.totais.mesesFinanciamento, 0);

    // Without the right the summary rows are still written, but nothing shows.
    abertos.clear();
    // Takes away right 107 between two prints of the same window, so the right is read from the
    // session when the command runs.
    data::sessao().usuario.libera = kit::test::comS({});
    w.RadioButton2->setChecked(true);
    w.BitBtn6Click();
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].classe, "TF_Impedido_dd");
    // Read after the command, because no summary opening was recorded that could have noted the
    // groups.
    EXPECT_EQ(grupos(), QStringList({"1"}));
}

TEST_F(ImprimirChapas, WithoutDocumentPrintingOnlyTheSummaryRuns)
{
    // A pedido of "0" turns the sheet off while the summary stays on.
    parametros("0", 1, "1");
    data::sessao().usuario.libera = kit::test::comS({107});
    TF_Vendasd w;
    w.runShow();
    w.Edit10->setEnabled(true);
    w.Edit10->setText("3");
    w.Edit10Exit();
    w.BitBtn6Click();
    ASSERT_EQ(abertos.size(), 1u);
    EXPECT_EQ(abertos[0].classe, "TF_Resumod");
    // X_MOVITEMP2 holds the sheet's lines, and with no sheet composed it stays empty for the
    // summary.
    EXPECT_EQ(abertos[0].linhas, 0);
}

TEST_F(ImprimirChapas, TheSheetReadsEveryOptionBoxAndTheInstalmentsByNumberAsTheCommandStarted)
{
    // The summary is off, so one command gives one opening and one entry in lidos.
    parametros("1", 1, "0");
    std::vector<sales::DadosImpressao> lidos;
    // Replaces the fixture's recorder for this class and keeps the whole print data instead of
    // counts.
    sales::impressos()["TF_Impedido_dd"] = [&](QWidget*, const sales::FonteDocumento& f) {
        lidos.push_back(f.dadosImpressao());
    };
    {
        // Written from the last to the first: neither the rows' keys nor the
        // numbers as texts (1, 10, 11, 2, ...) give the order.
        kit::db::Transaction tr(&env.t.db());
        std::vector<sales::Parcela> plano;
        // Instalment k falls due k - 1 months after 10 January 2027 and is worth 10 x k, so
        // number, date and value can be checked against each other.
        for (int k = 11; k >= 1; --k) plano.push_back({QString::number(k), QDate(2027, 1, 10).addMonths(k - 1), 10.0 * k});
        // The plan is stored under the session's copy number and committed before the window is
        // created, which then reads it as its own.
        sales::gravaPlano(tr, data::sessao().copia, plano);
        tr.commit();
    }
    TF_Vendasd w;
    w.runShow();
    w.Edit10->setEnabled(true);
    w.Edit10->setText("1");
    w.Edit10Exit();
    // The printouts read the options as the window held them: each one
    // ticked alone reaches them alone.
    using Opcao = bool sales::OpcoesImpressao::*;
    using O = sales::OpcoesImpressao;
    const std::vector<Opcao> opcoes{&O::variante2,     &O::variante3,    &O::variante4,
                                    &O::juntaItens,    &O::layoutAmbientes, &O::imagemPadrao,
                                    &O::imagemAmpliada, &O::valores,      &O::medidas};
    // Nine prints, each with a single option set. Comparing the nine flags every time would show
    // two options swapped on the way as well as one lost.
    for (Opcao c : opcoes) {
        lidos.clear();
        w.doc.opcoes = sales::OpcoesImpressao{};
        w.doc.opcoes.*c = true;
        w.BitBtn6Click();
        ASSERT_EQ(lidos.size(), 1u);
        const sales::OpcoesImpressao& k = lidos[0].caixas;
        for (Opcao o : opcoes) EXPECT_EQ(k.*o, o == c);
    }
    QStringList numeros;
    for (const sales::Parcela& p : lidos[0].parcelas) numeros << p.parcela;
    EXPECT_EQ(numeros, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    // Index 9 is instalment 10, worth 10 x 10 = 100; in text order this place would hold number 8.
    EXPECT_DOUBLE_EQ(lidos[0].parcelas[9].valor, 100);
    EXPECT_EQ(lidos[0].parcelas[1].vencimento, QDate(2027, 2, 10));
    // Nine prints later the document still has its eleven instalments, so printing does not use
    // them up.
    EXPECT_EQ(w.doc.parcelas.size(), 11u);
}

}  // namespace

// Production analysis: square metres of stone and services produced in a
// period, from the finished production orders or from the delivery orders,
// the user's work rows, the window and its printout.
#include "data/Sessao.h"
#include "forms/Relatorio.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "reports/AnaliseProducao.h"
#include "reports/U_Relprodu.h"
#include "support/DataEnv.h"
#include "support/Linhas.h"
#include "support/TestUi.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using kit::report::pageTexts;
using namespace kit::test;

namespace {

// The default hour is 10, so the dates carry a time of day and a period limit at midnight would
// miss rows of its last day.
QDateTime dia(int d, int m = 3, int h = 10) { return QDateTime(QDate(2024, m, d), QTime(h, 0)); }

// The leading ".," belongs to the stored description. It is kept in the analysis and in the work
// rows, and is dropped when the line is printed.
const QString kAcabamento = QStringLiteral(".,ACABAMENTO BOLEADO ESPECIAL");
// 60 characters after the ".,": the line prints 58 of them.
const QString kLonga = QStringLiteral(".,") + QString("RECORTE PARA CUBA DE SOBREPOR COM ACABAMENTO POLIDO DE 2 CM").leftJustified(58, 'X', true);

// Holds one month of data in two independent sources, finished production orders and delivery
// orders, with different totals so that a mix-up shows. Most rows are there for one rule: the
// period limits, the order's state or type, the item's kind, or a product that is not registered.
class Relprodu : public ::testing::Test {
protected:
    DataEnv env{Start::DataModule};
    kit::report::TestPreviewHost previews;

    void SetUp() override
    {
        data::sessao().copia = 3;
        // Starts on production orders; the window test changes the setting to "1" for delivery
        // orders.
        data::sessao().parametros["ENTREGA"] = "0";
        // The product's LINHA decides whether it gets a service row, while the item's own kind
        // decides which quantity counts. Products 30 and 40 have line "2" to keep the two rules
        // apart.
        linhas::produto(10, "GRANITO PRETO").com("LINHA", "1").com("UN", "M2").grava(env.t);
        linhas::produto(20, "POLIMENTO DE BORDA").com("LINHA", "3").com("UN", "ML").grava(env.t);
        linhas::produto(30, "RODAPE").com("LINHA", "2").com("UN", "PC").grava(env.t);
        linhas::produto(40, "MARMORE BRANCO").com("LINHA", "2").com("UN", "M2").grava(env.t);

        // Finished production orders of March; the last day counts whole.
        ordem(1, dia(5));
        // For kind "1" the square metres count and the quantity does not: this item adds 3.5, and
        // the 9 must not turn up anywhere.
        item(101, 1, 10, "1", 3.5, 9);
        item(102, 1, 20, "3", 0, 4);
        item(103, 1, 30, "2", 7, 7);                 // neither stone nor service work
        item(104, 1, 40, "1", 2, 1);                 // stone of a product of another line
        item(105, 1, 99, "3", 0, 1.5, kAcabamento);  // not registered
        // The date is later than that of order 3, but order 2 must be read right after order 1 for
        // the two rows of product 99 to meet. Reading by date would put order 3 between them.
        ordem(2, dia(31, 3, 20));
        item(201, 2, 99, "3", 0, 0.5, kAcabamento);  // goes on with the previous order's row
        ordem(3, dia(20));
        item(301, 3, 10, "1", 1.25, 1);
        item(302, 3, 20, "3", 0, 2);
        // The same product was skipped in order 1 with kind "2". With kind "3" it counts, and its
        // unit PC sends the 5 to the other units.
        item(303, 3, 30, "3", 0, 5);
        // Without a registered product the description comes from the item. Line "1" and unit M2
        // then follow from the kind, as line "3" and ML do for product 99.
        item(304, 3, 98, "1", 0.75, 1, "PEDRA AVULSA");
        ordem(4, dia(21), QVariant());               // not finished
        // The 100 m2 are large enough to show at once in a total if this unfinished order were
        // read. Item 501 does the same for the order of April.
        item(401, 4, 10, "1", 100, 1);
        ordem(5, dia(1, 4));                         // after the period
        item(501, 5, 10, "1", 100, 1);

        // Delivery orders (TIPO "2") of March.
        entrega(1, "2", dia(10));
        // Stone counts by its 2.5 m2, not by the quantity of 1. Delivery items carry their own
        // description and unit, so product 50 needs no registration.
        itemEntrega(11, 1, "10", "GRANITO PRETO", "1", 1, 2.5, "M2");
        itemEntrega(12, 1, "20", "POLIMENTO DE BORDA", "3", 3, 0, "ML");
        itemEntrega(13, 1, "30", "RODAPE", "2", 4, 0, "PC");
        itemEntrega(14, 1, "50", kLonga, "3", 1.5, 0, "M2");
        // At 18:00 on the last day, so its 2 must be included and bring product 20 to 3 + 2 = 5.
        entrega(2, "2", dia(31, 3, 18));
        itemEntrega(21, 2, "20", "POLIMENTO DE BORDA", "3", 2, 0, "ML");
        // Type "1" lies within the period and must still be left out, or its 50 would be added to
        // product 20.
        entrega(3, "1", dia(11));
        itemEntrega(31, 3, "20", "POLIMENTO DE BORDA", "3", 50, 0, "ML");
        entrega(4, "2", dia(1, 4));
        itemEntrega(41, 4, "20", "POLIMENTO DE BORDA", "3", 50, 0, "ML");
    }

    void ordem(int codigo, const QDateTime& producao, const QVariant& final = "1")
    {
        linhas::ordemDeProducao(codigo, 500 + codigo, 1, "ORDEM", producao.date())
            .com("DATA_PRODUCAO", producao)
            .com("FINAL", final)
            .grava(env.t);
    }
    // The default description ITEM is visible in the results only if the registered product's name
    // fails to replace it.
    void item(int codigo, int ordem, int produto, const QString& junta, double m2, double qtde,
              const QString& descricao = "ITEM")
    {
        linhas::itemDeOrdemDeProducao(codigo, ordem, 1, codigo, descricao, qtde)
            .com("COD_PRODUTO", produto)
            .com("JUNTA", junta)
            .com("M2_LANC", m2)
            .grava(env.t);
    }
    void entrega(int codigo, const QString& tipo, const QDateTime& data)
    {
        linhas::ordemDeEntrega(codigo, 700 + codigo, 1, "1", "CLIENTE", data.date())
            .com("DATA", data)
            .com("TIPO", tipo)
            .grava(env.t);
    }
    void itemEntrega(int i, int n, const QString& cod, const QString& descricao, const QString& tipo, double qtde,
                     double m2, const QString& um)
    {
        linhas::itemDeEntrega(i, n, cod, descricao, qtde, 0)
            .com("TIPO_ITEM", tipo)
            .com("QTDE_M2", m2)
            .com("UM", um)
            .grava(env.t);
    }

    // Counts through env.t and not through a test's own transaction, so rows written in one are
    // counted after its commit.
    int linhasDe(const QString& tabela, int usuario)
    {
        return env.t.scalar("select count(*) from " + tabela + " where USUARIO = " + QString::number(usuario)).toInt();
    }
};

// The four fields of a service row that the tests compare. The quantities used are sums of halves
// and whole numbers, exact in binary, so the defaulted equality on a double is reliable here.
struct Servico {
    QString codigo, descricao;
    double qtde;
    QString um;
    bool operator==(const Servico&) const = default;
};
std::vector<Servico> servicosDe(const std::vector<reports::ServicoProduzido>& v)
{
    std::vector<Servico> r;
    for (const auto& s : v) r.push_back({s.codProduto, s.descricao, s.qtde, s.um});
    return r;
}
// GoogleTest finds this overload through the argument's namespace and prints readable rows when a
// comparison of lists fails.
void PrintTo(const Servico& s, std::ostream* os)
{
    *os << s.codigo.toStdString() << "/" << s.descricao.toStdString() << "/" << s.qtde << "/" << s.um.toStdString();
}

TEST_F(Relprodu, TheSettingChoosesTheSource)
{
    using reports::FonteProducao;
    // An unset value counts as "0", production orders; both "1" and "2" mean delivery orders.
    for (const auto& [entrega, fonte] : std::vector<std::pair<QString, FonteProducao>>{
             {"", FonteProducao::OrdensDeProducao},
             {"0", FonteProducao::OrdensDeProducao},
             {"1", FonteProducao::OrdensDeEntrega},
             {"2", FonteProducao::OrdensDeEntrega}})
        EXPECT_EQ(reports::fonteDaProducao(entrega), fonte) << entrega.toStdString();
}

TEST_F(Relprodu, ProductionOrdersBreakOnTheProductAcrossOrders)
{
    kit::db::Transaction tr(&env.t.db());
    kit::ui::GaugeBar gauge;
    relatorio::Progresso progresso(&gauge);
    const auto a = reports::analisaProducao(tr, reports::FonteProducao::OrdensDeProducao, QDate(2024, 3, 1),
                                            QDate(2024, 3, 31), &progresso);
    // The gauge steps once per finished order of the period, whatever its items.
    EXPECT_EQ(gauge.maximum(), 3);
    EXPECT_EQ(gauge.progress(), 3);
    struct Linha {
        QString codigo, descricao, linha, um;
        double m2, qtde;
    };
    // Neighbouring items of one product share a row, even across orders: product 99 adds 1.5 and
    // 0.5. Products 10 and 20 come back in order 3 after other products, so each gets a second
    // row.
    const std::vector<Linha> esperadas{
        {"10", "GRANITO PRETO", "1", "M2", 3.5, 0},
        {"20", "POLIMENTO DE BORDA", "3", "ML", 0, 4},
        {"40", "MARMORE BRANCO", "2", "M2", 2, 0},
        {"99", kAcabamento, "3", "ML", 0, 2},   // order 2 adds to it
        {"10", "GRANITO PRETO", "1", "M2", 1.25, 0},
        {"20", "POLIMENTO DE BORDA", "3", "ML", 0, 2},
        {"30", "RODAPE", "2", "PC", 0, 5},
        {"98", "PEDRA AVULSA", "1", "M2", 0.75, 0},
    };
    ASSERT_EQ(a.producao.size(), esperadas.size());
    for (size_t i = 0; i < esperadas.size(); ++i) {
        const auto& l = a.producao[i];
        const auto& e = esperadas[i];
        EXPECT_EQ(l.codProduto, e.codigo) << i;
        EXPECT_EQ(l.descricao, e.descricao) << i;
        EXPECT_EQ(l.linha, e.linha) << i;
        EXPECT_EQ(l.um, e.um) << i;
        EXPECT_DOUBLE_EQ(l.qtdeM2, e.m2) << i;
        EXPECT_DOUBLE_EQ(l.qtde, e.qtde) << i;
    }
    // One service row per product of another line, the stone of line "2" with 0.
    EXPECT_EQ(servicosDe(a.servicos), (std::vector<Servico>{{"20", "POLIMENTO DE BORDA", 6, "ML"},
                                                            {"40", "MARMORE BRANCO", 0, "M2"},
                                                            {"99", kAcabamento, 2, "ML"},
                                                            {"30", "RODAPE", 5, "PC"}}));
    // Stone is 3.5 + 2 + 1.25 + 0.75 = 7.5 and services in ML are 4 + 2 + 2 = 8. The stone of
    // product 40 has unit M2 but leaves the service total in M2 at 0.
    EXPECT_DOUBLE_EQ(a.totais.m2, 7.5);
    EXPECT_DOUBLE_EQ(a.totais.servicoML, 8);
    EXPECT_DOUBLE_EQ(a.totais.servicoM2, 0);
    EXPECT_DOUBLE_EQ(a.totais.outras, 5);
}

TEST_F(Relprodu, DeliveryOrdersListEveryItemKindButStoneAmongServices)
{
    kit::db::Transaction tr(&env.t.db());
    const auto a = reports::analisaProducao(tr, reports::FonteProducao::OrdensDeEntrega, QDate(2024, 3, 1),
                                            QDate(2024, 3, 31));
    // Four items of the first delivery and one of the second. Unlike with production orders,
    // neighbours are not joined.
    ASSERT_EQ(a.producao.size(), 5u);   // one per item
    EXPECT_DOUBLE_EQ(a.producao[0].qtdeM2, 2.5);
    EXPECT_DOUBLE_EQ(a.producao[0].qtde, 0);
    // The 4 pieces of RODAPE are missing from its production row, yet they do count in its service
    // row and in the total of other units.
    EXPECT_DOUBLE_EQ(a.producao[2].qtde, 0);   // a kind "2" item adds nothing here
    EXPECT_EQ(servicosDe(a.servicos), (std::vector<Servico>{{"20", "POLIMENTO DE BORDA", 5, "ML"},
                                                            {"30", "RODAPE", 4, "PC"},
                                                            {"50", kLonga, 1.5, "M2"}}));
    EXPECT_DOUBLE_EQ(a.totais.m2, 2.5);
    EXPECT_DOUBLE_EQ(a.totais.servicoML, 5);
    EXPECT_DOUBLE_EQ(a.totais.servicoM2, 1.5);
    EXPECT_DOUBLE_EQ(a.totais.outras, 4);

    // An empty period: nothing, all totals 0.
    const auto nada = reports::analisaProducao(tr, reports::FonteProducao::OrdensDeEntrega, QDate(2024, 2, 1),
                                               QDate(2024, 2, 28));
    EXPECT_TRUE(nada.producao.empty());
    EXPECT_TRUE(nada.servicos.empty());
    EXPECT_DOUBLE_EQ(nada.totais.m2 + nada.totais.servicoML + nada.totais.servicoM2 + nada.totais.outras, 0);
}

TEST_F(Relprodu, WorkRowsAreTheUsersOwn)
{
    // User 4's rows must survive the run, while the older rows of user 3 must go from both
    // X_MOVITEMP1 and X_MOVITEMP2.
    linhas::linhaDeTrabalho("X_MOVITEMP", 900, 4).grava(env.t);
    linhas::linhaDeTrabalho("X_MOVITEMP1", 901, 4).grava(env.t);
    linhas::linhaDeTrabalho("X_MOVITEMP1", 902, 3).grava(env.t);
    linhas::linhaDeTrabalho("X_MOVITEMP2", 903, 3).com("DESCRICAO", "DE ANTES").grava(env.t);
    kit::db::Transaction tr(&env.t.db());
    const auto a = reports::analisaProducao(tr, reports::FonteProducao::OrdensDeProducao, QDate(2024, 3, 1),
                                            QDate(2024, 3, 31));
    reports::gravaAnaliseProducao(tr, 3, a);
    // Read back by description, not in the order of the analysis: the "." of product 99 sorts
    // before the letters. The older row DE ANTES must not be among them.
    EXPECT_EQ(servicosDe(reports::leServicosProduzidos(tr, 3)),
              (std::vector<Servico>{{"99", kAcabamento, 2, "ML"},
                                    {"40", "MARMORE BRANCO", 0, "M2"},
                                    {"20", "POLIMENTO DE BORDA", 6, "ML"},
                                    {"30", "RODAPE", 5, "PC"}}));
    tr.commit();
    EXPECT_EQ(linhasDe("X_MOVITEMP", 3), 8);
    // The older row 902 is removed although this analysis puts nothing of its own into the table.
    EXPECT_EQ(linhasDe("X_MOVITEMP1", 3), 0);
    EXPECT_EQ(env.t.scalar("select sum(QTDE_M2) from X_MOVITEMP where USUARIO = 3").toDouble(), 7.5);
    for (const char* t : {"X_MOVITEMP", "X_MOVITEMP1"}) EXPECT_EQ(linhasDe(t, 4), 1) << t;
}

TEST_F(Relprodu, PrintedDescriptionDropsTheLeadingMarkAndKeeps58Characters)
{
    const QString sessenta = QString("A").repeated(60);
    // The mark is dropped at the start of the text and nowhere else, and in this exact order of
    // characters. It goes before the cut: with 58 characters after the mark all 58 remain, where
    // cutting first would leave 56.
    for (const auto& [entrada, saida] : std::vector<std::pair<QString, QString>>{
             {".,POLIMENTO", "POLIMENTO"},
             {"POLIMENTO .,", "POLIMENTO .,"},
             {",.POLIMENTO", ",.POLIMENTO"},
             {sessenta, sessenta.left(58)},
             {".," + sessenta.left(58), sessenta.left(58)},
             {"", ""}})
        EXPECT_EQ(reports::descricaoImpressa(entrada), saida) << entrada.toStdString();
}

TEST_F(Relprodu, TheWindowProcessesShowsTotalsAndPrints)
{
    TF_Relprodu w;
    F_Relprodu = &w;
    w.runShow();

    // Printing first: the heading block with empty totals and no lines.
    w.BitBtn2Click();
    // Printing needs no earlier processing; the empty date masks appear in the period line as they
    // stand.
    ASSERT_EQ(previews.count(), 1);
    QStringList antes = pageTexts(previews.last(), 0);
    EXPECT_EQ(antes.mid(0, 2), QStringList({"Relatório de Produção", "Relatório no Período de:   /  /       Até     /  /    "}))
        << antes.join(" | ").toStdString();
    EXPECT_EQ(antes.indexOf("Metragem Quadrada (M2):"), 2);
    // UN is the last column heading, so nothing after it means that no service line was printed.
    EXPECT_EQ(antes.last(), "UN");

    // Changed while the window is already open, so the delivery totals below also show that the
    // setting is read when processing and not when the window opens.
    data::sessao().parametros["ENTREGA"] = "1";
    {
        kit::ui::test::NaTela tela(&w);
        tela.clica(w.MaskEdit1);
        // Just the digits are typed, and Enter leaves each date. The click on the first field puts
        // the typing in the right place.
        tela.digita("01032024\r31032024\r");
        w.BitBtn1Click();
        EXPECT_EQ(w.lbMetragem->text(), "2,50");
        EXPECT_EQ(w.lbServicoML->text(), "5,00");
        EXPECT_EQ(w.lbServicoM2->text(), "1,50");
        EXPECT_EQ(w.lbOutras->text(), "4,00");
        // By description: ".," sorts first.
        EXPECT_EQ(kit::ui::test::gridColumn(*w.DBGrid1, 0), QStringList({"50", "20", "30"}));
        EXPECT_FALSE(w.BitBtn1->isEnabled());   // until the period's second date is left again
        // Leaving the second date again is what enables processing, even though the date has not
        // changed.
        tela.clica(w.MaskEdit2);
        tela.digita("\r");
        EXPECT_TRUE(w.BitBtn1->isEnabled());
    }

    w.BitBtn2Click();
    const QStringList t = pageTexts(previews.last(), 0);
    const int m = t.indexOf("Metragem Quadrada (M2):");
    ASSERT_GE(m, 0);
    // Four pairs of label and value, so one slice checks both the texts and their order.
    EXPECT_EQ(t.mid(m, 8), QStringList({"Metragem Quadrada (M2):", "2,50", "Serviço.........................(ML):",
                                         "5,00", "Serviço.........................(M2):", "1,50",
                                         "Outros....... (UN, PC, CX...):", "4,00"}));
    const int c = t.indexOf("Código");
    ASSERT_GE(c, 0);
    // Four column headings start at the code heading, so the data begins four places on. Comparing
    // the whole rest of the page also rules out extra lines.
    EXPECT_EQ(t.mid(c + 4), QStringList({"50", kLonga.mid(2, 58), "1,50", "M2", "20", "POLIMENTO DE BORDA", "5,00", "ML",
                                         "30", "RODAPE", "4,00", "PC"}));
    EXPECT_EQ(t[1], "Relatório no Período de: 01/03/2024   Até   31/03/2024");
}

TEST_F(Relprodu, AnUnreadableDateRunsNothing)
{
    TF_Relprodu w;
    F_Relprodu = &w;
    w.runShow();
    w.MaskEdit1->setText("01/03/2024");
    // The first date is valid, so the refusal must come from the second.
    w.MaskEdit2->setText("32/03/2024");
    kit::ui::guard([&] { w.BitBtn1Click(); });
    env.seams.prompts.expectShown(relatorio::kPeriodoInvalido);
    // The button stays enabled, so the user can correct the date and try again.
    EXPECT_TRUE(w.BitBtn1->isEnabled());
    // The full month would have left eight rows for this user; the date must be refused before
    // anything is written.
    EXPECT_EQ(linhasDe("X_MOVITEMP", 3), 0);
}

}  // namespace

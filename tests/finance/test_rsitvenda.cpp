// The follow-up by seller: the seven choices of date and condition over one
// set of instalments (what is printed, in what order, under which title),
// one seller's instalments read through his sales as every seller's are
// through the period and counted as they are read, the printed lines, the
// printout laid out again, and the refusals.
#include "finance/receber/SituacaoVendedor.h"
#include "forms/Relatorio.h"
#include "finance/receber/U_Ctarec2.h"
#include "finance/receber/U_Rsitvenda.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestUi.h"

#include "data/Sessao.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMap>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QString kAbridor = QStringLiteral("PorVendedor1Click");

struct Rsitvenda : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(QDate(2024, 6, 1), QTime(9, 30)));
        insere(linhas::funcionario(3, "ANA").com("SETOR", "1"));
        insere(linhas::funcionario(4, "BRUNO").com("SETOR", "1"));
        insere(linhas::cliente(5, "CONSTRUTORA ALFA"));
        insere(linhas::formaDePagamento(4, "BOLETO"));
        insere(linhas::pedido(50, "5", "CONSTRUTORA ALFA").com("VENDEDOR", "ANA"));
        insere(linhas::pedido(60, "5", "CONSTRUTORA ALFA").com("VENDEDOR", "BRUNO"));
        insere(linhas::pedido(70, "5", "CONSTRUTORA ALFA").com("VENDEDOR", "Ana"));
        // 101 open, due 10/05; 102 received in part, due 05/05; 103 settled
        // (due 02/05), paid 20/05; 104 with no state, due 12/05; 105 Bruno's, open, due
        // 15/05; 106 of a seller spelled otherwise; 107 a manual receivable;
        // 108 due outside the period.
        auto r = [&](int codigo, int venda, const QDate& venc, double pago, const QVariant& hist) {
            insere(linhas::contaAReceber(codigo, venda, 1, venc, 100)
                       .com("C_CLIENTE", 5).com("DTLAN", QDate(2024, 3, 1)).com("VALOR_PG", pago)
                       .com("HIST_PGTO", hist).com("FPGTO", "4"));
        };
        r(101, 50, QDate(2024, 5, 10), 0, "0");
        r(102, 50, QDate(2024, 5, 5), 40, "0");
        r(103, 50, QDate(2024, 5, 2), 100, "1");
        env.t.exec("UPDATE CONTASR SET DTPGTO = '2024-05-20' WHERE CODIGO = 103");
        r(104, 50, QDate(2024, 5, 12), 0, QVariant());
        r(105, 60, QDate(2024, 5, 15), 0, "0");
        r(106, 70, QDate(2024, 5, 16), 0, "0");
        r(107, 0, QDate(2024, 5, 17), 0, "0");
        r(108, 50, QDate(2024, 7, 1), 0, "0");
        env.t.exec("UPDATE CONTASR SET FPGTO = '99' WHERE CODIGO = 105");
    }
    // The instalments printed, in order, told apart by their due dates.
    static QList<int> impressas(const kit::report::Document& doc)
    {
        static const QMap<QString, int> porVencimento{
            {"10/05/2024", 101}, {"05/05/2024", 102}, {"02/05/2024", 103}, {"12/05/2024", 104},
            {"15/05/2024", 105}, {"16/05/2024", 106}, {"17/05/2024", 107}, {"01/07/2024", 108}};
        QList<int> r;
        for (int p = 0; p < static_cast<int>(doc.pages.size()); ++p)
            for (const QString& t : kit::report::pageTexts(doc, p))
                if (porVencimento.contains(t)) r << porVencimento.value(t);
        return r;
    }
    QList<int> trabalho()
    {
        QList<int> r;
        for (const QVariantList& l : env.t.rows("SELECT CODIGO FROM X_RECTEMP WHERE USUARIO = :U ORDER BY COD1",
                                                {{"U", data::sessao().copia}}))
            r << l.value(0).toInt();
        return r;
    }
    // Every instalment the reader gives, walked to its end.
    static std::vector<situacaoVendedor::Linha> lidas(kit::db::Transaction& tr, const situacaoVendedor::Selecao& s)
    {
        situacaoVendedor::Parcelas parcelas(tr, s);
        std::vector<situacaoVendedor::Linha> r;
        for (parcelas.first(); !parcelas.eof(); parcelas.next()) r.push_back(parcelas.atual());
        return r;
    }
    static void periodo(TF_Rsitvenda& f, const QString& de, const QString& ate)
    {
        f.MaskEdit1->setText(de);
        f.MaskEdit2->setText(ate);
    }
};

}  // namespace

TEST_F(Rsitvenda, TheSevenChoicesOverOneSet)
{
    env.loginWithRights({69});
    struct Caso {
        QRadioButton* TF_Rsitvenda::*data;
        QRadioButton* TF_Rsitvenda::*condicao;
        QList<int> linhas;
        QString titulo;
    };
    const Caso casos[] = {
        {&TF_Rsitvenda::RadioButton1, &TF_Rsitvenda::RadioButton4, {102, 101, 104, 105, 106},
         "CONTAS A RECEBER COM VENCIMENTO ENTRE:  "},
        {&TF_Rsitvenda::RadioButton1, &TF_Rsitvenda::RadioButton5, {103}, "CONTAS RECEBIDAS COM VENCIMENTO ENTRE:  "},
        {&TF_Rsitvenda::RadioButton1, &TF_Rsitvenda::RadioButton6, {103, 102, 101, 104, 105, 106},
         "CONTAS A RECEBER E RECEBIDAS COM VENCIMENTO ENTRE:  "},
        {&TF_Rsitvenda::RadioButton2, &TF_Rsitvenda::RadioButton4, {102, 101, 104, 105, 106, 108},
         QString::fromUtf8("CONTAS A RECEBER COM DATA DE LANÇAMENTO ENTRE:  ")},
        {&TF_Rsitvenda::RadioButton2, &TF_Rsitvenda::RadioButton5, {103},
         QString::fromUtf8("CONTAS RECEBIDAS COM DATA DE LANÇAMENTO ENTRE:  ")},
        {&TF_Rsitvenda::RadioButton2, &TF_Rsitvenda::RadioButton6, {103, 102, 101, 104, 105, 106, 108},
         QString::fromUtf8("CONTAS A RECEBER E RECEBIDAS COM DATA DE LANÇAMENTO ENTRE:  ")},
        {&TF_Rsitvenda::RadioButton3, &TF_Rsitvenda::RadioButton6, {103}, "CONTAS RECEBIDAS COM DATA DE PAGAMENTO ENTRE:  "},
    };
    for (const Caso& c : casos) {
        kit::report::TestPreviewHost previews;
        env.abre(kAbridor, F_Rsitvenda, [&](TF_Rsitvenda& f) {
            const bool lancamento = c.data == &TF_Rsitvenda::RadioButton2;
            periodo(f, lancamento ? "01/03/2024" : "01/05/2024", lancamento ? "01/03/2024" : "31/05/2024");
            (f.*(c.data))->click();
            (f.*(c.condicao))->click();
            if (c.data == &TF_Rsitvenda::RadioButton3) {
                // "Pagamento" chose "Recebidas" for itself; "Todas" again.
                (f.*(c.condicao))->click();
            }
            f.BitBtn1->click();
            f.BitBtn2->click();
        });
        SCOPED_TRACE(c.titulo.toStdString());
        ASSERT_EQ(previews.count(), 1);
        EXPECT_EQ(impressas(previews.last()), c.linhas);
        const QStringList textos = kit::report::pageTexts(previews.last(), 0);
        const bool lancamento = c.data == &TF_Rsitvenda::RadioButton2;
        EXPECT_EQ(textos.value(0), c.titulo + (lancamento ? "01/03/2024  E  01/03/2024" : "01/05/2024  E  31/05/2024"));
    }
}

// One seller's lines as printed: the partial receipt in red, a blank unpaid
// payment date, "Manual" for a form that is not registered, the totals.
TEST_F(Rsitvenda, OneSellersLinesAndTotals)
{
    // A zero date stored as a value prints blank.
    env.t.exec("UPDATE CONTASR SET DTPGTO = '1899-12-30' WHERE CODIGO = 101");
    env.loginWithRights({69});
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Rsitvenda, [&](TF_Rsitvenda& f) {
        f.show();
        QApplication::processEvents();
        ui::test::NaTela tela(&f);
        EXPECT_EQ(tela.foco(), f.MaskEdit1);
        tela.digita("01052024\r31052024\r");
        f.RadioButton6->click();
        f.CheckBox1->click();
        EXPECT_TRUE(f.DBLookupComboBox1->isEnabled());
        f.BitBtn1->click();
        env.seams.prompts.expectShown(situacaoVendedor::kInformeVendedor);
        f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText("ANA"));
        f.BitBtn1->click();
        EXPECT_FALSE(f.IBTransaction1.active()) << "the reading ends with the preview";
        f.BitBtn2->click();
    });
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(impressas(previews.last()), (QList<int>{103, 102, 101, 104})) << "106 is of \"Ana\", not \"ANA\"";
    const kit::report::Page& pagina = previews.last().pages.at(0);
    QStringList textos = kit::report::pageTexts(pagina);
    textos.removeAll(QString());
    EXPECT_TRUE(textos.contains("VENDEDOR..: ANA"));
    const int l102 = textos.indexOf("05/05/2024");
    ASSERT_GE(l102, 0);
    // Pedido, Cliente, Dt.Venda., Dt.Vcto. (no Dt.Pgto.), Vr. Parc., Vr. Pago, Aberto, Localização.
    EXPECT_EQ(textos.mid(l102 - 3, 8), (QStringList{"50", "CONSTRUTORA ALFA", "01/03/2024", "05/05/2024", "100,00",
                                                    "40,00", "60,00", "BOLETO"}));
    const kit::report::TextItem* pago = kit::report::findText(pagina, "40,00");
    ASSERT_NE(pago, nullptr);
    EXPECT_EQ(pago->color, QColor(Qt::red));
    EXPECT_TRUE(textos.contains("20/05/2024")) << "the settled one's payment date";
    EXPECT_FALSE(textos.contains("30/12/1899"));
    const int total = textos.indexOf("Valores Totais...:");
    ASSERT_GE(total, 0);
    EXPECT_EQ(textos.mid(total + 1, 3), (QStringList{"400,00", "140,00", "260,00"}));
}

// A period that does not read and a missing seller refuse; nothing in the
// period says so with no preview; Bruno's own line with "Manual". The
// user's work rows are never touched.
TEST_F(Rsitvenda, RefusalsAndTheUsersRowsLeftAlone)
{
    env.loginWithRights({69});
    const int eu = data::sessao().copia;
    insere(linhas::trabalhoDeRecebiveis(900, 1, eu));
    kit::report::TestPreviewHost previews;
    env.abre(kAbridor, F_Rsitvenda, [&](TF_Rsitvenda& f) {
        periodo(f, "01/05/2024", "  /  /    ");
        f.BitBtn1->click();
        env.seams.prompts.expectShown(relatorio::kPeriodoInvalido);
        periodo(f, "01/01/2020", "31/01/2020");
        f.BitBtn1->click();
        env.seams.prompts.expectShown(situacaoVendedor::kSemDados);
        EXPECT_EQ(previews.count(), 0);
        periodo(f, "01/05/2024", "31/05/2024");
        f.CheckBox1->click();
        f.BitBtn1->click();
        env.seams.prompts.expectShown(situacaoVendedor::kInformeVendedor);
        f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText("BRUNO"));
        f.BitBtn1->click();
        f.BitBtn2->click();
    });
    EXPECT_EQ(trabalho(), QList<int>{1});
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(impressas(previews.last()), QList<int>{105});
    EXPECT_TRUE(kit::report::pageTexts(previews.last(), 0).contains("Manual"));
}

// One seller's instalments are found through his sales, every seller's
// through the period: for each choice of date and condition, one seller's
// are exactly every seller's of his sales, in the same order.
TEST_F(Rsitvenda, OneSellersRowsAreEverySellersOfHisSales)
{
    // More of ANA's and BRUNO's, across the dates: another sale of each, an
    // instalment with no dates at all, one paid in the period but due after.
    insere(linhas::pedido(80, "5", "CONSTRUTORA ALFA").com("VENDEDOR", "ANA"));
    insere(linhas::contaAReceber(109, 80, 1, QDate(2024, 5, 20), 70).com("C_CLIENTE", 5).com("DTLAN", QDate(2024, 3, 1)));
    insere(linhas::contaAReceber(110, 80, 2, QDate(2024, 6, 20), 70).com("DTLAN", QDate(2024, 3, 1))
               .com("VALOR_PG", 70).com("HIST_PGTO", "1"));
    env.t.exec("UPDATE CONTASR SET DTPGTO = '2024-05-21' WHERE CODIGO = 110");
    insere(linhas::contaAReceber(111, 60, 2, QDate(2024, 5, 20), 30).com("HIST_PGTO", "1"));
    using situacaoVendedor::Condicao;
    using situacaoVendedor::Data;
    const std::pair<Data, Condicao> escolhas[] = {
        {Data::Vencimento, Condicao::AReceber}, {Data::Vencimento, Condicao::Recebidas},
        {Data::Vencimento, Condicao::Todas},    {Data::Lancamento, Condicao::AReceber},
        {Data::Lancamento, Condicao::Recebidas}, {Data::Lancamento, Condicao::Todas},
        {Data::Pagamento, Condicao::Todas},
    };
    const QMap<int, QString> vendedorDaVenda{{50, "ANA"}, {60, "BRUNO"}, {70, "Ana"}, {80, "ANA"}};
    kit::db::Transaction tr(&env.t.db());
    for (const auto& [data, condicao] : escolhas) {
        situacaoVendedor::Selecao s{QDate(2024, 3, 1), QDate(2024, 5, 31), data, condicao, std::nullopt};
        const std::vector<situacaoVendedor::Linha> todas = lidas(tr, s);
        EXPECT_EQ(situacaoVendedor::conta(tr, s), static_cast<int>(todas.size()));
        for (const QString& vendedor : {QString("ANA"), QString("BRUNO"), QString("NINGUEM")}) {
            SCOPED_TRACE(QString("%1 %2 %3").arg(int(data)).arg(int(condicao)).arg(vendedor).toStdString());
            QList<int> esperadas, dele;
            for (const situacaoVendedor::Linha& l : todas)
                if (vendedorDaVenda.value(l.venda) == vendedor) esperadas << l.codigo;
            s.vendedor = vendedor;
            for (const situacaoVendedor::Linha& l : lidas(tr, s)) dele << l.codigo;
            EXPECT_EQ(situacaoVendedor::conta(tr, s), esperadas.size()) << "the gauge counts what is printed";
            s.vendedor.reset();
            EXPECT_EQ(dele, esperadas);
        }
    }
    // The shape of a line: 102 received in part, its client and form.
    situacaoVendedor::Selecao s{QDate(2024, 5, 5), QDate(2024, 5, 5), Data::Vencimento, Condicao::Todas, QString("ANA")};
    const std::vector<situacaoVendedor::Linha> l = lidas(tr, s);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].codigo, 102);
    EXPECT_EQ(l[0].venda, 50);
    EXPECT_EQ(l[0].cliente, "CONSTRUTORA ALFA");
    EXPECT_EQ(l[0].dtlan, QDate(2024, 3, 1));
    EXPECT_EQ(l[0].dtven, QDate(2024, 5, 5));
    EXPECT_FALSE(l[0].dtpgto.isValid());
    EXPECT_DOUBLE_EQ(l[0].parcela, 100);
    EXPECT_DOUBLE_EQ(l[0].pago, 40);
    EXPECT_EQ(l[0].local, "BOLETO");
}

// The printout reads the instalments as it lays its pages out: laid out
// again, as its preview may, it starts over from the first and its totals
// from zero; the reader walked again gives the same rows, the one left
// behind still readable.
TEST_F(Rsitvenda, LaidOutAgainReadsTheSameInstalments)
{
    env.loginWithRights({69});
    kit::db::Transaction tr(&env.t.db());
    Acompanhamento a;
    a.selecao = {QDate(2024, 5, 1), QDate(2024, 5, 31), situacaoVendedor::Data::Vencimento,
                 situacaoVendedor::Condicao::Todas, std::nullopt};
    a.titulo = "T";
    TF_Ctarec2 r(tr, a);
    const kit::report::Document primeira = r.QuickRep1.generate();
    const double parcela = r.totalParcela, pago = r.totalPago;
    const kit::report::Document segunda = r.QuickRep1.generate();
    const QList<int> esperadas{103, 102, 101, 104, 105, 106};
    EXPECT_EQ(impressas(primeira), esperadas);
    EXPECT_EQ(impressas(segunda), esperadas);
    EXPECT_DOUBLE_EQ(parcela, 600);
    EXPECT_DOUBLE_EQ(pago, 140);
    EXPECT_DOUBLE_EQ(r.totalParcela, parcela);
    EXPECT_DOUBLE_EQ(r.totalPago, pago);

    situacaoVendedor::Parcelas parcelas(tr, a.selecao);
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        QList<int> codigos;
        for (parcelas.first(); !parcelas.eof(); parcelas.next()) codigos << parcelas.atual().codigo;
        EXPECT_EQ(codigos, esperadas);
        EXPECT_EQ(parcelas.atual().codigo, 106) << "the last row, once the walk is past it";
    }
    tr.rollback();
}

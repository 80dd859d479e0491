// The receivables report: what each combination of options selects, the
// lines' colours and the totals by payment form; the window's interlocked
// options, client search, on-screen figures and refusals.
#include "finance/receber/Receber.h"
#include "finance/receber/U_Ctarec.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestDb.h"
#include "support/TextosEmOrdem.h"
#include "VendasAPrazo.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace kit::test;
namespace R = receber;

namespace {

// A day of 2024, in March unless another month is given.
QDate dia(int d, int m = 3) { return QDate(2024, m, d); }
// Set as the clock in the window test. Of the unsettled March instalments, those due on the 5th,
// 15th and 16th are then overdue and the one of the 25th is not.
const QDate kHoje = dia(20);

// Sale 1 (cheque, seller CARLOS) of two instalments in March and one in
// April, the first part received with a discount; sale 2 (cash, ANA)
// received in full; sale 3 (a form with no registry row, BIA); and a manual
// receivable of no order and no form, part paid, its mark empty.
void deposito(TestDb& t)
{
    const auto grava = [&](const Linha& l) { l.grava(t); };
    // Works out as 0.5% a day on what is overdue; the interest figure in the window test rests on
    // it.
    altera(t, "PARAM", {{"JUROS", 0.5}});
    grava(linhas::conta("001", "BANCO"));
    // Form 7, used by sale 3, is deliberately not among these rows.
    for (const auto& [c, d] : {std::pair{1, "DINHEIRO"}, std::pair{2, "CHEQUE"}, std::pair{4, "BOLETO"}, std::pair{10, "CARTAO"}})
        grava(linhas::formaDePagamento(c, d));
    grava(linhas::cliente(9, "CONSTRUTORA ALFA"));
    grava(linhas::cliente(11, "JOAO"));
    grava(linhas::pedido(1, "9", "CONSTRUTORA ALFA").com("TIPO_PGTO", "2").com("VENDEDOR", "CARLOS"));
    grava(linhas::pedido(2, "11", "JOAO").com("TIPO_PGTO", "1").com("VENDEDOR", "ANA"));
    grava(linhas::pedido(3, "9", "CONSTRUTORA ALFA").com("TIPO_PGTO", "7").com("VENDEDOR", "BIA"));
    // The first instalment stays open after 200 received and 50 of discount: 500 - 200 - 50 = 250
    // in the report. The one of 05/04 lies outside March and shows up only in the window's general
    // figures.
    const auto a = vendeAPrazo(t, 1, 9, "CONSTRUTORA ALFA", dia(1), {{dia(5), 500}, {dia(15), 300}, {dia(5, 4), 200}}, "2");
    recebe(t, a[0], "001", dia(18), 200, 50);
    const auto b = vendeAPrazo(t, 2, 11, "JOAO", dia(2), {{dia(12), 100}}, "1");
    // The only receivable settled in full, paid on 14/03, two days after it was due.
    recebe(t, b[0], "001", dia(14), 100);
    vendeAPrazo(t, 3, 9, "CONSTRUTORA ALFA", dia(11), {{dia(25), 80}}, "7");
    // Sale number 0 marks it as belonging to no order. It has 20 of 60 paid but no payment date,
    // and "OBRA X" is expected to be printed after the client's name.
    grava(linhas::contaAReceber(50, 0, 1, dia(16), 60)
              .com("C_CLIENTE", 11)
              .com("DTLAN", dia(12))
              .com("VALOR_PG", 20.0)
              .com("HIST_PGTO", QVariant())
              .com("CONTABIL", "OBRA X")
              .com("IE_B", "1"));
}

// Gathers the texts of all pages in the order they were placed. When cores is given, it is filled
// by text, so a text printed more than once keeps the colour of its last appearance.
QStringList textos(const kit::report::Document& d, std::map<QString, QColor>* cores = nullptr)
{
    QStringList t;
    for (const auto& p : d.pages)
        for (const auto& item : p.items)
            if (const auto* x = std::get_if<kit::report::TextItem>(&item)) {
                t << x->text;
                if (cores) (*cores)[x->text] = x->color;
            }
    return t;
}

// The lines as the printout reads them.
std::vector<R::Linha> lidas(kit::db::Transaction& tr, const R::Opcoes& o, const R::Dados& d)
{
    // The reader needs the payment forms already gathered, so R::reune must have run first, with
    // the same options.
    R::Parcelas p(tr, o, d.formas);
    std::vector<R::Linha> v;
    for (p.first(); !p.eof(); p.next()) v.push_back(p.atual());
    return v;
}

}  // namespace

TEST(RelatorioDeReceber, EachCombinationOfOptionsSelectsItsReceivablesUnderItsTitle)
{
    TestDb t;
    deposito(t);
    using B = R::Base;
    using C = R::Condicao;
    // Covers the whole of March unless told otherwise and leaves the order at its default, which
    // the cases expect to be by due date.
    const auto op = [](B b, C c, QDate de = dia(1), QDate ate = dia(31)) {
        R::Opcoes o;
        o.base = b;
        o.condicao = c;
        o.de = de;
        o.ate = ate;
        return o;
    };
    // This helper and the next receive the options by value and return the changed copy, so they
    // can be wrapped around op without touching another case.
    const auto cliente = [](R::Opcoes o, qint64 c) { o.cliente = c; return o; };
    const auto porLancamento = [](R::Opcoes o) { o.ordem = R::Ordem::Lancamento; return o; };
    struct Caso {
        const char* nome;
        R::Opcoes o;
        QStringList linhas;   // sale/day of the due date
        QString titulo;
    };
    // Both ends of the period count, as the case of 02/03 alone shows. By entry date, sale 3
    // (11/03) comes before the manual one (12/03), the reverse of their due dates. By payment
    // date, the part received on 18/03 for sale 1 is left out, since that instalment is not
    // settled.
    const Caso casos[] = {
        {"open by due date (an empty mark is open)", op(B::Vencimento, C::AReceber), {"1/5", "1/15", "0/16", "3/25"},
         "CONTAS A RECEBER COM VENCIMENTO ENTRE:  01/03/2024  E  31/03/2024"},
        {"received by due date", op(B::Vencimento, C::Recebidas), {"2/12"},
         "CONTAS RECEBIDAS COM VENCIMENTO ENTRE:  01/03/2024  E  31/03/2024"},
        {"all by due date", op(B::Vencimento, C::Todas), {"1/5", "2/12", "1/15", "0/16", "3/25"},
         "CONTAS A RECEBER E RECEBIDAS COM VENCIMENTO ENTRE:  01/03/2024  E  31/03/2024"},
        {"by entry date, in entry order", porLancamento(op(B::Lancamento, C::AReceber, dia(10))), {"3/25", "0/16"},
         "CONTAS A RECEBER COM DATA DE LANÇAMENTO ENTRE:  10/03/2024  E  31/03/2024"},
        {"all by entry date", op(B::Lancamento, C::Todas, dia(2), dia(2)), {"2/12"},
         "CONTAS A RECEBER E RECEBIDAS COM DATA DE LANÇAMENTO ENTRE:  02/03/2024  E  02/03/2024"},
        {"by payment date: settled only", op(B::Pagamento, C::Recebidas), {"2/12"},
         "CONTAS RECEBIDAS COM DATA DE PAGAMENTO ENTRE:  01/03/2024  E  31/03/2024"},
        {"one client", cliente(op(B::Vencimento, C::Todas), 11), {"2/12", "0/16"},
         "CONTAS A RECEBER E RECEBIDAS COM VENCIMENTO ENTRE:  01/03/2024  E  31/03/2024"},
        {"nothing in the period", op(B::Vencimento, C::Todas, dia(1, 1), dia(31, 1)), {},
         "CONTAS A RECEBER E RECEBIDAS COM VENCIMENTO ENTRE:  01/01/2024  E  31/01/2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        kit::db::Transaction tr(&t.db());
        const R::Dados d = R::reune(tr, c.o);
        QStringList vendas;
        for (const R::Linha& l : lidas(tr, c.o, d)) vendas << QString::number(l.cVenda) + "/" + QString::number(l.dtven.day());
        // The lines have been copied out by now, so the transaction can end before the checks.
        tr.rollback();
        EXPECT_EQ(vendas, c.linhas);
        EXPECT_EQ(d.quantas, c.linhas.size()) << "the gathering counts the lines the printout reads";
        EXPECT_EQ(R::titulo(c.o), c.titulo);
    }

    // What the open receivables of March carry.
    kit::db::Transaction tr(&t.db());
    // This one transaction gathers, reads and later writes the work rows, so it stays open until
    // the commit further down.
    const R::Dados d = R::reune(tr, op(B::Vencimento, C::AReceber));
    const std::vector<R::Linha> l = lidas(tr, op(B::Vencimento, C::AReceber), d);
    // The lines are taken by position below, so their number has to be certain first.
    ASSERT_EQ(l.size(), 4u);
    const R::Linha& primeira = l[0];
    EXPECT_EQ(primeira.cliente, "CONSTRUTORA ALFA");
    // cartorio holds the discount of 50, and the open amount is 500 - 200 - 50 = 250.
    EXPECT_EQ(std::make_tuple(primeira.parcela, primeira.pago, primeira.cartorio, primeira.aberto),
              std::make_tuple(500.0, 200.0, 50.0, 250.0)) << "the discount is not open";
    EXPECT_EQ(primeira.dtpgto, dia(18));
    EXPECT_EQ(primeira.localizacao, "CHEQUE");
    EXPECT_EQ(primeira.vendedor, "CARLOS");
    EXPECT_EQ(std::make_tuple(primeira.cor, primeira.corPagoAberto, primeira.corLocalizacao),
              std::make_tuple(QColor(Qt::blue), QColor(Qt::blue), QColor(Qt::blue)));
    // Third by due date, on 16/03. Having no order, it has no seller either.
    const R::Linha& manual = l[2];
    EXPECT_EQ(manual.cliente, "JOAO - OBRA X");
    EXPECT_EQ(manual.localizacao, "Manual");
    EXPECT_TRUE(manual.emitido);
    EXPECT_EQ(manual.vendedor, "");
    EXPECT_FALSE(manual.dtpgto.isValid());
    EXPECT_EQ(std::make_tuple(manual.cor, manual.corPagoAberto, manual.corLocalizacao),
              std::make_tuple(QColor(Qt::black), QColor(Qt::red), QColor(128, 0, 0)));
    // Sale 3 has a form without a row, so it reads "Manual" like the receivable of no order; the
    // colour of that word, black here, tells the two apart.
    const R::Linha& semForma = l[3];
    EXPECT_EQ(semForma.localizacao, "Manual");
    EXPECT_EQ(semForma.corLocalizacao, QColor(Qt::black));
    // Instalments 500 + 300 + 60 + 80 = 940, paid 200 + 20 = 220, open 250 + 300 + 40 + 80 = 670.
    // Sale 3 counts its 80 under aVista even though its line reads "Manual"; manual has only the
    // 40 still open of the receivable without an order.
    EXPECT_EQ(std::make_tuple(d.parcela, d.pago, d.cartorio, d.aberto, d.aVista, d.manual),
              std::make_tuple(940.0, 220.0, 50.0, 670.0, 80.0, 40.0));

    // The forms' totals: every form in the work rows, only the positive ones printed.
    std::vector<std::pair<QString, double>> impressas;
    for (const R::Forma& f : R::formasImpressas(d)) impressas.emplace_back(f.descricao, f.total);
    // CHEQUE is what is open of sale 1, 250 + 300. MANUAL joins the 40 of the manual receivable
    // and the 80 of sale 3, unlike the split in the totals above.
    EXPECT_EQ(impressas, (std::vector<std::pair<QString, double>>{{"CHEQUE", 550}, {"MANUAL", 120}}));
    // Written twice for user 7 with user 8 in between: the second writing must replace the user's
    // rows instead of adding to them, and the other user's must not appear among them.
    R::grava(tr, 7, d);
    R::grava(tr, 8, d);
    R::grava(tr, 7, d);
    tr.commit();
    // The codes are text, so "10" sorts before "2". Forms with nothing open keep a row of zero,
    // and 9999 is the row of the manual total.
    EXPECT_EQ(t.rows("SELECT COD_PRODUTO, PRECO_VISTA FROM X_MOVDESP1 WHERE USUARIO = 7 ORDER BY COD_PRODUTO"),
              (QList<QVariantList>{{"1", 0.0}, {"10", 0.0}, {"2", 550.0}, {"4", 0.0}, {"9999", 120.0}}));
}

using JanelaDeReceber = FinanceFixture<AppEnv>;

TEST_F(JanelaDeReceber, OptionsClientSearchFiguresAndPrintout)
{
    // The overdue amounts and the interest depend on today's date, so the clock is set before the
    // window opens.
    env.seams.clock.set(QDateTime(kHoje, QTime(9, 0)));
    deposito(env.t);
    env.loginWithRights({69});
    // Holds the printouts so that they can be counted and read, and must exist before the first
    // print.
    kit::report::TestPreviewHost previews;
    env.abre(QStringLiteral("PorCliente1Click"), F_Ctarec, [&](TF_Ctarec& f) {
        EXPECT_TRUE(f.MaskEdit1->isEmpty());
        // Figures need a period that can be read.
        f.bt_Processar->click();
        env.seams.prompts.expectShown(QStringLiteral("Data Inválida !"));

        kit::ui::test::NaTela tela(&f);
        tela.clica(f.MaskEdit1);
        tela.digita("01032024\r31032024\r");
        EXPECT_EQ(tela.foco(), f.bt_Processar) << "leaving \"Até\" goes on to \"Processar\"";
        f.bt_Processar->click();
        const auto v = [&](const char* k) { return f.pn_Receber->valor(k)->text(); };
        // Overdue: 300 + 300 + 40 = 640, with the discount of 50 not taken off; sale 3 adds 80 to
        // make 720. Interest at 0.5% a day: 300 for 15 days is 22,50, 300 for 5 days 7,50 and 40
        // for 4 days 0,80, in all 30,80. The total is 720 + 30,80 + 50 = 800,80, and the 100
        // received is not part of it.
        EXPECT_EQ(QStringList({v("AVencerP"), v("VencidasP"), v("JurosP"), v("CartorioP"), v("TarifasP"), v("MultasP"),
                               v("RecebidasP"), v("TotalP")}),
                  QStringList({"720,00", "640,00", "30,80", "50,00", "0,00", "0,00", "100,00", "800,80"}))
            << "an overdue instalment of the period counts in both the first two";
        // The general figures add the 200 due in April: 720 + 200 = 920. It is not overdue yet, so
        // that figure stays at 640.
        EXPECT_EQ(QStringList({v("AVencerG"), v("VencidasG"), v("TotalG")}), QStringList({"920,00", "640,00", "1.000,80"}));

        // "Pagamento" goes with "Recebidas" only.
        f.rb_Pagamento->click();
        // The condition is switched by the window itself, and the other two stay locked until
        // another date is chosen as the base.
        EXPECT_TRUE(f.rb_Recebidas->isChecked());
        EXPECT_FALSE(f.rb_AReceber->isEnabled() || f.rb_Todas->isEnabled());
        f.rb_Vencimento->click();
        EXPECT_TRUE(f.rb_AReceber->isEnabled() && f.rb_Todas->isEnabled());

        // "Pagamento" had switched the condition to "Recebidas", so the open ones are chosen again
        // before printing.
        f.rb_AReceber->click();
        f.bt_Imprimir->click();
        ASSERT_EQ(previews.count(), 1);
        std::map<QString, QColor> cores;
        const QStringList t = textos(previews.last(), &cores);
        // The texts are looked for in sequence with others allowed in between: the second
        // instalment of sale 1, for one, is printed but not listed here.
        EXPECT_TRUE(emOrdem(t, {"CONTAS A RECEBER COM VENCIMENTO ENTRE:  01/03/2024  E  31/03/2024", "Pedido", "Vendedor",
                                "1", "CONSTRUTORA ALFA", "01/03/2024", "05/03/2024", "18/03/2024", "500,00", "200,00", "50,00",
                                "250,00", "CHEQUE", "CARLOS", "0", "JOAO - OBRA X", "12/03/2024", "16/03/2024", "60,00", "20,00",
                                "40,00", "Manual", "EM", "3", "80,00", "Manual", "BIA", "Valores Totais...:", "940,00", "220,00",
                                "50,00", "670,00", "A Vista:", "80,00", "Manual:", "40,00", "CHEQUE", "550,00", "MANUAL", "120,00"}));
        EXPECT_EQ(cores["CARLOS"], QColor(Qt::blue));
        EXPECT_EQ(cores["20,00"], QColor(Qt::red));
        EXPECT_EQ(cores["JOAO - OBRA X"], QColor(Qt::black));

        // One client, found by typing part of the name.
        f.ck_Cliente->click();
        EXPECT_TRUE(f.ed_Cliente->isEnabled());
        // Two small letters are enough to select JOAO.
        kit::ui::test::type(f.ed_Cliente, "jo");
        // With all receivables chosen, the settled sale 2 comes in too, and with it the form
        // DINHEIRO, absent from the open ones.
        f.rb_Todas->click();
        f.bt_Imprimir->click();
        const QStringList c = textos(previews.last());
        EXPECT_TRUE(c.contains("JOAO - OBRA X") && c.contains("DINHEIRO"));
        EXPECT_FALSE(c.contains("CONSTRUTORA ALFA"));
        // A name that matches nobody also drops the client chosen before, so printing with the box
        // still ticked is refused instead of using JOAO again.
        kit::ui::test::type(f.ed_Cliente, "zzz");
        env.seams.prompts.expectShown(QStringLiteral("Nenhum registro encontrado!"));
        f.bt_Imprimir->click();
        env.seams.prompts.expectShown(ctarec::kEscolhaCliente);
        f.ck_Cliente->click();
        // Unticking clears the typed name as well, so it cannot limit a later report unseen.
        EXPECT_EQ(f.ed_Cliente->text(), "");
        EXPECT_FALSE(f.ed_Cliente->isEnabled());

        // Nothing in the period: nothing printed.
        f.MaskEdit1->setDate(dia(1, 1));
        f.MaskEdit2->setDate(dia(31, 1));
        f.bt_Imprimir->click();
        env.seams.prompts.expectShown(R::kSemDados);
        // Still the two printouts made above: neither the refusal for want of a client nor the
        // empty period produced one.
        EXPECT_EQ(previews.count(), 2);
        f.bt_Sair->click();
    });
}

// The payables report: which titles each combination of options selects,
// in which order and under which heading; the window's interlocked options,
// the user's work rows and the grouped and plain layouts.
#include "finance/pagar/Despesas.h"
#include "finance/pagar/U_Relctap.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TestDb.h"
#include "support/TextosEmOrdem.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>

using namespace kit::test;
namespace D = despesas;

namespace {

// Tests the payables report first through the reader, the headings and the work rows, then through
// its window. Both tests load the same titles and cash-book entries, so an expected list in one
// can be checked against the other. The first runs a table of option sets and compares the plain
// reading, the groups and the grouped reading of each. The second clicks through the options in
// sequence, each step starting from the state the last one left, and then compares the texts of
// the grouped and plain printouts.
QDate dia(int d, int m = 3) { return QDate(2024, m, d); }

// Titles of March and one of April, in two accounts of the chart and one
// that is not in it; a cash-book debit, credit and transfer.
void titulos(const std::function<void(const Linha&)>& insere)
{
    // Only 5010 and 5020 are in the chart. Title 5 uses 9999 and cash entry 3 uses 0000, so both
    // can be listed but neither can form a group.
    insere(linhas::despesa(1, "5010", "ALUGUEL"));
    insere(linhas::despesa(2, "5020", "ENERGIA"));
    insere(linhas::fornecedor(7, "PEDREIRA SUL"));
    insere(linhas::fornecedor(8, "CEMIG"));
    insere(linhas::contaAPagar(1, "7", "PEDREIRA SUL", dia(10), 100).com("PLCON", "5010").com("DTLAN", dia(1))
               .com("PLCONH", "NORMAL").com("NUMD", "NF1").com("HIST1", "BLOCOS"));
    // Settled in full: 300 paid of 300, with PC set to 1.
    insere(linhas::contaAPagar(2, "8", "CEMIG", dia(12), 300).com("PLCON", "5010").com("DTLAN", dia(2)).com("PC", "1")
               .com("CREDI", 300.0).com("DTPAG", dia(14)).com("PLCONH", "ESPECIAL"));
    // Paid in part, 100 of 300 and without PC, so it can count both as payable and as paid,
    // depending on the options.
    insere(linhas::contaAPagar(3, "7", "PEDREIRA SUL", dia(20), 300).com("PLCON", "5020").com("DTLAN", dia(5))
               .com("CREDI", 100.0).com("DTPAG", dia(15)).com("PLCONH", "ESPECIAL"));
    // Due in April but entered on 5 March: selected for March by entry date, not by due date.
    insere(linhas::contaAPagar(4, "7", "PEDREIRA SUL", dia(25, 4), 50).com("PLCON", "5020").com("DTLAN", dia(5)));
    // The supplier code is not a number and matches no registered supplier, which tests the reader
    // where the lookup finds nothing.
    insere(linhas::contaAPagar(5, "ABC", "SEM CADASTRO", dia(11), 70).com("PLCON", "9999").com("DTLAN", dia(3)));
    insere(linhas::conta("001", "BANCO"));
    // A debit whose credit column keeps a float remainder, as older data
    // can: a debit all the same.
    insere(linhas::caixa(1, "001", dia(6), -40).com("PLCON", "5020").com("HIST1", "LUZ").com("CREDI", 5.55e-17));
    insere(linhas::caixa(2, "001", dia(7), 80).com("PLCON", "5020").com("HIST1", "DEVOLUCAO"));
    insere(linhas::caixa(3, "001", dia(8), -10).com("PLCON", "0000"));
}

// Every item the reader walks, in its order.
std::vector<D::Item> itens(kit::db::Transaction& tr, const D::Opcoes& o, D::Leitor::Ordem ordem = D::Leitor::Ordem::PorVencimento)
{
    // The reader holds one current item, so each is copied out before moving on. An empty
    // selection ends the loop at once and gives an empty list.
    D::Leitor l(tr, o, ordem);
    std::vector<D::Item> r;
    for (l.primeiro(); !l.fim(); l.proximo()) r.push_back(l.atual());
    return r;
}

}  // namespace

TEST(RelatorioDePagar, EachCombinationOfOptionsSelectsItsTitlesUnderItsHeading)
{
    TestDb t;
    titulos([&](const Linha& l) { l.grava(t); });
    struct Caso {
        const char* nome;
        D::Opcoes o;
        std::vector<qint64> codigos;   // by due date
        std::vector<QString> grupos;
        QString titulo2;
    };
    // Every option set starts from the whole of March; the helpers below take it by value and
    // return a changed copy, so they can be nested around it.
    const auto op = [](D::Base b, D::Situacao s) {
        D::Opcoes o;
        o.base = b;
        o.situacao = s;
        o.de = dia(1);
        o.ate = dia(31);
        return o;
    };
    using B = D::Base;
    using S = D::Situacao;
    auto somente = [](D::Opcoes o, const char* c) { o.plcon = c; return o; };
    auto forma = [](D::Opcoes o, const char* f) { o.forma = f; return o; };
    // The form NORMAL is set on purpose: title 3 is ESPECIAL, so its presence in the expected list
    // shows that choosing a supplier overrides the form. Title 4, due in April, stays out, so the
    // period still applies although the heading names only the supplier.
    auto fornecedor = [](D::Opcoes o) { o.fornecedor = 7; o.razaoFornecedor = "PEDREIRA SUL"; o.forma = "NORMAL"; return o; };
    auto caixa = [](D::Opcoes o) { o.caixa = true; return o; };
    const QString periodo = " 01/03/2024 Até 31/03/2024";
    // The cases hinge on title 3, which is paid in part. It is listed as payable, and as paid when
    // no account is chosen, but "paid" for account 5020 alone gives nothing because only settled
    // titles count there. The order is by due date whatever date selects the titles: by entry
    // date, title 4 comes last because it is due in April.
    const Caso casos[] = {
        {"a pagar por vencimento", op(B::Vencimento, S::APagar), {1, 5, 3}, {"5010", "5020"},
         "RELAÇÃO DE CONTAS A PAGAR NO PERÍODO DE" + periodo},
        {"todas por vencimento", op(B::Vencimento, S::Todas), {1, 5, 2, 3}, {"5010", "5020"},
         "RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERÍODO DE" + periodo},
        {"nenhuma situacao lista todas", op(B::Vencimento, S::Nenhuma), {1, 5, 2, 3}, {"5010", "5020"},
         "RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERÍODO DE" + periodo},
        {"pagas pela data de pagamento", op(B::Lancamento, S::Pagas), {2, 3}, {"5010", "5020"},
         "RELAÇÃO DE CONTAS PAGAS NO PERÍODO DE" + periodo},
        {"pagas de uma conta: so as quitadas", somente(op(B::Lancamento, S::Pagas), "5020"), {}, {},
         "RELAÇÃO DAS CONTAS PAGAS NO PERÍODO DE" + periodo},
        {"a pagar de uma conta", somente(op(B::Vencimento, S::APagar), "5010"), {1}, {"5010"},
         "RELAÇÃO DAS CONTAS A PAGAR NO PERÍODO DE" + periodo},
        {"todas por lancamento", op(B::Lancamento, S::Todas), {1, 5, 2, 3, 4}, {"5010", "5020"},
         "RELAÇÃO DE TODAS A CONTAS PAGAS E A PAGAR NO PERÍODO DE" + periodo},
        {"por pagamento", op(B::Pagamento, S::Todas), {2, 3}, {"5010", "5020"},
         "RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERÍODO DE" + periodo},
        {"por forma", forma(op(B::Vencimento, S::Todas), "ESPECIAL"), {2, 3}, {"5010", "5020"},
         "RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERÍODO DE" + periodo},
        {"por fornecedor, sem a forma", fornecedor(op(B::Vencimento, S::Todas)), {1, 3}, {"5010", "5020"},
         "RELAÇÃO DE CONTAS PAGAS E A PAGAR DO FORNECEDOR PEDREIRA SUL"},
        {"caixa", caixa(op(B::Lancamento, S::APagar)), {1, 2, 3}, {"5020"},
         "RELAÇÃO DE CONTAS A PAGAR NO PERÍODO DE" + periodo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        kit::db::Transaction tr(&t.db());
        std::vector<qint64> codigos;
        for (const auto& it : itens(tr, c.o)) codigos.push_back(it.codigo);
        EXPECT_EQ(codigos, c.codigos);
        std::vector<QString> grupos;
        for (const auto& g : D::grupos(tr, c.o)) grupos.push_back(g.plcon);
        EXPECT_EQ(grupos, c.grupos);
        // Grouped, the chart's accounts one after the other, each by due date.
        std::vector<qint64> agrupados;
        // Builds the expected grouped order from the two lists already checked. With all titles by
        // due date, 1, 5, 2, 3 and groups 5010 and 5020 give 1, 2, 3: title 5 drops out because
        // its account 9999 has no group.
        for (const QString& g : grupos)
            for (qint64 codigo : codigos)
                for (const auto& it : itens(tr, c.o))
                    if (it.codigo == codigo && it.plcon == g) agrupados.push_back(codigo);
        std::vector<qint64> lidos;
        for (const auto& it : itens(tr, c.o, D::Leitor::Ordem::PorConta)) lidos.push_back(it.codigo);
        EXPECT_EQ(lidos, agrupados);
        EXPECT_EQ(D::titulo2(c.o), c.titulo2);
        tr.rollback();
    }
    // The supplier decides this heading even when the base is the payment date; without one, the
    // base does.
    EXPECT_EQ(D::titulo1(fornecedor(op(B::Pagamento, S::Todas))), "RELATÓRIO DE CONTAS A PAGAS E A PAGAR");
    EXPECT_EQ(D::titulo1(op(B::Pagamento, S::Todas)), "RELATÓRIO POR PERÍODO DE PAGAMENTO");

    // What each row carries into the work rows.
    kit::db::Transaction tr(&t.db());
    std::vector<D::Item> d = itens(tr, op(B::Vencimento, S::Todas));
    // Looks in whatever d holds at the time of the call and dereferences the result unchecked, so
    // the code must be in the list. Title 4, due in April, is not.
    const auto item = [&](qint64 c) { return *std::find_if(d.begin(), d.end(), [&](const D::Item& i) { return i.codigo == c; }); };
    // Document number and history joined by a dash; a title with neither gives just " - ", as the
    // work rows below show.
    EXPECT_EQ(item(1).hist1, "NF1 - BLOCOS");
    EXPECT_EQ(item(1).fornec, "PEDREIRA SUL");
    EXPECT_EQ(item(2).tipo, "E");
    EXPECT_EQ(item(5).cVenda, QVariant(qint64(9999)));
    EXPECT_FALSE(item(5).cCliente.isValid()) << "a code that is not a whole number is listed with none";
    // The name comes from the supplier register, not from the title, so the SEM CADASTRO stored
    // with title 5 is not used.
    EXPECT_EQ(item(5).fornec, "");
    // The work rows written on the server carry what the reader reads.
    D::grava(tr, 3, op(B::Vencimento, S::Todas));
    tr.commit();
    // COD1 keeps the due-date order. VALOR_PA holds the full amount due, not what remains: title 3
    // has 300 due and 100 paid. The name that the reader gives as empty for title 5 is stored as
    // null.
    EXPECT_EQ(t.rows("SELECT CODIGO, C_VENDA, C_CLIENTE, HIST1, FORNEC, TIPO, VALOR_PA, VALOR_PG FROM X_RECTEMP "
                     "WHERE USUARIO = 3 ORDER BY COD1"),
              (QList<QVariantList>{{1, 5010, 7, "NF1 - BLOCOS", "PEDREIRA SUL", "N", 100.0, 0.0},
                                   {5, 9999, QVariant(), " - ", QVariant(), QVariant(), 70.0, 0.0},
                                   {2, 5010, 8, " - ", "CEMIG", "E", 300.0, 300.0},
                                   {3, 5020, 7, " - ", "PEDREIRA SUL", "E", 300.0, 100.0}}));
    kit::db::Transaction tr2(&t.db());
    d = itens(tr2, caixa(op(B::Lancamento, S::APagar)));
    // Cash entries change sign: the debit of -40 becomes 40 due, and its tiny credit remainder
    // does not turn it into a credit. The credit of 80 becomes -80, so it reduces the total.
    EXPECT_EQ(d[0].devido, 40.0);
    EXPECT_EQ(d[1].devido, -80.0);
    EXPECT_EQ(d[1].pago, -80.0);
    // Same user as before: the three cash rows must replace the four title rows, not join them.
    D::grava(tr2, 3, caixa(op(B::Lancamento, S::APagar)));
    tr2.commit();
    EXPECT_EQ(t.rows("SELECT CODIGO, VALOR_PA FROM X_RECTEMP WHERE USUARIO = 3 ORDER BY COD1"),
              (QList<QVariantList>{{1, 40.0}, {2, -80.0}, {3, 10.0}}));
    // Only accounts of the chart get a row here, so entry 3 with account 0000 adds none.
    EXPECT_EQ(t.rows("SELECT CODCLI, NOME FROM X_CARTA WHERE USUARIO = 3"), (QList<QVariantList>{{"5020", "ENERGIA"}}));
}

namespace {

// Opens the report window on the shared titles, with the clock at 15 March and a company name in
// the session for the printed heading.
struct JanelaDoRelatorio : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(dia(15), QTime(9, 0)));
        titulos([&](const Linha& l) { insere(l); });
        env.loginWithRights({4});
        data::sessao().empresa["NOME"] = "MARMORARIA PEDRA BELA";
    }
    // Collects the texts of all pages in document order, skipping other items. When a map is given
    // it also records the texts printed in red; as the text is the key, equal red texts count
    // once.
    static QStringList textos(const kit::report::Document& d, std::map<QString, QColor>* cores = nullptr)
    {
        QStringList t;
        for (const auto& p : d.pages)
            for (const auto& item : p.items)
                if (const auto* x = std::get_if<kit::report::TextItem>(&item)) {
                    t << x->text;
                    if (cores && x->color == QColor(Qt::red)) (*cores)[x->text] = x->color;
                }
        return t;
    }
};

}  // namespace

TEST_F(JanelaDoRelatorio, InterlockedOptionsAndTheGroupedAndPlainLayouts)
{
    kit::report::TestPreviewHost previews;
    env.abre(QStringLiteral("ContasaPagarePagas1Click"), F_Relctap, [&](TF_Relctap& f) {
        EXPECT_EQ(f.MaskEdit1->text(), "15/03/2024");
        f.rb_Pagas->click();
        EXPECT_TRUE(f.rb_Lancamento->isChecked());
        // Choosing the due date clears the status chosen before. With none chosen the report lists
        // paid and payable titles alike, as the table above expects.
        f.rb_Vencimento->click();
        EXPECT_FALSE(f.rb_Pagas->isChecked() || f.rb_APagar->isChecked() || f.rb_Todas->isChecked());
        // A supplier forces the plain layout and locks the dates; clicking again undoes the
        // layout.
        f.ck_Fornecedor->click();
        EXPECT_TRUE(f.ck_Simples->isChecked());
        EXPECT_FALSE(f.MaskEdit1->isEnabled());
        EXPECT_TRUE(f.cb_Fornecedor->isEnabled());
        f.ck_Fornecedor->click();
        EXPECT_FALSE(f.ck_Simples->isChecked());
        f.ck_Caixa->click();
        EXPECT_TRUE(f.rb_Lancamento->isChecked());
        EXPECT_FALSE(f.ck_Fornecedor->isEnabled());
        // Leaving the cash book returns the base to the due date, not to the entry date it had
        // forced.
        f.ck_Caixa->click();
        EXPECT_TRUE(f.rb_Vencimento->isChecked());
        f.rb_Informada->click();
        EXPECT_TRUE(f.ed_Pesquisa->isEnabled());
        // No account matches this text, so the search must say so; the next click goes back to all
        // accounts to leave the printouts unfiltered.
        kit::ui::test::type(f.ed_Pesquisa, "zzz");
        env.seams.prompts.expectShown(QString::fromUtf8("Nenhum registro encontrado!"));
        f.rb_TodasContas->click();

        // Grouped, status "Todas": each account's sub-total starts again.
        f.rb_Todas->click();
        f.MaskEdit1->setDate(dia(1));
        f.MaskEdit2->setDate(dia(31));
        f.bt_Imprimir->click();
        ASSERT_EQ(previews.count(), 1);
        std::map<QString, QColor> cores;
        const QStringList t = textos(previews.last(), &cores);
        // Each line gives due, paid, difference and running sub-total. In 5010 title 2 adds 300 -
        // 300 = 0, so the sub-total stays at 100; in 5020 it starts again and reads 200, not 300.
        // The totals are 700 due, 400 paid and 300 open, without the 70 of title 5.
        EXPECT_TRUE(emOrdem(t, {"MARMORARIA PEDRA BELA", "RELATÓRIO POR PERÍODO DE VENCIMENTO",
                                "RELAÇÃO DE CONTAS PAGAS E A PAGAR NO PERÍODO DE 01/03/2024 Até 31/03/2024", "5010", "ALUGUEL",
                                "NF1 - BLOCOS", "100,00", "0,00", "100,00", "100,00", "300,00", "300,00", "0,00", "100,00",
                                "5020", "ENERGIA", "300,00", "100,00", "200,00", "200,00", "E",
                                "Valores Totais.......:", "700,00", "400,00", "300,00"}));
        EXPECT_FALSE(t.contains("SEM CADASTRO")) << "an account not in the chart is left out of the groups";
        // The part-paid title in red: due, paid and difference.
        EXPECT_EQ(cores.size(), 3u);
        // The red texts are 300,00, 100,00 and 200,00, all from title 3. Other lines print some of
        // the same amounts, but not in red.
        EXPECT_EQ(cores.count("200,00"), 1u);
        EXPECT_EQ(cores.count("100,00"), 1u);
        // Four rows although the groups print three titles: title 5 is gathered too and is left
        // out only by the grouped layout.
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM X_RECTEMP WHERE USUARIO = :U",
                               {{"U", data::sessao().copia}}).toInt(), 4);

        // "Simples": every item by due date, one running sub-total.
        previews.clear();
        f.ck_Simples->click();
        f.bt_Imprimir->click();
        const QStringList s = textos(previews.last());
        EXPECT_TRUE(s.contains(" - ")) << "the title outside the chart is listed";
        // The sub-total now runs on across accounts: 100, then 170 with title 5, still 170 after
        // the settled title 2, then 170 + 200 = 370.
        EXPECT_TRUE(emOrdem(s, {"NF1 - BLOCOS", "100,00", "100,00", "70,00", "170,00", "300,00", "170,00", "200,00", "370,00"}));
        // The account name belongs to the group heading, which the plain layout does not print.
        EXPECT_FALSE(s.contains("ALUGUEL"));

        // A period that cannot be read stops before anything runs.
        f.MaskEdit2->clear();
        f.bt_Imprimir->click();
        env.seams.prompts.expectShown(relatorio::kPeriodoInvalido);
        // The one preview is the plain printout made after the list was cleared.
        EXPECT_EQ(previews.count(), 1);
        f.bt_Sair->click();
    });
}

// The slab stock query: filters, product list, cost box, per-product
// summary, deletion and the reservation hand-over.
#include "EstoqueFixture.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using kit::test::abreJanela;

// Product 7's slabs, as a depot would look them up: by status, kind, batch
// and size. Sold slabs never show.
TEST_F(EstoqueQuery, ListsTheSlabsOfTheSelectedProductByStatusKindBatchAndSize)
{
    produto(7, "GRANITO PRETO");
    produto(9, "MARMORE BRANCO");
    chapa({1, 7, "GRANITO PRETO", 3.00, 2.00, "0", false, 10});
    chapa({2, 7, "GRANITO PRETO", 1.20, 0.80, "0", true, 10});
    chapa({3, 7, "GRANITO PRETO", 2.80, 1.90, "1", false, 11});
    chapa({4, 7, "GRANITO PRETO", 3.00, 2.00, "2", false, 10});
    chapa({5, 7, "GRANITO PRETO", 2.50, 1.60, "0", false, 11});
    chapa({6, 7, "GRANITO PRETO", 1.00, 0.50, "1", true, 10});
    chapa({8, 9, "MARMORE BRANCO", 3.00, 2.00, "0", false, 10});
    entra("MARIA1");

    struct Case {
        const char* name;
        QRadioButton* TF_Relestoqued::*status;
        QRadioButton* TF_Relestoqued::*tipo;
        QString lote;
        QStringList medidas;   // de/até comprimento, de/até altura; empty: no size filter
        QStringList esperado;
    };
    const Case cases[] = {
        {"free, any kind", &TF_Relestoqued::RadioButton3, &TF_Relestoqued::RadioButton13, "", {}, {n(1), n(2), n(5)}},
        {"reserved", &TF_Relestoqued::RadioButton5, &TF_Relestoqued::RadioButton13, "", {}, {n(3), n(6)}},
        {"all but sold", &TF_Relestoqued::RadioButton10, &TF_Relestoqued::RadioButton13, "", {},
         {n(1), n(2), n(3), n(5), n(6)}},
        {"free whole slabs", &TF_Relestoqued::RadioButton3, &TF_Relestoqued::RadioButton11, "", {}, {n(1), n(5)}},
        {"free remnants", &TF_Relestoqued::RadioButton3, &TF_Relestoqued::RadioButton12, "", {}, {n(2)}},
        {"all of batch 10", &TF_Relestoqued::RadioButton10, &TF_Relestoqued::RadioButton13, " 10 ", {},
         {n(1), n(2), n(6)}},
        // Decimal comma or point; the whole-slab condition and the size
        // bounds together.
        {"whole slabs within sizes", &TF_Relestoqued::RadioButton10, &TF_Relestoqued::RadioButton11, "",
         {"2,6", "3", "1.5", "2,00"}, {n(1), n(3)}},
    };
    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
        seleciona(w, 7);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            (w.*c.status)->setChecked(true);
            (w.*c.tipo)->setChecked(true);
            w.Edit3->setText(c.lote);
            w.CheckBox8->setChecked(!c.medidas.isEmpty());
            if (!c.medidas.isEmpty()) {
                w.RealEdit4->setText(c.medidas[0]);
                w.RealEdit2->setText(c.medidas[1]);
                w.RealEdit5->setText(c.medidas[2]);
                w.RealEdit3->setText(c.medidas[3]);
            }
            w.BitBtn3->click();
            EXPECT_FALSE(w.Panel2->isHidden());
            EXPECT_EQ(ordenados(numeros(w.Qy_Chapa)), c.esperado);
            EXPECT_EQ(w.Edit5->text(), QString::number(c.esperado.size()));
            w.SpeedButton1->click();
            EXPECT_TRUE(w.Panel2->isHidden());
        }
        // Remnants first within a description.
        w.RadioButton10->setChecked(true);
        w.RadioButton13->setChecked(true);
        w.Edit3->clear();
        w.CheckBox8->setChecked(false);
        w.BitBtn3->click();
        const QStringList lista = numeros(w.Qy_Chapa);
        ASSERT_EQ(lista.size(), 5);
        EXPECT_EQ(ordenados(lista.mid(0, 2)), (QStringList{n(2), n(6)}));
    });
    env.seams.prompts.expectNothingShown();
}

TEST_F(EstoqueQuery, TheSlabListShowsEveryColumnWholeAtTheDefaultSizeWithTheMeasuresAsPrinted)
{
    produto(7, "GRANITO PRETO");
    chapa({1, 7, "GRANITO PRETO", 2.9, 1.8, "0", false, 10});
    entra("MARIA1");
    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
        kit::ui::test::NaTela tela(&w);
        seleciona(w, 7);
        w.RadioButton10->setChecked(true);
        w.BitBtn3->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(kit::ui::test::colunasSemEspaco(*w.DBGrid1), 0) << "at " << w.width() << " pixels";
        EXPECT_EQ(kit::ui::test::gridColumn(*w.DBGrid1, 2), QStringList{"2,900"});
        EXPECT_EQ(kit::ui::test::gridColumn(*w.DBGrid1, 3), QStringList{"1,800"});
    });
}

TEST_F(EstoqueQuery, BadBatchOrSizeTextsAreRefusedWithAMessageAndListNothing)
{
    produto(7, "GRANITO PRETO");
    chapa({1, 7, "GRANITO PRETO", 3.00, 2.00});
    entra("MARIA1");
    struct Case {
        QString lote;
        QStringList medidas;
        QString mensagem;
    };
    const Case cases[] = {
        {"1'0", {}, "O campo \"LOTE\" deve conter um número inteiro."},
        {"abc", {}, "O campo \"LOTE\" deve conter um número inteiro."},
        {"", {"2,5", "3,1,2", "1", "2"}, "O campo \"Até Comprimento\" deve conter um número (ex.: 2,80 ou 2.80)."},
        {"", {"1", "3", "", "2"}, "O campo \"De Altura\" deve conter um número (ex.: 2,80 ou 2.80)."},
    };
    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
        seleciona(w, 7);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.mensagem.toStdString());
            w.Edit3->setText(c.lote);
            w.CheckBox8->setChecked(!c.medidas.isEmpty());
            if (!c.medidas.isEmpty()) {
                w.RealEdit4->setText(c.medidas[0]);
                w.RealEdit2->setText(c.medidas[1]);
                w.RealEdit5->setText(c.medidas[2]);
                w.RealEdit3->setText(c.medidas[3]);
            }
            w.BitBtn3->click();
            EXPECT_TRUE(w.Panel2->isHidden());
            w.BitBtn1->click();   // printing is refused the same way
            EXPECT_EQ(env.seams.prompts.texts(), (QStringList{c.mensagem, c.mensagem}));
            env.seams.prompts.clearShown();
        }
    });
    EXPECT_EQ(previews.count(), 0);
}

TEST_F(EstoqueQuery, ProductListSearchAndOrder)
{
    produto(3, "MARMORE TRAVERTINO");
    produto(7, "GRANITO PRETO");
    produto(5, "GRANITO AZUL DESATIVADO", "5");
    produto(8, "CUBA INOX", "2");
    entra("MARIA1");
    auto codigos = [](kit::db::Query& q) {
        QList<int> out;
        for (q.first(); !q.eof(); q.next()) out << q.fieldByName("CODIGO").asInt();
        return out;
    };
    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
        EXPECT_EQ(w.caption(), "Relação do Estoque");
        // Stone and deactivated products, by description.
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{5, 7, 3}));
        // Typing searches the stone products only, accents and case aside.
        kit::ui::test::type(w.Edit2, "gRaN");
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{7}));
        env.seams.prompts.expectNothingShown();
        kit::ui::test::type(w.Edit2, "xisto");
        env.seams.prompts.expectShown("Nenhum registro encontrado!");
        EXPECT_TRUE(codigos(w.Qy_Produtos).isEmpty());
        // Unticking "Ordem Alfabética": every line but the deactivated, by code.
        w.CheckBox6->click();
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{3, 7, 8}));
        w.CheckBox6->click();
        EXPECT_EQ(codigos(w.Qy_Produtos), (QList<int>{8, 7, 3}));
        // The size filter shows only for one product.
        w.CheckBox3->click();
        EXPECT_TRUE(w.Panel4->isHidden());
        w.CheckBox3->click();
        EXPECT_FALSE(w.Panel4->isHidden());
    });
}

TEST_F(EstoqueQuery, MainMenuEntryOpensTheWindowInPlainMode)
{
    entra("MARIA1");
    OrigemPesqPro = "1";   // as a slab quote window opened earlier left it
    bool aberta = false;
    env.seams.modals.once<TF_Relestoqued>([&](TF_Relestoqued& w) {
        aberta = true;
        EXPECT_EQ(F_Relestoqued, &w);
        EXPECT_FALSE(w.modoReserva());
        return kit::ui::mrOk;
    });
    env.main().RelaodeChapas1Click();
    EXPECT_TRUE(aberta);
    EXPECT_EQ(F_Relestoqued, nullptr);   // released on close
}

TEST_F(EstoqueQuery, CostBoxOnlyForMasters)
{
    entra("JOAO22");
    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) { EXPECT_TRUE(w.CheckBox4->isHidden()); });
    delete F_Abertura;
    F_Abertura = nullptr;
    entra("MARIA1");
    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) { EXPECT_FALSE(w.CheckBox4->isHidden()); });
}

// The summary of all products: one row per run of a product's slabs, area,
// count, sale value in the slabs' currencies and cost in reais, written
// under the user's own code.
TEST_F(EstoqueQuery, SummaryWritesOneRowPerRunOfAProductUnderTheUsersCode)
{
    insere(kit::test::linhas::dolar(1, QDate(2026, 3, 1), 5.123));
    insere(kit::test::linhas::dolar(2, QDate(2026, 1, 1), 4.5));
    insere(kit::test::linhas::euro(1, QDate(2026, 3, 1), 6));
    produto(7, "GRANITO PRETO", "1", "1", 0, 5);
    produto(8, "GRANITO AZUL", "1", "2", 10, 5);
    produto(10, "GRANITO VERDE", "1", "2", 10, 5);
    produto(11, "MARMORE CARRARA", "1", "3", 20, 0);
    produto(12, "ONIX", "1", QVariant(), 50, 50);
    produto(20, "BRANCO", "1", "1", 0, 0);
    produto(21, "BRANCO", "1", "1", 0, 0);
    chapa({1, 7, "GRANITO PRETO", 3.00, 2.00, "0", false, 10, 120, 80});
    chapa({2, 7, "GRANITO PRETO", 3.00, 2.00, "0", false, 10, 120, 80});
    chapa({3, 8, "GRANITO AZUL", 2.00, 1.50, "0", false, 10, 50, 1, "Dolar"});
    chapa({4, 10, "GRANITO VERDE", 2.00, 1.50, "0", false, 10, 90, 40, "Real"});
    chapa({5, 11, "MARMORE CARRARA", 1.00, 1.00, "0", false, 10, 300, 1, "Euro"});
    chapa({6, 12, "ONIX", 2.00, 1.00, "0", false, 10, 100, 70, "Real"});
    chapa({9, 99, "PRODUTO EXCLUIDO", 2.00, 1.00, "0", false, 10, 10, 70, "Real"});
    // Same product split by another's description: three runs.
    chapa({13, 20, "BRANCO A", 1.00, 1.00, "0", false, 10, 10, 1});
    chapa({14, 21, "BRANCO B", 1.00, 1.00, "0", false, 10, 10, 1});
    chapa({15, 20, "BRANCO C", 1.00, 1.00, "0", false, 10, 10, 1});
    chapa({16, 7, "GRANITO PRETO", 3.00, 2.00, "1", false, 10, 120, 80});   // reserved: not listed
    // Summary rows of another copy of the program, still running (the
    // test's own connection), and a stale one of this copy's.
    insere(kit::test::Linha("X_MOVITEMP").com("COD1", -1).com("USUARIO", data::copiaDaConexao(env.t.db())).com("N_VENDAS", 555));
    entra("MARIA1");
    const int eu = data::sessao().copia;
    insere(kit::test::Linha("X_MOVITEMP").com("COD1", -2).com("USUARIO", eu).com("N_VENDAS", 666));
    insere(kit::test::Linha("X_MOVITEMP").com("COD1", -3).com("USUARIO", QVariant()).com("N_VENDAS", 777));

    using L = QVariantList;
    // What the printout reads, committed while its preview is open.
    QList<L> rows, othersDuringPreview;
    previews.onPreview = [&](const kit::report::TestPreviewHost::Shown&) {
        rows = env.t.rows("select USUARIO, N_VENDAS, DESCRICAO, QTDE_M2, QTDE, TOTAL_VISTA, PR_CUSTO, UN "
                          "from X_MOVITEMP where COD1 > 0 order by COD1");
        othersDuringPreview = env.t.rows("select COD1 from X_MOVITEMP where COD1 < 0 order by COD1 desc");
    };
    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
        w.CheckBox3->click();   // all products
        w.BitBtn1->click();
        EXPECT_EQ(w.ProgressBar1->value(), 10);
        EXPECT_EQ(w.ProgressBar1->maximum(), 10);
    });
    env.seams.prompts.expectNothingShown();
    EXPECT_EQ(previews.count(), 1);

    const QList<L> expected{
        {eu, 20, "BRANCO A", 1.0, 1.0, 10.0, 1.0, "R$"},
        {eu, 21, "BRANCO B", 1.0, 1.0, 10.0, 1.0, "R$"},
        {eu, 20, "BRANCO C", 1.0, 1.0, 10.0, 1.0, "R$"},
        // 50 x 3.00 sale; cost 10 x 5.123 = 51.23 per m2 plus freight 5.
        {eu, 8, "GRANITO AZUL", 1.0, 3.0, 150.0, (51.23 + 5) * 3.0, "US$"},
        {eu, 7, "GRANITO PRETO", 2.0, 12.0, 1440.0, (80 + 5) * 6.0 * 2, "R$"},
        // Dollar product priced in reais: its own cost.
        {eu, 10, "GRANITO VERDE", 1.0, 3.0, 270.0, (40 + 5) * 3.0, "R$"},
        {eu, 11, "MARMORE CARRARA", 1.0, 1.0, 300.0, 120.0, QString(QChar(0x80))},
        {eu, 12, "ONIX", 1.0, 2.0, 200.0, 0.0, "R$"},            // no origin: no cost
        {eu, 99, "PRODUTO EXCLUIDO", 1.0, 2.0, 20.0, 0.0, "R$"},   // no product: no cost
    };
    ASSERT_EQ(rows.size(), expected.size());
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        for (int c : {0, 1, 2, 7}) EXPECT_EQ(rows[i][c].toString(), expected[i][c].toString()) << c;
        for (int c : {3, 4, 5, 6}) EXPECT_NEAR(rows[i][c].toDouble(), expected[i][c].toDouble(), 1e-9) << c;
    }
    EXPECT_NEAR(rows[3][6].toDouble(), 168.69, 1e-9);
    EXPECT_NEAR(rows[5][6].toDouble(), 135.00, 1e-9);
    // Another copy's rows and rows without a user stay; this copy's old row goes.
    EXPECT_EQ(othersDuringPreview, (QList<L>{{-1}, {-3}}));
    // Once the printout is closed the summary rows go too: they carry this
    // copy's key and would otherwise join its next quote's items.
    EXPECT_EQ(env.t.rows("select COD1 from X_MOVITEMP order by COD1 desc"), (QList<L>{{-1}, {-3}}));
}

// Over every product the typed description (letters upper-cased) and the
// kind choose the slabs; whole slabs never bring in remnants.
TEST_F(EstoqueQuery, SummaryOfEveryProductTakesTheTypedDescriptionAndTheKind)
{
    produto(7, "GRANITO PRETO");
    produto(9, "MARMORE BRANCO");
    chapa({1, 7, "GRANITO PRETO", 3.00, 2.00});
    chapa({2, 7, "GRANITO PRETO", 1.00, 1.00, "0", true});
    chapa({3, 9, "MARMORE BRANCO", 2.00, 1.00});
    entra("MARIA1");
    using L = QVariantList;
    struct Case {
        QString descricao;
        QRadioButton* TF_Relestoqued::*tipo;
        QList<L> linhas;   // product, slabs, area
    };
    const Case cases[] = {
        {"granito", &TF_Relestoqued::RadioButton11, {{7, 1.0, 6.0}}},
        {"granito", &TF_Relestoqued::RadioButton12, {{7, 1.0, 1.0}}},
        {"", &TF_Relestoqued::RadioButton13, {{7, 2.0, 7.0}, {9, 1.0, 2.0}}},
    };
    QList<L> linhas;
    previews.onPreview = [&](const kit::report::TestPreviewHost::Shown&) {
        linhas = env.t.rows("select N_VENDAS, QTDE_M2, QTDE from X_MOVITEMP order by COD1");
    };
    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
        w.CheckBox3->click();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.descricao.toStdString());
            w.Edit2->setText(c.descricao);
            (w.*c.tipo)->setChecked(true);
            linhas.clear();
            w.BitBtn1->click();
            EXPECT_EQ(linhas, c.linhas);
        }
    });
    env.seams.prompts.expectNothingShown();
    EXPECT_EQ(previews.count(), 3);
}

TEST_F(EstoqueQuery, SummaryWithNoSlabClearsTheUsersRowsAndSaysSo)
{
    produto(7, "GRANITO PRETO");
    chapa({1, 7, "GRANITO PRETO", 3.00, 2.00, "2"});
    entra("MARIA1");
    insere(kit::test::Linha("X_MOVITEMP").com("COD1", -2).com("USUARIO", data::sessao().copia).com("N_VENDAS", 666));
    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
        w.CheckBox3->click();
        w.BitBtn1->click();
    });
    env.seams.prompts.expectShown("Não existe chapas para esta condição");
    EXPECT_EQ(previews.count(), 0);
    EXPECT_EQ(env.t.scalar("select count(*) from X_MOVITEMP").toInt(), 0);
}

// Deleting from the list: masters only, free slabs only, and the state is
// checked again by the delete itself.
TEST_F(EstoqueQuery, DeleteTakesOnlyAFreeSlabAndOnlyForAMaster)
{
    produto(7, "GRANITO PRETO");
    for (int i = 1; i <= 4; ++i) chapa({i, 7, "GRANITO PRETO", 3.00, 2.00, "0"});
    chapa({5, 7, "GRANITO PRETO", 3.00, 2.00, "1"});
    entra("MARIA1");
    auto estado = [&](int codigo) {
        return env.t.scalar("select coalesce(STATUS, 'X') from CHAPA where CODIGO = :C", {{"C", codigo}}).toString();
    };
    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
        seleciona(w, 7);
        w.RadioButton10->setChecked(true);
        w.BitBtn3->click();
        ASSERT_EQ(w.Edit5->text(), "5");

        // A free slab, confirmed: gone, and the list and its count follow.
        ASSERT_TRUE(w.Qy_Chapa.locate("CODIGO", 2));
        env.seams.prompts.answerYes("Confirma a exclusão desta chapa?");
        w.BitBtn4->click();
        EXPECT_EQ(estado(2), "");
        EXPECT_EQ(ordenados(numeros(w.Qy_Chapa)), (QStringList{n(1), n(3), n(4), n(5)}));
        EXPECT_EQ(w.Edit5->text(), "4");

        // Answered No: nothing happens.
        ASSERT_TRUE(w.Qy_Chapa.locate("CODIGO", 1));
        env.seams.prompts.answerNo("Confirma a exclusão desta chapa?");
        w.BitBtn4->click();
        EXPECT_EQ(estado(1), "0");

        // A listed reserved slab is refused without a question.
        ASSERT_TRUE(w.Qy_Chapa.locate("CODIGO", 5));
        w.BitBtn4->click();
        env.seams.prompts.expectShown("Chapa reservada em orçamento não pode ser excluída.");
        EXPECT_EQ(estado(5), "1");

        // Held by another workstation's open transaction (a quote being
        // saved): the delete fails, the slab stays, the user is told.
        {
            auto outra = env.t.connect();
            kit::db::Transaction tr;
            tr.setDatabase(outra.get());
            tr.setParams({"read_committed", "rec_version", "nowait"});
            kit::db::Query trava(outra.get(), &tr);
            trava.setSql("update CHAPA set STATUS = '1' where CODIGO = 4");
            trava.execSql();
            ASSERT_TRUE(w.Qy_Chapa.locate("CODIGO", 4));
            env.seams.prompts.answerYes("Confirma a exclusão desta chapa?");
            w.BitBtn4->click();
            env.seams.prompts.expectShown("Houve erro na gravação!");
            tr.rollback();
            EXPECT_EQ(estado(4), "0");
            EXPECT_EQ(w.Edit5->text(), "4");
        }

        // Reserved, then sold, at another workstation after it was listed.
        for (const auto& [status, mensagem] :
             {std::pair<QString, QString>{"1", "Chapa reservada em orçamento não pode ser excluída."},
              {"2", "Chapa vendida não pode ser excluída."}}) {
            ASSERT_TRUE(w.Qy_Chapa.locate("CODIGO", 3));
            env.t.exec("update CHAPA set STATUS = :S where CODIGO = 3", {{"S", status}});
            env.seams.prompts.answerYes("Confirma a exclusão desta chapa?");
            w.BitBtn4->click();
            env.seams.prompts.expectShown(mensagem);
            EXPECT_EQ(estado(3), status);
            env.t.exec("update CHAPA set STATUS = '0' where CODIGO = 3");
            w.BitBtn3->click();
        }

        // Repriced at another workstation after it was listed: the slab
        // stays, the user is told, and the list shows the new price. Deleted
        // again as it is shown now, it goes.
        ASSERT_TRUE(w.Qy_Chapa.locate("CODIGO", 3));
        env.t.exec("update CHAPA set VL_VENDA = 250 where CODIGO = 3");
        env.seams.prompts.clearShown();
        env.seams.prompts.answerYes("Confirma a exclusão desta chapa?");
        w.BitBtn4->click();
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
        EXPECT_EQ(estado(3), "0");
        EXPECT_EQ(w.Qy_Chapa.fieldByName("CODIGO").asInt(), 3);
        EXPECT_EQ(w.Qy_Chapa.fieldByName("VL_VENDA").asDouble(), 250.0);
        env.seams.prompts.clearShown();
        env.seams.prompts.answerYes("Confirma a exclusão desta chapa?");
        w.BitBtn4->click();
        EXPECT_EQ(env.seams.prompts.count(kit::db::kRowChangedElsewhere), 0);
        EXPECT_EQ(estado(3), "");
    });
    delete F_Abertura;
    F_Abertura = nullptr;
    entra("JOAO22");
    abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
        seleciona(w, 7);
        w.BitBtn3->click();
        ASSERT_TRUE(w.Qy_Chapa.locate("CODIGO", 4));
        w.BitBtn4->click();
    });
    env.seams.prompts.expectShown("Operação não autorizada...");
    EXPECT_EQ(estado(4), "0");
}

namespace {

// Records the slab numbers the window hands to the quote that opened it.
class ReservaEspiao : public TF_Relestoqued {
public:
    using TF_Relestoqued::TF_Relestoqued;
    QStringList entregues;

protected:
    void LancaParaReserva(const QString& numero) override { entregues << numero; }
};

}  // namespace

TEST_F(EstoqueQuery, ReservationModeHandsSlabsToTheQuoteOnlyWhenTheQuoteOpenedIt)
{
    produto(7, "GRANITO PRETO");
    for (int i = 1; i <= 5; ++i) chapa({i, 7, QString("GRANITO PRETO %1").arg(i), 3.00, 2.00});
    entra("MARIA1");
    ReservaEspiao* espiao = nullptr;
    auto abreEspiao = [&](QWidget* dono, const std::function<void(ReservaEspiao&)>& acts) {
        env.seams.modals.once<TF_Relestoqued>([&](TF_Relestoqued& w) {
            acts(static_cast<ReservaEspiao&>(w));
            return kit::ui::mrOk;
        });
        kit::ui::runModal<ReservaEspiao>(dono, espiao);
    };

    // Opened by the quote window, which the main window opened with the
    // string set to "1".
    OrigemPesqPro = "1";
    QWidget cotacao;
    abreEspiao(&cotacao, [&](ReservaEspiao& w) {
        EXPECT_TRUE(w.modoReserva());
        EXPECT_FALSE(w.Button1->isHidden());
        EXPECT_FALSE(w.RealEdit1->isHidden());
        seleciona(w, 7);
        w.BitBtn3->click();
        w.RealEdit1->setValue(3);
        w.Button1->click();
        EXPECT_EQ(w.entregues, (QStringList{n(1), n(2), n(3)}));
        EXPECT_EQ(w.Qy_Chapa.fieldByName("NUMERO").asString(), n(1));
        w.entregues.clear();
        w.RealEdit1->setValue(6);   // more than listed: nothing
        w.Button1->click();
        EXPECT_TRUE(w.entregues.isEmpty());
        ASSERT_TRUE(w.Qy_Chapa.locate("CODIGO", 4));
        w.DBGrid1->onDblClick();
        EXPECT_EQ(w.entregues, (QStringList{n(4)}));
        // The quote's items live in the user's X_MOVITEMP rows: no summary now.
        w.CheckBox3->click();
        w.BitBtn1->click();
        env.seams.prompts.expectShown(
            "O resumo de todos os materiais não pode ser impresso com um orçamento aberto.");
    });
    EXPECT_EQ(previews.count(), 0);

    // Opened by the main window afterwards, the string still "1": plain mode.
    abreEspiao(&env.main(), [&](ReservaEspiao& w) {
        EXPECT_FALSE(w.modoReserva());
        EXPECT_TRUE(w.Button1->isHidden());
        EXPECT_TRUE(w.Label6->isHidden());
        seleciona(w, 7);
        w.BitBtn3->click();
        w.DBGrid1->onDblClick();
        w.RealEdit1->setValue(2);
        w.Button1->click();
        EXPECT_TRUE(w.entregues.isEmpty());
    });
}

namespace {

struct Recebedor : RecebedorDeChapas {
    QStringList recebidas;
    void recebeChapa(const QString& numero) override { recebidas << numero; }
};

}  // namespace

TEST_F(EstoqueQuery, InReservationModeTheSlabsGoToTheWindowThatAwaitsThem)
{
    produto(7, "GRANITO PRETO");
    for (int i = 1; i <= 3; ++i) chapa({i, 7, QString("GRANITO PRETO %1").arg(i), 3.00, 2.00});
    entra("MARIA1");
    OrigemPesqPro = "1";
    QWidget cotacao;
    Recebedor recebedor;
    auto abreSobre = [&](RecebedorDeChapas* destino) {
        DestinoDaReserva = destino;
        env.seams.modals.once<TF_Relestoqued>([&](TF_Relestoqued& w) {
            seleciona(w, 7);
            w.BitBtn3->click();
            w.RealEdit1->setValue(2);
            w.Button1->click();
            return kit::ui::mrOk;
        });
        kit::ui::runModal<TF_Relestoqued>(&cotacao, F_Relestoqued);
        DestinoDaReserva = nullptr;
    };
    abreSobre(&recebedor);
    EXPECT_EQ(recebedor.recebidas, (QStringList{n(1), n(2)}));
    abreSobre(nullptr);   // nobody waiting: nothing goes anywhere
    EXPECT_EQ(recebedor.recebidas.size(), 2);
}

// With every control shown, "Ordem de Código" is offered: it takes the
// place of the alphabetical order and lists a product's slabs by number.
TEST_F(EstoqueQuery, EveryControlShowsTheOrderByCode)
{
    produto(7, "GRANITO PRETO");
    produto(3, "MARMORE TRAVERTINO");
    chapa({5, 7, "GRANITO PRETO", 3.00, 2.00, "0", false, 10});
    chapa({1, 7, "GRANITO PRETO", 3.00, 2.00, "0", false, 10});
    chapa({2, 7, "GRANITO PRETO", 1.20, 0.80, "0", true, 10});
    entra("MARIA1");
    kit::ui::test::ControlesComTodos controles({"CheckBox7"});
    for (const bool completos : {false, true}) {
        data::sessao().controlesCompletos = completos;
        abreJanela(env.seams, &env.main(), F_Relestoqued, [&](TF_Relestoqued& w) {
            controles.confere(kit::ui::test::controlesMostrados(w), completos);
            if (!completos) return;

            EXPECT_EQ(w.CheckBox7->text(), QString::fromUtf8("Ordem de Código"));
            seleciona(w, 7);
            w.BitBtn3->click();
            // By description, remnants first.
            EXPECT_EQ(numeros(w.Qy_Chapa).value(0), n(2));
            w.SpeedButton1->click();

            w.CheckBox7->click();
            EXPECT_FALSE(w.CheckBox6->isChecked());
            ASSERT_EQ(w.Qy_Produtos.recordCount(), 2);
            EXPECT_EQ(w.Qy_Produtos.fieldByName("CODIGO").asInt(), 3);
            seleciona(w, 7);
            w.BitBtn3->click();
            EXPECT_EQ(numeros(w.Qy_Chapa), (QStringList{n(1), n(2), n(5)}));
        });
    }
    env.seams.prompts.expectNothingShown();
}

// Slab purchases: the purchase window from entry to saving, approval,
// conversion, alteration and deletion, its three searches, the purchase
// order printout and its menu entry.
#include "app/Openers.h"
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/report/TestPreview.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "stock/Chapas.h"
#include "stock/U_Entrad.h"
#include "stock/U_Entradad.h"
#include "stock/U_Pesqentrad.h"
#include "stock/U_Pesqforc.h"
#include "stock/U_Pesqmatfd.h"
#include "stock/U_Relpedfab.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;
using kit::test::abreJanela;
using kit::test::comS;
namespace linhas = kit::test::linhas;
using kit::ui::mrOk;

namespace {

// One purchase line as a test types it, initialised by position, so the field order matters. The
// line total is qtde * comp * altura * custo: {7, 3, 3.00, 2.00, 50} is 3 * 3 * 2 = 18 m2, at 50
// each 900.
struct Linha {
    int produto;
    double qtde, comp, altura, custo;
};

// Googletest builds a fresh fixture for each test, so the users, suppliers and products below are
// the common ground and every purchase is written by the test that needs it. Tests that count rows
// of ENTRADA without a filter rely on the constructor writing none.
class Compras : public kit::test::StockFixture<AppEnv> {
protected:
    // Collects the report previews opened during the test; the printing tests read their number
    // and the page texts of the last one from here.
    kit::report::TestPreviewHost previews;

    Compras()
    {
        // The fixed clock makes the entry date predictable: a purchase saved by the window is
        // expected with 2024-03-15 in DATA_ENTRADA and 15/03/2024 on the printed order.
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        // MARIA approves, converts and deletes; JOAO does none of these.
        env.addUser("00001", "MARIA", "MARIA1", "S", comS({54, 55, 125}));
        env.addUser("00002", "JOAO", "JOAO22", "N", comS({}));
        // The printed order joins these fields into one footer text, which the printout test
        // compares whole. A change to any of them must be repeated there.
        env.t.exec("update EMPRESA set NOME = 'MARMORARIA PEDRA BELA', ENDERECO = 'RUA DAS PEDRAS, 10', "
                   "TELEFONE = '(11) 4000-1000', CEP = '01000-000', BAIRRO = 'CENTRO', CIDADE = 'SAO PAULO', "
                   "ESTADO = 'SP', EMAIL = 'compras@pedrabela.com.br'");
        insere(linhas::fornecedor(3, "PEDREIRA SUL LTDA").com("FANTAZIA", "SUL"));
        insere(linhas::fornecedor(4, "GRANITOS DO NORTE SA").com("FANTAZIA", "NORTE"));
        // The costs 45 and 70 are what the window proposes when the supplier has no earlier
        // purchase of the product. Product 11 is of another LINHA but shares the GP- prefix with
        // product 7, which lets the search test tell a search by description from one by
        // manufacturer code.
        produto(7, "GRANITO PRETO", "1", 45, "GP-01");
        produto(9, "MARMORE BRANCO", "1", 70, "MB-02");
        produto(11, "CUBA INOX", "2", 120, "GP-99");
    }
    ~Compras() override
    {
        // OrigemPesqPro and the session are global to the process and outlive the fixture, so they
        // are reset here or the next test would start with this one's values.
        OrigemPesqPro.clear();
        data::encerraSessao();
    }

    void produto(int codigo, const QString& descricao, const QString& linha, double custo, const QString& fabricante)
    {
        insere(linhas::produto(codigo, descricao)
                   .com("LINHA", linha)
                   .com("CUSTO", custo)
                   .com("C_FABRICANTE", fabricante)
                   .com("UN", "M2")
                   .com("CODIGO_PC", "3.1.01")
                   .com("DESCRI_PC", "COMPRA DE CHAPAS"));
    }

    // A purchase written as other windows leave it.
    void compra(int codigo, const QString& tipo, const QVariant& aprovado, const QVariant& confirmacao, int fornecedor = 3,
                const QString& nota = {})
    {
        // Supplier 3 gets its own name and any other code gets the name of supplier 4, so those
        // two codes are the ones that make sense here. USUARIO is neither of the two users who log
        // in, which lets the alteration test see that the person who entered the purchase is kept.
        // An empty note is stored as null.
        insere(linhas::compra(codigo, fornecedor, fornecedor == 3 ? "PEDREIRA SUL LTDA" : "GRANITOS DO NORTE SA")
                   .com("DATA_ENTRADA", QDate(2024, 3, 10))
                   .com("DATA_MOVIMENTO", QDate(2024, 3, 11))
                   .com("TIPO", tipo)
                   .com("APROVADO", aprovado)
                   .com("CONFIRMACAO", confirmacao)
                   .com("PRAZO_PGTO", "30/60 DIAS")
                   .com("CONDI_PGTO", "ENTREGA NO PATIO")
                   .com("USUARIO", "ANA")
                   .com("N_NOTA", nota.isEmpty() ? QVariant() : QVariant(nota)));
    }

    void linhaCompra(int codigo, int entrada, const Linha& l, int fornecedor = 3, const QString& tipo = "1")
    {
        // The description is read back from PRODUTOS, so the product has to be there before the
        // line is written; the constructor sees to that for 7, 9 and 11.
        const QVariant descricao = env.t.scalar("select DESCRICAO from PRODUTOS where CODIGO = :P", {{"P", l.produto}});
        // Area and total are worked out here as the window is expected to do it: {9, 2, 2.5, 1.5,
        // 80} gives 2.5 * 1.5 * 2 = 7.5 m2 and 600. The line's TIPO comes from the argument and
        // not from the purchase, so a test that depends on it for an order passes "2".
        insere(linhas::itemDeCompra(codigo, entrada, l.produto, descricao.toString(), l.qtde)
                   .com("PRODUTO", descricao)
                   .com("COD_FOR", fornecedor)
                   .com("COMP", l.comp)
                   .com("ALTURA", l.altura)
                   .com("QTDE_M2", l.comp * l.altura * l.qtde)
                   .com("VALOR", l.custo)
                   .com("VL_TOTAL", l.comp * l.altura * l.qtde * l.custo)
                   .com("TIPO", tipo)
                   .com("DATA_MOVIMENTO", QDate(2024, 3, 11)));
    }

    // A batch of `n` slabs received for the purchase, committed.
    chapas::LoteGravado lote(int entrada, int produto, int n)
    {
        // The transaction is committed before returning so that other connections can see the
        // slabs. The result carries the codes of the slabs, which the deletion test uses to mark
        // one of them. Description and supplier are fixed to those of product 7 and supplier 3,
        // whatever product is passed.
        kit::db::Transaction tr(&env.t.db());
        chapas::Lote l;
        l.entrada = entrada;
        l.codpro = produto;
        l.descricao = "GRANITO PRETO";
        l.codfor = 3;
        l.nchapas = n;
        l.comp = 3;
        l.altura = 2;
        l.lote = "152";
        l.nlote = 152;
        l.cavalete = "A1";
        const auto g = chapas::gravaLote(tr, l);
        tr.commit();
        return g;
    }

    void entra(const QString& senha)
    {
        // Another user is another run of the program: the main window before
        // goes, or its timers would go on polling after the test.
        if (F_Abertura)
            env.restartMainWindow();
        else
            env.startMainWindow();
        // The password serves both for the login and to find the user's row just below, so each
        // user of the fixture needs a different one. The session is filled after the login, and
        // before a test opens any window.
        env.login(senha);
        // The windows read who is logged in from the session.
        const QVariantList u = env.t.rows("select CODIGO, NOME, LIBERA, MASTER from USUARIOS where SENHA = :S",
                                          {{"S", senha}}).value(0);
        data::Sessao& s = data::sessao();
        s.logado = true;
        s.usuario.codigo = u.value(0).toString();
        // The session holds the code twice, as the text with its zeros and as a number: "00001"
        // gives 1.
        s.usuario.numero = u.value(0).toString().trimmed().toInt();
        s.usuario.nome = u.value(1).toString();
        s.usuario.libera = u.value(2).toString();
        s.usuario.master = u.value(3).toString() == "S";
    }

    void escolheFornecedor(int codigo)
    {
        // This only queues the answer, so it must be called before the click that opens the
        // search. The handler puts the cursor on the supplier, and mrOk makes the window take the
        // row under it. Each opening of the search needs its own call.
        env.seams.modals.once<TF_Pesqforc>([codigo](TF_Pesqforc& d) {
            EXPECT_TRUE(d.Query1.locate("CODIGO", codigo));
            return mrOk;
        });
    }

    void escolheProduto(int codigo)
    {
        // Queued in the same way as the supplier search: call it before the click on "+ Item".
        env.seams.modals.once<TF_Pesqmatfd>([codigo](TF_Pesqmatfd& d) {
            EXPECT_TRUE(d.Query1.locate("CODIGO", codigo));
            return mrOk;
        });
    }

    // "+ Item" with the product search, the measures typed, "OK".
    void item(TF_Entradad& w, const Linha& l)
    {
        // The order matters: the search proposes a cost for the product, so the cost is set after
        // it and replaces the proposal. RealEdit10Exit is called by hand because setting a value
        // from code does not move the focus and so does not leave the field. BitBtn3 is the "OK"
        // that adds the line.
        escolheProduto(l.produto);
        w.BitBtn1->click();
        w.RealEdit1->setValue(l.custo);
        w.RealEdit2->setValue(l.qtde);
        w.RealEdit9->setValue(l.comp);
        w.RealEdit10->setValue(l.altura);
        w.RealEdit10Exit();
        w.BitBtn3->click();
    }

    // "&Incluir" with the supplier search and the lines.
    void novaCompra(TF_Entradad& w, int fornecedor, const std::vector<Linha>& linhas)
    {
        // Leaves the purchase entered but not saved; the tests fill in the terms and press BitBtn6
        // themselves.
        escolheFornecedor(fornecedor);
        w.BitBtn4->click();
        for (const Linha& l : linhas) item(w, l);
    }

    // "&Pesquisa": the search opens on `estado`, stands on `codigo`.
    void pesquisa(TF_Entradad& w, QRadioButton* TF_Pesqentrad::*estado, int codigo)
    {
        // The state button is passed as a pointer to member because the search window does not
        // exist yet when the answer is queued. Clicking it lists that state, and only then can the
        // purchase be located. The arguments are captured by copy.
        env.seams.modals.once<TF_Pesqentrad>([=](TF_Pesqentrad& d) {
            (d.*estado)->click();
            EXPECT_TRUE(d.Query1.locate("CODIGO", codigo));
            return mrOk;
        });
        w.BitBtn8->click();
    }

    // A row as texts, for readable comparisons.
    QStringList linhaTexto(const QString& sql)
    {
        // Takes the first row alone and gives an empty list when there is none. A null column
        // becomes an empty text, so null and '' look the same in the comparison.
        QStringList out;
        for (const QVariant& v : env.t.rows(sql).value(0)) out << v.toString();
        return out;
    }

    // A missing or null result converts to 0, so a count and an empty scalar read alike.
    int conta(const QString& sql, const QVariantMap& p = {}) { return env.t.scalar(sql, p).toInt(); }
};

}  // namespace

// ---------------------------------------------------------------------------
// Entering and saving

TEST_F(Compras, TheProductFieldOfTheLineShowsALongDescriptionWhole)
{
    entra("MARIA1");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        kit::ui::test::NaTela tela(&w);
        w.Edit6->setText("GRANITO BRANCO ITAUNAS");
        const QFontMetrics fm(w.Edit6->font());
        // The text is measured in the field's own font and must fit inside the contents rectangle,
        // without the frame, with 8 pixels to spare. The actual width is added to the failure
        // message, as the outcome depends on the fonts of the machine.
        EXPECT_GE(w.Edit6->contentsRect().width(), fm.horizontalAdvance(w.Edit6->text()) + 8)
            << w.Edit6->width() << " pixels";
    });
}

TEST_F(Compras, ANewPurchaseIsSavedAsAnApprovedOrderWithItsLinesInOneGo)
{
    // Lines of another copy of the program, still running (the test's own
    // connection).
    const int outra = data::copiaDaConexao(env.t.db());
    // The work table X_AMX_ENTRADA1 is shared, with USUARIO telling whose copy of the program a
    // line belongs to. This line must not show up in the window, which would then have three rows,
    // and must still be there after the save.
    insere(kit::test::Linha("X_AMX_ENTRADA1").com("CODIGO", 900).com("USUARIO", outra).com("COD_PRO", 9).com("QTDE", 4));
    entra("MARIA1");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        EXPECT_TRUE(w.BitBtn4->isEnabled());
        EXPECT_FALSE(w.BitBtn6->isEnabled());
        // The lines come to 3 * 3 * 2 * 50 = 900 and 2 * 2.5 * 1.5 * 80 = 600, hence the 1.500,00
        // expected both before and after saving.
        novaCompra(w, 3, {{7, 3, 3.00, 2.00, 50}, {9, 2, 2.50, 1.50, 80}});
        EXPECT_EQ(w.Edit2->text(), "3");
        EXPECT_EQ(w.Edit3->text(), "PEDREIRA SUL LTDA");
        EXPECT_EQ(w.DBGrid1->rowCount(), 2);
        EXPECT_EQ(w.RealEdit8->text().trimmed(), "1.500,00");
        w.Edit4->setText("30/60/90");
        w.Edit5->setText("ENTREGA NO PATIO");
        w.BitBtn6->click();

        // The highest code is the new purchase because the table was empty before this save.
        const int codigo = env.t.scalar("select max(CODIGO) from ENTRADA").toInt();
        EXPECT_EQ(w.Edit1->text(), QString::number(codigo));
        EXPECT_EQ(w.RealEdit8->text().trimmed(), "1.500,00");
        EXPECT_FALSE(w.BitBtn6->isEnabled());
        EXPECT_TRUE(w.BitBtn4->isEnabled());
        EXPECT_TRUE(w.BitBtn19->isEnabled());
        // A new purchase becomes an order at once: TIPO "2", already approved, with the logged in
        // user as both author and approver. N_ENTRADA of the header reads as empty here; in
        // ENTRADA1 the same column holds the code of the purchase, as checked below.
        EXPECT_EQ(linhaTexto("select TIPO, APROVADO, USUARIO, APROVADOR, COD_FOR, FORNECEDOR, PRAZO_PGTO, CONDI_PGTO, "
                             "VALOR, N_ENTRADA, DATA_ENTRADA from ENTRADA"),
                  (QStringList{"2", "OK", "MARIA", "MARIA", "3", "PEDREIRA SUL LTDA", "30/60/90", "ENTREGA NO PATIO", "1500",
                               "", "2024-03-15T00:00:00.000"}));
        const auto linhas = env.t.rows("select COD_PRO, PRODUTO, QTDE, QTDE_M2, VL_TOTAL, TIPO, N_ENTRADA, COD_FOR, "
                                       "N_FABRICANTE, PLCON_H from ENTRADA1 order by CODIGO");
        ASSERT_EQ(linhas.size(), 2);
        EXPECT_EQ(linhas[0][0].toInt(), 7);
        EXPECT_DOUBLE_EQ(linhas[0][3].toDouble(), 18.0);
        EXPECT_DOUBLE_EQ(linhas[0][4].toDouble(), 900.0);
        EXPECT_DOUBLE_EQ(linhas[1][3].toDouble(), 7.5);
        EXPECT_DOUBLE_EQ(linhas[1][4].toDouble(), 600.0);
        // Type, purchase code and supplier are repeated on each line, and PLCON_H comes from the
        // product's CODIGO_PC. Other parts of the program can read the lines without the header,
        // so these copies have to agree with it.
        for (const auto& l : linhas) {
            EXPECT_EQ(l[5].toString(), "2");
            EXPECT_EQ(l[6].toInt(), codigo);
            EXPECT_EQ(l[7].toInt(), 3);
            EXPECT_EQ(l[9].toString(), "3.1.01");
        }
        EXPECT_EQ(linhas[0][8].toString(), "GP-01");
    });
    // The automatic approval must not ask for a confirmation, nor may the save show any message.
    env.seams.prompts.expectNothingShown();
    EXPECT_EQ(conta("select count(*) from X_AMX_ENTRADA1 where USUARIO = :U", {{"U", outra}}), 1);
}

TEST_F(Compras, LinesAreRefusedWithoutSupplierOrWithBadMeasuresAndAnEmptyListIsNotSaved)
{
    entra("JOAO22");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        // The supplier search closed on an empty list: no supplier.
        env.seams.modals.once<TF_Pesqforc>([](TF_Pesqforc& d) {
            // No supplier has this text in its name, so the search is confirmed on an empty list
            // and the supplier fields stay empty.
            d.Edit1->setText("NADA DISSO");
            return mrOk;
        });
        w.BitBtn4->click();
        env.seams.prompts.expectShown("Nenhum registro encontrado!");
        // No answer is queued for the product search: the line has to be refused for lack of a
        // supplier before that search opens, and the line's fields stay off.
        w.BitBtn1->click();
        env.seams.prompts.expectShown(kSemFornecedor);
        EXPECT_FALSE(w.RealEdit1->isEnabled());

        escolheFornecedor(3);
        // The supplier search is opened again from its own button, within the same entry, without
        // a second "&Incluir".
        w.SpeedButton1->click();
        escolheProduto(7);
        w.BitBtn1->click();
        EXPECT_EQ(w.Edit6->text(), "GRANITO PRETO");
        EXPECT_EQ(w.RealEdit2->value(), 1);
        // Each round has exactly one zero, in quantity, length and height in turn, so none of the
        // three checks can hide behind another.
        for (const auto& medidas : {std::tuple{1.0, 0.0, 2.0}, std::tuple{1.0, 3.0, 0.0}, std::tuple{0.0, 3.0, 2.0}}) {
            w.RealEdit2->setValue(std::get<0>(medidas));
            w.RealEdit9->setValue(std::get<1>(medidas));
            w.RealEdit10->setValue(std::get<2>(medidas));
            w.RealEdit10Exit();
            w.BitBtn3->click();
        }
        // Three rounds with two checks each, on leaving the height and on "OK", make six warnings.
        // No line reaches the grid.
        EXPECT_EQ(env.seams.prompts.count(kQuantidadeInvalida), 6);
        EXPECT_EQ(w.DBGrid1->rowCount(), 0);

        // Trying to save without lines ends the entry: the save button goes off and "&Incluir"
        // comes back. That is the opposite of a save refused by the server, where the entry stays
        // open.
        w.BitBtn6->click();
        env.seams.prompts.expectShown(kSemItens);
        EXPECT_FALSE(w.BitBtn6->isEnabled());
        EXPECT_TRUE(w.BitBtn4->isEnabled());
    });
    EXPECT_EQ(conta("select count(*) from ENTRADA"), 0);
}

TEST_F(Compras, AFailedSaveWritesNothingAndGivesTheWindowBack)
{
    // The server refuses the second line.
    env.t.exec("create exception E_LINHA 'linha recusada'");
    // The trigger refuses product 9 and lets product 7 through, so the failure comes after part of
    // the purchase has been accepted. Only a rollback of the whole transaction leaves both tables
    // empty, as checked at the end.
    env.t.exec("create trigger T_LINHA for ENTRADA1 before insert as begin if (new.COD_PRO = 9) then exception "
               "E_LINHA; end");
    entra("MARIA1");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        novaCompra(w, 3, {{7, 3, 3.00, 2.00, 50}, {9, 2, 2.50, 1.50, 80}});
        w.BitBtn6->click();
        const QString erro = env.seams.prompts.last();
        // The message must begin with the window's own text and also carry the server's, or the
        // user would not learn the reason.
        EXPECT_TRUE(erro.startsWith("Houve erro na gravação!")) << erro.toStdString();
        EXPECT_TRUE(erro.contains("linha recusada")) << erro.toStdString();
        // After the failure the window is still in entry, with both lines in place and no purchase
        // code shown, so the user can correct and save again.
        EXPECT_TRUE(w.BitBtn6->isEnabled());
        EXPECT_TRUE(w.BitBtn1->isEnabled());
        EXPECT_FALSE(w.BitBtn4->isEnabled());
        EXPECT_EQ(w.DBGrid1->rowCount(), 2);
        EXPECT_TRUE(w.Edit1->text().isEmpty());
    });
    EXPECT_EQ(conta("select count(*) from ENTRADA"), 0);
    EXPECT_EQ(conta("select count(*) from ENTRADA1"), 0);
}

TEST_F(Compras, TheProductSearchProposesTheLastCostPaidToThisSupplier)
{
    // Both lines of product 7 carry the same movement date, so it is the higher line code that
    // makes 58 the newer cost. Product 9 was bought from supplier 4 and not from 3, which
    // separates "last cost" from "last cost from this supplier".
    compra(1, "2", "OK", QVariant());
    linhaCompra(1, 1, {7, 1, 3, 2, 52});
    linhaCompra(2, 1, {7, 1, 3, 2, 58});   // the newer line
    compra(2, "2", "OK", QVariant(), 4);
    linhaCompra(3, 2, {9, 1, 3, 2, 99}, 4);
    entra("MARIA1");
    struct Caso {
        int fornecedor, produto;
        double custo;
    };
    // Supplier 3 gets 58 for product 7, his newest line, but 70 for product 9, the product's own
    // cost, since he never sold it. Supplier 4 gets 99 for product 9 and falls back to 45 for
    // product 7.
    const Caso casos[] = {{3, 7, 58}, {3, 9, 70}, {4, 9, 99}, {4, 7, 45}};
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        escolheFornecedor(3);
        w.BitBtn4->click();
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.fornecedor * 100 + c.produto);
            // The supplier is changed in the field without its search, so the cost has to be
            // looked up with the code standing there when the product is chosen. The trace number
            // tells the cases apart: 307 is supplier 3 with product 7.
            w.Edit2->setText(QString::number(c.fornecedor));
            escolheProduto(c.produto);
            w.BitBtn1->click();
            EXPECT_DOUBLE_EQ(w.RealEdit1->value(), c.custo);
            EXPECT_EQ(w.Qy_Produtos.fieldByName("CODIGO").asInt(), c.produto);
        }
        // By description only slabs; by manufacturer code any line, and
        // what is typed turns into capitals.
        env.seams.modals.once<TF_Pesqmatfd>([](TF_Pesqmatfd& d) {
            // Products 7 and 9 are of LINHA "1" and are listed; the sink, of LINHA "2", is not, so
            // typing its description finds nothing here.
            EXPECT_EQ(d.Query1.recordCount(), 2);
            d.Edit1->setText("cuba");
            EXPECT_EQ(d.Edit1->text(), "CUBA");
            d.RadioButtons[1]->setChecked(true);
            d.Edit1->setText("gp-");
            // By manufacturer code GP-01 and GP-99 are both found, whatever their LINHA, and the
            // sink can be chosen.
            EXPECT_EQ(d.Query1.recordCount(), 2);
            EXPECT_TRUE(d.Query1.locate("CODIGO", 11));
            d.BitBtn1->click();
            return mrOk;
        });
        w.BitBtn1->click();
        env.seams.prompts.expectShown("Nenhum registro encontrado!");
        EXPECT_EQ(w.Edit6->text(), "CUBA INOX");
    });
}

// ---------------------------------------------------------------------------
// Searching and the states

TEST_F(Compras, TheSearchListsByStateAndLoadsThePurchaseWithItsCaptionAndButtons)
{
    // One purchase for each state: a quote, an approved quote, an open order and a liquidated
    // order. TIPO tells quote "1" from order "2", APROVADO "OK" marks the approval and CONFIRMACAO
    // "1" the liquidation. Purchase 3 also differs in supplier and note for the text searches
    // further down.
    compra(1, "1", QVariant(), QVariant());
    compra(2, "1", "OK", QVariant());
    compra(3, "2", "OK", QVariant(), 4, "NF-778");
    compra(4, "2", "OK", "1");
    // Purchase c gets lines c*10 and c*10+1, so 3 has 30 and 31. Each purchase adds up to 900 +
    // 600 = 1500, so the same total is expected in every case.
    for (int c = 1; c <= 4; ++c) {
        linhaCompra(c * 10, c, {7, 3, 3, 2, 50});
        linhaCompra(c * 10 + 1, c, {9, 2, 2.5, 1.5, 80});
    }
    entra("MARIA1");
    struct Caso {
        QRadioButton* TF_Pesqentrad::*estado;
        int codigo;
        QString legenda;
        bool converter, aprovar, alterar, excluir, entrada;
    };
    // The flags stand in the order converter, aprovar, alterar, excluir, entrada. Converting needs
    // an approved quote, approving an unapproved one, receiving an open order, and a liquidated
    // order allows none of the five. Cases 3 and 4 share a list, so the order is picked by its
    // code.
    const Caso casos[] = {
        {&TF_Pesqentrad::RadioButton1, 1, "ORÇAMENTO", false, true, true, true, false},
        {&TF_Pesqentrad::RadioButton2, 2, "ORÇAMENTO APROVADO", true, false, true, true, false},
        {&TF_Pesqentrad::RadioButton3, 3, "PEDIDO", false, false, true, true, true},
        {&TF_Pesqentrad::RadioButton3, 4, "PEDIDO LIQUIDADO", false, false, false, false, false},
    };
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.legenda.toStdString());
            pesquisa(w, c.estado, c.codigo);
            EXPECT_EQ(w.Label3->text(), c.legenda);
            EXPECT_EQ(w.Edit1->text(), QString::number(c.codigo));
            EXPECT_EQ(w.Edit2->text(), c.codigo == 3 ? "4" : "3");
            EXPECT_EQ(w.Edit4->text(), "30/60 DIAS");
            EXPECT_EQ(w.Edit5->text(), "ENTREGA NO PATIO");
            EXPECT_EQ(w.MaskEdit1->text(), "10/03/2024");
            EXPECT_EQ(w.DBGrid1->rowCount(), 2);
            EXPECT_EQ(w.RealEdit8->text().trimmed(), "1.500,00");
            EXPECT_EQ(w.BitBtn12->isEnabled(), c.converter);
            EXPECT_EQ(w.BitBtn9->isEnabled(), c.aprovar);
            EXPECT_EQ(w.Bt_Alterar->isEnabled(), c.alterar);
            EXPECT_EQ(w.BitBtn5->isEnabled(), c.excluir);
            EXPECT_EQ(w.BitBtn11->isEnabled(), c.entrada);
        }
        // The lists: by state the newest under the cursor; by text "Pedido"
        // takes every state; the period lists orders moved in it.
        env.seams.modals.once<TF_Pesqentrad>([](TF_Pesqentrad& d) {
            // The search opens on the unapproved quotes, of which there is one. The orders are 3
            // and 4, newest first.
            EXPECT_EQ(d.Query1.recordCount(), 1);
            d.RadioButton3->click();
            EXPECT_EQ(d.Query1.recordCount(), 2);
            EXPECT_EQ(d.Query1.fieldByName("CODIGO").asInt(), 4);
            d.Edit2->setText("pedreira");
            // The supplier text finds purchases 1, 2 and 4 across the states, although
            // RadioButton3 was clicked before, and is typed in small letters against a name in
            // capitals.
            EXPECT_EQ(d.Query1.recordCount(), 3);
            d.Edit3->setText("778");
            // Note 778 belongs to purchase 3 alone. Query2 follows the purchase under the cursor
            // and shows its two lines.
            EXPECT_EQ(d.Query1.recordCount(), 1);
            EXPECT_EQ(d.Query2.recordCount(), 2);
            d.Edit1->setText("2");
            EXPECT_EQ(d.Query1.fieldByName("CODIGO").asInt(), 2);
            d.MaskEdit1->setText("01/03/2024");
            d.MaskEdit2->setText("31/03/2024");
            d.MaskEdit2Exit();
            // All four purchases moved on 11/03/2024, but the period takes orders only, so 3 and 4
            // remain. The exit handler is called by hand because setting the text does not leave
            // the field.
            EXPECT_EQ(d.Query1.recordCount(), 2);
            // 31 February does not exist, which must bring the warning about the period expected
            // below.
            d.MaskEdit2->setText("31/02/2024");
            d.MaskEdit2Exit();
            // Nothing found: nothing is loaded.
            d.Edit1->setText("999");
            EXPECT_EQ(d.Query1.recordCount(), 0);
            return mrOk;
        });
        w.BitBtn8->click();
        env.seams.prompts.expectShown("Período inválido: informe as duas datas como dd/mm/aaaa.");
        // Confirming an empty list loads nothing: the caption still reads as for the last purchase
        // shown, while the grid is empty.
        EXPECT_EQ(w.Label3->text(), "PEDIDO LIQUIDADO");
        EXPECT_EQ(w.DBGrid1->rowCount(), 0);
    });
}

TEST_F(Compras, ApprovalAndConversionNeedTheirRightsAndMoveTheQuoteOn)
{
    compra(1, "1", QVariant(), QVariant());
    linhaCompra(10, 1, {7, 3, 3, 2, 50});
    entra("JOAO22");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        pesquisa(w, &TF_Pesqentrad::RadioButton1, 1);
        w.BitBtn9->click();
        env.seams.prompts.expectShown("Usuário Não Autorizado..., Acesso Negado...");
    });
    // The approval is written straight to the table so that the same user can reach the
    // conversion, which asks for a right of its own. It is taken back afterwards, for the approval
    // made through the window.
    env.t.exec("update ENTRADA set APROVADO = 'OK' where CODIGO = 1");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        pesquisa(w, &TF_Pesqentrad::RadioButton2, 1);
        w.BitBtn12->click();
        env.seams.prompts.expectShown(kUsuarioNaoAutorizado);
        // The button is off for a quote; its handler still says why.
        kit::ui::guard([&] { w.BitBtn11Click(); });
        env.seams.prompts.expectShown(kNaoConvertido);
    });
    env.t.exec("update ENTRADA set APROVADO = null where CODIGO = 1");
    EXPECT_EQ(conta("select count(*) from ENTRADA where TIPO = '1'"), 1);

    entra("MARIA1");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        pesquisa(w, &TF_Pesqentrad::RadioButton1, 1);
        kit::ui::guard([&] { w.BitBtn11Click(); });
        env.seams.prompts.expectShown(kOrcamentoNaoAprovado);
        env.seams.prompts.answerYes(kConfirmaAprovacao);
        w.BitBtn9->click();
        EXPECT_FALSE(w.BitBtn9->isEnabled());
        // Approving records who did it and leaves the purchase a quote; the type changes with the
        // conversion alone.
        EXPECT_EQ(env.t.rows("select APROVADO, APROVADOR, TIPO from ENTRADA")[0], (QVariantList{"OK", "MARIA", "1"}));

        pesquisa(w, &TF_Pesqentrad::RadioButton2, 1);
        env.seams.prompts.answerYes(kConfirmaConversao);
        w.BitBtn12->click();
        // Header and line must change type together, since ENTRADA1 keeps its own copy of TIPO.
        EXPECT_EQ(env.t.scalar("select TIPO from ENTRADA").toString(), "2");
        EXPECT_EQ(env.t.scalar("select TIPO from ENTRADA1").toString(), "2");

        // Turned back into a quote elsewhere since the order was shown: a
        // second conversion changes nothing, and the quote is shown.
        pesquisa(w, &TF_Pesqentrad::RadioButton3, 1);
        env.t.exec("update ENTRADA set TIPO = '1' where CODIGO = 1");
        env.t.exec("update ENTRADA1 set TIPO = '1'");
        env.t.exec("update ENTRADA set APROVADO = null where CODIGO = 1");
        // A loaded order has this button off and a click would be ignored, so it is switched on to
        // reach the handler while the window still holds the old state.
        w.BitBtn12->setEnabled(true);
        env.seams.prompts.answerYes(kConfirmaConversao);
        w.BitBtn12->click();
        // The conversion finds the row different from what was loaded and leaves the line at "1".
        // The window then shows the row as it now is; with APROVADO null that is a plain quote,
        // hence the caption.
        env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere);
        EXPECT_EQ(env.t.scalar("select TIPO from ENTRADA1").toString(), "1");
        EXPECT_EQ(w.Label3->text(), "ORÇAMENTO");
    });
}

// What the window itself approved or converted is no change made elsewhere:
// its next alteration or deletion of the purchase goes without a word.
TEST_F(Compras, AnApprovalOrConversionMadeInTheWindowDoesNotRefuseItsNextSaveOrDelete)
{
    compra(1, "1", QVariant(), QVariant());
    linhaCompra(10, 1, {7, 3, 3, 2, 50});
    compra(2, "1", "OK", QVariant());
    linhaCompra(20, 2, {7, 1, 3, 2, 50});
    entra("MARIA1");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        pesquisa(w, &TF_Pesqentrad::RadioButton1, 1);
        env.seams.prompts.answerYes(kConfirmaAprovacao);
        w.BitBtn9->click();
        // The alteration follows the approval with no new search in between. The window must
        // therefore count its own approval as the known state of the row, or the save would be
        // refused as a change made elsewhere.
        w.Bt_Alterar->click();
        item(w, {9, 2, 2.5, 1.5, 80});
        w.BitBtn6->click();
        EXPECT_EQ(conta("select count(*) from ENTRADA1 where N_ENTRADA = 1"), 2);

        pesquisa(w, &TF_Pesqentrad::RadioButton2, 2);
        env.seams.prompts.answerYes(kConfirmaConversao);
        w.BitBtn12->click();
        // The same holds for a deletion right after the window's own conversion.
        env.seams.prompts.answerYes("Confirma a exclusão?");
        w.BitBtn5->click();
        EXPECT_EQ(conta("select count(*) from ENTRADA where CODIGO = 2"), 0);
    });
    env.seams.prompts.expectNotShown(kit::db::kRowChangedElsewhere);
}

// One workstation takes a quote the whole way: approved, converted,
// received batch after batch on one line, liquidated with the adjustment.
// Each act goes over the window's own earlier one without a word.
TEST_F(Compras, AQuoteApprovedConvertedReceivedAndLiquidatedAtOneWorkstationGoesWithoutAWord)
{
    // The receipt below chooses rack A1 from a list, so the rack has to exist first.
    insere(linhas::cavalete(1, "A1"));
    compra(1, "1", QVariant(), QVariant());
    linhaCompra(10, 1, {7, 5, 3, 2, 50});
    linhaCompra(11, 1, {9, 2, 2.5, 1.5, 80});
    entra("MARIA1");
    data::sessao().controlesCompletos = true;   // the liquidation shows with every control
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        pesquisa(w, &TF_Pesqentrad::RadioButton1, 1);
        env.seams.prompts.answerYes(kConfirmaAprovacao);
        w.BitBtn9->click();
        pesquisa(w, &TF_Pesqentrad::RadioButton2, 1);
        env.seams.prompts.answerYes(kConfirmaConversao);
        w.BitBtn12->click();
        pesquisa(w, &TF_Pesqentrad::RadioButton3, 1);
        env.seams.modals.once<TF_Entrad>([&](TF_Entrad& r) {
            EXPECT_TRUE(r.Qy_MovEntrada1.locate("CODIGO", 10));
            r.DBGrid2CellClick();
            // Two batches of 2 slabs go to the same line, so 4 of the 5 ordered arrive. The second
            // batch checks that the receipt accepts the row as its own first batch left it.
            for (int lote : {152, 153}) {
                r.CheckBox1->click();
                r.SpeedButton1->click();
                r.Edit5->setText("A1");
                r.DBGrid4DblClick();
                r.RealEdit1->setValue(2);
                r.ComboBox1->setEditText("Real");
                r.Edit2->setText(QString::number(lote));
                r.BitBtn6->click();
            }
            // The liquidation asks twice, once to confirm and once about the difference between
            // ordered and received, so both answers are queued before the click.
            env.seams.prompts.answerYes(kConfirmaLiquidacao);
            env.seams.prompts.answerYes(kAjusteDiferenca);
            r.BitBtn1->click();
            return mrOk;
        });
        w.BitBtn11->click();
    });
    env.seams.prompts.expectNotShown(kit::db::kRowChangedElsewhere);
    env.seams.prompts.expectNotShown(kEntradaMudou);
    EXPECT_EQ(env.t.rows("select APROVADO, APROVADOR, TIPO, CONFIRMACAO from ENTRADA where CODIGO = 1")[0],
              (QVariantList{"OK", "MARIA", "2", "1"}));
    EXPECT_EQ(env.t.rows("select TIPO, QTDE, QTDE_ENTRADA, N_PEDIDO from ENTRADA1 order by CODIGO"),
              (QList<QVariantList>{{"2", 4.0, 4.0, 153}, {"2", 0.0, QVariant(), QVariant()}}));
    EXPECT_EQ(conta("select count(*) from CHAPA"), 4);
}

TEST_F(Compras, TheReceiptOpensOnlyForAnOpenOrderAndALiquidatedOneIsSaidSo)
{
    compra(3, "2", "OK", QVariant());
    compra(4, "2", "OK", "1");
    entra("MARIA1");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        pesquisa(w, &TF_Pesqentrad::RadioButton3, 3);
        // Liquidated elsewhere since it was found.
        env.t.exec("update ENTRADA set CONFIRMACAO = '1' where CODIGO = 3");
        w.BitBtn11->click();
        env.seams.prompts.expectShown(kPedidoLiquidado);
        env.t.exec("update ENTRADA set CONFIRMACAO = null where CODIGO = 3");
        pesquisa(w, &TF_Pesqentrad::RadioButton3, 3);
        env.seams.modals.once<TF_Entrad>([](TF_Entrad& r) {
            EXPECT_EQ(r.codigoEntrada(), 3);
            return mrOk;
        });
        w.BitBtn11->click();
        // When the receipt closes its button goes off, yet the window's query still stands on the
        // same purchase.
        EXPECT_FALSE(w.BitBtn11->isEnabled());
        EXPECT_EQ(w.Qy_MovEntrada.fieldByName("CODIGO").asInt(), 3);
    });
    env.seams.prompts.expectNotShown(kOrcamentoNaoAprovado);
}

// ---------------------------------------------------------------------------
// Altering and deleting

TEST_F(Compras, AnAlterationRewritesTheLinesUnlessSlabsWereReceived)
{
    // Two orders alike but for the batch of 2 slabs received for purchase 5: the first can be
    // altered, the second cannot.
    compra(3, "2", "OK", QVariant());
    linhaCompra(30, 3, {7, 3, 3, 2, 50}, 3, "2");
    compra(5, "2", "OK", QVariant());
    linhaCompra(50, 5, {7, 3, 3, 2, 50}, 3, "2");
    lote(5, 7, 2);
    entra("MARIA1");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        pesquisa(w, &TF_Pesqentrad::RadioButton3, 3);
        w.Bt_Alterar->click();
        env.seams.prompts.expectShown(kAvisoAlteracao);
        // ModoGravacao "2" makes the save an alteration of the existing purchase. It must be empty
        // again when the alteration is refused, as checked for purchase 5.
        EXPECT_EQ(w.ModoGravacao, "2");
        item(w, {9, 2, 2.5, 1.5, 80});
        w.BitBtn6->click();
        EXPECT_EQ(conta("select count(*) from ENTRADA where CODIGO = 3"), 1);
        // One line before and one added make two; old lines left behind by the rewrite would show
        // as three or more.
        EXPECT_EQ(conta("select count(*) from ENTRADA1 where N_ENTRADA = 3"), 2);
        // The alteration keeps the user who entered the purchase, puts the current one as approver
        // and works out the value again: 900 + 600 = 1500.
        EXPECT_EQ(env.t.rows("select USUARIO, APROVADOR, N_ENTRADA, VALOR from ENTRADA where CODIGO = 3")[0],
                  (QVariantList{"ANA", "MARIA", 3, 1500.0}));
        EXPECT_EQ(w.Edit1->text(), "3");

        pesquisa(w, &TF_Pesqentrad::RadioButton3, 5);
        w.Bt_Alterar->click();
        env.seams.prompts.expectShown(kPedidoComEntrada);
        EXPECT_TRUE(w.ModoGravacao.isEmpty());
        EXPECT_FALSE(w.BitBtn6->isEnabled());
    });
    EXPECT_EQ(conta("select count(*) from ENTRADA1 where N_ENTRADA = 5"), 1);
}

TEST_F(Compras, DeletionChecksSlabsBeforeTheRightAndTakesAllOrNothing)
{
    compra(1, "2", "OK", QVariant());
    linhaCompra(10, 1, {7, 3, 3, 2, 50}, 3, "2");
    lote(1, 7, 2);
    const auto segundo = lote(1, 7, 2);
    // One slab of the second batch is marked as taken. A single occupied slab out of the four of
    // purchase 1 must be enough to block its deletion.
    env.t.exec("update CHAPA set STATUS = '1' where CODIGO = :C", {{"C", segundo.chapas[1]}});
    compra(2, "2", "OK", QVariant());
    linhaCompra(20, 2, {7, 1, 3, 2, 50}, 3, "2");
    lote(2, 7, 2);
    compra(6, "1", QVariant(), QVariant());
    const int chapasAntes = conta("select count(*) from CHAPA");

    entra("JOAO22");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        pesquisa(w, &TF_Pesqentrad::RadioButton3, 1);
        // This user lacks the right to delete, yet hears about the slabs first. Purchase 6 has
        // none, so there the refusal is about the right.
        w.BitBtn5->click();
        env.seams.prompts.expectShown(kChapasOcupadas);
        pesquisa(w, &TF_Pesqentrad::RadioButton1, 6);
        w.BitBtn5->click();
        env.seams.prompts.expectShown("Usuário Não Autorizado..., Acesso Negado...");
    });
    EXPECT_EQ(conta("select count(*) from ENTRADA"), 3);

    entra("MARIA1");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        pesquisa(w, &TF_Pesqentrad::RadioButton3, 1);
        w.BitBtn5->click();
        env.seams.prompts.expectShown(kChapasOcupadas);
        EXPECT_EQ(conta("select count(*) from CHAPA"), chapasAntes);

        // A slab of purchase 2 reserved at another workstation, not yet
        // committed: the deletion fails whole.
        auto outra = env.t.connect();
        // The connection is declared before the transaction and so outlives it. The transaction
        // stays open while the window tries to delete, holding the lock on the slab it updates.
        kit::db::Transaction tr(outra.get());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        kit::db::Query reserva(outra.get(), &tr);
        // CHAPA.ENTRADA holds the code of the batch in CONCHAPA, not of the purchase, hence the
        // subquery. "rows 1" locks one of the two slabs, which leaves the other free and would
        // show a deletion done by halves.
        reserva.setSql("update CHAPA set STATUS = '1' where ENTRADA in (select CODIGO from CONCHAPA where ENTRADA = 2) "
                       "and STATUS = '0' rows 1");
        reserva.execSql();
        pesquisa(w, &TF_Pesqentrad::RadioButton3, 2);
        env.seams.prompts.answerYes("Confirma a exclusão?");
        w.BitBtn5->click();
        EXPECT_TRUE(env.seams.prompts.last().startsWith("Houve erro na exclusão!"));
        EXPECT_EQ(conta("select count(*) from ENTRADA where CODIGO = 2"), 1);
        EXPECT_EQ(conta("select count(*) from CHAPA"), chapasAntes);
        // With the lock gone the same window deletes the purchase without searching for it again:
        // the failed attempt must leave it loaded and the button on.
        tr.rollback();

        env.seams.prompts.answerYes("Confirma a exclusão?");
        w.BitBtn5->click();
        EXPECT_FALSE(w.BitBtn5->isEnabled());
        EXPECT_FALSE(w.Bt_Alterar->isEnabled());
        EXPECT_EQ(w.DBGrid1->rowCount(), 0);
    });
    EXPECT_EQ(conta("select count(*) from ENTRADA where CODIGO = 2"), 0);
    EXPECT_EQ(conta("select count(*) from ENTRADA1 where N_ENTRADA = 2"), 0);
    EXPECT_EQ(conta("select count(*) from CONCHAPA where ENTRADA = 2"), 0);
    // The 2 slabs of purchase 2 go with their batch, line and header, while the 4 of purchase 1
    // stay: 6 before, 4 after.
    EXPECT_EQ(conta("select count(*) from CHAPA"), chapasAntes - 2);
    EXPECT_EQ(conta("select count(*) from ENTRADA1 where N_ENTRADA = 1"), 1);
}

// ---------------------------------------------------------------------------
// Printout and menu entry

TEST_F(Compras, ThePurchaseOrderPrintsTheWindowAsItStands)
{
    // 'F' chooses the "COD.FABR" heading for the code column. The headings for "C" and for an
    // empty setting are checked at the end without printing.
    env.t.exec("update PARAM set CONTROLE = 'F'");
    entra("MARIA1");
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        novaCompra(w, 3, {{7, 3, 3.00, 2.00, 50}});
        w.Edit4->setText("30/60/90");
        w.BitBtn6->click();
        w.BitBtn19->click();
        EXPECT_FALSE(w.BitBtn19->isEnabled());
        ASSERT_EQ(previews.count(), 1);
        const QStringList textos = kit::report::pageTexts(previews.last(), 0);
        // Each text must match a whole text of the page, not a part of one, so spacing and number
        // format count as well.
        for (const QString& t :
             {QString("Ordem de Compra - N. ") + w.Edit1->text(), QString("Fornecedor: 3 - PEDREIRA SUL LTDA"),
              QString("15/03/2024"), QString("COD.FABR"), QString("7"), QString("3"), QString("GRANITO PRETO"),
              QString("3,00"), QString("2,00"), QString("18,00"), QString("50,00"), QString("900,00"),
              QString("Prazo Pgto: 30/60/90"), QString("Total Geral:"), QString("Elaborador por: MARIA"),
              QString("Autorizado por: MARIA"),
              QString("RUA DAS PEDRAS, 10 - Fone: (11) 4000-1000 CEP: 01000-000 - CENTRO - SAO PAULO-SP - "
                      "compras@pedrabela.com.br")})
            EXPECT_TRUE(textos.contains(t)) << t.toStdString() << "\n" << textos.join(" | ").toStdString();
        EXPECT_EQ(textos.count("900,00"), 3);   // the line, the products and the whole
    });
    EXPECT_EQ(TF_Relpedfab::legendaCodigo("C"), "COD.PROD");
    EXPECT_EQ(TF_Relpedfab::legendaCodigo(""), "COD. PROD.");
}

TEST_F(Compras, TheMenuEntryOpensThePurchaseWindowForTheProductSearchOfPurchases)
{
    entra("MARIA1");
    QString modo;
    env.seams.modals.once<TF_Entradad>([&](TF_Entradad& w) {
        // The search origin is read while the window is open, because it is set for the product
        // search of that window, and compared once the window has closed.
        modo = OrigemPesqPro;
        EXPECT_EQ(w.caption(), "Manutenção do Orçamento/Pedido de Compra - [CHAPAS]");
        return mrOk;
    });
    env.main().PedidodeComprasChapas1Click();
    EXPECT_EQ(modo, "3");
    // The global pointer must be null again after closing, as other code uses it to tell whether
    // the window is open.
    EXPECT_EQ(F_Entradad, nullptr);
}

// ---------------------------------------------------------------------------
// Every control (CONFIG.INI): the freight section and the occurrences

TEST_F(Compras, EveryControlShowsTheFreightSectionAndTheOccurrencesButton)
{
    entra("MARIA1");
    // These controls are expected with controlesCompletos on and absent with it off; the same list
    // serves to check that none of them is shown cut off.
    const QStringList aMais{"PainelFrete", "CheckBox1", "ComboBox1", "RealEdit3", "RealEdit5", "RealEdit6", "BitBtn13"};
    kit::ui::test::ControlesComTodos controles(aMais);
    // The setting is changed before the window is opened and a new window is made for each value,
    // so both layouts are seen in one test.
    for (const bool completos : {false, true}) {
        data::sessao().controlesCompletos = completos;
        abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
            controles.confere(kit::ui::test::controlesMostrados(w), completos);

            // The occurrence list waits for its button either way.
            EXPECT_TRUE(w.PainelOcorrencias->isHidden());
            EXPECT_FALSE(w.BitBtn13->isEnabled());
            // Leaves the lambda only; the loop goes on to the window with every control.
            if (!completos) return;
            EXPECT_EQ(w.BitBtn13->text(), QString::fromUtf8("&Observações"));
            EXPECT_EQ(w.CheckBox1->text(), "C/Frete");
            // The freight section shows whole.
            kit::ui::test::NaTela tela(&w);
            // Entries begin with the control's name and a colon. Comparing with the colon keeps a
            // name from matching a longer one that begins the same way.
            for (const QString& cortado : kit::ui::test::cortados(&w))
                for (const QString& nome : aMais) EXPECT_FALSE(cortado.startsWith(nome + ":")) << cortado.toStdString();
        });
    }
    env.seams.prompts.expectNothingShown();
}

TEST_F(Compras, TheFreightSectionOfAnAlterationCountsInTheTotalsAndIsSaved)
{
    insere(kit::test::Linha("FRETE").com("CODIGO", 1).com("DESCRICAO", "CIF"));
    insere(kit::test::Linha("FRETE").com("CODIGO", 2).com("DESCRICAO", "FOB"));
    compra(3, "2", "OK", QVariant());
    linhaCompra(30, 3, {7, 3, 3, 2, 50}, 3, "2");
    linhaCompra(31, 3, {9, 2, 2.5, 1.5, 80}, 3, "2");
    entra("MARIA1");
    data::sessao().controlesCompletos = true;
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        pesquisa(w, &TF_Pesqentrad::RadioButton3, 3);
        // A purchase that was merely found is shown but not open to change; the freight section
        // waits for the alteration.
        EXPECT_FALSE(w.CheckBox1->isEnabled());
        EXPECT_FALSE(w.ComboBox1->isEnabled());
        w.Bt_Alterar->click();
        env.seams.prompts.expectShown(kAvisoAlteracao);
        env.seams.prompts.clearShown();
        EXPECT_TRUE(w.CheckBox1->isEnabled());
        EXPECT_TRUE(w.ComboBox1->isEnabled());
        // The three amounts stay off even in an alteration until "C/Frete" is ticked.
        for (QWidget* e : std::initializer_list<QWidget*>{w.RealEdit3, w.RealEdit5, w.RealEdit6}) EXPECT_FALSE(e->isEnabled());

        w.CheckBox1->click();
        // Each amount left refreshes "Total - Frete:" and "Valor Total".
        struct Valor {
            kit::ui::NumericEdit* campo;
            const char* digitado;
            const char* frete;
            const char* total;
        };
        // The amounts add up from one case to the next over goods worth 1500: freight 100 gives
        // 1600, taxes 15 bring the freight total to 115 and the whole to 1615, others 5 bring them
        // to 120 and 1620. The order of the cases therefore matters.
        for (const Valor& v : {Valor{w.RealEdit3, "100", "100,00", "1.600,00"}, Valor{w.RealEdit5, "15", "115,00", "1.615,00"},
                               Valor{w.RealEdit6, "5", "120,00", "1.620,00"}}) {
            SCOPED_TRACE(v.campo->objectName().toStdString());
            ASSERT_TRUE(v.campo->isEnabled());
            // The value is typed and the field left as a user would, because the totals are
            // refreshed on leaving it.
            kit::ui::test::type(v.campo, v.digitado);
            kit::ui::test::leave(v.campo);
            EXPECT_EQ(w.RealEdit7->text().trimmed(), v.frete);
            EXPECT_EQ(w.RealEdit4->text().trimmed(), v.total);
        }
        // Escape clears the freight type.
        w.ComboBox1->setCurrentText("CIF");
        kit::ui::test::pressKey(w.ComboBox1, Qt::Key_Escape);
        EXPECT_EQ(w.ComboBox1->currentText(), "");
        w.ComboBox1->setCurrentText("FOB");
        w.BitBtn6->click();
        EXPECT_FALSE(w.CheckBox1->isEnabled());
        EXPECT_FALSE(w.ComboBox1->isEnabled());
        EXPECT_EQ(w.RealEdit4->text().trimmed(), "1.620,00");
        // The three amounts are stored apart, each in its own column, together with the name of
        // the freight type and not its code.
        EXPECT_EQ(env.t.rows("select VLR_FRETE, VLR_IMPOSTOS, VLR_OUTROS, TIPO_FRETE from ENTRADA where CODIGO = 3")[0],
                  (QVariantList{100.0, 15.0, 5.0, "FOB"}));

        // Found again it shows its freight; unticking "C/Frete" takes it away.
        pesquisa(w, &TF_Pesqentrad::RadioButton3, 3);
        EXPECT_TRUE(w.CheckBox1->isChecked());
        EXPECT_EQ(w.ComboBox1->currentText(), "FOB");
        EXPECT_EQ(w.RealEdit4->text().trimmed(), "1.620,00");
        w.Bt_Alterar->click();
        EXPECT_TRUE(w.RealEdit3->isEnabled());
        // Unticking clears the amounts and the type at once, so the total falls back from 1620 to
        // the 1500 of the goods.
        w.CheckBox1->click();
        EXPECT_EQ(w.RealEdit7->text().trimmed(), "0,00");
        EXPECT_EQ(w.RealEdit4->text().trimmed(), "1.500,00");
        EXPECT_EQ(w.ComboBox1->currentText(), "");
        EXPECT_FALSE(w.RealEdit3->isEnabled());
        w.BitBtn6->click();
    });
    // The amounts must be saved as zeros and not left at their old values. The type may be null or
    // empty, which coalesce makes equal.
    EXPECT_EQ(env.t.rows("select VLR_FRETE, VLR_IMPOSTOS, VLR_OUTROS, coalesce(TIPO_FRETE, '') from ENTRADA where CODIGO = 3")[0],
              (QVariantList{0.0, 0.0, 0.0, ""}));
}

TEST_F(Compras, ObservacoesListsThePurchasesOpenOccurrencesAndTheOrderPrintsTheOneShown)
{
    compra(5, "2", "OK", QVariant());
    linhaCompra(50, 5, {7, 3, 3, 2, 50}, 3, "2");
    entra("MARIA1");
    data::sessao().controlesCompletos = true;
    abreJanela(env.seams, &env.main(), F_Entradad, [&](TF_Entradad& w) {
        novaCompra(w, 3, {{7, 3, 3.00, 2.00, 50}});
        // Occurrences are tied to the code of a purchase, so the button waits for the save that
        // gives one.
        EXPECT_FALSE(w.BitBtn13->isEnabled());
        w.BitBtn6->click();
        EXPECT_TRUE(w.BitBtn13->isEnabled());
        const int codigo = w.Edit1->text().toInt();
        auto ocorrencia = [&](int n, int entrada, const QString& texto, const QVariant& status) {
            insere(kit::test::Linha("OCORRENCIAS")
                       .com("CODIGO", n)
                       .com("N_ENTRADA", entrada)
                       .com("CODFOR", 3)
                       .com("NOMFOR", "PEDREIRA SUL LTDA")
                       .com("TEXTO", texto)
                       .com("STATUS", status));
        };
        // The four cover each case: a null status and an empty one count as open, "R" is left out,
        // and the last belongs to purchase 5. So 1 and 3 are listed.
        ocorrencia(1, codigo, "DUAS CHAPAS TRINCADAS", QVariant());
        ocorrencia(2, codigo, "COR DIFERENTE", "R");
        ocorrencia(3, codigo, "FALTOU UMA CHAPA", "");
        ocorrencia(4, 5, "DE OUTRA COMPRA", QVariant());

        w.BitBtn13->click();
        EXPECT_FALSE(w.PainelOcorrencias->isHidden());
        EXPECT_EQ(kit::ui::test::titulos(*w.DBGrid2), (QStringList{"Nº", "FORNECEDOR"}));
        EXPECT_EQ(kit::ui::test::gridColumn(*w.DBGrid2, 0), (QStringList{"1", "3"}));
        EXPECT_EQ(w.DBMemo1->toPlainText(), "DUAS CHAPAS TRINCADAS");
        EXPECT_TRUE(w.DBMemo1->isReadOnly());
        // Moving to the second row must change the memo with it, and the order printed next
        // carries the occurrence under the cursor.
        w.DBGrid2->setCurrentIndex(w.DBGrid2->model()->index(1, 0));
        EXPECT_EQ(w.DBMemo1->toPlainText(), "FALTOU UMA CHAPA");
        w.BitBtn19->click();
        ASSERT_EQ(previews.count(), 1);
        EXPECT_TRUE(kit::report::pageTexts(previews.last(), 0).contains("FALTOU UMA CHAPA"));

        // Another purchase found: the list was this one's and goes.
        pesquisa(w, &TF_Pesqentrad::RadioButton3, 5);
        EXPECT_TRUE(w.PainelOcorrencias->isHidden());
        w.BitBtn19->click();
        ASSERT_EQ(previews.count(), 2);
        const QStringList textos = kit::report::pageTexts(previews.last(), 0);
        EXPECT_TRUE(textos.contains("Ordem de Compra - N. 5"));
        // With the list closed no occurrence is printed, not even the one that belongs to purchase
        // 5 itself, since its list was not opened.
        for (const char* t : {"FALTOU UMA CHAPA", "DUAS CHAPAS TRINCADAS", "DE OUTRA COMPRA"})
            EXPECT_FALSE(textos.contains(t)) << t;
    });
    env.seams.prompts.expectNothingShown();
}

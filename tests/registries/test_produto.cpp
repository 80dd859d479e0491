// The product registry, its sale price composition and its search, where
// products are deactivated, reactivated and deleted for good.
#include "app/Rights.h"
#include "app/U_Abertura.h"
#include "data/Sessao.h"
#include "kit/image/Jpeg.h"
#include "kit/ui/Controls.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/DataControls.h"
#include "registries/U_Pesqpro.h"
#include "registries/U_Produto.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using kit::db::DatasetState;
using kit::test::AppEnv;
using kit::test::comS;
namespace linhas = kit::test::linhas;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

// The rights of a user who may do everything in this window. With 40 alone the window opens but
// include, alter and delete are refused, so those need the others.
const std::initializer_list<int> kTudo = {37, 38, 39, 40};

// Seeds three slabs (LINHA "1") and two resale products (LINHA "2"). By name the slabs run 2, 5, 1
// and the resale products 4, 3, so moving to the first, next or last row lands on a product known
// beforehand. Product 1 is the one costed in dollars.
struct Produto : kit::test::RegistriesFixture<AppEnv> {

    void SetUp() override
    {
        insere(linhas::descricao("GRUPOS", 1, "GRANITOS"));
        insere(linhas::descricao("GRUPOS", 2, "MARMORES"));
        insere(linhas::descricao("MARCAS", 1, "PEDRAS DO SUL"));
        insere(linhas::fornecedor(1, "PEDREIRA SUL LTDA"));
        insere(linhas::dolar(1, QDate(2024, 3, 1), 4.80));
        // Two dollar quotes with different values, so a conversion that took the older one shows:
        // 10.00 gives 50.00 at the last quote and 48.00 at the first.
        insere(linhas::dolar(2, QDate(2024, 3, 2), 5.00));
        insere(linhas::euro(1, QDate(2024, 3, 2), 6.00));
        produto(1, "1", "VERDE UBATUBA", "2", 10.0, "GRANITOS", "M2");
        produto(2, "1", "BRANCO ITAUNAS", "1", 80.0, "GRANITOS", "M2");
        produto(3, "2", "SELADOR", "1", 20.0, "", "UN");
        produto(4, "2", "CUBA INOX", "1", 150.0, "", "PC");
        produto(5, "1", "CINZA ABSOLUTO", "1", 90.0, "GRANITOS", "M2");
        // The next product included gets code 21.
        kit::test::gerador(env.t, "GEN_PRODUTOS_ID", 20);
    }

    // The manufacturer's code is made from the product code ("F5" for 5), so a search by it finds
    // a single row. The stock starts at 12, which the alteration test relies on.
    void produto(int codigo, const char* linha, const char* descricao, const char* origem, double custo, const char* grupo,
                 const char* un)
    {
        insere(linhas::produto(codigo, descricao)
                   .com("LINHA", linha)
                   .com("ORIGEM", origem)
                   .com("CUSTO", custo)
                   .com("GRUPO", grupo)
                   .com("UN", un)
                   .com("C_FABRICANTE", QString("F%1").arg(codigo))
                   .com("SALDO", 12));
    }

    // The user has to be stored before the login. A `master` of "S" makes a master user, who gets
    // the extra commands of the search dialog.
    void entra(std::initializer_list<int> posicoes, const QString& master = "N")
    {
        env.addUser("00001", "ANA", "SENHA1", master, comS(posicoes));
        env.startMainWindow();
        env.login("SENHA1");
    }

    QStringList descricoes(TF_Produto& f)
    {
        QStringList r;
        // The walk moves the form's own cursor, and the boxes bound to it, so the row is
        // remembered first and restored at the end.
        const int atual = f.Query1.recNo();
        for (f.Query1.first(); !f.Query1.eof(); f.Query1.next()) r << f.Query1.fieldByName("DESCRICAO").asString();
        f.Query1.setRecNo(atual);
        return r;
    }

    // Reads the stored kind from the database and not from a form's query, so it shows what was
    // really written.
    QString linha(int codigo)
    {
        return env.t.scalar("select LINHA from PRODUTOS where CODIGO = :C", {{"C", codigo}}).toString();
    }

    // Types into an edit and leaves it, as Tab does.
    void digita(QWidget* campo, const QString& texto)
    {
        ui::test::type(campo, texto);
        ui::test::leave(campo);
    }
};

// A click on a row of a grid.
void clicaLinha(ui::DBGrid* grade, int linha)
{
    // Entering a grid that already has the focus would run its enter handling a second time.
    // Setting the current index moves the cursor but sends no clicked signal, so that one is
    // emitted by hand.
    if (QApplication::focusWidget() != grade) ui::test::enter(grade);
    const QModelIndex i = grade->model()->index(linha, 1);
    grade->setCurrentIndex(i);
    emit grade->clicked(i);
}

}  // namespace

TEST_F(Produto, OpensEmptyAndAKindListsOnlyItsRows)
{
    entra(kTudo);
    // Makes CINZA ABSOLUTO a dollar slab too, so that two of them stand side by side in the list.
    // It is done before the window opens and reads the products.
    env.t.exec("update PRODUTOS set ORIGEM = '2' where CODIGO = 5");
    env.abre("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
        EXPECT_EQ(f.caption(), "Manutenção do Cadastro de Produtos e Serviços");
        // No kind is chosen yet, so there is no list to act on and leaving is the one command
        // offered.
        EXPECT_FALSE(f.Query1.active());
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{f.bt_inclui, f.bt_alterar, f.bt_excluir, f.bt_grava,
                                                                           f.bt_cancela, f.bt_pesquisa, f.BitBtn1, f.Sp1})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        EXPECT_TRUE(f.bt_sair->isEnabled());
        EXPECT_TRUE(f.RadioButton3->isHidden());
        EXPECT_TRUE(f.RadioButton4->isHidden());
        EXPECT_EQ(f.EditDolar->text(), "5,00");
        EXPECT_EQ(f.EditEuro->text(), "6,00");

        f.RadioButton2->click();
        EXPECT_EQ(descricoes(f), (QStringList{"CUBA INOX", "SELADOR"}));
        EXPECT_EQ(f.DBEdit4->text(), "CUBA INOX");
        EXPECT_EQ(f.Label30->text(), "Qtde Peças");
        for (QAbstractButton* b :
             std::initializer_list<QAbstractButton*>{f.bt_inclui, f.bt_alterar, f.bt_excluir, f.bt_pesquisa})
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

        // A slab costed in dollars shows its cost in reais at the last
        // quote; one in reais shows none.
        f.RadioButton1->click();
        EXPECT_EQ(descricoes(f), (QStringList{"BRANCO ITAUNAS", "CINZA ABSOLUTO", "VERDE UBATUBA"}));
        EXPECT_EQ(f.Label30->text(), "Peso");
        EXPECT_EQ(f.Label28->text(), "R$");
        // The first slab, BRANCO ITAUNAS, is costed in reais, so there is nothing to convert.
        EXPECT_EQ(f.Label10->text().trimmed(), "");
        f.DBNavigator2->press(ui::DBNavigator::Button::Last);
        EXPECT_EQ(f.DBEdit4->text(), "VERDE UBATUBA");
        EXPECT_TRUE(f.RadioButton6->isChecked());
        EXPECT_EQ(f.DBLookupComboBox1->currentText(), "GRANITOS");
        EXPECT_EQ(f.Label28->text(), "US$");
        // 10.00 dollars at the last quote, 5.00.
        EXPECT_EQ(f.Label10->text(), "R$ 50,00");
        // Another slab in dollars shows its own cost.
        f.DBNavigator2->press(ui::DBNavigator::Button::Prior);
        // 90.00 at 5.00 is 450.00. A label worked out once and not again for the new row would
        // still read 50,00.
        EXPECT_EQ(f.DBEdit9->value(), 90.0);
        EXPECT_EQ(f.Label10->text(), "R$ 450,00");
    });
}

TEST_F(Produto, IncludeASlabWithTheDefaultsOfANewRow)
{
    // Fixed before the window opens, because the registration date of a new row is taken from this
    // clock.
    env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(11, 0)));
    entra(kTudo);
    env.abre("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
        f.RadioButton1->click();
        f.bt_inclui->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);
        EXPECT_EQ(f.DBEdit2->text(), "15/03/2024");
        // The kind cannot be changed while a row is being included, since choosing a kind rebuilds
        // the list that holds the row.
        EXPECT_FALSE(f.RadioButton2->isEnabled());
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        EXPECT_TRUE(f.GroupBox2->isEnabled());

        // The description is required: leaving it empty holds the focus.
        ui::test::enter(f.DBEdit4);
        // The focus is moved first and the exit of DBEdit4 run afterwards, as with a real Tab. The
        // refusal then has to bring the focus back.
        f.DBEdit5->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(f.focusWidget(), f.DBEdit5);
        ui::test::leave(f.DBEdit4);
        env.seams.prompts.expectShown(kObrigatorioDescricao, Kind::Message);
        EXPECT_EQ(f.focusWidget(), f.DBEdit4);
        env.seams.prompts.clearShown();

        f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText("MARMORES"));
        ui::test::type(f.DBEdit4, "NERO MARQUINA");
        // A save without a unit is refused before anything is written.
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        env.seams.prompts.expectShown(kObrigatorioUnidade, Kind::Message);
        // The refused row stays open for input, so the unit can be filled in and the same row
        // saved below.
        EXPECT_EQ(f.Query1.state(), DatasetState::Insert);

        ui::test::type(f.DBEdit5, "m2");
        EXPECT_EQ(f.DBEdit5->text(), "M2");
        f.RadioButton6->setChecked(true);
        // A cost below zero is taken as zero.
        digita(f.DBEdit9, "-3");
        EXPECT_EQ(f.DBEdit9->value(), 0.0);
        // The comma is the decimal sign: the stored cost is 12.5.
        digita(f.DBEdit9, "12,5");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
        EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
        EXPECT_EQ(f.ModoEdicao, "");
        EXPECT_TRUE(f.RadioButton2->isEnabled());
        EXPECT_FALSE(f.BitBtn1->isEnabled());
    });
    // 21 is the generator's 20 plus one. The boxes left alone are checked too: the manufacturer's
    // code becomes "0", brand and supplier are null or empty, and the price stays 0 because it was
    // never calculated. The group is stored by its description, not by its code.
    EXPECT_EQ(env.t.rows("select GRUPO, DESCRICAO, UN, C_FABRICANTE, coalesce(MARCA, ''), coalesce(FORNECEDOR, ''), LINHA, "
                         "ORIGEM, CUSTO, DTCAD, VL_VENDA from PRODUTOS where CODIGO = 21"),
              (QList<QVariantList>{{"MARMORES", "NERO MARQUINA", "M2", "0", "", "", "1", "2", 12.5,
                                    QDateTime(QDate(2024, 3, 15), QTime(0, 0)), 0.0}}));
}

// The price is the base divided by what the percentages leave: base / (1 - sum / 100). For a slab
// the base is cost plus freight plus losses, and the losses are a percentage of cost and freight
// together. So 100 + 10 = 110, losses of 10% are 11, the base is 121, and with 12 + 30 + 3 + 5 =
// 50 the price is 121 / 0.50 = 242.
TEST_F(Produto, TheSalePriceIsTheCostBaseGrossedUpByThePercentages)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        // A pointer to the radio button member of the form, so the table can name a currency
        // before any form exists. Null for the kinds where no currency is chosen.
        QRadioButton* TF_Produto::*moeda;
        // Texts as typed, with a decimal comma. An empty one means that the box is not touched.
        const char *custo, *frete, *perda, *icms, *ganho, *comissao, *desconto;
        double preco;        // -1: refused
    };
    const Caso casos[] = {
        // Losses 11,00, base 121,00, percentages 50.
        {"slab in reais", "1", &TF_Produto::RadioButton5, "100", "10", "10", "12", "30", "3", "5", 242.00},
        {"resale", "2", nullptr, "100", "10", "", "12", "30", "3", "5", 220.00},
        {"service", "3", nullptr, "100", "", "", "12", "30", "3", "5", 200.00},
        // Labour: the assistant's cost is an amount.
        {"labour", "4", nullptr, "100", "", "20", "12", "30", "3", "5", 240.00},
        // 10,00 at 5,00 = 50,00; losses 6,00; base 66,00.
        {"slab in dollars", "1", &TF_Produto::RadioButton6, "10", "10", "10", "12", "30", "3", "5", 132.00},
        {"slab in euros", "1", &TF_Produto::RadioButton7, "10", "", "", "10", "20", "", "", 85.71},
        // Rounded to the cent: 10,00 / 0,70.
        {"rounding", "1", &TF_Produto::RadioButton5, "10", "", "", "10", "20", "", "", 14.29},
        {"99,99 passes", "1", &TF_Produto::RadioButton5, "100", "", "", "99,99", "", "", "", 1000000.00},
        // No percentages: the price is the cost base.
        {"no percentages", "1", &TF_Produto::RadioButton5, "100", "10", "", "", "", "", "", 110.00},
        {"tax of 100", "1", &TF_Produto::RadioButton5, "100", "", "", "100", "", "", "", -1},
        {"sum of 100", "1", &TF_Produto::RadioButton5, "100", "", "", "50", "40", "5", "5", -1},
    };
    entra(kTudo);
    // The radio buttons of services and labour are hidden in this window, so a row of each kind is
    // needed to get there.
    insere(linhas::produto(6, "POLIMENTO").com("LINHA", "3"));
    insere(linhas::produto(7, "INSTALACAO").com("LINHA", "4"));
    env.abre("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Services and labour are reached through a row of the kind.
            f.selecionaTipo(c.tipo);
            f.bt_inclui->click();
            if (c.moeda) (f.*c.moeda)->setChecked(true);
            digita(f.DBEdit9, c.custo);
            const std::pair<ui::DBEdit*, const char*> campos[] = {{f.DBEdit10, c.frete}, {f.DBEdit11, c.perda},
                                                                  {f.DBEdit12, c.icms},  {f.DBEdit13, c.ganho},
                                                                  {f.DBEdit14, c.comissao}, {f.DBEdit15, c.desconto}};
            for (auto [campo, texto] : campos)
                if (*texto) {
                    // Asked just of the boxes that a case fills in. A disabled box would ignore
                    // the text, and the case would fail later with a misleading price.
                    ASSERT_TRUE(campo->isEnabled()) << campo->objectName().toStdString();
                    digita(campo, texto);
                }
            f.BitBtn1->click();
            if (c.preco < 0) {
                env.seams.prompts.expectShown(kSomaDosIndices, Kind::Message);
                // A refusal leaves the new row's price at 0; no partial result is written.
                EXPECT_EQ(f.Query1.fieldByName("VL_VENDA").asDouble(), 0.0);
            } else {
                env.seams.prompts.expectNothingShown();
                EXPECT_EQ(f.Query1.fieldByName("VL_VENDA").asDouble(), c.preco);
                // Calculating a price also sets GANHO_LIQ to the margin used.
                EXPECT_EQ(f.Query1.fieldByName("GANHO_LIQ").asDouble(), f.Query1.fieldByName("GANHO").asDouble());
            }
            // The row is dropped, so the next case starts from a fresh one, and the prompts are
            // cleared so that an old refusal does not break its expectNothingShown.
            env.seams.prompts.answerYes("Cancelar a edição?");
            f.bt_cancela->click();
            env.seams.prompts.clearShown();
        }
    });
}

// The reverse calculation: the margin is 100 minus the cost share minus the other percentages.
// Here the base is 121 and tax, commission and discount make 20. A target of 242 has a cost share
// of 121 / 242 = 50%, which leaves a margin of 30.
TEST_F(Produto, ATargetPriceGivesTheMarginThatReachesIt)
{
    struct Caso {
        const char* alvo;
        QString mensagem;
        double ganho, preco;
    };
    // For 300 the margin is 100 - 40.33 - 20 = 39.67, and pricing with it gives 121 / 0.4033 =
    // 300.02. Zero is below the cost as well, but has its own message.
    const Caso casos[] = {
        {"242", {}, 30.00, 242.00},
        // Cost share 40,33: the margin is rounded, the price a few cents off.
        {"300", {}, 39.67, 300.02},
        {"0", kVendaMenorOuIgualZero, 0, 0},
        {"99", kVendaMenorQueCusto, 0, 0},
    };
    entra(kTudo);
    env.abre("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
        f.RadioButton1->click();
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.alvo);
            f.bt_inclui->click();
            digita(f.DBEdit9, "100");
            digita(f.DBEdit10, "10");
            digita(f.DBEdit11, "10");
            digita(f.DBEdit12, "12");
            digita(f.DBEdit14, "3");
            digita(f.DBEdit15, "5");
            // The margin box, DBEdit13, is left empty on purpose: it is the result.
            digita(f.RealEdit2, c.alvo);
            f.Sp1->click();
            if (!c.mensagem.isEmpty()) {
                env.seams.prompts.expectShown(c.mensagem, Kind::Message);
            } else {
                env.seams.prompts.expectNothingShown();
                // The target is used up once it has been applied.
                EXPECT_EQ(f.RealEdit2->value(), 0.0);
            }
            // After a refusal both values must still be the 0 of a new row.
            EXPECT_EQ(f.Query1.fieldByName("GANHO").asDouble(), c.ganho);
            EXPECT_EQ(f.Query1.fieldByName("VL_VENDA").asDouble(), c.preco);
            env.seams.prompts.answerYes("Cancelar a edição?");
            f.bt_cancela->click();
            env.seams.prompts.clearShown();
        }
    });
}

// Saving must not send back the whole row as it was read. The stock was 12 when the window read it
// and is 30 by the time of the save, so a full write would undo the other change.
TEST_F(Produto, AlterationWritesBackOnlyWhatTheWindowKeeps)
{
    entra(kTudo);
    env.abre("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
        f.RadioButton2->click();
        f.bt_alterar->click();
        EXPECT_EQ(f.ModoEdicao, "2");
        ui::test::type(f.DBEdit4, "CUBA INOX 40CM");
        // Meanwhile the stock of the product is adjusted elsewhere.
        env.t.exec("update PRODUTOS set SALDO = 30, PREV30 = 99 where CODIGO = 4");
        env.seams.prompts.answerYes("Confirma a gravação?");
        f.bt_grava->click();
    });
    EXPECT_EQ(env.t.rows("select DESCRICAO, SALDO, PREV30, C_FABRICANTE, LINHA from PRODUTOS where CODIGO = 4"),
              (QList<QVariantList>{{"CUBA INOX 40CM", 30.0, 99.0, "F4", "2"}}));
}

TEST_F(Produto, CancelAndDelete)
{
    entra(kTudo);
    // The sales item names its product as text. "2" is BRANCO ITAUNAS, the first slab by name.
    insere(kit::test::Linha("MOVIMENTO1").com("I_VENDAS", 1).com("N_VENDAS", 1).com("COD_PRODUTO", "2"));
    env.abre("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
        // Cancel during an alteration returns to the kind's first row.
        f.RadioButton1->click();
        f.DBNavigator2->press(ui::DBNavigator::Button::Last);
        f.bt_alterar->click();
        ui::test::type(f.DBEdit4, "OUTRO NOME");
        env.seams.prompts.answerYes("Cancelar a edição?");
        f.bt_cancela->click();
        EXPECT_EQ(f.ModoEdicao, "");
        EXPECT_TRUE(f.RadioButton1->isChecked());
        // The alteration was on VERDE UBATUBA, the last row. Cancelling goes to the top of the
        // kind, not back to that row.
        EXPECT_EQ(f.DBEdit4->text(), "BRANCO ITAUNAS");
        EXPECT_TRUE(f.bt_alterar->isEnabled());
        EXPECT_EQ(env.t.scalar("select DESCRICAO from PRODUTOS where CODIGO = 1").toString(), "VERDE UBATUBA");

        // A product that a sales item names stays.
        f.bt_excluir->click();
        // The cursor is on product 2 after the cancel. No answer is prepared, since a message is
        // expected in place of the question.
        env.seams.prompts.expectShown(kProdutoComDependente, Kind::Message);
        f.DBNavigator2->press(ui::DBNavigator::Button::Next);
        // The next row is product 5, which no sale names. "No" keeps it, so the "Yes" that follows
        // still finds it, and the cursor then passes to the row after it.
        env.seams.prompts.answerNo("Confirma a exclusão?");
        f.bt_excluir->click();
        env.seams.prompts.answerYes("Confirma a exclusão?");
        f.bt_excluir->click();
        EXPECT_EQ(f.DBEdit4->text(), "VERDE UBATUBA");
    });
    EXPECT_EQ(env.t.rows("select CODIGO from PRODUTOS order by CODIGO"), (QList<QVariantList>{{1}, {2}, {3}, {4}}));
}

// A freight that is no number is refused naming the box as the window
// shows it; "Cancela" then gives the box the freight stored, without the
// refusal coming back, and the box is left freely.
TEST_F(Produto, ABadFreightIsRefusedInPortugueseAndCancelaGivesTheStoredFreightBack)
{
    // The name sorts before the other slabs, so choosing the kind opens the list on this product.
    insere(linhas::produto(6, "AZUL BAHIA").com("LINHA", "1").com("ORIGEM", "1").com("CUSTO", 50.0).com("UN", "M2")
               .com("FRETE", 12.5));
    entra(kTudo);
    env.abre("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
        // Puts the form on screen for real mouse and key events. The case depends on the focus
        // leaving the box at the moment another control is clicked.
        ui::test::NaTela tela(&f);
        f.RadioButton1->click();
        ASSERT_EQ(f.DBEdit4->text(), "AZUL BAHIA");
        EXPECT_EQ(f.DBEdit10->text(), "12,5");
        QTest::mouseClick(f.bt_alterar, Qt::LeftButton);
        ASSERT_TRUE(f.Query1.isEditing());
        tela.clica(f.DBEdit10);
        // Selects the old text, so that what is typed replaces it instead of being added to
        // "12,5".
        tela.tecla(Qt::Key_A, Qt::ControlModifier);
        tela.digita("abc\t");
        const QString recusa = QString::fromUtf8("O campo \"Frete(R$)\" não tem um número válido: abc");
        env.seams.prompts.expectShown(recusa, Kind::ErrorBox);
        EXPECT_EQ(tela.foco(), f.DBEdit10);
        // The wrong text is kept for the user to correct, and the focus returns to it.
        EXPECT_EQ(f.DBEdit10->text(), "abc");

        env.seams.prompts.answerYes("Cancelar a edição?");
        QTest::mouseClick(f.bt_cancela, Qt::LeftButton);
        // Clicking the button takes the focus from a box that still holds "abc", which could raise
        // the refusal again. A count of 1 shows that cancelling comes without it.
        EXPECT_EQ(env.seams.prompts.count(recusa), 1) << env.seams.prompts.texts().join(" | ").toStdString();
        EXPECT_FALSE(f.Query1.isEditing());
        EXPECT_EQ(f.DBEdit4->text(), "AZUL BAHIA");
        EXPECT_EQ(f.DBEdit10->text(), "12,5");

        // Altered again, the box holds the stored freight and lets the focus go.
        QTest::mouseClick(f.bt_alterar, Qt::LeftButton);
        tela.clica(f.DBEdit10);
        tela.digita("\t");
        EXPECT_NE(tela.foco(), f.DBEdit10);
        EXPECT_EQ(env.seams.prompts.count(recusa), 1);
        env.seams.prompts.answerYes("Cancelar a edição?");
        QTest::mouseClick(f.bt_cancela, Qt::LeftButton);
    });
    EXPECT_DOUBLE_EQ(env.t.scalar("select FRETE from PRODUTOS where CODIGO = 6").toDouble(), 12.5);
}

TEST_F(Produto, EachButtonTestsItsOwnPosition)
{
    // Position 40 lets the user in and is not enough for any of the three buttons tried below.
    env.addUser("00001", "ANA", "SENHA1", "N", comS({40}));
    env.startMainWindow();
    env.login("SENHA1");
    env.abre("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
        f.RadioButton2->click();
        for (QToolButton* b : {f.bt_inclui, f.bt_alterar, f.bt_excluir}) {
            b->click();
            env.seams.prompts.expectShown(rights::kNaoAutorizado, Kind::Message);
            // The refusal comes before the query leaves browsing, so there is nothing to cancel
            // before the next button.
            EXPECT_EQ(f.Query1.state(), DatasetState::Browse);
            env.seams.prompts.clearShown();
        }
    });
    EXPECT_EQ(env.t.scalar("select count(*) from PRODUTOS").toInt(), 5);
}

// --- The search -------------------------------------------------------------

TEST_F(Produto, TheSearchKeepsToTheKindAndTheRegistryFollowsTheRow)
{
    entra(kTudo);
    // Mixed case, to show that the search ignores case although the box turns what is typed into
    // capitals.
    env.t.exec("update PRODUTOS set DESCRICAO = 'Granito Cabo Verde' where CODIGO = 1");
    // It has "AB" in its name but is not a slab, so it must stay out of the results below.
    insere(linhas::produto(8, "CABO DE VASSOURA").com("LINHA", "2"));
    env.abre("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
        f.RadioButton1->click();
        env.seams.modals.once<TF_Pesqpro>([&](TF_Pesqpro& p) {
            EXPECT_EQ(p.caption(), "Pesquisa de Produtos");
            // The dialog starts on the description and on the registry's kind. The other kinds are
            // disabled, so the search cannot leave that kind.
            EXPECT_TRUE(p.RadioButton2->isChecked());
            EXPECT_TRUE(p.RadioButton4->isChecked());
            for (QRadioButton* b : {p.RadioButton5, p.RadioButton6, p.RadioButton7}) EXPECT_FALSE(b->isEnabled());
            EXPECT_TRUE(p.RadioButton4->isEnabled());
            // Not a master user.
            EXPECT_TRUE(p.BitBtn1->isHidden());
            EXPECT_TRUE(p.CheckBox1->isHidden());
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid1, 2),
                      (QStringList{"BRANCO ITAUNAS", "CINZA ABSOLUTO", "Granito Cabo Verde"}));

            ui::test::type(p.Edit1, "ab");
            EXPECT_EQ(p.Edit1->text(), "AB");
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid1, 2), (QStringList{"CINZA ABSOLUTO", "Granito Cabo Verde"}));
            // SELADOR exists, but as a resale product: it is the kind that keeps it out, not the
            // text.
            ui::test::type(p.Edit1, "selador");
            env.seams.prompts.expectShown(pesquisa::kNenhumRegistro, Kind::Message);
            env.seams.prompts.clearShown();

            // Now the text is compared with the manufacturer's code: "F5" belongs to product 5.
            p.RadioButton8->setChecked(true);
            ui::test::type(p.Edit1, "f5");
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid1, 2), (QStringList{"CINZA ABSOLUTO"}));
            p.RadioButton1->setChecked(true);
            ui::test::type(p.Edit1, "2");
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid1, 0), (QStringList{"2"}));
            clicaLinha(p.DBGrid1, 0);
            // The registry behind moves as soon as a row is clicked, while the dialog is still
            // open.
            EXPECT_EQ(f.Query1.fieldByName("CODIGO").asInt(), 2);
            // Deleting for good is not offered on an active product.
            EXPECT_FALSE(p.BitBtn4->isEnabled());
            return ui::mrNone;
        });
        f.bt_pesquisa->click();
        EXPECT_EQ(f.DBEdit4->text(), "BRANCO ITAUNAS");
        EXPECT_TRUE(f.RadioButton5->isChecked());
        EXPECT_EQ(f.DBLookupComboBox1->currentText(), "GRANITOS");
        EXPECT_EQ(f.DBEdit9->value(), 80.0);
        EXPECT_TRUE(f.bt_alterar->isEnabled());

        // The row under the cursor when the dialog closes is taken back.
        env.seams.modals.once<TF_Pesqpro>([&](TF_Pesqpro& p) {
            // No row is clicked this time. The search leaves a single row, and being under the
            // cursor is enough for the registry to take it.
            ui::test::type(p.Edit1, "verde");
            p.BitBtn2->click();
            return ui::mrNone;
        });
        f.bt_pesquisa->click();
        EXPECT_EQ(f.DBEdit4->text(), "Granito Cabo Verde");
        EXPECT_TRUE(f.RadioButton6->isChecked());
        EXPECT_EQ(f.Label10->text(), "R$ 50,00");
    });
}

TEST_F(Produto, AMasterDeactivatesReactivatesAndDeletesForGood)
{
    // A master user with position 40 alone: the commands tried below go by the master flag, not by
    // the positions for alter and delete.
    entra({40}, "S");
    insere(kit::test::Linha("MOVIMENTO1").com("I_VENDAS", 1).com("N_VENDAS", 1).com("COD_PRODUTO", "5"));
    env.abre("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
        f.RadioButton1->click();
        // Leaves the registry on product 1, which nothing below deactivates or deletes, so the
        // check after the dialog closes has a fixed row to find.
        f.DBNavigator2->press(ui::DBNavigator::Button::Last);
        EXPECT_EQ(f.DBEdit4->text(), "VERDE UBATUBA");
        env.seams.modals.once<TF_Pesqpro>([&](TF_Pesqpro& p) {
            EXPECT_FALSE(p.BitBtn1->isHidden());
            EXPECT_FALSE(p.CheckBox1->isHidden());

            // Deactivate two of the three slabs: each drops out of the list
            // at its next rebuild.
            clicaLinha(p.DBGrid1, 0);
            env.seams.prompts.answerYes(kConfirmaDesativar);
            p.BitBtn1->click();
            // Deactivating keeps the row and writes "5" into LINHA, the column that also holds the
            // kind.
            EXPECT_EQ(linha(2), "5");
            ui::test::type(p.Edit1, "a");
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid1, 2), (QStringList{"CINZA ABSOLUTO", "VERDE UBATUBA"}));
            clicaLinha(p.DBGrid1, 0);
            env.seams.prompts.answerNo(kConfirmaDesativar);
            p.BitBtn1->click();
            EXPECT_EQ(linha(5), "1");
            env.seams.prompts.answerYes(kConfirmaDesativar);
            p.BitBtn1->click();
            EXPECT_EQ(linha(5), "5");
            // All three slabs have a U in the name, so the two missing ones are absent because
            // they were deactivated, not because of the text.
            ui::test::type(p.Edit1, "u");
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid1, 2), (QStringList{"VERDE UBATUBA"}));

            // Ticked, the box turns the list over to the deactivated products.
            p.CheckBox1->click();
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid1, 2), (QStringList{"BRANCO ITAUNAS", "CINZA ABSOLUTO"}));
            clicaLinha(p.DBGrid1, 0);
            EXPECT_TRUE(p.BitBtn4->isEnabled());

            // Reactivation asks for a kind.
            env.seams.prompts.answerYes(kAbrirReativacao);
            p.BitBtn1->click();
            EXPECT_FALSE(p.Panel3->isHidden());
            p.BitBtn3->click();
            env.seams.prompts.expectShown(kNenhumTipoMarcado, Kind::Message);
            p.RadioButton10->setChecked(true);
            env.seams.prompts.answerYes(kConfirmaReativacao);
            p.BitBtn3->click();
            // The chosen kind counts, not the former one: the slab comes back as a resale product.
            EXPECT_EQ(linha(2), "2");
            EXPECT_TRUE(p.Panel3->isHidden());
            EXPECT_FALSE(p.BitBtn3->isEnabled());

            // Deleting for good spares a product that a sale names.
            p.CheckBox1->click();
            p.CheckBox1->click();
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid1, 2), (QStringList{"CINZA ABSOLUTO"}));
            clicaLinha(p.DBGrid1, 0);
            env.seams.prompts.answerYes(kConfirmaExclusaoDefinitiva);
            p.BitBtn4->click();
            env.seams.prompts.expectShown(kProdutoComDependente, Kind::Message);
            EXPECT_EQ(linha(5), "5");
            // With the sales item gone nothing holds the product back, so the next attempts depend
            // on the answer and on the row alone.
            env.t.exec("delete from MOVIMENTO1");
            env.seams.prompts.answerNo(kConfirmaExclusaoDefinitiva);
            p.BitBtn4->click();
            // Renamed at another workstation after the list read it: the
            // product stays, the user is told, and the list shows the new
            // name; deleted again as it is shown now, it goes.
            env.t.exec("update PRODUTOS set DESCRICAO = 'CINZA ANDORINHA' where CODIGO = 5");
            env.seams.prompts.answerYes(kConfirmaExclusaoDefinitiva);
            p.BitBtn4->click();
            env.seams.prompts.expectShown(kit::db::kRowChangedElsewhere, Kind::ErrorBox);
            // The list was read again with the cursor still on the same product, so the next
            // attempt compares against the new name and goes through.
            EXPECT_EQ(p.Query1.fieldByName("CODIGO").asInt(), 5);
            EXPECT_EQ(p.Query1.fieldByName("DESCRICAO").asString(), "CINZA ANDORINHA");
            EXPECT_EQ(linha(5), "5");
            env.seams.prompts.answerYes(kConfirmaExclusaoDefinitiva);
            p.BitBtn4->click();
            EXPECT_EQ(env.t.scalar("select count(*) from PRODUTOS where CODIGO = 5").toInt(), 0);

            // Closing on a deactivated row leaves the registry as it was.
            env.t.exec("update PRODUTOS set LINHA = '5' where CODIGO = 3");
            p.CheckBox1->click();
            clicaLinha(p.DBGrid1, 0);
            p.CheckBox1->click();
            // SELADOR has no U, so the "u" typed earlier no longer narrows this list.
            EXPECT_EQ(ui::test::gridColumn(*p.DBGrid1, 2), (QStringList{"SELADOR"}));
            clicaLinha(p.DBGrid1, 0);
            return ui::mrNone;
        });
        f.bt_pesquisa->click();
        // The cursor was on SELADOR when the dialog closed. The registry does not follow a
        // deactivated row and stays on the slab it showed before.
        EXPECT_EQ(f.DBEdit4->text(), "VERDE UBATUBA");
        EXPECT_TRUE(f.RadioButton1->isChecked());
    });
}

TEST_F(Produto, TheRegistryShowsTheStoredPicture)
{
    QImage quadro(16, 8, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    quadro.fill(Qt::darkGreen);
    env.t.exec("update PRODUTOS set IMAGEM = :I where CODIGO = 4", {{"I", kit::image::encodeJpeg(quadro)}});
    // Bytes that cannot be decoded must leave the picture empty and raise no message.
    env.t.exec("update PRODUTOS set IMAGEM = :I where CODIGO = 3", {{"I", QByteArray("not a picture")}});
    entra(kTudo);
    env.abre("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
        f.RadioButton2->click();
        EXPECT_EQ(f.DBEdit4->text(), "CUBA INOX");
        ASSERT_FALSE(f.Image1->pixmap().isNull());
        // The size is compared and not the pixels, because JPEG does not keep colours exactly.
        EXPECT_EQ(f.Image1->pixmap().size(), QSize(16, 8));
        f.DBNavigator2->press(ui::DBNavigator::Button::Next);
        // The next row, SELADOR, holds the unreadable bytes. An empty picture also shows that the
        // one of the row before was cleared.
        EXPECT_TRUE(f.Image1->pixmap().isNull());
    });
    env.seams.prompts.expectNothingShown();
}

// With every control shown, the services and labour kinds and the stock
// place are offered: a service is included with its place, and labour
// relabels the cost.
TEST_F(Produto, EveryControlShowsTheServiceAndLabourKindsAndTheStockPlace)
{
    // Gives the labour kind a row to list. Services get none, so including the first one from an
    // empty list is covered as well.
    produto(6, "4", "COLOCACAO DE PIA", "1", 35.0, "", "UN");
    entra(kTudo);
    ui::test::ControlesComTodos controles({"RadioButton3", "RadioButton4", "ComboBox1"});
    for (const bool completos : {false, true}) {
        // Set before the window is opened, so that the form is built with the setting. The first
        // pass checks that the controls are hidden, the second that they are shown.
        data::sessao().controlesCompletos = completos;
        env.abre("ProdutoseServios1Click", F_Produto, [&](TF_Produto& f) {
            controles.confere(ui::test::controlesMostrados(f), completos);
            // Leaves the lambda, not the loop: the form closes and the second pass follows.
            if (!completos) return;

            f.RadioButton4->click();
            EXPECT_EQ(descricoes(f), (QStringList{"COLOCACAO DE PIA"}));
            EXPECT_TRUE(f.Label13->text().startsWith("Custo de Colocação"));
            EXPECT_EQ(f.Label23->text(), "Custo-Ajudante:");

            f.RadioButton3->click();
            EXPECT_TRUE(descricoes(f).isEmpty());
            f.bt_inclui->click();
            ASSERT_EQ(f.Query1.state(), DatasetState::Insert);
            f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText("MARMORES"));
            ui::test::type(f.DBEdit4, "POLIMENTO DE BORDA");
            ui::test::type(f.DBEdit5, "ML");
            // The place is typed freely into the combo box and stored as written.
            ui::test::type(f.ComboBox1, "Vitrine");
            env.seams.prompts.answerYes("Confirma a gravação?");
            f.bt_grava->click();
        });
    }
    // Looked up by description, so the check does not depend on the code the generator gave.
    EXPECT_EQ(env.t.rows("select LINHA, UN, LOCAL_ESTOQUE from PRODUTOS where DESCRICAO = 'POLIMENTO DE BORDA'"),
              (QList<QVariantList>{{"3", "ML", "Vitrine"}}));
}

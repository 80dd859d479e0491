// The work list of the open document and the entry of a slab by number.
#include "kit/db/Db.h"
#include "sales/Itens.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using sales::EntradaChapa;
using sales::ResultadoEntrada;
namespace linhas = kit::test::linhas;

namespace {

class EntradaDeChapas : public ::testing::Test {
protected:
    kit::test::TestDb t;
    static constexpr int kUsuario = 3;

    void SetUp() override
    {
        // Rates inserted out of date order: the latest date holds.
        linhas::dolar(1, QDate(2024, 3, 10), 5).grava(t);
        linhas::dolar(2, QDate(2024, 1, 10), 4.5).grava(t);
        linhas::euro(1, QDate(2024, 1, 10), 5.5).grava(t);
        linhas::euro(2, QDate(2024, 3, 10), 6).grava(t);
        linhas::produto(9, "GRANITO")
            .com("VL_VENDA", 80)
            .com("FRETE", 1)
            .com("PERDA", 2)
            .com("CUSTO_PRODUCAO", 3)
            .com("CUSTO_FIXO", 4)
            .com("CUSTO_INSUMOS", 5)
            .com("GANHO_LIQ", 6)
            .grava(t);
        chapa(1, "000000001", "0", "Real", 100, 2.5);
        chapa(2, "000000002", "0", "Dolar", 10, 5.2);
        chapa(3, "000000003", "0", "Euro", 10, 2);
        chapa(4, "000000004", "1", "Real", 100, 1);
        chapa(5, "000000005", "2", "Real", 100, 1);
        chapa(6, "000000006", "0", "", 100, 1);
        chapa(7, "000000007", "0", "Libra", 100, 1);
        chapa(8, "7", "0", "Real", 30, 1);
        chapa(9, "1000000000", "0", "Real", 40, 1, 0);
        // The currency keeps blanks after it: the same dollar to the database.
        chapa(10, "000000010", "0", "Dolar   ", 10, 5.2);
        linhas::itemDeMovimento(1, 41).com("TIPO", "1").com("N_FABRICANTE", "000000004").grava(t);
        linhas::itemDeMovimento(2, 40).com("TIPO", "1").com("N_FABRICANTE", "000000005").grava(t);
        linhas::itemDeMovimento(3, 52).com("TIPO", "2").com("N_FABRICANTE", "000000005").grava(t);
    }

    void chapa(int codigo, const QString& numero, const QString& status, const QString& moeda, double venda,
               double area, int codpro = 9)
    {
        linhas::chapa(codigo, codpro, "GRANITO PRETO")
            .com("NUMERO", numero)
            .com("STATUS", status)
            .com("MOEDA", moeda.isEmpty() ? QVariant() : QVariant(moeda))
            .com("VL_VENDA", venda)
            .com("QTDE_M2", area)
            .com("COMP", 2.6)
            .com("ALTURA", 2)
            .com("VL_CUSTO", 33)
            .com("CODPRO", codpro == 0 ? QVariant() : QVariant(codpro))
            .com("NLOTE", 152)
            .grava(t);
    }

    ResultadoEntrada lanca(const QString& texto, const QString& controle = {},
                           sales::Origem origem = sales::Origem::Digitada, int usuario = kUsuario)
    {
        kit::db::Transaction tr(&t.db());
        EntradaChapa e;
        e.texto = texto;
        e.origem = origem;
        e.controle = controle;
        e.usuario = usuario;
        e.contadorItens = 4;
        e.data = QDate(2024, 5, 2);
        e.descontoDocumento = 7;
        e.descontoItem = 3;
        e.reservaTecnica = 10;
        e.cotacoes = sales::cotacoesAtuais(tr);
        auto r = sales::lancaChapa(tr, e);
        tr.commit();
        return r;
    }

    int linhas(int usuario = kUsuario)
    {
        return t.scalar("select count(*) from X_MOVITEMP where USUARIO = :U", {{"U", usuario}}).toInt();
    }
};

// A CONTROLE string with `c` at the 1-based position `pos`.
QString controleCom(std::initializer_list<std::pair<int, char>> marcas)
{
    QString s(40, QLatin1Char('F'));
    for (auto [pos, c] : marcas) s[pos - 1] = QLatin1Char(c);
    return s;
}

}  // namespace

TEST_F(EntradaDeChapas, FreeSlabsArePricedInReaisAndRefusalsWriteNothing)
{
    struct Caso {
        QString texto, controle;
        ResultadoEntrada::Tipo tipo;
        QString mensagem, numero;
        double unitario, total;
    };
    using T = ResultadoEntrada::Tipo;
    const Caso casos[] = {
        {"1", {}, T::Aceita, {}, "000000001", 100, 250},
        {"2", {}, T::Aceita, {}, "000000002", 50, 260},           // dollar at the latest rate, 5
        {"000000003", {}, T::Aceita, {}, "000000003", 60, 120},   // euro at the latest rate, 6
        {"4", {}, T::Recusada, "Esta Chapa Já Consta no ORÇAMENTO N.  41", "000000004", 0, 0},
        {"5", {}, T::Recusada, "Esta Chapa Já Consta no PEDIDO N.  52", "000000005", 0, 0},
        {"6", {}, T::Recusada, "Moeda da chapa não reconhecida", "000000006", 0, 0},
        {"7", {}, T::Recusada, "Moeda da chapa não reconhecida", "000000007", 0, 0},
        {"10", {}, T::Aceita, {}, "000000010", 50, 260},
        {"88", {}, T::Recusada, "Chapa Inexistente...", "000000088", 0, 0},
        {"1000000000", {}, T::Aceita, {}, "1000000000", 40, 40},   // ten digits: looked up as typed
        {"0", {}, T::Recusada, "Chapa Inexistente...", "0", 0, 0},
        {"7", controleCom({{35, 'Z'}}), T::Aceita, {}, "7", 30, 30},   // no completion: "7" as stored
        {"1", {}, T::Recusada, "Este item já consta da lista de venda", "000000001", 0, 0},
        {"12a", {}, T::NumeroInvalido, "'12a' não é um número inteiro válido.", {}, 0, 0},
        {"99999999999", {}, T::NumeroInvalido, "'99999999999' não é um número inteiro válido.", {}, 0, 0},
    };
    for (const Caso& c : casos) {
        const int antes = linhas();
        const auto r = lanca(c.texto, c.controle);
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(r.tipo, c.tipo);
        EXPECT_EQ(r.mensagem, c.mensagem);
        EXPECT_EQ(r.numero, c.numero);
        EXPECT_EQ(linhas(), antes + (c.tipo == T::Aceita ? 1 : 0));
        if (c.tipo == T::Aceita) {
            EXPECT_DOUBLE_EQ(r.item.precoUnit, c.unitario);
            EXPECT_DOUBLE_EQ(r.item.totalVista, c.total);
        }
    }
    // Entry reserves nothing: the register is as it was.
    EXPECT_EQ(t.rows("select STATUS from CHAPA order by CODIGO"),
              (QList<QVariantList>{{"0"}, {"0"}, {"0"}, {"1"}, {"2"}, {"0"}, {"0"}, {"0"}, {"0"}, {"0"}}));
}

TEST_F(EntradaDeChapas, TheWorkRowCarriesTheSlabItsProductAndTheFieldsOfTheMoment)
{
    lanca("2");
    const auto r = t.rows(
        "select USUARIO, I_VENDAS, DATA, COD_PRODUTO, N_FABRICANTE, UN, UM, LINHA, DESCRICAO, QTDE, QTDE_M2, "
        "COMPRIMENTO, LARGURA, PRECO_UNIT, DESCONTO, TOTAL_PRAZO, PRECO_VISTA, TOTAL_VISTA, PR_FRETE, PR_ICMS_D, "
        "PR_CUSTO_PRODUCAO, PR_CUSTO_FIXO, PR_CUSTO_INSUMOS, PR_GANHO_LIQ, PR_CUSTO, ITEM_SERV, EXCLUIR "
        "from X_MOVITEMP");
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0], (QVariantList{kUsuario, 4, QDateTime(QDate(2024, 5, 2), QTime(0, 0)), "9", "000000002", "M2",
                                  "M2", "1", "GRANITO PRETO", 1.0, 5.2, 2.6, 2.0, 50.0, 7.0, 3.0, 234.0, 260.0, 1.0,
                                  2.0, 3.0, 4.0, 5.0, 6.0, 33.0, 152, QVariant()}));

    // A slab without a product: product code "0", no cost columns.
    lanca("1000000000");
    EXPECT_EQ(t.rows("select COD_PRODUTO, PR_CUSTO, ITEM_SERV from X_MOVITEMP where N_FABRICANTE = '1000000000'"),
              (QList<QVariantList>{{"0", QVariant(), QVariant()}}));
}

TEST_F(EntradaDeChapas, SlabsFromTheStockListFollowTheirOwnSwitches)
{
    using T = ResultadoEntrada::Tipo;
    // The stock list writes the stored number: taken as written unless 35 is "V".
    EXPECT_EQ(lanca("7", {}, sales::Origem::ListaDeEstoque).numero, "7");
    EXPECT_EQ(lanca("3", controleCom({{35, 'V'}}), sales::Origem::ListaDeEstoque).numero, "000000003");
    // With 35 and 39 "V" the product's price holds, in reais.
    const auto r = lanca("2", controleCom({{35, 'V'}, {39, 'V'}}), sales::Origem::ListaDeEstoque);
    ASSERT_EQ(r.tipo, T::Aceita);
    EXPECT_DOUBLE_EQ(r.item.precoUnit, 80);
    EXPECT_DOUBLE_EQ(r.item.totalVista, 80 * 5.2);
}

TEST_F(EntradaDeChapas, AnotherUsersListNeitherRefusesNorIsTouched)
{
    linhas::parcelaDeTrabalho(1, kUsuario, "1").grava(t);
    linhas::parcelaDeTrabalho(2, 8, "1").grava(t);
    ASSERT_EQ(lanca("1", {}, sales::Origem::Digitada, 8).tipo, ResultadoEntrada::Tipo::Aceita);
    ASSERT_EQ(lanca("1").tipo, ResultadoEntrada::Tipo::Aceita);

    kit::db::Transaction tr(&t.db());
    const auto meus = sales::itensDoUsuario(tr, kUsuario);
    ASSERT_EQ(meus.size(), 1u);
    // The mark goes on and off, on the user's own row only.
    EXPECT_TRUE(sales::alternaExclusao(tr, kUsuario, meus[0].cod1));
    EXPECT_TRUE(sales::itensDoUsuario(tr, kUsuario)[0].excluir);
    EXPECT_FALSE(sales::alternaExclusao(tr, kUsuario, meus[0].cod1));
    EXPECT_FALSE(sales::itensDoUsuario(tr, kUsuario)[0].excluir);
    const int alheio = sales::itensDoUsuario(tr, 8)[0].cod1;
    EXPECT_FALSE(sales::alternaExclusao(tr, kUsuario, alheio));
    EXPECT_FALSE(sales::itensDoUsuario(tr, 8)[0].excluir);

    sales::limpaItens(tr, kUsuario);
    tr.commit();
    EXPECT_EQ(linhas(), 0);
    EXPECT_EQ(linhas(8), 1);
    EXPECT_EQ(t.rows("select USUARIO from X_PARCETEMP"), (QList<QVariantList>{{8}}));
}

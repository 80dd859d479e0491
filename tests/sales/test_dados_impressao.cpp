// What the printouts of a quote window read: the document as the model
// holds it, completed from the database (saved header, client, seller,
// settings, texts, plan), taken when the print command starts.
#include "sales/Impressao.h"
#include "sales/Parcelas.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using kit::db::Transaction;
using namespace sales;
namespace linhas = kit::test::linhas;

// Calls dadosImpressao twice on one document, first without a codigo and then with codigo 40, so
// the differences between the two results come from the saved header alone.
TEST(DadosImpressao, TheSnapshotIsTheModelCompletedFromTheDatabase)
{
    kit::test::TestDb t;
    linhas::cliente(5, "CONSTRUTORA ALFA").com("CLI_NUM", "120").com("CLI_EMAIL", "alfa@obra.com.br").grava(t);
    linhas::funcionario(1, "CARLOS").com("SETOR", "1").com("EMAIL", "carlos@deposito.com.br").grava(t);
    // Same name as employee 1 in another SETOR: a lookup by name alone would be ambiguous, and the
    // differing e-mails show which row was taken.
    linhas::funcionario(2, "CARLOS").com("SETOR", "2").com("EMAIL", "outro@deposito.com.br").grava(t);
    linhas::orcamento(40, "5", "CONSTRUTORA ALFA").com("OBRA", "EDIFICIO SOL").com("USUARIO", "MARIA").grava(t);
    kit::test::altera(t, "PARAM", {{"FRASE", "OBRIGADO"}, {"NVIAS", 2}});
    kit::test::altera(t, "TEXTOS", {{"ORCAMENTO", "VALIDADE 10 DIAS"}});
    {
        Transaction tr(&t.db());
        // Stored under user 3, the same as c.usuario below, with instalment 2 first so that the
        // order read back is put to the test. The commit comes before the reading transaction
        // opens.
        gravaPlano(tr, 3, {{"2", QDate(2024, 5, 15), 400}, {"1", QDate(2024, 4, 15), 400}});
        tr.commit();
    }

    Documento d;
    d.cabecalho.numeroPrevisto = 41;
    d.cabecalho.data = QDate(2024, 3, 15);
    d.cabecalho.codcli = "5";
    d.cabecalho.nomcli = "CONSTRUTORA ALFA";
    d.cabecalho.vendedor = "CARLOS";
    d.cabecalho.baixado = true;
    d.totais.totalGeral = 800;
    // The plan's 400 + 400 already makes up the total of 800, so a down payment worked out as the
    // remainder would be 0, not 100.
    d.totais.entrada = 100;
    d.opcoes.medidas = true;
    Contexto c;
    c.usuario = 3;

    Transaction tr(&t.db());
    DadosImpressao p = dadosImpressao(tr, d, c);
    EXPECT_EQ(p.numero, "41") << "a new document prints the number it would take";
    EXPECT_EQ(p.dataTexto, "15/03/2024");
    EXPECT_TRUE(p.pedido);
    EXPECT_DOUBLE_EQ(p.totalGeral, 800);
    EXPECT_DOUBLE_EQ(p.entrada, 100) << "the down payment prints as the document holds it";
    EXPECT_TRUE(p.caixas.medidas);
    EXPECT_EQ(p.cliente.num, "120");
    EXPECT_EQ(p.cliente.email, "alfa@obra.com.br");
    EXPECT_EQ(p.vendedor.email, "carlos@deposito.com.br") << "the seller among the sales staff";
    EXPECT_EQ(p.frase, "OBRIGADO");
    EXPECT_EQ(p.nvias, 2);
    EXPECT_EQ(p.textoOrcamento, "VALIDADE 10 DIAS");
    // Stops the test here on a wrong count, before parcelas[0] is indexed.
    ASSERT_EQ(p.parcelas.size(), 2u);
    EXPECT_EQ(p.parcelas[0].parcela, "1");
    EXPECT_TRUE(p.obra.isEmpty()) << "nothing saved yet";

    // Saved: the number and the stored header's work site.
    d.cabecalho.codigo = 40;
    // numeroPrevisto is still 41, so a printed 40 shows that codigo takes precedence once set.
    p = dadosImpressao(tr, d, c);
    EXPECT_EQ(p.numero, "40");
    EXPECT_EQ(p.obra, "EDIFICIO SOL");
    EXPECT_EQ(p.usuarioMovimento, "MARIA");
}

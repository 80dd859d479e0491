// The stock windows that alter a row they showed, at two workstations
// (support/EntreEstacoes.h).
#include "stock/U_Entradad.h"
#include "stock/U_Pesqentrad.h"
#include "support/EntreEstacoes.h"
#include "support/Linhas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace entre_estacoes_estoque {

using kit::test::AppEnv;
using kit::ui::test::NaTela;

// Puts `valor` into `campo` as a person does: a click into it, everything
// in it selected, the new text typed.
void substitui(NaTela& tela, QWidget* campo, const QString& valor)
{
    tela.clica(campo);
    tela.tecla(Qt::Key_A, Qt::ControlModifier);
    tela.digita(valor);
}

// "Manutenção e Acerto de Estoque": each figure of the product shown has a
// box and a "Confirma" of its own.
void produtoDoAcerto(AppEnv& env)
{
    kit::test::linhas::produto(1, "CUBA INOX")
        .com("LINHA", "2")
        .com("UN", "PC")
        .com("SALDO_M2", 10.0)
        .com("SALDO_MINIMO", 1.0)
        .com("PREV15", 1.0)
        .com("PREV30", 2.0)
        .com("PREV60", 3.0)
        .com("PREV90", 4.0)
        .com("SALPREV", 20.0)
        .grava(env.t);
}

template <class W>
W* controle(kit::ui::Form& f, const char* nome)
{
    W* w = f.findChild<W*>(QString::fromLatin1(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

// A case of the adjustment window: the box the user types into and its
// "Confirma"; the other workstation changes the column it writes, or
// another one.
kit::test::entre_estacoes::Caso casoDoAcerto(std::string nome, const char* caixa, const char* botao, QString digitado,
                                             QString mudaCampo, QString mudaOutro, QString consulta,
                                             QString depoisDoMesmo, QString depoisDoOutro, QString mostrado,
                                             QString semALinha)
{
    return {std::move(nome),
            produtoDoAcerto,
            QStringLiteral("ManutenoeAcertodeEstoque1Click"),
            [](kit::ui::Form&, AppEnv&, NaTela&) {},
            [caixa, botao](kit::ui::Form& f, AppEnv&, NaTela& tela, const QString& valor) {
                QLineEdit* e = controle<QLineEdit>(f, caixa);
                QPushButton* b = controle<QPushButton>(f, botao);
                ASSERT_TRUE(e && b);
                substitui(tela, e, valor);
                QTest::mouseClick(b, Qt::LeftButton);
            },
            std::move(digitado),
            std::move(mudaCampo),
            std::move(mudaOutro),
            QStringLiteral("delete from PRODUTOS where CODIGO = 1"),
            std::move(consulta),
            std::move(depoisDoMesmo),
            std::move(depoisDoOutro),
            [caixa](kit::ui::Form& f) {
                QLineEdit* e = controle<QLineEdit>(f, caixa);
                return e ? e->text().trimmed() : QString();
            },
            std::move(mostrado),
            // The product gone, its figures are empty.
            std::move(semALinha)};
}

// "Manutenção do Orçamento/Pedido de Compra": an order found through its
// search and altered; the user changes its remark ("Observação:",
// CONDI_PGTO).
void compraParaAlterar(AppEnv& env)
{
    using namespace kit::test::linhas;
    fornecedor(3, "PEDREIRA SUL LTDA").grava(env.t);
    compra(1, 3, "PEDREIRA SUL LTDA")
        .com("N_ENTRADA", 1)
        .com("DATA_ENTRADA", QDate(2024, 3, 10))
        .com("PRAZO_PGTO", "30 DIAS")
        .com("CONDI_PGTO", "BOLETO")
        .grava(env.t);
    itemDeCompra(10, 1, 7, "GRANITO PRETO", 20)
        .com("COMP", 3.0)
        .com("ALTURA", 2.0)
        .com("VALOR", 40.0)
        .com("COD_FOR", 3)
        .com("FORNECEDOR", "PEDREIRA SUL LTDA")
        .grava(env.t);
}

// "Pesquisar": purchase 1 found among the orders.
void achaCompra(TF_Entradad& w, AppEnv& env)
{
    env.seams.modals.once<TF_Pesqentrad>([](TF_Pesqentrad& d) {
        d.RadioButton3->click();
        EXPECT_TRUE(d.Query1.locate("CODIGO", 1));
        return kit::ui::mrOk;
    });
    QTest::mouseClick(w.BitBtn8, Qt::LeftButton);
}

kit::test::entre_estacoes::Caso casoDaCompra()
{
    return {"PedidoDeCompra_Observacao",
            compraParaAlterar,
            QStringLiteral("PedidodeComprasChapas1Click"),
            [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                auto& w = static_cast<TF_Entradad&>(f);
                achaCompra(w, env);
                ASSERT_EQ(w.Edit5->text(), "BOLETO");
                QTest::mouseClick(w.Bt_Alterar, Qt::LeftButton);
                ASSERT_EQ(w.ModoGravacao, "2");
            },
            [](kit::ui::Form& f, AppEnv&, NaTela& tela, const QString& valor) {
                auto& w = static_cast<TF_Entradad&>(f);
                substitui(tela, w.Edit5, valor);
                QTest::mouseClick(w.BitBtn6, Qt::LeftButton);
            },
            QStringLiteral("CHEQUE 30/60"),
            QStringLiteral("update ENTRADA set CONDI_PGTO = 'PIX' where CODIGO = 1"),
            QStringLiteral("update ENTRADA set PRAZO_PGTO = '45 DIAS' where CODIGO = 1"),
            QStringLiteral("delete from ENTRADA where CODIGO = 1"),
            QStringLiteral("select CONDI_PGTO, PRAZO_PGTO from ENTRADA where CODIGO = 1"),
            QStringLiteral("PIX | 30 DIAS"),
            QStringLiteral("CHEQUE 30/60 | 45 DIAS"),
            [](kit::ui::Form& f) { return static_cast<TF_Entradad&>(f).Edit5->text(); },
            QStringLiteral("PIX"),
            QString()};
}

// "Manutenção do Orçamento/Pedido de Compra" deletes the purchase it found,
// a line's cost changed there since.
kit::test::entre_estacoes::Exclusao exclusaoDaCompra()
{
    return {"PedidoDeCompra",
            compraParaAlterar,
            QStringLiteral("PedidodeComprasChapas1Click"),
            [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                auto& w = static_cast<TF_Entradad&>(f);
                achaCompra(w, env);
                ASSERT_EQ(w.Edit5->text(), "BOLETO");
                ASSERT_TRUE(w.BitBtn5->isEnabled());
            },
            [](kit::ui::Form& f, AppEnv& env, NaTela&) {
                env.seams.prompts.answerYes(QStringLiteral("Confirma a exclusão?"));
                QTest::mouseClick(static_cast<TF_Entradad&>(f).BitBtn5, Qt::LeftButton);
            },
            QStringLiteral("update ENTRADA1 set VALOR = 55 where CODIGO = 10"),
            QStringLiteral("select VALOR from ENTRADA1 where CODIGO = 10"),
            QStringLiteral("55"),
            [](kit::ui::Form& f) {
                auto& w = static_cast<TF_Entradad&>(f);
                if (w.Edit1->text() != "1" || w.tMovEntrada1.isEmpty()) return QStringLiteral("(sem a compra)");
                w.tMovEntrada1.first();
                return QString::number(w.tMovEntrada1.fieldByName("VALOR").asDouble());
            },
            QStringLiteral("55")};
}

}  // namespace entre_estacoes_estoque

namespace {

using entre_estacoes_estoque::casoDaCompra;
using entre_estacoes_estoque::casoDoAcerto;

const bool estoqueRegistrado = kit::test::entre_estacoes::registra({
    // The balance counted: a sale posted there meanwhile took 3 out.
    casoDoAcerto("AcertoDeEstoque_SaldoAtual", "RealEdit1", "BitBtn1", "25",
                 "update PRODUTOS set SALDO_M2 = 7 where CODIGO = 1",
                 "update PRODUTOS set SALDO_MINIMO = 2 where CODIGO = 1",
                 "select SALDO_M2, SALDO_MINIMO from PRODUTOS where CODIGO = 1", "7.00 | 1.00", "25.00 | 2.00", "7,00",
                 "0,00"),
    casoDoAcerto("AcertoDeEstoque_SaldoMinimo", "RealEdit2", "BitBtn3", "5",
                 "update PRODUTOS set SALDO_MINIMO = 3 where CODIGO = 1",
                 "update PRODUTOS set SALDO_M2 = 7 where CODIGO = 1",
                 "select SALDO_MINIMO, SALDO_M2 from PRODUTOS where CODIGO = 1", "3.00 | 10.00", "5.00 | 7.00", "3,00",
                 "0,00"),
    casoDoAcerto("AcertoDeEstoque_Unidade", "Edit2", "BitBtn4", "CX", "update PRODUTOS set UN = 'M2' where CODIGO = 1",
                 "update PRODUTOS set SALDO_MINIMO = 2 where CODIGO = 1",
                 "select UN, SALDO_MINIMO from PRODUTOS where CODIGO = 1", "M2 | 1.00", "CX | 2.00", "M2", ""),
    // One forecast of four typed: another forecast changed there stays, and
    // the forecast total counts both.
    casoDoAcerto("AcertoDeEstoque_Previsao30", "RealEdit5", "BitBtn6", "6",
                 "update PRODUTOS set PREV30 = 9 where CODIGO = 1",
                 "update PRODUTOS set PREV60 = 8 where CODIGO = 1",
                 "select PREV30, PREV60, SALPREV from PRODUTOS where CODIGO = 1", "9 | 3 | 20", "6 | 8 | 29",
                 "9,0000", "0,0000"),
    casoDaCompra(),
});

const bool estoqueExclusoesRegistradas =
    kit::test::entre_estacoes::registraExclusoes({entre_estacoes_estoque::exclusaoDaCompra()});

}  // namespace

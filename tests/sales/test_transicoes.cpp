// The steps of a quote window's document: what each keeps, resets and
// fills, so that both quote windows go through them alike.
#include "sales/Transicoes.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace sales;

namespace {

const QDate kHoje(2024, 3, 15);

// A document in the middle of a session: typed, totalled, altering a row.
Documento emUso()
{
    Documento d;
    d.cabecalho.codigo = 40;
    d.cabecalho.tipo = kTipoPedido;
    d.cabecalho.baixado = true;
    d.cabecalho.codcli = "5";
    d.cabecalho.nomcli = "CONSTRUTORA ALFA";
    d.cabecalho.vendedor = "CARLOS";
    d.cabecalho.pedidoOrigem = "12";
    d.cabecalho.cliente = "OBRA NORTE";
    d.cabecalho.tipoVenda = kVendaAVista;
    d.cabecalho.tipoPagamento = "3";
    d.cabecalho.versao = 77;
    d.cabecalho.data = QDate(2024, 1, 2);
    d.totais.totalVendas = 900;
    d.totais.totalGeral = 880;
    d.totais.comissao = 27;
    d.totais.totalComissao = 27;
    d.totais.totalReserva = 90;
    d.totais.totalParcelas = 880;
    d.totais.entrada = 100;
    d.item.descricao = "GRANITO";
    d.item.reservaTecnica = 12;
    d.estado.modo = Modo::Alteracao;
    d.estado.contadorItens = 3;
    d.estado.alteraItem = "3";
    d.estado.pagamentoRefeito = "1";
    d.estado.comissaoLembrada = 5;
    d.parcelas = {{"1", QDate(2024, 4, 15), 880}};
    return d;
}

}  // namespace

TEST(Transicoes, ANewDocumentStartsFromNothingButTheLinkedOrderAndItsClient)
{
    Documento d = emUso();
    novo(d, kHoje, 41);
    EXPECT_EQ(d.estado.modo, Modo::Novo);
    EXPECT_EQ(d.cabecalho.codigo, 0);
    EXPECT_EQ(numeroNaTela(d), "41") << "the number the next order would take";
    EXPECT_EQ(d.cabecalho.data, kHoje);
    EXPECT_FALSE(d.cabecalho.baixado);
    EXPECT_EQ(d.cabecalho.tipo, kTipoOrcamento);
    EXPECT_TRUE(d.cabecalho.codcli.isEmpty() && d.cabecalho.vendedor.isEmpty() && d.cabecalho.tipoVenda.isEmpty());
    EXPECT_EQ(d.cabecalho.versao, 0);
    EXPECT_EQ(d.totais.totalGeral, 0);
    EXPECT_EQ(d.totais.entrada, 0);
    EXPECT_TRUE(d.item.descricao.isEmpty());
    EXPECT_EQ(d.estado.comissaoLembrada, 0);
    EXPECT_TRUE(d.parcelas.empty());
    EXPECT_EQ(d.cabecalho.pedidoOrigem, "12");
    EXPECT_EQ(d.cabecalho.cliente, "OBRA NORTE");

    // Released or emptied by the save: nothing on screen, not even a number.
    for (auto passo : std::vector<std::function<void(Documento&)>>{
             [](Documento& x) { liberado(x, kHoje); },
             [](Documento& x) { gravado(x, ResultadoGravacao{0, 0, true, 0, {}}, std::nullopt, kHoje); }}) {
        Documento e = emUso();
        passo(e);
        EXPECT_EQ(e.estado.modo, Modo::Nenhum);
        EXPECT_EQ(numeroNaTela(e), "");
        EXPECT_EQ(e.totais.totalVendas, 0);
        EXPECT_EQ(e.cabecalho.cliente, "OBRA NORTE");
    }
}

TEST(Transicoes, ASavedDocumentShowsItsNumberStoredTypeAndTheCommissionAsReadBack)
{
    Documento d = emUso();
    d.cabecalho.tipo = kTipoOrcamento;   // a quote being turned into an order
    ResultadoGravacao r;
    r.codigo = 40;
    r.contrato = 7;
    r.versao = 99;
    r.itens = "itens da gravacao";
    r.totais.totalVendas = 950;
    r.totais.totalGeral = 930;
    DocumentoSalvo relido;
    relido.comissaoVendedor = 28.5;
    relido.comissaoArquiteto = 95;
    gravado(d, r, relido, kHoje);
    EXPECT_EQ(d.estado.modo, Modo::Nenhum);
    EXPECT_EQ(d.cabecalho.tipo, kTipoPedido);
    EXPECT_EQ(d.cabecalho.contrato, 7);
    EXPECT_EQ(d.cabecalho.versao, 99);
    EXPECT_EQ(d.cabecalho.itens, "itens da gravacao");
    EXPECT_EQ(numeroNaTela(d), "40");
    EXPECT_DOUBLE_EQ(d.totais.totalGeral, 930);
    EXPECT_DOUBLE_EQ(d.totais.comissao, 28.5);
    EXPECT_DOUBLE_EQ(d.totais.totalReserva, 95);
    EXPECT_EQ(d.totais.totalParcelas, 0);
    EXPECT_TRUE(d.cabecalho.tipoPagamento.isEmpty()) << "asked again at the next alteration";
    EXPECT_EQ(d.estado.contadorItens, 0);
    EXPECT_TRUE(d.estado.pagamentoRefeito.isEmpty());
    EXPECT_TRUE(d.item.descricao.isEmpty());
    EXPECT_EQ(d.cabecalho.codcli, "5") << "the parties stay on screen";
}

TEST(Transicoes, LoadingTakesTheSearchFiguresThenTheStoredHeader)
{
    Documento d = emUso();
    consultando(d);
    EXPECT_EQ(d.estado.modo, Modo::Nenhum);
    EXPECT_EQ(d.totais.totalVendas, 0);
    EXPECT_TRUE(d.parcelas.empty());

    DocumentoCarregado c;
    c.codigo = 50;
    c.totalVendas = 1000;
    c.desconto = 100;
    c.totalGeral = 900;
    c.reservado = true;
    c.nPedido = "";
    c.cliente = QString(70, 'C');
    carregadoDaPesquisa(d, c);
    EXPECT_FALSE(d.cabecalho.baixado);
    EXPECT_EQ(d.cabecalho.cliente.size(), kTamanhoCliente);

    DocumentoSalvo s;
    s.codigo = 50;
    s.tipo = kTipoOrcamento;
    s.tipoVenda = kVendaAPrazo;
    s.codcli = "8";
    s.vendedor = "ANA";
    s.versao = 12;
    s.itens = "itens carregados";
    s.comissaoVendedor = 30;
    ParcelasCarregadas p;
    p.entrada = 150;
    carregado(d, s, p, {{"1", QDate(2024, 5, 1), 750}});
    EXPECT_EQ(numeroNaTela(d), "50");
    EXPECT_EQ(d.cabecalho.codcli, "8");
    EXPECT_EQ(d.cabecalho.versao, 12);
    EXPECT_EQ(d.cabecalho.itens, "itens carregados");
    EXPECT_TRUE(d.cabecalho.tipoVenda.isEmpty()) << "a quote is not yet paid any way";
    EXPECT_DOUBLE_EQ(d.totais.descontoPercentual, 10);
    EXPECT_DOUBLE_EQ(d.totais.entrada, 150);
    EXPECT_EQ(d.parcelas.size(), 1u);

    // Altered, then cancelled: the type shown goes back to the stored one.
    alterando(d, kHoje);
    EXPECT_EQ(d.estado.modo, Modo::Alteracao);
    EXPECT_EQ(d.cabecalho.data, kHoje);
    d.cabecalho.baixado = true;
    cancelado(d);
    EXPECT_FALSE(d.cabecalho.baixado);

    // An order with its terms returned to reservation: a quote again, with
    // none, so that an order made of it again owes what is given then.
    d.cabecalho.baixado = true;
    d.cabecalho.tipoVenda = kVendaAPrazo;
    d.cabecalho.tipoPagamento = "6";
    ASSERT_TRUE(termosDados(d.cabecalho));
    retornadoParaReserva(d, 13);
    EXPECT_EQ(d.cabecalho.tipo, kTipoOrcamento);
    EXPECT_EQ(d.cabecalho.versao, 13);
    EXPECT_FALSE(termosDados(d.cabecalho));
    EXPECT_TRUE(d.cabecalho.tipoPagamento.isEmpty());
}

// Read again after a refused save, the header is the one stored now, but the
// work list is not read again: the items' stamp stays the one it was loaded
// with, so that a save from that list is refused while another workstation's
// change to an item stands.
TEST(Transicoes, AHeaderReadAgainKeepsTheStampOfTheItemsLoaded)
{
    Documento d = emUso();
    d.cabecalho.itens = "itens carregados";
    DocumentoSalvo s;
    s.codigo = 40;
    s.tipo = kTipoPedido;
    s.versao = 78;
    s.itens = "itens de agora";
    relido(d, s, ParcelasCarregadas{});
    EXPECT_EQ(d.estado.modo, Modo::Nenhum);
    EXPECT_EQ(d.cabecalho.versao, 78);
    EXPECT_EQ(d.cabecalho.itens, "itens carregados");
}

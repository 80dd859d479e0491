/*
 * Moves the document model from one state to the next by resetting or filling its header, totals,
 * item fields, window state and plan. On a load, carregadoDaPesquisa comes first with the totals
 * and carregado then adds the header and plan, relying on those totals. After a save, gravado goes
 * through gravadoComo and then fills in what that step cleared. The header's `tipo` and `baixado`
 * describe the same thing and must agree at the end of a load, a cancel or a save.
 */
#include "sales/Transicoes.h"

namespace sales {

namespace {

// aplicaConfirmacao subtracts these amounts when an item is altered, so values left from an
// earlier document would be taken out of the wrong totals. The mark of the item being altered is
// separate and is not cleared here.
void esqueceAlteracaoDeItem(EstadoJanela& e) { e.comissaoLembrada = e.reservaLembrada = e.totalLembrado = 0; }

}  // namespace

void limpa(Documento& d, QDate hoje)
{
    // Both texts are copied out first because the assignment below replaces the whole header. A
    // header field added later is reset too, unless it is saved here in the same way.
    const QString pedidoOrigem = d.cabecalho.pedidoOrigem;
    const QString cliente = d.cabecalho.cliente;
    d.cabecalho = Cabecalho{};
    d.cabecalho.pedidoOrigem = pedidoOrigem;
    d.cabecalho.cliente = cliente;
    d.cabecalho.data = hoje;
    d.totais = Totais{};
    d.item = CamposItem{};
    d.estado = EstadoJanela{};
    d.parcelas.clear();
}

void novo(Documento& d, QDate hoje, int numeroPrevisto)
{
    limpa(d, hoje);
    // Set after limpa, which replaces the window state and would wipe the mode and the expected
    // number.
    d.estado.modo = Modo::Novo;
    d.cabecalho.numeroPrevisto = numeroPrevisto;
}

void listaEsvaziada(Documento& d)
{
    d.totais = Totais{};
    d.parcelas.clear();
    esqueceAlteracaoDeItem(d.estado);
}

void alterando(Documento& d, QDate hoje)
{
    d.estado.modo = Modo::Alteracao;
    // The running totals start from what the load put in the item's reserve and in the commission,
    // so items confirmed during the alteration add to the stored amounts.
    d.totais.totalReserva = d.item.reservaTecnica;
    d.totais.totalComissao = d.totais.comissao;
    d.cabecalho.data = hoje;
    d.cabecalho.tipoPagamento.clear();
}

void cancelado(Documento& d)
{
    d.estado.gravacaoEmAndamento.clear();
    d.estado.pagamentoRefeito.clear();
    d.estado.vencimentoLivre.clear();
    d.totais.totalComissao = d.totais.totalReserva = d.totais.totalParcelas = 0;
    esqueceAlteracaoDeItem(d.estado);
    // `tipo` still holds the stored kind while `baixado` may have been changed by the typing, so
    // the flag is derived from the type; gravadoComo goes the other way.
    d.cabecalho.baixado = d.cabecalho.tipo != kTipoOrcamento;
    d.cabecalho.tipoVenda.clear();
}

void consultando(Documento& d)
{
    d.totais.totalComissao = d.totais.totalReserva = 0;
    esqueceAlteracaoDeItem(d.estado);
    d.estado.modo = Modo::Nenhum;
    d.parcelas.clear();
    d.totais.descontoPercentual = d.totais.totalVendas = d.totais.terceirizado = 0;
    d.totais.desconto = d.totais.totalGeral = 0;
}

void carregadoDaPesquisa(Documento& d, const DocumentoCarregado& c)
{
    d.totais.totalVendas = c.totalVendas;
    d.totais.terceirizado = c.maoDeObra;
    d.totais.desconto = c.desconto;
    d.totais.frete = c.frete;
    d.totais.totalGeral = c.totalGeral;
    d.cabecalho.tipo = c.reservado ? kTipoOrcamento : kTipoPedido;
    d.cabecalho.baixado = !c.reservado;
    d.cabecalho.pedidoOrigem = c.nPedido;
    d.cabecalho.cliente = c.cliente.left(kTamanhoCliente);
}

void carregado(Documento& d, const DocumentoSalvo& s, const ParcelasCarregadas& p, std::vector<Parcela> plano)
{
    d.item.reservaTecnica = s.comissaoArquiteto;
    d.totais.totalReserva = s.comissaoArquiteto;
    d.totais.comissao = s.comissaoVendedor;
    // An order shows how it is paid; a quote is not yet paid any way.
    d.cabecalho.tipoVenda = s.tipo == kTipoPedido ? s.tipoVenda : QString();
    d.cabecalho.tipoPagamento = s.tipoPagamento;
    d.cabecalho.indComissaoArquiteto = s.indComissaoArquiteto;
    d.parcelas = std::move(plano);
    // Uses the sales and discount already in the totals, so they must be set before this call: 150
    // on 1000 gives 15. Sales of 0 give 0 instead of a division by zero.
    d.totais.descontoPercentual = d.totais.totalVendas == 0 ? 0 : d.totais.desconto / d.totais.totalVendas * 100;
    d.totais.entrada = p.entrada;

    Cabecalho& h = d.cabecalho;
    h.codigo = s.codigo;
    h.tipo = s.tipo;
    h.contrato = s.contrato;
    h.codColo = s.codColo;
    h.versao = s.versao;
    h.recebiveis = p.carimbo;
    h.itens = s.itens;
    h.marcas = s.marcas;
    h.data = s.data;
    h.codcli = s.codcli;
    h.nomcli = s.nomcli;
    h.vendedor = s.vendedor;
    h.arquiteto = s.arquiteto;
    h.modalidade = s.modalidade;
    h.prazoEntrega = s.prazoEntrega;
    h.obs = s.obs;
    h.obra = s.obra;
    h.familia = s.familia;
    h.maoDeObras = s.maoDeObras;
}

void relido(Documento& d, const DocumentoSalvo& s, const ParcelasCarregadas& p)
{
    EstadoJanela& e = d.estado;
    e.modo = Modo::Nenhum;
    e.pagamentoRefeito.clear();
    e.vencimentoLivre.clear();
    e.alteraItem.clear();
    esqueceAlteracaoDeItem(e);
    d.totais.totalComissao = d.totais.totalParcelas = 0;
    d.cabecalho.tipo = s.tipo;
    d.cabecalho.baixado = s.tipo != kTipoOrcamento;
    // The work list is not read again: its items stay those loaded, and so
    // does their stamp.
    const QByteArray itens = d.cabecalho.itens;
    const MarcasDosItens marcas = d.cabecalho.marcas;
    // carregado overwrites the items' stamp and marks with those in `s`, hence the copies taken
    // above and put back below. With the new stamp, the old work list would pass for the items now
    // stored.
    carregado(d, s, p, p.plano);
    d.cabecalho.itens = itens;
    d.cabecalho.marcas = marcas;
}

void gravado(Documento& d, const ResultadoGravacao& r, const std::optional<DocumentoSalvo>& relido, QDate hoje)
{
    // With the document gone there is no number or stamp to keep, so the rest of the save result
    // is ignored.
    if (r.excluido) {
        limpa(d, hoje);
        return;
    }
    // Has to run before the stored values are filled in, because it zeroes the commission and the
    // reserve.
    gravadoComo(d, r.codigo, r.versao, r.contrato);
    d.cabecalho.recebiveis = r.recebiveis;
    d.cabecalho.itens = r.itens;
    d.cabecalho.marcas = r.marcas;
    Totais& t = d.totais;
    t.totalVendas = r.totais.totalVendas;
    t.totalGeral = r.totais.totalGeral;
    t.descontoPercentual = 0;
    d.estado.vencimentoLivre.clear();
    esqueceAlteracaoDeItem(d.estado);
    d.item = CamposItem{};
    // The commission and the reserve as the save wrote them, read back as
    // "&Consultar" reads them: the summary printed now shows what it shows
    // after a reload.
    if (relido) {
        t.comissao = relido->comissaoVendedor;
        t.totalReserva = relido->comissaoArquiteto;
    }
}

void gravadoComo(Documento& d, int codigo, qint64 versao, int contrato)
{
    Cabecalho& h = d.cabecalho;
    h.codigo = codigo;
    h.versao = versao;
    // The flag decides the kind, so a quote saved with `baixado` set becomes an order from here
    // on.
    h.tipo = h.baixado ? kTipoPedido : kTipoOrcamento;
    if (contrato > 0) h.contrato = contrato;
    h.tipoPagamento.clear();
    EstadoJanela& e = d.estado;
    e.modo = Modo::Nenhum;
    e.contadorItens = 0;
    e.alteraItem.clear();
    e.pagamentoRefeito.clear();
    Totais& t = d.totais;
    t.comissao = 0;
    t.totalComissao = t.totalReserva = t.totalParcelas = 0;
}

void liberado(Documento& d, QDate hoje) { limpa(d, hoje); }

void retornadoParaReserva(Documento& d, qint64 versao)
{
    d.cabecalho.tipo = kTipoOrcamento;
    // Cleared together with the type: gravadoComo derives the type from this flag, and a flag left
    // set would turn the quote back into an order at the next save.
    d.cabecalho.baixado = false;
    d.cabecalho.versao = versao;
    // Its receivables are gone: as a loaded quote, it is not yet paid any
    // way, and an order made of it again takes the terms then given.
    d.cabecalho.tipoVenda.clear();
    d.cabecalho.tipoPagamento.clear();
}

}  // namespace sales

#include "sales/Parcelas.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Liberacao.h"
#include "sales/Recebiveis.h"

#include <QVariantMap>

#include <algorithm>

using data::escalar;
using data::executa;

namespace sales {

bool quantidadeDeParcelasValida(int n) { return n >= 1 && n <= kMaximoParcelas; }

bool vencimentoAceito(const QDate& primeiro, const QDate& hoje, bool vencimentoLivre)
{
    return vencimentoLivre || !primeiro.isValid() || primeiro >= hoje;
}

QDate vencimentoDaParcela(const QDate& primeiro, int k)
{
    const int meses = primeiro.month() - 1 + (k - 1);
    const int ano = primeiro.year() + meses / 12;
    const int mes = meses % 12 + 1;
    int dia = primeiro.day();
    if (mes == 2 && dia > 28) dia = 28;
    if ((mes == 4 || mes == 6 || mes == 9 || mes == 11) && dia > 30) dia = 30;
    return QDate(ano, mes, dia);
}

double valorFinanciado(const PedidoPlano& p)
{
    double a = p.totalGeral - p.entrada;
    double prazo = 0;
    if (p.quantidade >= 1 && p.quantidade <= kMaximoParcelasComJuros)
        prazo = p.hoje.daysTo(p.primeiroVencimento) + 30.0 * (p.quantidade - 1);
    prazo -= p.diasSemJuros;
    if (prazo > 0) a += a * p.jurosDia * prazo / 100;
    return kit::text::roundTo(a, 2);
}

Plano geraPlano(const PedidoPlano& p)
{
    Plano plano;
    if (!quantidadeDeParcelasValida(p.quantidade)) return plano;
    if (!p.primeiroVencimento.isValid()) data::recusa(kVencimentoInvalido);
    const double a = valorFinanciado(p);
    if (a <= 0) data::recusa(kSemValorAParcelar);
    const double cada = kit::text::roundHalfEven(a / p.quantidade);
    for (int k = 1; k <= p.quantidade; ++k)
        plano.parcelas.push_back({QString::number(k), vencimentoDaParcela(p.primeiroVencimento, k), cada});
    plano.parcelas.front().valor = kit::text::roundTo(a - cada * (p.quantidade - 1), 2);
    plano.financiado = a;
    plano.total = totalDoPlano(plano.parcelas);
    return plano;
}

std::vector<Parcela> emOrdemDeNumero(std::vector<Parcela> plano)
{
    std::stable_sort(plano.begin(), plano.end(), [](const Parcela& a, const Parcela& b) {
        return a.parcela.trimmed().toInt() < b.parcela.trimmed().toInt();
    });
    return plano;
}

double totalDoPlano(const std::vector<Parcela>& plano)
{
    double soma = 0;
    for (const Parcela& x : plano) soma += x.valor;
    return kit::text::roundTo(soma, 2);
}

QString saidaFormaDaEntrada(double entrada, const QString& forma)
{
    return entrada > 0 && forma.trimmed().isEmpty() ? kObrigatorioFormaEntrada : QString();
}

QString confirmaParcelas(bool temParcelas, const QString& formaDePagamento)
{
    if (!temParcelas) return kObrigatorioGerarParcelas;
    if (formaDePagamento.trimmed().isEmpty()) return kObrigatorioFormaPagamento;
    return {};
}

bool mesesDeFinanciamentoValidos(int meses) { return meses >= 0 && meses <= kMaximoMesesFinanciamento; }

void apagaPlano(kit::db::Transaction& tr, int usuario)
{
    executa(tr, "delete from X_PARCETEMP where USUARIO = :U", {{"U", usuario}});
}

void gravaPlano(kit::db::Transaction& tr, int usuario, const std::vector<Parcela>& parcelas)
{
    apagaPlano(tr, usuario);
    for (const Parcela& x : parcelas)
        executa(tr,
                "insert into X_PARCETEMP (COD1, PARCELA, VENCIMENTO, VALOR, USUARIO) "
                "values (gen_id(GEN_X_PARCETEMP_ID, 1), :P, :V, :VALOR, :U)",
                {{"P", x.parcela}, {"V", data::dataOuNula(x.vencimento)}, {"VALOR", x.valor}, {"U", usuario}});
}

std::vector<Parcela> lePlano(kit::db::Transaction& tr, int usuario)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select PARCELA, VENCIMENTO, VALOR from X_PARCETEMP where USUARIO = :U "
             "order by cast(PARCELA as integer), COD1");
    q.setParam("U", usuario);
    q.open();
    std::vector<Parcela> plano;
    for (q.first(); !q.eof(); q.next())
        plano.push_back({q.fieldByName("PARCELA").asString().trimmed(), q.fieldByName("VENCIMENTO").asDate(),
                         q.fieldByName("VALOR").asDouble()});
    q.close();
    return plano;
}

QString recusaDoRefazer(const Documento& d, bool autorizado, bool possuiPagamento)
{
    if (!d.cabecalho.baixado) return kNaoEPedido;
    if (d.estado.modo != Modo::Nenhum) return kOrcamentoEmEdicao;
    if (!autorizado) return kRefazerNaoAutorizado;
    if (possuiPagamento) return kPossuiPagamento;
    return {};
}

void iniciaRefazer(Documento& d)
{
    d.estado.modo = Modo::Pagamento;
    d.estado.pagamentoRefeito = "1";
    d.estado.vencimentoLivre = "1";
}

namespace {

// Touching the header first holds the order against another workstation
// for the rest of the operation, and tells whether it is one. Only the
// header as the window read it is touched.
void tocaPedido(kit::db::Transaction& tr, int codigo, QString sql, QVariantMap valores, const PedidoLido& lido)
{
    sql += " and RDB$RECORD_VERSION = :VERSAO";
    valores.insert("VERSAO", lido.versao);
    int alterados = 0;
    data::reintenta([&] { alterados = executa(tr, sql, valores); },
                    [&](const kit::db::Error&) { return documentoOcupado(codigo); });
    if (alterados > 0) return;
    // Gone, or written since the window read it.
    const qint64 versao = versaoDoDocumento(tr, codigo);
    if (versao == 0 || versao != lido.versao) throw kit::db::RowChangedElsewhere();
    data::recusa(kNaoEPedido);
}

// The receivables the redo replaces, held by this transaction (a receipt
// being written right now at another workstation is waited for a moment),
// then checked to be those the window read.
void confereRecebiveis(kit::db::Transaction& tr, int codigo, const PedidoLido& lido)
{
    data::reintenta([&] { executa(tr, "update CONTASR set C_VENDA = C_VENDA where C_VENDA = :C", {{"C", codigo}}); },
                    [&](const kit::db::Error&) { return documentoOcupado(codigo); });
    if (carimboDosRecebiveis(tr, codigo) != lido.recebiveis) throw kit::db::RowChangedElsewhere();
}

}  // namespace

void refazFormaDePagamento(kit::db::Transaction& tr, int codigo, const PedidoLido& lido, const FormaDePagamento& f,
                           const std::optional<TermosDeProdutos>& produtos)
{
    // A credit sale without instalments would lose its receivables.
    if (f.tipoVenda == kVendaAPrazo && f.parcelas.empty()) data::recusa(kObrigatorioGerarParcelas);
    if (produtos) {
        // The product and service order's redo writes only its kind and form of payment.
        const QString forma = f.tipoPagamento.left(10);
        tocaPedido(tr, codigo,
                   "update MOVIMENTO set TIPO_V = :TV, TIPO_PGTO = :TP where CODIGO = :C and TIPO = '2' and ID is null",
                   {{"TV", f.tipoVenda}, {"TP", forma.isEmpty() ? QVariant() : QVariant(forma)}, {"C", codigo}}, lido);
    } else {
        // A slab order's CF follows the new plan: its total less the order's value.
        tocaPedido(tr, codigo,
                   "update MOVIMENTO set TIPO_V = :TV, TIPO_PGTO = :TP, CF = :T - coalesce(VALOR, 0) "
                   "where CODIGO = :C and TIPO = '2'",
                   {{"TV", f.tipoVenda}, {"TP", f.tipoPagamento}, {"T", totalDoPlano(f.parcelas)}, {"C", codigo}},
                   lido);
    }
    confereRecebiveis(tr, codigo, lido);
    // A slab header linked to another order names that order's client as
    // its architect: the architect is then the one the sale's own rows
    // credit, read before they go.
    const QString arquiteto = produtos ? produtos->arquiteto : arquitetoDoPedido(tr, codigo);
    apagaRecebiveisEmAberto(tr, codigo);
    DadosRecebiveis dados = dadosDoPedido(tr, codigo, f.parcelas, f.entrada, f.lancamento, arquiteto);
    if (produtos) {
        // The product save recomputes the commission and the R.T. in every mode, this one too.
        dados.comissaoVendedor = produtos->comissaoVendedor;
        dados.comissaoArquiteto = produtos->comissaoArquiteto;
    }
    gravaRecebiveis(tr, dados);
}

}  // namespace sales

#include "sales/Gravacao.h"

#include "data/Comandos.h"
#include "data/Counters.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"
#include "sales/Documento.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Itens.h"
#include "sales/Parcelas.h"
#include "sales/Recebiveis.h"
#include "sales/Reservas.h"

#include <QSet>

using data::escalar;
using data::executa;
using kit::db::Query;

namespace sales {

namespace {

double duasCasas(double v) { return kit::text::roundTo(v, 2); }

// The commission rate of the product of a row, when the registry has it.
std::optional<double> comissaoDoProduto(Query& q, const QString& codigo)
{
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    q.close();
    q.setParam("C", c);
    q.open();
    if (q.eof()) return std::nullopt;
    return q.field(0).asDouble();
}

double indiceDoServico(Query& q, int codigo)
{
    if (codigo == 0) return 0;
    q.close();
    q.setParam("C", codigo);
    q.open();
    return q.eof() ? 0 : q.field(0).asDouble();
}

EntradaRecalculo entradaDe(kit::db::Transaction& tr, const std::vector<ItemTrabalho>& itens, const Documento& d)
{
    Query produto(tr.database(), &tr);
    produto.setSql("select COMISSAO1 from PRODUTOS where CODIGO = :C");
    Query servico(tr.database(), &tr);
    servico.setSql("select INDICE from SERVICO where CODIGO = :C");
    EntradaRecalculo e;
    for (const ItemTrabalho& it : itens) {
        LinhaRecalculo l;
        l.qtde = it.qtde;
        l.precoUnit = it.precoUnit;
        l.comprimento = it.comprimento;
        l.largura = it.largura;
        l.ajuste = it.totalPrazo;
        l.linha = it.linha;
        l.un = it.un;
        l.excluir = it.excluir;
        l.totalVista = it.totalVista;
        l.qtdeM2 = it.qtdeM2;
        const auto comissao = comissaoDoProduto(produto, it.codProduto);
        l.produtoEncontrado = comissao.has_value();
        l.comissaoProduto = comissao.value_or(0);
        l.indiceServico = indiceDoServico(servico, it.itemServ);
        e.linhas.push_back(l);
    }
    e.percentualArquiteto = d.cabecalho.indComissaoArquiteto;
    e.desconto = d.totais.desconto;
    e.frete = d.totais.frete;
    e.aVista = d.cabecalho.tipoVenda == kVendaAVista;
    e.temArquiteto = !d.cabecalho.arquiteto.isEmpty();
    e.parametros = parametrosDoParam(tr);
    return e;
}

// The header's kind, as the alteration's condition names it.
QString condicaoDoTipo(TipoDocumento t) { return t == TipoDocumento::Chapas ? "ID = '1'" : "ID is null"; }

void insereCabecalho(kit::db::Transaction& tr, int codigo, QVariantMap c)
{
    c.insert("CODIGO", codigo);
    QStringList colunas, valores;
    for (auto it = c.cbegin(); it != c.cend(); ++it) {
        colunas << it.key();
        valores << ":" + it.key();
    }
    executa(tr, "insert into MOVIMENTO_C (" + colunas.join(", ") + ") values (" + valores.join(", ") + ")", c);
}

// Only the loaded quote of a slab document is altered, and only as it was
// loaded: one deleted, turned into an order or saved again at another
// workstation since (its change stamp moved) is not written over. The
// check and the write are one statement; a header held right now by
// another workstation is tried again for a moment.
void alteraCabecalho(kit::db::Transaction& tr, int codigo, qint64 versao, TipoDocumento tipo, QVariantMap c)
{
    QStringList sets;
    for (auto it = c.cbegin(); it != c.cend(); ++it) sets << it.key() + " = :" + it.key();
    c.insert("CHAVE", codigo);
    c.insert("VERSAO", versao);
    int alterados = 0;
    data::reintenta(
        [&] {
            alterados = executa(tr,
                                "update MOVIMENTO set " + sets.join(", ") + " where CODIGO = :CHAVE and TIPO = '1' and " +
                                    condicaoDoTipo(tipo) + " and RDB$RECORD_VERSION = :VERSAO",
                                c);
        },
        [&](const kit::db::Error&) { return documentoOcupado(codigo); });
    if (alterados == 0) data::recusa(kDocumentoAlterado);
}

void insereItem(kit::db::Transaction& tr, const QVariantMap& v)
{
    QStringList colunas, valores;
    for (auto i = v.cbegin(); i != v.cend(); ++i) {
        colunas << i.key();
        valores << ":" + i.key();
    }
    executa(tr,
            "insert into MOVIMENTO_C1 (I_VENDAS, " + colunas.join(", ") +
                ") values (gen_id(GEN_MOVIMENTO_C1_ID, 1), " + valores.join(", ") + ")",
            v);
}

}  // namespace

void confereCliente(const QString& cliente)
{
    if (cliente.trimmed().isEmpty()) data::recusa(kInformarCliente);
}

ParametrosRecalculo parametrosDoParam(kit::db::Transaction& tr)
{
    Query q(tr.database(), &tr);
    q.setSql("select RT, CL, IND_SER, CONTROLE, OSI, LIMITE_C1, LIMITE_C2, LIMITE_C3, LIMITE_C4, LIMITE_C5, "
             "REDUTOR_1, REDUTOR_2, REDUTOR_3, REDUTOR_4, REDUTOR_5 from PARAM");
    q.open();
    if (q.eof()) return {};
    std::array<double, 5> limites{}, redutores{};
    for (int i = 0; i < 5; ++i) {
        limites[i] = q.fieldByName(QStringLiteral("LIMITE_C%1").arg(i + 1)).asDouble();
        redutores[i] = q.fieldByName(QStringLiteral("REDUTOR_%1").arg(i + 1)).asDouble();
    }
    return ParametrosRecalculo::dos(q.fieldByName("RT").asString(), q.fieldByName("CL").asString(),
                                    q.fieldByName("IND_SER").asString(), q.fieldByName("CONTROLE").asString(), limites,
                                    redutores, q.fieldByName("OSI").asString());
}

// Every conversion at every workstation queues at the one counter row, and
// each holds it until its commit is written: with several converting at
// once, a conversion may have to wait for all the commits ahead of it. So
// the contract number waits there longer than a held row usually does
// (kRodadasDoContrato rounds of the usual retry, some eight seconds in all)
// before the save is refused.
namespace {
constexpr int kRodadasDoContrato = 5;
}  // namespace

int contratoNovo(kit::db::Transaction& tr)
{
    for (int rodada = 1;; ++rodada) {
        try {
            return data::nextCounter(tr, "VENDAS");
        } catch (const data::Recusa&) {
            // Still held after a round; a failed draw leaves the transaction as it was.
            if (rodada >= kRodadasDoContrato) throw;
        }
    }
}

ResultadoGravacao gravaDocumento(kit::db::Transaction& tr, const Documento& d, const Contexto& c)
{
    const Cabecalho& h = d.cabecalho;
    ResultadoGravacao res;
    res.codigo = h.codigo;

    if (d.estado.modo == Modo::Pagamento) {
        // Only the payment terms of the loaded order are redone, receivables
        // included: a new kind or form over the old instalments would leave
        // the order and what it is owed disagreeing.
        if (h.tipoVenda.isEmpty()) data::recusa(kObrigatorioFormaPagamento);
        refazFormaDePagamento(tr, h.codigo,
                              {h.tipoVenda, h.tipoPagamento, d.totais.entrada, lePlano(tr, c.usuario), c.hoje});
        res.versao = versaoDoDocumento(tr, h.codigo);
        return res;
    }
    if (d.estado.modo != Modo::Novo && d.estado.modo != Modo::Alteracao) data::recusa(kNadaAGravar);

    // The totals, reserve and commission the document is saved with.
    std::vector<ItemTrabalho> itens = itensDoUsuario(tr, c.usuario);
    res.totais = recalcula(entradaDe(tr, itens, d));
    for (size_t i = 0; i < itens.size(); ++i) {
        const LinhaRecalculada& l = res.totais.linhas[i];
        if (!l.recalculada) continue;
        itens[i].totalVista = duasCasas(l.totalVista);
        itens[i].qtdeM2 = l.qtdeM2;
        executa(tr, "update X_MOVITEMP set TOTAL_VISTA = :T, QTDE_M2 = :M where COD1 = :K and USUARIO = :U",
                {{"T", itens[i].totalVista}, {"M", itens[i].qtdeM2}, {"K", itens[i].cod1}, {"U", c.usuario}});
    }

    bool ok = false;
    const int requerente = h.codcli.trimmed().toInt(&ok);
    if (!ok || escalar(tr, "select count(*) from CLIENTES where CLI_NUMERO = :N", {{"N", requerente}}) == 0)
        data::recusa(kClienteNaoLocalizado);
    if (h.baixado && h.tipoVenda == kVendaAPrazo) data::recusa(kCompletarCadastro);
    if (itens.empty()) data::recusa(kNadaAGravar);

    QStringList mantidas, marcadas;
    std::vector<const ItemTrabalho*> gravar;
    for (const ItemTrabalho& it : itens) {
        if (it.excluir) marcadas << it.nFabricante;
        else {
            mantidas << it.nFabricante;
            gravar.push_back(&it);
        }
    }
    const bool alteracao = d.estado.modo == Modo::Alteracao;

    // The header first: from here on no other workstation can change the
    // document until this transaction ends, so the items read next are the
    // ones this save replaces.
    const QVariantMap cabecalho = colunasDoCabecalho(d, c, res.totais, res.contrato);
    QStringList anteriores;   // the slabs the stored document held before this save
    if (alteracao) {
        alteraCabecalho(tr, h.codigo, h.versao, c.tipo, cabecalho);
        anteriores = data::primeiraColuna(
            tr, "select N_FABRICANTE from MOVIMENTO1 where N_VENDAS = :C and N_FABRICANTE is not null",
            {{"C", h.codigo}});
        executa(tr, "delete from MOVIMENTO_C1 where N_VENDAS = :C", {{"C", h.codigo}});
    } else if (!gravar.empty()) {
        res.codigo = static_cast<int>(
            escalar(tr, "select cast(gen_id(GEN_MOVIMENTO_C_ID, 1) as integer) from RDB$DATABASE", {}));
        insereCabecalho(tr, res.codigo, cabecalho);
    }

    // After the header is written, in the same transaction: the receivables
    // of an order, then the items and the slabs of the document. Only a quote
    // is saved over (see alteraCabecalho): an order now is one it was not
    // before.
    if (h.baixado && !gravar.empty())
        gravaRecebiveis(tr, dadosDoPedido(tr, res.codigo, lePlano(tr, c.usuario), d.totais.entrada, c.hoje,
                                          h.arquiteto));
    for (const ItemTrabalho* it : gravar)
        insereItem(tr, colunasDoItemSalvo(*it, d, c, res.codigo, res.totais.comissao));

    // The slabs kept move to the document's state only from free or from
    // this document's reservation; those it let go become free, and only
    // those it held (a marked row of a new document never held its slab).
    const QSet<QString> mantidasSet(mantidas.cbegin(), mantidas.cend());
    QStringList liberadas;
    for (const QString& n : anteriores)
        if (!mantidasSet.contains(n) && !liberadas.contains(n)) liberadas << n;
    if (!liberadas.isEmpty())
        mudaSituacao(tr, liberadas, {Situacao::Reservada, Situacao::Vendida, Situacao::Livre}, Situacao::Livre,
                     res.codigo);
    if (!mantidas.isEmpty())
        mudaSituacao(tr, mantidas, {Situacao::Livre, Situacao::Reservada},
                     h.baixado ? Situacao::Vendida : Situacao::Reservada, res.codigo);

    executa(tr, "delete from X_MOVITEMP where USUARIO = :U and EXCLUIR = 'X'", {{"U", c.usuario}});
    if (gravar.empty()) {
        // Every row was marked: the document goes.
        if (alteracao) executa(tr, "delete from MOVIMENTO_C where CODIGO = :C", {{"C", h.codigo}});
        res.excluido = true;
    } else {
        // The contract number last, drawn on the server: two workstations
        // never share one, and the one counter row every conversion needs is
        // held only from here to the commit, not through the whole save.
        if (alteracao && h.baixado && d.estado.pagamentoRefeito != QLatin1String("1")) {
            res.contrato = contratoNovo(tr);
            executa(tr, "update MOVIMENTO set CONTRATO = :N where CODIGO = :C",
                    {{"N", res.contrato}, {"C", res.codigo}});
        }
        res.versao = versaoDoDocumento(tr, res.codigo);
    }
    return res;
}

}  // namespace sales

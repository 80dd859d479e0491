#include "sales/Gravacao.h"

#include "data/Comandos.h"
#include "data/Counters.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"
#include "sales/Documento.h"
#include "sales/DocumentoSalvo.h"
#include "sales/GravacaoProdutos.h"
#include "sales/Itens.h"
#include "sales/Parcelas.h"
#include "sales/Recebiveis.h"
#include "sales/Registros.h"
#include "sales/Reservas.h"

#include <QSet>

using data::escalar;
using data::executa;
using kit::db::Query;

namespace sales {

namespace {

EntradaRecalculo entradaDe(kit::db::Transaction& tr, const std::vector<ItemTrabalho>& itens, const Documento& d)
{
    Registros registros(tr);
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
        // Each product and service read once a save: a quote of many slabs
        // of one stone names the same product on every row.
        const std::optional<ProdutoDaLinha> produto = registros.produto(it.codProduto);
        l.produtoEncontrado = produto.has_value();
        l.comissaoProduto = produto ? produto->comissao : 0;
        const std::optional<ServicoDaLinha> servico = registros.servico(it.itemServ);
        l.indiceServico = servico ? servico->indice : 0;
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

// Only the loaded quote of the kind is altered: one deleted or turned into
// an order at another workstation since is not written over, nor, when
// `versao` is given, one saved again (its change stamp moved). The check
// and the write are one statement; a header held right now by another
// workstation is tried again for a moment.
void alteraCabecalho(kit::db::Transaction& tr, int codigo, TipoDocumento tipo, std::optional<qint64> versao,
                     QVariantMap c)
{
    QStringList sets;
    for (auto it = c.cbegin(); it != c.cend(); ++it) sets << it.key() + " = :" + it.key();
    QString sql = "update MOVIMENTO set " + sets.join(", ") + " where CODIGO = :CHAVE and TIPO = '1' and " +
                  condicaoDoTipo(tipo);
    c.insert("CHAVE", codigo);
    if (versao) {
        sql += " and RDB$RECORD_VERSION = :VERSAO";
        c.insert("VERSAO", *versao);
    }
    int alterados = 0;
    data::reintenta([&] { alterados = executa(tr, sql, c); },
                    [&](const kit::db::Error&) { return documentoOcupado(codigo); });
    if (alterados == 0) data::recusa(kDocumentoAlterado);
}

// The items an alteration replaces must be those the window loaded
// (`carimbo`): a change to an item alone at another workstation (its
// material substituted, say) leaves the header's stamp where it was, and
// would be undone by the rewrite. They are held first, so that none
// changes between the comparison and their replacement.
void confereItens(kit::db::Transaction& tr, int codigo, const QByteArray& carimbo)
{
    data::reintenta([&] { executa(tr, "update MOVIMENTO1 set N_VENDAS = N_VENDAS where N_VENDAS = :C", {{"C", codigo}}); },
                    [&](const kit::db::Error&) { return documentoOcupado(codigo); });
    if (carimboDosItens(tr, codigo) != carimbo) data::recusa(kDocumentoAlterado);
}

// The slab document's own steps: its items are numbered slabs, reserved by
// a quote and sold by an order.
class PassosDeChapas : public PassosDoTipo {
public:
    PassosDeChapas(const Documento& d, const Contexto& c) : d_(d), c_(c) {}

    const ResultadoRecalculo& totais() const { return totais_; }

    TipoDocumento tipo() const override { return c_.tipo; }

    // The totals, reserve and commission the document is saved with, written
    // back into the work rows at once: only the rows whose figures changed,
    // so that a document saved again as it stands rewrites none of them.
    std::size_t recalcula(kit::db::Transaction& tr) override
    {
        itens_ = itensDoUsuario(tr, c_.usuario);
        totais_ = sales::recalcula(entradaDe(tr, itens_, d_));
        // One statement, prepared once, for every row.
        Query trabalho(tr.database(), &tr);
        trabalho.setSql("update X_MOVITEMP set TOTAL_VISTA = :T, QTDE_M2 = :M where COD1 = :K and USUARIO = :U");
        trabalho.setParam("U", c_.usuario);
        for (size_t i = 0; i < itens_.size(); ++i) {
            const LinhaRecalculada& l = totais_.linhas[i];
            if (!l.recalculada) continue;
            const double total = duasCasas(l.totalVista);
            if (itens_[i].totalVista == total && itens_[i].qtdeM2 == l.qtdeM2) continue;
            itens_[i].totalVista = total;
            itens_[i].qtdeM2 = l.qtdeM2;
            trabalho.setParam("T", itens_[i].totalVista);
            trabalho.setParam("M", itens_[i].qtdeM2);
            trabalho.setParam("K", itens_[i].cod1);
            trabalho.execSql();
        }
        for (const ItemTrabalho& it : itens_) {
            if (it.excluir) continue;
            mantidas_ << it.nFabricante;
            gravar_.push_back(&it);
        }
        return itens_.size();
    }

    // The slab window redoes the terms of the order as it was saved.
    bool recalculaAoRefazer() const override { return false; }

    // An order on credit is sold only to a client registered with his real
    // tax number, as the product window holds it: none, or a placeholder,
    // refuses it.
    void confereCadastro(const QString& cpf) const override
    {
        if (d_.cabecalho.baixado && d_.cabecalho.tipoVenda == kVendaAPrazo &&
            (cpf.trimmed().isEmpty() || cpfProvisorio(cpf)))
            data::recusa(kCompletarCadastro);
    }

    // A slab withdrawal owes nothing until its payment terms are given.
    bool temTermos() const override { return termosDados(d_.cabecalho); }

    std::optional<TermosDeProdutos> antesDeRefazer(kit::db::Transaction&) override
    {
        // A new kind or form over the old instalments would leave the order
        // and what it is owed disagreeing: one must be chosen.
        if (d_.cabecalho.tipoVenda.isEmpty()) data::recusa(kObrigatorioFormaPagamento);
        return std::nullopt;
    }

    // The header says how the document is paid only when its terms were
    // given now: a withdrawal saved without them is no sale to the readers
    // of orders (sales/Recebiveis.h), whatever an earlier save stored.
    QVariantMap colunasDoCabecalho() const override
    {
        QVariantMap m = sales::colunasDoCabecalho(d_, c_, totais_, 0);
        if (!termosDados(d_.cabecalho)) {
            m.insert("TIPO_V", QVariant());
            m.insert("TIPO_PGTO", QVariant());
        }
        return m;
    }

    std::optional<qint64> versaoConferida() const override { return d_.cabecalho.versao; }

    void guardaItens(kit::db::Transaction& tr, int codigo) override
    {
        anteriores_ = data::primeiraColuna(
            tr, "select N_FABRICANTE from MOVIMENTO1 where N_VENDAS = :C and N_FABRICANTE is not null",
            {{"C", codigo}});
    }

    bool temItens() const override { return !gravar_.empty(); }

    int codigoNovo(kit::db::Transaction& tr, QVariantMap& cabecalho) override
    {
        const int codigo = static_cast<int>(
            escalar(tr, "select cast(gen_id(GEN_MOVIMENTO_C_ID, 1) as integer) from RDB$DATABASE", {}));
        cabecalho.insert("CODIGO", codigo);
        return codigo;
    }

    // Every item carries the same columns: one insert, prepared once and
    // bound item after item, each taking the next key of the slab items.
    void gravaItens(kit::db::Transaction& tr, int codigo) override
    {
        Query insere(tr.database(), &tr);
        for (const ItemTrabalho* it : gravar_) {
            const QVariantMap v = colunasDoItemSalvo(*it, d_, c_, codigo, totais_.comissao);
            if (it == gravar_.front()) insere.setSql(data::textoInsercao("MOVIMENTO_C1", v.keys(), "I_VENDAS"));
            for (auto c = v.cbegin(); c != v.cend(); ++c) insere.setParam(c.key(), c.value());
            insere.execSql();
        }
    }

    // The slabs kept move to the document's state only from free or from
    // this document's reservation; those it let go become free, and only
    // those it held (a marked row of a new document never held its slab).
    // Then the marked work rows go.
    void depoisDosItens(kit::db::Transaction& tr, int codigo) override
    {
        const QSet<QString> mantidas(mantidas_.cbegin(), mantidas_.cend());
        QStringList liberadas;
        for (const QString& n : anteriores_)
            if (!mantidas.contains(n) && !liberadas.contains(n)) liberadas << n;
        if (!liberadas.isEmpty())
            mudaSituacao(tr, liberadas, {Situacao::Reservada, Situacao::Vendida, Situacao::Livre}, Situacao::Livre,
                         codigo);
        if (!mantidas_.isEmpty())
            mudaSituacao(tr, mantidas_, {Situacao::Livre, Situacao::Reservada},
                         d_.cabecalho.baixado ? Situacao::Vendida : Situacao::Reservada, codigo);
        executa(tr, "delete from X_MOVITEMP where USUARIO = :U and EXCLUIR = 'X'", {{"U", c_.usuario}});
    }

    // A redo of the payment terms that ends in a save takes no new number.
    bool semContrato() const override { return d_.estado.pagamentoRefeito == QLatin1String("1"); }

private:
    const Documento& d_;
    const Contexto& c_;
    std::vector<ItemTrabalho> itens_;
    ResultadoRecalculo totais_;
    QStringList mantidas_;                 // the slabs the document keeps
    std::vector<const ItemTrabalho*> gravar_;
    QStringList anteriores_;               // the slabs the stored document held before this save
};

// The requester must be a client; the kind checks his registration by his
// tax number.
void confereRequerente(kit::db::Transaction& tr, const Cabecalho& h, const PassosDoTipo& passos)
{
    bool ok = false;
    const int requerente = h.codcli.trimmed().toInt(&ok);
    const QStringList cpf =
        ok ? data::primeiraColuna(tr, "select CLI_CPF from CLIENTES where CLI_NUMERO = :N", {{"N", requerente}})
           : QStringList();
    if (cpf.isEmpty()) data::recusa(kClienteNaoLocalizado);
    passos.confereCadastro(cpf.first());
}

// Only the payment terms of the loaded order are redone, receivables
// included: a new kind or form over the old instalments would leave the
// order and what it is owed disagreeing.
Gravado refazPagamento(kit::db::Transaction& tr, const Documento& d, const Contexto& c, PassosDoTipo& passos)
{
    const Cabecalho& h = d.cabecalho;
    const std::optional<TermosDeProdutos> termos = passos.antesDeRefazer(tr);
    // Only over the order as the window read it: another workstation's
    // redo, or a change to its receivables, is never replaced unseen.
    refazFormaDePagamento(tr, h.codigo, {h.versao, h.recebiveis},
                          {h.tipoVenda, h.tipoPagamento, d.totais.entrada, d.parcelas, c.hoje}, termos);
    Gravado g;
    g.codigo = h.codigo;
    g.versao = versaoDoDocumento(tr, h.codigo);
    g.recebiveis = carimboDosRecebiveis(tr, h.codigo);
    // The redo writes no item: the work list's items are still those the
    // window loaded, stamped as it loaded them.
    g.itens = h.itens;
    g.marcas = h.marcas;
    return g;
}

// The header first: from here on no other workstation can change the
// document until this transaction ends, so the items an alteration reads
// next are the ones this save replaces. A new document whose rows were all
// marked writes none.
int gravaCabecalho(kit::db::Transaction& tr, const Documento& d, PassosDoTipo& passos)
{
    const int codigo = d.cabecalho.codigo;
    QVariantMap cabecalho = passos.colunasDoCabecalho();
    if (d.estado.modo == Modo::Alteracao) {
        alteraCabecalho(tr, codigo, passos.tipo(), passos.versaoConferida(), cabecalho);
        confereItens(tr, codigo, d.cabecalho.itens);
        passos.guardaItens(tr, codigo);
        executa(tr, "delete from MOVIMENTO_C1 where N_VENDAS = :C", {{"C", codigo}});
        return codigo;
    }
    if (!passos.temItens()) return codigo;
    const int novo = passos.codigoNovo(tr, cabecalho);
    data::insere(tr, "MOVIMENTO_C", cabecalho);
    return novo;
}

}  // namespace

void confereCliente(const QString& cliente)
{
    if (cliente.trimmed().isEmpty()) data::recusa(kInformarCliente);
}

std::optional<ParamDasVendas> leParamDasVendas(kit::db::Transaction& tr)
{
    Query q(tr.database(), &tr);
    q.setSql("select RT, CL, IND_SER, IPI, OSI, CONTROLE, LIMITE_C1, LIMITE_C2, LIMITE_C3, LIMITE_C4, LIMITE_C5, "
             "REDUTOR_1, REDUTOR_2, REDUTOR_3, REDUTOR_4, REDUTOR_5 from PARAM");
    q.open();
    if (q.eof()) return std::nullopt;
    auto s = [&](const char* c) { return q.fieldByName(c).asString(); };
    ParamDasVendas p{s("RT"), s("CL"), s("IND_SER"), s("CONTROLE"), s("OSI"), q.fieldByName("IPI").asDouble()};
    for (int i = 0; i < 5; ++i) {
        p.limites[i] = q.fieldByName(QStringLiteral("LIMITE_C%1").arg(i + 1)).asDouble();
        p.redutores[i] = q.fieldByName(QStringLiteral("REDUTOR_%1").arg(i + 1)).asDouble();
    }
    return p;
}

ParametrosRecalculo parametrosDoParam(kit::db::Transaction& tr)
{
    const std::optional<ParamDasVendas> p = leParamDasVendas(tr);
    if (!p) return {};
    return ParametrosRecalculo::dos(p->rt, p->cl, p->indSer, p->controle, p->limites, p->redutores, p->osi);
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

Gravado grava(kit::db::Transaction& tr, const Documento& d, const Contexto& c, PassosDoTipo& passos)
{
    const Cabecalho& h = d.cabecalho;
    const Modo modo = d.estado.modo;
    if (modo != Modo::Novo && modo != Modo::Alteracao && modo != Modo::Pagamento) data::recusa(kNadaAGravar);
    if (modo != Modo::Pagamento || passos.recalculaAoRefazer()) {
        const std::size_t linhas = passos.recalcula(tr);
        confereRequerente(tr, h, passos);
        if (linhas == 0) data::recusa(kNadaAGravar);
    }
    if (modo == Modo::Pagamento) return refazPagamento(tr, d, c, passos);

    const bool alteracao = modo == Modo::Alteracao;
    Gravado g;
    g.codigo = gravaCabecalho(tr, d, passos);
    passos.gravaItens(tr, g.codigo);
    // An order now that was none before (only a quote is altered): what it
    // is owed and what its seller and architect earn on it, when its terms
    // say how it is paid.
    if (h.baixado && passos.temItens() && passos.temTermos())
        gravaRecebiveis(tr, dadosDoPedido(tr, g.codigo, d.parcelas, d.totais.entrada, c.hoje, h.arquiteto));
    passos.depoisDosItens(tr, g.codigo);
    if (!passos.temItens()) {
        // Every row was marked: the document goes.
        if (alteracao) executa(tr, "delete from MOVIMENTO_C where CODIGO = :C", {{"C", h.codigo}});
        g.excluido = true;
        return g;
    }
    // The contract number last, drawn on the server: two workstations never
    // share one, and the one counter row every conversion needs is held
    // only from here to the commit, not through the whole save.
    if (alteracao && h.baixado && !passos.semContrato()) {
        g.contrato = contratoNovo(tr);
        executa(tr, "update MOVIMENTO set CONTRATO = :N where CODIGO = :C", {{"N", g.contrato}, {"C", g.codigo}});
    }
    g.versao = versaoDoDocumento(tr, g.codigo);
    g.recebiveis = carimboDosRecebiveis(tr, g.codigo);
    const ItensGuardados itens = leItensGuardados(tr, g.codigo);
    g.itens = itens.carimbo;
    g.marcas = itens.marcas;
    return g;
}

std::optional<ResultadoRecalculo> previaSemDesconto(kit::db::Transaction& tr, const Documento& d, int usuario)
{
    if (d.cabecalho.indComissaoArquiteto >= 100) return std::nullopt;
    Documento semDesconto = d;
    semDesconto.totais.desconto = 0;
    return recalcula(entradaDe(tr, itensDoUsuario(tr, usuario), semDesconto));
}

ResultadoGravacao gravaDocumento(kit::db::Transaction& tr, const Documento& d, const Contexto& c)
{
    PassosDeChapas passos(d, c);
    const Gravado g = grava(tr, d, c, passos);
    ResultadoGravacao r;
    r.codigo = g.codigo;
    r.contrato = g.contrato;
    r.excluido = g.excluido;
    r.versao = g.versao;
    r.recebiveis = g.recebiveis;
    r.itens = g.itens;
    r.marcas = g.marcas;
    r.totais = passos.totais();
    return r;
}

}  // namespace sales

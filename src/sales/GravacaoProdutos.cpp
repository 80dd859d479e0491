#include "sales/GravacaoProdutos.h"

#include "data/Comandos.h"
#include "data/Counters.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"
#include "sales/Colunas.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Gravacao.h"
#include "sales/Itens.h"
#include "sales/Liberacao.h"
#include "sales/Parcelas.h"
#include "sales/PrecosProdutos.h"
#include "sales/Recebiveis.h"
#include "sales/Registros.h"

#include <QHash>
#include <QSet>
#include <QVariantMap>

#include <algorithm>
#include <memory>

using data::escalar;
using data::executa;
using kit::db::Query;

namespace sales {

namespace {

// A text cut to its column, an empty one stored as null.
QVariant texto(const QString& s, int largura)
{
    const QString t = s.left(largura);
    return t.isEmpty() ? QVariant() : QVariant(t);
}

QChar posicao(const QString& s, int pos) { return s.size() >= pos ? s.at(pos - 1) : QChar(); }

LinhaProduto linhaDe(const ItemTrabalho& it, Registros& reg)
{
    LinhaProduto l;
    l.linha = it.linha.trimmed();
    l.un = it.un;
    l.um = it.um;
    l.qtde = it.qtde;
    l.qtdeM2 = it.qtdeM2;
    l.comprimento = it.comprimento;
    l.largura = it.largura;
    l.precoUnit = it.precoUnit;
    l.totalPrazo = it.totalPrazo;
    l.totalVista = it.totalVista;
    l.descricao = it.descricao;
    l.prCusto = it.prCusto;
    l.prIcmsD = it.prIcmsD;
    l.produto = reg.produto(it.codProduto);
    l.servico = reg.servico(it.itemServ);
    return l;
}

// The recomputation's input: the work rows `itens` with their products and
// services, the settings, and the document's rate, discount and terms. An
// updated copy's rows are re-priced first (`avanca` once per row).
EntradaProdutos entradaDeProdutos(kit::db::Transaction& tr, const Documento& d, const std::vector<ItemTrabalho>& itens,
                                  const std::function<void()>& avanca)
{
    const Cabecalho& h = d.cabecalho;
    EntradaProdutos e;
    {
        Registros reg(tr);
        for (const ItemTrabalho& it : itens) e.linhas.push_back(linhaDe(it, reg));
    }
    e.parametros = parametrosDeProdutos(tr);
    e.percentualArquiteto = h.indComissaoArquiteto;
    e.desconto = d.totais.desconto;
    e.percentualDescontoAntes = d.totais.descontoPercentual;
    e.aVista = h.tipoVenda == kVendaAVista;
    e.temArquiteto = !h.arquiteto.trimmed().isEmpty();
    if (d.estado.copiaAtualizada == QLatin1String("1"))
        for (LinhaProduto& l : e.linhas) {
            reprecaCopia(l, e.parametros);
            if (avanca) avanca();
        }
    return e;
}

// The quote family a new document joins, drawn after the family's first row
// (or, for a copy of a quote outside any family, the quote copied) is held
// by this transaction: two copies made at once never share a number.
Familia familiaDoNovo(kit::db::Transaction& tr, const EstadoJanela& e, int codigo)
{
    QString origem = e.documentoOrigem.trimmed();
    if (origem.isEmpty() || !(origem > QLatin1String("0"))) origem = QStringLiteral("0");
    bool ok = false;
    const int n = origem.toInt(&ok);
    const bool copia = e.copiaOrcamento == QLatin1String("1");
    Familia f;
    auto textoDa = [](const Familia& x) { return QString::number(x.origem) + "/" + QString::number(x.sequencia); };
    if (!ok) {
        // Nothing can share a family with a number that is none.
        f.origem = codigo;
        f.texto = textoDa(f);
        return f;
    }
    const QVariantMap chave{{"O", n}};
    int primeira = static_cast<int>(
        escalar(tr, "select first 1 CODIGO from MOVIMENTO where N_ORIGEM = :O order by S_ORIGEM, CODIGO", chave));
    if (primeira == 0 && copia && n > 0) primeira = n;
    if (primeira != 0)
        data::reintenta(
            [&] { executa(tr, "update MOVIMENTO set N_ORIGEM = N_ORIGEM where CODIGO = :C", {{"C", primeira}}); },
            [&](const kit::db::Error&) { return documentoOcupado(primeira); });
    const bool vazia = escalar(tr, "select count(*) from MOVIMENTO where N_ORIGEM = :O", chave) == 0;
    if (vazia && !copia) {
        f.origem = codigo;
        f.sequencia = 0;
    } else if (vazia) {
        f.origem = n;
        f.sequencia = 1;
    } else {
        f.origem = n;
        f.sequencia = static_cast<int>(
                          escalar(tr, "select coalesce(max(S_ORIGEM), 0) from MOVIMENTO where N_ORIGEM = :O", chave)) +
                      1;
    }
    f.texto = textoDa(f);
    return f;
}

QVariantMap cabecalhoDeProdutos(const Documento& d, const Contexto& c, const ResultadoProdutos& r,
                                const ExtrasGravacao& x)
{
    const Cabecalho& h = d.cabecalho;
    const Obra& o = h.obra;
    const double liquido = r.totalVendas - duasCasas(d.totais.desconto);
    QVariantMap m{{"TIPO", h.baixado ? kTipoPedido : kTipoOrcamento},
                  {"CODCLI", texto(h.codcli.trimmed(), 10)},
                  {"NOMCLI", texto(h.nomcli, 60)},
                  {"VENDEDOR", texto(h.vendedor, 30)},
                  {"REP_COM", texto(h.vendedor, 40)},
                  {"ARQUITETO", texto(h.arquiteto, 60)},
                  {"COLOCADOR", texto(h.modalidade, 50)},
                  {"ENTREGA", data::dataOuNula(c.hoje)},
                  {"OBS", texto(h.obs, kTamanhoObs)},
                  {"DESCONTO", duasCasas(d.totais.desconto)},
                  {"IND_COMARQ", h.indComissaoArquiteto},
                  {"VALOR", duasCasas(r.ipi + liquido)},
                  {"IPI", r.ipi},
                  {"SITUACAO", duasCasas(x.terceirizado) == 0 ? QVariant(QStringLiteral("Não Terceirizado")) : QVariant()},
                  {"COMISSAO_ARQ", r.reservaTecnica},
                  {"CF", duasCasas(d.totais.totalParcelas - liquido)},
                  {"COMISSAO_VEN", r.comissao},
                  {"OBRA", texto(o.nome, 60)},
                  {"ENDERECO", texto(o.endereco, 70)},
                  {"COMPLEMENTO", texto(o.complemento, 60)},
                  {"BAIRRO", texto(o.bairro, 30)},
                  {"CIDADE", texto(o.cidade, 30)},
                  {"UF", texto(o.uf, 2)},
                  {"TELEFONE", texto(o.telefone, 30)},
                  {"CEP", texto(o.cep, 10)},
                  {"CONTATO", texto(o.contato, 40)},
                  {"ENGENHEIRO", texto(o.engenheiro, 40)},
                  {"CT_ENTREGA", QStringLiteral("0")},
                  {"PRENTREGA", texto(h.prazoEntrega, kTamanhoPrazoEntrega)},
                  {"USUARIO", texto(c.nomeUsuario, 30)}};
    if (!h.tipoVenda.isEmpty()) {
        m.insert("TIPO_V", h.tipoVenda);
        m.insert("TIPO_PGTO", texto(h.tipoPagamento, 10));
    }
    if (d.estado.modo == Modo::Novo || h.baixado) m.insert("DATA", data::dataOuNula(h.data));
    if (h.maoDeObras > 0) m.insert("MAODEOBRAS", h.maoDeObras);
    return m;
}

// What a stored item keeps through an alteration that the work row does not
// carry: its installation mark.
struct ItemGuardado {
    QVariant oc;
};

// The item columns, in the order the insert binds them.
const QStringList& colunasDoItem()
{
    static const QStringList c{
        "I_VENDAS",    "N_VENDAS",      "TIPO",        "DATA",        "VENDEDOR",   "CODCLI",       "N_FABRICANTE",
        "COD_PRODUTO", "DESCRICAO",     "DESCRICAO1",  "MARCA",       "QTDE",       "QTDE_M2",      "UM",
        "UN",          "ICMS",          "TOTAL_ICMS",  "PRECO_UNIT",  "TOTAL_PRAZO", "PRECO_VISTA", "PRECO_PRAZO",
        "TOTAL_VISTA", "GL",            "DESCONTO",    "COMPRIMENTO", "LARGURA",    "AMBIENTE",     "MAODEOBRA",
        "GRUPO",       "COMISSAO_VISTA", "COMISSAO_PRAZO", "TIPO_ITEM", "PR_FRETE",  "PR_ICMS_D",    "PR_CUSTO_PRODUCAO",
        "PR_CUSTO_FIXO", "PR_CUSTO_INSUMOS", "PR_GANHO_LIQ", "PR_CUSTO", "JUNTA",    "ITEM_SERV",    "OS",
        "OC",          "QTDE_E",        "QTDE_M2_E",   "COMPRIMENTO_E", "LARGURA_E", "ID"};
    return c;
}

// The item row of work row `it` in document `codigo` under key `chave`; a
// row `mantido` from the stored document keeps what was measured and
// marked on it (`oc` its installation mark).
QVariantMap valoresDoItem(const ItemTrabalho& it, const Cabecalho& h, int codigo, int chave, bool mantido,
                          const QVariant& oc, double comissao)
{
    auto quatro = [](double v) { return kit::text::roundTo(v, 4); };
    auto ou = [&](double v) { return mantido ? QVariant(v) : QVariant(); };
    return {{"I_VENDAS", chave},
            {"N_VENDAS", codigo},
            {"TIPO", h.baixado ? kTipoPedido : kTipoOrcamento},
            {"DATA", data::dataOuNula(h.data)},
            {"VENDEDOR", texto(h.vendedor, 30)},
            {"CODCLI", texto(h.codcli.trimmed(), 10)},
            {"N_FABRICANTE", texto(it.nFabricante, 30)},
            {"COD_PRODUTO", texto(it.codProduto, 10)},
            {"DESCRICAO", texto(it.descricao, 60)},
            {"DESCRICAO1", texto(it.descricao1, kTamanhoDescricao1)},
            {"MARCA", texto(it.marca, 30)},
            {"QTDE", quatro(it.qtde)},
            {"QTDE_M2", it.qtdeM2},
            {"UM", texto(it.um, 5)},
            {"UN", texto(it.un, 5)},
            {"ICMS", quatro(it.icms)},
            {"TOTAL_ICMS", quatro(it.totalIcms)},
            {"PRECO_UNIT", it.precoUnit},
            {"TOTAL_PRAZO", it.totalPrazo},
            {"PRECO_VISTA", it.precoVista},
            {"PRECO_PRAZO", it.precoPrazo},
            {"TOTAL_VISTA", it.totalVista},
            {"GL", it.gl},
            {"DESCONTO", it.desconto},
            {"COMPRIMENTO", it.comprimento},
            {"LARGURA", it.largura},
            {"AMBIENTE", texto(it.ambiente, 50)},
            {"MAODEOBRA", it.maodeobra},
            {"GRUPO", texto(it.grupo, 40)},
            {"COMISSAO_VISTA", comissao},
            {"COMISSAO_PRAZO", comissao},
            {"TIPO_ITEM", texto(it.linha.trimmed(), 1)},
            {"PR_FRETE", it.prFrete},
            {"PR_ICMS_D", it.prIcmsD},
            {"PR_CUSTO_PRODUCAO", it.prCustoProducao},
            {"PR_CUSTO_FIXO", it.prCustoFixo},
            {"PR_CUSTO_INSUMOS", it.prCustoInsumos},
            {"PR_GANHO_LIQ", it.prGanhoLiq},
            {"PR_CUSTO", it.prCusto},
            {"JUNTA", texto(it.junta, 2)},
            {"ITEM_SERV", it.itemServ != 0 ? QVariant(it.itemServ) : QVariant()},
            // The load carries the stored item's production mark in the
            // work row's TIPO_ITEM.
            {"OS", mantido ? texto(it.tipoItem.trimmed(), 1) : QVariant()},
            {"OC", mantido ? oc : QVariant()},
            {"QTDE_E", ou(it.qtdeE)},
            {"QTDE_M2_E", ou(it.qtdeM2E)},
            {"COMPRIMENTO_E", ou(it.comprimentoE)},
            {"LARGURA_E", ou(it.larguraE)},
            {"ID", QVariant()}};
}

// A row whose quantity or area its item's columns cannot hold (past them,
// or not zero but below their precision) is refused naming the item, before
// the server fails on it or stores it as nothing.
void confereColunas(const ItemTrabalho& it)
{
    const double q = kit::text::roundTo(it.qtde, 2);
    const QString r = q > kMaiorQuantidade || (it.qtde != 0 && q == 0)
                          ? recusaDoCampo(kRotuloQuantidade, it.qtde, kMaiorQuantidade, 2)
                          : recusaDaArea(it.qtdeM2);
    if (!r.isEmpty()) data::recusa(QStringLiteral("Item \"%1\": %2").arg(it.descricao.trimmed(), r));
}

// The product and service document's own steps: its items are sold by
// area, quantity or service, keep their keys through an alteration, and a
// new document joins a quote family.
class PassosDeProdutos : public PassosDoTipo {
public:
    PassosDeProdutos(const Documento& d, const Contexto& c, const ExtrasGravacao& x) : d_(d), c_(c), x_(x) {}

    const ResultadoProdutos& totais() const { return totais_; }
    const Familia& familia() const { return familia_; }

    TipoDocumento tipo() const override { return TipoDocumento::Produtos; }

    // The figures, recomputed from the work rows; they are written back into
    // the rows with the items' keys (regravaTrabalho).
    std::size_t recalcula(kit::db::Transaction& tr) override
    {
        itens_ = itensDoUsuario(tr, c_.usuario);
        lidos_ = itens_;
        EntradaProdutos e = entrada(tr);
        totais_ = recalculaProdutos(e);
        for (size_t i = 0; i < itens_.size(); ++i) {
            ItemTrabalho& it = itens_[i];
            const LinhaProduto& l = e.linhas[i];
            it.precoUnit = l.precoUnit;
            it.prCusto = l.prCusto;
            it.prIcmsD = l.prIcmsD;
            it.descricao = l.descricao;
            it.totalVista = totais_.linhas[i].totalVista;
            it.qtdeM2 = totais_.linhas[i].qtdeM2;
            for (int passo = 0; passo < 4; ++passo) avanca();   // item totals, document totals, commission
        }
        return itens_.size();
    }

    // The product window recomputes in every mode, a redo of the terms too.
    bool recalculaAoRefazer() const override { return true; }

    // Only the placeholder tax number refuses an order on credit here.
    void confereCadastro(const QString& cpf) const override
    {
        const Cabecalho& h = d_.cabecalho;
        if (h.baixado && h.tipoVenda == kVendaAPrazo && cpf.trimmed() == QLatin1String("000.000.000-00"))
            throw CadastroIncompleto();
    }

    std::optional<TermosDeProdutos> antesDeRefazer(kit::db::Transaction& tr) override
    {
        regravaTrabalho(tr, {});
        return TermosDeProdutos{d_.cabecalho.arquiteto, totais_.comissao, totais_.reservaTecnica};
    }

    QVariantMap colunasDoCabecalho() const override { return cabecalhoDeProdutos(d_, c_, totais_, x_); }

    // An alteration is checked against the header as it was loaded or last
    // saved here: a quote saved at another workstation since is not written
    // over.
    std::optional<qint64> versaoConferida() const override { return d_.cabecalho.versao; }

    void guardaItens(kit::db::Transaction& tr, int codigo) override
    {
        Query q(tr.database(), &tr);
        q.setSql("select I_VENDAS, OC from MOVIMENTO1 where N_VENDAS = :C");
        q.setParam("C", codigo);
        for (q.open(); !q.eof(); q.next())
            guardados_.insert(q.field(0).asInt(), {q.field(1).isNull() ? QVariant() : q.field(1).value()});
        q.close();
    }

    bool temItens() const override { return !itens_.empty(); }

    int codigoNovo(kit::db::Transaction& tr, QVariantMap& cabecalho) override
    {
        const int codigo = static_cast<int>(
            escalar(tr, "select cast(gen_id(GEN_MOVIMENTO_ID, 1) as integer) from RDB$DATABASE", {}));
        familia_ = familiaDoNovo(tr, d_.estado, codigo);
        cabecalho.insert("CODIGO", codigo);
        cabecalho.insert("N_ORIGEM", familia_.origem);
        cabecalho.insert("S_ORIGEM", familia_.sequencia);
        cabecalho.insert("ORC_ORIGEM", texto(familia_.texto, 20));
        return codigo;
    }

    // The items, one per work row in the grid's order. A row loaded from
    // this document keeps its key, so what refers to the item (a delivery
    // order's rows) still finds it, and with it what was measured and marked.
    void gravaItens(kit::db::Transaction& tr, int codigo) override
    {
        for (const ItemTrabalho& it : itens_) confereColunas(it);
        std::vector<bool> mantidos;
        const std::vector<int> chaves = chavesDosItens(tr, mantidos);
        regravaTrabalho(tr, chaves);
        Query q(tr.database(), &tr);
        q.setSql(data::textoInsercao("MOVIMENTO_C1", colunasDoItem()));
        for (size_t i = 0; i < itens_.size(); ++i) {
            const auto guardado = guardados_.constFind(itens_[i].iVendas);
            const QVariantMap v = valoresDoItem(itens_[i], d_.cabecalho, codigo, chaves[i], mantidos[i],
                                                mantidos[i] ? guardado->oc : QVariant(), totais_.comissao);
            for (auto c = v.cbegin(); c != v.cend(); ++c) q.setParam(c.key(), c.value());
            q.execSql();
            avanca();
        }
    }

    void depoisDosItens(kit::db::Transaction&, int) override {}

    bool semContrato() const override { return d_.estado.somenteEndereco == QLatin1String("1"); }

private:
    void avanca() const
    {
        if (x_.avanca) x_.avanca();
    }

    EntradaProdutos entrada(kit::db::Transaction& tr) const
    {
        return entradaDeProdutos(tr, d_, itens_, [this] { avanca(); });
    }

    // Each stored key goes to the first row that carries it (a row copied
    // from another carries its key too); the others take new keys, all
    // drawn at once.
    std::vector<int> chavesDosItens(kit::db::Transaction& tr, std::vector<bool>& mantidos) const
    {
        QSet<int> usadas;
        for (const ItemTrabalho& it : itens_) {
            const bool m = guardados_.contains(it.iVendas) && !usadas.contains(it.iVendas);
            if (m) usadas.insert(it.iVendas);
            mantidos.push_back(m);
        }
        const qint64 novas = static_cast<qint64>(std::count(mantidos.begin(), mantidos.end(), false));
        qint64 proxima =
            novas == 0
                ? 0
                : escalar(tr,
                          QStringLiteral("select cast(gen_id(GEN_MOVIMENTO1_ID, %1) as integer) from RDB$DATABASE")
                              .arg(novas),
                          {}) -
                      novas;
        std::vector<int> chaves;
        for (size_t i = 0; i < itens_.size(); ++i)
            chaves.push_back(mantidos[i] ? itens_[i].iVendas : static_cast<int>(++proxima));
        return chaves;
    }

    // Whether the work row `i` already holds what regravaTrabalho would write
    // into it, as it was read: a row with no product cost yet (PR_CUSTO
    // null) is always written, so that it takes its cost.
    bool jaGravada(size_t i, int chave) const
    {
        const ItemTrabalho& antes = lidos_[i];
        const ItemTrabalho& it = itens_[i];
        return antes.temProduto && antes.iVendas == chave && antes.precoUnit == it.precoUnit &&
               antes.prCusto == it.prCusto && antes.prIcmsD == it.prIcmsD &&
               antes.descricao == texto(it.descricao, 60).toString() && antes.totalVista == it.totalVista &&
               antes.qtdeM2 == it.qtdeM2;
    }

    // The work rows take what was recomputed and the keys of the items they
    // became (none given: their own), so that they stay the saved document's;
    // a row that already holds them is left as it is.
    void regravaTrabalho(kit::db::Transaction& tr, const std::vector<int>& chaves) const
    {
        Query q(tr.database(), &tr);
        q.setSql("update X_MOVITEMP set PRECO_UNIT = :P, PR_CUSTO = :PC, PR_ICMS_D = :PI, DESCRICAO = :D, "
                 "TOTAL_VISTA = :T, QTDE_M2 = :M, I_VENDAS = :I where COD1 = :K and USUARIO = :U");
        q.setParam("U", c_.usuario);
        for (size_t i = 0; i < itens_.size(); ++i) {
            const ItemTrabalho& it = itens_[i];
            const int chave = chaves.empty() ? it.iVendas : chaves[i];
            if (jaGravada(i, chave)) {
                avanca();
                continue;
            }
            q.setParam("P", it.precoUnit);
            q.setParam("PC", it.prCusto);
            q.setParam("PI", it.prIcmsD);
            q.setParam("D", texto(it.descricao, 60));
            q.setParam("T", it.totalVista);
            q.setParam("M", it.qtdeM2);
            q.setParam("I", chave);
            q.setParam("K", it.cod1);
            q.execSql();
            avanca();
        }
    }

    const Documento& d_;
    const Contexto& c_;
    const ExtrasGravacao& x_;
    std::vector<ItemTrabalho> itens_;
    std::vector<ItemTrabalho> lidos_;   // the work rows as read, before the recalculation
    ResultadoProdutos totais_;
    QHash<int, ItemGuardado> guardados_;
    Familia familia_;
};

}  // namespace

CadastroIncompleto::CadastroIncompleto() : data::Recusa(kCompletarCadastro) {}

bool cpfProvisorio(const QString& cpf)
{
    static const QStringList provisorios{"000.000.000-00", "00.000.000/0000-00", "11.111.111/1111-11",
                                         "111.111.111-11"};
    return provisorios.contains(cpf.trimmed());
}

RecusaPrevia recusaAntesDeConfirmar(const Documento& d, const std::optional<QString>& cpf, const QString& controle)
{
    const Cabecalho& h = d.cabecalho;
    if (cpf && (h.baixado || h.tipoVenda == kVendaAPrazo) && cpfProvisorio(*cpf))
        return RecusaPrevia::CadastroIncompleto;
    if (h.baixado) {
        if (h.tipoVenda != kVendaAVista && h.tipoVenda != kVendaAPrazo) return RecusaPrevia::FormaDePagamento;
        const Obra& o = h.obra;
        if (posicao(controle, 30) != QLatin1Char('V'))
            for (const QString* s : {&o.endereco, &o.bairro, &o.cidade, &o.uf, &o.telefone})
                if (s->trimmed().isEmpty()) return RecusaPrevia::EnderecoDaObra;
    }
    return RecusaPrevia::Nenhuma;
}

QString mensagemDaRecusa(RecusaPrevia r)
{
    switch (r) {
    case RecusaPrevia::CadastroIncompleto: return kCompletarCadastro;
    case RecusaPrevia::FormaDePagamento: return kFormaDePagamentoDoPedido;
    case RecusaPrevia::EnderecoDaObra: return kEnderecoDaObraIncompleto;
    case RecusaPrevia::Nenhuma: break;
    }
    return {};
}

ParametrosProdutos parametrosDeProdutos(kit::db::Transaction& tr)
{
    const std::optional<ParamDasVendas> p = leParamDasVendas(tr);
    if (!p) return {};
    return ParametrosProdutos::dos(p->rt, p->cl, p->indSer, p->ipi, p->osi, p->controle, p->limites, p->redutores);
}

ResultadoProdutos previaDeProdutos(kit::db::Transaction& tr, const Documento& d, int usuario)
{
    return previaDeProdutos(tr, d, itensDoUsuario(tr, usuario));
}

ResultadoProdutos previaDeProdutos(kit::db::Transaction& tr, const Documento& d, const std::vector<ItemTrabalho>& itens)
{
    return recalculaProdutos(entradaDeProdutos(tr, d, itens, {}));
}

ResultadoGravacaoProdutos gravaDocumentoDeProdutos(kit::db::Transaction& tr, const Documento& d, const Contexto& c,
                                                  const ExtrasGravacao& x)
{
    PassosDeProdutos passos(d, c, x);
    const Gravado g = grava(tr, d, c, passos);
    ResultadoGravacaoProdutos r;
    r.codigo = g.codigo;
    r.contrato = g.contrato;
    r.familia = passos.familia();
    r.totais = passos.totais();
    r.versao = g.versao;
    r.recebiveis = g.recebiveis;
    r.itens = g.itens;
    r.marcas = g.marcas;
    return r;
}

}  // namespace sales

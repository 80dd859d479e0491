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
#include "sales/Recebiveis.h"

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

double duasCasas(double v) { return kit::text::roundTo(v, 2); }

// A text cut to its column, an empty one stored as null.
QVariant texto(const QString& s, int largura)
{
    const QString t = s.left(largura);
    return t.isEmpty() ? QVariant() : QVariant(t);
}

QChar posicao(const QString& s, int pos) { return s.size() >= pos ? s.at(pos - 1) : QChar(); }

// The registries of the rows, each code looked up once.
class Registros {
public:
    explicit Registros(kit::db::Transaction& tr) : produto_(tr.database(), &tr), servico_(tr.database(), &tr)
    {
        produto_.setSql("select VL_VENDA, CUSTO, PERDA, COMISSAO1, DESCRICAO from PRODUTOS where CODIGO = :C");
        servico_.setSql("select UM, INDICE from SERVICO where CODIGO = :C");
    }

    std::optional<ProdutoDaLinha> produto(const QString& codigo)
    {
        bool ok = false;
        const int c = codigo.trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
        auto it = produtos_.find(c);
        if (it != produtos_.end()) return *it;
        produto_.close();
        produto_.setParam("C", c);
        produto_.open();
        std::optional<ProdutoDaLinha> p;
        if (!produto_.eof())
            p = ProdutoDaLinha{produto_.field(0).asDouble(), produto_.field(1).asDouble(), produto_.field(2).asDouble(),
                               produto_.field(3).asDouble(), produto_.field(4).asString()};
        produto_.close();
        produtos_.insert(c, p);
        return p;
    }

    std::optional<ServicoDaLinha> servico(int codigo)
    {
        if (codigo == 0) return std::nullopt;
        auto it = servicos_.find(codigo);
        if (it != servicos_.end()) return *it;
        servico_.close();
        servico_.setParam("C", codigo);
        servico_.open();
        std::optional<ServicoDaLinha> s;
        if (!servico_.eof()) s = ServicoDaLinha{servico_.field(0).asString(), servico_.field(1).asDouble()};
        servico_.close();
        servicos_.insert(codigo, s);
        return s;
    }

private:
    Query produto_, servico_;
    QHash<int, std::optional<ProdutoDaLinha>> produtos_;
    QHash<int, std::optional<ServicoDaLinha>> servicos_;
};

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

QVariantMap colunasDoCabecalho(const Documento& d, const Contexto& c, const ResultadoProdutos& r,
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

// Only the stored quote is altered, and only while it is one: a quote turned
// into an order or deleted at another workstation since it was loaded is
// not written over. The check and the write are one statement; a header
// held right now by another workstation is tried again for a moment.
void alteraCabecalho(kit::db::Transaction& tr, int codigo, QVariantMap m)
{
    QStringList sets;
    for (auto it = m.cbegin(); it != m.cend(); ++it) sets << it.key() + " = :" + it.key();
    m.insert("CHAVE", codigo);
    int alterados = 0;
    data::reintenta(
        [&] {
            alterados = executa(tr,
                                "update MOVIMENTO set " + sets.join(", ") +
                                    " where CODIGO = :CHAVE and TIPO = '1' and ID is null",
                                m);
        },
        [&](const kit::db::Error&) { return documentoOcupado(codigo); });
    if (alterados == 0) data::recusa(kDocumentoAlterado);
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

void pagamentoRefeito(kit::db::Transaction& tr, const Documento& d, const Contexto& c, const ResultadoProdutos& r)
{
    const Cabecalho& h = d.cabecalho;
    int alterados = 0;
    data::reintenta(
        [&] {
            alterados = executa(tr,
                                "update MOVIMENTO set TIPO_V = :TV, TIPO_PGTO = :TP "
                                "where CODIGO = :C and TIPO = '2' and ID is null",
                                {{"TV", h.tipoVenda}, {"TP", texto(h.tipoPagamento, 10)}, {"C", h.codigo}});
        },
        [&](const kit::db::Error&) { return documentoOcupado(h.codigo); });
    if (alterados == 0) {
        if (escalar(tr, "select count(*) from MOVIMENTO where CODIGO = :C", {{"C", h.codigo}}) == 0)
            data::recusa(kDocumentoNaoEncontrado);
        data::recusa(kNaoEPedido);
    }
    apagaRecebiveisEmAberto(tr, h.codigo);
    DadosRecebiveis dados = dadosDoPedido(tr, h.codigo, lePlano(tr, c.usuario), d.totais.entrada, c.hoje, h.arquiteto);
    dados.comissaoVendedor = r.comissao;
    dados.comissaoArquiteto = r.reservaTecnica;
    gravaRecebiveis(tr, dados);
}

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
    Query q(tr.database(), &tr);
    q.setSql("select RT, CL, IND_SER, IPI, OSI, CONTROLE, LIMITE_C1, LIMITE_C2, LIMITE_C3, LIMITE_C4, LIMITE_C5, "
             "REDUTOR_1, REDUTOR_2, REDUTOR_3, REDUTOR_4, REDUTOR_5 from PARAM");
    q.open();
    if (q.eof()) return {};
    std::array<double, 5> limites{}, redutores{};
    for (int i = 0; i < 5; ++i) {
        limites[i] = q.fieldByName(QStringLiteral("LIMITE_C%1").arg(i + 1)).asDouble();
        redutores[i] = q.fieldByName(QStringLiteral("REDUTOR_%1").arg(i + 1)).asDouble();
    }
    return ParametrosProdutos::dos(q.fieldByName("RT").asString(), q.fieldByName("CL").asString(),
                                   q.fieldByName("IND_SER").asString(), q.fieldByName("IPI").asDouble(),
                                   q.fieldByName("OSI").asString(), q.fieldByName("CONTROLE").asString(), limites,
                                   redutores);
}

double comissaoDasLinhas(kit::db::Transaction& tr, int usuario, double percentualArquiteto, const QString& tipoVenda)
{
    const bool aPrazo = tipoVenda == kVendaAPrazo;
    // The save takes the architect's share off the products' commission.
    const double fator = percentualArquiteto > 0 ? 1 - percentualArquiteto / 100 : 1;
    Registros reg(tr);
    Query q(tr.database(), &tr);
    q.setSql("update X_MOVITEMP set COMISSAO_VISTA = :V, COMISSAO_PRAZO = :P where COD1 = :K and USUARIO = :U");
    q.setParam("U", usuario);
    double soma = 0;
    for (const ItemTrabalho& it : itensDoUsuario(tr, usuario)) {
        const std::optional<ProdutoDaLinha> p = reg.produto(it.codProduto);
        const double comissao = p ? it.totalVista * p->comissao / 100 * fator : 0;
        soma += comissao;
        q.setParam("V", aPrazo ? 0.0 : comissao);
        q.setParam("P", aPrazo ? comissao : 0.0);
        q.setParam("K", it.cod1);
        q.execSql();
    }
    return kit::text::roundTo(soma, 2);
}

ResultadoGravacaoProdutos gravaDocumentoDeProdutos(kit::db::Transaction& tr, const Documento& d, const Contexto& c,
                                                  const ExtrasGravacao& x)
{
    const Cabecalho& h = d.cabecalho;
    const Modo modo = d.estado.modo;
    if (modo != Modo::Novo && modo != Modo::Alteracao && modo != Modo::Pagamento) data::recusa(kNadaAGravar);
    auto avanca = [&] {
        if (x.avanca) x.avanca();
    };
    ResultadoGravacaoProdutos res;
    res.codigo = h.codigo;

    // The figures, recomputed from the work rows and written back into them.
    std::vector<ItemTrabalho> itens = itensDoUsuario(tr, c.usuario);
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
    const bool atualizada = d.estado.copiaAtualizada == QLatin1String("1");
    if (atualizada)
        for (LinhaProduto& l : e.linhas) {
            reprecaCopia(l, e.parametros);
            avanca();
        }
    res.totais = recalculaProdutos(e);
    for (size_t i = 0; i < itens.size(); ++i) {
        ItemTrabalho& it = itens[i];
        const LinhaProduto& l = e.linhas[i];
        const LinhaProdutoRecalculada& r = res.totais.linhas[i];
        it.precoUnit = l.precoUnit;
        it.prCusto = l.prCusto;
        it.prIcmsD = l.prIcmsD;
        it.descricao = l.descricao;
        it.totalVista = r.totalVista;
        it.qtdeM2 = r.qtdeM2;
        for (int passo = 0; passo < 4; ++passo) avanca();   // item totals, document totals, commission
    }
    // The work rows take what was recomputed and the keys of the items they
    // became, so that they stay the saved document's.
    auto regravaTrabalho = [&](const std::vector<int>& chaves) {
        Query q(tr.database(), &tr);
        q.setSql("update X_MOVITEMP set PRECO_UNIT = :P, PR_CUSTO = :PC, PR_ICMS_D = :PI, DESCRICAO = :D, "
                 "TOTAL_VISTA = :T, QTDE_M2 = :M, I_VENDAS = :I where COD1 = :K and USUARIO = :U");
        q.setParam("U", c.usuario);
        for (size_t i = 0; i < itens.size(); ++i) {
            const ItemTrabalho& it = itens[i];
            q.setParam("P", it.precoUnit);
            q.setParam("PC", it.prCusto);
            q.setParam("PI", it.prIcmsD);
            q.setParam("D", texto(it.descricao, 60));
            q.setParam("T", it.totalVista);
            q.setParam("M", it.qtdeM2);
            q.setParam("I", chaves.empty() ? QVariant(it.iVendas) : QVariant(chaves[i]));
            q.setParam("K", it.cod1);
            q.execSql();
            avanca();
        }
    };

    bool ok = false;
    const int cliente = h.codcli.trimmed().toInt(&ok);
    const QStringList cpf =
        ok ? data::primeiraColuna(tr, "select CLI_CPF from CLIENTES where CLI_NUMERO = :N", {{"N", cliente}})
           : QStringList();
    if (!ok || cpf.isEmpty()) data::recusa(kClienteNaoLocalizado);
    if (h.baixado && h.tipoVenda == kVendaAPrazo && cpf.first().trimmed() == QLatin1String("000.000.000-00"))
        throw CadastroIncompleto();
    if (itens.empty()) data::recusa(kNadaAGravar);

    if (modo == Modo::Pagamento) {
        regravaTrabalho({});
        pagamentoRefeito(tr, d, c, res.totais);
        res.versao = versaoDoDocumento(tr, h.codigo);
        return res;
    }

    const bool alteracao = modo == Modo::Alteracao;
    QVariantMap cabecalho = colunasDoCabecalho(d, c, res.totais, x);
    QHash<int, ItemGuardado> guardados;
    if (alteracao) {
        // The header first: from here on no other workstation changes the
        // document until this transaction ends.
        alteraCabecalho(tr, h.codigo, cabecalho);
        Query q(tr.database(), &tr);
        q.setSql("select I_VENDAS, OC from MOVIMENTO1 where N_VENDAS = :C");
        q.setParam("C", h.codigo);
        for (q.open(); !q.eof(); q.next())
            guardados.insert(q.field(0).asInt(), {q.field(1).isNull() ? QVariant() : q.field(1).value()});
        q.close();
        executa(tr, "delete from MOVIMENTO_C1 where N_VENDAS = :C", {{"C", h.codigo}});
    } else {
        res.codigo = static_cast<int>(
            escalar(tr, "select cast(gen_id(GEN_MOVIMENTO_ID, 1) as integer) from RDB$DATABASE", {}));
        res.familia = familiaDoNovo(tr, d.estado, res.codigo);
        cabecalho.insert("CODIGO", res.codigo);
        cabecalho.insert("N_ORIGEM", res.familia.origem);
        cabecalho.insert("S_ORIGEM", res.familia.sequencia);
        cabecalho.insert("ORC_ORIGEM", texto(res.familia.texto, 20));
        data::insere(tr, "MOVIMENTO_C", cabecalho);
    }

    // The items, one per work row in the grid's order. A row loaded from
    // this document keeps its key, so what refers to the item (a delivery
    // order's rows) still finds it, and with it what was measured and marked.
    {
        Query q(tr.database(), &tr);
        q.setSql(data::textoInsercao("MOVIMENTO_C1", colunasDoItem()));
        const double comissao = res.totais.comissao;
        // Each stored key goes to the first row that carries it (a row
        // copied from another carries its key too); the others take new
        // keys, all drawn at once.
        QSet<int> usadas;
        std::vector<bool> mantidos;
        for (const ItemTrabalho& it : itens) {
            const bool m = guardados.contains(it.iVendas) && !usadas.contains(it.iVendas);
            if (m) usadas.insert(it.iVendas);
            mantidos.push_back(m);
        }
        const qint64 novas = static_cast<qint64>(std::count(mantidos.begin(), mantidos.end(), false));
        qint64 proxima =
            novas == 0 ? 0
                       : escalar(tr,
                                 QStringLiteral("select cast(gen_id(GEN_MOVIMENTO1_ID, %1) as integer) from RDB$DATABASE")
                                     .arg(novas),
                                 {}) -
                             novas;
        std::vector<int> chaves;
        for (size_t i = 0; i < itens.size(); ++i) chaves.push_back(mantidos[i] ? itens[i].iVendas : static_cast<int>(++proxima));
        regravaTrabalho(chaves);
        for (size_t i = 0; i < itens.size(); ++i) {
            const ItemTrabalho& it = itens[i];
            const bool mantido = mantidos[i];
            const auto guardado = guardados.constFind(it.iVendas);
            const int chave = chaves[i];
            auto quatro = [](double v) { return kit::text::roundTo(v, 4); };
            auto ou = [&](double v) { return mantido ? QVariant(v) : QVariant(); };
            const QVariantMap v{
                {"I_VENDAS", chave},
                {"N_VENDAS", res.codigo},
                {"TIPO", h.baixado ? kTipoPedido : kTipoOrcamento},
                {"DATA", data::dataOuNula(h.data)},
                {"VENDEDOR", texto(h.vendedor, 30)},
                {"CODCLI", texto(h.codcli.trimmed(), 10)},
                {"N_FABRICANTE", texto(it.nFabricante, 30)},
                {"COD_PRODUTO", texto(it.codProduto, 10)},
                {"DESCRICAO", texto(it.descricao, 60)},
                {"DESCRICAO1", texto(it.descricao1, 60)},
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
                {"OC", mantido ? guardado->oc : QVariant()},
                {"QTDE_E", ou(it.qtdeE)},
                {"QTDE_M2_E", ou(it.qtdeM2E)},
                {"COMPRIMENTO_E", ou(it.comprimentoE)},
                {"LARGURA_E", ou(it.larguraE)},
                {"ID", QVariant()}};
            for (auto i = v.cbegin(); i != v.cend(); ++i) q.setParam(i.key(), i.value());
            q.execSql();
            avanca();
        }
    }

    // An order now that was none before (an altered document was a quote):
    // what it is owed and what its seller and architect earn on it.
    if (h.baixado)
        gravaRecebiveis(tr, dadosDoPedido(tr, res.codigo, lePlano(tr, c.usuario), d.totais.entrada, c.hoje,
                                          h.arquiteto));

    // The header's stamp before the last write: this transaction's own
    // writes do not move it.
    res.versao = versaoDoDocumento(tr, res.codigo);
    // The contract number last, drawn on the server: two workstations never
    // share one, and the one counter row every conversion needs is held only
    // from here to the commit, not through the whole save.
    if (alteracao && h.baixado && d.estado.somenteEndereco != QLatin1String("1")) {
        res.contrato = contratoNovo(tr);
        executa(tr, "update MOVIMENTO set CONTRATO = :N where CODIGO = :C", {{"N", res.contrato}, {"C", res.codigo}});
    }
    return res;
}

}  // namespace sales

/*
 * Keeps the work list a document is typed into: each user's rows in X_MOVITEMP, read, inserted,
 * rewritten, deleted and marked here inside the caller's transaction. LeitorDeItem turns a row
 * into an ItemTrabalho and valoresDoItem turns one back into column values, so a new work column
 * has to be added on both sides. The slab entry, lancaChapa, runs from the typed number through
 * the duplicate, stock, status and price checks to gravaItem, and writes nothing until all of them
 * have passed. The slab's own CHAPA row is read and not changed.
 */
#include "sales/Itens.h"

#include "data/Comandos.h"
#include "kit/text/Text.h"
#include "sales/Colunas.h"
#include "sales/LeituraDeColunas.h"

#include <limits>

using data::escalar;
using data::executa;
using kit::db::Query;

namespace sales {

namespace {

// Empty text is stored as null, so a column never holds an empty string written through this
// helper.
QVariant textoOuNulo(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
// A valid date is bound as midnight of that day; an invalid one becomes null.
QVariant dataOuNula(const QDate& d) { return d.isValid() ? QVariant(d.startOfDay()) : QVariant(); }

// The work row's columns, each found once for the whole list.
class LeitorDeItem {
public:
    // Needs an open query, and must not outlive it: the field references belong to the query. le()
    // then takes its values from whichever row the query stands on, so one reader serves the whole
    // loop.
    explicit LeitorDeItem(Query& q)
        : colunas_(q,
                   {{"TIPO", &I::tipo}, {"VENDEDOR", &I::vendedor}, {"CODCLI", &I::codcli},
                    {"N_FABRICANTE", &I::nFabricante}, {"COD_PRODUTO", &I::codProduto}, {"DESCRICAO", &I::descricao},
                    {"DESCRICAO1", &I::descricao1}, {"MARCA", &I::marca}, {"UM", &I::um}, {"UN", &I::un},
                    {"AMBIENTE", &I::ambiente}, {"GRUPO", &I::grupo}, {"TIPO_ITEM", &I::tipoItem}, {"LINHA", &I::linha},
                    {"JUNTA", &I::junta}},
                   {{"QTDE", &I::qtde}, {"QTDE_M2", &I::qtdeM2}, {"ICMS", &I::icms}, {"TOTAL_ICMS", &I::totalIcms},
                    {"PRECO_UNIT", &I::precoUnit}, {"PRECO_VISTA", &I::precoVista}, {"PRECO_PRAZO", &I::precoPrazo},
                    {"DESCONTO", &I::desconto}, {"TOTAL_VISTA", &I::totalVista}, {"TOTAL_PRAZO", &I::totalPrazo},
                    {"GL", &I::gl}, {"COMISSAO_VISTA", &I::comissaoVista}, {"COMISSAO_PRAZO", &I::comissaoPrazo},
                    {"COMPRIMENTO", &I::comprimento}, {"LARGURA", &I::largura}, {"MAODEOBRA", &I::maodeobra},
                    {"PR_FRETE", &I::prFrete}, {"PR_ICMS_D", &I::prIcmsD}, {"PR_CUSTO_PRODUCAO", &I::prCustoProducao},
                    {"PR_CUSTO_FIXO", &I::prCustoFixo}, {"PR_CUSTO_INSUMOS", &I::prCustoInsumos},
                    {"PR_GANHO_LIQ", &I::prGanhoLiq}, {"PR_CUSTO", &I::prCusto}, {"QTDE_E", &I::qtdeE},
                    {"QTDE_M2_E", &I::qtdeM2E}, {"COMPRIMENTO_E", &I::comprimentoE}, {"LARGURA_E", &I::larguraE}},
                   {{"COD1", &I::cod1}, {"USUARIO", &I::usuario}, {"I_VENDAS", &I::iVendas}, {"ITEM_SERV", &I::itemServ},
                    {"PEDIDO", &I::pedido}}),
          data_(q.fieldByName("DATA")),
          custo_(q.fieldByName("PR_CUSTO")),
          excluir_(q.fieldByName("EXCLUIR"))
    {
    }

    ItemTrabalho le() const
    {
        ItemTrabalho it;
        colunas_.le(it);
        it.data = data_.asDate();
        // PR_CUSTO doubles as the sign that the item has a product: null means none, while a cost
        // of 0 still counts as one.
        it.temProduto = !custo_.isNull();
        it.excluir = mesmoCodigo(excluir_.asString(), QLatin1String("X"));
        return it;
    }

private:
    using I = ItemTrabalho;
    LeitorDeColunas<ItemTrabalho> colunas_;
    kit::db::Field &data_, &custo_, &excluir_;
};

}  // namespace

QString sqlItensDoUsuario()
{
    // COD1 comes last to settle ties, so rows of the same room and joint keep the order of their
    // generated keys.
    return QStringLiteral("Select * from X_Movitemp Where Usuario = :USUARIO\nOrder By Ambiente,junta,cod1");
}

std::vector<ItemTrabalho> itensDoUsuario(kit::db::Transaction& tr, int usuario)
{
    Query q(tr.database(), &tr);
    q.setSql(sqlItensDoUsuario());
    q.setParam("USUARIO", usuario);
    q.open();
    return itensDaConsulta(q);
}

// The query must already be open. The loop starts with first(), so its position on entry does not
// matter, and it is left at the end.
std::vector<ItemTrabalho> itensDaConsulta(Query& q)
{
    std::vector<ItemTrabalho> itens;
    // Every row is read anyway: counted first, the list is laid out once
    // instead of moved at each doubling (an item is some forty fields).
    itens.reserve(static_cast<size_t>(q.recordCount()));
    const LeitorDeItem leitor(q);
    for (q.first(); !q.eof(); q.next()) itens.push_back(leitor.le());
    return itens;
}

namespace {

// The work row's values by column, COD1 aside: the item's own columns, and
// those only the work list keeps.
QVariantMap valoresDoItem(const ItemTrabalho& it)
{
    // Starts from the item's own columns; where a name occurs in both maps, the value inserted
    // next replaces the first. Texts are cut to the lengths given, so a 60-character seller keeps
    // 50. ITEM_SERV stays null when there is no product and the value is 0, but a product with 0
    // stores 0. PEDIDO 0 is stored as null.
    QVariantMap v = colunasDoItem(it);
    v.insert({{"USUARIO", it.usuario},
              {"I_VENDAS", it.iVendas},
              {"TIPO", textoOuNulo(it.tipo)},
              {"DATA", dataOuNula(it.data)},
              {"VENDEDOR", textoOuNulo(it.vendedor.left(50))},
              {"CODCLI", textoOuNulo(it.codcli.left(10))},
              {"COMISSAO_VISTA", it.comissaoVista},
              {"COMISSAO_PRAZO", it.comissaoPrazo},
              {"TIPO_ITEM", textoOuNulo(it.tipoItem.left(1))},
              {"LINHA", textoOuNulo(it.linha.left(1))},
              {"QTDE_E", it.qtdeE},
              {"QTDE_M2_E", it.qtdeM2E},
              {"COMPRIMENTO_E", it.comprimentoE},
              {"LARGURA_E", it.larguraE},
              {"ITEM_SERV", it.temProduto || it.itemServ != 0 ? QVariant(it.itemServ) : QVariant()},
              {"PEDIDO", it.pedido != 0 ? QVariant(it.pedido) : QVariant()},
              {"EXCLUIR", it.excluir ? QVariant(QStringLiteral("X")) : QVariant()}});
    return v;
}

}  // namespace

// Inserts the row and returns its new COD1; the cod1 held in `it` is ignored and not updated, so
// the caller assigns the result.
int gravaItem(kit::db::Transaction& tr, const ItemTrabalho& it)
{
    // The key taken by the insert itself: one statement, in the caller's
    // transaction, instead of a transaction of its own for the generator.
    const QVariantMap v = valoresDoItem(it);
    // The map's keys serve as both column and parameter names. Keys QTDE and UM give "(COD1, QTDE,
    // UM) values (gen_id(...), :QTDE, :UM)", which keeps columns and values paired whatever the
    // map holds.
    const QStringList colunas = v.keys();
    return static_cast<int>(escalar(tr,
                                    "insert into X_MOVITEMP (COD1, " + colunas.join(", ") +
                                        ") values (gen_id(GEN_X_MOVITEMP_ID, 1), :" + colunas.join(", :") +
                                        ") returning COD1",
                                    v));
}

// Rewrites row `cod1` with every value of `it`. The condition on USUARIO uses it.usuario, so a row
// of another user is left alone and the result is false, as it is for a key that no longer exists.
bool regravaItem(kit::db::Transaction& tr, int cod1, const ItemTrabalho& it)
{
    QVariantMap v = valoresDoItem(it);
    QStringList atribuicoes;
    for (const QString& c : v.keys()) atribuicoes << c + " = :" + c;
    // Added after the assignments are built; any earlier and the loop would also produce "COD1_ =
    // :COD1_", a column the statement must not set.
    v.insert("COD1_", cod1);
    return executa(tr,
                   "update X_MOVITEMP set " + atribuicoes.join(", ") + " where COD1 = :COD1_ and USUARIO = :USUARIO",
                   v) > 0;
}

// False means no row matched: the key is gone or belongs to another user.
bool excluiItem(kit::db::Transaction& tr, int usuario, int cod1)
{
    return executa(tr, "delete from X_MOVITEMP where COD1 = :C and USUARIO = :U", {{"C", cod1}, {"U", usuario}}) > 0;
}

// The item carries its product code as text while PRODUTOS.CODIGO is searched as an integer. " 12
// " finds product 12; "12A" or an empty code returns none without a query.
std::optional<Produto> produtoDoCodigo(kit::db::Transaction& tr, const QString& codigo)
{
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    Query q(tr.database(), &tr);
    q.setSql("select * from PRODUTOS where CODIGO = :C");
    q.setParam("C", c);
    q.open();
    if (q.eof()) return std::nullopt;
    Produto p;
    using P = Produto;
    leColunas(q, p, {{"CODIGO", &P::codigo}, {"MARCA", &P::marca}, {"GRUPO", &P::grupo}, {"LINHA", &P::linha}},
              {{"GANHO_LIQ", &P::ganhoLiq}, {"FRETE", &P::frete}, {"PERDA", &P::perda},
               {"CUSTO_PRODUCAO", &P::custoProducao}, {"CUSTO_FIXO", &P::custoFixo},
               {"CUSTO_INSUMOS", &P::custoInsumos}, {"CUSTO", &P::custo}, {"COMISSAO1", &P::comissao}});
    return p;
}

// Empties the user's whole working state, the instalment plan along with the items, so that no
// plan stays behind for a list that is gone.
void limpaItens(kit::db::Transaction& tr, int usuario)
{
    executa(tr, "delete from X_MOVITEMP where USUARIO = :U", {{"U", usuario}});
    executa(tr, "delete from X_PARCETEMP where USUARIO = :U", {{"U", usuario}});
}

// Flips the exclusion mark in a single update, then reads the row back to return the state now
// stored. A null or empty mark becomes "X" and any other value becomes null. False therefore means
// either unmarked or no such row for this user.
bool alternaExclusao(kit::db::Transaction& tr, int usuario, int cod1)
{
    executa(tr,
            "update X_MOVITEMP set EXCLUIR = case when EXCLUIR is null or EXCLUIR = '' then 'X' else null end "
            "where COD1 = :C and USUARIO = :U",
            {{"C", cod1}, {"U", usuario}});
    return escalar(tr, "select count(*) from X_MOVITEMP where COD1 = :C and USUARIO = :U and EXCLUIR = 'X'",
                   {{"C", cod1}, {"U", usuario}}) > 0;
}

// ---------------------------------------------------------------------------

std::optional<QString> numeroParaBusca(const QString& texto, bool completar)
{
    // Without completion the text is searched exactly as given, letters included, and no number
    // check applies.
    if (!completar) return texto;
    bool ok = false;
    const qint64 v = texto.trimmed().toLongLong(&ok);
    // A whole number the way the field reads one: 32 bits, sign allowed.
    if (!ok || v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return std::nullopt;
    // "123" becomes "000000123". Zero, negative numbers and ten-digit numbers within 32 bits, such
    // as 1234567890, fall through and return the text untouched, while 3000000000 has already been
    // refused above.
    if (v >= 1 && v <= 999999999) return kit::text::padLeft(QString::number(v), 9, QLatin1Char('0'));
    return texto;
}

QString mensagemNumeroInvalido(const QString& texto)
{
    return QStringLiteral("'%1' não é um número inteiro válido.").arg(texto);
}

// Each query is handed over unopened, with its rows in date order, for data::ultimaCotacao to take
// the rate from.
Cotacoes cotacoesAtuais(kit::db::Transaction& tr)
{
    Cotacoes c;
    Query dolar(tr.database(), &tr);
    dolar.setSql("Select * from DOLAR Order By Data");
    c.dolar = data::ultimaCotacao(dolar);
    Query euro(tr.database(), &tr);
    euro.setSql("Select * from EURO Order By Data");
    c.euro = data::ultimaCotacao(euro);
    return c;
}

namespace {

// The document holding slab `numero`: an item row with that slab number,
// preferring one of the kind its status names.
QString documentoDaChapa(kit::db::Transaction& tr, const QString& numero, const QString& status)
{
    Query mov(tr.database(), &tr);
    // The case expression puts rows whose TIPO equals the slab's status first, and the lowest
    // I_VENDAS decides among equals. With no row at all the result is empty, and the refusal built
    // from it ends without a document number.
    mov.setSql(
        "select first 1 N_VENDAS from MOVIMENTO_C1 where N_FABRICANTE = :N "
        "order by case when TIPO = :T then 0 else 1 end, I_VENDAS");
    mov.setParam("N", numero);
    mov.setParam("T", status);
    mov.open();
    return mov.eof() ? QString() : mov.fieldByName("N_VENDAS").asString();
}

// The work row of a free slab as the entry writes it (its number aside):
// `chapa` the slab's row, `produto` its product's row when it has one.
ItemTrabalho itemDaChapa(const EntradaChapa& e, Query& chapa, Query* produto, const Preco& preco)
{
    ItemTrabalho it;
    const double area = chapa.fieldByName("QTDE_M2").asDouble();
    it.usuario = e.usuario;
    it.iVendas = e.contadorItens;
    it.data = e.data;
    // A slab without a product gets code "0" and temProduto false, and the cost fields below keep
    // their defaults.
    it.codProduto = produto ? produto->fieldByName("CODIGO").asString() : QStringLiteral("0");
    it.temProduto = produto != nullptr;
    if (produto) {
        it.prFrete = produto->fieldByName("FRETE").asDouble();
        it.prIcmsD = produto->fieldByName("PERDA").asDouble();
        it.prCustoProducao = produto->fieldByName("CUSTO_PRODUCAO").asDouble();
        it.prCustoFixo = produto->fieldByName("CUSTO_FIXO").asDouble();
        it.prCustoInsumos = produto->fieldByName("CUSTO_INSUMOS").asDouble();
        it.prGanhoLiq = produto->fieldByName("GANHO_LIQ").asDouble();
        // The cost comes from the slab, not from the product that supplies the other percentages
        // and costs. It is taken only when there is a product, in step with temProduto.
        it.prCusto = chapa.fieldByName("VL_CUSTO").asDouble();
        it.itemServ = chapa.fieldByName("NLOTE").asInt();
    }
    it.un = it.um = QStringLiteral("M2");
    it.linha = QStringLiteral("1");
    it.descricao = chapa.fieldByName("DESCRICAO").asString();
    it.ambiente = e.ambiente.left(kTamanhoAmbiente);
    // A slab is one piece, with its stored area as QTDE_M2; its ALTURA goes into largura below.
    it.qtde = 1;
    it.qtdeM2 = area;
    it.comprimento = chapa.fieldByName("COMP").asDouble();
    it.largura = chapa.fieldByName("ALTURA").asDouble();
    it.precoUnit = preco.unitario;
    it.totalVista = preco.total;
    // The two discounts land in differently named fields: the document's in desconto and the
    // item's in totalPrazo.
    it.desconto = e.descontoDocumento;
    it.totalPrazo = e.descontoItem;
    it.precoVista = precoAVista(preco.total, e.reservaTecnica);
    return it;
}

}  // namespace

// Enters one slab into the user's list. The outcome is in r.tipo: an invalid number, a refusal
// with its message, a slab passed over in silence, or an accepted item already stored with its
// key.
ResultadoEntrada lancaChapa(kit::db::Transaction& tr, const EntradaChapa& e)
{
    ResultadoEntrada r;
    // Characters 35 and 39 of the settings string; when it is too short they become a null
    // character, which matches neither "V" nor "Z".
    const QChar c35 = e.controle.size() >= 35 ? e.controle.at(34) : QChar();
    const QChar c39 = e.controle.size() >= 39 ? e.controle.at(38) : QChar();
    // The default differs by origin: a typed number is completed unless character 35 is "Z", any
    // other origin only when it is "V". With that character blank, a typed "123" searches
    // "000000123", while the stock list's "123" stays as it is.
    const bool completar = e.origem == Origem::Digitada ? c35 != QLatin1Char('Z') : c35 == QLatin1Char('V');
    const auto numero = numeroParaBusca(e.texto, completar);
    if (!numero) {
        r.tipo = ResultadoEntrada::Tipo::NumeroInvalido;
        r.mensagem = mensagemNumeroInvalido(e.texto);
        return r;
    }
    // Set before the checks so that a refusal also carries the number that was searched.
    r.numero = *numero;
    auto recusa = [&](const QString& m) {
        r.tipo = ResultadoEntrada::Tipo::Recusada;
        r.mensagem = m;
        return r;
    };

    // Looks at this user's list alone; the same slab in another user's work rows does not stop the
    // entry.
    if (escalar(tr, "select count(*) from X_MOVITEMP where USUARIO = :U and N_FABRICANTE = :N",
                {{"U", e.usuario}, {"N", r.numero}}) > 0)
        return recusa(kJaNaLista);

    Query chapa(tr.database(), &tr);
    chapa.setSql(
        "select STATUS, DESCRICAO, COMP, ALTURA, QTDE_M2, VL_VENDA, MOEDA, VL_CUSTO, CODPRO, NLOTE from CHAPA "
        "where NUMERO = :N");
    chapa.setParam("N", r.numero);
    chapa.open();
    if (chapa.eof()) return recusa(kChapaInexistente);

    // The state as the statements that reserve and sell the slab compare it.
    const QString status = chapa.fieldByName("STATUS").asString();
    const bool noOrcamento = mesmoCodigo(status, QLatin1String("1"));
    // Status "1" or "2" names the document that holds the slab. Only "0" goes on; any other status
    // ends as Ignorada, without a message.
    if (noOrcamento || mesmoCodigo(status, QLatin1String("2")))
        return recusa((noOrcamento ? kNoOrcamento : kNoPedido) + documentoDaChapa(tr, r.numero, status));
    if (!mesmoCodigo(status, QLatin1String("0"))) {
        r.tipo = ResultadoEntrada::Tipo::Ignorada;
        return r;
    }

    const double area = chapa.fieldByName("QTDE_M2").asDouble();
    Query produto(tr.database(), &tr);
    produto.setSql(
        "select CODIGO, FRETE, PERDA, CUSTO_PRODUCAO, CUSTO_FIXO, CUSTO_INSUMOS, GANHO_LIQ, VL_VENDA from PRODUTOS "
        "where CODIGO = :C");
    produto.setParam("C", chapa.fieldByName("CODPRO").asInteger());
    produto.open();
    // The product query runs whatever CODPRO holds, so the null test is needed besides eof: a row
    // found for a null code must not count as the slab's product.
    const bool temProduto = !chapa.fieldByName("CODPRO").isNull() && !produto.eof();

    std::optional<Preco> preco;
    // Handed over by the stock list with both switches on: the product's
    // price, in reais. A slab without a product falls back to its own
    // price, never to the slab entered before it.
    if (e.origem == Origem::ListaDeEstoque && c35 == QLatin1Char('V') && c39 == QLatin1Char('V') && temProduto) {
        const double v = produto.fieldByName("VL_VENDA").asDouble();
        // The unit price is per square metre: 200 over an area of 2.5 gives a total of 500.
        preco = Preco{v, v * area};
    }
    if (!preco)
        preco = precoDaChapa(chapa.fieldByName("MOEDA").asString(), chapa.fieldByName("VL_VENDA").asDouble(), area,
                             e.cotacoes);
    // No price means the currency was not recognised, and the entry stops before any row is
    // written.
    if (!preco) return recusa(kMoedaDesconhecida);

    r.item = itemDaChapa(e, chapa, temProduto ? &produto : nullptr, *preco);
    // itemDaChapa leaves the number out, so it has to be filled in before gravaItem stores the
    // row; the duplicate check of the next entry searches this column.
    r.item.nFabricante = r.numero;
    ItemTrabalho& it = r.item;
    it.cod1 = gravaItem(tr, it);
    r.tipo = ResultadoEntrada::Tipo::Aceita;
    return r;
}

}  // namespace sales

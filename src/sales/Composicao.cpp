/*
 * Composes a user's work rows into the rows that printing reads: print lines in X_MOVITEMP2,
 * summary lines in X_MOVITEMP1, and rooms or item classes in X_AMBIENTE. Each compoe routine reads
 * the items, deletes the user's earlier rows and inserts the new ones, all through the transaction
 * it is given. The grouping itself is done in memory by linhasDeImpressao and linhasDeResumo.
 * compoeSalas and compoeResumo both replace the user's rows in X_AMBIENTE, so leSalas returns what
 * the later of the two left there.
 */
#include "sales/Composicao.h"

#include "data/Comandos.h"
#include "sales/Itens.h"

#include <algorithm>
#include <map>

using data::executa;
using kit::db::Query;

namespace sales {

namespace {

constexpr int kTamanhoDescricao = 60;

// Items of LINHA "1" and "2" open a print line of their own; an item of another class joins the
// line before it.
bool comecaLinha(const QString& linha) { return linha == QLatin1String("1") || linha == QLatin1String("2"); }

// The columns every item of a line writes over the last.
void cabecalhoDoItem(LinhaComposta& l, const ItemComposto& ic)
{
    // Runs for each item of a line, so the last one wins: a print line opened by product 12 and
    // joined by service 90 ends with product code 90.
    const ItemTrabalho& it = ic.item;
    l.tipo = it.tipo;
    l.data = it.data;
    l.vendedor = it.vendedor;
    l.codcli = it.codcli;
    l.condPgto = ic.condPgto;
    l.nVendas = ic.nVendas;
    l.nFabricante = it.nFabricante;
    l.codProduto = it.codProduto;
}

QVariant texto(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
QVariant data(const QDate& d) { return d.isValid() ? QVariant(d.startOfDay()) : QVariant(); }

// A table name cannot be a bound value, so it enters the statement text from these constants. The
// generator chosen below must belong to the same table.
const char* nomeTabela(Tabela t) { return t == Tabela::Impressao ? "X_MOVITEMP2" : "X_MOVITEMP1"; }
const char* geradorTabela(Tabela t) { return t == Tabela::Impressao ? "GEN_X_MOVITEMP2_ID" : "GEN_X_MOVITEMP1_ID"; }

// The columns of a print or summary line and the member that holds each:
// the save writes them (a text cut to its column's size; -1: not cut) and
// the reading takes them back.
using L = LinhaComposta;
struct ColunaTexto {
    const char* nome;
    QString L::*campo;
    int tamanho;
};
struct ColunaNumero {
    const char* nome;
    double L::*campo;
};
// Both tables are written and read through this list, so a name added here must be a column of
// each of them.
const ColunaTexto kTextos[] = {
    {"TIPO", &L::tipo, -1}, {"VENDEDOR", &L::vendedor, 50}, {"CODCLI", &L::codcli, 10},
    {"COND_PGTO", &L::condPgto, 1}, {"N_FABRICANTE", &L::nFabricante, 30}, {"COD_PRODUTO", &L::codProduto, 10},
    {"DESCRICAO", &L::descricao, kTamanhoDescricao}, {"DESCRICAO1", &L::descricao1, 120}, {"MARCA", &L::marca, 30},
    {"UM", &L::um, 5}, {"UN", &L::un, 5}, {"AMBIENTE", &L::ambiente, 50}, {"GRUPO", &L::grupo, 40},
    {"LINHA", &L::linha, 1}};
const ColunaNumero kNumeros[] = {
    {"QTDE", &L::qtde}, {"QTDE_M2", &L::qtdeM2}, {"ICMS", &L::icms}, {"TOTAL_ICMS", &L::totalIcms},
    {"PRECO_UNIT", &L::precoUnit}, {"PRECO_VISTA", &L::precoVista}, {"PRECO_PRAZO", &L::precoPrazo},
    {"DESCONTO", &L::desconto}, {"TOTAL_VISTA", &L::totalVista}, {"GL", &L::gl}, {"COMPRIMENTO", &L::comprimento},
    {"LARGURA", &L::largura}, {"MAODEOBRA", &L::maodeobra}, {"PR_FRETE", &L::prFrete}, {"PR_ICMS_D", &L::prIcmsD},
    {"PR_CUSTO_PRODUCAO", &L::prCustoProducao}, {"PR_CUSTO_FIXO", &L::prCustoFixo},
    {"PR_CUSTO_INSUMOS", &L::prCustoInsumos}, {"PR_GANHO_LIQ", &L::prGanhoLiq}, {"PR_CUSTO", &L::prCusto},
    {"QTDE_E", &L::qtdeE}, {"QTDE_M2_E", &L::qtdeM2E}};
// Written on the print lines only (null on the summary's); read from both.
const ColunaNumero kMedidasDeImpressao[] = {{"COMPRIMENTO_E", &L::comprimentoE}, {"LARGURA_E", &L::larguraE}};

// What a summary line takes of its items: the last item's texts and
// values, and the sums of the quantities, measures and totals.
using I = ItemTrabalho;
const std::pair<QString L::*, QString I::*> kTextosDoResumo[] = {
    {&L::descricao1, &I::descricao1}, {&L::marca, &I::marca}, {&L::um, &I::um},
    {&L::ambiente, &I::ambiente},     {&L::grupo, &I::grupo}, {&L::linha, &I::linha}};
const std::pair<double L::*, double I::*> kValoresDoResumo[] = {
    {&L::icms, &I::icms}, {&L::totalIcms, &I::totalIcms}, {&L::precoUnit, &I::precoUnit},
    {&L::precoVista, &I::precoVista}, {&L::precoPrazo, &I::precoPrazo}, {&L::desconto, &I::desconto},
    {&L::maodeobra, &I::maodeobra}, {&L::prFrete, &I::prFrete}, {&L::prIcmsD, &I::prIcmsD},
    {&L::prCustoProducao, &I::prCustoProducao}, {&L::prCustoFixo, &I::prCustoFixo},
    {&L::prCustoInsumos, &I::prCustoInsumos}, {&L::prGanhoLiq, &I::prGanhoLiq}, {&L::prCusto, &I::prCusto}};
// Lengths and widths are added up too: two pieces 2.00 and 1.50 long give a summary line with
// 3.50.
const std::pair<double L::*, double I::*> kSomasDoResumo[] = {
    {&L::qtde, &I::qtde}, {&L::qtdeM2, &I::qtdeM2}, {&L::qtdeE, &I::qtdeE}, {&L::qtdeM2E, &I::qtdeM2E},
    {&L::gl, &I::gl}, {&L::totalVista, &I::totalVista}, {&L::comprimento, &I::comprimento},
    {&L::largura, &I::largura}};

// Gives the same set of keys for every line of a table, with null where the value does not apply.
// gravaLinhasCompostas depends on this, as it takes the column list from the first line alone.
QVariantMap parametrosDaLinha(Tabela t, int usuario, const LinhaComposta& l)
{
    const bool impressao = t == Tabela::Impressao;
    QVariantMap p{{"USUARIO", usuario},
                  {"N_VENDAS", impressao ? QVariant(l.nVendas) : QVariant()},
                  {"DATA", data(l.data)},
                  {"HIST_MOD3", impressao ? texto(l.histMod3) : QVariant()}};
    // A size of -1 makes left return the whole text. The cut comes before the null test, and an
    // empty text is written as null.
    for (const ColunaTexto& c : kTextos) p.insert(c.nome, texto((l.*c.campo).left(c.tamanho)));
    for (const ColunaNumero& c : kNumeros) p.insert(c.nome, l.*c.campo);
    for (const ColunaNumero& c : kMedidasDeImpressao) p.insert(c.nome, impressao ? QVariant(l.*c.campo) : QVariant());
    return p;
}

}  // namespace

void gravaLinhasCompostas(kit::db::Transaction& tr, Tabela t, int usuario, const std::vector<LinhaComposta>& linhas)
{
    // Needed before front() is called below, which has no meaning on an empty list.
    if (linhas.empty()) return;
    // One statement, prepared once; the key from the table's generator.
    const QStringList colunas = parametrosDaLinha(t, usuario, linhas.front()).keys();
    QStringList valores;
    // Each column name doubles as its parameter name, so the two lists stay in step whatever order
    // the map keeps.
    for (const QString& c : colunas) valores << QLatin1Char(':') + c;
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("insert into %1 (COD1,%2) values (gen_id(%3, 1),%4)")
                 .arg(QLatin1String(nomeTabela(t)), colunas.join(QLatin1Char(',')),
                      QLatin1String(geradorTabela(t)), valores.join(QLatin1Char(','))));
    for (const LinhaComposta& l : linhas) {
        const QVariantMap p = parametrosDaLinha(t, usuario, l);
        // Every parameter is set again for each line, so no value of the line before carries over.
        for (auto it = p.begin(); it != p.end(); ++it) q.setParam(it.key(), it.value());
        q.execSql();
    }
}

void gravaLinhaComposta(kit::db::Transaction& tr, Tabela t, int usuario, const LinhaComposta& l)
{
    gravaLinhasCompostas(tr, t, usuario, {l});
}

// Accepts only text that is exactly the number's usual form, by converting it and comparing back:
// "12" gives 12, while "007", "+5" and " 12" give nothing, since they would come back as "7", "5"
// and "12".
std::optional<int> codigoDeProduto(const QString& codigo)
{
    bool ok = false;
    const int c = codigo.toInt(&ok);
    if (!ok || QString::number(c) != codigo) return std::nullopt;
    return c;
}

// The distinct rooms in the order the items first name them. Case counts, and the empty room is
// listed like any other.
QStringList salasDosItens(const std::vector<ItemTrabalho>& itens)
{
    QStringList salas;
    for (const ItemTrabalho& it : itens)
        if (!salas.contains(it.ambiente, Qt::CaseSensitive)) salas << it.ambiente;
    return salas;
}

// Walks the items in the order given, which decides what joins what. Items of LINHA "1", "3" and
// "2" with totals 500, 40 and 100 give two lines, of 540 and 100: the second item is added to the
// first one's line, and the third opens its own.
std::vector<LinhaComposta> linhasDeImpressao(const std::vector<ItemComposto>& itens)
{
    std::vector<LinhaComposta> linhas;
    for (const ItemComposto& ic : itens) {
        const ItemTrabalho& it = ic.item;
        // The very first item opens a line whatever its class, because there is none yet to join.
        const bool primeiro = comecaLinha(it.linha) || linhas.empty();
        if (primeiro) linhas.emplace_back();
        // Taken only after emplace_back, since growth of the vector would leave an earlier
        // reference dangling.
        LinhaComposta& l = linhas.back();
        cabecalhoDoItem(l, ic);
        if (primeiro) {
            l.qtde = it.qtde;
            l.qtdeM2 = it.qtdeM2;
            // The full text is kept here and grows with each joined item, while DESCRICAO holds
            // the first 60 characters of the opening item's text only.
            l.histMod3 = it.descricao + QLatin1Char(' ') + it.descricao1;
            l.descricao = l.histMod3.left(kTamanhoDescricao);
            l.um = it.um;
            l.un = it.un;
            l.comprimento = it.comprimento;
            l.largura = it.largura;
            l.linha = it.linha;
            l.ambiente = it.ambiente;
            l.totalVista = it.totalVista;
        } else {
            l.histMod3 += QStringLiteral(" - ") + it.descricao;
            l.totalVista += it.totalVista;
        }
        // Outside the branch on purpose of order: these measures and the brand are overwritten by
        // each item, so a line ends with those of the last item joined, unlike the quantity and
        // size above.
        l.qtdeE = it.qtdeE;
        l.qtdeM2E = it.qtdeM2E;
        l.comprimentoE = it.comprimentoE;
        l.larguraE = it.larguraE;
        l.marca = it.marca;
    }
    return linhas;
}

// Opens a line whenever the product code differs from the item before, so equal codes must stand
// together: 5, 5, 7 gives two lines, but 5, 7, 5 would give three. Within a line, quantities 2 and
// 3 add up to 5, while the unit price is that of the last item.
std::vector<LinhaComposta> linhasDeResumo(
    const std::vector<ItemComposto>& itens,
    const std::function<std::optional<QString>(const QString& codigo)>& descricaoProduto)
{
    std::vector<LinhaComposta> linhas;
    std::optional<QString> anterior;
    for (const ItemComposto& ic : itens) {
        const ItemTrabalho& it = ic.item;
        // Being optional, anterior has no value at first, so a first item with an empty code still
        // opens a line.
        if (!anterior || *anterior != it.codProduto) linhas.emplace_back();
        LinhaComposta& l = linhas.back();
        cabecalhoDoItem(l, ic);
        if (auto d = descricaoProduto(it.codProduto)) l.descricao = *d;
        for (const auto& [linha, item] : kTextosDoResumo) l.*linha = it.*item;
        for (const auto& [linha, item] : kValoresDoResumo) l.*linha = it.*item;
        for (const auto& [linha, item] : kSomasDoResumo) l.*linha += it.*item;
        anterior = it.codProduto;
    }
    return linhas;
}

// The classes found among the summary lines, in the fixed order "1" to "4" and each at most once.
// A line counts under the class of its last item, and a class outside these four is left out.
QStringList gruposDoResumo(const std::vector<LinhaComposta>& resumo)
{
    QStringList grupos;
    for (const char* g : {"1", "2", "3", "4"})
        if (std::any_of(resumo.begin(), resumo.end(),
                        [&](const LinhaComposta& l) { return l.linha == QLatin1String(g); }))
            grupos << QString::fromLatin1(g);
    return grupos;
}

// Chooses what is to be printed from the settings. The document is composed whenever pedido is
// "1", even if no form is named for it; the summary and the check list are decided independently
// of that.
PlanoImpressao planoDeImpressao(const ConfiguracaoImpressao& c)
{
    PlanoImpressao p;
    // The sixteenth character of controle decides; a shorter text counts as not set.
    const bool alternativo = c.controle.size() >= 16 && c.controle.at(15) == QLatin1Char('V');
    if (c.pedido == QLatin1String("1")) {
        p.compoeDocumento = true;
        // Quotes take models 1 to 5 and orders 1 to 6, so model 6 names a form only for an order.
        // With the alternative setting, a quote gets its own form whatever the model, and an order
        // gets none.
        if (!c.ehPedido) {
            if (alternativo)
                p.documento = QStringLiteral("TF_Impedido_im");
            else if (c.nDiasLim >= 1 && c.nDiasLim <= 5)
                p.documento = QStringLiteral("TF_Impedido_dd");
        } else if (!alternativo) {
            const bool modelo = c.nDiasLim >= 1 && c.nDiasLim <= 6;
            // An order on model 4 with romaneio "1" names no document form; with any other
            // romaneio value it does.
            const bool romaneioNoLugar = c.nDiasLim == 4 && c.romaneio == QLatin1String("1");
            if (modelo && !romaneioNoLugar) p.documento = QStringLiteral("TF_Impedido_dd");
        }
    }
    p.resumo = c.direitoResumo && c.resumo == QLatin1String("1");
    p.checkList = c.ehPedido && c.checkL == QLatin1String("1") && c.terceirizado > 0;
    return p;
}

// Reads the work rows twice and joins them by COD1: the first select fetches the two columns that
// go beside the item, the second the items, whose order is kept.
std::vector<ItemComposto> itensParaComposicao(kit::db::Transaction& tr, int usuario)
{
    std::map<int, std::pair<QString, int>> extras;
    Query q(tr.database(), &tr);
    q.setSql("select COD1, COND_PGTO, N_VENDAS from X_MOVITEMP where USUARIO = :USUARIO");
    q.setParam("USUARIO", usuario);
    q.open();
    for (q.first(); !q.eof(); q.next())
        extras[q.fieldByName("COD1").asInt()] = {q.fieldByName("COND_PGTO").asString(), q.fieldByName("N_VENDAS").asInt()};
    std::vector<ItemComposto> itens;
    for (ItemTrabalho& it : itensDoUsuario(tr, usuario)) {
        // The code is read before the item is moved from below. A code absent from the map would
        // get an empty condition and number 0.
        const auto& [cond, nVendas] = extras[it.cod1];
        itens.push_back({std::move(it), cond, nVendas});
    }
    return itens;
}

void compoeSalas(kit::db::Transaction& tr, int usuario)
{
    // Clearing first makes a repeated run replace the user's rooms instead of doubling them; other
    // users' rows stay.
    executa(tr, "delete from X_AMBIENTE where USUARIO = :USUARIO", {{"USUARIO", usuario}});
    for (const QString& sala : salasDosItens(itensDoUsuario(tr, usuario)))
        executa(tr, "insert into X_AMBIENTE (COD1, NOME, USUARIO) values (gen_id(GEN_X_AMBIENTE_ID, 1), :NOME, :USUARIO)",
                {{"NOME", sala}, {"USUARIO", usuario}});
}

// Replaces the user's print lines. With no items the old lines are still deleted and nothing is
// inserted.
void compoeLinhas(kit::db::Transaction& tr, int usuario)
{
    const auto itens = itensParaComposicao(tr, usuario);
    executa(tr, "delete from X_MOVITEMP2 where USUARIO = :USUARIO", {{"USUARIO", usuario}});
    gravaLinhasCompostas(tr, Tabela::Impressao, usuario, linhasDeImpressao(itens));
}

void compoeResumo(kit::db::Transaction& tr, int usuario)
{
    auto itens = itensParaComposicao(tr, usuario);
    // Brings equal codes together, as linhasDeResumo needs. The sort must be stable, because the
    // last item of a code supplies the line's price and texts and should be the last one in the
    // work list. Codes compare as text, so "10" comes before "9".
    std::stable_sort(itens.begin(), itens.end(),
                     [](const ItemComposto& a, const ItemComposto& b) { return a.item.codProduto < b.item.codProduto; });
    executa(tr, "delete from X_MOVITEMP1 where USUARIO = :USUARIO", {{"USUARIO", usuario}});
    executa(tr, "delete from X_AMBIENTE where USUARIO = :USUARIO", {{"USUARIO", usuario}});

    // Remembers each answer, also that a product was not found, so a code repeated over many items
    // is looked up once.
    std::map<QString, std::optional<QString>> produtos;
    auto descricao = [&](const QString& codigo) -> std::optional<QString> {
        auto it = produtos.find(codigo);
        if (it != produtos.end()) return it->second;
        std::optional<QString> d;
        // A code that is not a plain number skips the query and leaves the line without a
        // description from PRODUTOS.
        if (auto c = codigoDeProduto(codigo)) {
            Query q(tr.database(), &tr);
            q.setSql("select DESCRICAO from PRODUTOS where CODIGO = :C");
            q.setParam("C", *c);
            q.open();
            if (!q.eof()) d = q.fieldByName("DESCRICAO").asString();
        }
        produtos[codigo] = d;
        return d;
    };
    const auto resumo = linhasDeResumo(itens, descricao);
    gravaLinhasCompostas(tr, Tabela::Resumo, usuario, resumo);
    // The classes go into the NOME column that compoeSalas fills with room names.
    for (const QString& g : gruposDoResumo(resumo))
        executa(tr, "insert into X_AMBIENTE (COD1, NOME, USUARIO) values (gen_id(GEN_X_AMBIENTE_ID, 1), :NOME, :USUARIO)",
                {{"NOME", g}, {"USUARIO", usuario}});
}

// Reads the lines back in key order. The keys were drawn from the generator one by one as the
// lines were inserted, so this is the order in which they were composed.
std::vector<LinhaComposta> leLinhas(kit::db::Transaction& tr, Tabela tabela, int usuario)
{
    Query q(tr.database(), &tr);
    q.setSql(QStringLiteral("select * from %1 where USUARIO = :USUARIO order by COD1").arg(QLatin1String(nomeTabela(tabela))));
    q.setParam("USUARIO", usuario);
    q.open();
    std::vector<LinhaComposta> linhas;
    for (q.first(); !q.eof(); q.next()) {
        LinhaComposta l;
        l.nVendas = q.fieldByName("N_VENDAS").asInt();
        l.data = q.fieldByName("DATA").asDate();
        for (const ColunaTexto& c : kTextos) l.*c.campo = q.fieldByName(c.nome).asString();
        for (const ColunaNumero& c : kNumeros) l.*c.campo = q.fieldByName(c.nome).asDouble();
        for (const ColunaNumero& c : kMedidasDeImpressao) l.*c.campo = q.fieldByName(c.nome).asDouble();
        // The summary's rows are written with a null HIST_MOD3, so the text is read for print
        // lines only.
        l.histMod3 = tabela == Tabela::Impressao ? q.fieldByName("HIST_MOD3").asString() : QString();
        linhas.push_back(l);
    }
    return linhas;
}

QStringList leSalas(kit::db::Transaction& tr, int usuario)
{
    Query q(tr.database(), &tr);
    // Sorted by name, not in the order the items named the rooms; COD1 settles equal names.
    q.setSql("select NOME from X_AMBIENTE where USUARIO = :USUARIO order by NOME, COD1");
    q.setParam("USUARIO", usuario);
    q.open();
    QStringList salas;
    for (q.first(); !q.eof(); q.next()) salas << q.fieldByName("NOME").asString();
    return salas;
}

}  // namespace sales

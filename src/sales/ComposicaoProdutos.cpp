/*
 * Turns the user's items into print lines that replace the user's earlier ones.
 * linhasDeImpressaoProdutos walks the items once, each either opening a line or joining the last
 * one, while the text helpers word them for the room compositions. Those compositions then go
 * through totaisDeGrupo, which finds its groups by the join mark that the walk left in
 * nFabricante. As an item can join just the last line, the result depends on the items' order.
 */
#include "sales/ComposicaoProdutos.h"

#include "data/Comandos.h"
#include "kit/text/Text.h"

#include <map>

using kit::text::formatFloat;
using kit::text::plainNumber;

namespace sales {

namespace {

constexpr int kTamanhoDescricao = 60;

bool abreLinha(const QString& linha) { return linha == QLatin1String("1") || linha == QLatin1String("2"); }
// Products after the slab material ("2" resale, "3" service, "4" labour),
// compared as the column's text.
bool depoisDaChapa(const QString& linha) { return linha > QLatin1String("1"); }
// Length and width of exactly 1 stand for an item sold by area: its text then gives the square
// metres instead of a piece count and measures.
bool vendidaPorArea(const ItemTrabalho& it) { return it.comprimento == 1 && it.largura == 1; }

}  // namespace

ComposicaoLinhas composicaoDasCaixas(bool cinco, bool seis)
{
    if (seis) return cinco ? ComposicaoLinhas::SalasJuntas : ComposicaoLinhas::SalasDescritas;
    return cinco ? ComposicaoLinhas::Juntas : ComposicaoLinhas::Simples;
}

QString textoArea(double v) { return formatFloat(QStringLiteral("#########,0.00"), v); }
QString textoContagem(double v) { return formatFloat(QStringLiteral("#########,0"), v); }
QString textoMedida(double v) { return formatFloat(QStringLiteral("########,0.00"), v); }

// Two pieces of "GRANITO" with complement "POLIDO", 1.2 by 0.6, give "2 GRANITO - 1,20 X 0,60 -
// POLIDO. ". A later LINHA such as "3" gets a leading " - " to follow the text already on the
// line; an empty LINHA adds nothing.
QString textoDeMedidas(const ItemTrabalho& it)
{
    const QString& d = it.descricao;
    const QString complemento = it.descricao1.isEmpty() ? QString() : QStringLiteral(" - ") + it.descricao1;
    if (it.linha == QLatin1String("1")) {
        if (vendidaPorArea(it)) return textoArea(it.qtdeM2) + " M2 - " + d + complemento + ". ";
        return textoContagem(it.qtde) + " " + d + " - " + textoMedida(it.comprimento) + " X " +
               textoMedida(it.largura) + complemento + ". ";
    }
    if (depoisDaChapa(it.linha)) return " - " + d + " " + it.descricao1;
    return {};
}

QString textoDescrito(const ItemTrabalho& it)
{
    const QString& d = it.descricao;
    const QString& d1 = it.descricao1;
    const bool chapa = it.linha == QLatin1String("1");
    if (!d1.isEmpty()) {
        // One text for each comma among the description's first characters:
        // what comes before it, the complement, then what comes after it.
        QString t;
        // p counts from 1, so the comma itself is at index p - 1.
        for (int p = 3; p <= 41 && p <= d.size(); ++p) {
            if (d.at(p - 1) != QLatin1Char(',')) continue;
            const QString antes = d.left(p - 1);
            // Starting at p + 1 skips the comma and the character after it: in "PIA, CLARA" the
            // comma has p = 4, antes is "PIA" and depois is "CLARA", with at most 54 characters
            // taken.
            const QString depois = d.mid(p + 1, 58 - p);
            if (chapa && vendidaPorArea(it))
                t += textoArea(it.qtdeM2) + " M2 - " + antes + ", " + d1 + " - " + depois + ". ";
            else if (chapa)
                t += textoContagem(it.qtde) + " " + antes + ", " + d1 + " - " + depois + " = " +
                     plainNumber(it.comprimento) + " X " + plainNumber(it.largura) + ". ";
            else if (depoisDaChapa(it.linha))
                t += " - " + d + ", " + d1 + ".";
        }
        return t;
    }
    if (chapa && vendidaPorArea(it)) return textoArea(it.qtdeM2) + " M2 - " + d + ". ";
    if (chapa)
        return textoContagem(it.qtde) + " " + d + " - " + textoMedida(it.comprimento) + " X " +
               plainNumber(it.largura) + ". ";
    if (depoisDaChapa(it.linha)) return " - " + d + " ";
    return {};
}

std::vector<LinhaComposta> linhasDeImpressaoProdutos(const std::vector<ItemComposto>& itens, ComposicaoLinhas c,
                                                     bool unidadesComoUN)
{
    const bool juntas = c == ComposicaoLinhas::Juntas || c == ComposicaoLinhas::SalasJuntas;
    const bool salas = c == ComposicaoLinhas::SalasJuntas || c == ComposicaoLinhas::SalasDescritas;
    const bool textoSimples = c == ComposicaoLinhas::Simples || c == ComposicaoLinhas::Juntas;
    std::vector<LinhaComposta> linhas;
    // The previous join mark runs on across rooms: a room whose first
    // marked item repeats the last mark before it continues that line.
    QString marcaAnterior;
    for (const ItemComposto& ic : itens) {
        const ItemTrabalho& it = ic.item;
        bool abre = abreLinha(it.linha);
        // A mark overrides LINHA: of three slabs marked A, A and B, the second joins the first and
        // the third opens a line. An unmarked item goes by its LINHA and leaves the remembered
        // mark unchanged.
        if (juntas && !it.junta.isEmpty()) {
            abre = it.junta != marcaAnterior;
            marcaAnterior = it.junta;
        }
        // An item that would continue a line when there is none opens one.
        if (linhas.empty()) abre = true;
        if (abre) linhas.emplace_back();
        // Taken after the append, which may move the lines in memory and would leave an earlier
        // reference dangling.
        LinhaComposta& l = linhas.back();

        // Written for joining items too, so the line ends with the product code and brand of its
        // last item, while the quantity and measures set below stay those of its first.
        l.nVendas = ic.nVendas;
        l.tipo = it.tipo;
        l.data = it.data;
        l.vendedor = it.vendedor;
        l.codcli = it.codcli;
        l.condPgto = ic.condPgto;
        l.codProduto = it.codProduto;
        l.marca = it.marca;
        l.nFabricante = salas ? it.junta : it.nFabricante;
        if (abre) {
            l.qtde = it.qtde;
            l.qtdeM2 = it.qtdeM2;
            l.comprimento = it.comprimento;
            l.largura = it.largura;
            l.linha = it.linha;
            // This text is cut to its column, while histMod3 holds the description uncut; the
            // worded room lines leave it empty.
            if (c != ComposicaoLinhas::SalasDescritas)
                l.descricao = (it.descricao + QLatin1Char(' ') + it.descricao1).left(kTamanhoDescricao);
            if (textoSimples) l.histMod3 = it.descricao + QLatin1Char(' ') + it.descricao1;
            const bool emUN = juntas && unidadesComoUN;
            l.um = emUN ? QStringLiteral("UN") : it.um;
            l.un = emUN ? QStringLiteral("UN") : it.un;
        } else if (textoSimples) {
            l.histMod3 += QStringLiteral(" - ") + it.descricao;
        }
        // The text of a new line is still empty here, so the opening item is worded by the same
        // rule as those that join it.
        if (c == ComposicaoLinhas::SalasJuntas) l.histMod3 += textoDeMedidas(it);
        if (c == ComposicaoLinhas::SalasDescritas) l.histMod3 += abre ? textoDescrito(it) : it.descricao;
        // In the joined compositions these stay the opening item's; in the other two the last
        // item's replace them.
        if (abre || c == ComposicaoLinhas::Simples || c == ComposicaoLinhas::SalasDescritas) {
            l.qtdeE = it.qtdeE;
            l.qtdeM2E = it.qtdeM2E;
            l.comprimentoE = it.comprimentoE;
            l.larguraE = it.larguraE;
        }
        // The plain compositions keep the room of the opening item, the joined ones take that of
        // the last item.
        if (abre || juntas) l.ambiente = it.ambiente;
        l.totalVista += it.totalVista;
    }
    if (salas) totaisDeGrupo(linhas);
    return linhas;
}

void totaisDeGrupo(std::vector<LinhaComposta>& linhas)
{
    std::map<QString, std::vector<std::size_t>> grupos;
    // Indices go in ascending, so the last one in a group is its last printed line, even when
    // other lines stand between.
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (!linhas[i].nFabricante.isEmpty()) grupos[linhas[i].nFabricante].push_back(i);
    // Lines of mark A with 100 and 30 around an unmarked 50 become 0, 50 and 130, so the sum over
    // all lines is unchanged.
    for (const auto& [marca, indices] : grupos) {
        double soma = 0;
        for (std::size_t i : indices) {
            soma += linhas[i].totalVista;
            linhas[i].totalVista = 0;
        }
        linhas[indices.back()].totalVista = soma;
    }
}

void compoeLinhasProdutos(kit::db::Transaction& tr, int usuario, ComposicaoLinhas c, bool unidadesComoUN)
{
    const auto itens = itensParaComposicao(tr, usuario);
    data::executa(tr, "delete from X_MOVITEMP2 where USUARIO = :USUARIO", {{"USUARIO", usuario}});
    gravaLinhasCompostas(tr, Tabela::Impressao, usuario, linhasDeImpressaoProdutos(itens, c, unidadesComoUN));
}

}  // namespace sales

/*
 * Writes occurrence bulletins to BOLETIM inside the caller's transaction. One map of column
 * values, built from a Boletim, feeds the insert, the update and the list of columns a window
 * reads, so the three cover the same columns. Insert and update check the typed texts first;
 * update and delete also carry the row as it was read.
 */
#include "operations/Boletins.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "operations/Campos.h"

#include <tuple>

namespace boletins {

namespace {

void confere(kit::db::Transaction& tr, const Boletim& b)
{
    // The first bad text ends the loop, so this order decides which field is named.
    for (const auto& [rotulo, texto, largura] :
         {std::tuple{"Cliente", &b.cliente, 60}, std::tuple{"Endereço", &b.endereco, 130},
          std::tuple{"Vendedor", &b.vendedor, 30}, std::tuple{"Ocorrência na Obra", &b.ocorrencia, 0}})
        campos::confereTexto(tr, QString::fromUtf8(rotulo), *texto, largura);
}

// The bulletin's columns as the window writes them.
QVariantMap valores(const Boletim& b)
{
    // CODIGO is left out: inclui() adds it as the new key, altera() uses it to find the row.
    return {{"PEDIDO", b.pedido},
            {"DATA", b.data},
            {"CODCLI", b.codcli},
            {"CLIENTE", b.cliente},
            {"ENDERECO", b.endereco},
            {"VENDEDOR", b.vendedor},
            {"OCORRENCIA", b.ocorrencia},
            {"TEXTO", QString()},
            {"CODCOL", b.codcol},
            {"COLOCADOR", b.colocador.left(kTamanhoColocador)},
            {"CODVEN", b.codven},
            {"VISTORIADOR", b.vistoriador},
            {"CPD", 0}};
}

}  // namespace

const QStringList& colunas()
{
    // An empty Boletim will do, since just the keys matter; QVariantMap gives them in alphabetical
    // order.
    static const QStringList c = valores({}).keys();
    return c;
}

qint64 inclui(kit::db::Transaction& tr, const Boletim& b)
{
    confere(tr, b);
    const qint64 codigo = data::proximoValor(tr, QStringLiteral("GEN_BOLETIM_ID"));
    QVariantMap v = valores(b);
    v.insert("CODIGO", codigo);
    data::insere(tr, QStringLiteral("BOLETIM"), v);
    return codigo;
}

void altera(kit::db::Transaction& tr, const Boletim& b, const QVariantMap& lido)
{
    confere(tr, b);
    // A follow-up row (CPD 9) is never a bulletin's to write.
    data::altera(tr, {QStringLiteral("BOLETIM"), {{"CODIGO", b.codigo}}, lido, valores(b),
                      QStringLiteral("COALESCE(CPD, 0) <> 9")});
}

void exclui(kit::db::Transaction& tr, qint64 codigo, const QVariantMap& lido)
{
    data::exclui(tr, {QStringLiteral("BOLETIM"), {{"CODIGO", codigo}}, lido, QStringLiteral("COALESCE(CPD, 0) <> 9")});
}

}  // namespace boletins

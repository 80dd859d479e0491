#include "orders/Manutencao.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "sales/DocumentoSalvo.h"

#include <cmath>

using data::executa;

namespace orders {

namespace {

void documentoAlterado(int linhas)
{
    if (linhas == 0) data::recusa(sales::kDocumentoExcluido);
}

// A product code as the registry keeps it (a whole number), or 0.
int codigoDeProduto(const QString& texto)
{
    bool ok = false;
    const int c = texto.trimmed().toInt(&ok);
    return ok ? c : 0;
}

}  // namespace

QString marcaDoDocumento(kit::db::Transaction& tr, int codigo)
{
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select CODIGO, OP from MOVIMENTO where CODIGO = :C");
    q.setParam("C", codigo);
    q.open();
    if (q.eof()) data::recusa(sales::kDocumentoExcluido);
    return q.fieldByName("OP").asString().trimmed();
}

QString alternaPerdido(kit::db::Transaction& tr, int codigo)
{
    documentoAlterado(executa(tr,
                              "update MOVIMENTO set OP = case when OP = 'X' then null else 'X' end "
                              "where CODIGO = :C",
                              {{"C", codigo}}));
    return marcaDoDocumento(tr, codigo);
}

void marcaDescarte(kit::db::Transaction& tr, int codigo, const QString& comentario)
{
    documentoAlterado(executa(tr, "update MOVIMENTO set OP = 'X', COMENTARIO = :T where CODIGO = :C",
                              {{"C", codigo}, {"T", data::textoOuNulo(comentario.left(kTamanhoComentario))}}));
}

void retornaDescarte(kit::db::Transaction& tr, int codigo)
{
    documentoAlterado(
        executa(tr, "update MOVIMENTO set OP = null, COMENTARIO = null where CODIGO = :C", {{"C", codigo}}));
}

void gravaComentario(kit::db::Transaction& tr, int codigo, const QString& comentario)
{
    documentoAlterado(executa(tr, "update MOVIMENTO set COMENTARIO = :T where CODIGO = :C",
                              {{"C", codigo}, {"T", data::textoOuNulo(comentario.left(kTamanhoComentario))}}));
}

void gravaOrigem(kit::db::Transaction& tr, int codigo, const QString& origem)
{
    documentoAlterado(executa(tr, "update MOVIMENTO set ORC_ORIGEM = :T where CODIGO = :C",
                              {{"C", codigo}, {"T", data::textoOuNulo(origem.left(kTamanhoOrigem))}}));
}

void substituiMaterial(kit::db::Transaction& tr, const Substituicao& s)
{
    const int novo = codigoDeProduto(s.codigoNovo);
    if (novo == 0 ||
        data::escalar(tr, "select count(*) from PRODUTOS where CODIGO = :C", {{"C", novo}}) == 0)
        data::recusa(kProdutoNaoEncontrado);

    // The item is locked as it is read: its area and former product are
    // those the write below replaces.
    kit::db::Query item(tr.database(), &tr);
    item.setSql("select COD_PRODUTO, QTDE_M2 from MOVIMENTO1 where I_VENDAS = :I with lock");
    item.setParam("I", s.iVendas);
    item.open();
    if (item.eof()) data::recusa(kItemNaoEncontrado);
    const int antigo = codigoDeProduto(item.fieldByName("COD_PRODUTO").asString());
    // Stock areas are kept with two decimals; the moved area with four.
    const double area = std::round(item.fieldByName("QTDE_M2").asDouble() * 10000.0) / 10000.0;
    item.close();

    if (area != 0) {
        const QString move = QStringLiteral("update PRODUTOS set SALDO_M2 = coalesce(SALDO_M2, 0) + :A where CODIGO = :C");
        if (antigo != 0) executa(tr, move, {{"A", area}, {"C", antigo}});
        executa(tr, move, {{"A", -area}, {"C", novo}});
    }
    executa(tr, "update MOVIMENTO1 set COD_PRODUTO = :P, DESCRICAO = :D where I_VENDAS = :I",
            {{"P", QString::number(novo)},
             {"D", data::textoOuNulo(s.descricaoNova.left(kTamanhoDescricaoItem))},
             {"I", s.iVendas}});
}

}  // namespace orders

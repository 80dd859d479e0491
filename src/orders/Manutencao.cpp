#include "orders/Manutencao.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "sales/DocumentoSalvo.h"

namespace orders {

namespace {

// One write of document `codigo`'s header, waiting a moment while another
// workstation holds it; a document gone is refused.
void escreveDocumento(kit::db::Transaction& tr, int codigo, const QString& sql, const QVariantMap& p)
{
    if (data::escreve(tr, sql, p, sales::documentoOcupado(codigo), sales::kDocumentoExcluido) == 0)
        data::recusa(sales::kDocumentoExcluido);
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
    escreveDocumento(tr, codigo, "update MOVIMENTO set OP = case when OP = 'X' then null else 'X' end where CODIGO = :C",
                     {{"C", codigo}});
    return marcaDoDocumento(tr, codigo);
}

void marcaDescarte(kit::db::Transaction& tr, int codigo, const QString& comentario)
{
    escreveDocumento(tr, codigo, "update MOVIMENTO set OP = 'X', COMENTARIO = :T where CODIGO = :C",
                     {{"C", codigo}, {"T", data::textoOuNulo(comentario.left(kTamanhoComentario))}});
}

void retornaDescarte(kit::db::Transaction& tr, int codigo)
{
    escreveDocumento(tr, codigo, "update MOVIMENTO set OP = null, COMENTARIO = null where CODIGO = :C", {{"C", codigo}});
}

void gravaComentario(kit::db::Transaction& tr, int codigo, const QString& comentario)
{
    escreveDocumento(tr, codigo, "update MOVIMENTO set COMENTARIO = :T where CODIGO = :C",
                     {{"C", codigo}, {"T", data::textoOuNulo(comentario.left(kTamanhoComentario))}});
}

void gravaOrigem(kit::db::Transaction& tr, int codigo, const QString& origem)
{
    escreveDocumento(tr, codigo, "update MOVIMENTO set ORC_ORIGEM = :T where CODIGO = :C",
                     {{"C", codigo}, {"T", data::textoOuNulo(origem.left(kTamanhoOrigem))}});
}

void substituiMaterial(kit::db::Transaction& tr, const Substituicao& s)
{
    const int novo = codigoDeProduto(s.codigoNovo);
    if (novo == 0 ||
        data::escalar(tr, "select count(*) from PRODUTOS where CODIGO = :C", {{"C", novo}}) == 0)
        data::recusa(kProdutoNaoEncontrado);

    // No step of the product road takes stock: the item changes its
    // material and no product balance moves.
    const int alterados = data::escreve(
        tr, "update MOVIMENTO1 set COD_PRODUTO = :P, DESCRICAO = :D where I_VENDAS = :I",
        {{"P", QString::number(novo)},
         {"D", data::textoOuNulo(s.descricaoNova.left(kTamanhoDescricaoItem))},
         {"I", s.iVendas}},
        QStringLiteral("O item %1 está sendo alterado em outra estação.").arg(s.iVendas), kItemNaoEncontrado);
    if (alterados == 0) data::recusa(kItemNaoEncontrado);
}

}  // namespace orders

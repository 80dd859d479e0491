#include "orders/Manutencao.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "sales/DocumentoSalvo.h"

namespace orders {

namespace {

// One alteration of document `codigo`'s header as the search showed it,
// waiting a moment while another workstation holds it.
void alteraDocumento(kit::db::Transaction& tr, int codigo, const QVariantMap& mostrado, const QVariantMap& novos)
{
    data::altera(tr, {"MOVIMENTO", {{"CODIGO", codigo}}, mostrado, novos, {}, {}, sales::documentoOcupado(codigo)});
}

// A product code as the registry keeps it (a whole number), or 0.
int codigoDeProduto(const QString& texto)
{
    bool ok = false;
    const int c = texto.trimmed().toInt(&ok);
    return ok ? c : 0;
}

}  // namespace

QString alternaPerdido(kit::db::Transaction& tr, int codigo, const QVariantMap& mostrado)
{
    const QString marca = mostrado.value("OP").toString().trimmed() == QLatin1String("X") ? QString() : QStringLiteral("X");
    alteraDocumento(tr, codigo, mostrado, {{"OP", data::textoOuNulo(marca)}});
    return marca;
}

void marcaDescarte(kit::db::Transaction& tr, int codigo, const QString& comentario, const QVariantMap& mostrado)
{
    alteraDocumento(tr, codigo, mostrado,
                    {{"OP", "X"}, {"COMENTARIO", data::textoOuNulo(comentario.left(kTamanhoComentario))}});
}

void retornaDescarte(kit::db::Transaction& tr, int codigo, const QVariantMap& mostrado)
{
    alteraDocumento(tr, codigo, mostrado, {{"OP", QVariant()}, {"COMENTARIO", QVariant()}});
}

void gravaComentario(kit::db::Transaction& tr, int codigo, const QString& comentario, const QVariantMap& mostrado)
{
    alteraDocumento(tr, codigo, mostrado, {{"COMENTARIO", data::textoOuNulo(comentario.left(kTamanhoComentario))}});
}

void gravaOrigem(kit::db::Transaction& tr, int codigo, const QString& origem, const QVariantMap& mostrado)
{
    alteraDocumento(tr, codigo, mostrado, {{"ORC_ORIGEM", data::textoOuNulo(origem.left(kTamanhoOrigem))}});
}

void substituiMaterial(kit::db::Transaction& tr, const Substituicao& s)
{
    const int novo = codigoDeProduto(s.codigoNovo);
    if (novo == 0 ||
        data::escalar(tr, "select count(*) from PRODUTOS where CODIGO = :C", {{"C", novo}}) == 0)
        data::recusa(kProdutoNaoEncontrado);

    // No step of the product road takes stock: the item changes its
    // material and no product balance moves.
    data::altera(tr, {"MOVIMENTO1",
                      {{"I_VENDAS", s.iVendas}},
                      s.mostrado,
                      {{"COD_PRODUTO", QString::number(novo)},
                       {"DESCRICAO", data::textoOuNulo(s.descricaoNova.left(kTamanhoDescricaoItem))}},
                      {},
                      {},
                      QStringLiteral("O item %1 está sendo alterado em outra estação.").arg(s.iVendas)});
}

}  // namespace orders

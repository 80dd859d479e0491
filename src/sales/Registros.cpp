#include "sales/Registros.h"

namespace sales {

namespace {

// The row of code `c` in `q`'s registry, made by `le` from the open query,
// looked up once and kept in `lidos` (a code the registry lacks included).
template <class T, class Le>
std::optional<T> procura(kit::db::Query& q, QHash<int, std::optional<T>>& lidos, int c, Le le)
{
    auto it = lidos.find(c);
    if (it != lidos.end()) return *it;
    q.close();
    q.setParam("C", c);
    q.open();
    std::optional<T> r;
    if (!q.eof()) r = le(q);
    q.close();
    lidos.insert(c, r);
    return r;
}

}  // namespace

Registros::Registros(kit::db::Transaction& tr) : produto_(tr.database(), &tr), servico_(tr.database(), &tr)
{
    produto_.setSql("select VL_VENDA, CUSTO, PERDA, COMISSAO1, DESCRICAO from PRODUTOS where CODIGO = :C");
    servico_.setSql("select UM, INDICE from SERVICO where CODIGO = :C");
}

std::optional<ProdutoDaLinha> Registros::produto(const QString& codigo)
{
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    if (!ok) return std::nullopt;
    return procura(produto_, produtos_, c, [](kit::db::Query& q) {
        return ProdutoDaLinha{q.field(0).asDouble(), q.field(1).asDouble(), q.field(2).asDouble(), q.field(3).asDouble(),
                              q.field(4).asString()};
    });
}

std::optional<ServicoDaLinha> Registros::servico(int codigo)
{
    if (codigo == 0) return std::nullopt;
    return procura(servico_, servicos_, codigo,
                   [](kit::db::Query& q) { return ServicoDaLinha{q.field(0).asString(), q.field(1).asDouble()}; });
}

}  // namespace sales

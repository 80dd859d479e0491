#include "sales/Registros.h"

namespace sales {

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

std::optional<ServicoDaLinha> Registros::servico(int codigo)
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

}  // namespace sales

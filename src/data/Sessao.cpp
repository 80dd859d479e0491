#include "data/Sessao.h"

#include "data/Comandos.h"
#include "data/Ligacao.h"
#include "kit/db/Db.h"

QString OrigemPesqFun;
QString OrigemPesqPro;
QString ConsultaProdutos;
QString OrigemRecibo;
QString TipoBaixaPagar;
QString OrigemPesqCliRec;
QString OrigemPesqFor;
QString OrigemPesqVen;

namespace data {

Sessao& sessao() {
    static Sessao s;
    return s;
}

void encerraSessao() {
    Sessao& s = sessao();
    s.logado = false;
    s.usuario = Usuario{};
    s.copia = 0;
}

int copiaDaConexao(kit::db::Connection& c)
{
    // CURRENT_CONNECTION is a BIGINT of the server; in dialect 1 it comes
    // back as an integer only through the cast.
    kit::db::Transaction tr(&c);
    tr.setParams(parametrosTransacao(Acesso::Leitura));
    const qint64 copia = escalar(tr, "select cast(CURRENT_CONNECTION as integer) from RDB$DATABASE", {});
    tr.commit();
    return static_cast<int>(copia);
}

QVariantMap linhaAtual(kit::db::Query& q)
{
    QVariantMap linha;
    if (!q.active() || q.isEmpty()) return linha;
    for (const auto& f : q.fields()) linha.insert(f->name().toUpper(), f->isBlob() ? QVariant(f->asBytes()) : f->value());
    return linha;
}

}  // namespace data

#include "data/Sessao.h"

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
}

QVariantMap linhaAtual(kit::db::Query& q)
{
    QVariantMap linha;
    if (!q.active() || q.isEmpty()) return linha;
    for (const auto& f : q.fields()) linha.insert(f->name().toUpper(), f->isBlob() ? QVariant(f->asBytes()) : f->value());
    return linha;
}

}  // namespace data

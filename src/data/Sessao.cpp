#include "data/Sessao.h"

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

}  // namespace data

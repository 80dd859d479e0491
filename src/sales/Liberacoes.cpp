/*
 * Turns a typed password into one of three outcomes and applies that outcome to a discount or an
 * architect percentage. consultaSenha is the one function here that touches the database; the two
 * release functions take its result together with the user's answer, so they ask nothing
 * themselves. Both treat an unknown password as a refusal: the discount is undone, the percentage
 * becomes 0.
 */
#include "sales/Liberacoes.h"

namespace sales {

Senha consultaSenha(kit::db::Transaction& tr, const QString& senha)
{
    // An empty field is no password, whatever a user registered without one.
    if (senha.isEmpty()) return Senha::NaoLocalizada;
    kit::db::Query q(tr.database(), &tr);
    // A bound text is cut to the column's size: the length keeps a longer
    // text (or one with trailing blanks) from matching its first characters.
    q.setSql("SELECT MASTER FROM USUARIOS WHERE SENHA = :SENHA AND CHAR_LENGTH(SENHA) = :TAMANHO");
    q.setParam("SENHA", senha);
    q.setParam("TAMANHO", static_cast<int>(senha.size()));
    q.open();
    Senha s = Senha::NaoLocalizada;
    // The loop ends early only on a master, so rows N, S, N answer Master in whatever order they
    // arrive; no row leaves NaoLocalizada.
    for (q.first(); !q.eof(); q.next()) {
        if (q.fieldByName("MASTER").asString().trimmed() == QLatin1String("S")) {
            s = Senha::Master;
            break;
        }
        s = Senha::NaoMaster;
    }
    q.close();
    return s;
}

double redutorLiberado(const FaixasComissao& f, double p)
{
    const double* l = f.limite;
    const double* r = f.redutor;
    double reducao = 0;
    // With limits 5, 10, 15, 20, 25: 4 gives 0, exactly 5 gives r[0], 5.01 to 10 gives r[1], and
    // 25 or more gives r[4].
    if (p == l[0]) reducao = r[0];
    for (int i = 1; i < 5; ++i)
        if (p > l[i - 1] && p <= l[i]) reducao = r[i];
    if (p >= l[4]) reducao = r[4];
    return reducao;
}

FimLiberacao liberaDesconto(Totais& t, const FaixasComissao& f, const SaidaDesconto& lembrado, Senha s,
                            bool continuaSemDesconto)
{
    auto desfaz = [&] {
        t.totalGeral = lembrado.totalGeralAnterior;
        t.comissao = lembrado.comissaoAnterior;
        t.desconto = 0;
        t.descontoPercentual = 0;
    };
    switch (s) {
    case Senha::Master: {
        t.totalGeral = t.totalVendas - t.desconto + t.frete;
        const double p = t.totalVendas != 0 ? t.desconto / t.totalVendas * 100 : 0;
        t.descontoPercentual = p;
        // Starts from the full totalComissao, not from t.comissao, which may already carry a
        // reduction.
        t.comissao = t.desconto == 0 ? t.totalComissao : reduzido(t.totalComissao, redutorLiberado(f, p));
        return FimLiberacao::Liberado;
    }
    case Senha::NaoMaster:
        if (!continuaSemDesconto) return FimLiberacao::Pendente;
        desfaz();
        return FimLiberacao::Desfeito;
    case Senha::NaoLocalizada:
        break;
    }
    desfaz();
    return FimLiberacao::Desfeito;
}

FimArquiteto liberaArquiteto(double percentual, Senha s, bool continuaComZero)
{
    switch (s) {
    case Senha::Master:
        return {true, percentual};
    case Senha::NaoMaster:
        if (continuaComZero) return {true, 0};
        return {false, percentual};
    case Senha::NaoLocalizada:
        break;
    }
    return {true, 0};
}

}  // namespace sales

/*
 * Keeps the counter row in CODIFICADOR in step with the tables it numbers. A counter is known by
 * its position in one fixed list, which supplies the column, table and key names the SQL is built
 * from. A caller first asks which new values fall below the stored ones, then hands the reductions
 * the user accepts to the write, which checks them again inside its own update. Every statement
 * runs in the transaction the caller passes.
 */
#include "app/Codificacao.h"

#include "data/Comandos.h"
#include "data/Operacao.h"

#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace codificacao {

namespace {

QString maiorChaveSql(int contador)
{
    // The index is checked by at(): a negative one turns into a huge size_t and throws, as one
    // past the end does.
    const Contador& c = contadores().at(static_cast<size_t>(contador));
    return QStringLiteral("select coalesce(max(%1), 0) from %2").arg(c.chave, c.tabela);
}

}  // namespace

const std::vector<Contador>& contadores()
{
    // The position in this list is the `contador` number used everywhere else, so moving an entry
    // makes existing numbers select another counter.
    static const std::vector<Contador> lista = {
        {"ARQUITETO", "ARQUITETO", "CODIGO", "Select * from ARQUITETO Order By Codigo"},
        {"CLIENTES", "CLIENTES", "CLI_NUMERO", "Select * from CLIENTES Order By Cli_Numero"},
        {"FORNECEDORES", "FORNECEDORES", "CODIGO", "Select * from FORNECEDORES Order By Codigo"},
        {"FUNCIONARIOS", "FUNCIONARIOS", "CODIGO", "Select * from FUNCIONARIOS Order By Codigo"},
        {"G_PRODUTO", "GRUPOS", "CODIGO", "Select * from GRUPOS Order By Codigo"},
        {"G_SERVICO", "SERVICO", "CODIGO", "Select * from SERVICO Order By Codigo"},
        {"G_AMBIENTE", "AMBIENTES", "CODIGO", "Select * From AMBIENTES Order By Codigo"},
        {"MARCAS", "MARCAS", "CODIGO", "Select * from MARCAS Order By Codigo"},
        {"PEDREIRO", "PEDREIRO", "CODIGO", "Select * from PEDREIRO Order By Codigo"},
        {"PATRIMONIO", "PATRIMONIO", "CODIGO", "Select * from PATRIMONIO Order By Codigo"},
        {"PRODUTOS", "PRODUTOS", "CODIGO", "Select * from PRODUTOS Order By Codigo"},
        {"COLOCACAO", "COLOCACAO", "CODIGO", "Select * from COLOCACAO Order By Codigo"},
        {"VENDAS", "MOVIMENTO", "CODIGO", "Select * from MOVIMENTO Order By Codigo"},
        {"VENDAS1", "MOVIMENTO1", "I_VENDAS", "Select * from MOVIMENTO1 Order By I_Vendas"},
        {"COMPRAS", "MOVCOMPRA", "SEQUENCIA", "Select * from MOVCOMPRA Order By Sequencia"},
        {"COMPRAS1", "MOVCOMPRA1", "SEQUENCIA", "Select * from MOVCOMPRA1 Order By Sequencia"},
        {"AGENDA", "AGENDA_I", "CODIGO", "Select * from AGENDA_I Order By Codigo"},
        {"CONTATOS", "CONTATOS", "CODIGO", "Select * from CONTATOS Order By Codigo"},
    };
    return lista;
}

qint64 maiorChave(kit::db::Transaction& tr, int contador) { return data::escalar(tr, maiorChaveSql(contador), {}); }

std::vector<Reducao> reducoes(kit::db::Transaction& tr, const std::vector<Novo>& novos)
{
    std::vector<Reducao> out;
    // With no counter row there is no stored value to fall below.
    if (data::escalar(tr, "select count(*) from CODIFICADOR", {}) == 0) return out;
    for (const Novo& n : novos) {
        const QString& c = contadores().at(static_cast<size_t>(n.contador)).coluna;
        const qint64 atual = data::escalar(tr, "select coalesce(" + c + ", 0) from CODIFICADOR", {});
        // Holding 120, a new value of 100 is reported and 120 is not. `valor` counts here even
        // when `daTabela` is set, although the write then ignores it.
        if (n.valor < atual) out.push_back({n.contador, atual, n.valor});
    }
    return out;
}

void grava(kit::db::Transaction& tr, const std::vector<Novo>& novos, const std::vector<Reducao>& podeDiminuir)
{
    // The update below needs a row to change; one starting at zeros gives it that.
    if (data::escalar(tr, "select count(*) from CODIFICADOR", {}) == 0) {
        QVariantMap zeros{{"CODIGO", 1}};
        for (const Contador& c : contadores()) zeros.insert(c.coluna, 0);
        data::insere(tr, "CODIFICADOR", zeros);
    }
    // Each value is computed again in the write itself: the highest key
    // counts codes registered meanwhile at other workstations.
    QStringList sets, condicoes, diminuidos;
    QVariantMap params;
    for (const Novo& n : novos) {
        const QString& c = contadores().at(static_cast<size_t>(n.contador)).coluna;
        QString valor = "(" + maiorChaveSql(n.contador) + ")";
        if (!n.daTabela) {
            // The cast gives Firebird a type for a parameter used inside maxvalue.
            valor = "cast(:" + c + " as integer)";
            params.insert(c, n.valor);
        }
        const auto reducao = std::find_if(podeDiminuir.begin(), podeDiminuir.end(),
                                          [&](const Reducao& r) { return r.contador == n.contador; });
        if (reducao == podeDiminuir.end()) {
            // maxvalue yields null if either side is null, hence the coalesce. Holding 120 with
            // 118 as the table's highest key, the counter stays at 120.
            valor = "maxvalue(coalesce(" + c + ", 0), " + valor + ")";
        } else {
            // Lowered only from the value the user agreed to lower: a code
            // issued meanwhile at another workstation is not handed out again.
            condicoes << "coalesce(" + c + ", 0) = :ATUAL_" + c;
            // The prefix keeps the agreed old value apart from the typed new one, which is bound
            // under the plain column name.
            params.insert("ATUAL_" + c, reducao->atual);
            diminuidos << c;
        }
        sets << c + " = " + valor;
    }
    if (sets.isEmpty()) return;
    QString sql = "update CODIFICADOR set " + sets.join(", ");
    if (!condicoes.isEmpty()) sql += " where " + condicoes.join(" and ");
    // The conditions are joined in one update, so a single stale counter leaves them all
    // unwritten. Zero rows cannot tell which one moved, so the message names every counter being
    // lowered.
    if (data::executa(tr, sql, params) == 0 && !condicoes.isEmpty())
        data::recusa(QStringLiteral("%1 mudou em outra estação depois de lido. Nada foi gravado.").arg(diminuidos.join(", ")));
}

}  // namespace codificacao

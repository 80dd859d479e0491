/*
 * Compares the pieces that DDL scripts declare with the database's system tables and runs the
 * statements that add what is absent. pecasDe parses the scripts into Peca records, leCatalogo
 * takes a snapshot of the names in the database, and plano sets one against the other to give an
 * ordered list of Passo. executa runs that list over a second connection, one transaction to a
 * step, and asks for a fresh plan when a step failed. Script order carries through to the steps,
 * so a table has to be declared before its indexes and a view before its triggers.
 */
#include "data/Esquema.h"

#include "data/Registro.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <functional>

namespace data::esquema {

namespace {

// What the database holds now, by upper-case name.
struct Catalogo {
    QMap<QString, bool> relacoes;   // table or view, and whether it is a view
    QSet<QString> colunas;          // "TABELA.COLUNA"
    QMap<QString, bool> indices;    // and whether it is unique
    QSet<QString> geradores;
    QSet<QString> gatilhos;
};

// Names are trimmed because the system tables may pad them with blanks, which would make the
// lookups in plano miss. Rows flagged as system objects are left out, so only user-defined names
// are compared.
Catalogo leCatalogo(kit::db::Connection& db)
{
    Catalogo c;
    kit::db::Transaction t(&db);
    // Applies when one of the reads throws before the commit below; the transaction only read, so
    // rolling back loses nothing.
    t.setDefaultAction(kit::db::EndAction::Rollback);
    kit::db::Query q(&db, &t);
    // `faz` reads the current row through the same `q`, captured by reference, so a statement's
    // rows are used up before the next statement replaces them.
    const auto cada = [&q](const char* sql, const std::function<void()>& faz) {
        q.setSql(QString::fromLatin1(sql));
        q.open();
        for (q.first(); !q.eof(); q.next()) faz();
        q.close();
    };
    cada("select trim(RDB$RELATION_NAME), iif(RDB$VIEW_BLR is null, 0, 1) from RDB$RELATIONS "
         "where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
         [&] { c.relacoes.insert(q.field(0).asString(), q.field(1).asInt() == 1); });
    cada("select trim(f.RDB$RELATION_NAME) || '.' || trim(f.RDB$FIELD_NAME) from RDB$RELATION_FIELDS f "
         "join RDB$RELATIONS r on r.RDB$RELATION_NAME = f.RDB$RELATION_NAME where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0",
         [&] { c.colunas.insert(q.field(0).asString()); });
    cada("select trim(RDB$INDEX_NAME), coalesce(RDB$UNIQUE_FLAG, 0) from RDB$INDICES where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
         [&] { c.indices.insert(q.field(0).asString(), q.field(1).asInt() == 1); });
    cada("select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
         [&] { c.geradores.insert(q.field(0).asString()); });
    cada("select trim(RDB$TRIGGER_NAME) from RDB$TRIGGERS where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
         [&] { c.gatilhos.insert(q.field(0).asString()); });
    t.commit();
    return c;
}

// The items of a table's column list: split at the commas outside
// parentheses (NUMERIC(9,2) is one type).
QStringList itensDaTabela(const QString& corpo)
{
    QStringList itens;
    // Depth of open parentheses. In "A INTEGER, B NUMERIC(9,2)" the first comma is met at depth 0
    // and closes an item; the second is met at depth 1 and stays in the text, which gives two
    // items.
    int nivel = 0;
    QString atual;
    for (const QChar ch : corpo) {
        if (ch == '(') ++nivel;
        if (ch == ')') --nivel;
        if (ch == ',' && nivel == 0) {
            // simplified() also turns line breaks and runs of blanks into single blanks; pecasDe
            // relies on that when it cuts the column name at the first blank.
            itens << atual.simplified();
            atual.clear();
            continue;
        }
        atual += ch;
    }
    // The last item has no comma after it. A remainder of blanks alone adds no item.
    if (!atual.trimmed().isEmpty()) itens << atual.simplified();
    return itens;
}

// Tells a table-level constraint from a column, so that it is never planned as a missing column.
// The word boundary lets a column through when its name merely begins with one of these words, as
// CHECKED does.
bool restricaoDeTabela(const QString& item)
{
    static const QRegularExpression re(QStringLiteral("^(CONSTRAINT|PRIMARY|UNIQUE|FOREIGN|CHECK)\\b"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(item).hasMatch();
}

// Unquoted names are stored in upper case by the server, so the script's names are raised to match
// the catalogue whatever case they were written in.
QString nomeDe(const QRegularExpressionMatch& m, int grupo) { return m.captured(grupo).toUpper(); }

// One piece the scripts declare, as the plan needs it.
struct Peca {
    enum class Tipo { Tabela, Gerador, Indice, Visao, Gatilho } tipo;
    QString nome;
    QString comando;
    QString relacao;                           // a trigger's table or view
    bool unico = false;                        // an index
    // The definition is the whole item, name included ("B NUMERIC(9,2)"), so it can follow ALTER
    // TABLE ... ADD as it stands.
    QList<std::pair<QString, QString>> colunas;   // a table's: name, definition

    Peca(Tipo t, QString n, QString c) : tipo(t), nome(std::move(n)), comando(std::move(c)) {}
};

std::vector<Peca> pecasDe(const QStringList& ddl)
{
    using Re = QRegularExpression;
    // The greedy group runs to the last parenthesis, which must end the command; the parentheses
    // of types and constraints therefore stay inside the captured column list.
    static const Re tabela(QStringLiteral("^CREATE\\s+TABLE\\s+(\\w+)\\s*\\((.*)\\)$"),
                           Re::CaseInsensitiveOption | Re::DotMatchesEverythingOption);
    static const Re gerador(QStringLiteral("^CREATE\\s+(?:GENERATOR|SEQUENCE)\\s+(\\w+)$"), Re::CaseInsensitiveOption);
    static const Re indice(QStringLiteral("^CREATE\\s+(UNIQUE\\s+)?(?:(?:ASC|ASCENDING|DESC|DESCENDING)\\s+)?INDEX\\s+(\\w+)\\s+ON\\b"),
                           Re::CaseInsensitiveOption);
    static const Re visao(QStringLiteral("^CREATE\\s+VIEW\\s+(\\w+)\\b"), Re::CaseInsensitiveOption);
    static const Re gatilho(QStringLiteral("^CREATE\\s+TRIGGER\\s+(\\w+)\\s+FOR\\s+(\\w+)\\b"), Re::CaseInsensitiveOption);

    std::vector<Peca> pecas;
    for (const QString& script : ddl) {
        for (const QString& comando : kit::db::splitSqlScript(script)) {
            QRegularExpressionMatch m;
            if ((m = tabela.match(comando)).hasMatch()) {
                Peca p{Peca::Tipo::Tabela, nomeDe(m, 1), comando};
                for (const QString& item : itensDaTabela(m.captured(2)))
                    if (!restricaoDeTabela(item)) p.colunas.append({item.section(' ', 0, 0).toUpper(), item});
                pecas.push_back(p);
            } else if ((m = gerador.match(comando)).hasMatch()) {
                pecas.push_back({Peca::Tipo::Gerador, nomeDe(m, 1), comando});
            } else if ((m = indice.match(comando)).hasMatch()) {
                Peca p{Peca::Tipo::Indice, nomeDe(m, 2), comando};
                // Group 1 is the optional word UNIQUE and is empty for a plain index; the sort
                // direction is matched without a group, so the name stays group 2.
                p.unico = !m.captured(1).isEmpty();
                pecas.push_back(p);
            } else if ((m = visao.match(comando)).hasMatch()) {
                pecas.push_back({Peca::Tipo::Visao, nomeDe(m, 1), comando});
            } else if ((m = gatilho.match(comando)).hasMatch()) {
                Peca p{Peca::Tipo::Gatilho, nomeDe(m, 1), comando};
                p.relacao = nomeDe(m, 2);
                pecas.push_back(p);
            }
            // Anything else (rows, settings) is no piece of the structure.
        }
    }
    return pecas;
}

// The program's own schema is read once.
const std::vector<Peca>& pecasDoPrograma()
{
    static const std::vector<Peca> pecas = pecasDe(ddlDoPrograma());
    return pecas;
}

// Walks the pieces in script order and only builds the list of steps; nothing is written to the
// database here. A piece is looked up by name, so a view or trigger that exists with a different
// text is not noticed by itself.
std::vector<Passo> plano(kit::db::Connection& db, const std::vector<Peca>& pecas)
{
    Catalogo c = leCatalogo(db);
    // Taken before the loop because c.relacoes also gains the views planned below. The triggers of
    // a view created by this plan get steps of their own; only views already in the database are
    // redefined.
    const QSet<QString> visoesAntes = [&] {
        QSet<QString> v;
        for (auto it = c.relacoes.cbegin(); it != c.relacoes.cend(); ++it)
            if (it.value()) v.insert(it.key());
        return v;
    }();
    QMap<QString, QString> definicaoDaVisao;   // as the schema writes it
    // Holds positions in `passos`, not pointers, because push_back may move the elements.
    QMap<QString, size_t> passoDaVisao;        // a view redefined with its triggers

    std::vector<Passo> passos;
    for (const Peca& p : pecas) {
        switch (p.tipo) {
        case Peca::Tipo::Tabela:
            if (!c.relacoes.contains(p.nome)) {
                passos.push_back({QStringLiteral("tabela %1").arg(p.nome), {p.comando}});
                c.relacoes.insert(p.nome, false);
                break;
            }
            // The table exists, so it is compared column by column. With A present and B absent,
            // the only step is "ALTER TABLE T ADD B NUMERIC(9,2)". Only the name is compared: a
            // column of another type or size is left as it is.
            for (const auto& [coluna, definicao] : p.colunas)
                if (!c.colunas.contains(p.nome + '.' + coluna))
                    passos.push_back({QStringLiteral("coluna %1.%2").arg(p.nome, coluna),
                                      {QStringLiteral("ALTER TABLE %1 ADD %2").arg(p.nome, definicao)}});
            break;
        case Peca::Tipo::Gerador:
            if (!c.geradores.contains(p.nome)) passos.push_back({QStringLiteral("gerador %1").arg(p.nome), {p.comando}});
            break;
        case Peca::Tipo::Indice:
            // An index that is plain in the database but unique in the scripts is dropped and
            // created again within one step, so a build that fails on duplicate values rolls the
            // drop back too. The reverse case, unique in the database and plain in the scripts,
            // adds no step.
            if (!c.indices.contains(p.nome))
                passos.push_back({QStringLiteral("índice %1").arg(p.nome), {p.comando}});
            else if (p.unico && !c.indices.value(p.nome))
                passos.push_back({QStringLiteral("índice único %1").arg(p.nome), {QStringLiteral("DROP INDEX %1").arg(p.nome), p.comando}});
            break;
        case Peca::Tipo::Visao:
            // Kept even when the view exists, since a missing trigger further on may need this
            // text to redefine it.
            definicaoDaVisao.insert(p.nome, p.comando);
            if (!c.relacoes.contains(p.nome)) {
                passos.push_back({QStringLiteral("visão %1").arg(p.nome), {p.comando}});
                c.relacoes.insert(p.nome, true);
            }
            break;
        case Peca::Tipo::Gatilho:
            if (c.gatilhos.contains(p.nome)) break;
            // A view an earlier build made without its triggers takes the
            // schema's definition with them, in one step: the triggers are
            // written for that definition.
            if (visoesAntes.contains(p.relacao) && definicaoDaVisao.contains(p.relacao)) {
                if (!passoDaVisao.contains(p.relacao)) {
                    QString redefinicao = definicaoDaVisao.value(p.relacao);
                    static const QRegularExpression criaVisao(QStringLiteral("^CREATE\\s+VIEW"), QRegularExpression::CaseInsensitiveOption);
                    redefinicao.replace(criaVisao, QStringLiteral("CREATE OR ALTER VIEW"));
                    // The size before the push_back is the position the new step will take. For a
                    // view lacking two triggers, the first one creates the step with the
                    // redefinition and both then append to it: three commands, one transaction.
                    passoDaVisao.insert(p.relacao, passos.size());
                    passos.push_back({QStringLiteral("visão %1 e seus gatilhos").arg(p.relacao), {redefinicao}});
                }
                passos[passoDaVisao.value(p.relacao)].comandos << p.comando;
            } else {
                passos.push_back({QStringLiteral("gatilho %1").arg(p.nome), {p.comando}});
            }
            break;
        }
    }
    return passos;
}

// `faltando` is called once for the plan and again only if a step failed, so it must read the
// database afresh at each call.
Resultado executa(kit::db::Connection& db, const std::function<std::vector<Passo>()>& faltando)
{
    Resultado r;
    std::vector<Passo> passos;
    try {
        passos = faltando();
    } catch (const std::exception& e) {
        registra(QStringLiteral("Atualização do banco de dados: o catálogo não pôde ser lido"), QString::fromUtf8(e.what()));
        r.falhas << QStringLiteral("a conferência do catálogo do banco");
        return r;
    }
    // With nothing missing, no second connection is opened.
    if (passos.empty()) return r;
    QStringList falharam;
    // The steps run on an attachment of their own, closed at the end: a
    // failed index build leaves its table locked for the rest of the
    // attachment's life, which would hold up every other workstation.
    kit::db::Connection propria;
    propria.setDatabaseName(db.databaseName());
    propria.setDialect(db.dialect());
    // The new connection logs in as the caller's user and with its character set, so accented text
    // in the commands is read the same way.
    for (const char* parametro : {"User_Name", "Password", "lc_ctype"}) propria.setParam(parametro, db.param(parametro));
    try {
        propria.open();
    } catch (const std::exception& e) {
        registra(QStringLiteral("Atualização do banco de dados: o banco não pôde ser aberto para ela"), QString::fromUtf8(e.what()));
        // No step could run, so the whole plan is reported as missing without a second look.
        for (const Passo& p : passos) r.falhas << p.oQue;
        return r;
    }
    // A failed step does not stop the loop: later ones still get their turn, and those that needed
    // the failed piece fail in their own transactions.
    for (const Passo& p : passos) {
        kit::db::Transaction t(&propria);
        t.setDefaultAction(kit::db::EndAction::Rollback);
        try {
            t.start();
            kit::db::Query q(&propria, &t);
            for (const QString& comando : p.comandos) {
                q.setSql(comando);
                q.execSql();
            }
            q.close();
            t.commit();
            r.feitos << p.oQue;
            registra(QStringLiteral("Banco de dados atualizado"), p.oQue);
        } catch (const std::exception& e) {
            try {
                // A rollback that throws too is swallowed, so the first error is still logged and
                // the loop goes on.
                if (t.active()) t.rollback();
            } catch (const std::exception&) {
            }
            registra(QStringLiteral("Atualização do banco de dados: %1 não pôde ser acrescentado").arg(p.oQue), QString::fromUtf8(e.what()));
            falharam << p.oQue;
        }
    }
    propria.close();
    if (falharam.isEmpty()) return r;
    // Another workstation starting at the same moment may have added it.
    try {
        // Steps are matched by their oQue text: a failed one is reported when the fresh plan lists
        // the same text.
        QStringList ainda;
        for (const Passo& p : faltando()) ainda << p.oQue;
        for (const QString& f : falharam)
            if (ainda.contains(f)) r.falhas << f;
    } catch (const std::exception&) {
        // The catalogue could not be read again, so each failed step is reported as missing.
        r.falhas = falharam;
    }
    return r;
}

}  // namespace

std::vector<Passo> faltas(kit::db::Connection& db) { return plano(db, pecasDoPrograma()); }
std::vector<Passo> faltas(kit::db::Connection& db, const QStringList& ddl) { return plano(db, pecasDe(ddl)); }

Resultado atualiza(kit::db::Connection& db)
{
    return executa(db, [&db] { return faltas(db); });
}

// The scripts are parsed once and both plans share the result; the lambda may hold it by reference
// because executa finishes before this function returns.
Resultado atualiza(kit::db::Connection& db, const QStringList& ddl)
{
    const std::vector<Peca> pecas = pecasDe(ddl);
    return executa(db, [&db, &pecas] { return plano(db, pecas); });
}

QString avisoFalhas(const QStringList& falhas)
{
    // With seven failures the message names the first five and adds " e mais 2"; with exactly five
    // nothing is added.
    constexpr int kNomeados = 5;
    QString lista = falhas.mid(0, kNomeados).join(QStringLiteral(", "));
    if (falhas.size() > kNomeados) lista += QStringLiteral(" e mais %1").arg(falhas.size() - kNomeados);
    return QStringLiteral("O banco de dados não pôde ser atualizado por completo para esta edição do sistema; "
                          "ficou faltando: %1.\n"
                          "O sistema abre assim mesmo, mas o que depende disso pode ser recusado.\n"
                          "O motivo dado pelo servidor foi gravado no arquivo %2.")
        .arg(lista, kArquivoDeLog);
}

}  // namespace data::esquema

/*
 * Changes slab states through one routine, mudaSituacao, which reserva, vende and libera call with
 * fixed start and target states. For each number it tries a conditional update and reads the
 * outcome from the count of changed rows; the further queries run only when nothing changed, to
 * find out why. Failures are collected over the whole list, so that one refusal names every slab
 * concerned. Slabs moved before a refusal stay moved in the transaction until the caller rolls
 * back.
 */
#include "sales/Reservas.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Reintento.h"

#include <vector>

using kit::db::Query;

namespace sales {

QString codigoSituacao(Situacao s)
{
    switch (s) {
    case Situacao::Livre: return QStringLiteral("0");
    case Situacao::Reservada: return QStringLiteral("1");
    case Situacao::Vendida: return QStringLiteral("2");
    }
    // Reached only by a value outside the enumeration; no `default` is used, so the compiler can
    // warn about a state added later.
    return {};
}

namespace {

// A slab that exists but was not in an expected state, or is listed by another slab document.
struct Tomada {
    QString numero;
    qint64 documento = 0;   // the slab document that lists it, 0 when none is seen
};

// A slab whose row another workstation held through every try, or deleted
// under the write.
struct Ocupada {
    QString numero;
    bool excluida = false;
};

// One sentence per slab, since a held slab and a deleted one read differently, then a single
// closing sentence.
QString mensagemOcupadas(const std::vector<Ocupada>& ocupadas)
{
    QStringList partes;
    for (const Ocupada& o : ocupadas)
        partes << (o.excluida ? QStringLiteral("A chapa %1 foi alterada ou excluída em outra estação.")
                              : QStringLiteral("A chapa %1 está sendo alterada em outra estação."))
                      .arg(o.numero);
    return partes.join(QLatin1Char(' ')) + QStringLiteral(" Nada foi gravado.");
}

// The target state picks the wording: taking a slab fails because it is no longer available,
// freeing it because it is no longer this document's. A slab 12 listed by document 340 appears as
// "12 (documento 340)".
QString mensagem(Situacao para, const std::vector<Tomada>& tomadas)
{
    QStringList partes;
    for (const Tomada& t : tomadas)
        partes << (t.documento > 0 ? QStringLiteral("%1 (documento %2)").arg(t.numero).arg(t.documento) : t.numero);
    const bool varias = tomadas.size() > 1;
    QString oque;
    switch (para) {
    case Situacao::Reservada:
    case Situacao::Vendida:
        oque = varias ? QStringLiteral("As chapas %1 não estão mais disponíveis para este documento: foram "
                                       "reservadas, vendidas ou liberadas em outra estação.")
                      : QStringLiteral("A chapa %1 não está mais disponível para este documento: foi reservada, "
                                       "vendida ou liberada em outra estação.");
        break;
    case Situacao::Livre:
        oque = varias ? QStringLiteral("As chapas %1 não pertencem mais a este documento: foram alteradas em "
                                       "outra estação.")
                      : QStringLiteral("A chapa %1 não pertence mais a este documento: foi alterada em outra "
                                       "estação.");
        break;
    }
    return oque.arg(partes.join(QStringLiteral(", "))) + QStringLiteral(" Nada foi gravado.");
}

}  // namespace

// Each slab should appear once in `numeros` when `para` is not among `de`: a second pass would
// find the state the first one set and refuse the call.
Movidas mudaSituacao(kit::db::Transaction& tr, const QStringList& numeros, std::initializer_list<Situacao> de,
                     Situacao para, int documento)
{
    kit::db::Connection* db = tr.database();
    QStringList estados;
    // Set when a start state is reserved or sold. Only then does ownership matter, and only then
    // does the statement contain :DOC.
    bool saiDeOcupada = false;
    for (Situacao s : de) {
        estados << codigoSituacao(s);
        if (s != Situacao::Livre) saiDeOcupada = true;
    }
    Movidas movidas;
    // With no expected state nothing can match, and first() below needs a non-empty list.
    if (estados.isEmpty()) return movidas;
    // Two placeholders are always bound; a single expected state fills both.
    while (estados.size() < 3) estados << estados.first();

    QString sql = QStringLiteral(
        "update CHAPA set STATUS = :PARA where NUMERO = :NUMERO and coalesce(STATUS, '') in (:DE1, :DE2, :DE3)");
    // A slab listed by another slab document is that document's: this one
    // neither frees it nor moves it on.
    if (saiDeOcupada)
        sql += QStringLiteral(" and not exists (select 1 from MOVIMENTO1 M where M.N_FABRICANTE = CHAPA.NUMERO "
                              "and M.ID = '1' and M.N_VENDAS <> :DOC)");
    Query muda(db, &tr);
    muda.setSql(sql);
    muda.setParam("PARA", codigoSituacao(para));
    // Repeating the first state leaves the condition unchanged: libera binds 1, 2, 1 and reserva
    // 0, 0, 0.
    muda.setParam("DE1", estados.at(0));
    muda.setParam("DE2", estados.at(1));
    muda.setParam("DE3", estados.at(2));
    // Must follow the same condition that added the clause, as the parameter exists only then.
    if (saiDeOcupada) muda.setParam("DOC", documento);

    Query existe(db, &tr);
    existe.setSql("select count(*) from CHAPA where NUMERO = :NUMERO");
    Query dono(db, &tr);
    dono.setSql("select first 1 N_VENDAS from MOVIMENTO1 where N_FABRICANTE = :NUMERO and ID = '1' and "
                "N_VENDAS <> :DOC order by N_VENDAS desc");

    std::vector<Tomada> tomadas;
    std::vector<Ocupada> ocupadas;
    // A failing slab does not end the loop; the rest are still tried so that the message is
    // complete.
    for (const QString& numero : numeros) {
        if (numero.trimmed().isEmpty()) continue;
        // Reset for each slab, so a count from the previous one cannot pass for success.
        int mudadas = 0;
        // Another workstation's open transaction holding the slab ends
        // soon: the statement is tried again for a moment, and then finds
        // the state that workstation left.
        const std::optional<kit::db::Error> conflito = data::tentaAteLiberar([&] {
            muda.setParam("NUMERO", numero);
            muda.execSql();
            mudadas = muda.rowsAffected();
        });
        // No state could be read for this slab, so it is reported as held or deleted and the
        // lookups below are skipped.
        if (conflito) {
            ocupadas.push_back({numero, conflito->isRecordDeleted()});
            continue;
        }
        if (mudadas > 0) {
            movidas.chapas += mudadas;
            continue;
        }
        // No row changed either because the number is no slab or because the slab is in another
        // state; only the second is a refusal.
        existe.close();
        existe.setParam("NUMERO", numero);
        existe.open();
        const bool haChapa = existe.field(0).asInteger() > 0;
        existe.close();
        if (!haChapa) {   // not a slab: nothing to move, but said
            movidas.semChapa << numero;
            continue;
        }
        dono.close();
        dono.setParam("NUMERO", numero);
        dono.setParam("DOC", documento);
        dono.open();
        // The query takes the highest-numbered other document; 0 makes the message name the slab
        // alone.
        tomadas.push_back({numero, dono.eof() ? 0 : dono.field(0).asInteger()});
        dono.close();
    }
    if (!ocupadas.empty()) {
        QString texto = mensagemOcupadas(ocupadas);
        // Both kinds of failure go into one text. The first part loses its closing sentence so
        // that it appears once, at the end; the length cut must match the ending that mensagem
        // appends.
        if (!tomadas.empty()) texto = mensagem(para, tomadas).chopped(QStringLiteral(" Nada foi gravado.").size()) +
                                      QLatin1Char(' ') + texto;
        data::recusa(texto);
    }
    if (!tomadas.empty()) data::recusa(mensagem(para, tomadas));
    return movidas;
}

// Starting from free only, the ownership clause is left out, and `documento` serves just to
// exclude itself when the message looks for a holder.
Movidas reserva(kit::db::Transaction& tr, const QStringList& numeros, int documento)
{
    return mudaSituacao(tr, numeros, {Situacao::Livre}, Situacao::Reservada, documento);
}

// A slab still free is refused: it has to be reserved first.
Movidas vende(kit::db::Transaction& tr, const QStringList& numeros, int documento)
{
    return mudaSituacao(tr, numeros, {Situacao::Reservada}, Situacao::Vendida, documento);
}

Movidas libera(kit::db::Transaction& tr, const QStringList& numeros, int documento)
{
    return mudaSituacao(tr, numeros, {Situacao::Reservada, Situacao::Vendida}, Situacao::Livre, documento);
}

}  // namespace sales

/*
 * Stores and deletes numbered receipts and splits their long texts into printed lines. The insert
 * draws its own number from the table; a clash with another workstation sends it round again after
 * a growing pause. Deletion goes by the row as the window read it, and looks again when that row
 * no longer matches. Both work in the caller's transaction and do not commit it, so a number
 * returned by grava holds only once the caller commits.
 */
#include "finance/receber/Recibos.h"

#include "data/Comandos.h"
#include "data/Exclusao.h"
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/text/Text.h"

#include <QThread>
#include <QVariant>

using kit::db::Query;
using kit::db::Transaction;

namespace recibos {

namespace {

// Shared by porExtenso and linhasDe, so that a stored text splits again where it was first cut.
constexpr int kLinha = 70;
constexpr int kTentativas = 10;

QVariant texto(const QString& s, int largura) { return s.isEmpty() ? QVariant() : QVariant(s.left(largura)); }

// The insert met a number taken by another workstation (stored, or being
// stored in a transaction not yet ended).
bool numeroTomado(const kit::db::Error& e)
{
    constexpr long kUnique = 335544665;   // violation of PRIMARY or UNIQUE KEY
    constexpr long kNoDup = 335544349;    // attempt to store duplicate value
    // One of these signs is enough for another try; grava passes other errors on to its caller.
    return e.hasCode(kUnique) || e.hasCode(kNoDup) || e.sqlCode() == -803 || e.isUpdateConflict();
}

}  // namespace

Extenso porExtenso(double valor)
{
    const QString t = kit::text::upper(kit::text::amountInWords(valor));
    return {t.mid(0, kLinha), t.mid(kLinha, kLinha)};
}

// A start past the end gives an empty text: 100 characters split into 70 and 30, 50 into 50 and an
// empty second line.
Extenso linhasDe(const QString& valore) { return {valore.mid(0, kLinha), valore.mid(kLinha, kLinha)}; }

QString endereco2(const QString& bairro, const QString& cidade, const QString& uf)
{
    return bairro + QStringLiteral(" - ") + cidade + QStringLiteral("-") + uf;
}

int grava(Transaction& tr, const Recibo& r)
{
    // The amount is tested in cents because cents are what is stored below.
    if (r.cliente.trimmed().isEmpty() || kit::text::centavos(r.valor) == 0) data::recusa(kCampoObrigatorio);
    for (int tentativa = 1;; ++tentativa) {
        Query q(tr.database(), &tr);
        // RETURNING gives back a row with the number drawn, so the insert is opened and read like
        // a select.
        q.setSql(QStringLiteral(
            "INSERT INTO RECIBO (NUMERO, DATA, HISTORICO, VALORE, VALOR, EMITENTE, CPF_CNPJ, CODCLI, CLIENTE, "
            "ENDERECO1, ENDERECO2, USUARIO) VALUES ((SELECT COALESCE(MAX(NUMERO), 0) + 1 FROM RECIBO), :DATA, "
            ":HISTORICO, :VALORE, :VALOR, :EMITENTE, :CPF_CNPJ, :CODCLI, :CLIENTE, :ENDERECO1, :ENDERECO2, :USUARIO) "
            "RETURNING NUMERO"));
        q.setParam("DATA", r.data.isValid() ? QVariant(r.data) : QVariant());
        q.setParam("HISTORICO", texto(r.historico, 300));
        q.setParam("VALORE", texto(r.valore, 200));
        q.setParam("VALOR", kit::text::centavos(r.valor) / 100.0);
        q.setParam("EMITENTE", texto(r.emitente, 40));
        q.setParam("CPF_CNPJ", texto(r.cpfCnpj, 20));
        q.setParam("CODCLI", r.codcli);
        q.setParam("CLIENTE", texto(r.cliente, 60));
        q.setParam("ENDERECO1", texto(r.endereco1, 60));
        q.setParam("ENDERECO2", texto(r.endereco2, 70));
        q.setParam("USUARIO", texto(r.usuario, 35));
        try {
            q.open();
            return q.fieldByName("NUMERO").asInt();
        } catch (const kit::db::Error& e) {
            // A failed statement leaves the transaction as it was: the next
            // try reads the highest number again.
            if (!numeroTomado(e)) throw;
            // Tested before the pause: the tenth clash refuses at once, after nine pauses of 20,
            // 40 and so on to 180 ms, 900 ms in all.
            if (tentativa == kTentativas) data::recusa(kSemNumero);
            QThread::msleep(static_cast<unsigned long>(20 * tentativa));
        }
    }
}

void exclui(Transaction& tr, int numero, const QVariantMap& lida)
{
    try {
        data::exclui(tr, {QStringLiteral("RECIBO"), {{"NUMERO", numero}}, lida, {}, {},
                          QStringLiteral("O recibo %1 está sendo alterado em outra estação.").arg(numero)});
    } catch (const kit::db::RowChangedElsewhere&) {
        // Gone already (deleted at another workstation): nothing is left to do.
        if (data::escalar(tr, QStringLiteral("SELECT COUNT(*) FROM RECIBO WHERE NUMERO = :N"), {{"N", numero}}) == 0)
            return;
        // The number is still there, so the row is not the one shown, and the caller must know it
        // was kept.
        throw;
    }
}

}  // namespace recibos

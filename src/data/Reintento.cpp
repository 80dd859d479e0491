#include "data/Reintento.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "data/Registro.h"

#include <QThread>

#include <algorithm>

namespace data {

namespace {

void dorme(int tentativa) { QThread::msleep(static_cast<unsigned long>(5 * std::min(tentativa, 5))); }

PausaReintento& pausa()
{
    static PausaReintento p = dorme;
    return p;
}

}  // namespace

PausaReintento definePausaReintento(PausaReintento p)
{
    PausaReintento anterior = pausa();
    pausa() = p ? std::move(p) : PausaReintento(dorme);
    return anterior;
}

QString textoOcupado(const QString& ocupado)
{
    return ocupado + QStringLiteral(" Nada foi gravado. Tente novamente.");
}

std::optional<kit::db::Error> tentaAteLiberar(const std::function<void()>& passo)
{
    for (int tentativa = 1;; ++tentativa) {
        try {
            passo();
            return std::nullopt;
        } catch (const kit::db::Error& e) {
            if (!e.isUpdateConflict()) throw;
            // A row deleted under the write will not come back: no use waiting.
            if (e.isRecordDeleted() || tentativa >= kTentativas) return e;
            pausa()(tentativa);
        }
    }
}

void reintenta(const std::function<void()>& passo, const std::function<QString(const kit::db::Error&)>& ocupado,
               const QString& excluido)
{
    if (const std::optional<kit::db::Error> e = tentaAteLiberar(passo)) {
        // A row gone is gone: trying again later would not bring it back.
        const QString texto = e->isRecordDeleted() ? excluido : textoOcupado(ocupado(*e));
        // The staff read the sentence; the server's reason is kept for
        // whoever looks into it.
        registra(texto, QString::fromUtf8(e->what()));
        throw Recusa(texto);
    }
}

int escreve(kit::db::Transaction& tr, const QString& sql, const QVariantMap& params, const QString& ocupado,
            const QString& excluido)
{
    int n = 0;
    reintenta([&] { n = executa(tr, sql, params); }, [&](const kit::db::Error&) { return ocupado; }, excluido);
    return n;
}

}  // namespace data

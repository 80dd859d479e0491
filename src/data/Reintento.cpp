#include "data/Reintento.h"

#include "data/Operacao.h"

#include <QThread>

#include <algorithm>

namespace data {

namespace {

void dorme(int tentativa) { QThread::msleep(static_cast<unsigned long>(20 * std::min(tentativa, 5))); }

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

QString textoOcupado(const QString& ocupado, const kit::db::Error& e)
{
    return ocupado + QStringLiteral(" Nada foi gravado. Tente novamente.\n\n") + QString::fromUtf8(e.what());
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

void reintenta(const std::function<void()>& passo, const std::function<QString(const kit::db::Error&)>& ocupado)
{
    if (const std::optional<kit::db::Error> e = tentaAteLiberar(passo)) throw Recusa(textoOcupado(ocupado(*e), *e));
}

}  // namespace data

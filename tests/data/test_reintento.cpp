// The retry of a write held by another workstation: how often it tries, and
// what it says when it gives up, for a row still held and for a row the
// other workstation deleted under the write.
#include "data/Operacao.h"
#include "data/Reintento.h"

#include "kit/db/Db.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>
#include <vector>

namespace {

// The server's codes (isc_lock_conflict, isc_update_conflict, isc_random,
// isc_no_cur_rec) and texts as the client library hands them over.
kit::db::Error travada()
{
    return kit::db::Error("lock conflict on no wait transaction\ndeadlock\nupdate conflicts with concurrent update",
                          -913, {335544345, 335544336, 335544451});
}
kit::db::Error apagada() { return kit::db::Error("cannot update erased record", -901, {335544382}); }
// The row read for the write, then deleted and collected at another
// workstation before the engine fetched it again to write it.
kit::db::Error sumida() { return kit::db::Error("no current record for fetch operation", -508, {335544348}); }
kit::db::Error outra() { return kit::db::Error("arithmetic exception, numeric overflow", -802, {335544321}); }

const QString kOcupado = QStringLiteral("O título 12 está sendo alterado em outra estação.");
const QString kExcluido = QStringLiteral("Este título foi excluído em outra estação. Nada foi gravado.");

}  // namespace

// Each case: what the statement meets try after try (the last entry from
// then on), the refusal or failure that ends it, how many tries it took.
TEST(Reintento, HeldRowsAreTriedAgainAndADeletedOneIsToldAsSuchAtOnce)
{
    enum Passo { Passa, Travada, Apagada, Sumida, Outra };
    struct Caso {
        const char* nome;
        std::vector<Passo> passos;
        bool comExcluido;     // the caller names the deleted row
        QString recusa;       // empty: no refusal
        bool falhaDoServidor; // the server's own error goes on
        int tentativas;
    };
    const Caso casos[] = {
        {"free at once", {Passa}, true, {}, false, 1},
        {"held, then free", {Travada, Travada, Travada, Passa}, true, {}, false, 4},
        {"held to the end", {Travada}, true, data::textoOcupado(kOcupado), false, data::kTentativas},
        {"deleted under the write", {Apagada}, true, kExcluido, false, 1},
        {"held, then deleted", {Travada, Apagada}, true, kExcluido, false, 2},
        {"deleted between the read and the write", {Sumida}, true, kExcluido, false, 1},
        {"held, then deleted between the read and the write", {Travada, Sumida}, true, kExcluido, false, 2},
        {"deleted, the caller naming nothing", {Apagada}, false, data::kRegistroExcluido, false, 1},
        {"another failure", {Travada, Outra}, true, {}, true, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<int> pausas;
        data::PausaNoEscopo pausa([&](int tentativa) { pausas.push_back(tentativa); });
        int tentativas = 0;
        const auto passo = [&] {
            const Passo p = c.passos[std::min<std::size_t>(tentativas, c.passos.size() - 1)];
            ++tentativas;
            if (p == Travada) throw travada();
            if (p == Apagada) throw apagada();
            if (p == Sumida) throw sumida();
            if (p == Outra) throw outra();
        };
        const auto ocupado = [](const kit::db::Error&) { return kOcupado; };
        QString recusa;
        bool falhou = false;
        try {
            if (c.comExcluido)
                data::reintenta(passo, ocupado, kExcluido);
            else
                data::reintenta(passo, ocupado);
        } catch (const data::Recusa& r) {
            recusa = r.text();
        } catch (const kit::db::Error& e) {
            falhou = true;
            EXPECT_STREQ(e.what(), outra().what());
        }
        EXPECT_EQ(recusa, c.recusa);
        EXPECT_EQ(falhou, c.falhaDoServidor);
        EXPECT_EQ(tentativas, c.tentativas);
        // A pause between two tries, never after the last.
        ASSERT_EQ(int(pausas.size()), c.tentativas - 1);
        for (int i = 0; i < int(pausas.size()); ++i) EXPECT_EQ(pausas[i], i + 1);
        // A deleted row is never "being changed ... try again".
        if (c.recusa == kExcluido || c.recusa == data::kRegistroExcluido) {
            EXPECT_FALSE(recusa.contains(QStringLiteral("Tente novamente")));
        }
    }
}

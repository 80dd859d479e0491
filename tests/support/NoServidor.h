// A test's database moved to the Firebird server on loopback (the test
// script starts it: ZUV_FB_SERVER, ZUV_FB_DBDIR, ZUV_FB_PASSWORD), so that
// the program, through its Connect.ini, and a second connection, another
// workstation, work on one database at once.
//
//   NoServidor servidor;
//   if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
//   ... rows written through env.t ...
//   servidor.recebe(env);          // before env.startDataModule()
//   servidor.executa("update ...");  // committed at once at the other workstation
#pragma once

#include "support/BancoNoServidor.h"
#include "support/DataEnv.h"

#include "kit/db/Db.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <memory>

namespace kit::test {

// A transaction of a workstation on the server that waits for no other
// (read committed, a row held elsewhere refused at once), as the windows
// take theirs.
inline std::unique_ptr<kit::db::Transaction> transacaoSemEspera(kit::db::Connection& c)
{
    auto t = std::make_unique<kit::db::Transaction>(&c);
    t->setParams({"read_committed", "rec_version", "nowait"});
    return t;
}

class NoServidor {
public:
    NoServidor() = default;
    NoServidor(const NoServidor&) = delete;
    NoServidor& operator=(const NoServidor&) = delete;

    bool disponivel() const { return banco_.disponivel(); }

    // Moves `env`'s database, as its rows stand, into the server's folder and
    // points the program's configuration at it; the other workstation
    // connects there. Call before the data module starts.
    void recebe(DataEnv& env)
    {
        env.t.db().close();
        ASSERT_TRUE(banco_.copia(env.t.path()));
        env.writeConfigIni(banco_.endereco() + "\r\n" + banco_.senha() + "\r\n");
        outra_ = conecta();
    }

    // recebe(), then the program started on the server's database as a
    // workstation starts it: its data module, its main window, and the
    // login of the user whose password is `senha`.
    template <class Programa>
    void abrePrograma(Programa& env, const QString& senha)
    {
        recebe(env);
        if (::testing::Test::HasFatalFailure()) return;
        env.startDataModule();
        env.startMainWindow();
        env.login(senha);
    }

    kit::db::Connection& outra() { return *outra_; }

    // One more workstation on the same database, after recebe().
    std::unique_ptr<kit::db::Connection> conecta() const { return banco_.conecta(); }

    // One statement at the other workstation, committed at once.
    void executa(const QString& sql, const QVariantMap& p = {})
    {
        numaTransacao(*outra_, sql, p, [](kit::db::Query& q) { q.execSql(); }, kNowait);
    }

    // The first row of a select as the other workstation reads it now, each
    // column as text joined by " | ".
    QString linha(const QString& sql, const QVariantMap& p = {})
    {
        QStringList colunas;
        numaTransacao(
            *outra_, sql, p,
            [&](kit::db::Query& q) {
                q.open();
                for (int i = 0; i < q.fieldCount(); ++i) colunas << q.field(i).asString();
            },
            kNowait);
        return colunas.join(QLatin1String(" | "));
    }

private:
    inline static const QStringList kNowait{"read_committed", "rec_version", "nowait"};
    BancoNoServidor banco_;   // outlives the workstation
    std::unique_ptr<kit::db::Connection> outra_;
};

}  // namespace kit::test

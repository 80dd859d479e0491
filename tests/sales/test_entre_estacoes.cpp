// Two workstations selling the same slabs over the Firebird server on
// loopback, each race at a fixed interleaving: a quote saved elsewhere since
// it was loaded, an item committed while a save runs, release and conversion
// of one quote at once, a return made twice, and a slab held or deleted
// under a save. After each race: no slab in two documents, every slab's
// state agrees with the documents, nothing half-written, contract numbers
// unique, and each user told what happened.
#include "data/Operacao.h"
#include "data/Reintento.h"
#include "kit/db/Db.h"
#include "orders/CargaDocumento.h"
#include "sales/DocumentoSalvo.h"
#include "sales/Gravacao.h"
#include "sales/Itens.h"
#include "sales/Liberacao.h"
#include "sales/Transicoes.h"
#include "support/BancoNoServidor.h"
#include "support/Linhas.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>


#include <functional>
#include <memory>

using kit::db::Connection;
using kit::db::Transaction;
using namespace sales;

namespace {

// What a save is given: the document as a window holds it, and its context.
struct Gravar {
    Documento d;
    Contexto c;
};
ResultadoGravacao gravaDocumento(kit::db::Transaction& tr, const Gravar& g)
{
    return sales::gravaDocumento(tr, g.d, g.c);
}

QString n(int chapa) { return QString::number(chapa).rightJustified(9, QLatin1Char('0')); }

// The exception a call throws, as text ("" when none).
QString falha(const std::function<void()>& f)
{
    try {
        f();
    } catch (const data::Recusa& r) {
        return r.text();
    } catch (const kit::db::RowChangedElsewhere&) {
        return kit::db::kRowChangedElsewhere;
    } catch (const std::exception& e) {
        return "erro: " + QString::fromUtf8(e.what());
    }
    return {};
}

// Puts the pause between two tries of a held row back when it goes.
struct Pausa {
    data::PausaReintento anterior;
    explicit Pausa(data::PausaReintento p) : anterior(data::definePausaReintento(std::move(p))) {}
    ~Pausa() { data::definePausaReintento(anterior); }
};

class EntreEstacoes : public ::testing::Test {
protected:
    kit::test::TestDb t;   // the rows are written here, then the database moves to the server
    kit::test::BancoNoServidor banco;
    std::unique_ptr<Connection> a, b;   // the two workstations

    void SetUp() override
    {
        if (!banco.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
        using namespace kit::test;
        linhas::cliente(5, "CONSTRUTORA ALFA").grava(t);
        linhas::produto(7, "GRANITO").com("LINHA", "1").com("COMISSAO1", 3).grava(t);
        codificador(t, "VENDAS", 40);
        for (int c = 1; c <= 6; ++c)
            linhas::chapa(c, 7, "GRANITO").com("VL_VENDA", 100).com("COMP", 2.5).com("ALTURA", 1.2).com("QTDE_M2", 3)
                .com("CAVALETE", "A1").grava(t);
        t.db().close();
        ASSERT_TRUE(banco.copia(t.path()));
        a = conecta();
        b = conecta();
    }
    void TearDown() override
    {
        b.reset();
        a.reset();
    }

    std::unique_ptr<Connection> conecta() { return banco.conecta(); }

    // A window's transaction at workstation `c`.
    static std::unique_ptr<Transaction> transacao(Connection& c)
    {
        auto tr = std::make_unique<Transaction>(&c);
        tr->setParams({"read_committed", "rec_version", "nowait"});
        tr->start();
        return tr;
    }
    // One operation at workstation `c`, committed at its end or rolled back.
    template <class F>
    static auto emUma(Connection& c, F f)
    {
        auto tr = transacao(c);
        try {
            if constexpr (std::is_void_v<decltype(f(*tr))>) {
                f(*tr);
                tr->commit();
            } else {
                auto r = f(*tr);
                tr->commit();
                return r;
            }
        } catch (...) {
            tr->rollback();
            throw;
        }
    }
    // DDL or a statement the test needs at the server, committed at once.
    void executa(const QString& sql)
    {
        emUma(*a, [&](Transaction& tr) {
            kit::db::Query q(a.get(), &tr);
            q.setSql(sql);
            q.execSql();
        });
    }

    // The seller types slab `chapa` into the work list of user `usuario`.
    static void lanca(Transaction& tr, int usuario, int chapa)
    {
        EntradaChapa e;
        e.texto = QString::number(chapa);
        e.usuario = usuario;
        e.data = QDate(2024, 3, 15);
        const ResultadoEntrada r = lancaChapa(tr, e);
        ASSERT_EQ(r.tipo, ResultadoEntrada::Tipo::Aceita) << r.mensagem.toStdString();
    }
    // Marks the row of slab `chapa` for removal.
    static void marca(Transaction& tr, int usuario, int chapa)
    {
        for (const ItemTrabalho& it : itensDoUsuario(tr, usuario))
            if (it.nFabricante == n(chapa)) alternaExclusao(tr, usuario, it.cod1);
    }
    // What the search and the window do on picking document `codigo`: its
    // items become the work rows (one commit), then the header is read.
    static DocumentoSalvo carrega(Connection& c, int usuario, int codigo)
    {
        copia(c, usuario, codigo);
        return leitura(c, usuario, codigo);
    }
    static void copia(Connection& c, int usuario, int codigo)
    {
        emUma(c, [&](Transaction& tr) {
            limpaItens(tr, usuario);
            orders::copiaItensParaLista(tr, codigo, usuario);
        });
    }
    static DocumentoSalvo leitura(Connection& c, int usuario, int codigo)
    {
        const auto d = emUma(c, [&](Transaction& tr) { return leDocumento(tr, codigo, usuario); });
        EXPECT_TRUE(d.has_value());
        return d.value_or(DocumentoSalvo{});
    }

    static Gravar novo(int usuario)
    {
        Gravar g;
        g.d.estado.modo = Modo::Novo;
        g.c.usuario = usuario;
        g.c.nomeUsuario = "MARIA";
        g.d.cabecalho.codcli = "5";
        g.d.cabecalho.nomcli = "CONSTRUTORA ALFA";
        g.d.cabecalho.cliente = "CONSTRUTORA ALFA";
        g.d.cabecalho.data = g.c.hoje = QDate(2024, 3, 15);
        g.d.cabecalho.vendedor = "CARLOS";
        return g;
    }
    static Gravar alteracao(int usuario, const DocumentoSalvo& d, bool pedido = false)
    {
        Gravar g = novo(usuario);
        g.d.estado.modo = Modo::Alteracao;
        g.d.cabecalho.codigo = d.codigo;
        g.d.cabecalho.versao = d.versao;
        g.d.cabecalho.itens = d.itens;
        g.d.cabecalho.baixado = pedido;
        if (pedido) g.d.cabecalho.tipoVenda = kVendaAVista;
        return g;
    }
    // A quote of the slabs given, saved by user `usuario` at workstation `c`.
    int orcamento(Connection& c, int usuario, std::initializer_list<int> chapas)
    {
        return emUma(c, [&](Transaction& tr) {
            limpaItens(tr, usuario);
            for (int ch : chapas) lanca(tr, usuario, ch);
            return gravaDocumento(tr, novo(usuario)).codigo;
        });
    }

    QString linha(const QString& sql)
    {
        return emUma(*b, [&](Transaction& tr) {
            kit::db::Query q(b.get(), &tr);
            q.setSql(sql);
            q.open();
            QStringList linhas;
            for (q.first(); !q.eof(); q.next()) {
                QStringList c;
                for (int i = 0; i < q.fieldCount(); ++i) c << q.field(i).asString();
                linhas << c.join('|');
            }
            return linhas.join(' ');
        });
    }
    QString estados() { return linha("select list(STATUS, '') from (select STATUS from CHAPA order by CODIGO)"); }
    QString chapasDe(int codigo)
    {
        return linha(QString("select cast(N_FABRICANTE as integer) from MOVIMENTO1 where N_VENDAS = %1 order by 1")
                         .arg(codigo));
    }

    // What must hold after any interleaving; empty when all does.
    QString violacoes()
    {
        QStringList v;
        auto conta = [&](const char* oque, const char* sql) {
            const QString r = linha(sql);
            if (!r.isEmpty()) v << QString::fromUtf8(oque) + ": " + r;
        };
        conta("slab in two documents",
              "select N_FABRICANTE from MOVIMENTO1 where ID = '1' and N_FABRICANTE is not null group by N_FABRICANTE "
              "having count(distinct N_VENDAS) > 1");
        conta("slab state disagreeing with the documents",
              "select C.NUMERO, C.STATUS from CHAPA C where coalesce(C.STATUS, '0') <> coalesce((select max(M.TIPO) "
              "from MOVIMENTO1 I join MOVIMENTO M on M.CODIGO = I.N_VENDAS where I.N_FABRICANTE = C.NUMERO and "
              "M.ID = '1'), '0')");
        conta("items without header",
              "select I.I_VENDAS from MOVIMENTO1 I where not exists (select 1 from MOVIMENTO M where M.CODIGO = "
              "I.N_VENDAS)");
        conta("header without items",
              "select M.CODIGO from MOVIMENTO M where M.ID = '1' and not exists (select 1 from MOVIMENTO1 I where "
              "I.N_VENDAS = M.CODIGO)");
        conta("contract number shared",
              "select CONTRATO from MOVIMENTO where CONTRATO is not null group by CONTRATO having count(*) > 1");
        return v.join('\n');
    }
};

}  // namespace

TEST_F(EntreEstacoes, AQuoteSavedElsewhereSinceItWasLoadedIsRefusedFromTheStaleLoad)
{
    const int d = orcamento(*a, 1, {1, 2});
    const DocumentoSalvo doA = carrega(*a, 1, d);
    const DocumentoSalvo doB = carrega(*b, 2, d);

    // B removes slab 2, adds slab 3 and saves.
    emUma(*b, [&](Transaction& tr) {
        marca(tr, 2, 2);
        lanca(tr, 2, 3);
        gravaDocumento(tr, alteracao(2, doB));
    });
    // A, from the load before, adds slab 4 and saves: refused, nothing
    // written, B's alteration stands.
    EXPECT_EQ(falha([&] {
                  emUma(*a, [&](Transaction& tr) {
                      lanca(tr, 1, 4);
                      gravaDocumento(tr, alteracao(1, doA));
                  });
              }),
              kDocumentoAlterado);
    EXPECT_EQ(chapasDe(d), "1 3");
    EXPECT_EQ(estados(), "101000");
    EXPECT_EQ(violacoes(), "");

    // Loaded again, A's alteration goes through and leaves a stamp its next
    // save is checked against.
    const ResultadoGravacao r = emUma(*a, [&](Transaction& tr) {
        const auto doc = leDocumento(tr, d, 0);
        limpaItens(tr, 1);
        orders::copiaItensParaLista(tr, d, 1);
        lanca(tr, 1, 4);
        Gravar g = alteracao(1, *doc);
        return gravaDocumento(tr, g);
    });
    EXPECT_EQ(chapasDe(d), "1 3 4");
    DocumentoSalvo depois;
    depois.codigo = d;
    depois.versao = r.versao;
    depois.itens = r.itens;
    EXPECT_EQ(falha([&] { emUma(*a, [&](Transaction& tr) { gravaDocumento(tr, alteracao(1, depois)); }); }), "");

    // B saves between A's search copying the items and A's window reading
    // the header: the header read is newer than the list, and A's save is
    // refused all the same.
    copia(*a, 1, d);
    const DocumentoSalvo novoB = carrega(*b, 2, d);
    emUma(*b, [&](Transaction& tr) {
        marca(tr, 2, 1);
        gravaDocumento(tr, alteracao(2, novoB));
    });
    const DocumentoSalvo tardio = leitura(*a, 1, d);
    EXPECT_EQ(tardio.versao, 0);
    EXPECT_EQ(falha([&] { emUma(*a, [&](Transaction& tr) { gravaDocumento(tr, alteracao(1, tardio)); }); }),
              kDocumentoAlterado);
    EXPECT_EQ(chapasDe(d), "3 4");
    EXPECT_EQ(violacoes(), "");
}

// An item that comes into the document while A's save runs, committed by
// another transaction at the moment the save reaches the header, is none
// that A loaded: A's save is refused whole, and the item keeps its slab.
TEST_F(EntreEstacoes, AnItemCommittedWhileASaveRunsRefusesTheSaveAndKeepsItsSlab)
{
    const int d = orcamento(*a, 1, {1, 2});
    const DocumentoSalvo doc = carrega(*a, 1, d);
    // Slab 5 comes into the document, committed by another transaction, at
    // the moment A's save reaches the header.
    executa(QString("create trigger ENTRA_NO_MEIO for MOVIMENTO before update as begin "
                    "if (old.CODIGO = %1) then in autonomous transaction do begin "
                    "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, N_FABRICANTE, ID, TIPO) values "
                    "(gen_id(GEN_MOVIMENTO_C1_ID, 1), %1, '%2', '1', '1'); "
                    "update CHAPA set STATUS = '1', CAVALETE = 'B2' where NUMERO = '%2'; end end")
                .arg(d)
                .arg(n(5)));
    EXPECT_EQ(falha([&] {
                  emUma(*a, [&](Transaction& tr) {
                      marca(tr, 1, 2);
                      gravaDocumento(tr, alteracao(1, doc));
                  });
              }),
              kDocumentoAlterado);
    executa("drop trigger ENTRA_NO_MEIO");
    ASSERT_EQ(linha("select CAVALETE from CHAPA where CODIGO = 5"), "B2") << "the other transaction came in";
    EXPECT_EQ(chapasDe(d), "1 2 5");
    EXPECT_EQ(estados(), "110010");
    EXPECT_EQ(violacoes(), "");
}

TEST_F(EntreEstacoes, ReleaseAndConversionOfOneQuoteAtOnceOneWinsTheOtherIsToldTheDocument)
{
    struct Caso {
        const char* nome;
        bool conversaoPrimeiro;   // the conversion holds the header when the release comes (else the reverse)
        bool primeiroTermina;     // the first ends while the second tries again
        QString segundoOuve;      // what the second user is told (%1: the document)
        const char* estados;      // slabs 1, 2 afterwards
        bool pedido;              // the document is an order afterwards (else it is gone)
    };
    const QString ocupado = "O documento %1 está sendo alterado em outra estação. Nada foi gravado. Tente novamente.";
    const Caso casos[] = {
        {"release after a conversion that ends", true, true, kit::db::kRowChangedElsewhere, "22", true},
        {"release while a conversion holds on", true, false, ocupado, "22", true},
        {"conversion after a release that ends", false, true, kDocumentoAlterado, "00", false},
        {"conversion while a release holds on", false, false, ocupado, "00", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int d = orcamento(*a, 1, {1, 2});
        const DocumentoSalvo doc = carrega(*a, 1, d);
        auto converte = [&](Transaction& tr) { gravaDocumento(tr, alteracao(1, doc, true)); };
        auto libera = [&](Transaction& tr) { cancelaReserva(tr, d, doc.versao, 2); };

        auto primeiro = transacao(c.conversaoPrimeiro ? *a : *b);
        if (c.conversaoPrimeiro) converte(*primeiro);
        else libera(*primeiro);
        int tentativas = 0;
        QString ouvido;
        {
            Pausa pausa([&](int) {
                ++tentativas;
                if (c.primeiroTermina && primeiro->active()) primeiro->commit();
            });
            auto segundo = transacao(c.conversaoPrimeiro ? *b : *a);
            ouvido = falha([&] {
                if (c.conversaoPrimeiro) libera(*segundo);
                else converte(*segundo);
            });
            segundo->rollback();
        }
        if (primeiro->active()) primeiro->commit();

        // A refusal after the last try names the document in Portuguese.
        const QString esperado = c.segundoOuve.contains("%1") ? c.segundoOuve.arg(d) : c.segundoOuve;
        EXPECT_TRUE(ouvido.startsWith(esperado)) << ouvido.toStdString();
        EXPECT_EQ(tentativas, c.primeiroTermina ? 1 : data::kTentativas - 1);
        EXPECT_EQ(estados().left(2), c.estados);
        EXPECT_EQ(linha(QString("select TIPO from MOVIMENTO where CODIGO = %1").arg(d)), c.pedido ? "2" : "");
        EXPECT_EQ(violacoes(), "");
        executa("update CHAPA set STATUS = '0'");
        executa("delete from MOVIMENTO1");
        executa("delete from MOVIMENTO");
    }
}

TEST_F(EntreEstacoes, AnOrderReturnedToReservationElsewhereIsNotReturnedAgain)
{
    const int d = orcamento(*a, 1, {1, 2});
    emUma(*a, [&](Transaction& tr) { gravaDocumento(tr, alteracao(1, leDocumento(tr, d).value(), true)); });
    // Both have the order on screen; B returns it first.
    const PedidoLido naTelaDeA = emUma(*a, [&](Transaction& tr) {
        return PedidoLido{versaoDoDocumento(tr, d), carimboDosRecebiveis(tr, d)};
    });
    const qint64 versao = emUma(*b, [&](Transaction& tr) { return retornaParaReserva(tr, d, naTelaDeA); });
    EXPECT_EQ(falha([&] { emUma(*a, [&](Transaction& tr) { retornaParaReserva(tr, d, naTelaDeA); }); }), naoEPedido(d));
    EXPECT_EQ(estados().left(2), "11");
    EXPECT_EQ(violacoes(), "");
    // B, back at a quote, alters it from the stamp the return left.
    DocumentoSalvo doc;
    doc.codigo = d;
    doc.versao = versao;
    emUma(*b, [&](Transaction& tr) {
        limpaItens(tr, 2);
        orders::copiaItensParaLista(tr, d, 2);
        doc.itens = carimboDosItens(tr, d);
        marca(tr, 2, 1);
        gravaDocumento(tr, alteracao(2, doc));
    });
    EXPECT_EQ(chapasDe(d), "2");
    EXPECT_EQ(violacoes(), "");
}

// The order goes back to a quote only as the window showed it: one saved
// at another workstation since stays an order, and the window is told.
TEST_F(EntreEstacoes, AnOrderSavedElsewhereSinceItWasShownIsNotReturnedToReservation)
{
    const int d = orcamento(*a, 1, {1, 2});
    emUma(*a, [&](Transaction& tr) { gravaDocumento(tr, alteracao(1, leDocumento(tr, d).value(), true)); });
    const QString recebiveis = QString("select count(*) from CONTASR where C_VENDA = %1").arg(d);
    const QString antes = linha(recebiveis);
    // The header saved there, or an instalment rescheduled at the cash desk.
    for (const QString& la : {QString("update MOVIMENTO set OBS = 'ENTREGAR PELA MANHA' where CODIGO = %1").arg(d),
                              QString("update CONTASR set DTVEN = DTVEN + 10 where C_VENDA = %1").arg(d)}) {
        SCOPED_TRACE(la.toStdString());
        const PedidoLido lido = emUma(*a, [&](Transaction& tr) {
            return PedidoLido{versaoDoDocumento(tr, d), carimboDosRecebiveis(tr, d)};
        });
        executa(la);
        EXPECT_EQ(falha([&] { emUma(*a, [&](Transaction& tr) { retornaParaReserva(tr, d, lido); }); }),
                  kit::db::kRowChangedElsewhere);
        EXPECT_EQ(linha(QString("select TIPO from MOVIMENTO where CODIGO = %1").arg(d)), "2");
        EXPECT_EQ(linha(recebiveis), antes) << "its receivables stay";
        EXPECT_EQ(estados().left(2), "22") << "its slabs stay sold";
    }
    // As it stands now, it goes back.
    EXPECT_EQ(falha([&] {
                  emUma(*a, [&](Transaction& tr) {
                      retornaParaReserva(tr, d, {versaoDoDocumento(tr, d), carimboDosRecebiveis(tr, d)});
                  });
              }),
              "");
}

TEST_F(EntreEstacoes, ASlabHeldOrDeletedElsewhereUnderASaveIsNamed)
{
    struct Caso {
        const char* nome;
        const char* outraEstacao;   // what the other workstation does to slab 6
        bool segura;                // in an open transaction (else deleted at the moment of the write)
        QString ouvido;
    };
    const Caso casos[] = {
        {"held by the pricing pass", "update CHAPA set VL_VENDA = 120 where CODIGO = 6", true,
         "A chapa 000000006 está sendo alterada em outra estação. Nada foi gravado."},
        {"deleted under the save", nullptr, false,
         "A chapa 000000006 foi alterada ou excluída em outra estação. Nada foi gravado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::unique_ptr<Transaction> outra;
        if (c.segura) {
            outra = transacao(*b);
            kit::db::Query q(b.get(), outra.get());
            q.setSql(c.outraEstacao);
            q.execSql();
        } else {
            executa("create trigger SOME_NO_MEIO for CHAPA before update as begin if (old.CODIGO = 6) then in "
                    "autonomous transaction do delete from CHAPA where CODIGO = 6; end");
        }
        Pausa semEspera([](int) {});
        const QString ouvido = falha([&] { orcamento(*a, 1, {5, 6}); });
        if (outra) outra->rollback();
        else executa("drop trigger SOME_NO_MEIO");
        EXPECT_EQ(ouvido, c.ouvido);
        EXPECT_EQ(linha("select count(*) from MOVIMENTO"), "0");
        EXPECT_EQ(violacoes(), "");
    }
}

// Two workstations show one order and redo its payment terms: a redo over
// terms or receivables another workstation changed since its window read
// them writes nothing (the other's plan stays whole); read again, it goes,
// and so does a redo right after its own.
TEST_F(EntreEstacoes, ARedoOfTheTermsOverAnOrderChangedElsewhereSinceItWasReadWritesNothing)
{
    const int d = orcamento(*a, 1, {1, 2});
    emUma(*a, [&](Transaction& tr) { gravaDocumento(tr, alteracao(1, leDocumento(tr, d).value(), true)); });
    // What "&Consultar" reads, then "Refazer forma de pagamento" with a
    // credit plan of `n` instalments of form `forma`.
    auto refazer = [&](Connection& c, int usuario, int n, const QString& forma) {
        return emUma(c, [&](Transaction& tr) {
            Gravar g = novo(usuario);
            const DocumentoSalvo s = leDocumento(tr, d, 0).value();
            carregado(g.d, s, carregaParcelas(tr, d, usuario), {});
            g.d.cabecalho.baixado = true;
            g.d.estado.modo = Modo::Pagamento;
            g.d.cabecalho.tipoVenda = kVendaAPrazo;
            g.d.cabecalho.tipoPagamento = forma;
            for (int k = 1; k <= n; ++k) g.d.parcelas.push_back({QString::number(k), QDate(2024, 4, 15).addMonths(k - 1), 60});
            return g;
        });
    };
    auto grava = [&](Connection& c, const Gravar& g) { return emUma(c, [&](Transaction& tr) { return gravaDocumento(tr, g); }); };
    // Each receivable as number:form:month/day.
    const QString recebiveis =
        "select list(SEQU || ':' || FPGTO || ':' || extract(month from DTVEN) || '/' || extract(day from DTVEN), ' ') "
        "from (select * from CONTASR where C_VENDA = " + QString::number(d) + " order by SEQU)";

    const Gravar aTela = refazer(*a, 1, 2, "4");
    const Gravar bTela = refazer(*b, 2, 3, "5");
    grava(*b, bTela);
    const QString deB = linha(recebiveis);
    EXPECT_EQ(deB, "1:5:4/15 2:5:5/15 3:5:6/15");
    EXPECT_THROW(grava(*a, aTela), kit::db::RowChangedElsewhere) << "B's new terms are not replaced unseen";
    EXPECT_EQ(linha(recebiveis), deB);
    EXPECT_EQ(linha(QString("select TIPO_PGTO from MOVIMENTO where CODIGO = %1").arg(d)), "5");

    // Read again; then the cash desk moves a due date, the header untouched.
    const Gravar relida = refazer(*a, 1, 2, "4");
    executa(QString("update CONTASR set DTVEN = '2024-05-20' where C_VENDA = %1 and SEQU = 2").arg(d));
    EXPECT_THROW(grava(*a, relida), kit::db::RowChangedElsewhere);
    EXPECT_EQ(linha(recebiveis), "1:5:4/15 2:5:5/20 3:5:6/15");

    // Read again, the redo goes; the next one, from the stamps of this save, too.
    Gravar deA = refazer(*a, 1, 2, "4");
    const ResultadoGravacao r = grava(*a, deA);
    EXPECT_EQ(linha(recebiveis), "1:4:4/15 2:4:5/15");
    deA.d.cabecalho.versao = r.versao;
    deA.d.cabecalho.itens = r.itens;
    deA.d.cabecalho.recebiveis = r.recebiveis;
    deA.d.cabecalho.tipoPagamento = "5";
    grava(*a, deA);
    EXPECT_EQ(linha(recebiveis), "1:5:4/15 2:5:5/15");
    EXPECT_EQ(violacoes(), "");
}

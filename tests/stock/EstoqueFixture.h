// The depot the slab stock tests run in, shared by the tests of the query
// window and of its printouts.
#pragma once

#include "app/U_Abertura.h"
#include "kit/report/TestPreview.h"
#include "kit/text/Text.h"
#include "stock/U_Relestoqued.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/Janelas.h"

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;

// A plain aggregate, so brace initialisation fills it by position: a field added in the middle
// shifts the values of those after it. A test must give the first five; the rest have defaults.
struct Chapa {
    int codigo;
    int codpro;
    QString descricao;
    double comp, altura;
    QString status = "0";
    bool retalho = false;
    int lote = 10;
    double venda = 0, custo = 0;
    QString moeda = "Real";
    QString cavalete = "CAV 01";
};

// A depot with two users (MARIA master, JOAO not), its company name, and
// the products, slabs and trestles each test inserts before the main window
// starts; previews are kept, not shown.
class EstoqueQuery : public kit::test::StockFixture<AppEnv> {
protected:
    kit::report::TestPreviewHost previews;

    EstoqueQuery()
    {
        env.addUser("00001", "MARIA", "MARIA1", "S");
        env.addUser("00002", "JOAO", "JOAO22", "N");
        env.t.exec("update EMPRESA set NOME = 'MARMORARIA PEDRA BELA'");
    }
    // Runs whether the test passed or failed, so a value left in OrigemPesqPro does not reach the
    // next test.
    ~EstoqueQuery() override { OrigemPesqPro.clear(); }

    // `origem` is a QVariant so that a test can also pass a null one.
    void produto(int codigo, const QString& descricao, const QString& linha = "1", const QVariant& origem = "1",
                 double custo = 0, double frete = 0)
    {
        insere(kit::test::linhas::produto(codigo, descricao)
                   .com("LINHA", linha)
                   .com("ORIGEM", origem)
                   .com("CUSTO", custo)
                   .com("FRETE", frete));
    }

    // The area is derived, not given: 2.5 by 1.8 stores 4.5 in QTDE_M2. An empty `moeda` or
    // `cavalete`, or a false `retalho`, goes in as a null value, not as an empty text or "0".
    void chapa(const Chapa& c)
    {
        insere(kit::test::linhas::chapa(c.codigo, c.codpro, c.descricao)
                   .com("COMP", c.comp)
                   .com("ALTURA", c.altura)
                   .com("QTDE_M2", c.comp * c.altura)
                   .com("VL_CUSTO", c.custo)
                   .com("VL_VENDA", c.venda)
                   .com("NLOTE", c.lote)
                   .com("MOEDA", c.moeda.isEmpty() ? QVariant() : QVariant(c.moeda))
                   .com("STATUS", c.status)
                   .com("RETALHO", c.retalho ? QVariant("1") : QVariant())
                   .com("CAVALETE", c.cavalete.isEmpty() ? QVariant() : QVariant(c.cavalete)));
    }

    void cavalete(int codigo, const QString& descri, const QString& local)
    {
        insere(kit::test::linhas::cavalete(codigo, descri).com("LOCAL", local));
    }

    // Login takes the password alone: "MARIA1" enters as the master, "JOAO22" as the other user.
    void entra(const QString& senha)
    {
        env.startMainWindow();
        env.login(senha);
    }

    // Keeps the query's own order and leaves it at its end; no rows give an empty list.
    static QStringList numeros(kit::db::Query& q)
    {
        QStringList out;
        for (q.first(); !q.eof(); q.next()) out << q.fieldByName("NUMERO").asString();
        return out;
    }

    // Sorts as text, which matches numeric order only for numbers padded to one width, as n()
    // makes them.
    static QStringList ordenados(QStringList l)
    {
        l.sort();
        return l;
    }

    // A failed ASSERT leaves only this helper; the calling test carries on, marked as failed.
    static void seleciona(TF_Relestoqued& w, int produto) { ASSERT_TRUE(w.Qy_Produtos.locate("CODIGO", produto)); }
};

// Pads with zeros to nine digits: 42 becomes "000000042".
inline QString n(int codigo) { return kit::text::padLeft(QString::number(codigo), 9, '0'); }

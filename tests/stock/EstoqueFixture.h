// The depot the slab stock tests run in, shared by the tests of the query
// window and of its printouts.
#pragma once

#include "app/U_Abertura.h"
#include "kit/report/TestPreview.h"
#include "kit/text/Text.h"
#include "stock/U_Relestoqued.h"
#include "support/AppEnv.h"

#include <gtest/gtest.h>

#include <functional>

using kit::test::AppEnv;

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
class EstoqueQuery : public ::testing::Test {
protected:
    AppEnv env{AppEnv::Start::DataModule};
    kit::report::TestPreviewHost previews;

    EstoqueQuery()
    {
        env.addUser("00001", "MARIA", "MARIA1", "S");
        env.addUser("00002", "JOAO", "JOAO22", "N");
        env.t.exec("update EMPRESA set NOME = 'MARMORARIA PEDRA BELA'");
    }
    ~EstoqueQuery() override { OrigemPesqPro.clear(); }

    void produto(int codigo, const QString& descricao, const QString& linha = "1", const QVariant& origem = "1",
                 double custo = 0, double frete = 0)
    {
        env.t.exec("insert into PRODUTOS (CODIGO, DESCRICAO, LINHA, ORIGEM, CUSTO, FRETE) values (:C, :D, :L, :O, :CU, :F)",
                   {{"C", codigo}, {"D", descricao}, {"L", linha}, {"O", origem}, {"CU", custo}, {"F", frete}});
    }

    void chapa(const Chapa& c)
    {
        env.t.exec("insert into CHAPA (CODIGO, NUMERO, DESCRICAO, COMP, ALTURA, QTDE_M2, VL_CUSTO, VL_VENDA, CODPRO, "
                   "NLOTE, MOEDA, STATUS, RETALHO, CAVALETE) values (:C, :N, :D, :CO, :A, :M2, :VC, :VV, :P, :L, :MO, "
                   ":S, :R, :CA)",
                   {{"C", c.codigo},
                    {"N", kit::text::padLeft(QString::number(c.codigo), 9, '0')},
                    {"D", c.descricao},
                    {"CO", c.comp},
                    {"A", c.altura},
                    {"M2", c.comp * c.altura},
                    {"VC", c.custo},
                    {"VV", c.venda},
                    {"P", c.codpro},
                    {"L", c.lote},
                    {"MO", c.moeda.isEmpty() ? QVariant() : QVariant(c.moeda)},
                    {"S", c.status},
                    {"R", c.retalho ? QVariant("1") : QVariant()},
                    {"CA", c.cavalete.isEmpty() ? QVariant() : QVariant(c.cavalete)}});
    }

    void cavalete(int codigo, const QString& descri, const QString& local)
    {
        env.t.exec("insert into CAVALETE (CODIGO, DESCRI, LOCAL) values (:C, :D, :L)",
                   {{"C", codigo}, {"D", descri}, {"L", local}});
    }

    void entra(const QString& senha)
    {
        env.startMainWindow();
        env.login(senha);
    }

    // Opens the window as its openers do and runs `acts` while it is open.
    void abre(const std::function<void(TF_Relestoqued&)>& acts)
    {
        env.seams.modals.once<TF_Relestoqued>([&](TF_Relestoqued& w) {
            acts(w);
            return kit::ui::mrOk;
        });
        kit::ui::runModal<TF_Relestoqued>(&env.main(), F_Relestoqued);
    }

    static QStringList numeros(kit::db::Query& q)
    {
        QStringList out;
        for (q.first(); !q.eof(); q.next()) out << q.fieldByName("NUMERO").asString();
        return out;
    }

    static QStringList ordenados(QStringList l)
    {
        l.sort();
        return l;
    }

    static void seleciona(TF_Relestoqued& w, int produto) { ASSERT_TRUE(w.Qy_Produtos.locate("CODIGO", produto)); }
};

inline QString n(int codigo) { return kit::text::padLeft(QString::number(codigo), 9, '0'); }

// One fixture per subsystem, each building on the one before:
//
//   RegistriesFixture  a fresh database, the data module, users logged in
//                      with their rights (the session filled), and the rows
//                      of the registries (support/Linhas.h);
//   StockFixture       + slabs in stock;
//   SalesFixture       + quote and order documents and the user's working
//                      item list;
//   FinanceFixture     + accounts, charts of accounts, cash-book rows,
//                      receivables and payables.
//
// `Env` is DataEnv for tests of what runs without the main window, AppEnv
// (support/AppEnv.h) for tests that open windows through its menu.
#pragma once

#include "support/DataEnv.h"
#include "support/Linhas.h"

#include "data/Sessao.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace kit::test {

template <class Env = DataEnv>
class RegistriesFixture : public ::testing::Test {
protected:
    Env env{Start::DataModule};

    // The next user, with an "S" at each of `posicoes` in its rights, logged
    // in (with AppEnv: on a newly started main window).
    QString entra(std::initializer_list<int> posicoes) { return env.loginWithRights(posicoes); }

    void insere(const Linha& linha) { linha.grava(env.t); }
};

template <class Env = DataEnv>
class StockFixture : public RegistriesFixture<Env> {
protected:
    // `n` slabs of a product with consecutive codes from `primeira`, free
    // (status "0") unless `status` says otherwise, at `venda` in `moeda`.
    std::vector<int> chapas(int primeira, int n, int codpro, const QString& descricao, const QString& status = "0",
                            double venda = 0, const QString& moeda = "Real")
    {
        std::vector<int> codigos;
        for (int c = primeira; c < primeira + n; ++c) {
            linhas::chapa(c, codpro, descricao).com("STATUS", status).com("VL_VENDA", venda).com("MOEDA", moeda).grava(this->env.t);
            codigos.push_back(c);
        }
        return codigos;
    }
};

template <class Env = DataEnv>
class SalesFixture : public StockFixture<Env> {
protected:
    // A row of the working item list of this copy of the program (its key,
    // not the user's number).
    Linha trabalho(int cod1, const QString& codProduto, const QString& descricao, double qtde)
    {
        return linhas::itemDeTrabalho(cod1, data::sessao().copia, codProduto, descricao, qtde);
    }

    // A user of the depot (USUARIOS) with its code, name and password,
    // master ("S") or not, and its rights string.
    void usuario(const QString& codigo, const QString& nome, const QString& senha, bool master,
                 const QString& libera = {})
    {
        this->env.addUser(codigo, nome, senha, master ? "S" : "N", libera);
    }
    // The user `codigo` logged in: the session filled as its login fills it
    // (with AppEnv, by its password typed on a newly started main window).
    void entraComo(const QString& codigo) { this->env.loginAs(codigo); }
    // The user the test sells as when who sells does not matter to it: a
    // master, `codigo` (password "S" + the code), added and logged in.
    void entraComoMaster(const QString& codigo = QStringLiteral("00003"), const QString& nome = QStringLiteral("ANA"))
    {
        usuario(codigo, nome, "S" + codigo, true, comS({}));
        entraComo(codigo);
    }

    // The header of a document and its items, numbered from `primeiroItem`.
    void documentoCom(const Linha& cabecalho, int primeiroItem, std::initializer_list<Linha> itens)
    {
        this->insere(cabecalho);
        int i = primeiroItem;
        for (Linha item : itens) {
            item.com("I_VENDAS", i++).com("N_VENDAS", cabecalho.valor("CODIGO"));
            this->insere(item);
        }
    }
};

template <class Env = DataEnv>
class FinanceFixture : public SalesFixture<Env> {
};

}  // namespace kit::test

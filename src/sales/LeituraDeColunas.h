// A row read into a record by tables of columns and the members that hold
// them: a reader names each column once, beside its member, and one loop
// per kind of value does the reading.
#pragma once

#include "kit/db/Db.h"

#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

namespace sales {

template <class T>
struct ColunaDeTexto {
    const char* nome;
    QString T::*membro;
};

template <class T>
struct ColunaDeNumero {
    const char* nome;
    double T::*membro;
};

template <class T>
struct ColunaInteira {
    const char* nome;
    int T::*membro;
};

// The current row of `q` into `alvo`: texts as they are, numbers and whole
// numbers as the columns give them (a null reads as 0).
template <class T>
void leColunas(kit::db::Query& q, T& alvo, std::initializer_list<ColunaDeTexto<T>> textos,
               std::initializer_list<ColunaDeNumero<T>> numeros = {}, std::initializer_list<ColunaInteira<T>> inteiros = {})
{
    for (const ColunaDeTexto<T>& c : textos) alvo.*c.membro = q.fieldByName(c.nome).asString();
    for (const ColunaDeNumero<T>& c : numeros) alvo.*c.membro = q.fieldByName(c.nome).asDouble();
    for (const ColunaInteira<T>& c : inteiros) alvo.*c.membro = q.fieldByName(c.nome).asInt();
}

// The same reading for every row of an open query: each column is found by
// its name once, not once per row (a list of hundreds of rows and dozens of
// columns otherwise spends its time comparing names).
template <class T>
class LeitorDeColunas {
public:
    LeitorDeColunas(kit::db::Query& q, std::initializer_list<ColunaDeTexto<T>> textos,
                    std::initializer_list<ColunaDeNumero<T>> numeros = {},
                    std::initializer_list<ColunaInteira<T>> inteiros = {})
    {
        for (const ColunaDeTexto<T>& c : textos) textos_.emplace_back(&q.fieldByName(c.nome), c.membro);
        for (const ColunaDeNumero<T>& c : numeros) numeros_.emplace_back(&q.fieldByName(c.nome), c.membro);
        for (const ColunaInteira<T>& c : inteiros) inteiros_.emplace_back(&q.fieldByName(c.nome), c.membro);
    }
    // The current row into `alvo`, as leColunas reads it.
    void le(T& alvo) const
    {
        for (const auto& [f, m] : textos_) alvo.*m = f->asString();
        for (const auto& [f, m] : numeros_) alvo.*m = f->asDouble();
        for (const auto& [f, m] : inteiros_) alvo.*m = f->asInt();
    }

private:
    std::vector<std::pair<kit::db::Field*, QString T::*>> textos_;
    std::vector<std::pair<kit::db::Field*, double T::*>> numeros_;
    std::vector<std::pair<kit::db::Field*, int T::*>> inteiros_;
};

}  // namespace sales

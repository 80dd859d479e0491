// A row read into a record by tables of columns and the members that hold
// them: a reader names each column once, beside its member, and one loop
// per kind of value does the reading.
#pragma once

#include "kit/db/Db.h"

#include <QString>

#include <initializer_list>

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

}  // namespace sales

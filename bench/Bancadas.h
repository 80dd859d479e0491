// Every benchmark lives in one program (zuv_bench): building one program
// costs a fraction of building one per benchmark. Each benchmark's file
// gives its entry with ZUV_BANCADA(name) in place of main; the program runs
// the one its name asks for:
//   build/bench/zuv_bench_extrato [args]     (a link named after it)
//   build/bench/zuv_bench extrato [args]
#pragma once

namespace bancada {

using Entrada = int (*)(int argc, char** argv);

// Records a benchmark under its name; true, so a file-scope constant can
// hold the call.
bool registra(const char* nome, Entrada entrada);

}  // namespace bancada

#define ZUV_BANCADA(nome)                                                                        \
    static int zuv_bancada_##nome(int argc, char** argv);                                        \
    [[maybe_unused]] static const bool zuv_bancada_registrada_##nome =                           \
        bancada::registra(#nome, zuv_bancada_##nome);                                            \
    static int zuv_bancada_##nome(int argc, char** argv)

// The entry of the benchmark program: picks the benchmark by the name the
// program was called by (zuv_bench_<name>) or by its first argument.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "kit/db/Db.h"
#include "kit/ui/Seams.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace bancada {

namespace {

std::map<std::string, Entrada>& todas()
{
    static std::map<std::string, Entrada> m;
    return m;
}

}  // namespace

bool registra(const char* nome, Entrada entrada)
{
    todas()[nome] = entrada;
    return true;
}

}  // namespace bancada

int main(int argc, char** argv)
{
    const char* chamado = std::strrchr(argv[0], '/');
    chamado = chamado ? chamado + 1 : argv[0];
    static const char kPrefixo[] = "zuv_bench_";
    std::string nome;
    if (std::strncmp(chamado, kPrefixo, sizeof kPrefixo - 1) == 0) {
        nome = chamado + sizeof kPrefixo - 1;
    } else if (argc > 1) {
        nome = argv[1];
        ++argv;   // the benchmark sees its own name as the program's
        --argc;
    }
    const auto& todas = bancada::todas();
    const auto achada = todas.find(nome);
    if (achada == todas.end()) {
        std::fprintf(stderr, "%s%s%s\nUso: zuv_bench <bancada> [argumentos]. Bancadas:\n",
                     nome.empty() ? "" : "Bancada desconhecida: ", nome.c_str(), nome.empty() ? "" : ".");
        for (const auto& [n, e] : todas) std::fprintf(stderr, "  %s\n", n.c_str());
        return 2;
    }
    // No message box waits for a person: each text is kept, and a step
    // that shows one fails (bench::semMensagens).
    kit::ui::setPrompts(&bench::caixas());
    // As the program does at its start.
    kit::db::readLocalTimeZoneOnce();
    if (bench::fator() != 1) std::printf("%gx a depot's size (ZUV_BENCH_FATOR)\n", bench::fator());
    try {
        const int r = achada->second(argc, argv);
        if (r == 0 && bench::ladoPuroFalhou()) bench::falha(QStringLiteral("o banco puro (isql-fb) recusou um comando"));
        return r;
    } catch (const bench::Falha& f) {
        std::fflush(stdout);
        std::fprintf(stderr, "BANCADA FALHOU: %s\n", f.what());
    } catch (const std::exception& e) {
        // A refusal or an error of the database that no window caught.
        std::fflush(stdout);
        std::fprintf(stderr, "BANCADA FALHOU: %s\n", e.what());
    }
    return 1;
}

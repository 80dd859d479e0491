// The measurement agenda at scale: 100,000 measurement orders. The agenda
// built and opened (its two lists of people and the newest orders, the last
// one shown), timed as the window does it, beside the same selects run raw
// through isql-fb, read as far as the window reads them; and the window
// built alone, which the raw side has no part of.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "kit/ui/Estilo.h"
#include "operations/U_Medicao.h"

#include <QApplication>

#include <cstdio>

namespace {

const int kOrdens = bench::vezes(100000);
const int kVezes = bench::rodadas(11);

void preenche(bench::ScratchDb& s)
{
    // Numbers only: nothing typed reaches these statements.
    s.exec("insert into FUNCIONARIOS (CODIGO, NOME, SETOR) values (1, 'JOSE MEDIDOR', '6')");
    s.exec("insert into FUNCIONARIOS (CODIGO, NOME, SETOR) values (2, 'ANA VENDAS', '1')");
    for (int de = 1; de <= kOrdens; de += 20000)
        s.exec(QString("execute block as declare i integer; declare c integer; begin i = %1; while (i <= %2) do begin "
                       "c = mod(i, 5000); "
                       "insert into ORDMED (CODIGO, CODUSU, USUARIO, CODMED, NOMEDI, CODVEN, NOMVEN, ORCPED, DTANOT, "
                       "DTMARC, OBS, NOMCLI, ENDERECO, FONE, BAIRRO, CIDADE, MOTMED) values (:i, 1, 'ANA', 1, "
                       "'JOSE MEDIDOR', 2, 'ANA VENDAS', :i, dateadd(mod(:i, 1460) day to cast('01.01.2023' as "
                       "timestamp)), dateadd(mod(:i, 1460) + 3 day to cast('01.01.2023' as timestamp)), 'LEVAR "
                       "AMOSTRAS', 'CLIENTE ' || :c, 'RUA DAS PEDRAS, ' || :c, '3222-0000', 'CENTRO', 'VITORIA', "
                       "'BANCADA DE COZINHA E LAVATORIO'); i = i + 1; end end")
                   .arg(de)
                   .arg(std::min(kOrdens, de + 19999)));
}

}  // namespace

ZUV_BANCADA(agenda)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();

    bench::ScratchDb s;
    std::printf("filling %d measurement orders: %.0f ms\n", kOrdens, bench::timeMs([&] { preenche(s); }));
    std::fflush(stdout);
    // The window's attachment alone, as at a workstation.
    s.db().close();

    bench::ligaDM(s.path());
    data::sessao().logado = true;
    data::sessao().usuario.nome = "ANA";

    double abertura = 0, montagem = 0;
    int lidas = 0;
    QString sql;
    {
        abertura = bench::medianMs(kVezes, [&] {
            TF_Medicao w;
            w.runShow();   // the people's lists and the newest orders, the last one shown
            lidas = w.Qy_Ordmed.fetchedCount();
        });
        montagem = bench::medianMs(kVezes, [&] { TF_Medicao w; });
        TF_Medicao w;
        w.runShow();
        sql = bench::paginaLida(w.Qy_Medidor) + ";\n" + bench::paginaLida(w.Qy_Vendedor) + ";\n" + bench::paginaLida(w.Qy_Ordmed);
        bench::semMensagens("a abertura da agenda de medição");
    }
    std::printf("agenda opened: %d orders read; the window built alone (no rows read): %.1f ms\n", lidas, montagem);
    DM->IBDatabase1.close();
    delete DM;
    DM = nullptr;
    bench::printVs("measurement agenda opened: the newest page, the last shown", abertura, bench::isqlMedianMs(s.path(), sql, 5));
    return 0;
}

// Receipts at scale: 100,000 receipts, twenty for each of 5,000 clients.
// The receipt search opened (the newest receipts, the last one current), a
// keystroke by number that most receipts match and one by a client's name
// that twenty match, and the receipt window standing on the newest receipt
// (after it is saved, or chosen in the search), timed as the windows do
// them, beside the same selects run raw through isql-fb, read as far as the
// windows read them; and the search built alone, which the raw side has
// no part of.
#include "Bancadas.h"
#include "BenchSupport.h"

#include "data/Sessao.h"
#include "data/U_DM.h"
#include "finance/receber/U_Pesqrec.h"
#include "finance/receber/U_Recibos.h"
#include "forms/Pesquisa.h"
#include "kit/ui/Estilo.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <cstdio>

namespace {

const int kRecibos = bench::vezes(100000);
const int kVezes = bench::rodadas(11);
// The receipts' clients are CLIENTE 0 to 4999 (fewer in a small run); the
// keystroke by client types the last two.
const int kUltimoCliente = std::min(5000, kRecibos) - 1;

void preenche(bench::ScratchDb& s)
{
    // Numbers only: nothing typed reaches these statements.
    for (int de = 1; de <= kRecibos; de += 20000)
        s.exec(QString("execute block as declare i integer; declare c integer; begin i = %1; while (i <= %2) do begin "
                       "c = mod(i, 5000); "
                       "insert into RECIBO (NUMERO, DATA, HISTORICO, VALORE, VALOR, EMITENTE, CPF_CNPJ, CODCLI, CLIENTE, "
                       "ENDERECO1, ENDERECO2, USUARIO) values (:i, dateadd(mod(:i, 1460) day to cast('01.01.2023' as "
                       "timestamp)), 'REFERENTE A PARCELA DO PEDIDO ' || :i, 'CEM REAIS', 100, 'MARMORARIA', "
                       "'12.345.678/0001-90', :c, 'CLIENTE ' || :c || ' DA SILVA', 'RUA DAS PEDRAS, 100', "
                       "'CENTRO - VITORIA-ES', 'ANA'); i = i + 1; end end")
                   .arg(de)
                   .arg(std::min(kRecibos, de + 19999)));
}

}  // namespace

ZUV_BANCADA(recibos)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    kit::ui::instalaEstilo();

    bench::ScratchDb s;
    std::printf("filling %d receipts: %.0f ms\n", kRecibos, bench::timeMs([&] { preenche(s); }));
    std::fflush(stdout);
    // The window's attachment alone, as at a workstation.
    s.db().close();

    bench::ligaDM(s.path());
    data::sessao().logado = true;
    data::sessao().usuario.nome = "ANA";

    double abertura = 0, montagem = 0, emUm = 0;
    int lidas = 0, lidasEmUm = 0;
    QString sqlAbertura, sqlEmUm;
    bench::Tecla numero, cliente;
    {
        abertura = bench::medianMs(kVezes, [&] {
            TF_Pesqrec w;
            w.runShow();   // the newest receipts, the last one current
            lidas = w.Query1.fetchedCount();
        });
        montagem = bench::medianMs(kVezes, [&] { TF_Pesqrec w; });
        TF_Pesqrec w;
        w.runShow();
        sqlAbertura = bench::paginaLida(w.Query1);
        w.show();
        QApplication::processEvents();
        numero = bench::tecla(kVezes, w.Edit1, "1", "2", w.Qy_Amostra, w.Query1);
        cliente = bench::tecla(kVezes, w.Edit2, QStringLiteral("CLIENTE %1").arg(kUltimoCliente - 1),
                               QStringLiteral("CLIENTE %1").arg(kUltimoCliente), w.Qy_Amostra, w.Query1);
        bench::semMensagens("uma tecla na pesquisa de recibos");
        w.hide();

        TF_Recibos r(nullptr, std::nullopt);
        emUm = bench::medianMs(kVezes, [&] {
            if (!r.abreEm(kRecibos)) bench::falha("the newest receipt was not found");
            lidasEmUm = r.Qy_Recibo.fetchedCount();
        });
        sqlEmUm = bench::paginaLida(r.Qy_Recibo);
        r.Qy_Recibo.close();
    }
    std::printf("search opened: %d receipts read (the search built alone, no rows read: %.1f ms); receipt window on "
                "the newest: %d read\n",
                lidas, montagem, lidasEmUm);
    DM->IBDatabase1.close();
    delete DM;
    DM = nullptr;
    bench::printVs("receipt search opened: the newest page, the last current", abertura,
                   bench::isqlMedianMs(s.path(), sqlAbertura, 5));
    bench::printVs("keystroke by number, most receipts match (the page read)", numero.ms,
                   bench::isqlMedianMs(s.path(), numero.sql, 5));
    bench::printVs("keystroke by client, 20 receipts match", cliente.ms, bench::isqlMedianMs(s.path(), cliente.sql, 5));
    bench::printVs("receipt window on the newest receipt (saved or chosen)", emUm,
                   bench::isqlMedianMs(s.path(), sqlEmUm, 5));
    return 0;
}

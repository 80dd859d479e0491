// Received cheques after entry: states through destination, write-off,
// reversal and clearing; periods at their edges; the query's criteria by
// state; the query's printout, which reads the list on its own; the
// destination window typed by keys and its conference list, also over a
// list longer than the window has read; two workstations clearing one
// cheque.
#include "data/Operacao.h"
#include "app/U_Abertura.h"
#include "data/Reintento.h"
#include "finance/cheques/MovimentoCheques.h"
#include "finance/cheques/U_Baixach.h"
#include "finance/cheques/U_Consch.h"
#include "finance/cheques/U_Destch.h"
#include "finance/cheques/U_Rconsch.h"
#include "kit/report/TestPreview.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/NoServidor.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <functional>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

struct ChequesDestino : FinanceFixture<AppEnv> {
    void SetUp() override { env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 30))); }

    // Three cheques: passed on, in hand, and picked at the payables write-off.
    void tresCheques()
    {
        insere(linhas::chequeRecebido(1, "JOAO SILVA", QDate(2024, 3, 31), 150)
                   .com("DATA", QDate(2024, 3, 1)).com("DOCUMENTO", "1234").com("N_BANCO", "BRADESCO")
                   .com("PEDIDO", 44).com("DESTINO", "DEPOSITO").com("PRED", "1").com("DTBX", QDate(2024, 3, 2)));
        insere(linhas::chequeRecebido(2, "MARIA", QDate(2024, 4, 1), 1150)
                   .com("DATA", QDate(2024, 3, 5)).com("DOCUMENTO", "44").com("N_BANCO", "ITAU"));
        insere(linhas::chequeRecebido(3, "JOANA", QDate(2024, 3, 15), 150.5)
                   .com("DATA", QDate(2024, 3, 31)).com("DOCUMENTO", "555").com("N_BANCO", "BRADESCO")
                   .com("PEDIDO", 7).com("DESTINO", "Pgto de PEDREIRA").com("PRED", "X"));
    }

    QVariantList estado(int codigo)
    {
        return env.t.rows("SELECT PRED, DTBX, DESTINO FROM CHEQUES WHERE CODIGO = :C", {{"C", codigo}}).value(0);
    }

    // A period typed into the two date fields, the cursor on the first:
    // each from its first position, Enter after each.
    static void digitaPeriodo(ui::test::NaTela& tela, const QString& de, const QString& ate)
    {
        tela.tecla(Qt::Key_Home);
        tela.digita(de + "\r");
        tela.tecla(Qt::Key_Home);
        tela.digita(ate + "\r");
    }

    static QList<int> codigos(kit::db::Query& q)
    {
        QList<int> out;
        for (q.first(); !q.eof(); q.next()) out << q.fieldByName("CODIGO").asInt();
        return out;
    }
};

QVariant dia(int d, int m) { return QDateTime(QDate(2024, m, d), QTime()); }

}  // namespace

// Each move takes the cheque's state, write-off date and destination as the
// window showed them: it goes from that state to the next, and writes
// nothing when the cheque stands otherwise now, above all a write-off
// reversed and redone there on another date or to another destination,
// which a reversal from the list that showed the first one must leave.
TEST_F(ChequesDestino, WriteOffReversalAndClearingGoOnlyOnTheChequeAsShown)
{
    using Ato = std::function<void(kit::db::Transaction&, qint64, const QVariantMap&)>;
    const Ato baixa = [](auto& tr, qint64 c, const QVariantMap& l) { cheques::baixa(tr, c, QDate(2024, 3, 20), l); };
    const Ato semData = [](auto& tr, qint64 c, const QVariantMap& l) { cheques::baixa(tr, c, QDate(), l); };
    const Ato estorno = &cheques::estornaBaixa;
    const Ato compensa = &cheques::compensa;
    const Ato estornoDaCompensacao = &cheques::estornaCompensacao;
    const QVariant nada;
    // PRED, DTBX, DESTINO.
    const QVariantList emMaos{nada, nada, nada};
    const QVariantList baixado10{"1", dia(10, 4), "DEPOSITO"};
    const QVariantList baixado12{"1", dia(12, 4), "DEPOSITO"};
    const QString alterado = kit::db::kRowChangedElsewhere;
    struct Caso {
        const char* nome;
        QVariantList mostrado;   // as the window read it
        QVariantList gravado;    // as stored when the act runs; empty: deleted
        Ato ato;
        QVariantList depois;     // as stored after it; empty: as before, `aviso` told
        QString aviso = {};
    };
    const Caso casos[] = {
        {"baixa em mãos", emMaos, emMaos, baixa, {"1", dia(20, 3), nada}},
        {"baixa do escolhido", {"X", nada, nada}, {"X", nada, nada}, baixa, {"1", dia(20, 3), nada}},
        {"baixa do escolhido lá", emMaos, {"X", nada, nada}, baixa, {}, alterado},
        {"baixa do destinado lá", emMaos, {nada, nada, "DEPOSITO"}, baixa, {}, alterado},
        {"baixa do baixado lá", emMaos, baixado12, baixa, {}, alterado},
        {"baixa do mostrado baixado", baixado10, baixado10, baixa, {}, cheques::kJaBaixado},
        {"baixa sem data", emMaos, emMaos, semData, {}, cheques::kDataBaixaInvalida},
        {"estorno", baixado10, baixado10, estorno, {nada, nada, "DEPOSITO"}},
        {"estorno do rebaixado lá", baixado10, baixado12, estorno, {}, alterado},
        {"estorno do redestinado lá", baixado10, {"1", dia(10, 4), "Pgto de PEDREIRA"}, estorno, {}, alterado},
        {"estorno do estornado lá", baixado10, {nada, nada, "DEPOSITO"}, estorno, {}, alterado},
        {"estorno do excluído lá", baixado10, {}, estorno, {}, alterado},
        {"estorno do mostrado em mãos", emMaos, emMaos, estorno, {}, cheques::kNaoBaixado},
        {"compensação", {nada, dia(1, 1), nada}, {nada, dia(1, 1), nada}, compensa, {"1", dia(1, 1), nada}},
        {"compensação do escolhido", {"X", nada, nada}, {"X", nada, nada}, compensa, {"1", nada, nada}},
        {"compensação do escolhido lá", emMaos, {"X", nada, nada}, compensa, {}, alterado},
        {"compensação do compensado", {"1", nada, nada}, {"1", nada, nada}, compensa, {}, cheques::kJaBaixado},
        {"estorno da compensação", {"1", dia(1, 1), nada}, {"1", dia(1, 1), nada}, estornoDaCompensacao, {nada, dia(1, 1), nada}},
        // The "1" of a clearing is the one of a dated write-off.
        {"estorno da compensação rebaixada lá", {"1", nada, nada}, baixado12, estornoDaCompensacao, {}, alterado},
    };
    int codigo = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++codigo;
        if (!c.gravado.isEmpty())
            insere(linhas::cheque(codigo, 1, QDate(2024, 3, 1), 100)
                       .com("PRED", c.gravado[0]).com("DTBX", c.gravado[1]).com("DESTINO", c.gravado[2]));
        const QVariantMap lida{{"PRED", c.mostrado[0]}, {"DTBX", c.mostrado[1]}, {"DESTINO", c.mostrado[2]}};
        QString aviso;
        kit::db::Transaction tr(&env.t.db());
        try {
            c.ato(tr, codigo, lida);
            tr.commit();
        } catch (const kit::db::RowChangedElsewhere&) {
            aviso = kit::db::kRowChangedElsewhere;
        } catch (const data::Recusa& r) {
            aviso = r.text();
        }
        if (tr.active()) tr.rollback();
        EXPECT_EQ(aviso, c.aviso);
        EXPECT_EQ(estado(codigo), c.depois.isEmpty() ? c.gravado : c.depois);
    }
}

TEST_F(ChequesDestino, APeriodTakesItsEndDayAndNotTheNext)
{
    insere(linhas::chequeRecebido(1, "A", QDate(2024, 2, 29), 1));
    insere(linhas::chequeRecebido(2, "B", QDate(2024, 3, 1), 1));
    insere(linhas::chequeRecebido(3, "C", QDate(2024, 3, 31), 1));
    insere(linhas::chequeRecebido(4, "D", QDate(2024, 4, 1), 1));
    kit::db::Transaction tr(&env.t.db());
    kit::db::Query q(&env.t.db(), &tr);
    cheques::abre(q, cheques::periodo(cheques::DataDe::Vencimento, QDate(2024, 3, 1), QDate(2024, 3, 31),
                                      cheques::Estado::Todos, "DTVEN"));
    EXPECT_EQ(codigos(q), (QList<int>{2, 3}));
    // The drawer search, on the entry date (30 days before the due date).
    cheques::abre(q, cheques::porEmitente(QDate(2024, 1, 30), QDate(2024, 2, 1), ""));
    EXPECT_EQ(codigos(q), (QList<int>{1, 2}));
}

TEST_F(ChequesDestino, TheQueryListsEachCriterionInEachState)
{
    tresCheques();
    enum Entrada { Datas, Texto, Valor };
    struct Caso {
        const char* criterio;   // the button's caption
        Entrada entrada;
        QString de, ate, texto;
        QList<int> todos, baixados, naoBaixados;
    };
    const Caso casos[] = {
        {"Período", Datas, "01032024", "31032024", "", {3, 1, 2}, {1}, {2}},
        {"Vencimento", Datas, "01032024", "31032024", "", {3, 1}, {1}, {}},
        {"Emitente", Texto, "", "", "jo", {3, 1}, {1}, {}},
        {"Cheque", Texto, "", "", "44", {2}, {}, {2}},
        {"Banco", Texto, "", "", "brad", {3, 1}, {1}, {}},
        {"Nº Pedido", Texto, "", "", "44", {1}, {1}, {}},
        {"Por Destino", Texto, "", "", "pgto", {3}, {}, {}},
        {"Valor", Valor, "", "", "150", {1, 2}, {1}, {2}},
    };
    env.loginWithRights({101});
    env.abre(QStringLiteral("Consulta1Click"), F_Consch, [&](TF_Consch& f) {
        ui::test::NaTela tela(&f);
        EXPECT_EQ(f.pos(), QPoint(120, 139));
        EXPECT_EQ(codigos(f.Qy_Cheques), (QList<int>{1, 2, 3})) << "all, by entry date";
        env.seams.prompts.setErrorsMustBeChecked(false);
        for (const Caso& c : casos) {
            for (QRadioButton* estado : {f.RadioButton11, f.RadioButton9, f.RadioButton10}) {
                SCOPED_TRACE(std::string(c.criterio) + " / " + estado->text().toStdString());
                estado->click();
                QRadioButton* criterio = nullptr;
                for (QRadioButton* r : f.findChildren<QRadioButton*>())
                    if (r->text() == QString::fromUtf8(c.criterio)) criterio = r;
                ASSERT_NE(criterio, nullptr);
                criterio->click();
                if (c.entrada == Datas) {
                    EXPECT_EQ(tela.foco(), f.MaskEdit1);
                    digitaPeriodo(tela, c.de, c.ate);
                } else if (c.entrada == Texto) {
                    EXPECT_EQ(tela.foco(), f.Edit1);
                    tela.digita(QString("\b").repeated(8) + c.texto);
                } else {
                    EXPECT_EQ(tela.foco(), f.RealEdit1);
                    f.RealEdit1->selectAll();
                    tela.digita(c.texto);
                }
                const QList<int>& esperado =
                    estado == f.RadioButton11 ? c.todos : estado == f.RadioButton9 ? c.baixados : c.naoBaixados;
                EXPECT_EQ(codigos(f.Qy_Cheques), esperado);
            }
        }
        env.seams.prompts.clearShown();
        // Choosing a state replaces a search by the whole list of the state.
        f.RadioButton9->click();
        EXPECT_EQ(codigos(f.Qy_Cheques), (QList<int>{1}));
        f.RadioButton11->click();
        EXPECT_EQ(codigos(f.Qy_Cheques), (QList<int>{3, 1, 2}));
    });
}

// A text many cheques hold is listed by walking the dates' index; one few
// hold, by reading the cheques as stored and sorting those found: the same
// order either way, cheques of one day in the order they were entered.
TEST_F(ChequesDestino, ASearchListsInDateOrderWhetherManyOrFewChequesHoldTheText)
{
    // Entered against the order of their dates, two a day.
    for (int i = 1; i <= 40; ++i)
        insere(linhas::chequeRecebido(i, QString("ANA %1").arg(i), QDate(2024, 6, 1).addDays(-(i / 2)), 10)
                   .com("DATA", QDate(2024, 5, 1).addDays(-(i / 2)))
                   .com("DOCUMENTO", QString::number(9000 + i)));
    // The codes of the cheques whose `coluna` holds `texto`, by `ordem` and code.
    const auto esperado = [&](const char* coluna, const QString& texto, const char* ordem) {
        QList<int> c;
        for (const QVariantList& r :
             env.t.rows(QString("SELECT CODIGO, %1 FROM CHEQUES ORDER BY %2, CODIGO").arg(coluna, ordem)))
            if (r.value(1).toString().contains(texto)) c << r.value(0).toInt();
        return c;
    };
    env.loginWithRights({101});
    env.abre(QStringLiteral("Consulta1Click"), F_Consch, [&](TF_Consch& f) {
        ui::test::NaTela tela(&f);
        for (QRadioButton* r : f.findChildren<QRadioButton*>())
            if (r->text() == "Emitente") r->click();
        EXPECT_EQ(tela.foco(), f.Edit1);
        tela.digita("ana");   // every cheque
        EXPECT_EQ(codigos(f.Qy_Cheques), esperado("EMITENTE", "ANA", "DTVEN"));
        tela.digita(" 1");   // eleven of them
        EXPECT_EQ(codigos(f.Qy_Cheques), esperado("EMITENTE", "ANA 1", "DTVEN"));
        ASSERT_EQ(codigos(f.Qy_Cheques).size(), 11);
    });
    env.abre(QStringLiteral("Destino1Click"), F_Destch, [&](TF_Destch& f) {
        ui::test::NaTela tela(&f);
        tela.clica(f.Edit2);
        tela.digita("90");   // every cheque
        f.Button1->click();
        EXPECT_EQ(codigos(f.Qy_Cheques), esperado("DOCUMENTO", "90", "DATA"));
        tela.digita("1");   // 9010 to 9019
        f.Button1->click();
        EXPECT_EQ(codigos(f.Qy_Cheques), esperado("DOCUMENTO", "901", "DATA"));
        ASSERT_EQ(codigos(f.Qy_Cheques).size(), 10);
    });
}

TEST_F(ChequesDestino, TheQueryPrintoutNamesItsPeriodAsTypedAndTotalsTheList)
{
    tresCheques();
    kit::report::TestPreviewHost previews;
    env.loginWithRights({101});
    env.main().CheckBox1->setChecked(true);
    data::sessao().resolucao800 = true;   // as the main window's box sets it
    env.abre(QStringLiteral("Consulta1Click"), F_Consch, [&](TF_Consch& f) {
        ui::test::NaTela tela(&f);
        EXPECT_EQ(f.pos(), QPoint(0, 0));
        f.RadioButton5->click();
        digitaPeriodo(tela, "01032024", "31032024");
        f.BitBtn1->click();
        ASSERT_EQ(previews.count(), 1);
        const QStringList t = kit::report::pageTexts(previews.last(), 0);
        EXPECT_TRUE(t.contains("Relação de cheques correspondentes ao vencimento de   01/03/2024  até  31/03/2024"));
        EXPECT_EQ(t.last(), "300,50");
        EXPECT_TRUE(t.contains("Pgto de PEDREIRA"));
        // An empty list prints its headings and a zero total.
        f.RadioButton8->click();
        env.seams.prompts.setErrorsMustBeChecked(false);
        tela.digita("NADA");
        env.seams.prompts.expectShown("Nenhum registro encontrado!");
        f.BitBtn1->click();
        ASSERT_EQ(previews.count(), 2);
        EXPECT_EQ(kit::report::pageTexts(previews.last(), 0).last(), "0,00");
        EXPECT_TRUE(kit::report::pageTexts(previews.last(), 0).contains("Relação de Cheques"));
    });
}

TEST_F(ChequesDestino, TheQueryPrintoutReadsTheWholeListOnItsOwnAndLeavesTheWindowWhereItStood)
{
    // More cheques than the grid reads at once, their due dates in another
    // order than their codes.
    constexpr int kCheques = 300;
    for (int i = 1; i <= kCheques; ++i)
        insere(linhas::chequeRecebido(i, QString("EMITENTE %1").arg(i, 3, 10, QChar('0')),
                                      QDate(2024, 1, 1).addDays(i * 7 % kCheques), i + 0.25));
    QStringList emitentes;
    for (const QVariantList& r : env.t.rows("SELECT EMITENTE FROM CHEQUES ORDER BY DTVEN")) emitentes << r.value(0).toString();
    const auto impressos = [](const kit::report::Document& doc) {
        QStringList out;
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const QString& t : kit::report::pageTexts(doc, p))
                if (t.startsWith("EMITENTE ")) out << t;
        return out;
    };
    kit::report::TestPreviewHost previews;
    env.loginWithRights({101});
    env.abre(QStringLiteral("Consulta1Click"), F_Consch, [&](TF_Consch& f) {
        ui::test::NaTela tela(&f);
        f.RadioButton5->click();
        digitaPeriodo(tela, "01012024", "31122024");
        // The person stands on the third cheque of the list.
        f.Qy_Cheques.next();
        f.Qy_Cheques.next();
        const int codigo = f.Qy_Cheques.fieldByName("CODIGO").asInt();
        const int lidas = f.Qy_Cheques.fetchedCount();
        ASSERT_LT(lidas, kCheques);

        f.BitBtn1->click();
        ASSERT_EQ(previews.count(), 1);
        const kit::report::Document doc = previews.last();
        ASSERT_GT(doc.pageCount(), 2);
        // Every cheque once, in the list's order, across the page breaks,
        // and the total of them all.
        EXPECT_EQ(impressos(doc), emitentes);
        EXPECT_EQ(kit::report::pageTexts(doc, doc.pageCount() - 1).last(), "45.225,00");
        // The window keeps the rows it had read and the cheque it stood on.
        EXPECT_EQ(f.Qy_Cheques.fieldByName("CODIGO").asInt(), codigo);
        EXPECT_EQ(f.Qy_Cheques.fetchedCount(), lidas);

        // A new layout (the preview's) reads the list again from its first
        // cheque and totals it again from zero.
        TF_Rconsch relatorio(f.Qy_Cheques, f.titulo(), &f);
        for (int vez = 0; vez < 2; ++vez) {
            SCOPED_TRACE(vez);
            const kit::report::Document outro = relatorio.QuickRep1.generate();
            ASSERT_EQ(outro.pageCount(), doc.pageCount());
            for (int p = 0; p < doc.pageCount(); ++p) EXPECT_EQ(kit::report::pageTexts(outro, p), kit::report::pageTexts(doc, p)) << p;
        }
        EXPECT_EQ(f.Qy_Cheques.fetchedCount(), lidas);
    });
}

TEST_F(ChequesDestino, TheDestinationWindowFollowsTheCurrentChequeWritesOffAndPrintsTheConferenceList)
{
    tresCheques();
    kit::report::TestPreviewHost previews;
    env.loginWithRights({101});
    env.abre(QStringLiteral("Destino1Click"), F_Destch, [&](TF_Destch& f) {
        ui::test::NaTela tela(&f);
        EXPECT_EQ(f.pos(), QPoint(120, 139));
        EXPECT_EQ(f.MaskEdit3->text(), "15/03/2024");
        EXPECT_EQ(tela.foco(), f.MaskEdit1);
        // Due dates of March: the cheque due on 01/04 stays out.
        digitaPeriodo(tela, "01032024", "31032024");
        EXPECT_EQ(tela.foco(), f.Edit1);
        EXPECT_EQ(f.Edit1->text(), "Pgto de PEDREIRA") << "the current cheque's destination";
        EXPECT_EQ(codigos(f.Qy_Cheques), (QList<int>{3, 1}));

        // Moving to another cheque shows its destination; leaving it unchanged writes nothing.
        f.Qy_Cheques.locate("CODIGO", 1);
        EXPECT_EQ(f.Edit1->text(), "DEPOSITO");
        tela.digita("\r");
        EXPECT_EQ(estado(3).value(2), "Pgto de PEDREIRA");
        // A destination typed for cheque 1 goes to cheque 1.
        tela.clica(f.Edit1);
        tela.tecla(Qt::Key_End);
        tela.digita(QString("\b").repeated(10) + "BANCO REAL\r");
        EXPECT_EQ(estado(1).value(2), "BANCO REAL");
        EXPECT_EQ(estado(3).value(2), "Pgto de PEDREIRA");

        // "Baixa" on the picked cheque writes it off on "Data da Baixa:".
        f.Qy_Cheques.locate("CODIGO", 3);
        f.BitBtn2->click();
        EXPECT_EQ(estado(3).mid(0, 2), (QVariantList{"1", dia(15, 3)}));
        // The reversal asks; Cancel leaves it, OK empties both.
        env.seams.prompts.answerNo(cheques::kConfirmaExtorno);
        f.BitBtn2->click();
        EXPECT_EQ(estado(3).value(0), "1");
        env.seams.prompts.answerYes(cheques::kConfirmaExtorno);
        f.BitBtn2->click();
        EXPECT_EQ(estado(3).mid(0, 2), (QVariantList{QVariant(), QVariant()}));
        // An invalid write-off date is refused and nothing changes.
        f.MaskEdit3->clear();
        f.BitBtn2->click();
        env.seams.prompts.expectShown(cheques::kDataBaixaInvalida);
        EXPECT_EQ(estado(3).value(0), QVariant());

        // The conference list of the whole table: "1" cleared, null to clear, "X" only in the total.
        f.MaskEdit1->clear();
        env.seams.prompts.clearShown();
        env.t.exec("UPDATE CHEQUES SET PRED = 'X' WHERE CODIGO = 2");
        tela.clica(f.MaskEdit1);
        tela.tecla(Qt::Key_Home);
        tela.digita("01012024\r01122024\r");
        f.BitBtn3->click();
        ASSERT_EQ(previews.count(), 1);
        const QStringList t = kit::report::pageTexts(previews.last(), 0);
        const int i = static_cast<int>(t.indexOf("COMPENSADOS:"));
        ASSERT_GE(i, 0);
        EXPECT_EQ(t.mid(i), (QStringList{"COMPENSADOS:", "150,00", "A COMPENSAR:", "150,50", "TOTAL...:", "1.450,50"}));

        // The number search matches a part of the number; the drawer search
        // keeps to the typed entry dates, the last day included.
        tela.clica(f.Edit2);
        tela.digita("44");
        f.Button1->click();
        EXPECT_EQ(codigos(f.Qy_Cheques), (QList<int>{2}));
        tela.clica(f.MaskEdit1);
        tela.tecla(Qt::Key_Home);
        tela.digita("01032024\r05032024\r");
        tela.clica(f.Edit3);
        tela.digita("a");
        EXPECT_EQ(codigos(f.Qy_Cheques), (QList<int>{1, 2})) << "JOANA entered on 31/03 stays out";
    });
}

TEST_F(ChequesDestino, TheConferenceListOfALongListPrintsEveryChequeWithoutTheWindowReadingThemAll)
{
    // More cheques than the grid reads at once, their due dates in another
    // order than their codes: passed on, in hand, and picked elsewhere
    // ("X", only in the total), in turn.
    constexpr int kCheques = 300;
    double compensados = 0, aCompensar = 0, total = 0;
    for (int i = 1; i <= kCheques; ++i) {
        const double valor = i + 0.25;
        const QVariant pred = i % 3 == 0 ? QVariant("1") : i % 3 == 1 ? QVariant() : QVariant("X");
        insere(linhas::chequeRecebido(i, QString("EMITENTE %1").arg(i, 3, 10, QChar('0')),
                                      QDate(2024, 1, 1).addDays(i * 7 % kCheques), valor)
                   .com("DOCUMENTO", QString("CH-%1").arg(i)).com("DESTINO", QString("DESTINO %1").arg(i)).com("PRED", pred));
        if (i % 3 == 0) compensados += valor;
        else if (i % 3 == 1) aCompensar += valor;
        total += valor;
    }
    QStringList emitentes;
    for (const QVariantList& r : env.t.rows("SELECT EMITENTE FROM CHEQUES ORDER BY DTVEN")) emitentes << r.value(0).toString();
    const auto valor = [](double v) { return kit::text::formatFloat("#########,0.00", v); };
    const QStringList resumo{"COMPENSADOS:", valor(compensados), "A COMPENSAR:", valor(aCompensar), "TOTAL...:", valor(total)};
    ASSERT_EQ(resumo.last(), "45.225,00");

    kit::report::TestPreviewHost previews;
    env.loginWithRights({101});
    env.abre(QStringLiteral("Destino1Click"), F_Destch, [&](TF_Destch& f) {
        ui::test::NaTela tela(&f);
        digitaPeriodo(tela, "01012024", "31122024");
        // The person stands on the third cheque of the list.
        f.Qy_Cheques.next();
        f.Qy_Cheques.next();
        const int codigo = f.Qy_Cheques.fieldByName("CODIGO").asInt();
        const int lidas = f.Qy_Cheques.fetchedCount();
        ASSERT_FALSE(f.Qy_Cheques.allFetched()) << "the grid reads only the cheques it shows";
        ASSERT_EQ(f.Edit1->text(), QString("DESTINO %1").arg(codigo));

        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(vez);
            f.BitBtn3->click();
            ASSERT_EQ(previews.count(), vez);
            const kit::report::Document doc = previews.last();
            ASSERT_GT(doc.pageCount(), 2);
            QStringList textos;
            for (int p = 0; p < doc.pageCount(); ++p) textos += kit::report::pageTexts(doc, p);
            // Every cheque once, in the list's order, across the page
            // breaks; the sums of them all, from zero again on each print.
            EXPECT_EQ(textos.filter(QRegularExpression("^EMITENTE \\d+$")), emitentes);
            EXPECT_EQ(textos.mid(textos.indexOf("COMPENSADOS:")), resumo);
            // The window keeps the rows it had read and the cheque it stood on.
            EXPECT_EQ(f.Qy_Cheques.fetchedCount(), lidas);
            EXPECT_EQ(f.Qy_Cheques.recNo(), 3);
            EXPECT_EQ(f.Qy_Cheques.fieldByName("CODIGO").asInt(), codigo);
            EXPECT_EQ(f.Edit1->text(), QString("DESTINO %1").arg(codigo));
        }
    });
}

TEST_F(ChequesDestino, TheClearingWindowMarksAndReversesWithoutTouchingTheWriteOffDate)
{
    insere(linhas::cheque(1, 1, QDate(2024, 3, 15), 100).com("DTBX", QDate(2024, 1, 1)));
    insere(linhas::cheque(2, 1, QDate(2024, 3, 16), 100));
    env.loginWithRights({101});
    env.abre(QStringLiteral("Baixa1Click"), F_Baixach, [&](TF_Baixach& f) {
        ui::test::NaTela tela(&f);
        EXPECT_EQ(tela.foco(), f.MaskEdit1);
        tela.digita("\r\r");   // today to today, on the entry date
        EXPECT_EQ(codigos(f.Qy_Cheques), (QList<int>{1}));
        f.BitBtn1->click();
        EXPECT_EQ(estado(1).mid(0, 2), (QVariantList{"1", dia(1, 1)})) << "committed at once";
        env.seams.prompts.answerYes(cheques::kConfirmaExtorno);
        f.BitBtn1->click();
        EXPECT_EQ(estado(1).mid(0, 2), (QVariantList{QVariant(), dia(1, 1)}));
    });
}

// Two workstations clear the same cheque: the second waits for the first
// and is then refused; the cheque is cleared once.
TEST(ChequesDuasEstacoes, TwoWorkstationsClearingOneChequeClearItOnce)
{
    NoServidor servidor;
    if (!servidor.disponivel()) GTEST_SKIP() << "no Firebird server started for this run";
    DataEnv env(Start::Nothing);
    linhas::cheque(1, 1, QDate(2024, 3, 1), 100).grava(env.t);
    servidor.recebe(env);
    auto a = servidor.conecta();
    auto b = servidor.conecta();
    auto primeira = std::make_unique<kit::db::Transaction>(a.get());
    primeira->setParams({"read_committed", "rec_version", "nowait"});
    cheques::baixa(*primeira, 1, QDate(2024, 3, 10), {{"PRED", QVariant()}, {"DTBX", QVariant()}, {"DESTINO", QVariant()}});
    const data::PausaReintento anterior = data::definePausaReintento([&](int) {
        if (primeira) primeira->commit();
        primeira.reset();
    });
    bool recusada = false;
    {
        kit::db::Transaction tr(b.get());
        tr.setParams({"read_committed", "rec_version", "nowait"});
        try {
            cheques::compensa(tr, 1, {{"PRED", QVariant()}, {"DTBX", QVariant()}, {"DESTINO", QVariant()}});
            tr.commit();
        } catch (const kit::db::RowChangedElsewhere&) {
            recusada = true;
            if (tr.active()) tr.rollback();
        }
    }
    data::definePausaReintento(anterior);
    EXPECT_EQ(primeira, nullptr) << "the second waited for the first";
    EXPECT_TRUE(recusada);
    EXPECT_EQ(servidor.linha("SELECT PRED FROM CHEQUES"), "1");
    EXPECT_EQ(servidor.linha("SELECT COUNT(*) FROM CHEQUES WHERE DTBX = :D", {{"D", QDate(2024, 3, 10)}}), "1");
}

// Issued post-dated cheques: the list by period, state and account, the
// search by number, clearing and its reversal, deletion and the printout,
// also of a list longer than the window has read.
#include "data/Operacao.h"
#include "finance/cheques/ChequesEmitidos.h"
#include "finance/cheques/U_Chequepre.h"
#include "kit/report/TestPreview.h"
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"
#include "support/TextosEmOrdem.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <functional>

using namespace kit::test;
namespace ui = kit::ui;

namespace {

const QString kAbridor = QStringLiteral("ControledeChequesPrEmitidos1Click");

struct Chequepre : FinanceFixture<AppEnv> {
    void SetUp() override
    {
        env.seams.clock.set(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
        insere(linhas::conta("001", "BRADESCO"));
        insere(linhas::conta("002", "ITAU"));
        insere(linhas::chequeEmitido(1, "001", "PEDREIRA SUL", QDate(2024, 3, 1), 100).com("DOCUMENTO", "1234"));
        insere(linhas::chequeEmitido(2, "002", "FRETES", QDate(2024, 3, 31), 200).com("DOCUMENTO", "123"));
        insere(linhas::chequeEmitido(3, "001", "ENERGIA", QDate(2024, 3, 20), 50)
                   .com("BAIXA", "1").com("DTBAIXA", QDate(2024, 3, 21)).com("DOCUMENTO", "9"));
        insere(linhas::chequeEmitido(4, "001", "SEM ESTADO", QDate(2024, 3, 10), 10).com("BAIXA", QVariant()));
        insere(linhas::chequeEmitido(5, "001", "ABRIL", QDate(2024, 4, 1), 1000));
    }
    static QList<int> codigos(kit::db::Query& q)
    {
        QList<int> out;
        for (q.first(); !q.eof(); q.next()) out << q.fieldByName("CODIGO").asInt();
        return out;
    }
    QVariantList estado(int codigo)
    {
        return env.t.rows("SELECT BAIXA, DTBAIXA FROM PRED WHERE CODIGO = :C", {{"C", codigo}}).value(0);
    }
};

}  // namespace

TEST_F(Chequepre, TheListFollowsPeriodStateAndAccount)
{
    env.loginWithRights({3});
    env.abre(kAbridor, F_Chequepre, [&](TF_Chequepre& f) {
        ui::test::NaTela tela(&f);
        EXPECT_EQ(codigos(f.Qy_Pred).size(), 5);
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        EXPECT_EQ(f.MaskEdit3->text(), "15/03/2024");
        EXPECT_EQ(tela.foco(), f.MaskEdit1);
        tela.digita("01032024\r31032024\r");
        // Open only: the typed end day in, the next day out, an empty BAIXA out.
        EXPECT_EQ(codigos(f.Qy_Pred), (QList<int>{1, 2}));
        EXPECT_TRUE(f.BitBtn1->isEnabled());
        f.RadioButton2->click();
        EXPECT_EQ(codigos(f.Qy_Pred), (QList<int>{3}));
        f.RadioButton3->click();
        f.Qy_Pred.last();
        EXPECT_EQ(codigos(f.Qy_Pred), (QList<int>{1, 4, 3, 2}));
        // One account, on the period and state in force.
        f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findData("002"));
        tela.clica(f.DBLookupComboBox1);
        tela.digita("\r");
        EXPECT_EQ(codigos(f.Qy_Pred), (QList<int>{2}));
        // The number must match whole.
        f.RadioButton3->click();
        tela.clica(f.Edit1);
        tela.digita("123\r");
        EXPECT_EQ(f.Qy_Pred.fieldByName("CODIGO").asInt(), 2);
        tela.clica(f.Edit1);
        tela.tecla(Qt::Key_End);
        tela.digita("\b\b\b12\r");
        env.seams.prompts.expectShown(emitidos::kNaoEncontrado);
        // A period with nothing: "Baixar" goes off.
        tela.clica(f.MaskEdit1);
        tela.tecla(Qt::Key_Home);
        tela.digita("01012020\r01012020\r");
        EXPECT_FALSE(f.BitBtn1->isEnabled());
        f.BitBtn6->click();
        env.seams.prompts.expectShown(emitidos::kSemRegistros);
    });
}

TEST_F(Chequepre, ClearingReversalDeletionAndThePrintout)
{
    kit::report::TestPreviewHost previews;
    env.loginWithRights({3});
    env.abre(kAbridor, F_Chequepre, [&](TF_Chequepre& f) {
        ui::test::NaTela tela(&f);
        tela.digita("01032024\r31032024\r");
        f.RadioButton3->click();
        ASSERT_TRUE(f.Qy_Pred.locate("CODIGO", 1));
        env.seams.prompts.answerNo(emitidos::kConfirmaBaixa);
        f.BitBtn1->click();
        EXPECT_EQ(estado(1), (QVariantList{"0", QVariant()}));
        tela.clica(f.MaskEdit3);
        tela.tecla(Qt::Key_Home);
        tela.digita("16032024");
        env.seams.prompts.answerYes(emitidos::kConfirmaBaixa);
        f.BitBtn1->click();
        EXPECT_EQ(estado(1), (QVariantList{"1", QDateTime(QDate(2024, 3, 16), QTime())}));
        EXPECT_EQ(f.Qy_Pred.fieldByName("CODIGO").asInt(), 1);
        // An empty BAIXA counts as cleared: "Baixar" offers the reversal.
        ASSERT_TRUE(f.Qy_Pred.locate("CODIGO", 4));
        env.seams.prompts.answerYes(emitidos::kConfirmaExtorno);
        f.BitBtn1->click();
        EXPECT_EQ(estado(4), (QVariantList{"0", QVariant()}));

        f.BitBtn6->click();
        ASSERT_EQ(previews.count(), 1);
        const QStringList t = kit::report::pageTexts(previews.last(), 0);
        EXPECT_TRUE(t.contains(QString::fromUtf8("Relação de Cheques Pré no Vencimento de 01/03/2024 Até 31/03/2024")));
        const int i = static_cast<int>(t.indexOf("PEDREIRA SUL"));
        ASSERT_GE(i, 0);
        EXPECT_EQ(t.mid(i, 4), (QStringList{"PEDREIRA SUL", "1234", "BAIXADO", "16/03/2024"}));
        EXPECT_EQ(t.mid(t.indexOf("TOTAL..:")), (QStringList{"TOTAL..:", "360,00"}));

        // Deleting the current cheque, committed at once.
        ASSERT_TRUE(f.Qy_Pred.locate("CODIGO", 2));
        env.seams.prompts.answerYes(emitidos::kConfirmaExclusao);
        f.DBNavigator1Delete->click();
        EXPECT_EQ(env.t.scalar("SELECT COUNT(*) FROM PRED WHERE CODIGO = 2").toInt(), 0);
        EXPECT_EQ(codigos(f.Qy_Pred), (QList<int>{1, 4, 3}));
    });
}

// The clearing and its reversal take the cheque's state and clearing date
// as the window showed them, and write nothing when it stands otherwise
// now: above all a clearing reversed and redone there on another date,
// which a reversal from the list that showed the first one must leave.
TEST_F(Chequepre, ClearingAndItsReversalGoOnlyOnTheChequeAsShown)
{
    using Ato = std::function<void(kit::db::Transaction&, qint64, const QVariantMap&)>;
    const Ato baixa = [](auto& tr, qint64 c, const QVariantMap& l) { emitidos::baixa(tr, c, QDate(2024, 4, 10), l); };
    const Ato estorno = &emitidos::estorna;
    const auto dia = [](int d, int m) { return QVariant(QDateTime(QDate(2024, m, d), QTime())); };
    const QVariant nada;
    // BAIXA, DTBAIXA.
    const QVariantList aberto{"0", nada};
    const QVariantList baixado10{"1", dia(10, 4)};
    const QVariantList baixado12{"1", dia(12, 4)};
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
        {"baixa", aberto, aberto, baixa, baixado10},
        {"baixa do baixado lá", aberto, baixado12, baixa, {}, alterado},
        {"baixa do mostrado baixado", baixado12, baixado12, baixa, {}, emitidos::kJaBaixado},
        {"estorno", baixado10, baixado10, estorno, aberto},
        {"estorno sem estado", {nada, nada}, {nada, nada}, estorno, aberto},
        {"estorno do rebaixado lá", baixado10, baixado12, estorno, {}, alterado},
        {"estorno do estornado lá", baixado10, aberto, estorno, {}, alterado},
        {"estorno do excluído lá", baixado10, {}, estorno, {}, alterado},
        {"estorno do mostrado em aberto", aberto, aberto, estorno, {}, emitidos::kNaoBaixado},
    };
    int codigo = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++codigo;
        if (!c.gravado.isEmpty())
            insere(linhas::chequeEmitido(codigo, "001", "PEDREIRA SUL", QDate(2024, 4, 1), 100)
                       .com("BAIXA", c.gravado[0]).com("DTBAIXA", c.gravado[1]));
        QString aviso;
        kit::db::Transaction tr(&env.t.db());
        try {
            c.ato(tr, codigo, {{"BAIXA", c.mostrado[0]}, {"DTBAIXA", c.mostrado[1]}});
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

TEST_F(Chequepre, ALongListPrintsEveryChequeWithoutTheWindowReadingThemAll)
{
    // More cheques than the grid reads at once, due after the fixture's,
    // their due dates in another order than their codes; every other one
    // cleared.
    constexpr int kCheques = 600;
    for (int i = 1; i <= kCheques; ++i) {
        Linha c = linhas::chequeEmitido(100 + i, i % 3 ? "001" : "002", QString("FORNECEDOR %1").arg(i, 3, 10, QChar('0')),
                                        QDate(2024, 5, 1).addDays(i * 7 % kCheques), i + 0.5)
                      .com("DOCUMENTO", QString("D-%1").arg(i));
        if (i % 2 == 0) c = c.com("BAIXA", "1").com("DTBAIXA", QDate(2024, 4, 1).addDays(i % 28));
        insere(c);
    }
    const auto valor = [](double v) { return kit::text::formatFloat("##########,0.00", v); };
    kit::report::TestPreviewHost previews;
    env.loginWithRights({3});
    env.abre(kAbridor, F_Chequepre, [&](TF_Chequepre& f) {
        ui::test::NaTela tela(&f);
        tela.digita("01052024\r31122025\r");
        const struct {
            QRadioButton* estado;
            QString baixa;
        } casos[] = {{f.RadioButton1, "0"}, {f.RadioButton2, "1"}};
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.estado->text().toStdString());
            caso.estado->click();
            QStringList fornecedores;
            const QList<QVariantList> esperadas =
                env.t.rows("SELECT EMITENTE, VALOR, DTBAIXA FROM PRED WHERE CODIGO > 100 AND BAIXA = :B ORDER BY DTVEN",
                           {{"B", caso.baixa}});
            double total = 0;
            for (const QVariantList& r : esperadas) {
                fornecedores << r.value(0).toString();
                total += r.value(1).toDouble();
            }
            ASSERT_EQ(fornecedores.size(), kCheques / 2);
            // The person stands on the third cheque of the list.
            f.Qy_Pred.next();
            f.Qy_Pred.next();
            const int codigo = f.Qy_Pred.fieldByName("CODIGO").asInt();
            const int lidas = f.Qy_Pred.fetchedCount();
            ASSERT_FALSE(f.Qy_Pred.allFetched()) << "the grid reads only the cheques it shows";

            const int antes = previews.count();
            f.BitBtn6->click();
            ASSERT_EQ(previews.count(), antes + 1);
            const kit::report::Document doc = previews.last();
            ASSERT_GT(doc.pageCount(), 2);
            QStringList textos;
            for (int p = 0; p < doc.pageCount(); ++p) textos += kit::report::pageTexts(doc, p);
            // Every cheque once, in the list's order, across the page
            // breaks, cleared ones marked with their date; the total of
            // them all.
            EXPECT_EQ(textos.filter(QRegularExpression("^FORNECEDOR \\d+$")), fornecedores);
            EXPECT_EQ(textos.count("BAIXADO"), caso.baixa == "1" ? kCheques / 2 : 0);
            if (caso.baixa == "1") {
                const QVariantList& primeira = esperadas.first();
                const int i = static_cast<int>(textos.indexOf(primeira.value(0).toString()));
                EXPECT_TRUE(emOrdem(textos.mid(i), {"BAIXADO", primeira.value(2).toDate().toString("dd/MM/yyyy"),
                                                    valor(primeira.value(1).toDouble())}));
            }
            EXPECT_EQ(textos.mid(textos.indexOf("TOTAL..:")), (QStringList{"TOTAL..:", valor(total)}));
            // The window keeps the rows it had read and the cheque it stood on.
            EXPECT_EQ(f.Qy_Pred.fetchedCount(), lidas);
            EXPECT_EQ(f.Qy_Pred.recNo(), 3);
            EXPECT_EQ(f.Qy_Pred.fieldByName("CODIGO").asInt(), codigo);
        }
    });
}

// The period last applied outlives the window: the account filter of the
// next opening uses it while the date fields start empty.
TEST_F(Chequepre, TheAccountFilterOfTheNextOpeningUsesThePeriodLastApplied)
{
    env.loginWithRights({3});
    env.abre(kAbridor, F_Chequepre, [&](TF_Chequepre& f) {
        ui::test::NaTela tela(&f);
        tela.digita("01032024\r10032024\r");
        EXPECT_EQ(codigos(f.Qy_Pred), (QList<int>{1}));
    });
    env.abre(kAbridor, F_Chequepre, [&](TF_Chequepre& f) {
        ui::test::NaTela tela(&f);
        EXPECT_TRUE(f.MaskEdit1->isEmpty());
        f.RadioButton3->setChecked(true);
        f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findData("001"));
        tela.clica(f.DBLookupComboBox1);
        tela.digita("\r");
        EXPECT_EQ(codigos(f.Qy_Pred), (QList<int>{1, 4}));
    });
}

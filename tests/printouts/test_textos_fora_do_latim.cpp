// Free texts kept in text blobs (document texts, follow-up notes, remarks):
// a character the database's ISO 8859-1 cannot hold is refused naming the
// field, as for any text column, never stored as "?"; the text typed stays
// where it was typed, for correction.
#include "data/Commit.h"
#include "data/Operacao.h"
#include "printouts/U_Textoorc.h"
#include "sales/Acompanhamento.h"
#include "support/DataEnv.h"
#include "support/TestUi.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

const QString kEuro = QString::fromUtf8("preço 10 €");

QString recusa(const char* campo) { return QStringLiteral("O campo \"%1\" não aceita o caractere \"€\"").arg(campo); }

TEST(TextosForaDoLatim, TheDocumentTextsRefuseTheCharacterNamingTheFieldAndKeepTheTextForCorrection)
{
    kit::test::DataEnv env(kit::test::Start::DataModule);
    env.t.exec("update TEXTOS set PEDIDO = 'antes', ORCAMENTO = 'antes', NORMAS = 'antes', ENTREGA = 'antes', "
               "COND_PGTO = 'antes'");
    const struct {
        const char* coluna;
        QPlainTextEdit* TF_Textoorc::*memo;
    } memos[] = {{"PEDIDO", &TF_Textoorc::Memo1},
                 {"ORCAMENTO", &TF_Textoorc::Memo2},
                 {"NORMAS", &TF_Textoorc::Memo3},
                 {"ENTREGA", &TF_Textoorc::Memo4},
                 {"COND_PGTO", &TF_Textoorc::Memo6}};
    for (const auto& m : memos) {
        SCOPED_TRACE(m.coluna);
        TF_Textoorc w;
        w.runShow();
        w.bt_alterar->click();
        QPlainTextEdit* memo = w.*m.memo;
        kit::ui::test::type(memo, kEuro);
        const QString digitado = memo->toPlainText();
        ASSERT_TRUE(digitado.contains(kEuro)) << digitado.toStdString();
        w.bt_grava->click();

        env.seams.prompts.expectShown(data::kErroGravacao + "\n" + recusa(m.coluna) +
                                      ": o banco de dados guarda apenas letras, números e sinais do alfabeto latino.");
        // Still being altered, the text as typed.
        EXPECT_EQ(memo->toPlainText(), digitado);
        EXPECT_FALSE(memo->isReadOnly());
        EXPECT_TRUE(w.bt_grava->isEnabled());
        EXPECT_EQ(env.t.scalar(QStringLiteral("select %1 from TEXTOS").arg(m.coluna)).toString(), "antes");
    }
}

TEST(TextosForaDoLatim, EveryOtherFreeTextBlobRefusesTheCharacterNamingTheFieldBeforeAnythingIsWritten)
{
    kit::test::DataEnv env(kit::test::Start::DataModule);

    // A follow-up note, which grows its text on the server.
    {
        kit::db::Transaction tr(&env.t.db());
        sales::acrescentaAcompanhamento(tr, 12, "primeira nota");
        try {
            sales::acrescentaAcompanhamento(tr, 12, kEuro);
            ADD_FAILURE() << "stored as question marks";
        } catch (const kit::db::DatasetError& e) {
            EXPECT_EQ(e.fieldName(), "TEXTO");
            EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(recusa("TEXTO"))) << e.what();
        }
        EXPECT_EQ(sales::textoAcompanhamento(tr, 12), "primeira nota");
        tr.rollback();
    }

    // The remarks, messages and service texts the other windows write.
    const struct {
        const char* tabela;
        const char* coluna;
    } campos[] = {{"AGENDA_I", "MENSAGEM"},    {"FUNCIONARIOS", "FILHOS"}, {"FUNCIONARIOS", "OBS"},
                  {"PRODUTOS", "OBS"},         {"ENTRADA1", "OBS"},        {"OCORRENCIAS", "TEXTO"},
                  {"MOVIMENTO", "SERVICO"},    {"MOVENTREGA", "SERVICO"},  {"MOVCOLOCA", "SERVICO"},
                  {"BOLETIM", "OCORRENCIA"},   {"TEXTOS", "COLOCACAO"}};
    kit::db::Transaction tr(&env.t.db());
    for (const auto& c : campos) {
        SCOPED_TRACE(c.tabela + std::string(".") + c.coluna);
        kit::db::Query q(&env.t.db(), &tr);
        q.setSql(QStringLiteral("update %1 set %2 = :%2").arg(c.tabela, c.coluna));
        q.setParam(c.coluna, kEuro);
        try {
            q.execSql();
            ADD_FAILURE() << "stored as question marks";
        } catch (const kit::db::DatasetError& e) {
            EXPECT_EQ(e.fieldName(), c.coluna);
        }
        // The same text in Latin letters goes through.
        q.setParam(c.coluna, QString::fromUtf8("preço 10 reais, ação"));
        EXPECT_NO_THROW(q.execSql());
    }
    tr.rollback();
}

}  // namespace

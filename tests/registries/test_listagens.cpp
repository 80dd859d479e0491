// The printed lists of clients, suppliers, architects and contacts: the
// order chosen, the blocks of each row with their composed values, the
// heading, and the empty list.
#include "app/U_Abertura.h"
#include "kit/report/Document.h"
#include "kit/report/TestPreview.h"
#include "registries/U_Relarquiteto.h"
#include "registries/U_Relcli.h"
#include "registries/U_Relcli1.h"
#include "registries/U_Relcont.h"
#include "registries/U_Relfor.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

using kit::report::Document;
using kit::report::pageTexts;
using kit::test::AppEnv;
using namespace kit::test;
using kit::test::comS;
namespace ui = kit::ui;

namespace {

// These three are what the heading prints, and they must agree with the company name and the clock
// set in SetUp.
const QString kEmpresa = "MARMORES ZUV";
const QString kData = "12/12/2026";
const QString kHora = "09:30:15";

struct Listagens : RegistriesFixture<AppEnv> {
    kit::report::TestPreviewHost previews;

    void SetUp() override
    {
        // Makes each preview print as well, which gives unico() a printed document to compare with
        // the one shown.
        previews.printOnPreview = true;
        // The heading prints the date and the time, so the clock is fixed to make the text the
        // same on every run.
        env.seams.clock.set(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 15)));
        altera(env.t, "EMPRESA", {{"NOME", "MARMORES ZUV"}});
        env.addUser("00001", "ANA", "SENHA1", "N", comS({102, 103, 104, 105}));
        env.startMainWindow();
        env.login("SENHA1");
    }

    // The pages of the one preview shown, the same when printed.
    QStringList unico()
    {
        EXPECT_EQ(previews.count(), 1);
        // The expectation above does not stop the test, and last() needs a preview to return, so
        // the function leaves with an empty list.
        if (previews.count() != 1) return {};
        const Document& doc = previews.last();
        // The size is in millimetres: an upright A4 sheet.
        EXPECT_EQ(doc.pages.at(0).size, QSizeF(210, 297));
        EXPECT_EQ(previews.printed.size(), 1u);
        QStringList todas;
        for (int p = 0; p < doc.pageCount(); ++p) {
            todas += pageTexts(doc, p);
            // A printed document with fewer pages must not be indexed past its end.
            if (!previews.printed.empty() && p < previews.printed.back().pageCount()) {
                EXPECT_EQ(pageTexts(previews.printed.back(), p), pageTexts(doc, p));
            }
        }
        // Clears the previews so that a second print in the same test is again the only one.
        // References taken from last() must not be used after this call.
        previews.clear();
        return todas;
    }
};

// The heading's texts in the order in which they stand on the page. It fits lists with a page
// number, so the supplier list spells out its own.
QStringList cabecalho(const QString& titulo) { return {kEmpresa, "Pag.: 1", kData, kHora, titulo}; }

}  // namespace

TEST_F(Listagens, ClientListInEitherOrderReadAfreshOnEveryPrint)
{
    insere(linhas::cliente(7, "BRUNO")
              .com("CLI_ENDERECO", "RUA A, 10")
              .com("CLI_BAIRRO", "CENTRO")
              .com("CLI_CEP", "29000-000")
              .com("CLI_CIDADE", "VITORIA")
              .com("CLI_UF", "ES")
              .com("CLI_CPF", "123.456.789-09")
              .com("CLI_RG", "MG123")
              .com("CLI_DATA_NASC", QDate(1980, 5, 4))
              .com("CLI_TELEFONE", "3222-1111")
              .com("CLI_CELULAR", "9999-0000")
              .com("CLI_FAX", "3222-2222")
              .com("CLI_EMAIL", "bruno@x.com"));
    // No district, postal code nor city: the separators still print.
    insere(linhas::cliente(12, "ALICE").com("CLI_ENDERECO", "AV B"));

    // The address line is composed from five columns, with "-", "  CEP: ", " - " and "-" between
    // them. The birth date, 4 May 1980, prints with the day first.
    const QStringList bruno{"CÓDIGO/NOME:", "7 - BRUNO",
                            "ENDEREÇO.....:", "RUA A, 10-CENTRO  CEP: 29000-000 - VITORIA-ES",
                            "CPF/CNPJ.......:", "123.456.789-09", "RG/INSC", "MG123", "DATA NASC.:", "04/05/1980",
                            "TELEFONE......:", "3222-1111", "CELULAR:", "9999-0000", "FAX:", "3222-2222",
                            "E-MAIL............:", "bruno@x.com"};
    // An empty column adds no text to the page, so one label follows directly after another. Only
    // the composed lines still show their fixed parts.
    const QStringList alice{"CÓDIGO/NOME:", "12 - ALICE", "ENDEREÇO.....:", "AV B-  CEP:  - -", "CPF/CNPJ.......:",
                            "RG/INSC", "DATA NASC.:", "TELEFONE......:", "CELULAR:", "FAX:", "E-MAIL............:"};

    env.abre<TF_Relcli>("Clientes1Click", [&](TF_Relcli& w) {
        EXPECT_EQ(w.caption(), "Relação de Clientes");
        EXPECT_EQ(w.RadioButton1->text(), "Em Ordem de Código");
        EXPECT_TRUE(w.RadioButton2->isChecked());
        w.BitBtn1->click();
        // Alphabetical order is the one already chosen, so ALICE comes first although her code,
        // 12, is higher than BRUNO's 7.
        EXPECT_EQ(unico(), cabecalho("Relação de Clientes") + alice + bruno);

        // A second print sees a client added meanwhile.
        insere(linhas::cliente(3, "CAIO"));
        w.RadioButton1->setChecked(true);
        w.BitBtn1->click();
        const QStringList caio{"CÓDIGO/NOME:", "3 - CAIO", "ENDEREÇO.....:", "-  CEP:  - -", "CPF/CNPJ.......:",
                               "RG/INSC", "DATA NASC.:", "TELEFONE......:", "CELULAR:", "FAX:", "E-MAIL............:"};
        // In code order now: 3, 7 and 12, the reverse of where the alphabet put BRUNO and ALICE.
        EXPECT_EQ(unico(), cabecalho("Relação de Clientes") + caio + bruno + alice);
        w.BitBtn2->click();
    });
    EXPECT_EQ(F_Relcli, nullptr);
}

TEST_F(Listagens, SupplierArchitectAndContactBlocks)
{
    insere(linhas::fornecedor(5, "PEDREIRA SUL LTDA")
              .com("ENDERECO", "ROD 1")
              .com("BAIRRO", "ZONA RURAL")
              .com("CEP", "29100-000")
              .com("CIDADE", "CACHOEIRO")
              .com("UF", "ES")
              .com("CGC", "11.444.777/0001-61")
              .com("INSCRICAO", "0815")
              .com("DTCAD", QDate(2026, 1, 31))
              .com("TELEFONE", "3522-0000")
              .com("FAX", "3522-0001")
              .com("EMAIL", "sul@pedra.com"));
    // Only a name and a code, and first in alphabetical order although 9 is after 5: it checks the
    // order and the empty block together.
    insere(linhas::fornecedor(9, "ARDOSIAS LTDA"));
    insere(linhas::arquiteto(2, "BEATRIZ")
              .com("ENDERECO", "RUA C")
              .com("CPF", "123.456.789-09")
              .com("DTNAS", QDate(1975, 12, 1))
              .com("TELEFONE", "3000-0000")
              .com("CELULAR", "9000-0000")
              .com("EMAIL", "bia@arq.com"));
    insere(linhas::contato(1, "ZECA")
              .com("TELEFONE", "1111")
              .com("CELULAR", "2222")
              .com("EMAIL", "ZECA@Mail.COM")
              .com("CONTATO", "Granitos"));

    // Suppliers: no page number, a rule under each block.
    env.abre<TF_Relfor>("Fornecedores2Click", [&](TF_Relfor& w) {
        EXPECT_EQ(w.RadioButton1->text(), "Em Ordem de Códigos");
        w.BitBtn1->click();
        // The rules are counted before unico() is called, because that call clears the previews
        // and with them the document this reference points to.
        const Document& doc = previews.last();
        int regras = 0;
        // Lines are items of the page just as texts are, but pageTexts does not return them, so
        // they are counted from the items directly.
        for (const auto& it : doc.pages[0].items)
            if (std::get_if<kit::report::LineItem>(&it)) ++regras;
        EXPECT_EQ(regras, 3);   // the heading's and one per block
        EXPECT_EQ(unico(), (QStringList{kEmpresa, kData, kHora, "Relação de Fornecedores",
                                        "CÓDIGO/NOME", "9 - ARDOSIAS LTDA", "Endereço....:", "-  CEP:  - -",
                                        "CNPJ.........:", "INSC.:", "DATA CAD.:", "TELEFONE:", "FAX:", "E-MAIL.......:",
                                        "CÓDIGO/NOME", "5 - PEDREIRA SUL LTDA", "Endereço....:",
                                        "ROD 1-ZONA RURAL  CEP: 29100-000 - CACHOEIRO-ES", "CNPJ.........:",
                                        "11.444.777/0001-61", "INSC.:", "0815", "DATA CAD.:", "31/01/2026",
                                        "TELEFONE:", "3522-0000", "FAX:", "3522-0001", "E-MAIL.......:",
                                        "sul@pedra.com"}));
    });

    env.abre<TF_Relarquiteto>("Arquitetos1Click", [&](TF_Relarquiteto& w) {
        EXPECT_EQ(w.RadioButton2->text(), "Por Ordem Alfabética");
        w.BitBtn1->click();
        EXPECT_EQ(unico(), cabecalho("Relação de Arquitetos") +
                               QStringList({"CÓDIGO/NOME", "2 - BEATRIZ", "ENDEREÇO:", "RUA C-  CEP:  - -", "CPF/CNPJ...:",
                                           "123.456.789-09", "DATA NASC.:", "01/12/1975", "TELEFONE:", "3000-0000",
                                           "CELULAR....:", "9000-0000", "E-MAIL........:", "bia@arq.com"}));
    });

    // Contacts: the e-mail prints in lower case.
    env.abre<TF_Relcont>("Contatos1Click", [&](TF_Relcont& w) {
        w.BitBtn1->click();
        EXPECT_EQ(unico(), cabecalho("Relação de Contatos") +
                               QStringList({"CÓDIGO/NOME:", "1 - ZECA", "ENDEREÇO.....:", "-  CEP:  - -", "TELEFONE......:",
                                           "1111", "CELULAR:", "2222", "E-MAIL:", "zeca@mail.com", "CONTATO.......:",
                                           "Granitos"}));
    });
}

TEST_F(Listagens, AnEmptyTablePrintsOneEmptyBlock)
{
    env.abre<TF_Relcont>("Contatos1Click", [&](TF_Relcont& w) {
        w.BitBtn1->click();
        // With no row to read, the code prints as 0 and the name as nothing, giving "0 - ". The
        // labels and the separators of the address remain.
        EXPECT_EQ(unico(), cabecalho("Relação de Contatos") +
                               QStringList({"CÓDIGO/NOME:", "0 - ", "ENDEREÇO.....:", "-  CEP:  - -", "TELEFONE......:",
                                           "CELULAR:", "E-MAIL:", "CONTATO.......:"}));
    });
}

TEST_F(Listagens, AListOfManyPagesLaysOutTheSameEachTimeItIsLaidOut)
{
    // The window's query is walked once: a new layout (the preview's) reads
    // the registry again, from its first client.
    for (int i = 1; i <= 40; ++i) insere(linhas::cliente(i, QString("CLIENTE %1").arg(i, 2, 10, QChar('0'))));
    env.abre<TF_Relcli>("Clientes1Click", [&](TF_Relcli& w) {
        w.BitBtn1->click();
        const QStringList impressas = unico();
        EXPECT_TRUE(impressas.contains("1 - CLIENTE 01"));
        EXPECT_TRUE(impressas.contains("40 - CLIENTE 40"));
        // Builds the report on the same query that the print above has already used, so the first
        // layout here also has to go back to the first client.
        TF_Relcli1 lista(nullptr, w.Query1);
        const Document primeira = lista.QuickRep1.generate();
        // Forty clients must fill more than one page, or the test would say nothing about lists of
        // many pages.
        ASSERT_GT(primeira.pageCount(), 1);
        const Document segunda = lista.QuickRep1.generate();
        // The page counts must agree before the loop, which uses one page number for both
        // documents.
        ASSERT_EQ(segunda.pageCount(), primeira.pageCount());
        QStringList textos;
        for (int p = 0; p < primeira.pageCount(); ++p) {
            EXPECT_EQ(pageTexts(segunda, p), pageTexts(primeira, p)) << p;
            textos += pageTexts(primeira, p);
        }
        // Ties both layouts to the pages printed from the window, so two layouts that were equal
        // but incomplete would still fail.
        EXPECT_EQ(textos, impressas);
        w.BitBtn2->click();
    });
}

#include "registries/Documentos.h"
#include "app/U_Abertura.h"

#include "kit/ui/DataControls.h"
#include "kit/ui/Guard.h"
#include "registries/U_Clientes.h"
#include "support/AppEnv.h"
#include "support/TestDb.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

using kit::ui::test::TestPrompts;

namespace {

struct Caso {
    const char* texto;
    bool aceito;
    const char* mensagem;   // nullptr: nothing shown
};

void confere(const Caso& c, bool aceito, const TestPrompts& prompts)
{
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(aceito, c.aceito);
    if (!c.mensagem) {
        prompts.expectNothingShown();
        return;
    }
    ASSERT_EQ(prompts.shown().size(), 1u);
    const auto& shown = prompts.shown().front();
    EXPECT_EQ(shown.kind, TestPrompts::Kind::Error);
    EXPECT_EQ(shown.text, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(shown.caption, QStringLiteral("Atenção!"));
    shown.looked = true;
}

// A window with the tax-number field and one more control to leave it for.
struct Janela {
    QWidget w;
    kit::ui::DBEdit* campo = new kit::ui::DBEdit(&w);
    QLineEdit* outro = new QLineEdit(&w);
    Janela()
    {
        auto* l = new QVBoxLayout(&w);
        l->addWidget(campo);
        l->addWidget(outro);
    }
};

// The same on a new row of a query, as the registries have it: the field
// takes typing only while its row is being edited.
struct Registro {
    kit::test::TestDb t;
    kit::db::Transaction tr{&t.db()};
    kit::db::Query q{&t.db(), &tr};
    kit::ui::DataSource ds{nullptr, &q};
    Janela j;
    Registro()
    {
        q.setSql("select CLI_NUMERO, CLI_CPF from CLIENTES");
        kit::db::UpdateSql u;
        u.insertSql = "insert into CLIENTES (CLI_NUMERO, CLI_CPF) values (:CLI_NUMERO, :CLI_CPF)";
        q.setUpdateSql(u);
        q.open();
        q.append();
        q.fieldByName("CLI_NUMERO").setInteger(7);
        j.campo->setDataSource(&ds);
        j.campo->setDataField("CLI_CPF");
    }
};

}  // namespace

TEST(Documentos, CPFTable)
{
    const Caso casos[] = {
        {"123.456.789-09", true, nullptr},
        {"529.982.247-25", true, nullptr},
        {"000.000.001-91", true, nullptr},
        // Equal digits are not refused.
        {"000.000.000-00", true, nullptr},
        {"111.111.111-11", true, nullptr},
        // Not given: empty, or an untouched masked field.
        {"", true, nullptr},
        {"   .   .   -  ", true, nullptr},
        // Wrong first and wrong second check digit.
        {"123.456.789-00", false, "CPF Inválido !"},
        {"123.456.789-90", false, "CPF Inválido !"},
        // Partly typed into the mask.
        {"123.456.78 -  ", false, "CPF Inválido !"},
        {"123.456.789-0 ", false, "CPF Inválido !"},
        {" 23.456.789-09", false, "CPF Inválido !"},
        // Without separators.
        {"12345678909", true, nullptr},
        {"12345678900", false, "CPF Inválido !"},
        {"1234567890", false, "CPF Inválido !"},
        // Letters have no place in a CPF, nor separators out of place.
        {"123.ABC.789-09", false, "CPF Inválido !"},
        {"123-456-789.09", false, "CPF Inválido !"},
    };
    for (const Caso& c : casos) {
        kit::ui::test::Seams ui;
        confere(c, ValidaCPF(QString::fromUtf8(c.texto)), ui.prompts);
    }
}

TEST(Documentos, CNPJTableWithNumericAndAlphanumericNumbers)
{
    const Caso casos[] = {
        {"11.222.333/0001-81", true, nullptr},
        {"00.000.000/0000-00", true, nullptr},
        {"", true, nullptr},
        {"  .   .   /    -  ", true, nullptr},
        {"11.222.333/0001-80", false, "CGC Inválido !"},
        {"11.222.333/0001-18", false, "CGC Inválido !"},
        // The alphanumeric form: letters in the first twelve positions.
        {"12.ABC.345/01DE-35", true, nullptr},
        {"12.abc.345/01de-35", true, nullptr},
        {"12ABC34501DE35", true, nullptr},
        {"ZZ.ZZZ.ZZZ/ZZZZ-62", true, nullptr},
        {"A1.B2C.3D4/E5F6-68", true, nullptr},
        {"AB.CDE.FGH/IJKL-80", true, nullptr},
        {"12.ABC.345/01DE-53", false, "CGC Inválido !"},
        {"AB.CDE.FGH/IJKL-81", false, "CGC Inválido !"},
        // Check digits are always digits; other characters are never taken.
        {"12.ABC.345/01DE-3A", false, "CNPJ Inválido !"},
        {"12.AB@.345/01DE-35", false, "CNPJ Inválido !"},
        {"12.ÁBC.345/01DE-35", false, "CNPJ Inválido !"},
        // Partly typed, or short without separators.
        {"11.222.333/00  -  ", false, "CNPJ Inválido !"},
        {"11.222.333/0001-8 ", false, "CNPJ Inválido !"},
        {"1122233300018", false, "CNPJ Inválido !"},
        {"11222333000181", true, nullptr},
    };
    for (const Caso& c : casos) {
        kit::ui::test::Seams ui;
        confere(c, ValidaCNPJ(QString::fromUtf8(c.texto)), ui.prompts);
    }
}

TEST(Documentos, SupplierRegistryRefusesAWrongCNPJAsCNPJInvalido)
{
    kit::ui::test::Seams ui;
    EXPECT_FALSE(ValidaCNPJ("11.222.333/0001-80", kCNPJInvalido));
    EXPECT_FALSE(ValidaCNPJ("12.ABC.345/01DE-53", kCNPJInvalido));
    EXPECT_EQ(ui.prompts.texts(), QStringList({"CNPJ Inválido !", "CNPJ Inválido !"}));
}

TEST(Documentos, ExitCheckPutsTheSeparatorsIntoNumbersTypedWithoutMask)
{
    struct Reescrita {
        const char* tipo;
        const char* digitado;
        const char* fica;
    };
    const Reescrita casos[] = {
        {"1", "12345678909", "123.456.789-09"},
        {"1", "123456789-09", "123.456.789-09"},
        {"1", "123.456.789-09", "123.456.789-09"},
        {"2", "11222333000181", "11.222.333/0001-81"},
        {"2", "11222333/0001-81", "11.222.333/0001-81"},
        {"2", "12abc34501de35", "12.ABC.345/01DE-35"},
        // An empty field without a mask stays empty and is accepted.
        {"1", "", ""},
    };
    for (const Reescrita& c : casos) {
        SCOPED_TRACE(c.digitado);
        kit::ui::test::Seams ui;
        Janela j;
        j.campo->setText(QString::fromUtf8(c.digitado));
        EXPECT_TRUE(ConfereDocumentoNaSaida(*j.campo, c.tipo));
        EXPECT_EQ(j.campo->text(), QString::fromUtf8(c.fica));
        ui.prompts.expectNothingShown();
    }
}

TEST(Documentos, ExitCheckRefusesAndReturnsTheFocusToTheField)
{
    kit::ui::test::Seams ui;
    Janela j;
    j.campo->setText("123456789");
    j.outro->setFocus();
    EXPECT_FALSE(ConfereDocumentoNaSaida(*j.campo, "1"));
    ui.prompts.expectShown("CPF Inválido !", TestPrompts::Kind::Error);
    EXPECT_EQ(j.w.focusWidget(), j.campo);
    // The refused text stays.
    EXPECT_EQ(j.campo->text(), "123.456.789-");

    // A disabled field does not take the focus back.
    ui.prompts.clearShown();
    j.campo->setEnabled(false);
    j.campo->setText("112223330001");
    j.outro->setFocus();
    EXPECT_FALSE(ConfereDocumentoNaSaida(*j.campo, "2"));
    ui.prompts.expectShown("CNPJ Inválido !", TestPrompts::Kind::Error);
    EXPECT_EQ(j.w.focusWidget(), j.outro);

    // The supplier registry's message for wrong CNPJ check digits.
    ui.prompts.clearShown();
    j.campo->setEnabled(true);
    j.campo->setText("11.222.333/0001-80");
    EXPECT_FALSE(ConfereDocumentoNaSaida(*j.campo, "2", kCNPJInvalido));
    ui.prompts.expectShown("CNPJ Inválido !", TestPrompts::Kind::Error);
}

TEST(Documentos, ExitCheckOnMaskedFields)
{
    kit::ui::test::Seams ui;
    Registro r;
    Janela& j = r.j;

    // Untouched CPF field: no check for the person registries; the employee
    // registry checks it and accepts the empty number.
    j.campo->setEditMask(kMascaraCPF);
    EXPECT_EQ(j.campo->text(), "   .   .   -  ");
    EXPECT_TRUE(ConfereDocumentoNaSaida(*j.campo, "1"));
    EXPECT_TRUE(ConfereCPFNaSaida(*j.campo));
    kit::ui::test::type(j.campo, "12345678900");
    EXPECT_EQ(j.campo->text(), "123.456.789-00");
    EXPECT_FALSE(ConfereCPFNaSaida(*j.campo));
    ui.prompts.expectShown("CPF Inválido !");
    // No type chosen, or an unknown one: nothing is checked.
    EXPECT_TRUE(ConfereDocumentoNaSaida(*j.campo, ""));
    EXPECT_TRUE(ConfereDocumentoNaSaida(*j.campo, "3"));

    // The CNPJ mask takes letters, in upper case, but only digits as check digits.
    ui.prompts.clearShown();
    j.campo->setEditMask(kMascaraCNPJ);
    j.campo->setText({});
    EXPECT_TRUE(ConfereDocumentoNaSaida(*j.campo, "2"));
    kit::ui::test::type(j.campo, "12abc34501de35");
    EXPECT_EQ(j.campo->text(), "12.ABC.345/01DE-35");
    EXPECT_TRUE(ConfereDocumentoNaSaida(*j.campo, "2"));
    j.campo->setText({});
    kit::ui::test::type(j.campo, "12ABC34501DEXY");
    EXPECT_EQ(j.campo->text(), "12.ABC.345/01DE-  ");
    EXPECT_FALSE(ConfereDocumentoNaSaida(*j.campo, "2"));
    ui.prompts.expectShown("CNPJ Inválido !");
}

TEST(Documentos, RewrittenNumberIsWhatTheRowStores)
{
    kit::ui::test::Seams ui;
    Registro r;
    kit::ui::onExit(r.j.campo, &r.j.w, [&] { ConfereDocumentoNaSaida(*r.j.campo, "1"); });
    kit::ui::test::type(r.j.campo, "12345678909");
    kit::ui::test::leave(r.j.campo);
    r.q.post();
    r.tr.commit();
    EXPECT_EQ(r.t.scalar("select CLI_CPF from CLIENTES where CLI_NUMERO = 7").toString(), "123.456.789-09");
    ui.prompts.expectNothingShown();
}

// Typed into the client registry's tax-number field before the type field
// gave it a mask, and left: what the field keeps, and what is shown.
TEST(Documentos, TaxNumbersTypedWithoutMaskThroughTheClientRegistry)
{
    struct Caso {
        const char* tipo;
        const char* digitado;
        const char* fica;
        const char* mensagem;   // nullptr: nothing shown
    };
    const Caso casos[] = {
        {"1", "12345678909", "123.456.789-09", nullptr},
        {"1", "123456789-09", "123.456.789-09", nullptr},
        // Blanks around the number go first.
        {"1", "  12345678909 ", "123.456.789-09", nullptr},
        {"1", " 123.456.789-09", "123.456.789-09", nullptr},
        // Longer than a CPF: refused as typed, never cut to a valid number.
        {"1", "942461715143", "942461715143", "CPF Inválido !"},
        {"1", "123456789091", "123456789091", "CPF Inválido !"},
        {"1", "123.456.789-091", "123.456.789-091", "CPF Inválido !"},
        {"2", "11222333000181", "11.222.333/0001-81", nullptr},
        // Only the last separator, or slash and hyphen without the points.
        {"2", "112223330001-81", "11.222.333/0001-81", nullptr},
        {"2", "11222333/0001-81", "11.222.333/0001-81", nullptr},
        {"2", "12abc34501de-35", "12.ABC.345/01DE-35", nullptr},
        {"2", " 11.222.333/0001-81", "11.222.333/0001-81", nullptr},
        {"2", "112223330001811", "112223330001811", "CNPJ Inválido !"},
        {"2", "112223330001-811", "112223330001-811", "CNPJ Inválido !"},
        // A separator out of place is not moved into place.
        {"2", "1122233300-0181", "1122233300-0181", "CNPJ Inválido !"},
        // A lone blank is no number: the field is emptied, nothing checked.
        {"1", " ", "", nullptr},
        {"2", " ", "", nullptr},
    };
    kit::test::AppEnv env{kit::test::AppEnv::Start::DataModule};
    env.loginWithRights({5, 11, 17, 23});
    env.seams.modals.once<TF_Clientes>([&](TF_Clientes& f) -> int {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.tipo) + " [" + c.digitado + "]");
            f.bt_inclui->click();
            kit::ui::test::type(f.DBEdit2, c.tipo);   // typed, not left: no mask yet
            EXPECT_TRUE(f.DBEdit7->inputMask().isEmpty());
            kit::ui::test::type(f.DBEdit7, QString::fromUtf8(c.digitado));
            kit::ui::test::leave(f.DBEdit7);
            EXPECT_EQ(f.DBEdit7->text(), QString::fromUtf8(c.fica));
            EXPECT_EQ(env.seams.prompts.texts(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
            env.seams.prompts.clearShown();
            if (QString::fromUtf8(c.digitado) == " ") {
                // Saving then asks for the number instead of storing blanks.
                f.bt_grava->click();
                EXPECT_EQ(env.seams.prompts.texts(), QStringList{kObrigatorioCPFCNPJ});
                env.seams.prompts.clearShown();
            }
            env.seams.prompts.answerYes("Cancelar a edição?");
            f.bt_cancela->click();
            env.seams.prompts.clearShown();
        }
        return kit::ui::mrNone;
    });
    env.main().executaAbridor("ManutenodeRuas1Click");
    EXPECT_EQ(env.t.scalar("select count(*) from CLIENTES").toInt(), 0);
}

// Searching products by code with any text typed: a letter the code column
// cannot hold (an accented one) finds nothing, it raises no error.
#include "app/U_Abertura.h"
#include "kit/ui/DBGrid.h"
#include "forms/Pesquisa.h"
#include "registries/U_Imagem.h"
#include "registries/U_Pesqpro.h"
#include "stock/U_Pesqproe.h"
#include "support/AppEnv.h"
#include "support/Linhas.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

using kit::test::AppEnv;
using Kind = kit::ui::test::TestPrompts::Kind;
namespace ui = kit::ui;

namespace {

struct PesquisaPorCodigo : ::testing::Test {
    // The data module is enough for the two product searches, which open without a parent window.
    // The image test logs in to get a main window.
    AppEnv env{AppEnv::Start::DataModule};

    void SetUp() override
    {
        // 12 is also the start of 120, so typing "12" must list both, while "7" finds a single
        // product.
        for (auto [codigo, descricao] : {std::pair{12, "ALFA"}, std::pair{120, "BETA"}, std::pair{7, "GAMA"}})
            kit::test::linhas::produto(codigo, descricao).com("LINHA", "1").grava(env.t);
    }

    // Walks the query itself, so its cursor ends past the last row.
    QStringList codigos(kit::db::Query& q)
    {
        QStringList out;
        for (q.first(); !q.eof(); q.next()) out << q.fieldByName("CODIGO").asString();
        return out;
    }
};

// What is typed, and the codes listed (none: "Nenhum registro" shown).
struct Caso {
    const char* digitado;
    // Kept in ascending order: the product searches compare it with a sorted list, and the image
    // search takes its front as the lowest match.
    QStringList codigos;
};
const Caso kCasos[] = {
    {"12", {"12", "120"}},
    {"Ç", {}},
    {"1é", {}},
    {"ação", {}},
    {"7", {"7"}},
    // Longer than any code.
    {"1234567890123456789012345678901234567890", {}},
};

// A case without codes must show the message, and one with codes must show nothing. The prompts
// are cleared at the end so that one case cannot satisfy or spoil the next.
void confere(AppEnv& env, const Caso& c, const QStringList& achados)
{
    SCOPED_TRACE(c.digitado);
    EXPECT_EQ(achados, c.codigos);
    if (c.codigos.isEmpty())
        env.seams.prompts.expectShown(pesquisa::kNenhumRegistro, Kind::Message);
    else
        env.seams.prompts.expectNothingShown();
    env.seams.prompts.clearShown();
}

}  // namespace

TEST_F(PesquisaPorCodigo, ProductSearchByCode)
{
    env.seams.modals.once<TF_Pesqpro>([&](TF_Pesqpro& p) {
        p.RadioButton1->setChecked(true);
        for (const Caso& c : kCasos) {
            ui::test::type(p.Edit1, QString::fromUtf8(c.digitado));
            QStringList achados = codigos(p.Query1);
            // Sorted as text ("12" before "120"), so the order in which the dialog lists products
            // does not matter here.
            std::sort(achados.begin(), achados.end());
            confere(env, c, achados);
        }
        return ui::mrNone;
    });
    ui::runModal<TF_Pesqpro>(nullptr, F_Pesqpro);
}

TEST_F(PesquisaPorCodigo, LabelProductSearchByCode)
{
    env.seams.modals.once<TF_Pesqproe>([&](TF_Pesqproe& p) {
        p.RadioButtons.at(0)->setChecked(true);
        for (const Caso& c : kCasos) {
            ui::test::type(p.Edit1, QString::fromUtf8(c.digitado));
            QStringList achados = codigos(p.Query1);
            std::sort(achados.begin(), achados.end());
            confere(env, c, achados);
        }
        return ui::mrNone;
    });
    ui::runModal<TF_Pesqproe>(nullptr, F_Pesqproe);
}

TEST_F(PesquisaPorCodigo, ImageSearchByCodeMovesToTheLowestMatch)
{
    env.loginWithRights({44});
    env.seams.modals.once<TF_Imagem>([&](TF_Imagem& f) {
        for (const Caso& c : kCasos) {
            // The list jumps to the lowest code that matches.
            f.Edit2->clear();
            ui::test::type(f.Edit2, QString::fromUtf8(c.digitado));
            // The expected codes are passed as the ones found, so confere is left to judge the
            // message. The row reached is checked below through DBText1, and just when something
            // matches.
            confere(env, c, c.codigos);
            if (!c.codigos.isEmpty()) {
                EXPECT_EQ(f.DBText1->text(), c.codigos.front());
            }
        }
        return ui::mrNone;
    });
    env.main().executaAbridor("InclusodeImagens1Click");
}

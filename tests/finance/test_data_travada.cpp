// The date lock of the money windows: position 134 keeps a user who is not
// a master on today's date; a master, or a user without it, may change the
// date. One table over every window that posts money on a date.
#include "finance/contas/JanelaComissao.h"
#include "finance/contas/JanelaLancamento.h"
#include "finance/contas/U_Pginstal.h"
#include "finance/pagar/U_Bpagar.h"
#include "finance/receber/U_Recebimento.h"
#include "kit/ui/Controls.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <functional>
#include <string>

using namespace kit::test;

namespace {

const QDate kHoje(2024, 3, 15);

// A window as the table opens it: the menu row, the right it asks, its date
// field and its "&Sair".
struct Janela {
    const char* nome;
    QString abridor;
    int posicao;
    std::function<kit::ui::MaskDateEdit*(kit::ui::Form&)> data;
    std::function<QPushButton*(kit::ui::Form&)> sair;
};

template <class F>
Janela janela(const char* nome, const char* abridor, int posicao, kit::ui::MaskDateEdit* F::*data,
              QPushButton* F::*sair)
{
    return {nome, QString::fromLatin1(abridor), posicao,
            [data](kit::ui::Form& f) { return static_cast<F&>(f).*data; },
            [sair](kit::ui::Form& f) { return static_cast<F&>(f).*sair; }};
}

struct DataTravada : FinanceFixture<AppEnv> {
    void SetUp() override { env.seams.clock.set(QDateTime(kHoje, QTime(9, 30))); }
};

}  // namespace

TEST_F(DataTravada, Position134KeepsANonMasterOnTodaysDateInEveryMoneyWindow)
{
    const Janela janelas[] = {
        janela("recebimento", "Recebimento1Click", 68, &TF_Recebimento::MaskEdit1, &TF_Recebimento::BitBtn3),
        janela("creditos", "LanamentosdeCrdito1Click", 115, &JanelaLancamento::MaskEdit1, &JanelaLancamento::BitBtn2),
        janela("debitos", "LanamentosdeDbito1Click", 84, &JanelaLancamento::MaskEdit1, &JanelaLancamento::BitBtn2),
        janela("mao de obra", "PagamentodeModeObra1Click", 81, &TF_Pginstal::MaskEdit1, &TF_Pginstal::BitBtn2),
        janela("baixa de contas a pagar", "BaixadeContasaPagar1Click", 3, &TF_Bpagar::MaskEdit3, &TF_Bpagar::bt_Sair),
        janela("comissao do vendedor", "PagamentodeComisso1Click", 80, &JanelaComissao::MaskEdit1,
               &JanelaComissao::BitBtn2),
        janela("comissao do arquiteto", "PagamentodeArquiteto1Click", 81, &JanelaComissao::MaskEdit1,
               &JanelaComissao::BitBtn2),
    };
    struct Caso {
        const char* master;
        bool posicao134;
        bool dataLivre;
    };
    const Caso casos[] = {{"N", true, false}, {"S", true, true}, {"N", false, true}};
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.master) + (c.posicao134 ? " 134" : ""));
        // One user per case, holding every window's right.
        const QString codigo = QStringLiteral("%1").arg(++n, 5, 10, QChar('0'));
        const QString senha = "S" + QString::number(n);
        const QString direitos = c.posicao134 ? comS({3, 68, 80, 81, 84, 115, 134}) : comS({3, 68, 80, 81, 84, 115});
        env.addUser(codigo, "ANA", senha, c.master, direitos);
        env.restartMainWindow();
        env.login(senha);
        for (const Janela& j : janelas) {
            SCOPED_TRACE(j.nome);
            env.abre(j.abridor, [&](kit::ui::Form& f) {
                kit::ui::MaskDateEdit* data = j.data(f);
                EXPECT_EQ(data->isEnabled(), c.dataLivre);
                EXPECT_EQ(data->text(), "15/03/2024");
                j.sair(f)->click();
            });
        }
    }
}

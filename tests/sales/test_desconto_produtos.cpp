// The document discount of the product and service window: the commission
// ladder from the items' undiscounted commission, the two master releases,
// and the panel as a user meets it.
#include "kit/text/Text.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Form.h"
#include "kit/ui/Layout.h"
#include "sales/DescontoProdutos.h"
#include "sales/PainelDesconto.h"
#include "sales/PainelSenha.h"
#include "sales/RecalculoProdutos.h"
#include "support/TestUi.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <map>

using namespace sales;
namespace ui = kit::ui::test;

namespace {

// LIMITE_C1 5, LIMITE_C2 10 (and the last limit 10), REDUTOR_1 10,
// REDUTOR_2 20, REDUTOR_5 50.
FaixasComissao faixas()
{
    FaixasComissao f;
    const double limites[] = {5, 10, 10, 10, 10};
    const double redutores[] = {10, 20, 30, 40, 50};
    for (int i = 0; i < 5; ++i) {
        f.limite[i] = limites[i];
        f.redutor[i] = redutores[i];
    }
    return f;
}

// Sales of 1000 whose items carry a commission of 100.
Totais vendas()
{
    Totais t;
    t.totalVendas = 1000;
    t.totalGeral = 1000;
    t.comissao = 100;
    t.totalComissao = 100;
    return t;
}

}  // namespace

// The one commission rule: a discount up to LIMITE_C1 takes REDUTOR_1, each
// band its own, the last limit the last reducer; a cash sale keeps its
// commission only under OSI "1"; a quote without a payment kind is reduced
// as a credit sale. Leaving the discount twice gives the same commission.
TEST(DescontoProdutos, TheLadderTakesTheCommissionFromTheItemsSoLeavingTwiceGivesTheSame)
{
    struct Caso {
        double desconto;
        bool aVista, semReducao;
        double comissao, totalGeral, percentual;
        bool pedeSenha;
    };
    const Caso casos[] = {
        {30, false, false, 87.3, 970, 3, false},   // below the first limit: REDUTOR_1
        {50, false, false, 85.5, 950, 5, false},   // exactly the first limit: REDUTOR_1
        {80, false, false, 73.6, 920, 8, false},   // second band: REDUTOR_2
        {100, false, false, 45, 900, 10, false},   // at the last limit: REDUTOR_5 (the last band that holds)
        {30, true, false, 87.3, 970, 3, false},    // cash without OSI: the same ladder
        {80, true, false, 73.6, 920, 8, false},
        {80, false, true, 73.6, 920, 8, false},    // OSI on a credit sale: the ladder still
        {30, true, true, 97, 970, 3, false},       // OSI on a cash sale: no reduction
        {80, true, true, 92, 920, 8, false},
        {0, false, false, 100, 1000, 0, false},
        {150, false, false, 42.5, 1000, 15, true},   // above the last limit: REDUTOR_5 shown, total kept
        {150, true, true, 42.5, 1000, 15, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.desconto << (c.aVista ? " cash" : "") << (c.semReducao ? " OSI" : ""));
        FaixasComissao f = faixas();
        f.semReducao = c.semReducao;
        EXPECT_NEAR(comissaoDoDocumento(f, c.aVista, 100, 1000, c.desconto), c.comissao, 1e-9);
        Totais t = vendas();
        for (int vez = 0; vez < 2; ++vez) {   // the second exit finds the reduced commission shown
            t.desconto = c.desconto;
            const SaidaDesconto s = saidaDoDescontoProdutos(t, 100, f, c.aVista);
            EXPECT_NEAR(t.comissao, c.comissao, 1e-9);
            EXPECT_NEAR(t.totalGeral, c.totalGeral, 1e-9);
            EXPECT_NEAR(t.descontoPercentual, c.percentual, 1e-9);
            EXPECT_EQ(s.pedeSenha, c.pedeSenha);
            if (s.pedeSenha) {
                // What a refusal puts back is the document without discount.
                EXPECT_DOUBLE_EQ(s.totalGeralAnterior, 1000);
                EXPECT_DOUBLE_EQ(s.comissaoAnterior, 100);
                t = vendas();
            }
        }
    }
    // No sales yet: no division, everything 0.
    Totais vazio;
    vazio.desconto = 10;
    saidaDoDescontoProdutos(vazio, 0, faixas(), false);
    EXPECT_DOUBLE_EQ(vazio.descontoPercentual, 0);
    EXPECT_DOUBLE_EQ(vazio.comissao, 0);
    EXPECT_DOUBLE_EQ(comissaoDoDocumento(faixas(), false, 100, 0, 10), 0);
}

// The panel and the save compute the commission alike, whatever the
// discount band, the payment kind (none chosen on a quote) and OSI: the
// figure the panel shows is the one the save stores.
TEST(DescontoProdutos, ThePanelShowsTheCommissionTheSaveStores)
{
    struct Caso {
        double desconto;
        QString tipoVenda;
        bool osi;
    };
    const Caso casos[] = {
        {0, "", false},   {30, "", false},  {30, kVendaAPrazo, false}, {30, kVendaAVista, false},
        {30, kVendaAVista, true}, {30, kVendaAPrazo, true}, {50, kVendaAVista, false}, {80, "", false},
        {100, kVendaAPrazo, false}, {150, kVendaAVista, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.desconto << " '" << c.tipoVenda.toStdString() << "'"
                                        << (c.osi ? " OSI" : ""));
        // Two service rows of 600 and 400 at 10 % and 5 %: 80 of commission.
        EntradaProdutos e;
        for (const auto& [total, taxa] : {std::pair{600.0, 10.0}, {400.0, 5.0}}) {
            LinhaProduto l;
            l.linha = "3";
            l.qtde = 1;
            l.precoUnit = total;
            l.totalVista = total;
            l.produto = ProdutoDaLinha{total, 0, 0, taxa, "SERVICO"};
            e.linhas.push_back(l);
        }
        e.desconto = c.desconto;
        e.aVista = c.tipoVenda == kVendaAVista;
        e.parametros.osi = c.osi;
        FaixasComissao f = faixas();
        f.semReducao = c.osi;
        for (int i = 0; i < 5; ++i) {
            e.parametros.limites[i] = f.limite[i];
            e.parametros.redutores[i] = f.redutor[i];
        }
        const ResultadoProdutos salvo = recalculaProdutos(e);
        EXPECT_DOUBLE_EQ(salvo.comissaoItens, 80);

        Totais t;
        t.totalVendas = t.totalGeral = 1000;
        t.desconto = c.desconto;
        saidaDoDescontoProdutos(t, salvo.comissaoItens, f, c.tipoVenda == kVendaAVista);
        EXPECT_DOUBLE_EQ(t.comissao, salvo.comissao);
    }
}

TEST(DescontoProdutos, AMasterKeepsADiscountAboveTheBandsAnyoneElseLeavesTheItemsTotals)
{
    struct Caso {
        Senha senha;
        bool continua;
        FimLiberacao fim;
        double desconto, totalGeral, comissao, percentual;
    };
    const Caso casos[] = {
        {Senha::Master, false, FimLiberacao::Liberado, 150, 850, 42.5, 15},   // 85 less REDUTOR_5
        {Senha::NaoLocalizada, false, FimLiberacao::Desfeito, 0, 1000, 100, 0},
        {Senha::NaoMaster, true, FimLiberacao::Desfeito, 0, 1000, 100, 15},   // "Continua a Venda": the rate stays
        {Senha::NaoMaster, false, FimLiberacao::Pendente, 150, 1000, 42.5, 15},   // stays as the exit left it
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.senha) * 10 + c.continua);
        Totais t = vendas();
        t.desconto = 150;
        ASSERT_TRUE(saidaDoDescontoProdutos(t, 100, faixas(), false).pedeSenha);
        EXPECT_EQ(liberaDescontoProdutos(t, 100, faixas(), c.senha, c.continua), c.fim);
        EXPECT_DOUBLE_EQ(t.desconto, c.desconto);
        EXPECT_DOUBLE_EQ(t.totalGeral, c.totalGeral);
        EXPECT_NEAR(t.comissao, c.comissao, 1e-9);
        EXPECT_NEAR(t.descontoPercentual, c.percentual, 1e-9);
    }
}

TEST(DescontoProdutos, TheArchitectRateNeedsAReleaseAboveItsLimitAndStaysBelowAHundred)
{
    struct Caso {
        Modo modo;
        double taxa, limite;
        bool cl;
        SaidaArquiteto saida;
    };
    const Caso casos[] = {
        {Modo::Nenhum, 50, 5, false, SaidaArquiteto::Nada},
        {Modo::Novo, 5, 5, false, SaidaArquiteto::Aceita},
        {Modo::Novo, 5.01, 5, false, SaidaArquiteto::PedeSenha},
        {Modo::Alteracao, 50, 0, false, SaidaArquiteto::Aceita},   // LIMIRT 0: no limit
        {Modo::Alteracao, 50, -1, false, SaidaArquiteto::Aceita},
        {Modo::Novo, 100, 0, false, SaidaArquiteto::Recusada},
        {Modo::Novo, 100, 0, true, SaidaArquiteto::Aceita},         // CL "1": the reserve is outside the price
        {Modo::Novo, 120, 10, true, SaidaArquiteto::PedeSenha},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(saidaDoArquiteto(c.modo, c.taxa, c.limite, c.cl), c.saida) << c.taxa << " " << c.limite;
}

namespace {

// The panel in a window whose Enter moves on, with "&Gravar" and the field
// after the architect rate; passwords "M" (a master) and "C" (a clerk).
class PainelDeDesconto : public ::testing::Test {
protected:
    ui::Seams seams;
    Documento doc;
    kit::ui::Form janela;
    PainelDesconto* p = nullptr;
    QPushButton* gravar = nullptr;
    QLineEdit* modalidade = nullptr;

    void SetUp() override
    {
        janela.setKeyPreviewMoves(kit::ui::Form::KeyMoves::Enter);
        p = new PainelDesconto(doc, &janela);
        gravar = new QPushButton("&Gravar", &janela);
        modalidade = new QLineEdit(&janela);
        using namespace kit::ui::layout;
        set(&janela, column({p, gravar, modalidade}));
        p->gravar = gravar;
        p->proximoFoco = modalidade;
        p->faixas = faixas();
        p->limiteArquiteto = 5;
        p->consultaSenha = [](const QString& s) {
            static const std::map<QString, Senha> senhas{{"M", Senha::Master}, {"C", Senha::NaoMaster}};
            auto it = senhas.find(s);
            return it == senhas.end() ? Senha::NaoLocalizada : it->second;
        };
        doc.estado.modo = Modo::Novo;
        doc.cabecalho.tipoVenda = kVendaAPrazo;
        doc.totais = vendas();
        p->comissaoBase = 100;
        p->abre();
        p->mostra();
        modalidade->setFocus();   // where the window opens
    }

    QString campo(kit::ui::NumericEdit* e) { return e->text().trimmed(); }
    // Clicks into an emptied field and types.
    void digitaEm(ui::NaTela& tela, QLineEdit* e, const QString& texto)
    {
        tela.clica(e);
        e->clear();
        tela.digita(texto);
    }
};

}  // namespace

TEST_F(PainelDeDesconto, APercentageBecomesTheAmountAndTheAmountAppliesTheLadder)
{
    ui::NaTela tela(&janela);
    digitaEm(tela, p->RealEdit9, "8\r");
    EXPECT_EQ(tela.foco(), p->RealEdit13);
    EXPECT_EQ(campo(p->RealEdit13), "80,00");
    EXPECT_FALSE(gravar->isEnabled());   // entering the amount holds the save
    tela.digita("\r");
    EXPECT_EQ(campo(p->RealEdit8), "73,60");
    EXPECT_EQ(campo(p->RealEdit11), "920,00");
    EXPECT_TRUE(gravar->isEnabled());
    EXPECT_EQ(tela.foco(), gravar);
    // Once more with the same amount: the same commission.
    tela.clica(p->RealEdit13);
    tela.digita("\r");
    EXPECT_DOUBLE_EQ(doc.totais.comissao, 73.6);
    seams.prompts.expectNothingShown();
}

TEST_F(PainelDeDesconto, ADiscountAboveTheBandsWaitsForAPasswordAndItsOutcomeDecidesTheSave)
{
    struct Caso {
        const char* senha;
        bool pergunta, sim;
        double desconto, totalGeral, comissao;
        bool gravarHabilitado;
        const char* percentual;   // "Desconto (%)" as shown
    };
    const Caso casos[] = {
        {"M", false, false, 150, 850, 42.5, true, "15,00"},
        {"X", false, false, 0, 1000, 100, true, "0,00"},   // "Usuario Não Localizado"
        {"C", true, true, 0, 1000, 100, true, "15,00"},    // "Continua a Venda": the refused rate stays
        {"C", true, false, 150, 1000, 42.5, false, "15,00"},
    };
    ui::NaTela tela(&janela);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.senha) + (c.sim ? " sim" : ""));
        doc.totais = vendas();
        p->mostra();
        digitaEm(tela, p->RealEdit13, "150\r");
        ASSERT_TRUE(p->Panel6->isVisible());
        EXPECT_EQ(tela.foco(), p->Panel6->campo);
        EXPECT_FALSE(gravar->isEnabled());
        EXPECT_EQ(p->Panel6->campo->echoMode(), QLineEdit::Password);
        if (c.pergunta) {
            if (c.sim) seams.prompts.answerYes(kContinuaSemDesconto);
            else seams.prompts.answerNo(kContinuaSemDesconto);
        }
        tela.digita(QString(c.senha) + "\r");
        EXPECT_FALSE(p->Panel6->isVisible());
        EXPECT_EQ(p->Panel6->campo->text(), "");
        EXPECT_DOUBLE_EQ(doc.totais.desconto, c.desconto);
        EXPECT_DOUBLE_EQ(doc.totais.totalGeral, c.totalGeral);
        EXPECT_NEAR(doc.totais.comissao, c.comissao, 1e-9);
        EXPECT_EQ(campo(p->RealEdit11), kit::text::formatFloat("#########,0.00", c.totalGeral));
        EXPECT_EQ(gravar->isEnabled(), c.gravarHabilitado);
        EXPECT_EQ(campo(p->RealEdit9), c.percentual);
        EXPECT_EQ(seams.prompts.wasShown(kUsuarioNaoLocalizado), std::string(c.senha) == "X");
        seams.prompts.clearShown();
    }
}

TEST_F(PainelDeDesconto, TheArchitectRateNeedsAnArchitectAndAMastersReleaseAboveTheLimit)
{
    p->SpeedButton3Click();
    seams.prompts.expectShown(kInformeArquiteto);
    EXPECT_FALSE(p->Panel5->isVisible());

    doc.cabecalho.arquiteto = "ARQ. PAULA";
    struct Caso {
        const char* taxa;
        const char* senha;   // nullptr: no release asked
        int resposta;        // -1 no question, 0 No, 1 Yes
        double fica;
        bool fecha;
    };
    const Caso casos[] = {
        {"4", nullptr, -1, 4, true},
        {"7", "M", -1, 7, true},
        {"7", "X", -1, 0, true},   // "Usuario Não Localizado": the rate drops
        {"7", "C", 1, 0, true},
        {"7", "C", 0, 7, false},   // the panel stays for another password
    };
    ui::NaTela tela(&janela);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.taxa) + (c.senha ? c.senha : ""));
        p->Panel19->fecha();
        tela.clica(p->SpeedButton3);
        p->RealEdit16->clear();
        p->SpeedButton3Click();
        EXPECT_EQ(tela.foco(), p->RealEdit16);
        tela.digita(QString(c.taxa) + "\r");
        if (c.senha) {
            ASSERT_TRUE(p->Panel19->isVisible());
            if (c.resposta == 1) seams.prompts.answerYes(kIndiceNaoAutorizado);
            if (c.resposta == 0) seams.prompts.answerNo(kIndiceNaoAutorizado);
            tela.digita(QString(c.senha) + "\r");
        }
        EXPECT_DOUBLE_EQ(doc.cabecalho.indComissaoArquiteto, c.fica);
        EXPECT_EQ(p->Panel5->isVisible(), !c.fecha);
        EXPECT_EQ(p->Panel19->isVisible(), !c.fecha);
        if (c.fecha) EXPECT_EQ(tela.foco(), modalidade);
        else EXPECT_EQ(tela.foco(), p->Panel19->campo);
        seams.prompts.clearShown();
    }
    // A rate of a hundred eats the price unless the reserve is outside it.
    p->Panel19->fecha();
    p->limiteArquiteto = 0;
    p->RealEdit16->clear();
    p->SpeedButton3Click();
    tela.digita("100\r");
    seams.prompts.expectShown(kIndiceArquitetoInvalido);
    EXPECT_EQ(tela.foco(), p->RealEdit16);
    EXPECT_TRUE(p->Panel5->isVisible());
}

TEST_F(PainelDeDesconto, ShowingADocumentClosesTheFieldsAndRtTogglesTheReserveTotal)
{
    doc.totais.totalReserva = 1234.5;
    p->mostra();
    EXPECT_TRUE(p->Label39->isHidden());
    p->Label40Click();
    EXPECT_FALSE(p->Label39->isHidden());
    EXPECT_EQ(p->Label39->text(), "1.234,50");
    p->fecha();
    for (QWidget* w : std::initializer_list<QWidget*>{p->RealEdit9, p->RealEdit13, p->SpeedButton3, p->RealEdit16})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(p->RealEdit10->isReadOnly() && p->RealEdit11->isReadOnly() && p->RealEdit8->isReadOnly());
}

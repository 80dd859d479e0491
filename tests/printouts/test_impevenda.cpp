// The sale confirmation: every line of every room over as many pages as it
// takes, the totals, the payment form, the instalments in numeric order and
// the signature block; the room layout groups the same lines by room.
#include "FolhaTeste.h"

#include "kit/db/Db.h"
#include "kit/text/Text.h"
#include "printouts/U_Impevenda_a.h"
#include "sales/Composicao.h"
#include "sales/Itens.h"

#include <QRegularExpression>

namespace {

using folhas::emOrdem;

class Confirmacao : public folhas::Folha {
protected:
    void SetUp() override
    {
        Folha::SetUp();
        auto& d = fonte.d;
        d.pedido = true;
        d.numero = "1234";
        d.controle = QString(40, 'F');
        d.usuarioMovimento = "ANA";
        d.obra = "EDIFICIO SOL";
        d.endereco = "RUA B, 20";
        d.complemento = "AP 3";
        d.prazoEntrega = "15";
        d.obs = "ENTREGAR PELA MANHA";
        d.totalVendas = 1500;
        d.desconto = 100;
        d.totalGeral = 1400;
        d.vendedor.email = "carlos@pedra.com";
        d.vendedor.celular = "41999990000";
        fonte.doc.cabecalho.tipoPagamento = "7";
        insere(kit::test::linhas::formaDePagamento(7, "CARTAO DE CREDITO"));
    }

    void item(const QString& sala, const QString& descricao, double qtde, double total, const QString& un = "PC",
              double comp = 0)
    {
        sales::ItemTrabalho it;
        it.usuario = fonte.d.usuario;
        it.iVendas = ++n_;
        it.ambiente = sala;
        it.linha = linha_;
        it.codProduto = "0";
        it.descricao = descricao;
        it.descricao1 = "POLIDO";
        it.qtde = qtde;
        it.totalVista = total;
        it.um = "PC";
        it.un = un;
        it.comprimento = comp;
        it.largura = 0.6;
        kit::db::Transaction tr(&env.t.db());
        sales::gravaItem(tr, it);
        tr.commit();
    }

    void compoe()
    {
        kit::db::Transaction tr(&env.t.db());
        sales::compoeSalas(tr, fonte.d.usuario);
        sales::compoeLinhas(tr, fonte.d.usuario);
        tr.commit();
    }

    static QStringList juntas(const std::vector<QStringList>& paginas)
    {
        QStringList t;
        for (const QStringList& p : paginas) t += p;
        return t;
    }

    int n_ = 0;
    QString linha_ = "2";
};

TEST_F(Confirmacao, EveryLineOfEveryRoomOverThePagesThenTotalsPaymentAndSignatures)
{
    // Enough lines in two rooms to run over several pages.
    QStringList esperadas;
    for (int i = 1; i <= 30; ++i) {
        const QString sala = i <= 15 ? "COZINHA" : "BANHEIRO";
        const QString desc = QStringLiteral("PECA %1").arg(i, 2, 10, QLatin1Char('0'));
        item(sala, desc, 1, 50);
        esperadas << desc + " - POLIDO";
    }
    compoe();
    fonte.d.codigoSolicitante = "77";
    insere(kit::test::linhas::cliente(77, "MARIA DA SILVA").com("CLI_CEP", "80000-000"));
    fonte.doc.cabecalho.arquiteto = "JOAO ARQ";
    insere(kit::test::linhas::arquiteto(5, "JOAO ARQ").com("TELEFONE", "4130001111").com("CELULAR", "41988887777"));
    fonte.d.parcelas = {{"1", QDate(2024, 6, 1), 466.67}, {"2", QDate(2024, 7, 1), 466.67},
                        {"3", QDate(2024, 8, 1), 466.66}};

    for (bool variante3 : {false, true}) {
        SCOPED_TRACE(variante3 ? "print lines" : "items");
        fonte.d.caixas.variante3 = variante3;
        const auto paginas = imprime("TF_Impevenda_a");
        ASSERT_GT(paginas.size(), 1u);
        EXPECT_EQ(previews.last().pages.at(0).size, kit::report::PageSetup::a4());
        for (const QStringList& p : paginas) {
            EXPECT_TRUE(emOrdem(p, {"PEDIDO", "Numero.: 1234"}));
            EXPECT_TRUE(p.last().startsWith("RUA A, 10 - Fone: 1133334444"));
        }
        const QStringList t = juntas(paginas);
        // Each line once, whichever room it is in (the print lines join the
        // two descriptions in their own way).
        for (const QString& e : esperadas) {
            const QString peca = e.left(7);
            EXPECT_EQ(t.filter(QRegularExpression("^" + peca + " ")).size(), 1) << peca.toStdString();
        }
        if (!variante3) {
            EXPECT_TRUE(emOrdem(t, esperadas.mid(15) + esperadas.mid(0, 15)) || emOrdem(t, esperadas));
            EXPECT_TRUE(t.contains("Prev. Entrega"));
        }
        EXPECT_TRUE(emOrdem(t, {"Digitador: ANA", "Nome do Cliente:", "MARIA DA SILVA", "CEP:", "80000-000",
                                "EDIFICIO SOL",
                                "RUA B, 20, Compl.: AP 3", "Arquiteto:", "JOAO ARQ", "Celular:",
                                "41988887777", "Telefone:", "4130001111", "Sub Total..........:", "1.500,00", "Sub-Total",
                                "1.500,00", "15 Dias Úteis", "(-)Desconto..................:", "100,00",
                                "Valor Total..............:", "1.400,00", "Forma  Pgto:", "CARTAO DE CREDITO",
                                "1234-3/1", "01/06/2024", "466,67", "1234-3/2", "01/07/2024", "466,67", "1234-3/3",
                                "01/08/2024", "466,66", "Obs.:", "ENTREGAR PELA MANHA", TF_Impevenda_a::kAceite,
                                "CARLOS", "MARIA DA SILVA", "E-Mail:", "carlos@pedra.com", "Fone:",
                                "41999990000"}));
        EXPECT_FALSE(t.contains("(+)IPI...........................:"));
        EXPECT_TRUE(t.join("|").contains(TF_Impevenda_a::kAviso.first().left(40)));
    }
}

TEST_F(Confirmacao, InstalmentsInNumericOrderUpToTwelveSlots)
{
    item("SALA", "PISO", 1, 100);
    auto plano = [](int n) {
        std::vector<sales::Parcela> p;
        // Handed over out of order: the slots still follow the numbers.
        for (int i = n; i >= 1; --i) p.push_back({QString::number(i), QDate(2024, 1, 1).addMonths(i), 10.0 * i});
        return p;
    };
    for (int n : {1, 7, 11, 12}) {
        SCOPED_TRACE(n);
        fonte.d.parcelas = plano(n);
        const QStringList t = juntas(imprime("TF_Impevenda_a"));
        // Read row by row: slot r on the left, slot r + 6 beside it; each
        // slot's number, due date and amount together.
        QStringList esperados;
        for (int r = 1; r <= 6; ++r)
            for (int i : {r, r + 6})
                if (i <= n)
                    esperados << QStringLiteral("1234-%1/%2").arg(n).arg(i)
                              << QDate(2024, 1, 1).addMonths(i).toString("dd/MM/yyyy")
                              << kit::text::formatFloat("#########,0.00", 10.0 * i);
        EXPECT_TRUE(emOrdem(t, esperados));
        EXPECT_FALSE(t.join("|").contains(QStringLiteral("1234-%1/%2").arg(n).arg(n + 1)));
    }
    // More than twelve, or none: every slot blank, the payment form stays.
    for (int n : {0, 13}) {
        SCOPED_TRACE(n);
        fonte.d.parcelas = plano(n);
        const QStringList t = juntas(imprime("TF_Impevenda_a"));
        EXPECT_FALSE(t.join("|").contains("1234-"));
        EXPECT_TRUE(emOrdem(t, {"Forma  Pgto:", "CARTAO DE CREDITO"}));
    }
    // "Valores" leaves money totals, payment and instalments out; the line
    // cells keep their amounts.
    fonte.d.parcelas = plano(2);
    fonte.d.caixas.valores = true;
    const QStringList t = juntas(imprime("TF_Impevenda_a"));
    for (const char* ausente : {"1234-2/1", "Forma  Pgto:", "CARTAO DE CREDITO", "Sub Total..........:", "Sub-Total",
                                "Valor Total..............:", "(-)Desconto..................:"})
        EXPECT_FALSE(t.contains(ausente)) << ausente;
    EXPECT_TRUE(emOrdem(t, {"PISO - POLIDO", "100,00"}));
}

TEST_F(Confirmacao, PaymentFormsAndDivisorsThatMatchNothingPrintEmptyCells)
{
    item("SALA", "RODAPE", 2, 700, "ML", 3.5);   // 7 metres at 100,00
    item("SALA", "SOLEIRA", 0, 80, "PC");        // no quantity to divide by
    item("SALA", ". ACABAMENTO RETO", 1, 0, "UN");
    for (const QString& codigo : {QStringLiteral("99"), QStringLiteral(""), QStringLiteral("X")}) {
        SCOPED_TRACE(codigo.toStdString());
        fonte.doc.cabecalho.tipoPagamento = codigo;
        const QStringList t = juntas(imprime("TF_Impevenda_a"));
        const int i = t.indexOf("Forma  Pgto:");
        ASSERT_GE(i, 0);
        EXPECT_FALSE(t.contains("CARTAO DE CREDITO"));
        EXPECT_TRUE(i + 1 == t.size() || !t[i + 1].contains("CARTAO"));
    }
    // A cash sale looks its form up among the cash forms only.
    insere(kit::test::linhas::formaDePagamento(8, "DINHEIRO").com("PLCON", "X"));
    fonte.doc.cabecalho.tipoVenda = sales::kVendaAVista;
    for (const auto& [codigo, forma] : {std::pair{"8", "DINHEIRO"}, std::pair{"7", ""}}) {
        fonte.doc.cabecalho.tipoPagamento = codigo;
        const QStringList f = juntas(imprime("TF_Impevenda_a"));
        const int i = f.indexOf("Forma  Pgto:");
        ASSERT_GE(i, 0);
        EXPECT_EQ(f.contains("DINHEIRO"), QString(forma) == "DINHEIRO") << codigo;
        EXPECT_FALSE(f.contains("CARTAO DE CREDITO")) << codigo;
    }
    fonte.doc.cabecalho.tipoVenda = sales::kVendaAPrazo;
    fonte.doc.cabecalho.tipoPagamento = "8";
    EXPECT_FALSE(juntas(imprime("TF_Impevenda_a")).contains("DINHEIRO"));
    const QStringList t = juntas(imprime("TF_Impevenda_a"));
    EXPECT_TRUE(emOrdem(t, {"7,00", "RODAPE - POLIDO", "ML", "100,00", "700,00"}));
    // The line with no quantity: unit and total, and nothing between them.
    const int s = t.indexOf("SOLEIRA - POLIDO");
    ASSERT_GE(s, 0);
    EXPECT_EQ(t.mid(s + 1, 2), QStringList({"PC", "80,00"}));
    const QRegularExpression invalido("\\b(inf|nan)\\b", QRegularExpression::CaseInsensitiveOption);
    for (const QString& x : t) EXPECT_FALSE(x.contains(invalido)) << x.toStdString();
    // A sub-line: five blanks and the text after the dot and its blank.
    EXPECT_TRUE(t.contains("     ACABAMENTO RETO"));
}

TEST_F(Confirmacao, TheDepotsOrderTextReplacesTheNoticeAndTheTextBoxCanBeLeftOut)
{
    item("SALA", "PISO", 1, 100);
    env.t.exec("update TEXTOS set PEDIDO = 'Garantia de 90 dias para a instalação.'");
    QStringList t = juntas(imprime("TF_Impevenda_a"));
    EXPECT_TRUE(emOrdem(t, {"Obs.:", "Garantia de 90 dias para a instalação.", TF_Impevenda_a::kAceite}));
    EXPECT_FALSE(t.join("|").contains("Os mármores"));
    fonte.d.caixas.texto = true;
    t = juntas(imprime("TF_Impevenda_a"));
    EXPECT_FALSE(t.contains("Garantia de 90 dias para a instalação."));
    EXPECT_TRUE(t.contains(TF_Impevenda_a::kAceite));
}

TEST_F(Confirmacao, RoomLayoutGroupsTheLinesUnderTheirRoomsWithTheirSubtotals)
{
    linha_ = "1";   // measured pieces show their length and width
    item("COZINHA", "BANCADA", 1, 300, "PC", 2);
    item("COZINHA", "FRONTAO", 1, 50, "PC", 2);
    item("BANHEIRO", "LAVATORIO", 1, 200, "PC", 1.2);
    compoe();
    fonte.d.controle[24] = 'V';   // the seller's store in other layouts' footers
    fonte.d.parcelas = {{"1", QDate(2024, 6, 1), 700}, {"2", QDate(2024, 7, 1), 700}};
    const auto paginas = imprime("TF_Impevenda_im");
    ASSERT_FALSE(paginas.empty());
    EXPECT_EQ(previews.last().pages.at(0).size, kit::report::PageSetup::letter());
    const QStringList t = juntas(paginas);
    // Each room under its name, each ending with its own subtotal, in the
    // order the rooms were composed.
    const int cozinha = t.indexOf("COZINHA"), banheiro = t.indexOf("BANHEIRO");
    ASSERT_GE(cozinha, 0);
    ASSERT_GE(banheiro, 0);
    const QStringList primeira = cozinha < banheiro ? QStringList{"COZINHA", "Comp.:", "Larg.:", "BANCADA - POLIDO",
                                                                  "FRONTAO - POLIDO", "Sub Total..........:", "350,00"}
                                                    : QStringList{"BANHEIRO", "LAVATORIO - POLIDO",
                                                                  "Sub Total..........:", "200,00"};
    const QStringList segunda = cozinha < banheiro ? QStringList{"BANHEIRO", "LAVATORIO - POLIDO",
                                                                 "Sub Total..........:", "200,00"}
                                                   : QStringList{"COZINHA", "BANCADA - POLIDO", "FRONTAO - POLIDO",
                                                                 "Sub Total..........:", "350,00"};
    EXPECT_TRUE(emOrdem(t, primeira + segunda));
    EXPECT_TRUE(emOrdem(t, {"1234-2/1", "1234-2/2", "CARLOS", "MARIA DA SILVA"}));
    EXPECT_TRUE(emOrdem(t, {"2,000", "X", "0,600"}));
    for (const char* ausente : {"Peso:", "E-Mail:"}) EXPECT_FALSE(t.contains(ausente)) << ausente;
    EXPECT_TRUE(paginas.back().last().startsWith("RUA A, 10 - Fone: "));
}

TEST_F(Confirmacao, TheDownPaymentAndTheProductCodeBeforeEachDescription)
{
    item("SALA", "PISO", 1, 100);
    item("SALA", ". ACABAMENTO RETO", 1, 0, "UN");
    fonte.d.entrada = 250;
    QStringList t = juntas(imprime("TF_Impevenda_a"));
    EXPECT_TRUE(emOrdem(t, {"Entrada:", "250,00"}));
    EXPECT_TRUE(t.contains("PISO - POLIDO"));
    fonte.d.caixas.codigo = true;
    t = juntas(imprime("TF_Impevenda_a"));
    EXPECT_TRUE(emOrdem(t, {"0 - PISO - POLIDO", "     0 - ACABAMENTO RETO"}));
    // The room layout never prints the code.
    EXPECT_FALSE(juntas(imprime("TF_Impevenda_im")).contains("0 - PISO - POLIDO"));
}

// Which of a line's two quantity cells prints: the area only on a line
// printed in square metres that has one.
TEST(CelulaDeQuantidade, TheAreaOnlyOnALineInSquareMetresThatHasOne)
{
    const struct {
        const char* unidade;
        double area;
        bool area_;
    } casos[] = {
        {"M2", 1.32, true},    // a top sold by its area
        {"M2", 0, false},      // labour in "M2", only its quantity asked
        {"M2", -0.5, false},   // a returned piece: no negative area in the cell
        {"UN", 0, false},      {"PC", 1.32, false},   // pieces, whatever area they have
        {"ML", 2.2, false},    {"", 1.32, false},     // no unit: the quantity
    };
    for (const auto& c : casos)
        EXPECT_EQ(printouts::imprimeArea(c.unidade, c.area), c.area_) << c.unidade << " " << c.area;

    // A line by the metre: its quantity times its length, or its quantity
    // alone when it has no length.
    EXPECT_DOUBLE_EQ(printouts::metrosOuQuantidade(3, 2.5), 7.5);
    EXPECT_DOUBLE_EQ(printouts::metrosOuQuantidade(3, 0), 3);
}

// A labour item registered in "M2", of which the window asked only the
// quantity, prints that quantity where an area would stand, in both
// layouts, by items and by print lines; a top sold by its area keeps its
// area there.
TEST_F(Confirmacao, ALabourItemInSquareMetresWithoutAnAreaPrintsItsQuantity)
{
    auto grava = [&](const QString& linha, const QString& descricao, double qtde, double m2, double total) {
        sales::ItemTrabalho it;
        it.usuario = fonte.d.usuario;
        it.iVendas = ++n_;
        it.ambiente = "COZINHA";
        it.linha = linha;
        it.codProduto = "0";
        it.descricao = descricao;
        it.qtde = qtde;
        it.qtdeM2 = m2;
        it.totalVista = total;
        it.um = "M2";
        it.un = "M2";
        it.comprimento = m2 > 0 ? 2.2 : 0;
        it.largura = m2 > 0 ? 0.6 : 0;
        kit::db::Transaction tr(&env.t.db());
        sales::gravaItem(tr, it);
        tr.commit();
    };
    // The labour first, so that it is a print line of its own.
    grava("4", "COLOCACAO DE BANCADA", 1, 0, 95);
    grava("1", "GRANITO SAO GABRIEL", 1, 1.32, 462);
    compoe();
    for (const char* impresso : {"TF_Impevenda_a", "TF_Impevenda_im"})
        for (bool linhas : {false, true}) {
            SCOPED_TRACE(testing::Message() << impresso << (linhas ? ", print lines" : ", items"));
            fonte.d.caixas.variante3 = linhas;
            const QStringList t = juntas(imprime(impresso));
            const int mo = t.indexOf(QRegularExpression("COLOCACAO DE BANCADA.*"));
            ASSERT_GT(mo, 0) << t.join(" | ").toStdString();
            EXPECT_EQ(t.at(mo - 1), QStringLiteral("1,00")) << t.join(" | ").toStdString();
            EXPECT_TRUE(emOrdem(t.mid(mo), {"M2", "95,00"}));
            const int gr = t.indexOf(QRegularExpression("GRANITO SAO GABRIEL.*"));
            ASSERT_GT(gr, 0);
            EXPECT_EQ(t.at(gr - 1), QStringLiteral("1,32"));
        }
}

}  // namespace

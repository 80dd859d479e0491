// The slab labels as the receipt window prints them: the slabs of one batch
// in a query on CHAPA, the layouts the settings switch on, what each label
// says, its sheet, how many labels a sheet holds, and the barcode read back
// from its bars.
#include "app/U_Abertura.h"
#include "kit/report/Code39Reader.h"
#include "kit/report/TestPreview.h"
#include "kit/text/Text.h"
#include "stock/U_Etiquetas.h"
#include "support/AppEnv.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using kit::report::test::barcodes;
using kit::report::Document;
using kit::report::pageTexts;
using kit::report::test::decode;
using kit::test::AppEnv;

namespace {

const QString kEmpresa = "MARMORARIA PEDRA BELA";
const QString kEmpresa1 = "PEDRA BELA";

struct Chapa {
    int codigo;
    int entrada;
    QString descricao = "GRANITO VERDE";
    double comp = 3.0, altura = 2.0;
    int lote = 152;
    QString cavalete = "A1";
    QString sequ = {};
};

class Etiquetas : public kit::test::StockFixture<AppEnv> {
protected:
    kit::report::TestPreviewHost previews;
    kit::db::Transaction tr{&env.t.db()};
    kit::db::Query chapas{&env.t.db(), &tr};

    Etiquetas() { previews.printOnPreview = true; }

    void chapa(const Chapa& c)
    {
        // Neither product nor currency: the labels read the slab alone.
        insere(kit::test::linhas::chapa(c.codigo, 0, c.descricao)
                   .com("CODPRO", QVariant())
                   .com("MOEDA", QVariant())
                   .com("COMP", c.comp)
                   .com("ALTURA", c.altura)
                   .com("QTDE_M2", c.comp * c.altura)
                   .com("NLOTE", c.lote)
                   .com("ENTRADA", c.entrada)
                   .com("CAVALETE", c.cavalete.isEmpty() ? QVariant() : QVariant(c.cavalete))
                   .com("SEQU", c.sequ.isEmpty() ? QVariant() : QVariant(c.sequ)));
    }

    // The receipt window's slab list, on one batch.
    void abreLote(int entrada)
    {
        chapas.close();
        chapas.setSql("Select * from CHAPA Where Entrada = :ENTRADA");
        chapas.setParam("ENTRADA", entrada);
        chapas.open();
    }

    void imprime(const QString& controle2, bool loteUnico = true)
    {
        etiquetas::imprime(nullptr, chapas, loteUnico, {controle2, kEmpresa, kEmpresa1});
    }

    // The numbers the barcodes of a page read, each checked as 3:1 Code 39
    // with no check character.
    static QStringList lidos(const kit::report::Page& page)
    {
        QStringList out;
        for (const kit::report::BarcodeItem* b : barcodes(page)) {
            const auto d = decode(*b);
            EXPECT_TRUE(d.ok) << b->data.toStdString();
            EXPECT_NEAR(d.ratio, 3.0, 1e-9);
            EXPECT_LE(b->rect.right(), page.size.width());
            out << d.text;
        }
        return out;
    }
};

}  // namespace

// Each switch on its own, over a batch of three slabs (and one slab of
// another batch that must not print): the layout, its sheet, how many
// sheets per slab, and how many labels (barcodes) a sheet holds.
TEST_F(Etiquetas, EachSwitchPreviewsItsLayoutOneSheetPerSlab)
{
    for (int c : {41, 42, 43}) chapa({c, 7});
    chapa({44, 8});
    abreLote(7);

    struct Caso {
        int posicao;
        QString caption;
        QSizeF folha;
        int folhasPorChapa;
        int etiquetasPorFolha;
    };
    const Caso casos[] = {
        {2, "Impressao de Eitquetas", {100, 100}, 1, 3},
        {3, "Impressao de Eitquetas", {100, 60}, 1, 2},
        {4, "Etiqueta 10 x 2", {100, 20}, 1, 1},
        {6, "Impressao de Eitquetas", {100, 30}, 1, 1},
        {7, "Etiqueta 10 x 2", {103, 17}, 2, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.posicao);
        previews.clear();
        QString controle2(7, 'F');
        controle2[c.posicao - 1] = 'V';
        imprime(controle2);
        ASSERT_EQ(previews.count(), 1);
        EXPECT_EQ(previews.shown[0].options.caption, c.caption);
        const Document& d = previews.last();
        ASSERT_EQ(d.pageCount(), 3 * c.folhasPorChapa);
        for (int p = 0; p < d.pageCount(); ++p) {
            const QString numero = QString("0000000%1").arg(41 + p / c.folhasPorChapa);
            EXPECT_EQ(d.pages[p].size, c.folha);
            EXPECT_EQ(lidos(d.pages[p]), QStringList(QList<QString>(c.etiquetasPorFolha, numero))) << "page " << p;
            // The number also printed as text on every label.
            EXPECT_EQ(pageTexts(d, p).count(numero), c.etiquetasPorFolha);
        }
        // What goes to the printer is the same.
        ASSERT_EQ(previews.printed.size(), 1u);
        EXPECT_EQ(pageTexts(previews.printed[0], 2 * c.folhasPorChapa), pageTexts(d, 2 * c.folhasPorChapa));
    }
}

TEST_F(Etiquetas, SeveralSwitchesPreviewInOrderAndNoneShowsNothing)
{
    chapa({41, 7});
    abreLote(7);
    struct Caso {
        QString controle2;
        QList<QSizeF> folhas;
    };
    const Caso casos[] = {
        {"FFFVFVF", {{100, 20}, {100, 30}}},
        {"VVVVVVVVVV", {{100, 100}, {100, 60}, {100, 20}, {100, 30}, {103, 17}}},
        // The slab-entry switches (1 and 5) print no label.
        {"VFFFVFF", {}},
        {"", {}},
        {"FV", {{100, 100}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controle2.toStdString());
        previews.clear();
        imprime(c.controle2);
        ASSERT_EQ(previews.count(), c.folhas.size());
        for (int i = 0; i < previews.count(); ++i) EXPECT_EQ(previews.document(i).pages.at(0).size, c.folhas[i]);
    }
    env.seams.prompts.expectNothingShown();
}

// A slab 3,00 x 2,00 of batch 152 on trestle A1, sequence S7: what each
// layout prints, in reading order.
TEST_F(Etiquetas, WhatEachLayoutPrints)
{
    chapa({41, 7, "GRANITO VERDE", 3.0, 2.0, 152, "A1", "S7"});
    abreLote(7);
    const QString n = "000000041";
    const QString d = "GRANITO VERDE";
    const QString loc = "GRANITO VERDE - Loc.: A1";
    struct Caso {
        QString controle2;
        bool loteUnico;
        QStringList textos;
    };
    const Caso casos[] = {
        {"FV", true,
         {kEmpresa, d, n, "3,00 X 2,00", "L.152", "6,00 M2", kEmpresa, d, n, "3,00 X 2,00", "L.152", "6,00 M2",
          kEmpresa, d, n, "3,00 X 2,00", "L.152", "6,00 M2"}},
        {"FFV", true, {d, d, n, n, "3,00 X 2,00", "L.152", "6,00 M2", "3,00 X 2,00", "L.152", "6,00 M2"}},
        {"FFFV", true,
         {"GRANITO VERDE -      Loc.: A1", kEmpresa, n, "3,00 X 2,00", "L.152", "6,00 M2", "S7"}},
        {"FFFV", false, {loc, kEmpresa, n, "3,00 X 2,00", "L.152", "6,00 M2", "S7"}},
        {"FFFFFV", true, {kEmpresa1, d, n, "3,00 X 2,00", "L.152", "6,00 M2", "S7"}},
        {"FFFFFFV", true,
         {loc, loc, n, "3,00 X 2,00", "L.152", "6,00 M2", "S7", n, "3,00 X 2,00", "L.152", "6,00 M2", "S7"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.controle2 + (c.loteUnico ? " one batch" : " all batches")).toStdString());
        previews.clear();
        imprime(c.controle2, c.loteUnico);
        ASSERT_EQ(previews.count(), 1);
        EXPECT_EQ(pageTexts(previews.last(), 0), c.textos);
    }
}

// The 10 x 2 and the two-column labels follow each slab, not the first one
// of the batch: a slab moved to another trestle, or without one, says so.
TEST_F(Etiquetas, LocatedLabelsFollowEachSlab)
{
    chapa({41, 7, "GRANITO VERDE", 3.0, 2.0, 152, "A1"});
    chapa({42, 7, "GRANITO VERDE", 2.5, 1.75, 152, ""});
    chapa({43, 7, "GRANITO VERDE", 3.0, 2.0, 153, "B2"});
    abreLote(7);
    imprime("FFFVFFV", false);
    ASSERT_EQ(previews.count(), 2);
    const Document& mod03 = previews.document(0);
    const Document& mod05 = previews.document(1);
    ASSERT_EQ(mod03.pageCount(), 3);
    ASSERT_EQ(mod05.pageCount(), 6);
    const QStringList descricoes = {"GRANITO VERDE - Loc.: A1", "GRANITO VERDE", "GRANITO VERDE - Loc.: B2"};
    const QStringList medidas = {"3,00 X 2,00", "2,50 X 1,75", "3,00 X 2,00"};
    const QStringList areas = {"6,00 M2", "4,38 M2", "6,00 M2"};
    const QStringList lotes = {"L.152", "L.152", "L.153"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pageTexts(mod03, i).mid(0, 1), QStringList{descricoes[i]});
        EXPECT_EQ(pageTexts(mod03, i).mid(3, 3), (QStringList{medidas[i], lotes[i], areas[i]}));
        for (int copia = 0; copia < 2; ++copia) {
            const QStringList t = pageTexts(mod05, 2 * i + copia);
            EXPECT_EQ(t.count(descricoes[i]), 2);
            EXPECT_EQ(t.count(medidas[i]), 2);
            EXPECT_EQ(t.count(areas[i]), 2);
            EXPECT_EQ(t.count(lotes[i]), 2);
        }
    }
}

// Labels stay within their own label: the two side by side never touch,
// and a number too long for the module gets thinner bars, still 3:1.
TEST_F(Etiquetas, BarcodesStayWithinTheirLabel)
{
    chapa({41, 7});
    insere(kit::test::Linha("CHAPA")
               .com("CODIGO", 99)
               .com("NUMERO", "ABCDEFGHIJKLMNOPQRST")
               .com("ENTRADA", 9)
               .com("COMP", 1)
               .com("ALTURA", 1));
    for (int entrada : {7, 9}) {
        abreLote(entrada);
        previews.clear();
        imprime("FVVVFVV");
        ASSERT_EQ(previews.count(), 5);
        const double larguraUtil[] = {95, 95, 98, 97, 102};
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const kit::report::Page& p = previews.document(i).pages.at(0);
            lidos(p);
            const auto b = barcodes(p);
            for (const auto* barras : b) EXPECT_LE(barras->rect.right(), larguraUtil[i] + 1e-9);
            if (b.size() == 2) {
                EXPECT_LT(b[0]->rect.right(), b[1]->rect.left());
            }
            if (i == 1 || i == 4) {
                ASSERT_EQ(b.size(), 2u);
                EXPECT_LE(b[0]->rect.right(), p.size.width() / 2);
            }
        }
    }
}

TEST_F(Etiquetas, EmptyBatchWarnsForTheLocatedLayoutsOnly)
{
    chapa({41, 7});
    abreLote(8);
    imprime("FVVVFVV");
    // Mod. 01, 02 and 04 open with nothing to print; 03 and 05 are refused.
    ASSERT_EQ(previews.count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(previews.document(i).pageCount(), 0);
    const auto& shown = env.seams.prompts.shown();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& s : shown) {
        EXPECT_EQ(s.kind, kit::ui::test::TestPrompts::Kind::Warning);
        EXPECT_EQ(s.caption, "Atenção");
    }
    EXPECT_EQ(env.seams.prompts.texts(), QStringList(2, "Selecione um Produto para imprimir etiquetas..."));
}

// The 10 x 2 and the two-column labels are offered as a PDF named
// "Etiqueta 10 x 2" made by Quorvel; the file written holds every label.
TEST_F(Etiquetas, LocatedLayoutsSaveAsPdf)
{
    for (int c : {41, 42}) chapa({c, 7});
    abreLote(7);
    QTemporaryDir dir;
    int n = 0;
    previews.onPreview = [&](const kit::report::TestPreviewHost::Shown& s) {
        EXPECT_EQ(s.options.pdfFileName, "Etiqueta 10 x 2");
        ASSERT_TRUE(s.options.regenerate);
        const Document doc = s.options.regenerate();
        EXPECT_EQ(doc.creator, "Quorvel");
        const QString path = dir.filePath(QString("etiqueta%1.pdf").arg(++n));
        ASSERT_TRUE(kit::report::writePdf(doc, path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "),
                  doc.pageCount());
    };
    imprime("FFFVFFV");
    EXPECT_EQ(n, 2);
}

// From the receipt window the choices come from the main window's settings
// and company rows, read at start.
TEST_F(Etiquetas, DefaultChoiceIsTheMainWindowsRows)
{
    env.t.exec("update PARAM set CONTROLE2 = 'FFFFFVF'");
    env.t.exec("update EMPRESA set NOME = :N, NOME1 = :N1", {{"N", kEmpresa}, {"N1", kEmpresa1}});
    env.startMainWindow();
    chapa({41, 7});
    abreLote(7);
    etiquetas::imprime(nullptr, chapas, true);
    ASSERT_EQ(previews.count(), 1);
    EXPECT_EQ(previews.last().pages.at(0).size, QSizeF(100, 30));
    EXPECT_EQ(pageTexts(previews.last(), 0).front(), kEmpresa1);
}

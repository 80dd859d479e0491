// What the tests of the companion sheets share: a document source with
// plain values, the company row, and reading the pages of the preview.
#pragma once

#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "printouts/Moldura.h"
#include "sales/Composicao.h"
#include "sales/Documento.h"
#include "sales/Itens.h"
#include "support/Fixtures.h"
#include "support/FonteDocumento.h"
#include "support/TextosEmOrdem.h"

#include <gtest/gtest.h>

namespace folhas {

using Fonte = kit::test::FonteDocumento;

class Folha : public kit::test::SalesFixture<> {
protected:
    kit::report::TestPreviewHost previews;
    Fonte fonte;

    void SetUp() override
    {
        printouts::registraImpressos();
        auto& e = data::sessao().empresa;
        e.clear();
        e["NOME"] = "MARMORARIA PEDRA BELA";
        e["CNPJ"] = "12.345.678/0001-90";
        e["ENDERECO"] = "RUA A, 10";
        e["TELEFONE"] = "1133334444";
        e["CEP"] = "01000-000";
        e["BAIRRO"] = "CENTRO";
        e["CIDADE"] = "CURITIBA";
        e["ESTADO"] = "PR";
        e["EMAIL"] = "loja@pedra.com";
        e["SITE"] = "www.pedra.com";
        data::sessao().parametros.clear();
        fonte.d.numero = "345";
        fonte.d.dataTexto = "02/05/2024";
        fonte.d.nome = "MARIA DIGITADA";
        fonte.d.cliente.nome = "MARIA DA SILVA";
        fonte.d.cliente.telefone = "4133335555";
        fonte.d.vendedor.nome = "CARLOS";
        fonte.d.usuario = 3;
    }

    // The user the sheets print for (fonte.d.usuario).
    static constexpr int kUsuario = 3;

    // One item of the user's work list.
    void linha(const QString& ambiente, const QString& linhaProduto, const QString& produto, const QString& descricao,
               const QString& descricao1, double qtde, double m2, double total, const QString& um, const QString& un,
               double comp, double larg)
    {
        sales::ItemTrabalho it;
        it.usuario = kUsuario;
        it.ambiente = ambiente;
        it.linha = linhaProduto;
        it.codProduto = produto;
        it.descricao = descricao;
        it.descricao1 = descricao1;
        it.qtde = qtde;
        it.qtdeM2 = m2;
        it.totalVista = total;
        it.um = um;
        it.un = un;
        it.comprimento = comp;
        it.largura = larg;
        kit::db::Transaction tr(&env.t.db());
        sales::gravaItem(tr, it);
        tr.commit();
    }

    // The user's room and print-line work rows, composed from the items.
    void compoe()
    {
        kit::db::Transaction tr(&env.t.db());
        sales::compoeSalas(tr, kUsuario);
        sales::compoeLinhas(tr, kUsuario);
        tr.commit();
    }

    // The pages of the one preview the sheet `classe` shows, as texts.
    std::vector<QStringList> imprime(const char* classe)
    {
        previews.clear();
        EXPECT_TRUE(sales::abreImpresso(QString::fromLatin1(classe), nullptr, fonte));
        std::vector<QStringList> paginas;
        if (previews.count() != 1) {
            ADD_FAILURE() << "previews shown: " << previews.count();
            return paginas;
        }
        for (int p = 0; p < previews.last().pageCount(); ++p) paginas.push_back(kit::report::pageTexts(previews.last(), p));
        return paginas;
    }
};

using kit::test::emOrdem;

// The same over the page's texts joined by blanks, for texts that wrap over
// several lines.
inline ::testing::AssertionResult emOrdemNoTexto(const QStringList& textos, const QStringList& esperados)
{
    const QString texto = textos.join(QLatin1Char(' '));
    qsizetype de = 0;
    for (const QString& e : esperados) {
        const qsizetype i = texto.indexOf(e, de);
        if (i < 0)
            return ::testing::AssertionFailure() << "missing or out of order: \"" << e.toStdString() << "\" in\n"
                                                 << texto.toStdString();
        de = i + e.size();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace folhas

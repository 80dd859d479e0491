// Builders of slab documents and slabs for the tests of the document
// operations and of the order search.
#pragma once

#include "kit/text/Text.h"
#include "support/TestDb.h"

#include <QDate>
#include <QString>

#include <utility>

inline QString numeroChapa(int codigo) { return kit::text::padLeft(QString::number(codigo), 9, '0'); }

struct Doc {
    Doc(int c, QString t = "1", QString v = "ANA", QString n = "CONSTRUTORA ALFA", double va = 100,
        QDate d = QDate(2024, 3, 1), QVariant i = "1")
        : codigo(c), tipo(std::move(t)), vendedor(std::move(v)), nomcli(std::move(n)), valor(va), data(d),
          id(std::move(i))
    {
    }
    int codigo;
    QString tipo;
    QString vendedor;
    QString nomcli;
    double valor;
    QDate data;
    QVariant id;
    QVariant nOrigem;
    QString arquiteto;
    double maoDeObra = 0, desconto = 0, ipi = 0;
    QString op;
    QString obra;
};

struct Item {
    Item(int i, int n, QString f, double t = 0, QString ti = "1", QString o = {})
        : iVendas(i), nVendas(n), nFabricante(std::move(f)), totalVista(t), tipoItem(std::move(ti)), os(std::move(o))
    {
    }
    int iVendas;
    int nVendas;
    QString nFabricante;
    double totalVista;
    QString tipoItem;
    QString os;
    QString codProduto = "7";
};

inline void chapa(kit::test::TestDb& t, int codigo, const QString& status)
{
    t.exec("insert into CHAPA (CODIGO, NUMERO, DESCRICAO, STATUS) values (:C, :N, 'GRANITO', :S)",
           {{"C", codigo}, {"N", numeroChapa(codigo)}, {"S", status}});
}

inline QString status(kit::test::TestDb& t, int codigo)
{
    return t.scalar("select STATUS from CHAPA where CODIGO = :C", {{"C", codigo}}).toString();
}

inline void documento(kit::test::TestDb& t, const Doc& d)
{
    t.exec("insert into MOVIMENTO (CODIGO, TIPO, VENDEDOR, NOMCLI, VALOR, DATA, ID, N_ORIGEM, ARQUITETO, MAODEOBRA, "
           "DESCONTO, IPI, OP, OBRA, CODCLI) values (:C, :T, :V, :N, :VA, :D, :ID, :NO, :A, :M, :DE, :I, :OP, :OB, '5')",
           {{"C", d.codigo},
            {"T", d.tipo},
            {"V", d.vendedor},
            {"N", d.nomcli},
            {"VA", d.valor},
            {"D", QVariant(d.data.startOfDay())},
            {"ID", d.id},
            {"NO", d.nOrigem},
            {"A", d.arquiteto},
            {"M", d.maoDeObra},
            {"DE", d.desconto},
            {"I", d.ipi},
            {"OP", d.op.isEmpty() ? QVariant() : QVariant(d.op)},
            {"OB", d.obra}});
}

inline void item(kit::test::TestDb& t, const Item& i)
{
    t.exec("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, N_FABRICANTE, TOTAL_VISTA, TIPO_ITEM, OS, ID, COD_PRODUTO, "
           "DESCRICAO, QTDE, COMPRIMENTO, LARGURA, PRECO_UNIT) values (:I, :N, :F, :T, :TI, :OS, '1', :P, 'GRANITO "
           "PRETO', 1, 2.5, 1.2, 100)",
           {{"I", i.iVendas},
            {"N", i.nVendas},
            {"F", i.nFabricante.isEmpty() ? QVariant() : QVariant(i.nFabricante)},
            {"T", i.totalVista},
            {"TI", i.tipoItem},
            {"OS", i.os.isEmpty() ? QVariant() : QVariant(i.os)},
            {"P", i.codProduto}});
}

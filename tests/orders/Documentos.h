// Builders of slab documents and slabs for the tests of the document
// operations and of the order search.
#pragma once

#include "kit/text/Text.h"
#include "orders/Exclusao.h"
#include "sales/DocumentoSalvo.h"
#include "support/Linhas.h"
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
    kit::test::linhas::chapa(codigo, 7, "GRANITO").com("STATUS", status).grava(t);
}

inline QString status(kit::test::TestDb& t, int codigo)
{
    return t.scalar("select STATUS from CHAPA where CODIGO = :C", {{"C", codigo}}).toString();
}

inline void documento(kit::test::TestDb& t, const Doc& d)
{
    kit::test::linhas::documento(d.codigo, d.tipo, "5", d.nomcli)
        .com("VENDEDOR", d.vendedor)
        .com("VALOR", d.valor)
        .com("DATA", d.data.startOfDay())
        .com("ID", d.id)
        .com("N_ORIGEM", d.nOrigem)
        .com("ARQUITETO", d.arquiteto)
        .com("MAODEOBRA", d.maoDeObra)
        .com("DESCONTO", d.desconto)
        .com("IPI", d.ipi)
        .com("OP", d.op.isEmpty() ? QVariant() : QVariant(d.op))
        .com("OBRA", d.obra)
        .grava(t);
}

inline void item(kit::test::TestDb& t, const Item& i)
{
    kit::test::linhas::itemDeDocumento(i.iVendas, i.nVendas, i.codProduto, "GRANITO PRETO", 1)
        .com("N_FABRICANTE", i.nFabricante.isEmpty() ? QVariant() : QVariant(i.nFabricante))
        .com("TOTAL_VISTA", i.totalVista)
        .com("TIPO_ITEM", i.tipoItem)
        .com("OS", i.os.isEmpty() ? QVariant() : QVariant(i.os))
        .com("COMPRIMENTO", 2.5)
        .com("LARGURA", 1.2)
        .com("PRECO_UNIT", 100)
        .grava(t);
}

// A document as a deletion window would show it now, read in `tr`: the row
// of `cabecalho` whose CODIGO is `codigo` and the rows of `itens` whose
// N_VENDAS is, every column of each.
inline orders::DocumentoMostrado comoMostrado(kit::db::Transaction& tr, int codigo, const QString& cabecalho,
                                              const QString& itens)
{
    auto linha = [](kit::db::Query& q) {
        QVariantMap r;
        for (int i = 0; i < q.fieldCount(); ++i) r.insert(q.field(i).name(), q.field(i).value());
        return r;
    };
    orders::DocumentoMostrado m;
    kit::db::Query q(tr.database(), &tr);
    q.setSql("select * from " + cabecalho + " where CODIGO = :C");
    q.setParam("C", codigo);
    q.open();
    if (!q.eof()) m.cabecalho = linha(q);
    q.close();
    q.setSql("select * from " + itens + " where N_VENDAS = :C");
    q.setParam("C", codigo);
    for (q.open(); !q.eof(); q.next()) m.itens.push_back(linha(q));
    return m;
}

// Product document `codigo` as the order search's deletion shows it, with
// its receivables as read now.
inline orders::DocumentoMostrado comoMostrado(kit::db::Transaction& tr, int codigo)
{
    orders::DocumentoMostrado m = comoMostrado(tr, codigo, "MOVIMENTO", "MOVIMENTO1");
    m.recebiveis = sales::carimboDosRecebiveis(tr, codigo);
    return m;
}

// Delivery order `codigo` as its deletion window shows it.
inline orders::DocumentoMostrado ordemComoMostrada(kit::db::Transaction& tr, int codigo)
{
    return comoMostrado(tr, codigo, "MOVENTREGA", "MOVENTREGA1");
}

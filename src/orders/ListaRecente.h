// A window's list in number order (documents, delivery orders, payable
// titles), or in another key ending in the number (the cash book by date):
// it may open on the newest page only, and then reads the older rows once
// the user reaches the top of the list (by cursor or by scroll bar), after
// the event loop turns (never from inside a cursor move).
#pragma once

#include "kit/db/Db.h"
#include "kit/ui/Declaracoes.h"

#include <QStringList>
#include <QVariantMap>

#include <functional>

namespace orders {

class ListaRecente {
public:
    // `lista` is the window's document list, shown in `grade` of `janela`.
    ListaRecente(kit::db::Query& lista, QWidget* janela);

    // Watches the list's cursor and the grid's scroll bar for the top of a
    // newest page.
    void vigia(kit::ui::DBGrid* grade);

    // `itens`, the detail that follows the list's row: while the list is
    // opened and placed, it is read once, for the row the list lands on
    // (not for the first row and again for the last).
    void seguidaPor(kit::db::Query& itens);

    // The key the newest page is read by, backwards (a descending index on
    // it serves the read), and the columns read; by default the number
    // (CODIGO) and every column. The key ends in the table's number, which
    // the list reads: the row the user stood on is found again by it.
    void ordenadaPor(const QStringList& chave, const QString& colunas = QStringLiteral("*"));

    // Replaces the list's statement, opens it and goes to its first or last
    // row; with `recentes`, only the newest page (by the key) is read first.
    void abre(const QString& tabela, const QStringList& condicoes, const QString& ordem, const QVariantMap& params,
              bool ultima, bool recentes = false);

    // A search whose `condicoes` hold a text (:N, bound from `params`),
    // standing on the last row. When many rows hold the text (counted among
    // the first ones stored in `amostra`, which reads `colunasDaAmostra`),
    // only the newest page is read, backwards over the key; when few do,
    // that walk would pass every row before them, so the table is read as
    // stored and what is found sorted by the key (its first column + 0, the
    // same order, which the index cannot give).
    void abreBusca(kit::db::Query& amostra, const QString& tabela, const QString& colunasDaAmostra,
                   const QStringList& condicoes, const QVariantMap& params);

    // The list's whole statement and values, opened in `rows` (the printout
    // reads them there: the window's list keeps its cursor).
    void abreInteira(kit::db::Query& rows) const;

    static constexpr int kPagina = 200;

private:
    void pedeResto();
    void carregaResto();
    void posicionaSemItens(const std::function<void()>& abreEPosiciona);

    kit::db::Query& lista_;
    QWidget* janela_;
    kit::db::Query* itens_ = nullptr;
    QStringList chave_{QStringLiteral("CODIGO")};
    QString colunas_{QStringLiteral("*")};
    QStringList sql_;
    QVariantMap params_;
    bool parcial_ = false;        // only the newest page is read
    bool restoPedido_ = false;
};

}  // namespace orders

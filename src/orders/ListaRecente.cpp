/*
 * Opens a window's list either whole or on its newest page, and later swaps that page for the
 * whole result. Opening stores the full statement and its values even when a shorter one runs, so
 * the later load and the printout can reuse them. Reaching the top, by cursor or scroll bar,
 * queues one deferred load, which reopens the list and returns to the row the user stood on. Both
 * openings detach the detail query while the list moves.
 */
#include "orders/ListaRecente.h"

#include "forms/Pesquisa.h"
#include "kit/ui/DBGrid.h"
#include "kit/ui/Guard.h"
#include "orders/FiltrosPesquisa.h"

#include <QScrollBar>
#include <QTimer>

namespace orders {

ListaRecente::ListaRecente(kit::db::Query& lista, QWidget* janela) : lista_(lista), janela_(janela) {}

void ListaRecente::vigia(kit::ui::DBGrid* grade)
{
    lista_.afterScroll = [this](kit::db::Query& q) {
        if (parcial_ && q.recNo() == 1) pedeResto();
    };
    QObject::connect(grade->verticalScrollBar(), &QScrollBar::valueChanged, janela_, [this, grade](int v) {
        if (parcial_ && v == grade->verticalScrollBar()->minimum()) pedeResto();
    });
}

void ListaRecente::seguidaPor(kit::db::Query& itens)
{
    itens_ = &itens;
    itens.setMasterSource(&lista_);
}

void ListaRecente::posicionaSemItens(const std::function<void()>& abreEPosiciona)
{
    if (!itens_) {
        abreEPosiciona();
        return;
    }
    itens_->setMasterSource(nullptr);
    itens_->close();
    try {
        abreEPosiciona();
    } catch (...) {
        // The detail is linked again even when the opening fails, but it stays closed; the error
        // goes on to the caller.
        itens_->setMasterSource(&lista_);
        throw;
    }
    itens_->setMasterSource(&lista_);
    if (lista_.active()) itens_->open();
}

void ListaRecente::ordenadaPor(const QStringList& chave, const QString& colunas)
{
    chave_ = chave;
    colunas_ = colunas;
}

void ListaRecente::abre(const QString& tabela, const QStringList& condicoes, const QString& ordem,
                        const QVariantMap& params, bool ultima, bool recentes)
{
    sql_ = selecao(tabela, condicoes, ordem, colunas_);
    params_ = params;
    // Cleared before opening, so that passing row 1 while the list is being placed requests
    // nothing.
    parcial_ = false;
    QStringList sql = sql_;
    if (recentes) {
        // Only the newest page, read backwards over the descending index on
        // the key and shown in the list's own order.
        QStringList decrescente;
        for (const QString& coluna : chave_) decrescente << coluna + QStringLiteral(" desc");
        // The four texts go in with a single arg call, so a percent sign inside a condition is not
        // taken for a placeholder.
        sql = QStringList{QStringLiteral("Select * from (Select first %1 %2 from %3%4 Order By %5)")
                              .arg(kPagina)
                              .arg(colunas_, tabela, onde(condicoes), decrescente.join(QStringLiteral(", "))),
                          QStringLiteral("Order By ") + chave_.join(QStringLiteral(", "))};
    }
    posicionaSemItens([&] { abreLista(lista_, sql, params, ultima); });
    // A full page of 200 rows may have older ones behind it; with 199 the table had no more to
    // give.
    parcial_ = recentes && lista_.fetchedCount() >= kPagina;
}

void ListaRecente::abreBusca(kit::db::Query& amostra, const QString& tabela, const QString& colunasDaAmostra,
                             const QStringList& condicoes, const QVariantMap& params)
{
    if (pesquisa::muitosTem(amostra, tabela, colunasDaAmostra, condicoes.join(QStringLiteral(" and ")),
                            params.value(QStringLiteral("N")))) {
        abre(tabela, condicoes, chave_.first(), params, true, true);
        return;
    }
    QStringList ordem = chave_;
    // Changes a copy: CODIGO sorts here as "CODIGO + 0", while chave_ keeps the plain name.
    ordem.first() += QStringLiteral(" + 0");
    abre(tabela, condicoes, ordem.join(QStringLiteral(", ")), params, true);
}

void ListaRecente::abreInteira(kit::db::Query& rows) const
{
    rows.sql() = sql_;
    for (auto it = params_.begin(); it != params_.end(); ++it) rows.setParam(it.key(), it.value());
    rows.open();
}

void ListaRecente::pedeResto()
{
    if (!parcial_ || restoPedido_) return;
    restoPedido_ = true;
    // With janela_ as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, janela_, [this] {
        restoPedido_ = false;
        kit::ui::guard([this] { carregaResto(); }, janela_);
    });
}

void ListaRecente::carregaResto()
{
    if (!parcial_ || !lista_.active()) return;
    const QString numero = chave_.last();
    // Read before the list closes; it stays invalid for an empty list, which then goes to its last
    // row.
    const QVariant atual = lista_.isEmpty() ? QVariant() : lista_.fieldByName(numero).value();
    parcial_ = false;
    posicionaSemItens([&] {
        lista_.close();
        lista_.sql() = sql_;
        for (auto it = params_.begin(); it != params_.end(); ++it) lista_.setParam(it.key(), it.value());
        lista_.open();
        if (!atual.isValid() || !lista_.locate(numero, atual)) lista_.last();
    });
}

}  // namespace orders

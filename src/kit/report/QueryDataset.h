// A database query as a report dataset. The query is opened, linked to its
// master (Query::setMasterSource) and closed by its owner; the report only
// walks it. A detail query reopens itself when its master moves, so a
// sub-detail band over it lists the master's current children.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Dataset.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace kit::report {

class QueryDataset : public ReportDataset {
public:
    explicit QueryDataset(kit::db::Query& query) : q_(query) {}

    kit::db::Query& query() const { return q_; }

    void first() override;
    void next() override;
    void prior() override;
    bool eof() const override;
    QVariant value(const QString& field) const override;
    QString text(const QString& field) const override;

private:
    kit::db::Query& q_;
};

// The rows a printout lists from a window's list: the list itself where it
// holds every row its statement gives, or is narrowed over the rows it
// holds; otherwise `releitura`, opened on the same statement with the same
// values in the list's transaction, read-only and walked once (a new layout
// runs it again), so that printing a long list leaves the window holding
// only the rows it had read, and standing where it stood. Rows read again
// print as they stand then.
kit::db::Query& linhasDaLista(kit::db::Query& lista, kit::db::Query& releitura);

// How many of the query's rows le() reads for one Linha: its current row
// (the walk then moves on), or the rows that follow it and belong together
// (a document and its items), le() leaving the query on the next one's
// first row.
enum class LeituraDaLinha { UmaLinha, LinhasSeguidas };

// The rows of a query walked once, each made a `Linha` by le() as the
// report reaches it: only the current one and the one before it are held,
// however many rows the query gives, and first() runs the query again. The
// subclass writes the statement and binds its values on consulta() when it
// is made. A printout reads atual() in its bands; a subclass that names
// fields reads them in read().
template <class Linha>
class LinhasLidas : public ForwardDataset {
public:
    LinhasLidas(const LinhasLidas&) = delete;
    LinhasLidas& operator=(const LinhasLidas&) = delete;

    // The current row (after prior(), the one before it). Past the last
    // row, the last one stays current.
    const Linha& atual() const { return onPrevious() ? anterior_ : atual_; }

protected:
    explicit LinhasLidas(kit::db::Transaction& tr, LeituraDaLinha leitura = LeituraDaLinha::UmaLinha)
        : q_(std::make_unique<kit::db::Query>(tr.database(), &tr)), leitura_(leitura)
    {
        q_->setUnidirectional(true);
    }
    kit::db::Query& consulta() { return *q_; }

    // Before each run: values that follow a master.
    virtual void antesDeAbrir(kit::db::Query&) {}
    // Once each run is open, before its first row: fields found once,
    // running totals started again.
    virtual void aoAbrir(kit::db::Query&) {}
    // The query's current row (with LinhasSeguidas, the rows from it that
    // make one Linha).
    virtual Linha le(kit::db::Query& q) = 0;

    QVariant read(const QString& field, bool) const override
    {
        throw std::invalid_argument("no field " + field.toStdString());
    }

private:
    // The next Linha, the query left on the row after it.
    Linha proxima()
    {
        Linha l = le(*q_);
        if (leitura_ == LeituraDaLinha::UmaLinha) q_->next();
        return l;
    }
    void restart() override
    {
        q_->close();
        antesDeAbrir(*q_);
        q_->open();
        aoAbrir(*q_);
        anterior_ = {};
        fim_ = q_->eof();
        atual_ = fim_ ? Linha{} : proxima();
    }
    void advance() override
    {
        if (q_->eof()) {
            fim_ = true;   // past the last row the last one stays current
            return;
        }
        anterior_ = std::move(atual_);
        atual_ = proxima();
    }
    bool atEnd() const override { return fim_; }

    std::unique_ptr<kit::db::Query> q_;
    const LeituraDaLinha leitura_;
    Linha atual_, anterior_;
    bool fim_ = true;
};

// The rows of a query for every row of a master dataset, walked once: the
// query gives them in the master's order, each with its master row's key
// in column `chave` (the master's field `campo`), so that one master row's
// rows follow the previous one's. first(), as the report reaches a master
// row, stands on that row's rows, or on none (the walk then stays where it
// is, on a later row's); a new layout (the master on its first row) runs
// the query again. The query must list no row of a key the master lacks.
template <class Linha>
class LinhasPorMestre : public ForwardDataset {
public:
    LinhasPorMestre(const LinhasPorMestre&) = delete;
    LinhasPorMestre& operator=(const LinhasPorMestre&) = delete;

    // The current row (after prior(), the one before it).
    const Linha& atual() const { return onPrevious() ? anterior_ : atual_; }

protected:
    LinhasPorMestre(kit::db::Transaction& tr, const MemoryDataset& mestre, QString campo, QString chave)
        : q_(std::make_unique<kit::db::Query>(tr.database(), &tr)), mestre_(mestre), campo_(std::move(campo)),
          chave_(std::move(chave))
    {
        q_->setUnidirectional(true);
    }
    kit::db::Query& consulta() { return *q_; }
    const MemoryDataset& mestre() const { return mestre_; }

    // The query's current row.
    virtual Linha le(kit::db::Query& q) = 0;
    // The one row a master row without rows reads as; none by default.
    virtual std::optional<Linha> semLinhas() const { return std::nullopt; }
    // Whether the current row is that one.
    bool vazia() const { return vazia_; }

private:
    bool doMestre() const { return !q_->eof() && q_->fieldByName(chave_).asString() == chaveAtual_; }
    void restart() override
    {
        if (!q_->active() || mestre_.recNo() <= 1) {
            q_->close();
            q_->open();
        }
        chaveAtual_ = mestre_.value(campo_).toString();
        anterior_ = {};
        std::optional<Linha> vazia;
        if (!doMestre()) vazia = semLinhas();
        vazia_ = vazia.has_value();
        fim_ = !vazia_ && !doMestre();
        atual_ = vazia_ ? std::move(*vazia) : fim_ ? Linha{} : le(*q_);
    }
    void advance() override
    {
        if (!vazia_) q_->next();
        if (vazia_ || !doMestre()) {
            fim_ = true;   // the next master row's first row stays where the walk stands
            return;
        }
        anterior_ = std::move(atual_);
        atual_ = le(*q_);
    }
    bool atEnd() const override { return fim_; }

    std::unique_ptr<kit::db::Query> q_;
    const MemoryDataset& mestre_;
    const QString campo_, chave_;
    QString chaveAtual_;
    Linha atual_, anterior_;
    bool vazia_ = false, fim_ = true;
};

}  // namespace kit::report

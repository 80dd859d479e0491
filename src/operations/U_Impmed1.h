// "Impressão da Ordem de Medição - Folha Separada": one sheet per
// measurement order of a selection, with a blank measuring grid and the
// checklist the measurer fills in by hand. The printouts of measurement
// orders print what fichas() read (the orders and their profile pictures),
// never the cursors of the window that opened them.
#pragma once

#include "kit/db/Db.h"
#include "kit/report/Dataset.h"
#include "kit/report/Report.h"
#include "printouts/Moldura.h"
#include "kit/ui/Declaracoes.h"

#include <QDate>
#include <QImage>
#include <QObject>
#include <QVariantMap>

#include <vector>

namespace impmed {

// A measurement order as printed: its ORDMED columns and the picture of its
// profile (null when there is none).
struct Ficha {
    QVariantMap linha;
    QImage perfil;
};

// The orders `codigos`, in that order.
std::vector<Ficha> fichas(kit::db::Transaction& tr, const std::vector<qint64>& codigos);

// The ORDMED columns the printouts read.
const QStringList& colunas();

// "Previsão:" ... "Observação:": the captions and columns of an order's
// block, shared by the sheet and the continuous list.
struct Campo {
    const char* rotulo;
    const char* coluna;
};
const std::vector<Campo>& campos();
// A column's text as printed (dates dd/mm/yyyy).
QString texto(const QVariant& v);

void imprimeFolhas(QWidget* owner, const std::vector<Ficha>& fichas, const QDate& de, const QDate& ate);

// The page header both printouts open with, `altura` high: the title, the
// page and the date, the company and the period.
kit::report::Band& cabecalho(kit::report::Report& rep, double altura, const QDate& de, const QDate& ate);

// Builds printout R of `fichas` for the period, keeps it in its global
// instance `global` while its preview is open, and previews it.
template <class R>
void previa(QWidget* owner, R*& global, const std::vector<Ficha>& fichas, const QDate& de, const QDate& ate)
{
    R rel(owner, fichas, de, ate);
    kit::report::previewAs(rel, global, printouts::opcoesPreview(rel.QuickRep1.title));
}

}  // namespace impmed

class TF_Impmed1 : public QObject {
public:
    TF_Impmed1(QWidget* owner, std::vector<impmed::Ficha> fichas, const QDate& de, const QDate& ate);

    kit::report::Report QuickRep1;

private:
    std::vector<impmed::Ficha> fichas_;
    kit::report::MemoryDataset linhas_;
    QDate de_, ate_;
};

extern TF_Impmed1* F_Impmed1;

// What the report tests share: the texts of a printout and a check of their
// order, the days of the test period, and the fixture of a report test on
// the data module, whose printouts are caught, run by user 3 of
// "MARMORARIA PEDRA BELA".
#pragma once

#include "data/Sessao.h"
#include "kit/report/TestPreview.h"
#include "support/DataEnv.h"

#include <QDateTime>
#include <QStringList>

#include <gtest/gtest.h>

namespace apoio_relatorios {

// The texts of every page, in order.
inline QStringList todas(const kit::report::Document& d)
{
    QStringList t;
    for (int i = 0; i < int(d.pages.size()); ++i) t += kit::report::pageTexts(d, i);
    return t;
}

// Each expected text appears in the texts, in this order.
inline ::testing::AssertionResult emOrdem(const QStringList& t, const QStringList& esperado)
{
    int de = 0;
    for (const QString& e : esperado) {
        const int i = t.indexOf(e, de);
        if (i < 0) return ::testing::AssertionFailure() << e.toStdString() << " not after #" << de << " in "
                                                        << t.join(" | ").toStdString();
        de = i + 1;
    }
    return ::testing::AssertionSuccess();
}

// Day `d` of March 2024 (or of month `m`), at midnight.
inline QDateTime dia(int d, int m = 3) { return QDate(2024, m, d).startOfDay(); }

class TesteDeRelatorio : public ::testing::Test {
protected:
    kit::test::DataEnv env{kit::test::Start::DataModule};
    kit::report::TestPreviewHost previews;

    void SetUp() override
    {
        data::sessao().copia = 3;
        data::sessao().empresa["NOME"] = "MARMORARIA PEDRA BELA";
    }
};

}  // namespace apoio_relatorios

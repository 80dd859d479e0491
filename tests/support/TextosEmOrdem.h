// A check the printout and road tests share: texts that must appear, in a
// given order, among what a page or a preview shows.
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace kit::test {

// The texts of `esperados` must appear, in this order, among `textos`.
inline ::testing::AssertionResult emOrdem(const QStringList& textos, const QStringList& esperados)
{
    int de = 0;
    for (const QString& e : esperados) {
        const int i = textos.indexOf(e, de);
        if (i < 0)
            return ::testing::AssertionFailure() << "missing or out of order: \"" << e.toStdString() << "\" in\n"
                                                 << textos.join(" | ").toStdString();
        de = i + 1;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace kit::test

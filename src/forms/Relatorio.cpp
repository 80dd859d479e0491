/*
 * Gives a report its checked period, clears one user's rows out of the work tables and steps a
 * progress gauge.
 */
#include "forms/Relatorio.h"

#include "data/Comandos.h"
#include "data/Operacao.h"
#include "kit/ui/Controls.h"
#include "kit/ui/Seams.h"

#include <QRegularExpression>

#include <stdexcept>

namespace relatorio {

Periodo periodo(kit::ui::MaskDateEdit* de, kit::ui::MaskDateEdit* ate)
{
    // The start date is looked at first, so it gets the focus when both are invalid.
    for (kit::ui::MaskDateEdit* m : {de, ate})
        if (!m->date().isValid()) {
            if (m->isEnabled()) m->setFocus();
            data::recusa(kPeriodoInvalido);
        }
    return {de->date(), ate->date()};
}

void limpaTrabalho(kit::db::Transaction& tr, std::initializer_list<const char*> tabelas, int usuario)
{
    static const QRegularExpression nome(QStringLiteral("^X_[A-Z0-9_]+$"));
    for (const char* t : tabelas) {
        const QString tabela = QString::fromLatin1(t);
        // Only the work tables, by the program's own names.
        if (!nome.match(tabela).hasMatch()) throw std::invalid_argument("not a work table: " + tabela.toStdString());
        data::executa(tr, QStringLiteral("DELETE FROM %1 WHERE USUARIO = :U").arg(tabela), {{"U", usuario}});
    }
}

void Progresso::inicia(int total)
{
    // A report may come without a gauge; its steps then do nothing.
    if (!gauge_) return;
    gauge_->setMaximum(total);
    gauge_->setProgress(0);
}

void Progresso::passo()
{
    if (!gauge_) return;
    gauge_->addProgress(1);
    kit::ui::processMessages();
}

}  // namespace relatorio

#include "support/SegundaCopia.h"

#include "app/Openers.h"
#include "app/U_Abertura.h"
#include "data/U_DM.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <utility>

namespace kit::test {

SegundaCopia::SegundaCopia(DataEnv& env) : dm_(std::make_unique<TDM>(env.exeDir.path()))
{
    age([&] {
        dm_->DataModuleCreate();
        // As the program starts: its main window takes the session.
        janela_ = std::make_unique<TF_Abertura>();
        mostra(*janela_);
    });
}

SegundaCopia::~SegundaCopia()
{
    // The main window goes without its exit, as a copy that another run of
    // the test leaves; its session goes with it.
    age([&] { janela_.reset(); });
}

void SegundaCopia::login(const QString& senha)
{
    age([&] {
        kit::ui::test::type(janela_->Edit2, senha);
        kit::ui::test::leave(janela_->Edit2);
    });
}

void SegundaCopia::age(const std::function<void()>& passo)
{
    if (agindo_) {
        passo();
        return;
    }
    struct Troca {
        SegundaCopia& c;
        TDM* primeiro = DM;
        explicit Troca(SegundaCopia& copia) : c(copia)
        {
            DM = c.dm_.get();
            std::swap(data::sessao(), c.sessao_);
            c.agindo_ = true;
        }
        ~Troca()
        {
            c.agindo_ = false;
            std::swap(data::sessao(), c.sessao_);
            DM = primeiro;
        }
    } troca(*this);
    passo();
}

void SegundaCopia::abre(kit::ui::test::Seams& seams, const QString& abridor,
                        const std::function<void(kit::ui::Form&)>& dentro)
{
    const openers::Abridor* row = openers::abridor(abridor);
    ASSERT_NE(row, nullptr) << "no opener row " << abridor.toStdString();
    ASSERT_FALSE(row->janela.isEmpty()) << abridor.toStdString() << " opens no window";
    age([&] {
        seams.modals.once(row->janela, [&dentro](kit::ui::Form& f) {
            dentro(f);
            return kit::ui::mrNone;
        });
        janela_->executaAbridor(abridor);
    });
}

const data::Sessao& SegundaCopia::sessao() const { return agindo_ ? data::sessao() : sessao_; }

void SegundaCopia::mostra(kit::ui::Form& f)
{
    // As the program shows a window: a modal session whose close runs FormClose.
    f.ensureCreated();
    f.beginModal(false);
    f.runShow();
}

void SegundaCopia::fim(kit::ui::Form& f) { f.endModal(kit::ui::mrNone); }

}  // namespace kit::test

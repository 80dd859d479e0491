// A second copy of the program under the same user, on the same database:
// the user logged in twice (two copies on one computer, or the same user at
// two computers). It has its own data module (its own connections, read
// from the same CONFIG.INI and Connect.ini), its own main window and its own
// session, filled by its own login. The program reaches its data module and
// its session through globals, so each step of this copy runs inside age(),
// with both this copy's for that time; a window made there stays on this
// copy's connection.
//
//   kit::test::SegundaCopia b(env);        // once env's copy is logged in
//   b.login("ANA111");
//   auto w = b.abre<TF_Entradad>();         // shown, and left open
//   b.age(F_Entradad, *w, [&] { ... w->BitBtn8->click() ... });
//   ... the first copy goes on ...
//   b.fecha(w);
#pragma once

#include "data/Sessao.h"
#include "support/DataEnv.h"
#include "support/TestUi.h"

#include "kit/ui/Form.h"

#include <functional>
#include <memory>

class TDM;
class TF_Abertura;

namespace kit::test {

class SegundaCopia {
public:
    explicit SegundaCopia(DataEnv& env);
    ~SegundaCopia();
    SegundaCopia(const SegundaCopia&) = delete;
    SegundaCopia& operator=(const SegundaCopia&) = delete;

    // Types the password in this copy's main window and leaves the field.
    void login(const QString& senha);
    // Runs `passo` as this copy: the data module and the session are this
    // copy's meanwhile, and the first copy's again afterwards.
    void age(const std::function<void()>& passo);
    // The same, with `global` (the window class's global instance, through
    // which its dialogs reach it) pointing at `janela` meanwhile.
    template <class F>
    void age(F*& global, F& janela, const std::function<void()>& passo)
    {
        age([&] {
            F* antes = global;
            global = &janela;
            struct Volta {
                F*& g;
                F* antes;
                ~Volta() { g = antes; }
            } volta{global, antes};
            passo();
        });
    }

    // Window F made and shown in this copy, over its main window, as the
    // program shows its windows; it stays open until fecha().
    template <class F>
    std::unique_ptr<F> abre()
    {
        std::unique_ptr<F> f;
        age([&] {
            f = std::make_unique<F>(&principal());
            mostra(*f);
        });
        return f;
    }
    // Closes the window (its FormClose runs) and lets it go, in this copy.
    template <class F>
    void fecha(std::unique_ptr<F>& f)
    {
        age([&] {
            fim(*f);
            f.reset();
        });
    }

    // The menu row `abridor` ("MalaDireta1Click") chosen in this copy's main
    // window: its window runs `dentro` in this copy and then closes by its
    // close box.
    void abre(kit::ui::test::Seams& seams, const QString& abridor, const std::function<void(kit::ui::Form&)>& dentro);

    // This copy's session, whichever copy is acting now.
    const data::Sessao& sessao() const;
    TF_Abertura& principal() { return *janela_; }

private:
    static void mostra(kit::ui::Form& f);
    static void fim(kit::ui::Form& f);

    std::unique_ptr<TDM> dm_;
    std::unique_ptr<TF_Abertura> janela_;
    data::Sessao sessao_;   // this copy's, while the first copy acts
    bool agindo_ = false;
};

}  // namespace kit::test

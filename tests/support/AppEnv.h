// The program as a test runs it: the data module over a fresh database (see
// DataEnv) and the main window started (and logged in on demand), with the
// helpers that open windows through its menu rows.
#pragma once

#include "support/DataEnv.h"

#include "kit/ui/Form.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

class TF_Abertura;

namespace kit::test {

class AppEnv : public DataEnv {
public:
    using Start = kit::test::Start;
    explicit AppEnv(Start start = Start::MainWindow);
    ~AppEnv() override;

    // Creates F_Abertura and runs its show; a main window started before
    // goes first, without its exit.
    void startMainWindow();
    // The main window of another run of the program on the same database
    // (another workstation, or the next start): the current one goes
    // without its exit, and a new one starts, nobody logged in (the session
    // forgets its user).
    void restartMainWindow();
    // Types the password and leaves the field, as a user logs in. When the
    // main window let the user in, the session holds that user.
    void login(const QString& password);
    // The next user ("00001", "00002"... in the order of the calls, all named
    // "ANA") with an "S" at each of `posicoes` in its rights, logged in on a
    // newly started main window, as the next run of the program would be.
    QString loginWithRights(std::initializer_list<int> posicoes);
    // The user `codigo`, already added, logged in by typing its password on
    // a newly started main window, as the next run of the program would be.
    void loginAs(const QString& codigo);

    TF_Abertura& main();

    // --- Opening windows through the main window's menu rows ---------------
    // Chooses the entry of the opener row `handler` ("ManutenodeRuas1Click"),
    // whose window runs `dentro` while open and then closes with `resultado`
    // (kit::ui::mrNone: by its close box). The row's window class is the
    // one the script expects: a row that opens another window, or none,
    // fails the test.
    void abre(const QString& handler, std::function<void(kit::ui::Form&)> dentro, int resultado = kit::ui::mrNone);

    template <class F, class Dentro>
    void abre(const QString& handler, Dentro&& dentro, int resultado = kit::ui::mrNone)
    {
        abre(handler, std::function<void(kit::ui::Form&)>([&](kit::ui::Form& f) { dentro(static_cast<F&>(f)); }),
             resultado);
    }

    // The same, and the window's global instance is released once it closed.
    template <class F, class Dentro>
    void abre(const QString& handler, F*& global, Dentro&& dentro, int resultado = kit::ui::mrNone)
    {
        abre<F>(handler, std::forward<Dentro>(dentro), resultado);
        EXPECT_EQ(global, nullptr) << handler.toStdString();
    }

private:
    void forgetMainWindow();
};

// Opens window `classe` by its registered name as the main window does:
// with the caller-mode strings of the first menu row that opens it, put
// back afterwards.
void abreComoOMenu(const QString& classe, QWidget* principal);

}  // namespace kit::test

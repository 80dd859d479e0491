// A workstation whose CONFIG.INI asks for every control, from the login
// (which starts the main window, which reads the setting) to the end of
// the test.
#pragma once

#include "data/Sessao.h"

struct TodosOsControles {
    TodosOsControles() { data::sessao().controlesCompletos = true; }
    ~TodosOsControles() { data::sessao().controlesCompletos = false; }
    TodosOsControles(const TodosOsControles&) = delete;
    TodosOsControles& operator=(const TodosOsControles&) = delete;
};

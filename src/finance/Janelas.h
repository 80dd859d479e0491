// The windows of this folder that others open by class name
// (data/Janelas.h).
#pragma once

namespace finance {

// Registers them; called once at program start and by the tests' start.
void registraJanelas();

}  // namespace finance

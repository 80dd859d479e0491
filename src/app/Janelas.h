// The windows of the main window's folder that open by class name, and the
// one call that registers every folder's windows (data/Janelas.h).
#pragma once

namespace app {

// This folder's windows.
void registraJanelas();
// Every folder's, in layer order; repeated calls register nothing twice.
void registraTodasAsJanelas();

}  // namespace app

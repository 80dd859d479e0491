// The fixtures are templates; instantiating them here keeps them compiling
// before a test of their subsystem uses them.
#include "support/Fixtures.h"

template class kit::test::RegistriesFixture<kit::test::DataEnv>;
template class kit::test::StockFixture<kit::test::DataEnv>;
template class kit::test::SalesFixture<kit::test::DataEnv>;

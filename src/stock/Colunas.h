// How the stock printouts align the text of their columns: left or right,
// against the top of the band.
#pragma once

#include <Qt>

namespace estoque {

constexpr Qt::Alignment kEsq = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kDir = Qt::AlignRight | Qt::AlignTop;

}  // namespace estoque

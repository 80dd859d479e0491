// How the stock printouts align the text of their columns (left or right,
// against the top of the band) and how wide an A4 portrait page prints.
// Only the stock printouts include it.
#pragma once

#include "forms/Impresso.h"

#include <Qt>

inline constexpr Qt::Alignment kColunaEsq = Qt::AlignLeft | Qt::AlignTop;
inline constexpr Qt::Alignment kColunaDir = Qt::AlignRight | Qt::AlignTop;

using impresso::kLarguraA4;

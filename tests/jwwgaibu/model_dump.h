// Test helper: the whole drawing model as readable text, one item a line, for
// golden files and for comparing two models.
#pragma once

#include <string>

#include "JwwGaibu.h"

// The model's header, tables, first values and every entity in EntNo order.
// Only table entries that differ from their defaults are listed.
std::string DumpModel(const TJGdata& m);

// Test helper: the whole drawing model as readable text, one item a line, for
// golden files and for comparing two models.
#pragma once

#include <string>

#include "jwwgaibu/model.h"
#include "reader.h"

// The model's header, tables, first values and every entity in EntNo order.
// Only table entries that differ from their defaults are listed.
std::string DumpModel(const TJwwModel& m);
// The same, then the dimension line the reader that read the model held last.
std::string DumpRead(const TJwwModel& m, const TJwwReader& reader);

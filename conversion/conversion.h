// The conversion of the selection after OK: the chosen texts and dimension
// figures rewritten in the chosen unit, then the whole selection queued again
// as the command list for the host. Shared by the dialog and kw62-cli.
#pragma once

#include <string>
#include <vector>

#include "JwwGaibu.h"
#include "ValueEngine.h"

// JWWset elements 1 to 6: which texts (0 none, 1 those with the dimension
// attribute, 2 all), dimension figures (0 or 1), and the unit options.
struct ConversionChoices {
    int texts = 0;
    int dims = 0;
    engine::UnitOptions unit;
};

// One string as the conversion leaves it: the stated length in the chosen
// style when there is one and it can be written, and a string of exactly 255
// units cut to a display width of 255.
std::u16string ConvertString(const std::u16string& s, const engine::UnitOptions& unit);

// A string the conversion changed.
struct StringChange {
    bool dimension = false;  // a dimension figure, else a text
    int index = 0;           // in EntDim or EntText
    std::u16string before;
    std::u16string after;
};

// Rewrites the chosen strings in the model; returns those that changed.
// Texts whose numbers are not lengths (angle values, the true north, the
// sun-shadow and 2.5D data) and the host's objects stored as texts ("^@…",
// texts and dimension figures alike) are never chosen, whatever the choices.
std::vector<StringChange> ConvertStrings(TJGdata& JG, const ConversionChoices& choices);

// ConvertStrings, then the command list: "hd", every entity in model order
// with its own attributes, and the first layer group and layer of the file.
void ConvertSelection(TJGdata& JG, const ConversionChoices& choices);

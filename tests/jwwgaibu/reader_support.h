// Test helper: a model read from selection text given as UTF-16 lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model_probe.h"
#include "platform/os.h"

// Reads text (lines separated by "\n") as a UTF-8 file with its mark would be.
inline std::unique_ptr<ModelProbe> ReadSelection(std::u16string_view text) {
    auto m = std::make_unique<ModelProbe>();
    m->ReadTempBytes("\xEF\xBB\xBF" + platform::EncodeUtf8(text));
    return m;
}

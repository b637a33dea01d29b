// Fuzz target: the selection reader on any bytes, then the conversion and the
// command list in memory. Beyond not crashing: no line gives more than 400
// fields, the model's entity index agrees with its arrays, the count of what
// would change is what the conversion changes, and no command line holds a
// control character, which would end the command early for the host.
#include <span>

#include "fuzz_support.h"
#include "reader_fields.h"
#include "reader_lines.h"

namespace {

void CheckFieldCounts(std::string_view bytes) {
    size_t mark = 0;
    const platform::TextEncoding encoding = platform::DetectEncoding(bytes, mark);
    TJwwLineSource lines(bytes.substr(mark), encoding);
    TJwwFields fields;
    TJwwLine line;
    while (lines.Next(line)) {
        if (line.narrow) {
            fields.Split(line.bytes);
        } else {
            fields.Split(line.units);
        }
        fuzz::Require(fields.Count() >= 1 && fields.Count() <= TJwwFields::kMaxFields,
                      "a line split into " + std::to_string(fields.Count()) + " fields");
    }
}

// EntNo lists every entity once, by kind and index within the kind's array.
void CheckEntityIndex(const TJGdata& m) {
    const int32_t counts[] = {0,          m.EntLineN, m.EntCircN, m.EntArcN,
                              m.EntTextN, m.EntPntN,  m.EntMarkN, m.EntDimN,
                              m.EntBlkN,  m.EntSld2N, m.EntSld3N, m.EntSld4N,
                              m.EntSldCN, m.EntSldEN, m.EntSldON, m.EntSldGN};
    int32_t sum = 0;
    for (int32_t c : counts) sum += c;
    fuzz::Require(m.EntN == sum,
                  "EntN " + std::to_string(m.EntN) + " but the kinds hold " + std::to_string(sum));
    for (int32_t k = 0; k < m.EntN; ++k) {
        const TJwwEntNo& n = m.EntNo[static_cast<size_t>(k)];
        fuzz::Require(n.yn >= 1 && n.yn <= 15 && n.no >= 0 && n.no < counts[n.yn],
                      "EntNo " + std::to_string(k) + " points outside its kind's array");
    }
}

// Every line ends in CR LF and no other byte below 0x20 occurs: neither UTF-8
// nor CP932 puts one inside a character.
void CheckCommandFile(const TJGdata& m) {
    for (int32_t k = 0; k < m.t_MemN(); ++k) {
        for (char16_t c : m.t_Mem[static_cast<size_t>(k)]) {
            fuzz::Require(c >= 0x20, "command line " + std::to_string(k) + " holds U+" +
                                         std::to_string(static_cast<int>(c)));
        }
    }
    const std::string file = m.CommandFileBytes();
    std::string_view bytes = file;
    if (m.MojiCode) {
        fuzz::Require(bytes.starts_with("\xEF\xBB\xBF"), "UTF-8 command list without its mark");
        bytes.remove_prefix(3);
    }
    int32_t lines = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++lines;
            ++i;
            continue;
        }
        fuzz::Require(b >= 0x20, "control byte " + std::to_string(b) + " in the command list");
    }
    fuzz::Require(bytes.ends_with("\r\n"), "the command list does not end with CR LF");
    fuzz::Require(lines == std::max<int32_t>(m.t_MemN(), 1),
                  "the command list has " + std::to_string(lines) + " lines");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckFieldCounts(bytes);
    TJGdata model;
    model.ReadTempBytes(bytes);
    CheckEntityIndex(model);
    model.S_Init();
    // The whole command list, whether or not a string changed. The dialog's
    // count of what would change is what then changes.
    const ConversionChoices choices = fuzz::ChoicesFrom(bytes);
    const ChangeCount counted = CountChanges(model, choices);
    ChangeCount changed;
    for (const StringChange& c : ConvertStrings(model, choices))
        ++(c.dimension ? changed.dims : changed.texts);
    fuzz::Require(counted == changed, "the count is not what the conversion changed");
    QueueCommandList(model);
    fuzz::Require(model.t_MemN() >= 1 && model.t_Mem[0] == u"hd", "the command list lacks \"hd\"");
    CheckCommandFile(model);
    return 0;
}

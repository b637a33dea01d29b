// Fuzz target: the round trip as an invariant. Any selection, converted and
// written as a command list, reads back as the same entities in the same
// order, allowing only what the writer's rules change; so the fuzzer hunts for
// wrong output, not only for crashes.
#include "fuzz_support.h"
#include "support/round_trip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const round_trip::Result result = round_trip::WriteAndReadBack(bytes, fuzz::ChoicesFrom(bytes));
    fuzz::Require(result.encodingKept, "the command list changed the encoding");
    const size_t n = std::min(result.written.size(), result.readBack.size());
    for (size_t k = 0; k < n; ++k) {
        fuzz::Require(result.readBack[k] == result.written[k],
                      "entity " + std::to_string(k) + "\n  written:   " + result.written[k] +
                          "\n  read back: " + result.readBack[k]);
    }
    fuzz::Require(result.readBack.size() == result.written.size(),
                  std::to_string(result.written.size()) + " entities written, " +
                      std::to_string(result.readBack.size()) + " read back");
    return 0;
}

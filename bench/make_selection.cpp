// make_selection: writes a realistic selection file of N entities, as the host
// would hand it over, for benchmarks and for trying kw62 on a large drawing.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "platform/os.h"
#include "support/selection_generator.h"

int main(int argc, char** argv) {
    CLI::App app{"Writes a selection file (JWC_TEMP.TXT) of N entities."};
    std::string out;
    selection::Options options;
    bool lf = false;
    app.add_option("file", out, "file to write")->required();
    app.add_option("-n,--entities", options.entities, "number of entities")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "seed of the pseudo-random mix");
    app.add_flag("--utf8", options.utf8, "UTF-8 with its mark instead of CP932");
    app.add_flag("--lf", lf, "LF line ends instead of CR LF");
    CLI11_PARSE(app, argc, argv);
    options.crlf = !lf;

    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    if (!file) {
        std::cerr << "cannot create " << out << "\n";
        return 1;
    }
    if (options.utf8) file << "\xEF\xBB\xBF";
    selection::Generator(options, [&](std::u16string_view piece) {
        file << (options.utf8 ? platform::EncodeUtf8(piece) : platform::EncodeAnsi(piece));
    }).Run();
    file.close();
    if (!file) {
        std::cerr << "cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

// kw62-cli's entry point outside Windows: arguments, stdin and stdout are already UTF-8.
#include <iostream>
#include <string>
#include <vector>

#include "cli/Cli.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::Run(args, std::cin, std::cout, std::cerr);
}

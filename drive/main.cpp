/*
 * Runs a script from standard input against a single Harness. The options are read first and build
 * the harness; then each line goes to a Driver, whose reply is printed before the next line is
 * read. A bad command lets the script go on but makes the exit status 1, while a bad option or an
 * exception that the Driver does not catch ends the program with a message on standard error.
 */
#include <iostream>

#include "Driver.h"

namespace pelmora {
namespace {

constexpr const char* kUsage =
    "usage: pelmora-drive [--seed N] [--data DIR] [--resources DIR] [--language cn|en|jp] [--size WxH] [--ads] "
    "[--ad-server URL] < script";

Language languageOf(std::string_view word) {
    if (word == "cn") return Language::Chinese;
    if (word == "jp") return Language::Japanese;
    if (word == "en") return Language::Other;
    throw BadInput(kUsage);
}

// "640x1136" gives 640 by 1136. The cut is at the first x, so a second one ends up in the height
// and fails as a number.
Size sizeOf(std::string_view word) {
    constexpr int kLargestSide = 8192;
    const size_t cross = word.find('x');
    if (cross == std::string_view::npos) throw BadInput(kUsage);
    const auto side = [](std::string_view digits) {
        const int pixels = parseNumber<int>(digits);
        if (pixels < 1 || pixels > kLargestSide) throw BadInput("a frame's sides are 1 to 8192 pixels");
        return static_cast<float>(pixels);
    };
    return {side(word.substr(0, cross)), side(word.substr(cross + 1))};
}

HarnessOptions optionsFrom(std::span<char*> arguments) {
    HarnessOptions options;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // Moves i on to the option's value, which the loop's own step then passes. An option that
        // stands last without its value gets the usage text.
        const auto value = [&] { return ++i < arguments.size() ? arguments[i] : throw BadInput(kUsage); };
        if (option == "--seed") {
            options.seed = parseNumber<uint64_t>(value());
        } else if (option == "--data") {
            options.data = value();
        } else if (option == "--resources") {
            options.resources = value();
        } else if (option == "--language") {
            options.language = languageOf(value());
        } else if (option == "--size") {
            options.frame = sizeOf(value());
        } else if (option == "--ads") {
            options.ads = true;
        } else if (option == "--ad-server") {
            options.adServer = value();
        } else {
            throw BadInput(kUsage);
        }
    }
    return options;
}

int drive(std::span<char*> arguments) {
    Harness game(optionsFrom(arguments));
    Driver driver(game);
    for (std::string line; std::getline(std::cin, line);) {
        // std::endl flushes, so a program at the other end of a pipe sees each reply before it
        // sends its next command.
        if (const std::string reply = driver.answer(line); !reply.empty()) std::cout << reply << std::endl;
    }
    return driver.hadBadCommand() ? 1 : 0;
}

}  // namespace
}  // namespace pelmora

int main(int count, char** arguments) {
    try {
        return pelmora::drive({arguments, static_cast<size_t>(count)});
    } catch (const std::exception& error) {
        std::cerr << "pelmora-drive: " << error.what() << '\n';
        return 1;
    }
}

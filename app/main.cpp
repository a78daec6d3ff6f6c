/*
 * Turns the command line into an exit code: 2 with the usage line for arguments that do not parse,
 * 0 after the help text, otherwise what Run returns, or 1 if a std::exception escapes it.
 */
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Runner.h"

int main(int argc, char** argv) {
  // Taken before parsing, so the start-up figures include it.
  const auto launched = std::chrono::steady_clock::now();
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = rusket::ParseCommandLine(args);
  if (auto* error = std::get_if<rusket::UsageError>(&parsed)) {
    std::fprintf(stderr, "rusket: %s\n%s\n", error->message.c_str(), rusket::UsageLine());
    return 2;
  }
  if (std::get<rusket::Options>(parsed).help) {
    std::fputs(rusket::HelpText().c_str(), stdout);
    return 0;
  }
  try {
    return rusket::Run(std::get<rusket::Options>(parsed), launched);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "rusket: %s\n", e.what());
    return 1;
  }
}

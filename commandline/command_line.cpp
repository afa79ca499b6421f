#include "commandline/command_line.hpp"

#include <charconv>
#include <csignal>
#include <cstdio>
#include <iostream>

#include "numbers/number_parse.hpp"

#ifndef RP_PROJECT_VERSION
#error "the build defines RP_PROJECT_VERSION"
#endif

namespace commandline {

double jsonNumber(float x) noexcept {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, x);
  double value = 0;
  std::from_chars(text, written.ptr, value);
  return value;
}
namespace {

std::string usageLine(std::string_view program, const Command& command) {
  std::string line = "usage: ";
  line += program;
  line += ' ';
  line += command.word;
  if (!command.synopsis.empty()) {
    line += ' ';
    line += command.synopsis;
  }
  return line;
}

std::string programUsage(const Program& program) {
  std::string text = "usage: ";
  text += program.name;
  if (program.interactiveOptions.empty()) {
    text.append(17, ' ');
  } else {
    text += ' ';
    text += program.interactiveOptions;
    text.append(2, ' ');
  }
  text += "(the interactive program)\n";
  for (const Command& c : program.commands)
    text += "       " + std::string(program.name) + " " + std::string(c.word) + " " +
            std::string(c.synopsis) + "\n";
  text += "       " + std::string(program.name) + " --help | --version\n";
  return text;
}

}  // namespace

std::string_view projectVersion() noexcept {
  return RP_PROJECT_VERSION;
}

std::string helpText(const Program& program) {
  std::string text = programUsage(program);
  text += "\nWithout arguments " + std::string(program.name) + " " + std::string(program.summary) +
          "\non a terminal of at least 80x24 characters.\n\nCommands:\n";
  for (const Command& c : program.commands)
    text += "  " + std::string(c.word) + std::string(c.word.size() < 10 ? 10 - c.word.size() : 1, ' ') +
            std::string(c.summary) + "\n";
  if (!program.details.empty()) {
    text += '\n';
    text += program.details;
  }
  text += "\n'" + std::string(program.name) + " COMMAND --help' shows the options of one command.\n";
  return text;
}

int usageError(std::string_view program, const Command& command, std::string_view problem) {
  std::cerr << program << ' ' << command.word << ": " << problem << '\n'
            << usageLine(program, command) << '\n';
  return EXIT_USAGE;
}

int runCommandLine(const Program& program, int argc, char** argv) {
  // As on the screens: a write beyond a file-size limit (ulimit -f) fails with "File too large",
  // which the command reports and cleans up after, instead of SIGXFSZ killing it half-way.
  std::signal(SIGXFSZ, SIG_IGN);
  static const option longOptions[] = {
      {"help", no_argument, nullptr, 'h'}, {"version", no_argument, nullptr, 'V'}, {nullptr, 0, nullptr, 0}};
  // "+": options of the program come before the command word; everything after it is the command's.
  optind = 0;
  opterr = 0;
  bool help = false;
  bool version = false;
  for (int c; (c = getopt_long(argc, argv, "+", longOptions, nullptr)) != -1;) {
    switch (c) {
      case 'h':
        help = true;
        break;
      case 'V':
        version = true;
        break;
      default:
        std::cerr << program.name << ": unknown option " << argv[optind - 1] << '\n' << programUsage(program);
        return EXIT_USAGE;
    }
  }
  const int rest = argc - optind;
  if ((help || version) && rest == 0 && !(help && version)) {
    if (help) std::cout << helpText(program);
    if (version) std::cout << program.name << ' ' << projectVersion() << '\n';
    return EXIT_OK;
  }
  if (!help && !version && rest > 0) {
    const std::string_view word = argv[optind];
    for (const Command& command : program.commands)
      if (command.word == word) return command.run(rest, argv + optind);
    std::cerr << program.name << ": unknown command \"" << word << "\"\n" << programUsage(program);
    return EXIT_USAGE;
  }
  std::cerr << programUsage(program);
  return EXIT_USAGE;
}

ParsedOptions parseOptions(std::string_view program, const Command& command, int argc, char** argv,
                           std::span<const AcceptedOption> accepted) {
  ParsedOptions parsed;
  std::vector<option> longOptions;
  longOptions.reserve(accepted.size() + 2);
  constexpr int FIRST_CODE = 256;  // above every short option character
  for (std::size_t i = 0; i < accepted.size(); ++i)
    longOptions.push_back({accepted[i].name, accepted[i].takesValue ? required_argument : no_argument,
                           nullptr, FIRST_CODE + static_cast<int>(i)});
  longOptions.push_back({"help", no_argument, nullptr, 'h'});
  longOptions.push_back({nullptr, 0, nullptr, 0});

  optind = 0;
  opterr = 0;
  for (int c; (c = getopt_long(argc, argv, ":", longOptions.data(), nullptr)) != -1;) {
    if (c == 'h') {
      parsed.help = true;
    } else if (c >= FIRST_CODE) {
      parsed.options.emplace_back(accepted[static_cast<std::size_t>(c - FIRST_CODE)].name,
                                  optarg ? optarg : "");
    } else {
      const std::string given = argv[optind - 1];
      usageError(program, command,
                 c == ':' ? "option " + given + " needs a value" : "unknown option " + given);
      return parsed;
    }
  }
  for (int i = optind; i < argc; ++i)
    parsed.operands.emplace_back(argv[i]);
  if (parsed.help) std::cout << usageLine(program, command) << '\n' << command.summary << '\n';
  parsed.ok = true;
  return parsed;
}

GivenOptions::GivenOptions(const std::vector<std::pair<std::string, std::string>>& options) {
  for (const auto& [name, value] : options)
    values_[name] = value;
}

bool GivenOptions::has(std::string_view name) const {
  return values_.contains(name);
}

std::string GivenOptions::value(std::string_view name) const {
  const auto found = values_.find(name);
  return found == values_.end() ? std::string() : found->second;
}

std::optional<std::string> GivenOptions::missing(std::initializer_list<std::string_view> names) const {
  for (std::string_view name : names)
    if (!has(name)) return "--" + std::string(name) + " is missing";
  return std::nullopt;
}

std::optional<std::string> GivenOptions::readNumber(std::string_view name, float& into) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  const numbers::StrictNumber n = numbers::parseStrictNumber(found->second);
  if (n.status == numbers::NumberStatus::Ok) {
    into = n.value;
    return std::nullopt;
  }
  return "--" + std::string(name) + " \"" + found->second + "\" is " +
         (n.status == numbers::NumberStatus::Overflow ? "beyond the range of a number" : "not a number");
}

OptionsOnly readOptionsOnly(std::string_view program, const Command& command, int argc, char** argv,
                            std::span<const AcceptedOption> accepted) {
  OptionsOnly read;
  const ParsedOptions parsed = parseOptions(program, command, argc, argv, accepted);
  if (!parsed.ok)
    read.exitStatus = EXIT_USAGE;
  else if (parsed.help)
    read.exitStatus = EXIT_OK;
  else if (!parsed.operands.empty())
    read.exitStatus = usageError(program, command, "unexpected argument \"" + parsed.operands.front() + "\"");
  else
    read.given = GivenOptions(parsed.options);
  return read;
}

}  // namespace commandline

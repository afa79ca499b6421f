#pragma once
// A fuzzer's bytes as the words of a command line, for the targets that run whole commands: words
// parted by a line feed or a NUL (neither can be inside an argument the shell hands over), and the
// command run in a folder of its own whose files are put back after each run, so that every input
// finds the same files and none of them can reach a file outside (a word with "/" is not run).

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fuzz_support {

inline void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

// The words of the input after `program`, as argv; nothing for an input with a word holding "/" or
// with more words than any command takes.
class CommandLine {
 public:
  CommandLine(const char* program, const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    words_.emplace_back(program);
    std::size_t start = 0;
    for (std::size_t i = 0; i <= bytes.size(); ++i) {
      if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\0') continue;
      words_.emplace_back(bytes.substr(start, i - start));
      start = i + 1;
    }
    for (const std::string& word : words_)
      if (word.find('/') != std::string::npos) runnable_ = false;
    if (words_.size() > MOST_WORDS) runnable_ = false;
    for (std::string& word : words_)
      argv_.push_back(word.data());
    argv_.push_back(nullptr);
  }
  [[nodiscard]] bool runnable() const noexcept { return runnable_; }
  [[nodiscard]] int argc() const noexcept { return static_cast<int>(words_.size()); }
  [[nodiscard]] char** argv() noexcept { return argv_.data(); }

 private:
  static constexpr std::size_t MOST_WORDS = 64;
  std::vector<std::string> words_;
  std::vector<char*> argv_;
  bool runnable_ = true;
};

// The folder the commands run in, with the files every run starts from.
class Folder {
 public:
  explicit Folder(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    check(::mkdtemp(pattern.data()) != nullptr, "a folder of its own");
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  // Takes what stands in the folder now as the files each run starts from.
  void keep() {
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      std::ifstream in(entry.path(), std::ios::binary);
      kept_[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in),
                                                 std::istreambuf_iterator<char>()};
    }
  }
  // Removes what a run added and puts back what it changed.
  void restore() {
    std::filesystem::current_path(path_);
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      const std::string name = entry.path().filename().string();
      const auto found = kept_.find(name);
      if (found == kept_.end()) {
        std::filesystem::remove_all(entry.path());
        continue;
      }
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string now{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      if (now != found->second)
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << found->second;
    }
    for (const auto& [name, bytes] : kept_)
      if (!std::filesystem::exists(path_ / name)) std::ofstream(path_ / name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path path_;
  std::map<std::string, std::string> kept_;
};

}  // namespace fuzz_support

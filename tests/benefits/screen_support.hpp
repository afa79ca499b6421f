#pragma once
// A scripted run of the benefits screens on the virtual console, in a private working directory
// so that wage files and reports of one test never meet another's.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "benefits/screens/program.hpp"
#include "kit/virtual_device.hpp"
#include "tests/support/screen_reading.hpp"
#include "tests/support/scripted_run.hpp"

namespace test_support {

class ScriptedRun : public ScreenReading<ScriptedRun> {
 public:
  ScriptedRun() : ui(dev), program(ui) {}
  ScriptedRun(const ScriptedRun&) = delete;
  ScriptedRun& operator=(const ScriptedRun&) = delete;

  kit::VirtualDevice dev;
  kit::Ui ui;
  benefits::Program program;
};

// A fresh, empty working directory for the length of one test.
class InTemporaryDirectory : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps two build trees that run the same test at once apart.
    std::string name = std::string("benefits_screens_") + info->test_suite_name() + "_" + info->name() + "_" +
                       std::to_string(::getpid());
    for (char& c : name)
      if (c == '/') c = '_';
    directory_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    std::filesystem::current_path(directory_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(directory_);
  }

  static std::string fileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

 private:
  std::filesystem::path previous_;
  std::filesystem::path directory_;
};

}  // namespace test_support

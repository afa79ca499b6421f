/*
 * Checks wage files from the name through the bytes to the behavior of saves on a real disk. The
 * first tests work on strings alone: 101 values, one for each year from 1950 to 2050, are
 * formatted and parsed back. The disk tests run in a temporary current directory and compare
 * contents, modes, owners and the list of entries after each save. A callback given to a save is
 * called with each SaveStep and can make that step fail, change the folder or send a signal. Tests
 * that give up root, lower limits or die by a signal do so in a forked child, which reports by its
 * exit status.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include <algorithm>
#include <cfloat>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "benefits/core/records/wage_backup.hpp"
#include "benefits/core/records/wage_file.hpp"
#include "tests/support/case_name.hpp"

namespace benefits {
namespace {

using test_support::caseName;
namespace fs = std::filesystem;
using files::diskFileName;
using files::filePresent;
using files::replaceCheck;
using files::replaceFile;
using files::SaveStep;

// An empty year is written as "0" with CR LF, so zeros(101) is a complete valid file, and shorter
// runs pad a special line to its place.
std::string zeros(int lines) {
  std::string s;
  for (int i = 0; i < lines; ++i)
    s += "0\r\n";
  return s;
}

// The years get different amounts, so a value read into the wrong year is noticed. The amounts are
// whole and have at most seven digits, which lets them survive both the seven-digit text form and
// the cast to long in written().
WageTable sampleTable() {
  WageTable t;
  for (int y = FIRST_TABLE_YEAR; y <= LAST_TABLE_YEAR; ++y)
    t[y] = static_cast<float>((y - 1940) * 1000);
  t[1950] = 777.0F;
  t[1960] = -250.0F;
  t[1970] = 1234567.0F;
  t[1980] = 9999999.0F;
  return t;
}

// ---- The file name ----

struct NameCase {
  const char* lastName;
  const char* fileName;
};

class WageFileName : public ::testing::TestWithParam<NameCase> {};

// The name is cut at the first blank and at eight characters; slashes, backslashes and control
// bytes become underscores. "../../ET" thus turns into ".._.._ET.WAG", which has no separator left
// and cannot lead out of the directory.
TEST_P(WageFileName, KeepsTheFileInTheCurrentDirectory) {
  EXPECT_EQ(makeWageFileName(GetParam().lastName), GetParam().fileName);
}

INSTANTIATE_TEST_SUITE_P(
    WageFile, WageFileName,
    ::testing::Values(NameCase{"SMITH", "SMITH.WAG"}, NameCase{"MACDONALDSON", "MACDONAL.WAG"},
                      NameCase{"VAN DER BERG", "VAN.WAG"}, NameCase{"SMITH-JONES", "SMITH-JO.WAG"},
                      NameCase{"", ".WAG"}, NameCase{" SMITH", ".WAG"}, NameCase{"../../ET", ".._.._ET.WAG"},
                      NameCase{"/ETC", "_ETC.WAG"}, NameCase{"A\\B", "A_B.WAG"},
                      NameCase{"A\tB\x7F", "A_B_.WAG"}, NameCase{"AB\nCDEFGHIJ", "AB_CDEFG.WAG"},
                      NameCase{"..", "...WAG"}),
    [](const auto& info) { return caseName(info.param.lastName); });

// ---- The bytes written ----

TEST(WageFileFormat, OneWageIn1951) {
  WageTable t;
  t[1951] = 3600.0F;
  const std::string bytes = formatWageFile(t);
  EXPECT_EQ(bytes, "0\r\n3600\r\n" + zeros(99));
}

struct FormCase {
  float amount;
  const char* line;
};

class WageFileNumberForm : public ::testing::TestWithParam<FormCase> {};

TEST_P(WageFileNumberForm, WritesTheNumberWithoutBlanks) {
  // 2050 is the last year of the table, so the amount under test comes after exactly 100 lines of
  // "0".
  WageTable t;
  t[2050] = GetParam().amount;
  EXPECT_EQ(formatWageFile(t), zeros(100) + GetParam().line + "\r\n");
}

// Up to seven digits are written plainly; 12345678 needs eight and goes to the exponent form,
// rounded to 1.234568E+07. A fraction below 1 has no zero before the point.
INSTANTIATE_TEST_SUITE_P(WageFile, WageFileNumberForm,
                         ::testing::Values(FormCase{51300.0F, "51300"}, FormCase{1234567.0F, "1234567"},
                                           FormCase{9999999.0F, "9999999"},
                                           FormCase{12345678.0F, "1.234568E+07"}, FormCase{-250.0F, "-250"},
                                           FormCase{0.5F, ".5"}, FormCase{1234.56F, "1234.56"}),
                         [](const auto& info) { return "line_" + caseName(info.param.line); });

// ---- Reading ----

TEST(WageFileParse, ReadsBackWhatIsWritten) {
  const WageTable t = sampleTable();
  const WageFileParse p = parseWageFile(formatWageFile(t));
  ASSERT_TRUE(p.ok) << p.reason;
  EXPECT_TRUE(p.wages == t);
}

TEST(WageFileParse, LargeAmountsComeBackWithSevenDigits) {
  WageTable t;
  t[1990] = 12345678.0F;
  t[1991] = -98765432.0F;
  const WageFileParse p = parseWageFile(formatWageFile(t));
  ASSERT_TRUE(p.ok);
  EXPECT_EQ(p.wages[1990], 12345680.0F);
  EXPECT_EQ(p.wages[1991], -98765430.0F);
  // The loss happens once: 12345678 is written as 1.234568E+07 and read as 12345680, which gives
  // the same text again. Loading and saving a file repeatedly therefore does not make these
  // amounts drift.
  EXPECT_EQ(formatWageFile(p.wages), formatWageFile(t));
}

TEST(WageFileParse, AmountsBelowTheNormalRangeReadBack) {
  WageTable t;
  t[1951] = FLT_MIN;  // written as 1.175494E-38, itself below FLT_MIN
  t[1952] = 1e-40F;
  t[1953] = -FLT_MIN;
  const WageFileParse p = parseWageFile(formatWageFile(t));
  ASSERT_TRUE(p.ok);
  // The texts are compared and not the floats, since 1.175494E-38 reads back as a float slightly
  // below FLT_MIN. Such tiny results must neither be refused as out of range nor turned into 0.
  EXPECT_EQ(formatWageFile(p.wages), formatWageFile(t));
  EXPECT_NE(p.wages[1951], 0.0F);
  EXPECT_NE(p.wages[1952], 0.0F);
}

// A locale whose decimal point is a comma, made in `scratch` when none is installed.
bool useCommaDecimalLocale(const std::string& scratch) {
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"})
    if (std::setlocale(LC_ALL, name) != nullptr) return true;
  // The locale is compiled under the very name that setlocale is asked for below, in the folder
  // that LOCPATH points glibc to. Where localedef is absent or fails, the caller skips its test.
  const std::string command = "localedef -i de_DE -f UTF-8 " + scratch + "/de_DE.UTF-8 >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) return false;
  ::setenv("LOCPATH", scratch.c_str(), 1);
  return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TEST(WageFileParse, ReadsTheSameInALocaleWithADecimalComma) {
  std::string scratch = (std::filesystem::temp_directory_path() / "wagefile-locale-XXXXXX").string();
  ASSERT_NE(::mkdtemp(scratch.data()), nullptr);
  const bool available = useCommaDecimalLocale(scratch);
  WageFileParse p;
  WageTable t;
  t[1990] = 12345678.0F;
  t[1991] = 1234.56F;
  // Copied into a string at once, because a later setlocale may overwrite what localeconv
  // returned.
  const std::string decimalPoint = std::localeconv()->decimal_point;
  if (available) p = parseWageFile(formatWageFile(t));
  // The locale is put back and the folder removed before the first check, as GTEST_SKIP and a
  // failed ASSERT leave the test at once and would let the decimal comma reach the tests that
  // follow.
  std::setlocale(LC_ALL, "C");
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  if (!available) GTEST_SKIP() << "no locale with a decimal comma can be had here";
  ASSERT_EQ(decimalPoint, ",");
  ASSERT_TRUE(p.ok) << p.reason;
  EXPECT_EQ(p.wages[1990], 12345680.0F);
  EXPECT_EQ(p.wages[1991], 1234.56F);
}

// The sample table written in other ways that older editors and programs produce.
std::string written(const std::string& separator, const std::string& before = "",
                    const std::string& after = "") {
  std::string s;
  const WageTable t = sampleTable();
  for (int y = FIRST_TABLE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    s += before + std::to_string(static_cast<long>(t[y])) + after + separator;
  }
  return s;
}

// Twenty values go on each line, so the values of 1969, 1989 and so on end a line. The 101st value
// stands alone on the last line with a comma after it, which the reader has to accept.
std::string commaSeparatedLines() {
  std::string s;
  const WageTable t = sampleTable();
  for (int y = FIRST_TABLE_YEAR; y <= LAST_TABLE_YEAR; ++y) {
    s += std::to_string(static_cast<long>(t[y]));
    s += (y - FIRST_TABLE_YEAR) % 20 == 19 ? "\r\n" : ",";
  }
  return s + "\r\n";
}

struct Variant {
  const char* name;
  std::string bytes;
};

class WageFileVariants : public ::testing::TestWithParam<Variant> {};

// Separators may be commas, CR, LF or both, with blanks or tabs around a value, and empty lines
// are passed over instead of counting as 0. Reading ends at the 101st value or at a Ctrl-Z, so
// whatever comes after either is not looked at.
TEST_P(WageFileVariants, LoadTheSameTable) {
  const WageFileParse p = parseWageFile(GetParam().bytes);
  ASSERT_TRUE(p.ok) << "line " << p.badLine << ": " << p.reason;
  EXPECT_TRUE(p.wages == sampleTable());
}

INSTANTIATE_TEST_SUITE_P(
    WageFile, WageFileVariants,
    ::testing::Values(Variant{"CommaSeparatedOnAFewLines", commaSeparatedLines()},
                      Variant{"AllOnOneLine", written(",")}, Variant{"LineFeedOnly", written("\n")},
                      Variant{"CarriageReturnOnly", written("\r")},
                      Variant{"BlanksAroundEachValue", written("\r\n", " ", " ")},
                      Variant{"TabsAfterEachValue", written("\r\n", "", "\t\t")},
                      Variant{"EmptyLinesBetween", written("\r\n\r\n   \r\n")},
                      Variant{"NoFinalLineEnd", written("\r\n").substr(0, written("\r\n").size() - 2)},
                      Variant{"CtrlZAtTheEnd", written("\r\n") + "\x1A"},
                      Variant{"AnythingAfterCtrlZ", written("\r\n") + "\x1A" + "garbage\r\n"},
                      Variant{"MoreThan101Values", written("\r\n") + "1\r\n2\r\n3\r\n"},
                      Variant{"AnythingAfterThe101st", written(",") + "not a number,,\x01"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Broken {
  const char* name;
  std::string bytes;
  // Counted from 1. For a file that is too short it is the last line that was there: 100 complete
  // lines give 100 and not 101, and an empty file gives 1.
  int badLine;
  const char* reason;
};

class BrokenWageFile : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenWageFile, NamesTheFirstBadLine) {
  const WageFileParse p = parseWageFile(GetParam().bytes);
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.badLine, GetParam().badLine);
  EXPECT_EQ(p.reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    WageFile, BrokenWageFile,
    ::testing::Values(
        Broken{"Empty", "", 1, "the file ends after 0 of the 101 values"},
        Broken{"OnlyCtrlZ", "\x1A", 1, "the file ends after 0 of the 101 values"},
        Broken{"OneValueShort", zeros(100), 100, "the file ends after 100 of the 101 values"},
        Broken{"ShortWithoutFinalLineEnd", "1\r\n2", 2, "the file ends after 2 of the 101 values"},
        Broken{"CutByCtrlZ", zeros(50) + "\x1A" + zeros(51), 50, "the file ends after 50 of the 101 values"},
        Broken{"Letters", zeros(6) + "12A\r\n" + zeros(94), 7, "\"12A\" is not a number"},
        Broken{"TwoNumbersInOneField", zeros(3) + "36 00\r\n" + zeros(97), 4, "\"36 00\" is not a number"},
        Broken{"BeyondSingleRange", "1E39\r\n" + zeros(100), 1,
               "\"1E39\" is beyond the range of a single number"},
        Broken{"ControlBytesShownAsQuestionMarks",
               zeros(1) +
                   std::string("7\0"
                               "7",
                               3) +
                   "\r\n" + zeros(99),
               2, "\"7?7\" is not a number"},
        Broken{"LineCountWithLoneLineFeeds", "1\n2\n\nx\n", 4, "\"x\" is not a number"},
        Broken{"LongFieldIsCut", "123456789012345678901234567890X\r\n", 1,
               "\"12345678901234567890...\" is not a number"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Files ----

// Each test runs in a fresh empty directory of its own, as the program runs in its current directory.
class WageFileOnDisk : public ::testing::Test {
 protected:
  // The current directory belongs to the whole process, so the old one is kept for TearDown.
  // mkdtemp replaces the X's in the string itself, hence the writable copy of the pattern.
  void SetUp() override {
    previous_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "wagefile-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    fs::current_path(directory_);
  }
  // The directory is left before it is removed. The error_code form of remove_all keeps a failed
  // cleanup from throwing out of the test.
  void TearDown() override {
    fs::current_path(previous_);
    std::error_code ignored;
    fs::remove_all(directory_, ignored);
  }

  static void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
  }
  // Gives an empty string when the file cannot be opened, which looks the same as an empty file;
  // the test of unreadable files below allows for that.
  static std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Every entry of the directory, to show that nothing was left behind.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(directory_))
      names.push_back(e.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted to be comparable. Sorting
    // is by byte: names with capitals come before those with small letters, and a leading dot
    // comes before both.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path previous_;
  fs::path directory_;
};

TEST_F(WageFileOnDisk, SaveThenLoadGivesTheSameTable) {
  const WageTable t = sampleTable();
  ASSERT_TRUE(saveWageFile("SMITH.WAG", t).ok());
  EXPECT_EQ(readFile("SMITH.WAG"), formatWageFile(t));
  WageTable loaded;
  const outcome::Result<void> r = loadWageFile("SMITH.WAG", loaded);
  ASSERT_TRUE(r.ok()) << r.reason();
  EXPECT_TRUE(loaded == t);
  EXPECT_EQ(entries(), std::vector<std::string>{"SMITH.WAG"});
}

TEST_F(WageFileOnDisk, The1950ValueOfALoadedFileSurvivesASave) {
  writeFile("OLD.WAG", "4321\r\n" + zeros(100));
  WageTable t;
  ASSERT_TRUE(loadWageFile("OLD.WAG", t).ok());
  t[1960] = 5000.0F;
  ASSERT_TRUE(saveWageFile("OLD.WAG", t).ok());
  // The load puts 4321 into the year 1950 and the save writes it back as the first line, even
  // though only 1960 was edited in between.
  EXPECT_EQ(readFile("OLD.WAG").substr(0, 6), "4321\r\n");
}

// The old file is much longer than the new one, so bytes of it would remain after the 101st line
// if the save wrote over it without cutting it.
TEST_F(WageFileOnDisk, SavingOverALongerFileLeavesExactly101Lines) {
  writeFile("LONG.WAG", std::string(5000, '9') + "\r\n" + zeros(300));
  WageTable t;
  t[1951] = 3600.0F;
  ASSERT_TRUE(saveWageFile("LONG.WAG", t).ok());
  EXPECT_EQ(readFile("LONG.WAG"), "0\r\n3600\r\n" + zeros(99));
}

TEST_F(WageFileOnDisk, ASaveKeepsThePermissionsOfTheFileItReplaces) {
  writeFile("MODE.WAG", zeros(101));
  ASSERT_EQ(::chmod("MODE.WAG", 0640), 0);
  ASSERT_TRUE(saveWageFile("MODE.WAG", sampleTable()).ok());
  struct stat info {};
  ASSERT_EQ(::stat("MODE.WAG", &info), 0);
  // A save puts a new file in the place of the old one, so the mode has to be carried over on
  // purpose; otherwise the new file would have the mode it was created with.
  EXPECT_EQ(info.st_mode & 0777, 0640U);
}

// This is the empty file name and not an empty last name, which gives ".WAG". It is refused before
// any file is made.
TEST_F(WageFileOnDisk, ASaveWithoutANameWritesNothing) {
  const outcome::Result<void> r = saveWageFile("", sampleTable());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.reason(), "No wage file name yet: enter your name in PERSONAL DATA first.");
  EXPECT_TRUE(entries().empty());
}

// Supplies the endings of test names, where gtest accepts only letters, digits and underscores.
// The switch has no default, so a compiler that checks enum switches can point out a step added
// later.
std::string stepName(SaveStep step) {
  switch (step) {
    case SaveStep::CreateTemporary:
      return "CreateTemporary";
    case SaveStep::Write:
      return "Write";
    case SaveStep::Sync:
      return "Sync";
    case SaveStep::LinkOld:
      return "LinkOld";
    case SaveStep::CopyOld:
      return "CopyOld";
    case SaveStep::PlaceBackup:
      return "PlaceBackup";
    case SaveStep::Rename:
      return "Rename";
  }
  return "Unknown";
}

class InterruptedSave : public WageFileOnDisk, public ::testing::WithParamInterface<SaveStep> {};

// The callback returns true for one step, which makes the save treat that step as failed. At each
// of these points the old bytes must still be in place under the old name, and the temporary file
// must be cleared away.
TEST_P(InterruptedSave, LeavesTheOldFileAsItWas) {
  const std::string old = "1\r\n2\r\n" + zeros(99);
  writeFile("JONES.WAG", old);
  const SaveStep failing = GetParam();
  const outcome::Result<void> r =
      saveWageFile("JONES.WAG", sampleTable(), [failing](SaveStep step) { return step == failing; });
  EXPECT_FALSE(r.ok());
  // rfind with position 0 can match only at the start, so this tests the beginning of the message.
  // The next check wants a reason after the colon, not just the prefix.
  EXPECT_EQ(r.reason().rfind("Could not save JONES.WAG: ", 0), 0U) << r.reason();
  EXPECT_GT(r.reason().size(), std::string("Could not save JONES.WAG: ").size());
  EXPECT_EQ(readFile("JONES.WAG"), old);
  EXPECT_EQ(entries(), std::vector<std::string>{"JONES.WAG"});  // no temporary file left
}

// Only the steps of a save without a backup are listed; linking, copying and placing the backup
// are covered by FailedSaveWithBackup.
INSTANTIATE_TEST_SUITE_P(WageFile, InterruptedSave,
                         ::testing::Values(SaveStep::CreateTemporary, SaveStep::Write, SaveStep::Sync,
                                           SaveStep::Rename),
                         [](const auto& info) { return stepName(info.param); });

TEST_F(WageFileOnDisk, ANameTakenWhileSavingIsLeftToWhoeverTookIt) {
  // Another program creates the file between the look and the save, as a second import would.
  const outcome::Result<void> replaced = replaceFile("NEW.WAG", "mine\r\n", [](SaveStep step) {
    // The other program's file appears just before the rename, and false lets the step go ahead. A
    // plain rename would replace "theirs" without a word; since the name was free when the save
    // looked, the last step has to fail if it is taken by then.
    if (step == SaveStep::Rename) writeFile("NEW.WAG", "theirs\r\n");
    return false;
  });
  EXPECT_EQ(replaced.reason(), "File exists");
  EXPECT_EQ(readFile("NEW.WAG"), "theirs\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"NEW.WAG"});
  // A caller that found the name free creates it, and does not replace one that appeared before
  // the write began either.
  EXPECT_EQ(files::createFile("NEW.WAG", "mine\r\n").reason(), "File exists");
  EXPECT_EQ(createWageFile("NEW.WAG", sampleTable()).reason(), "Could not save NEW.WAG: File exists");
  EXPECT_EQ(readFile("NEW.WAG"), "theirs\r\n");
  EXPECT_TRUE(createWageFile("FRESH.WAG", sampleTable()).ok());
  EXPECT_EQ(readFile("FRESH.WAG"), formatWageFile(sampleTable()));
  EXPECT_EQ(entries(), (std::vector<std::string>{"FRESH.WAG", "NEW.WAG"}));
}

TEST_F(WageFileOnDisk, ADirectoryInTheWayIsReportedAndKept) {
  fs::create_directory("BROWN.WAG");
  // The file inside makes it visible if the folder were emptied or replaced on the way to the
  // error.
  writeFile("BROWN.WAG/keep", "x");
  const outcome::Result<void> r = saveWageFile("BROWN.WAG", sampleTable());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.reason().rfind("Could not save BROWN.WAG: ", 0), 0U) << r.reason();
  EXPECT_EQ(readFile("BROWN.WAG/keep"), "x");
  EXPECT_EQ(entries(), std::vector<std::string>{"BROWN.WAG"});
}

TEST_F(WageFileOnDisk, AMissingDirectoryIsReported) {
  const outcome::Result<void> r = saveWageFile("nowhere/GREEN.WAG", sampleTable());
  EXPECT_FALSE(r.ok());
  EXPECT_NE(r.reason().find("GREEN.WAG"), std::string::npos) << r.reason();
  EXPECT_TRUE(entries().empty());
}

struct BadFile {
  const char* name;
  std::string bytes;
  const char* error;
};

class UnreadableWageFile : public WageFileOnDisk, public ::testing::WithParamInterface<BadFile> {};

// The table passed in holds data beforehand, so values stored before the bad line would show. A
// load must take over the wages only once the whole file has been read without error.
TEST_P(UnreadableWageFile, LeavesTheTableUnchanged) {
  writeFile("BAD.WAG", GetParam().bytes);
  WageTable t = sampleTable();
  const outcome::Result<void> r = loadWageFile("BAD.WAG", t);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.reason(), GetParam().error);
  EXPECT_TRUE(t == sampleTable());
}

INSTANTIATE_TEST_SUITE_P(
    WageFile, UnreadableWageFile,
    ::testing::Values(
        BadFile{"Short", zeros(40), "BAD.WAG, line 40: the file ends after 40 of the 101 values"},
        BadFile{"Garbled", zeros(60) + "#@!\r\n" + zeros(40), "BAD.WAG, line 61: \"#@!\" is not a number"},
        BadFile{"Empty", "", "BAD.WAG, line 1: the file ends after 0 of the 101 values"}),
    [](const auto& info) { return std::string(info.param.name); });

// The three refusals share one table, which must come out unchanged. The kind of file is found out
// before it is read, and each kind has its own message.
TEST_F(WageFileOnDisk, OnlyARegularFileCanBeLoaded) {
  WageTable t = sampleTable();
  outcome::Result<void> r = loadWageFile("NONE.WAG", t);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.reason(), "Could not read NONE.WAG: No such file or directory");
  fs::create_directory("DIR.WAG");
  r = loadWageFile("DIR.WAG", t);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.reason(), "Could not read DIR.WAG: Is a directory");
  ASSERT_EQ(::mkfifo("PIPE.WAG", 0600), 0);  // opening it for reading would wait for a writer
  r = loadWageFile("PIPE.WAG", t);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.reason(), "Could not read PIPE.WAG: not a regular file");
  EXPECT_TRUE(t == sampleTable());
}

// Anything that loadWageFile would refuse by its kind counts as absent here, as do an empty name
// and a name in a folder that does not exist.
TEST_F(WageFileOnDisk, ExistsOnlyForAReadableFile) {
  writeFile("HERE.WAG", zeros(101));
  fs::create_directory("DIR.WAG");
  ASSERT_EQ(::mkfifo("PIPE.WAG", 0600), 0);
  EXPECT_TRUE(wageFileExists("HERE.WAG"));
  EXPECT_FALSE(wageFileExists("PIPE.WAG"));
  EXPECT_FALSE(wageFileExists("GONE.WAG"));
  EXPECT_FALSE(wageFileExists("DIR.WAG"));
  EXPECT_FALSE(wageFileExists(""));
  EXPECT_FALSE(wageFileExists("nowhere/HERE.WAG"));
}

// ---- What a save never replaces, and what it never passes on ----

// Runs `body` in a child process as an ordinary user (nobody) when the tests run as root, since
// root may write any file; the directory is handed to that user first. Returns the child's status.
int inChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  // _exit ends the child without running exit handlers or flushing output buffers copied from the
  // parent, which would print the test output twice. A failed EXPECT in the child would not reach
  // the parent either, so the bodies return numbers.
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Death by a signal is given as 128 + its number, as shells do: SIGINT, which is 2, gives 130.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

constexpr uid_t NOBODY = 65534;

// The directory was made by mkdtemp for its owner alone, so as root it has to be handed over
// before the child can create anything in it. When the tests do not run as root, the body simply
// runs as the current user. The results 98 and 99 mark a failed preparation, apart from the small
// numbers the bodies return.
int asOrdinaryUser(const fs::path& directory, const std::function<int()>& body) {
  const bool root = ::geteuid() == 0;
  if (root && ::chown(directory.c_str(), NOBODY, NOBODY) != 0) return 98;
  return inChild([&] {
    // The group is given up before the user, because after setuid the process no longer has the
    // right to change its group.
    if (root && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) return 99;
    return body();
  });
}

struct Unwritable {
  const char* name;
  mode_t mode;
  bool report;  // replaced as the report is, not as a wage file
};

class FileTheUserMayNotWrite : public WageFileOnDisk, public ::testing::WithParamInterface<Unwritable> {};

// Replacing a file by a rename needs write permission on the folder only, which the user has here.
// The save must therefore look at the permissions of the file itself and refuse, or a read-only
// file would be replaced.
TEST_P(FileTheUserMayNotWrite, IsNotReplaced) {
  const Unwritable c = GetParam();
  const std::string old = "1\r\n2\r\n" + zeros(99);
  writeFile(c.name, old);
  ASSERT_EQ(::chmod(c.name, c.mode), 0);
  const int status = asOrdinaryUser(fs::current_path(), [&] {
    const std::string error =
        c.report ? replaceFile(c.name, "report\r\n").reason() : saveWageFile(c.name, sampleTable()).reason();
    const std::string expected =
        c.report ? "Permission denied" : std::string("Could not save ") + c.name + ": Permission denied";
    if (error != expected) return 1;
    // With mode 000 the child cannot read the file and readFile gives an empty string, so only
    // contents that could be read are compared here.
    if (readFile(c.name).size() > 0 && readFile(c.name) != old) return 2;
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readFile(c.name), old);  // read back as root, for the file of mode 000 too
  EXPECT_EQ(entries(), std::vector<std::string>{c.name});
  struct stat info {};
  ASSERT_EQ(::stat(c.name, &info), 0);
  EXPECT_EQ(info.st_mode & 07777, c.mode);
}

INSTANTIATE_TEST_SUITE_P(WageFile, FileTheUserMayNotWrite,
                         ::testing::Values(Unwritable{"RO.WAG", 0444, false},
                                           Unwritable{"NOREAD.WAG", 0, false},
                                           Unwritable{"RO.PRN", 0444, true}),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           // A dot is not allowed in a gtest name, so RO.WAG becomes RO_WAG;
                           // RO.PRN stays distinct from it by its ending.
                           name[name.find('.')] = '_';
                           return name;
                         });

// Done in a child, since the limit and the ignored signal would otherwise stay in force for the
// tests that follow, and an ordinary user cannot raise a hard limit again.
TEST_F(WageFileOnDisk, AFileSizeLimitFailsTheSaveWithoutATemporaryFileLeft) {
  const int status = asOrdinaryUser(fs::current_path(), [] {
    // The program ignores the signal, so that the write fails and says why instead.
    std::signal(SIGXFSZ, SIG_IGN);
    // With a limit of 0 bytes the first byte written to a file already fails, with the error EFBIG
    // once SIGXFSZ is ignored. The temporary file exists by then and has to be removed.
    const rlimit none{0, 0};
    if (::setrlimit(RLIMIT_FSIZE, &none) != 0) return 3;
    const outcome::Result<void> r = saveWageFile("BIG.WAG", sampleTable());
    if (r.ok()) return 1;
    return r.reason() == "Could not save BIG.WAG: File too large" ? 0 : 2;
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(entries().empty());
}

TEST_F(WageFileOnDisk, SetIdAndStickyBitsAreNeverCopied) {
  writeFile("SETID.WAG", zeros(101));
  ASSERT_EQ(::chmod("SETID.WAG", 07755), 0);
  ASSERT_TRUE(saveWageFile("SETID.WAG", sampleTable()).ok());
  struct stat info {};
  ASSERT_EQ(::stat("SETID.WAG", &info), 0);
  // Of 07755 only the permission bits 0755 come through; the set-user-id, set-group-id and sticky
  // bits are dropped from the new file.
  EXPECT_EQ(info.st_mode & 07777, 0755U);
}

// The target is what gets replaced, while the link itself stays a link with the same text.
// Renaming over SMITH.WAG would turn the link into a plain file and leave the target with its old
// contents.
TEST_F(WageFileOnDisk, ALinkIsWrittenThroughToItsRegularTargetBesideIt) {
  fs::create_directory("real");
  writeFile("real/TARGET.WAG", zeros(101));
  ASSERT_EQ(::chmod("real/TARGET.WAG", 04750), 0);
  fs::create_symlink("real/TARGET.WAG", "SMITH.WAG");
  ASSERT_TRUE(saveWageFile("SMITH.WAG", sampleTable()).ok());
  EXPECT_TRUE(fs::is_symlink("SMITH.WAG"));
  EXPECT_EQ(fs::read_symlink("SMITH.WAG"), "real/TARGET.WAG");
  EXPECT_EQ(readFile("real/TARGET.WAG"), formatWageFile(sampleTable()));
  struct stat info {};
  ASSERT_EQ(::stat("real/TARGET.WAG", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0750U);
  EXPECT_EQ(entries(), (std::vector<std::string>{"SMITH.WAG", "real"}));
  // TARGET.WAG is the only entry, so no temporary file stayed behind in the folder of the target,
  // where entries() does not look.
  EXPECT_EQ(std::distance(fs::directory_iterator("real"), fs::directory_iterator()), 1);
}

struct LinkOwner {
  const char* what;
  uid_t linkOwner;  // of the link, the link to it, in that order (the chain as a user may make it)
  // Goes to MIDDLE.WAG, the link that SMITH.WAG leads to; linkOwner goes to SMITH.WAG, the name
  // that is saved.
  uid_t secondLinkOwner;
  bool followed;
};

class LinkOfAnotherUser : public WageFileOnDisk, public ::testing::WithParamInterface<LinkOwner> {};

// Run as nobody; the links are given their owners by root beforehand.
TEST_P(LinkOfAnotherUser, IsFollowedOnlyWhenItIsTheUsersOrRoots) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
  const LinkOwner c = GetParam();
  const std::string old = zeros(101);
  writeFile("TARGET.WAG", old);
  ASSERT_EQ(::chown("TARGET.WAG", NOBODY, NOBODY), 0);
  fs::create_symlink("TARGET.WAG", "MIDDLE.WAG");
  fs::create_symlink("MIDDLE.WAG", "SMITH.WAG");
  // lchown changes the link itself, where chown would follow it and change TARGET.WAG.
  ASSERT_EQ(::lchown("SMITH.WAG", c.linkOwner, c.linkOwner), 0);
  ASSERT_EQ(::lchown("MIDDLE.WAG", c.secondLinkOwner, c.secondLinkOwner), 0);
  const int status = asOrdinaryUser(fs::current_path(), [&] {
    const outcome::Result<void> r = saveWageFileKeepingOld("SMITH.WAG", sampleTable());
    if (c.followed) return r.ok() ? 0 : 1;
    return r.reason() == "Could not save SMITH.WAG: the symbolic link belongs to another user" ? 0 : 2;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readFile("TARGET.WAG"), c.followed ? formatWageFile(sampleTable()) : old);
  EXPECT_TRUE(fs::is_symlink("SMITH.WAG"));
  // The backup takes its name from the link that was saved, SMITH.BAK, and not from the target. A
  // refusal comes before the backup, so no SMITH.BAK appears then.
  EXPECT_EQ(entries(), c.followed
                           ? (std::vector<std::string>{"MIDDLE.WAG", "SMITH.BAK", "SMITH.WAG", "TARGET.WAG"})
                           : (std::vector<std::string>{"MIDDLE.WAG", "SMITH.WAG", "TARGET.WAG"}));
}

// User 1 stands for somebody who is neither the user nor root. In the last case the first link is
// the user's own and only the second is not, so the whole chain has to be checked and not just its
// first link.
INSTANTIATE_TEST_SUITE_P(WageFile, LinkOfAnotherUser,
                         ::testing::Values(LinkOwner{"TheUsers", NOBODY, NOBODY, true},
                                           LinkOwner{"Roots", 0, 0, true},
                                           LinkOwner{"AnotherUsers", 1, 1, false},
                                           LinkOwner{"AnotherUsersFurtherOn", NOBODY, 1, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// File permissions would not stop root here, so only the check of the link's owner keeps the
// target from being overwritten. The passwd in question is a small file in the test's own
// directory.
TEST_F(WageFileOnDisk, ALinkOfAnotherUserIsNotFollowedByRootEither) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
  writeFile("passwd", "root:x:0:0\n");
  fs::create_symlink("passwd", "PUBLIC.WAG");
  ASSERT_EQ(::lchown("PUBLIC.WAG", NOBODY, NOBODY), 0);
  EXPECT_EQ(saveWageFile("PUBLIC.WAG", sampleTable()).reason(),
            "Could not save PUBLIC.WAG: the symbolic link belongs to another user");
  EXPECT_EQ(replaceCheck("PUBLIC.WAG").reason(), "the symbolic link belongs to another user");
  EXPECT_EQ(readFile("passwd"), "root:x:0:0\n");
}

// ---- Signals, shared folders, owners ----

struct SignalAtStep {
  SaveStep step;
  int signal;
  bool linkRefused;  // the old file copied instead of linked, so that CopyOld is reached
};

class SignalDuringASave : public WageFileOnDisk, public ::testing::WithParamInterface<SignalAtStep> {};

// Ctrl-C, kill or a closed terminal at any step of a save with a backup: the program still ends by
// the signal, and the wage file, the backup and the folder are as before or as after, with nothing
// else in it.
TEST_P(SignalDuringASave, LeavesTheFilesAsBeforeOrAsAfterAndNothingElse) {
  const SignalAtStep c = GetParam();
  const std::string old = "1\r\n" + zeros(100);
  const std::string older = "2\r\n" + zeros(100);
  writeFile("PUBLIC.WAG", old);
  writeFile("PUBLIC.BAK", older);
  // The signal is meant to end the process, so the save runs in a child and the parent looks at
  // the files afterwards.
  const int status = inChild([&c] {
    const outcome::Result<void> saved =
        saveWageFileKeepingOld("PUBLIC.WAG", sampleTable(), [&c](SaveStep step) {
          // By default the signal would end the process at this very point, for instance with the
          // temporary file still in the folder. The save has to bring the files into one of the
          // two allowed states first and then still die by the signal.
          if (step == c.step) ::kill(::getpid(), c.signal);
          // Refusing the link sends the save on to the copy; the step CopyOld would not be reached
          // otherwise.
          return c.linkRefused && step == SaveStep::LinkOld;
        });
    return saved.ok() ? 0 : 1;
  });
  EXPECT_EQ(status, 128 + c.signal) << "the signal did not end the program";
  EXPECT_EQ(entries(), (std::vector<std::string>{"PUBLIC.BAK", "PUBLIC.WAG"}));
  // The two files are judged as a pair: a new wage file beside the older backup fits neither
  // state, because the contents in between would be lost.
  const bool before = readFile("PUBLIC.WAG") == old && readFile("PUBLIC.BAK") == older;
  const bool after = readFile("PUBLIC.WAG") == formatWageFile(sampleTable()) && readFile("PUBLIC.BAK") == old;
  EXPECT_TRUE(before || after);
  // A copy (of a file of any size) stops at the signal instead of going on to the end.
  if (c.step == SaveStep::CopyOld) {
    EXPECT_TRUE(before) << "the copy went on after the signal";
  }
}

INSTANTIATE_TEST_SUITE_P(WageFile, SignalDuringASave,
                         ::testing::Values(SignalAtStep{SaveStep::CreateTemporary, SIGINT, false},
                                           SignalAtStep{SaveStep::Write, SIGTERM, false},
                                           SignalAtStep{SaveStep::Sync, SIGHUP, false},
                                           SignalAtStep{SaveStep::LinkOld, SIGINT, false},
                                           SignalAtStep{SaveStep::CopyOld, SIGTERM, true},
                                           SignalAtStep{SaveStep::PlaceBackup, SIGHUP, false},
                                           SignalAtStep{SaveStep::Rename, SIGINT, false},
                                           SignalAtStep{SaveStep::Rename, SIGTERM, true},
                                           SignalAtStep{SaveStep::Rename, SIGQUIT, false}),
                         [](const auto& info) {
                           // The signal number and the ending tell apart the three cases that stop
                           // at Rename.
                           return stepName(info.param.step) + "_" + std::to_string(info.param.signal) +
                                  (info.param.linkRefused ? "_Copied" : "");
                         });

// In a sticky folder (as /tmp) a file of root's that the user may write can be neither replaced
// nor given a second name the user could take away again: refused before anything is made.
TEST_F(WageFileOnDisk, AFileOfAnotherUserInAStickyFolderIsRefusedLeavingNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "a file of another user needs root to make";
  writeFile("PUBLIC.WAG", zeros(101));
  writeFile("PUBLIC.BAK", zeros(101));
  ASSERT_EQ(::chmod("PUBLIC.WAG", 0666), 0);
  ASSERT_EQ(::chmod("PUBLIC.BAK", 0666), 0);
  ASSERT_EQ(::chmod(directory_.c_str(), 01777), 0);
  // Does not use asOrdinaryUser, which would give the folder to the user: the owner of a sticky
  // folder may rename and remove any file in it, and there would be nothing to refuse.
  const int status = inChild([] {
    if (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) return 99;
    // Repeated because something left over from one refused save could change the outcome of the
    // next.
    for (int attempt = 0; attempt < 3; ++attempt) {
      const outcome::Result<void> r = saveWageFileKeepingOld("PUBLIC.WAG", sampleTable());
      if (r.reason() != "Could not save PUBLIC.WAG: Operation not permitted") return 1;
    }
    return 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(entries(), (std::vector<std::string>{"PUBLIC.BAK", "PUBLIC.WAG"}));
  struct stat info {};
  ASSERT_EQ(::stat("PUBLIC.WAG", &info), 0);
  // A link count of 1 shows that no second name for the file is left anywhere, even outside this
  // folder.
  EXPECT_EQ(info.st_nlink, 1U);
  EXPECT_EQ(readFile("PUBLIC.WAG"), zeros(101));
}

// The user's own backup of a file of theirs in the same sticky folder is replaced as anywhere.
TEST_F(WageFileOnDisk, TheUsersOwnFilesInAStickyFolderAreReplaced) {
  ASSERT_EQ(::chmod(directory_.c_str(), 01777), 0);
  const int status = inChild([] {
    if (::geteuid() == 0 && (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) return 99;
    // Created inside the child, so that the files belong to the user while the folder stays with
    // whoever runs the tests. Each stream is a temporary that closes at the end of its line, so
    // the bytes are on file before the save begins.
    std::ofstream("PUBLIC.WAG") << zeros(101);
    std::ofstream("PUBLIC.BAK") << "old\r\n";
    return saveWageFileKeepingOld("PUBLIC.WAG", sampleTable()).ok() ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readFile("PUBLIC.BAK"), zeros(101));
  EXPECT_EQ(entries(), (std::vector<std::string>{"PUBLIC.BAK", "PUBLIC.WAG"}));
}

// A folder reached through a link another user placed is not written into, by root either: the
// link could point into any folder of the user's.
TEST_F(WageFileOnDisk, AFolderLinkOfAnotherUserIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
  fs::create_directory("real");
  writeFile("real/PUBLIC.WAG", zeros(101));
  fs::create_symlink("real", "theirs");
  ASSERT_EQ(::lchown("theirs", NOBODY, NOBODY), 0);
  fs::create_symlink("theirs", "mine");  // root's own link to theirs
  // The message names theirs, the link at fault, even when the path begins with root's own link
  // mine. The third path shows that a new file is refused as well as an existing one.
  for (const char* path : {"theirs/PUBLIC.WAG", "mine/PUBLIC.WAG", "theirs/NEW.WAG"}) {
    const outcome::Result<void> r = saveWageFile(path, sampleTable());
    EXPECT_EQ(r.reason(),
              std::string("Could not save ") + path + ": the symbolic link theirs belongs to another user")
        << path;
  }
  EXPECT_EQ(readFile("real/PUBLIC.WAG"), zeros(101));
  EXPECT_FALSE(fs::exists("real/NEW.WAG"));
  // The same folder through a link that root made is written to, so it was the owner of the link
  // that mattered and not the link as such.
  fs::create_symlink("real", "roots");
  EXPECT_TRUE(saveWageFile("roots/PUBLIC.WAG", sampleTable()).ok());
}

// Root replacing a user's wage file (and keeping it as the backup by a copy) leaves both the user's.
TEST_F(WageFileOnDisk, RootKeepsTheOwnerAndGroupOfTheFileItReplaces) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  writeFile("PUBLIC.WAG", zeros(101));
  ASSERT_EQ(::chown("PUBLIC.WAG", NOBODY, NOBODY), 0);
  ASSERT_EQ(::chmod("PUBLIC.WAG", 0640), 0);
  // With the link refused, the backup is a new file made by root and has to be given the old
  // owner, group and mode, just as the new wage file has. A hard link would have kept them without
  // further work.
  ASSERT_TRUE(saveWageFileKeepingOld("PUBLIC.WAG", sampleTable(), [](SaveStep step) {
                return step == SaveStep::LinkOld;
              }).ok());
  for (const char* name : {"PUBLIC.WAG", "PUBLIC.BAK"}) {
    struct stat info {};
    ASSERT_EQ(::stat(name, &info), 0);
    EXPECT_EQ(info.st_uid, NOBODY) << name;
    EXPECT_EQ(info.st_gid, NOBODY) << name;
    EXPECT_EQ(info.st_mode & 07777, 0640U) << name;
  }
}

struct Special {
  const char* what;
  // A function and not a ready-made path, because the entry has to be made after SetUp has changed
  // into the test's directory.
  std::function<void()> make;
  const char* error;
};

class NotARegularFile : public WageFileOnDisk, public ::testing::WithParamInterface<Special> {};

TEST_P(NotARegularFile, IsLeftAloneWithAMessage) {
  GetParam().make();
  // symlink_status does not follow a link, so for the cases made with a link it is the link itself
  // that must still be there.
  const auto before = fs::symlink_status("X.WAG").type();
  const outcome::Result<void> r = saveWageFile("X.WAG", sampleTable());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.reason(), GetParam().error);
  // replaceCheck has to come to the same verdict in the same words without saving, so that a
  // caller can learn beforehand what a save would say.
  EXPECT_EQ(replaceCheck("X.WAG").reason(), r.reason().substr(std::string("Could not save X.WAG: ").size()));
  EXPECT_EQ(fs::symlink_status("X.WAG").type(), before);
  // Entries are sorted, so a leftover whose name starts with a dot would stand before X.WAG; the
  // folder links of the loop cases are in small letters and stand after it.
  EXPECT_EQ(entries().front(), "X.WAG");
  for (const std::string& name : entries())
    EXPECT_EQ(name.find(".X.WAG."), std::string::npos) << name;  // no temporary left
}

INSTANTIATE_TEST_SUITE_P(
    WageFile, NotARegularFile,
    ::testing::Values(Special{"Fifo", [] { ASSERT_EQ(::mkfifo("X.WAG", 0600), 0); },
                              "Could not save X.WAG: not a regular file"},
                      Special{"Device", [] { fs::create_symlink("/dev/null", "X.WAG"); },
                              "Could not save X.WAG: not a regular file"},
                      Special{"Directory", [] { fs::create_directory("X.WAG"); },
                              "Could not save X.WAG: Is a directory"},
                      Special{"DanglingLink", [] { fs::create_symlink("GONE.WAG", "X.WAG"); },
                              "Could not save X.WAG: the link points to a missing file"},
                      Special{"LinkLoop", [] { fs::create_symlink("X.WAG", "X.WAG"); },
                              "Could not save X.WAG: Too many levels of symbolic links"},
                      // Each turn of these lengthens the path by a folder link: refused as soon.
                      Special{"LoopThroughAFolderLink",
                              [] {
                                fs::create_symlink(".", "dot");
                                fs::create_symlink("dot/X.WAG", "X.WAG");
                              },
                              "Could not save X.WAG: Too many levels of symbolic links"},
                      Special{"LoopThroughAChainOfFolderLinks",
                              [] {
                                fs::create_symlink(".", "dot");
                                fs::create_symlink("dot/.", "sd");
                                // dot leads to the folder itself and sd to dot/., so the whole
                                // path ends at X.WAG in the same folder and the resolution starts
                                // again.
                                fs::create_symlink("sd/dot/sd/X.WAG", "X.WAG");
                              },
                              "Could not save X.WAG: Too many levels of symbolic links"}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- Names on disk ----

// Sets the program's locale for one test and puts the tests' "C" back afterwards.
class InLocale {
 public:
  // setlocale returns null and changes nothing when the locale is not installed; ok() passes that
  // on so that a test can stop.
  explicit InLocale(const char* name) : ok_(std::setlocale(LC_ALL, name) != nullptr) {}
  // Not copyable, since the destructor of a copy would put "C" back while the original is still in
  // use.
  InLocale(const InLocale&) = delete;
  InLocale& operator=(const InLocale&) = delete;
  ~InLocale() { std::setlocale(LC_ALL, "C"); }
  [[nodiscard]] bool ok() const { return ok_; }

 private:
  bool ok_;
};

TEST(DiskFileName, TheScreensCodePageBecomesTheLocalesEncoding) {
  {
    // The braces matter: this object ends with them, so the last check below runs in the "C"
    // locale, which has no character for the byte \x81.
    const InLocale utf8("C.UTF-8");
    ASSERT_TRUE(utf8.ok());
    EXPECT_EQ(diskFileName("M\x81LLER.WAG"), "M\xC3\xBCLLER.WAG");                // MüLLER
    EXPECT_EQ(diskFileName("\x8E\x99\x9A.PRN"), "\xC3\x84\xC3\x96\xC3\x9C.PRN");  // ÄÖÜ
    EXPECT_EQ(diskFileName("SMITH-JO.WAG"), "SMITH-JO.WAG");
    EXPECT_EQ(diskFileName("nowhere/GREEN.WAG"), "nowhere/GREEN.WAG");
  }
  // Without a character for it, the locale gets a stand-in that is the same every time.
  EXPECT_EQ(diskFileName("M\x81LLER.WAG"), "M_LLER.WAG");
}

// Each call takes the name as the screen has it and does the conversion itself; a caller that
// converted first would have the name converted twice. The name of the backup is likewise formed
// from the screen's name.
TEST_F(WageFileOnDisk, ANameWrittenInTheLocalesEncodingIsFoundAgain) {
  const InLocale utf8("C.UTF-8");
  ASSERT_TRUE(utf8.ok());
  const std::string screenName = "M\x81LLER.WAG";
  ASSERT_TRUE(saveWageFile(screenName, sampleTable()).ok());
  EXPECT_EQ(entries(), std::vector<std::string>{"M\xC3\xBCLLER.WAG"});
  EXPECT_TRUE(wageFileExists(screenName));
  EXPECT_TRUE(filePresent(screenName));
  WageTable loaded;
  ASSERT_TRUE(loadWageFile(screenName, loaded).ok());
  EXPECT_TRUE(loaded == sampleTable());
  ASSERT_TRUE(saveWageFileKeepingOld(screenName, sampleTable()).ok());
  EXPECT_TRUE(fs::exists("M\xC3\xBCLLER.BAK"));
  EXPECT_TRUE(replaceFile("M\x81LLER.PRN", "x\r\n").ok());
  EXPECT_TRUE(fs::exists("M\xC3\xBCLLER.PRN"));
}

// ---- The backup ----

TEST(BackupFileName, ReplacesTheWageFileExtension) {
  EXPECT_EQ(backupFileName("SMITH.WAG"), "SMITH.BAK");
  EXPECT_EQ(backupFileName(".WAG"), ".BAK");
  EXPECT_EQ(backupFileName("M\x81LLER.WAG"), "M\x81LLER.BAK");
  // Another extension is kept and .BAK is added to it, so the backups of IMPORT.TXT and IMPORT.WAG
  // do not land on the same name.
  EXPECT_EQ(backupFileName("IMPORT.TXT"), "IMPORT.TXT.BAK");
}

// The old file kept by a hard link, and by a copy where the system gives no link.
class KeptOldFile : public WageFileOnDisk, public ::testing::WithParamInterface<bool> {
 protected:
  // True gives an empty callback, which lets the link succeed; false makes LinkOld fail, so that
  // the old file is copied instead.
  static files::SaveFault way() {
    return GetParam() ? files::SaveFault{} : [](SaveStep step) { return step == SaveStep::LinkOld; };
  }
};

TEST_P(KeptOldFile, HoldsItsBytesAndPermissions) {
  const std::string old = std::string(20U << 20U, '7') + "\r\n";  // longer than a load reads
  writeFile("SMITH.WAG", old);
  ASSERT_EQ(::chmod("SMITH.WAG", 0640), 0);
  ASSERT_TRUE(saveWageFileKeepingOld("SMITH.WAG", sampleTable(), way()).ok());
  EXPECT_EQ(readFile("SMITH.BAK"), old);
  EXPECT_EQ(readFile("SMITH.WAG"), formatWageFile(sampleTable()));
  struct stat info {};
  ASSERT_EQ(::stat("SMITH.BAK", &info), 0);
  // The mode is checked on both files: the backup must carry it whichever way it was made, and so
  // must the new wage file.
  EXPECT_EQ(info.st_mode & 07777, 0640U);
  ASSERT_EQ(::stat("SMITH.WAG", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640U);
  // An older backup is replaced whole.
  writeFile("SMITH.WAG", zeros(101));
  ASSERT_TRUE(saveWageFileKeepingOld("SMITH.WAG", sampleTable(), way()).ok());
  EXPECT_EQ(readFile("SMITH.BAK"), zeros(101));
  EXPECT_EQ(entries(), (std::vector<std::string>{"SMITH.BAK", "SMITH.WAG"}));
}

TEST_P(KeptOldFile, CostsNoMemoryWhateverItsSize) {
  // A sparse file of 256 MiB: nothing on the disk, but a read of it whole would hold all of it.
  constexpr off_t SIZE = off_t{256} << 20;
  // 32 << 10 KiB is 32 MiB, an eighth of the file. Linux gives ru_maxrss in KiB as a peak that
  // does not fall, so the difference below is the growth caused by the save.
  constexpr long MOST_GROWTH_KIB = 32L << 10;
  writeFile("HUGE.WAG", "");
  ASSERT_EQ(::truncate("HUGE.WAG", SIZE), 0);
  const files::SaveFault fault = way();
  const int status = inChild([&fault] {
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    if (!saveWageFileKeepingOld("HUGE.WAG", sampleTable(), fault).ok()) return 1;
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    return after.ru_maxrss - before.ru_maxrss < MOST_GROWTH_KIB ? 0 : 2;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fs::file_size("HUGE.BAK"), static_cast<std::uintmax_t>(SIZE));
  EXPECT_EQ(readFile("HUGE.WAG"), formatWageFile(sampleTable()));
}

INSTANTIATE_TEST_SUITE_P(WageFile, KeptOldFile, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ByLink" : "ByCopy"); });

// Without an old file the save goes ahead and makes no backup. A link to nothing is another
// matter: it is refused, and neither a target nor a backup appears.
TEST_F(WageFileOnDisk, ABackupOfNothingIsNoBackup) {
  EXPECT_TRUE(saveWageFileKeepingOld("NONE.WAG", sampleTable()).ok());
  EXPECT_EQ(entries(), std::vector<std::string>{"NONE.WAG"});
  fs::create_symlink("GONE.WAG", "LINK.WAG");
  EXPECT_EQ(saveWageFileKeepingOld("LINK.WAG", sampleTable()).reason(),
            "Could not save LINK.WAG: the link points to a missing file");
  EXPECT_EQ(entries(), (std::vector<std::string>{"LINK.WAG", "NONE.WAG"}));
}

// The old file must be kept before the new one takes its place, so a failed backup ends the whole
// save. The message starts differently from that of a failed save, and the wage file still has its
// old contents.
TEST_F(WageFileOnDisk, ABackupThatCannotBeMadeSaysWhy) {
  writeFile("SMITH.WAG", zeros(101));
  fs::create_directory("SMITH.BAK");
  const outcome::Result<void> r = saveWageFileKeepingOld("SMITH.WAG", sampleTable());
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.reason(), "Could not keep SMITH.WAG as SMITH.BAK: Is a directory");
  EXPECT_EQ(readFile("SMITH.WAG"), zeros(101));
  EXPECT_EQ(entries(), (std::vector<std::string>{"SMITH.BAK", "SMITH.WAG"}));
}

// A save that fails at any step keeps the file and the older backup (or the lack of one) as they
// were, and leaves no temporary file.
struct FailedKeepingSave {
  SaveStep failing;
  bool olderBackup;
  const char* errorStart;
};

class FailedSaveWithBackup : public WageFileOnDisk,
                             public ::testing::WithParamInterface<FailedKeepingSave> {};

TEST_P(FailedSaveWithBackup, ChangesNoFile) {
  const FailedKeepingSave c = GetParam();
  const std::string old = "1\r\n2\r\n" + zeros(99);
  writeFile("JONES.WAG", old);
  if (c.olderBackup) writeFile("JONES.BAK", "older\r\n");
  const SaveStep failing = c.failing;
  // The copy is tried only where the link fails; so it is made to.
  const outcome::Result<void> r =
      saveWageFileKeepingOld("JONES.WAG", sampleTable(), [failing](SaveStep step) {
        // Failing CopyOld alone would do nothing as long as the link works, so that case has
        // LinkOld fail too.
        return step == failing || (failing == SaveStep::CopyOld && step == SaveStep::LinkOld);
      });
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.reason().rfind(c.errorStart, 0), 0U) << r.reason();
  EXPECT_EQ(readFile("JONES.WAG"), old);
  if (c.olderBackup) {
    EXPECT_EQ(readFile("JONES.BAK"), "older\r\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"JONES.BAK", "JONES.WAG"}));
  } else {
    EXPECT_EQ(entries(), std::vector<std::string>{"JONES.WAG"});
  }
}

// Two states of the backup times six steps make 12 cases. LinkOld is not among them because a
// refused link is no error: the save falls back on the copy. The two backup steps have their own
// message, as the wage file has not been touched by then.
std::vector<FailedKeepingSave> failedKeepingSaves() {
  std::vector<FailedKeepingSave> cases;
  for (const bool older : {true, false}) {
    for (const SaveStep step : {SaveStep::CreateTemporary, SaveStep::Write, SaveStep::Sync, SaveStep::Rename})
      cases.push_back({step, older, "Could not save JONES.WAG: "});
    for (const SaveStep step : {SaveStep::CopyOld, SaveStep::PlaceBackup})
      cases.push_back({step, older, "Could not keep JONES.WAG as JONES.BAK: "});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(WageFile, FailedSaveWithBackup, ::testing::ValuesIn(failedKeepingSaves()),
                         [](const auto& info) {
                           return stepName(info.param.failing) +
                                  (info.param.olderBackup ? "_WithOlderBackup" : "");
                         });

TEST_F(WageFileOnDisk, AFileTheUserMayNotWriteKeepsTheOlderBackup) {
  const std::string old = zeros(101);
  writeFile("PUBLIC.WAG", old);
  writeFile("PUBLIC.BAK", "older\r\n");
  ASSERT_EQ(::chmod("PUBLIC.WAG", 0444), 0);
  // Both files are given to the user, so the mode 0444 of PUBLIC.WAG is the only thing in the way
  // of the save. The refusal must come before the older backup is replaced, or that backup would
  // be lost for a save that never happened.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown("PUBLIC.WAG", NOBODY, NOBODY), 0);
    ASSERT_EQ(::chown("PUBLIC.BAK", NOBODY, NOBODY), 0);
  }
  const int status = asOrdinaryUser(fs::current_path(), [] {
    const outcome::Result<void> r = saveWageFileKeepingOld("PUBLIC.WAG", sampleTable());
    return r.reason() == "Could not save PUBLIC.WAG: Permission denied" ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readFile("PUBLIC.WAG"), old);
  EXPECT_EQ(readFile("PUBLIC.BAK"), "older\r\n");
  EXPECT_EQ(entries(), (std::vector<std::string>{"PUBLIC.BAK", "PUBLIC.WAG"}));
}

// ---- Messages that fit a screen row ----

TEST_F(WageFileOnDisk, TheLongestLoadErrorsFitARowAndShortenTheQuotedValue) {
  const std::string manyLines(99999, '\n');
  const struct {
    std::string field;
    std::string error;
  } cases[] = {
      {"1" + std::string(60, '0'),
       "MACDONAL.WAG, line 100000: \"100000000...\" is beyond the range of a single number"},
      {std::string(60, 'x'), "MACDONAL.WAG, line 100000: \"xxxxxxxxxxxxxxxxxxxx...\" is not a number"},
  };
  for (const auto& c : cases) {
    writeFile("MACDONAL.WAG", manyLines + c.field + "\r\n");
    WageTable t;
    const outcome::Result<void> r = loadWageFile("MACDONAL.WAG", t);
    EXPECT_EQ(r.reason(), c.error);
    // The first message is exactly 80 characters long, which is why its value is cut after nine
    // characters. The second has a shorter ending and comes to 68 characters with twenty.
    EXPECT_LE(r.reason().size(), 80U);
  }
}

// Seven significant digits cannot hold every float: this one is written as 1E+28, which reads
// back as the float below it, written 9.999999E+27; from there on the text stays the same.
TEST(WageFileFormat, SevenDigitsRoundAFloatOnceAndThenHoldIt) {
  WageTable t;
  t[1960] = 1.00000006E+28F;
  const std::string once = formatWageFile(t);
  // The line ends are part of the text searched for, so that only a whole line matches and not a
  // piece of a longer number.
  EXPECT_NE(once.find("\r\n1E+28\r\n"), std::string::npos);
  const WageFileParse first = parseWageFile(once);
  ASSERT_TRUE(first.ok);
  EXPECT_EQ(first.wages[1960], 9.99999944E+27F);
  const std::string twice = formatWageFile(first.wages);
  EXPECT_NE(twice.find("\r\n9.999999E+27\r\n"), std::string::npos);
  const WageFileParse second = parseWageFile(twice);
  ASSERT_TRUE(second.ok);
  EXPECT_EQ(formatWageFile(second.wages), twice);
}

}  // namespace
}  // namespace benefits

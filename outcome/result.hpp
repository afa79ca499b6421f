#pragma once
// The one form in which the cores' fallible operations answer: a value, or the failure in words
// ready to show. Failures are data here, not exceptions: a condition the user can correct is told
// on the screen or the command line, and the caller decides where.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace outcome {

// Why an operation failed.
struct Failure {
  std::string reason;  // what went wrong, in words ready to show
  int line = 0;        // the 1-based line of the input at fault, 0 when no line applies
  // The other file the failure concerns, when it is not the one the operation was asked about (the
  // backup of a file being replaced); empty otherwise.
  std::string otherFile = {};
};

// A T, or the Failure that kept the operation from giving one.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}            // NOLINT(google-explicit-constructor)
  Result(Failure failure) : state_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const noexcept { return state_.index() == 0; }
  [[nodiscard]] const T& value() const& { return std::get<0>(state_); }
  [[nodiscard]] T& value() & { return std::get<0>(state_); }
  [[nodiscard]] T&& value() && { return std::get<0>(std::move(state_)); }
  [[nodiscard]] const Failure& failure() const { return std::get<1>(state_); }
  // The failure's reason; empty on success, so that a message can be taken without a test first.
  [[nodiscard]] const std::string& reason() const { return ok() ? noReason() : failure().reason; }

 private:
  static const std::string& noReason() {
    static const std::string none;
    return none;
  }
  std::variant<T, Failure> state_;
};

// An operation that gives nothing but success or a Failure.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failure_(std::move(failure)) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] bool ok() const noexcept { return !failure_.has_value(); }
  [[nodiscard]] const Failure& failure() const { return failure_.value(); }
  // The failure's reason; empty on success.
  [[nodiscard]] const std::string& reason() const { return ok() ? noReason() : failure().reason; }

 private:
  static const std::string& noReason() {
    static const std::string none;
    return none;
  }
  std::optional<Failure> failure_;
};

// The usual way to fail: `return outcome::fail("the file is empty");`.
inline Failure fail(std::string reason, int line = 0) {
  return Failure{std::move(reason), line};
}

}  // namespace outcome

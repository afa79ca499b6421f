// The key decoder under libFuzzer, fed raw terminal bytes in either mode (UTF-8 or Latin-1).
// Besides "no crash, no undefined behaviour", each input is checked for:
// - every key is one a DOS keyboard read could give: a character key (never the zero character,
//   which would read as the start of an extended key) or an extended key of a known code;
// - no key comes from nothing: there are at most as many keys as bytes;
// - once the ESC delay has passed, nothing is held back;
// - the same bytes give the same keys however the reads cut them up. That holds by design with
//   two exceptions, where the decoder has to decide on what has arrived so far: a control
//   sequence that runs past the longest one a key sends is dropped as line noise as soon as it is
//   that long, and a character code page 437 lacks (in UTF-8) takes with it, as one press, what
//   follows it in the same read and belongs to it: modifiers, a flag's second letter, a joiner
//   and whatever it joins. Inputs that hold either are not checked for this one.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "kit/terminal/key_decoder.hpp"

namespace {

using kit::Key;
using kit::terminal::KeyDecoder;

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
  }
}

bool knownExtendedCode(std::uint8_t code) {
  constexpr std::uint8_t SHIFT_TAB = 15;
  constexpr std::uint8_t F11 = 133;
  constexpr std::uint8_t F12 = 134;
  switch (code) {
    case kit::EXT_UP:
    case kit::EXT_DOWN:
    case kit::EXT_LEFT:
    case kit::EXT_RIGHT:
    case kit::EXT_HOME:
    case kit::EXT_END:
    case kit::EXT_PGUP:
    case kit::EXT_PGDN:
    case kit::EXT_INSERT:
    case kit::EXT_DELETE:
    case kit::EXT_UNCODED:
    case SHIFT_TAB:
    case F11:
    case F12:
      return true;
    default:
      return code >= kit::EXT_F1 && code < kit::EXT_F1 + 10;
  }
}

void drain(KeyDecoder& decoder, bool flush, std::vector<Key>& keys) {
  while (const auto key = decoder.next(flush))
    keys.push_back(*key);
}

// Longer than any key sequence (the decoder's own bound is 32 bytes from the ESC): a run of
// parameter and intermediate bytes this long may be dropped before its final byte arrives.
bool holdsOverlongControlSequence(std::string_view bytes) {
  constexpr std::size_t RUN = 30;
  for (std::size_t i = 0; i + 2 + RUN <= bytes.size(); ++i) {
    if (bytes[i] != '\x1b' || bytes[i + 1] != '[') continue;
    const auto run = bytes.substr(i + 2, RUN);
    if (std::all_of(run.begin(), run.end(), [](char c) { return c >= 0x20 && c <= 0x3F; })) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const bool utf8 = in.ConsumeBool();
  const std::string bytes = in.ConsumeRandomLengthString(512);

  // All at once, as one read.
  KeyDecoder whole(utf8);
  whole.feed(bytes);
  std::vector<Key> keys;
  drain(whole, false, keys);
  drain(whole, true, keys);
  check(!whole.incomplete(), "nothing is held after the ESC delay");
  check(keys.size() <= bytes.size(), "at most one key per byte");
  for (const Key& key : keys) {
    check(key.ch != 0 || knownExtendedCode(key.code), "every key is a character or a known extended key");
    if (!key.extended()) check(key.code == 0, "a character key has no extended code");
  }

  // The same bytes in reads of the lengths the rest of the input gives, each read decoded as far
  // as it goes before the next arrives, with no pause long enough for the ESC delay between them.
  KeyDecoder cut(utf8);
  std::vector<Key> cutKeys;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t length =
        in.remaining_bytes() > 0 ? in.ConsumeIntegralInRange<std::size_t>(1, 16) : bytes.size() - at;
    cut.feed(std::string_view(bytes).substr(at, length));
    at += length;
    drain(cut, false, cutKeys);
  }
  drain(cut, true, cutKeys);
  check(!cut.incomplete(), "nothing is held after the ESC delay, read in parts");

  const bool uncoded = std::any_of(keys.begin(), keys.end(),
                                   [](const Key& k) { return k.extended() && k.code == kit::EXT_UNCODED; });
  if ((utf8 && uncoded) || holdsOverlongControlSequence(bytes)) return 0;
  check(cutKeys == keys, "the keys do not depend on how the reads cut the bytes");
  return 0;
}

/*
 * Turns the bytes a terminal sends into DOS-style keys, each either a character or an extended
 * code. Bytes go in through feed, and next hands out keys until it has none ready; incomplete then
 * tells whether some bytes are still held back. The flag passed to next says whether the wait for
 * more bytes is over: with false a started sequence stays held, with true its bytes are taken as
 * they stand. The constructor's flag chooses between UTF-8 and Latin-1 input. The last test checks
 * that the code page 437 mapping can be undone.
 */
#include "kit/terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include "codepage/cp437.hpp"

#include <string>
#include <vector>

namespace {

using kit::charKey;
using kit::extendedKey;
using kit::Key;
using kit::terminal::KeyDecoder;

// Stands for a character that was typed but has no code in code page 437; show writes it as
// "x255".
constexpr Key uncoded = extendedKey(kit::EXT_UNCODED);

// Empties the decoder of the keys that are ready. With flush false, an unfinished sequence stays
// inside for a later feed.
std::vector<Key> decodeAll(KeyDecoder& d, bool flush) {
  std::vector<Key> keys;
  while (auto k = d.next(flush))
    keys.push_back(*k);
  return keys;
}

// Writes keys as numbers so that a failed comparison can be read. The 'x' keeps extended keys
// apart from characters with the same number: the up arrow is "x72" and the letter H is "72".
std::string show(const std::vector<Key>& keys) {
  std::string out;
  for (const Key& k : keys) {
    if (!out.empty()) out += ' ';
    if (k.extended()) out += 'x';
    out += std::to_string(k.extended() ? k.code : k.ch);
  }
  return out;
}

// The bytes are a std::string rather than a C string so that a case can hold a zero byte, given
// with an explicit length.
struct Case {
  const char* name;
  std::string bytes;
  std::vector<Key> keys;
};

// What terminals send, in both cursor modes, and what a DOS keyboard read gave for it.
const std::vector<Case> kCases = {
    {"up normal", "\x1b[A", {extendedKey(72)}},
    {"down normal", "\x1b[B", {extendedKey(80)}},
    {"right normal", "\x1b[C", {extendedKey(77)}},
    {"left normal", "\x1b[D", {extendedKey(75)}},
    {"up application", "\x1bOA", {extendedKey(72)}},
    {"down application", "\x1bOB", {extendedKey(80)}},
    {"home application", "\x1bOH", {extendedKey(71)}},
    {"end normal", "\x1b[F", {extendedKey(79)}},
    {"home vt220", "\x1b[1~", {extendedKey(71)}},
    {"end vt220", "\x1b[4~", {extendedKey(79)}},
    {"home rxvt", "\x1b[7~", {extendedKey(71)}},
    {"insert", "\x1b[2~", {extendedKey(82)}},
    {"delete", "\x1b[3~", {extendedKey(83)}},
    {"page up", "\x1b[5~", {extendedKey(73)}},
    {"page down", "\x1b[6~", {extendedKey(81)}},
    {"f1 ss3", "\x1bOP", {extendedKey(59)}},
    {"f4 ss3", "\x1bOS", {extendedKey(62)}},
    {"f1 rxvt", "\x1b[11~", {extendedKey(59)}},
    {"f5", "\x1b[15~", {extendedKey(63)}},
    {"f6 after the gap at 16", "\x1b[17~", {extendedKey(64)}},
    {"f10", "\x1b[21~", {extendedKey(68)}},
    {"f1 linux console", "\x1b[[A", {extendedKey(59)}},
    {"f5 linux console", "\x1b[[E", {extendedKey(63)}},
    {"shift-up is up", "\x1b[1;2A", {extendedKey(72)}},
    {"ctrl-delete is delete", "\x1b[3;5~", {extendedKey(83)}},
    {"old xterm modified f1", "\x1bO2P", {extendedKey(59)}},
    {"keypad enter", "\x1bOM", {charKey(13)}},
    {"keypad digits", "\x1bOp\x1bOy", {charKey('0'), charKey('9')}},
    {"enter is cr", "\r", {charKey(13)}},
    {"line feed counts as enter", "\n", {charKey(13)}},
    {"backspace as del", "\x7f", {charKey(8)}},
    {"backspace as bs", "\x08", {charKey(8)}},
    {"letters H and P stay letters", "HP", {charKey('H'), charKey('P')}},
    {"tab", "\t", {charKey('\t')}},
    {"zero byte dropped", std::string("a\0b", 3), {charKey('a'), charKey('b')}},
    {"unknown sequence swallowed", "\x1b[99~x", {charKey('x')}},
    {"terminal report swallowed", "\x1b[12;40Rz", {charKey('z')}},
    {"bracketed paste marks swallowed", "\x1b[200~ab\x1b[201~", {charKey('a'), charKey('b')}},
    {"esc then letter", "\x1bx", {charKey(27), charKey('x')}},
    {"two escapes", "\x1b\x1b[A", {charKey(27), extendedKey(72)}},
    {"keys back to back", "1\x1b[B\r", {charKey('1'), extendedKey(80), charKey(13)}},
    {"utf-8 letter to cp437", "\xc3\xa9", {Key{0x82, 0}}},
    {"utf-8 pound sign", "\xc2\xa3", {Key{0x9C, 0}}},
    // Characters code page 437 has no code for are keys all the same (they end a wait for any
    // key); what a keyboard sends along for the same character does not make further keys.
    {"euro sign is a key without a code", "\xe2\x82\xac!", {uncoded, charKey('!')}},
    {"l with stroke", "\xc5\x82", {uncoded}},
    {"two euro signs are two keys", "\xe2\x82\xac\xe2\x82\xac", {uncoded, uncoded}},
    {"emoji", "\xf0\x9f\x98\x80", {uncoded}},
    {"emoji with skin tone", "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd", {uncoded}},
    {"emoji with variation selector", "\xe2\x9d\xa4\xef\xb8\x8fx", {uncoded, charKey('x')}},
    {"joined emoji", "\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9", {uncoded}},
    {"flag", "\xf0\x9f\x87\xa9\xf0\x9f\x87\xaa", {uncoded}},
    {"accent after a letter adds no key", "e\xcc\x81", {charKey('e')}},
    {"house sign is code 127, not backspace", "\xe2\x8c\x82", {Key{0x7F, 0}}},
    {"stray continuation byte dropped", "\x80q", {charKey('q')}},
};

TEST(KeyDecoder, DecodesWhatTerminalsSend) {
  for (const Case& c : kCases) {
    // A new decoder for each case keeps bytes held back by one from changing the next.
    KeyDecoder d(true);
    d.feed(c.bytes);
    // Flush is false, so these inputs must decode without any delay running out. An Escape
    // followed by x is settled by the x itself.
    EXPECT_EQ(show(decodeAll(d, false)), show(c.keys)) << c.name;
    EXPECT_FALSE(d.incomplete()) << c.name;
  }
}

TEST(KeyDecoder, SequenceSplitAcrossReadsWaitsForItsRest) {
  // A sequence can arrive in pieces (a slow link); each prefix must wait, not turn into Escape.
  for (const std::string seq :
       {"\x1b[A", "\x1bOB", "\x1b[21~", "\x1b[1;5C", "\x1b[[B", "\xc3\xa9", "\xe2\x82\xac"}) {
    // The same bytes fed in one piece give the expected keys, so the test compares split with
    // unsplit input and needs no table of its own.
    KeyDecoder whole(true);
    whole.feed(seq);
    const std::string expected = show(decodeAll(whole, false));
    KeyDecoder d(true);
    std::vector<Key> keys;
    // Feeds all bytes but the last, one at a time. The five bytes of "\x1b[21~" make four
    // prefixes, and each must give no key and count as incomplete; the final '~' then brings out
    // F10.
    for (std::size_t i = 0; i + 1 < seq.size(); ++i) {
      d.feed(seq.substr(i, 1));
      EXPECT_FALSE(d.next(false).has_value()) << "prefix of length " << i + 1;
      EXPECT_TRUE(d.incomplete());
    }
    d.feed(seq.substr(seq.size() - 1));
    EXPECT_EQ(show(decodeAll(d, false)), expected);
  }
}

TEST(KeyDecoder, LoneEscapeIsTheEscapeKeyOnlyAfterTheDelay) {
  KeyDecoder d(true);
  d.feed("\x1b");
  // A single Escape byte may be the key or the start of an arrow's sequence, so it is held until
  // the caller says that the delay has passed.
  EXPECT_FALSE(d.next(false).has_value());
  EXPECT_TRUE(d.incomplete());
  EXPECT_EQ(show(decodeAll(d, true)), "27");
  EXPECT_FALSE(d.incomplete());
}

TEST(KeyDecoder, UnfinishedSequenceAfterTheDelayIsTakenAsTyped) {
  KeyDecoder d(true);
  d.feed("\x1b[");
  EXPECT_FALSE(d.next(false).has_value());
  // The held bytes come out as two keys, Escape (27) and '[' (91), so nothing typed is lost.
  EXPECT_EQ(show(decodeAll(d, true)), "27 91");
}

TEST(KeyDecoder, EndlessSequenceIsDroppedNotHeldForever) {
  KeyDecoder d(true);
  // Forty digits with no closing letter go past what the decoder will hold. It must drop them and
  // be ready again, since the 'a' that follows could otherwise be taken as the sequence's end and
  // vanish.
  d.feed("\x1b[" + std::string(40, '1'));
  EXPECT_TRUE(decodeAll(d, false).empty());
  EXPECT_FALSE(d.incomplete());
  d.feed("a");
  EXPECT_EQ(show(decodeAll(d, false)), "97");
}

TEST(KeyDecoder, NonUtf8TerminalSendsLatin1) {
  KeyDecoder d(false);
  d.feed("\xe9\xa3\xa4");  // é, £ and the currency sign ¤, which code page 437 lacks
  // The first two give 0x82 and 0x9C, the same codes as their UTF-8 forms in the table above.
  EXPECT_EQ(show(decodeAll(d, false)), "130 156 x255");
}

TEST(UnicodeToCp437, RoundTripsEveryCode) {
  // The counter is an int because an 8-bit one would wrap from 255 to 0 and never end the loop.
  // Code 0 is left out.
  for (int code = 1; code < 256; ++code) {
    const auto back = codepage::unicodeToCp437(codepage::cp437ToUnicode(static_cast<std::uint8_t>(code)));
    // Stops here on a missing code, since the next line reads the optional's value.
    ASSERT_TRUE(back.has_value()) << code;
    EXPECT_EQ(*back, code) << code;
  }
}

}  // namespace

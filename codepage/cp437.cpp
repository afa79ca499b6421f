#include "codepage/cp437.hpp"

#include <array>
#include <climits>
#include <cstddef>
#include <cwchar>

namespace codepage {
namespace {

using Line = LineDrawing;

// Every code outside printable ASCII (0-31 and 127-255), in code order: its glyph, the
// line-drawing character for it and its ASCII stand-in. The stand-in is what a terminal without
// UTF-8 shows for a code that has no line-drawing character; for one that has, curses itself falls
// back to + - | and the like where the terminal has no line-drawing set.
constexpr std::size_t BEYOND_ASCII = 32 + 129;
constexpr std::array<Cp437Glyph, BEYOND_ASCII> kBeyondAscii = {{
    {0x0020, Line::None, ' '},            // 00 (blank)
    {0x263A, Line::None, '?'},            // 01 ☺
    {0x263B, Line::None, '?'},            // 02 ☻
    {0x2665, Line::None, '?'},            // 03 ♥
    {0x2666, Line::Diamond, '?'},         // 04 ♦
    {0x2663, Line::None, '?'},            // 05 ♣
    {0x2660, Line::None, '?'},            // 06 ♠
    {0x2022, Line::None, '.'},            // 07 •
    {0x25D8, Line::None, '?'},            // 08 ◘
    {0x25CB, Line::None, '?'},            // 09 ○
    {0x25D9, Line::None, '?'},            // 0A ◙
    {0x2642, Line::None, '?'},            // 0B ♂
    {0x2640, Line::None, '?'},            // 0C ♀
    {0x266A, Line::None, '?'},            // 0D ♪
    {0x266B, Line::None, '?'},            // 0E ♫
    {0x263C, Line::None, '?'},            // 0F ☼
    {0x25BA, Line::ArrowRight, '>'},      // 10 ►
    {0x25C4, Line::ArrowLeft, '<'},       // 11 ◄
    {0x2195, Line::None, '?'},            // 12 ↕
    {0x203C, Line::None, '?'},            // 13 ‼
    {0x00B6, Line::None, '?'},            // 14 ¶
    {0x00A7, Line::None, '?'},            // 15 §
    {0x25AC, Line::None, '?'},            // 16 ▬
    {0x21A8, Line::None, '?'},            // 17 ↨
    {0x2191, Line::ArrowUp, '^'},         // 18 ↑
    {0x2193, Line::ArrowDown, 'v'},       // 19 ↓
    {0x2192, Line::ArrowRight, '>'},      // 1A →
    {0x2190, Line::ArrowLeft, '<'},       // 1B ←
    {0x221F, Line::None, '?'},            // 1C ∟
    {0x2194, Line::None, '?'},            // 1D ↔
    {0x25B2, Line::ArrowUp, '^'},         // 1E ▲
    {0x25BC, Line::ArrowDown, 'v'},       // 1F ▼
    {0x2302, Line::None, '?'},            // 7F ⌂
    {0x00C7, Line::None, '?'},            // 80 Ç
    {0x00FC, Line::None, '?'},            // 81 ü
    {0x00E9, Line::None, '?'},            // 82 é
    {0x00E2, Line::None, '?'},            // 83 â
    {0x00E4, Line::None, '?'},            // 84 ä
    {0x00E0, Line::None, '?'},            // 85 à
    {0x00E5, Line::None, '?'},            // 86 å
    {0x00E7, Line::None, '?'},            // 87 ç
    {0x00EA, Line::None, '?'},            // 88 ê
    {0x00EB, Line::None, '?'},            // 89 ë
    {0x00E8, Line::None, '?'},            // 8A è
    {0x00EF, Line::None, '?'},            // 8B ï
    {0x00EE, Line::None, '?'},            // 8C î
    {0x00EC, Line::None, '?'},            // 8D ì
    {0x00C4, Line::None, '?'},            // 8E Ä
    {0x00C5, Line::None, '?'},            // 8F Å
    {0x00C9, Line::None, '?'},            // 90 É
    {0x00E6, Line::None, '?'},            // 91 æ
    {0x00C6, Line::None, '?'},            // 92 Æ
    {0x00F4, Line::None, '?'},            // 93 ô
    {0x00F6, Line::None, '?'},            // 94 ö
    {0x00F2, Line::None, '?'},            // 95 ò
    {0x00FB, Line::None, '?'},            // 96 û
    {0x00F9, Line::None, '?'},            // 97 ù
    {0x00FF, Line::None, '?'},            // 98 ÿ
    {0x00D6, Line::None, '?'},            // 99 Ö
    {0x00DC, Line::None, '?'},            // 9A Ü
    {0x00A2, Line::None, '?'},            // 9B ¢
    {0x00A3, Line::Sterling, '?'},        // 9C £
    {0x00A5, Line::None, '?'},            // 9D ¥
    {0x20A7, Line::None, '?'},            // 9E ₧
    {0x0192, Line::None, '?'},            // 9F ƒ
    {0x00E1, Line::None, '?'},            // A0 á
    {0x00ED, Line::None, '?'},            // A1 í
    {0x00F3, Line::None, '?'},            // A2 ó
    {0x00FA, Line::None, '?'},            // A3 ú
    {0x00F1, Line::None, '?'},            // A4 ñ
    {0x00D1, Line::None, '?'},            // A5 Ñ
    {0x00AA, Line::None, '?'},            // A6 ª
    {0x00BA, Line::None, '?'},            // A7 º
    {0x00BF, Line::None, '?'},            // A8 ¿
    {0x2310, Line::None, '?'},            // A9 ⌐
    {0x00AC, Line::None, '?'},            // AA ¬
    {0x00BD, Line::None, '?'},            // AB ½
    {0x00BC, Line::None, '?'},            // AC ¼
    {0x00A1, Line::None, '?'},            // AD ¡
    {0x00AB, Line::None, '<'},            // AE «
    {0x00BB, Line::None, '>'},            // AF »
    {0x2591, Line::Checkerboard, '#'},    // B0 ░
    {0x2592, Line::Checkerboard, '#'},    // B1 ▒
    {0x2593, Line::Checkerboard, '#'},    // B2 ▓
    {0x2502, Line::VerticalLine, '|'},    // B3 │
    {0x2524, Line::RightTee, '+'},        // B4 ┤
    {0x2561, Line::RightTee, '+'},        // B5 ╡
    {0x2562, Line::RightTee, '+'},        // B6 ╢
    {0x2556, Line::UpperRight, '+'},      // B7 ╖
    {0x2555, Line::UpperRight, '+'},      // B8 ╕
    {0x2563, Line::RightTee, '+'},        // B9 ╣
    {0x2551, Line::VerticalLine, '|'},    // BA ║
    {0x2557, Line::UpperRight, '+'},      // BB ╗
    {0x255D, Line::LowerRight, '+'},      // BC ╝
    {0x255C, Line::LowerRight, '+'},      // BD ╜
    {0x255B, Line::LowerRight, '+'},      // BE ╛
    {0x2510, Line::UpperRight, '+'},      // BF ┐
    {0x2514, Line::LowerLeft, '+'},       // C0 └
    {0x2534, Line::BottomTee, '+'},       // C1 ┴
    {0x252C, Line::TopTee, '+'},          // C2 ┬
    {0x251C, Line::LeftTee, '+'},         // C3 ├
    {0x2500, Line::HorizontalLine, '-'},  // C4 ─
    {0x253C, Line::Cross, '+'},           // C5 ┼
    {0x255E, Line::LeftTee, '+'},         // C6 ╞
    {0x255F, Line::LeftTee, '+'},         // C7 ╟
    {0x255A, Line::LowerLeft, '+'},       // C8 ╚
    {0x2554, Line::UpperLeft, '+'},       // C9 ╔
    {0x2569, Line::BottomTee, '+'},       // CA ╩
    {0x2566, Line::TopTee, '+'},          // CB ╦
    {0x2560, Line::LeftTee, '+'},         // CC ╠
    {0x2550, Line::HorizontalLine, '-'},  // CD ═
    {0x256C, Line::Cross, '+'},           // CE ╬
    {0x2567, Line::BottomTee, '+'},       // CF ╧
    {0x2568, Line::BottomTee, '+'},       // D0 ╨
    {0x2564, Line::TopTee, '+'},          // D1 ╤
    {0x2565, Line::TopTee, '+'},          // D2 ╥
    {0x2559, Line::LowerLeft, '+'},       // D3 ╙
    {0x2558, Line::LowerLeft, '+'},       // D4 ╘
    {0x2552, Line::UpperLeft, '+'},       // D5 ╒
    {0x2553, Line::UpperLeft, '+'},       // D6 ╓
    {0x256B, Line::Cross, '+'},           // D7 ╫
    {0x256A, Line::Cross, '+'},           // D8 ╪
    {0x2518, Line::LowerRight, '+'},      // D9 ┘
    {0x250C, Line::UpperLeft, '+'},       // DA ┌
    {0x2588, Line::Block, '#'},           // DB █
    {0x2584, Line::None, '#'},            // DC ▄
    {0x258C, Line::None, '#'},            // DD ▌
    {0x2590, Line::None, '#'},            // DE ▐
    {0x2580, Line::None, '#'},            // DF ▀
    {0x03B1, Line::None, '?'},            // E0 α
    {0x00DF, Line::None, '?'},            // E1 ß
    {0x0393, Line::None, '?'},            // E2 Γ
    {0x03C0, Line::Pi, '?'},              // E3 π
    {0x03A3, Line::None, '?'},            // E4 Σ
    {0x03C3, Line::None, '?'},            // E5 σ
    {0x00B5, Line::None, '?'},            // E6 µ
    {0x03C4, Line::None, '?'},            // E7 τ
    {0x03A6, Line::None, '?'},            // E8 Φ
    {0x0398, Line::None, '?'},            // E9 Θ
    {0x03A9, Line::None, '?'},            // EA Ω
    {0x03B4, Line::None, '?'},            // EB δ
    {0x221E, Line::None, '?'},            // EC ∞
    {0x03C6, Line::None, '?'},            // ED φ
    {0x03B5, Line::None, '?'},            // EE ε
    {0x2229, Line::None, '?'},            // EF ∩
    {0x2261, Line::None, '?'},            // F0 ≡
    {0x00B1, Line::PlusMinus, '?'},       // F1 ±
    {0x2265, Line::GreaterEqual, '?'},    // F2 ≥
    {0x2264, Line::LessEqual, '?'},       // F3 ≤
    {0x2320, Line::None, '?'},            // F4 ⌠
    {0x2321, Line::None, '?'},            // F5 ⌡
    {0x00F7, Line::None, '?'},            // F6 ÷
    {0x2248, Line::None, '?'},            // F7 ≈
    {0x00B0, Line::Degree, 'o'},          // F8 °
    {0x2219, Line::Bullet, '.'},          // F9 ∙
    {0x00B7, Line::Bullet, '.'},          // FA ·
    {0x221A, Line::None, '?'},            // FB √
    {0x207F, Line::None, '?'},            // FC ⁿ
    {0x00B2, Line::None, '?'},            // FD ²
    {0x25A0, Line::None, '?'},            // FE ■
    {0x00A0, Line::None, ' '},            // FF (blank)
}};

// The printable ASCII codes 32-126 stand for themselves in every column.
constexpr std::array<Cp437Glyph, 256> kTable = [] {
  std::array<Cp437Glyph, 256> table{};
  std::size_t beyond = 0;
  for (std::size_t code = 0; code < table.size(); ++code) {
    if (code >= 0x20 && code < 0x7F) {
      table[code] = {static_cast<char32_t>(code), Line::None, static_cast<char>(code)};
    } else {
      table[code] = kBeyondAscii[beyond++];
    }
  }
  return table;
}();

}  // namespace

const Cp437Glyph& cp437Glyph(std::uint8_t code) noexcept {
  return kTable[code];
}

std::optional<std::uint8_t> unicodeToCp437(char32_t cp) noexcept {
  if (cp >= 0x20 && cp < 0x7F) return static_cast<std::uint8_t>(cp);
  // Code 0 shows as a blank too, but a typed blank is the space; no other glyph has two codes.
  for (std::size_t code = 1; code < kTable.size(); ++code) {
    if (kTable[code].unicode == cp) return static_cast<std::uint8_t>(code);
  }
  return std::nullopt;
}

char upperCased(char c) noexcept {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string upperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    c = upperCased(c);
  return upper;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string localeCharacter(std::uint8_t code) {
  if (code < 0x80U) return std::string(1, static_cast<char>(code));
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(cp437ToUnicode(code)), &state);
  return n == static_cast<std::size_t>(-1) ? std::string() : std::string(bytes, n);
}

std::string chartGlyph(std::uint8_t code) {
  if (code >= 0x20U && code < 0x7FU) return std::string(1, static_cast<char>(code));
  char bytes[MB_LEN_MAX];
  std::mbstate_t state{};
  const std::size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(cp437ToUnicode(code)), &state);
  return n == static_cast<std::size_t>(-1) ? std::string(1, cp437Glyph(code).ascii) : std::string(bytes, n);
}

std::string localeText(std::string_view cp437) {
  std::string out;
  out.reserve(cp437.size());
  for (const char c : cp437) {
    const std::string converted = localeCharacter(static_cast<std::uint8_t>(c));
    out += converted.empty() ? std::string("?") : converted;
  }
  return out;
}

Utf8 decodeUtf8(std::string_view s, char32_t& cp, std::size_t& used) noexcept {
  if (s.empty()) return Utf8::NeedMore;
  const auto lead = static_cast<unsigned char>(s[0]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  } else {
    used = 1;  // a stray continuation byte, an invalid lead, or plain ASCII where UTF-8 is due
    return lead < 0x80 ? (cp = lead, Utf8::Ok) : Utf8::Invalid;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= s.size()) return Utf8::NeedMore;
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) {
      used = i;
      return Utf8::Invalid;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  used = length;
  return Utf8::Ok;
}

}  // namespace codepage
